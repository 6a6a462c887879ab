#pragma once

#include <QString>
#include <benchmark/benchmark.h>
#include <functional>

// Every measurement beside the floor of its file: the time of reading the file with QFile,
// decoding it and splitting it into lines, in the same process. The ratios grow with the file
// when some step costs more than linear time, which the table printed at the end shows at once.
namespace FloorRatios {

// Runs work once per benchmark iteration on the generated test of GeneratedTests::kSizes at
// state.range(0) and reports the median processor time against the median of the floor, measured
// in turn with work in the same iterations, and the peak heap growth of work per byte of the file
// (counted in an untimed run before them), as counters and as a row of the final table; the table
// takes its medians over every repetition.
void measure(benchmark::State& state, const QString& shape,
             const std::function<void(const QString& path, int questions)>& work);

// Registers run as a benchmark for each generated test size, in milliseconds; true, so that a
// static initialisation can register it as BENCHMARK does.
bool eachSize(const char* name, void (*run)(benchmark::State&));

// The table of every shape measured, one column per test size.
void printTable();

} // namespace FloorRatios
