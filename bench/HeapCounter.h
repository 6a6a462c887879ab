#pragma once

#include <cstddef>

// Counts the bytes that the process holds on the heap: malloc and its relatives are replaced by
// counting versions for the whole benchmark program (Qt allocates its strings with malloc, so
// counting operator new alone would miss them).
namespace HeapCounter {
std::size_t current();
std::size_t peak();
// Starts a new peak at the current level.
void resetPeak();
} // namespace HeapCounter
