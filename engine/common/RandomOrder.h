#pragma once

#include <cstdint>
#include <vector>

// The random steps shared by the utility class and the helper module. They do not trap; the
// callers do, so that failures carry the caller's source.
namespace RandomOrder {

// A permutation of 1..n into result[0..n-1]: result[i] is the rank of draw i (one draw per index,
// each after a re-seed), 1 for the smallest, the lower index first among equal draws. n of 0 or
// less leaves result alone.
void returnRandom(std::vector<int16_t>& result, int16_t n);

// A whole number from lower to upper with equal chance; both bounds are written back moved out by
// one, each as soon as it is moved.
int16_t returnRandomNumber(int16_t& lower, int16_t& upper);

} // namespace RandomOrder
