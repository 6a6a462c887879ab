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
    // The floor this row was held against, in processor seconds.
    double floor = 0;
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

void measure(benchmark::State& state, const QString& shape,
             const std::function<void(const QString& path, int questions)>& work)
{
    const int questions = int(state.range(0));
    const QString& path = GeneratedTests::path(questions);
    const double fileBytes = GeneratedTests::fileBytes(questions);
    // Once before measuring, so that the page cache holds the file and the heap has grown to
    // what the work needs.
    readDecodeSplit(path);
    work(path, questions);
    // The floor is measured beside the work, one run of each in turn, so that both meet the same
    // state of the machine and of the heap.
    std::vector<double> floorRuns;
    std::vector<double> runs;
    std::size_t peakGrowth = 0;
    for (auto _ : state) {
        const double floorStart = cpuSeconds();
        readDecodeSplit(path);
        floorRuns.push_back(cpuSeconds() - floorStart);
        const std::size_t before = HeapCounter::current();
        HeapCounter::resetPeak();
        const double start = cpuSeconds();
        work(path, questions);
        runs.push_back(cpuSeconds() - start);
        peakGrowth = std::max(peakGrowth, HeapCounter::peak() - before);
    }
    // The median: a run that met a busy moment of the machine does not move it.
    Row& row = rowsOf(shape)[questions];
    const double floor = median(floorRuns);
    row = {median(runs) / floor, double(peakGrowth) / fileBytes, floor};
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
    std::printf("\n%-36s", "floor (read, decode, split), ms");
    for (int size : GeneratedTests::kSizes) {
        // Each shape had a floor of its own; the median of them stands for the size.
        std::vector<double> sizeFloors;
        for (const auto& entry : table()) {
            const auto found = entry.second.find(size);
            if (found != entry.second.end())
                sizeFloors.push_back(found->second.floor);
        }
        if (sizeFloors.empty())
            std::printf(" | %17s", "-");
        else
            std::printf(" | %17.1f", median(sizeFloors) * 1e3);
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
