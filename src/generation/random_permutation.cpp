/*
 * Builds a shuffled range of consecutive integers by swapping each position with one drawn from
 * the generator.
 */
#include "generation/random_permutation.h"

#include <cassert>
#include <utility>

#include "common/random.h"
#include "common/text_value.h"

namespace kelvane::generation {

void RandomPermutation(int lo, int hi, Random& random, std::vector<int>& order) {
  assert(lo <= hi);
  order.resize(static_cast<std::size_t>(hi - lo + 1));
  for (int i = lo; i <= hi; ++i) order[static_cast<std::size_t>(i - lo)] = i;
  random.randomize();
  for (int i = lo; i <= hi; ++i) {
    const double r = random.next();
    // With lo 0, hi 4 and r 0.625, 2.5 rounds to even 2, so position i swaps with order[2].
    const auto j = static_cast<int>(roundHalfEven((hi - lo) * r + lo));
    std::swap(order[static_cast<std::size_t>(i - lo)], order[static_cast<std::size_t>(j - lo)]);
  }
}

}  // namespace kelvane::generation
