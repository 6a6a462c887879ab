#include "HeapCounter.h"

// The heap counter of a build with sanitizers: malloc stays the sanitizer's, and nothing is
// counted.
namespace HeapCounter {
bool counts()
{
    return false;
}
void start() {}
std::size_t stop()
{
    return 0;
}
} // namespace HeapCounter
