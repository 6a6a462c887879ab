#include "FloorRatios.h"
#include "GeneratedTests.h"
#include "SmokeRun.h"

#include <benchmark/benchmark.h>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

// The usual benchmark main, followed by the table of ratios to the floor.
int main(int argc, char** argv)
{
    // Freed memory stays with the process instead of going back to the system: on a virtual
    // machine a page fault can cost more than the work done on the page, and every run would
    // fault the same memory in again, so that the ratios would measure the faults.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    // The heap is grown once beyond what the largest session needs, so that no run pays for
    // faulting in memory that an earlier run never reached. Filled with ones: a fill with zeros
    // may become a calloc, which leaves fresh memory untouched.
    constexpr std::size_t kHeapBytes = std::size_t(1) << 30;
    char* heap = static_cast<char*>(std::malloc(kHeapBytes));
    benchmark::DoNotOptimize(std::memset(heap, 1, kHeapBytes));
    std::free(heap);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // A smoke run measures nothing: it writes only the tests it reads, on first use, and need not
    // wait for them to settle.
    if (!SmokeRun::active())
        GeneratedTests::writeAll();
    benchmark::RunSpecifiedBenchmarks();
    FloorRatios::printTable();
    benchmark::Shutdown();
    return 0;
}
