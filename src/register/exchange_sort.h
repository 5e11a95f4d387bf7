#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace kelvane::reg {

// The order the register's exchange loops leave n items in,
//
//   for i = 0..n-1: for k = 0..n-1: when key(i) < key(k), exchange i and k
//
// (keys compared ordinally, code unit by code unit), ties included, found in
// O(n log n) instead of the loops' n² comparisons. Position p of the result
// holds the item that started at index result[p]. keyOf(index) gives the key
// of the item that starts at index; it is asked once per item.
std::vector<std::size_t> exchangeSortOrder(std::size_t count,
                                           const std::function<std::u16string(std::size_t)>& keyOf);

}  // namespace kelvane::reg
