#pragma once

#include <vector>

#include "common/fwd.h"

namespace kelvane::generation {

// `RandomPermutation`: fills order with the integers lo..hi in a random
// order (order[0] holds position lo). The generator is asked for a fresh
// sequence first. Every position exchanges with a position drawn over the
// whole range, rounded halves to even, so this is not a uniform shuffle: the
// end values are drawn half as often as the inner ones. lo <= hi.
void RandomPermutation(int lo, int hi, Random& random, std::vector<int>& order);

}  // namespace kelvane::generation
