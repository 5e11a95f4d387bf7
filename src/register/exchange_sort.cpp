#include "register/exchange_sort.h"

#include <algorithm>
#include <deque>
#include <numeric>
#include <utility>

namespace kelvane::reg {
namespace {

// Counts of the keys met so far, by key rank.
class RankCounts {
 public:
  explicit RankCounts(std::size_t ranks) : m_tree(ranks + 1, 0) {}
  void add(std::size_t rank) {
    for (std::size_t i = rank + 1; i < m_tree.size(); i += i & (~i + 1)) ++m_tree[i];
  }
  // How many of the keys met rank below rank.
  std::size_t below(std::size_t rank) const {
    std::size_t count = 0;
    for (std::size_t i = rank; i > 0; i -= i & (~i + 1)) count += m_tree[i];
    return count;
  }

 private:
  std::vector<std::size_t> m_tree;
};

// The items with one key, in the order the loops hold them, and how many
// smaller keys had been met when they last changed.
struct TieGroup {
  std::deque<std::size_t> items;
  std::size_t smallerSeen = 0;

  void rotate(std::size_t smallerNow) {
    if (!items.empty()) {
      for (std::size_t step = (smallerNow - smallerSeen) % items.size(); step > 0; --step) {
        items.push_back(items.front());
        items.pop_front();
      }
    }
    smallerSeen = smallerNow;
  }
};

}  // namespace

// How the loops move the items: outer step 0 carries the largest key to the
// front, exchanging the front with each larger key it meets. From then on,
// before step i the items 0..i-1 stand in ascending order and the item at i
// is the one step 0 left there; step i puts it after the keys not larger
// than its own and carries the larger ones one place on. Carrying through a
// run of equal keys takes only the run's first item, which lands after the
// run's last: every run of keys larger than the item rotates by one place,
// and the item joins the end of its own run. So each run's order follows
// from its items' arrival order and the number of smaller keys that arrived
// after each, counted by rank.
std::vector<std::size_t> exchangeSortOrder(
    std::size_t count, const std::function<std::u16string(std::size_t)>& keyOf) {
  std::vector<std::u16string> keys;
  keys.reserve(count);
  for (std::size_t index = 0; index < count; ++index) keys.push_back(keyOf(index));

  std::vector<std::size_t> arrival(count);
  std::iota(arrival.begin(), arrival.end(), 0);
  for (std::size_t k = 1; k < count; ++k) {
    if (keys[arrival[0]] < keys[arrival[k]]) std::swap(arrival[0], arrival[k]);
  }

  std::vector<std::size_t> byKey(arrival);
  std::sort(byKey.begin(), byKey.end(),
            [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  std::vector<std::size_t> rank(count);
  std::size_t ranks = 0;
  for (std::size_t p = 0; p < count; ++p) {
    if (p > 0 && keys[byKey[p - 1]] < keys[byKey[p]]) ++ranks;
    rank[byKey[p]] = ranks;
  }
  if (count > 0) ++ranks;

  RankCounts arrived(ranks);
  std::vector<TieGroup> groups(ranks);
  for (const std::size_t item : arrival) {
    TieGroup& group = groups[rank[item]];
    group.rotate(arrived.below(rank[item]));
    group.items.push_back(item);
    arrived.add(rank[item]);
  }

  std::vector<std::size_t> order;
  order.reserve(count);
  for (std::size_t r = 0; r < ranks; ++r) {
    groups[r].rotate(arrived.below(r));
    order.insert(order.end(), groups[r].items.begin(), groups[r].items.end());
  }
  return order;
}

}  // namespace kelvane::reg
