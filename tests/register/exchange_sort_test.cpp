/*
 * Checks that exchangeSortOrder returns the same index order as a plain double exchange loop over
 * the keys, including where equal keys end up. The same comparison runs on fixed cases and on 400
 * seeded random registers. A third case counts how often each key is fetched.
 */
#include "register/exchange_sort.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kelvane::reg {
namespace {

// The exchange loops themselves, on the items' indexes.
std::vector<std::size_t> exchangeLoops(const std::vector<std::u16string>& keys) {
  // Where tied keys end up follows from this exact sequence of swaps, so the expected order comes
  // from running the loops rather than from a stable sort.
  std::vector<std::size_t> items(keys.size());
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = i;
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (std::size_t k = 0; k < items.size(); ++k) {
      if (keys[items[i]] < keys[items[k]]) std::swap(items[i], items[k]);
    }
  }
  return items;
}

std::vector<std::size_t> order(const std::vector<std::u16string>& keys) {
  // Adapts the vector to the index-to-key callback that exchangeSortOrder takes.
  return exchangeSortOrder(keys.size(), [&](std::size_t index) { return keys[index]; });
}

TEST(ExchangeSortTest, LeavesTiesWhereTheLoopsLeaveThem) {
  const std::vector<std::vector<std::u16string>> cases = {
      {},
      {u"A"},
      {u"B", u"B", u"A"},
      {u"B", u"A", u"B", u"A"},
      {u"C", u"C", u"C", u"A", u"B", u"A", u"C", u"B"},
      {u"", u"a", u"", u"\u0627", u"a", u"A", u"ab", u"a"},
  };
  for (const auto& keys : cases) {
    // The size is streamed so that a failure shows which case it was.
    EXPECT_EQ(order(keys), exchangeLoops(keys)) << keys.size();
  }
}

// Registers of every size up to a few hundred rows, from all-equal keys to
// all-different ones, against the loops.
TEST(ExchangeSortTest, AgreesWithTheLoopsOnRandomRegisters) {
  // The fixed seed of 27 makes every run see the same registers.
  std::mt19937 random(27);
  for (int round = 0; round < 400; ++round) {
    const std::size_t size = std::uniform_int_distribution<std::size_t>(0, 300)(random);
    // Sets how many different keys a register can hold; at 1 every key is equal.
    const int distinct = std::uniform_int_distribution<int>(1, 40)(random);
    std::vector<std::u16string> keys;
    for (std::size_t i = 0; i < size; ++i) {
      // For example, value 7 gives one U+0628 then 'C', and value 2 gives two U+0628 then 'A'.
      const int value = std::uniform_int_distribution<int>(0, distinct - 1)(random);
      // Some keys are prefixes of others.
      keys.push_back(std::u16string(static_cast<std::size_t>(value % 3), u'\u0628') +
                     std::u16string(1, static_cast<char16_t>(u'A' + value / 3)));
    }
    // ASSERT stops at the first round that disagrees.
    ASSERT_EQ(order(keys), exchangeLoops(keys)) << "round " << round;
  }
}

TEST(ExchangeSortTest, AsksForEachKeyOnce) {
  // Keys repeat every 7 indexes, so there are ties. Every counter must end at exactly 1, which
  // means the sort fetches each key once rather than once per comparison.
  std::vector<int> asked(50, 0);
  exchangeSortOrder(asked.size(), [&](std::size_t index) {
    ++asked[index];
    return std::u16string(1, static_cast<char16_t>(u'a' + index % 7));
  });
  EXPECT_EQ(asked, std::vector<int>(50, 1));
}

}  // namespace
}  // namespace kelvane::reg
