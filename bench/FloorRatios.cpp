#include "FloorRatios.h"

#include "GeneratedTests.h"
#include "HeapCounter.h"
#include "Win1252.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <utility>
#include <vector>

namespace FloorRatios {
namespace {

// Processor time of this process: the machine may be busy with other work, which wall time
// would count.
double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Row {
    double ratio = 0;
    double peakPerFileByte = 0;
};

// Shapes in the order they were first measured, each with its rows by test size.
std::vector<std::pair<QString, std::map<int, Row>>>& table()
{
    static std::vector<std::pair<QString, std::map<int, Row>>> rows;
    return rows;
}

std::map<int, Row>& rowsOf(const QString& shape)
{
    auto& rows = table();
    for (auto& entry : rows)
        if (entry.first == shape)
            return entry.second;
    rows.emplace_back(shape, std::map<int, Row>{});
    return rows.back().second;
}

// The floor by test size, in processor seconds.
std::map<int, double>& floors()
{
    static std::map<int, double> seconds;
    return seconds;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void readDecodeSplit(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    benchmark::DoNotOptimize(Win1252::decode(file.readAll()).split(QStringLiteral("\r\n")));
}

} // namespace

double floorSeconds(int questions)
{
    auto found = floors().find(questions);
    if (found != floors().end())
        return found->second;
    const QString& path = GeneratedTests::path(questions);
    readDecodeSplit(path);
    std::vector<double> runs;
    for (int run = 0; run < 7; ++run) {
        const double start = cpuSeconds();
        readDecodeSplit(path);
        runs.push_back(cpuSeconds() - start);
    }
    return floors()[questions] = median(runs);
}

void measure(benchmark::State& state, const QString& shape,
             const std::function<void(const QString& path, int questions)>& work)
{
    const int questions = int(state.range(0));
    const QString& path = GeneratedTests::path(questions);
    const double fileBytes = GeneratedTests::fileBytes(questions);
    const double floor = floorSeconds(questions);
    // Once before measuring, so that the page cache holds the file and the heap has grown to
    // what the work needs.
    work(path, questions);
    std::vector<double> runs;
    std::size_t peakGrowth = 0;
    for (auto _ : state) {
        const std::size_t before = HeapCounter::current();
        HeapCounter::resetPeak();
        const double start = cpuSeconds();
        work(path, questions);
        runs.push_back(cpuSeconds() - start);
        peakGrowth = std::max(peakGrowth, HeapCounter::peak() - before);
    }
    // The median: a run that met a busy moment of the machine does not move it.
    Row& row = rowsOf(shape)[questions];
    row = {median(runs) / floor, double(peakGrowth) / fileBytes};
    state.counters["x_floor"] = row.ratio;
    state.counters["peak_heap_per_file_byte"] = row.peakPerFileByte;
    state.counters["file_MB"] = fileBytes / 1e6;
}

bool eachSize(const char* name, void (*run)(benchmark::State&))
{
    // Enough runs of each size for a median, without minutes for the largest.
    for (int size : GeneratedTests::kSizes)
        benchmark::RegisterBenchmark(name, run)
            ->Arg(size)
            ->Iterations(size >= 20000  ? 3
                         : size >= 8000 ? 5
                                        : 20)
            ->Unit(benchmark::kMillisecond);
    return true;
}

void printTable()
{
    if (table().empty())
        return;
    std::printf("\n%-36s", "ratio to the floor (peak heap / file)");
    for (int size : GeneratedTests::kSizes)
        std::printf(" | %15d q", size);
    std::printf("\n%-36s", "floor: read, decode, split (ms)");
    for (int size : GeneratedTests::kSizes) {
        const auto found = floors().find(size);
        if (found == floors().end())
            std::printf(" | %17s", "-");
        else
            std::printf(" | %17.1f", found->second * 1e3);
    }
    std::printf("\n");
    for (const auto& [shape, rows] : table()) {
        std::printf("%-36s", qPrintable(shape));
        for (int size : GeneratedTests::kSizes) {
            const auto found = rows.find(size);
            if (found == rows.end())
                std::printf(" | %17s", "-");
            else
                std::printf(" | %6.2fx (%5.2fx)", found->second.ratio,
                            found->second.peakPerFileByte);
        }
        std::printf("\n");
    }
}

} // namespace FloorRatios
