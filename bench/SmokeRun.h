#pragma once

#include <QtGlobal>
#include <benchmark/benchmark.h>

// A smoke run (KV_BENCH_SMOKE set), as the test suite makes one, checks that every benchmark does
// its work without crashing instead of measuring it: a benchmark that fixes its iterations runs
// once, and the generated test that several programs read is small.
namespace SmokeRun {

inline bool active()
{
    return qEnvironmentVariableIsSet("KV_BENCH_SMOKE");
}

inline benchmark::IterationCount iterations(benchmark::IterationCount measured)
{
    return active() ? 1 : measured;
}

} // namespace SmokeRun
