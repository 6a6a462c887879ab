#pragma once

#include <cstddef>

// Counts the bytes that the process takes from the heap while a count is open: malloc and its
// relatives are replaced by counting versions for the whole benchmark program (Qt allocates its
// strings with malloc, so counting operator new alone would miss them). Outside a count they cost
// one flag test, so that timed work runs at the speed of the plain allocator. A build with
// sanitizers counts nothing (HeapCounterUnavailable.cpp): the sanitizer owns malloc itself.
namespace HeapCounter {
// Whether this build counts at all; where it does not, every peak is unknown.
bool counts();
// Opens a count at zero; blocks freed during it that were taken before it count as negative.
void start();
// Closes the count and returns its peak: the most the heap grew above where the count began.
std::size_t stop();
} // namespace HeapCounter
