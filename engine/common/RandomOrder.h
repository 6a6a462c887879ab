#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The random steps shared by the utility class and the helper module. They do not trap; the
// callers pass their own trapped GetSmallest so that its failures carry the caller's source.
namespace RandomOrder {

using Smallest = std::function<int16_t(const std::vector<float>&)>;

// A permutation of 1..n into result[0..n-1]: result[i] is the rank of draw i. n of 0 or less
// leaves result alone.
void returnRandom(std::vector<int16_t>& result, int16_t n, const Smallest& smallest);

// Index of the smallest draw below 1.0 (the lowest index among equals); 0 when none is.
int16_t getSmallest(const std::vector<float>& draws);

// A whole number from lower to upper with equal chance; both bounds are written back moved out by
// one, each as soon as it is moved.
int16_t returnRandomNumber(int16_t& lower, int16_t& upper);

} // namespace RandomOrder
