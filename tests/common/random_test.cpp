/*
 * Checks the random sources. SplitMix64 gives raw 64-bit words, unitFromBits turns a word into a
 * double in [0, 1), and FixedSeedRandom and ClockSeededRandom draw through next and nextBelow. A
 * fixed seed pins the whole sequence, and its randomize leaves that sequence running. The
 * clock-seeded source reseeds from the clock's time when it is made and on each randomize.
 */
#include "common/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "common/clock.h"

namespace kelvane {
namespace {

std::vector<double> draw(Random& random, int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(random.next());
  return values;
}

TEST(SplitMix64, MatchesTheReferenceGenerator) {
  SplitMix64 generator(0);
  EXPECT_EQ(generator.nextBits(), 0xE220A8397B1DCDAFu);
  EXPECT_EQ(generator.nextBits(), 0x6E789E6AA1B965F4u);
  EXPECT_EQ(generator.nextBits(), 0x06C45D188009454Fu);
}

TEST(UnitFromBits, CoversZeroUpToJustBelowOne) {
  // The all-ones word gives the largest double below one, so one itself is never returned; 2^63
  // lands on exactly one half.
  EXPECT_EQ(unitFromBits(0), 0.0);
  EXPECT_EQ(unitFromBits(~std::uint64_t{0}), 1.0 - 0x1.0p-53);
  EXPECT_EQ(unitFromBits(std::uint64_t{1} << 63), 0.5);
}

TEST(FixedSeedRandom, GivesThePinnedSequence) {
  FixedSeedRandom random(2024);
  EXPECT_EQ(draw(random, 4), (std::vector<double>{0.62276553664610967, 0.097231908487692698,
                                                  0.29857616111335838, 0.1161867307224459}));
  FixedSeedRandom again(2024);
  std::vector<int> below;
  for (int i = 0; i < 8; ++i) below.push_back(again.nextBelow(10));
  // These equal the whole part of ten times the first four values above: 0.6227… gives 6 and
  // 0.0972… gives 0.
  EXPECT_EQ(below, (std::vector<int>{6, 0, 2, 1, 8, 5, 1, 5}));
}

TEST(FixedSeedRandom, RandomizeLetsTheSequenceGoOn) {
  FixedSeedRandom plain(7);
  FixedSeedRandom randomized(7);
  const std::vector<double> expected = draw(plain, 6);
  std::vector<double> values = draw(randomized, 3);
  randomized.randomize();
  for (double value : draw(randomized, 3)) values.push_back(value);
  // Three draws, a randomize, then three more draws equal six plain draws, so randomize does not
  // reseed a fixed generator.
  EXPECT_EQ(values, expected);
}

TEST(FixedSeedRandom, StaysInRangeAndReachesEveryBucket) {
  FixedSeedRandom random(99);
  for (int i = 0; i < 100000; ++i) {
    const double value = random.next();
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
  }
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    const int value = random.nextBelow(7);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 7);
    seen.insert(value);
  }
  // Every one of the seven values must show up in 1000 draws, and a bound of 0 or 1 gives 0.
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(random.nextBelow(1), 0);
  EXPECT_EQ(random.nextBelow(0), 0);
}

TEST(ClockSeededRandom, SeedsFromTheClockWhenMadeAndOnRandomize) {
  const LocalDateTime morning{.year = 2024, .month = 9, .day = 1, .hour = 8, .nanosecond = 1000};
  LocalDateTime later = morning;
  later.nanosecond += 1;
  FixedClock clock(morning);

  ClockSeededRandom first(clock);
  ClockSeededRandom second(clock);
  const std::vector<double> atMorning = draw(first, 5);
  EXPECT_EQ(draw(second, 5), atMorning);

  clock.set(later);
  first.randomize();
  const std::vector<double> atLater = draw(first, 5);
  // The clock moved by one nanosecond, which is enough to change the seed.
  EXPECT_NE(atLater, atMorning);
  ClockSeededRandom madeLater(clock);
  EXPECT_EQ(draw(madeLater, 5), atLater);

  // Randomizing again at the same time starts the same sequence again.
  first.randomize();
  EXPECT_EQ(draw(first, 5), atLater);
}

}  // namespace
}  // namespace kelvane
