#include "FloorRatios.h"

#include "GeneratedTests.h"
#include "HeapCounter.h"
#include "SmokeRun.h"
#include "Win1252.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <map>
#include <string>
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

// Every run of a shape at one size, over all repetitions of its benchmark, in processor seconds.
struct Row {
    std::vector<double> runs;
    // The floor the runs were held against, measured beside them.
    std::vector<double> floorRuns;
    double peakPerFileByte = 0;
};

// Shapes in the order they were first measured, each with its rows by the position of the test
// size in GeneratedTests::kSizes.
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

constexpr int kSizeCount = int(std::size(GeneratedTests::kSizes));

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
    const int sizeIndex = int(state.range(0));
    const GeneratedTests::Size& size = GeneratedTests::kSizes[sizeIndex];
    const QString& path = GeneratedTests::path(size);
    const double fileBytes = GeneratedTests::fileBytes(size);
    // Once before measuring, so that the page cache holds the file and the heap has grown to
    // what the work needs; this run alone counts the heap, so that the counting allocator stays
    // out of every timed run.
    readDecodeSplit(path);
    HeapCounter::start();
    work(path, size.questions);
    const double peakPerFileByte = double(HeapCounter::stop()) / fileBytes;
    // The floor is measured beside the work, one run of each in turn, so that both meet the same
    // state of the machine and of the heap.
    std::vector<double> floorRuns;
    std::vector<double> runs;
    for (auto _ : state) {
        const double floorStart = cpuSeconds();
        readDecodeSplit(path);
        floorRuns.push_back(cpuSeconds() - floorStart);
        const double start = cpuSeconds();
        work(path, size.questions);
        runs.push_back(cpuSeconds() - start);
    }
    // The median: a run that met a busy moment of the machine does not move it. The table takes
    // the median over every repetition.
    Row& row = rowsOf(shape)[sizeIndex];
    row.runs.insert(row.runs.end(), runs.begin(), runs.end());
    row.floorRuns.insert(row.floorRuns.end(), floorRuns.begin(), floorRuns.end());
    row.peakPerFileByte = std::max(row.peakPerFileByte, peakPerFileByte);
    const double workTime = median(runs);
    state.counters["x_floor"] = workTime / median(floorRuns);
    if (HeapCounter::counts())
        state.counters["peak_heap_per_file_byte"] = peakPerFileByte;
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["us_per_question"] = workTime * 1e6 / size.questions;
}

bool eachSize(const char* name, void (*run)(benchmark::State&))
{
    // Enough runs of each size for a steady median: one run that meets a busy moment must not
    // move it, and the large sizes run in well under a second each.
    for (int index = 0; index < kSizeCount; ++index) {
        const GeneratedTests::Size& size = GeneratedTests::kSizes[index];
        const std::string sized = QStringLiteral("%1/%2q/%3cs")
                                      .arg(QLatin1StringView(name))
                                      .arg(size.questions)
                                      .arg(size.caseStudies)
                                      .toStdString();
        benchmark::RegisterBenchmark(sized.c_str(), run)
            ->Arg(index)
            ->Iterations(SmokeRun::iterations(size.questions >= 8000 ? 9 : 21))
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}

void printTable()
{
    if (table().empty())
        return;
    std::printf("\n%-36s", "ratio to the floor (peak heap / file)");
    for (const GeneratedTests::Size& size : GeneratedTests::kSizes)
        std::printf(" | %17s", qPrintable(GeneratedTests::label(size)));
    std::printf("\n%-36s", "floor (read, decode, split), ms");
    for (int index = 0; index < kSizeCount; ++index) {
        // Each shape had a floor of its own; the median of them stands for the size.
        std::vector<double> sizeFloors;
        for (const auto& entry : table()) {
            const auto found = entry.second.find(index);
            if (found != entry.second.end())
                sizeFloors.push_back(median(found->second.floorRuns));
        }
        if (sizeFloors.empty())
            std::printf(" | %17s", "-");
        else
            std::printf(" | %17.1f", median(sizeFloors) * 1e3);
    }
    std::printf("\n");
    for (const auto& [shape, rows] : table()) {
        std::printf("%-36s", qPrintable(shape));
        for (int index = 0; index < kSizeCount; ++index) {
            const auto found = rows.find(index);
            if (found == rows.end()) {
                std::printf(" | %17s", "-");
                continue;
            }
            std::printf(" | %6.2fx", median(found->second.runs) / median(found->second.floorRuns));
            if (HeapCounter::counts())
                std::printf(" (%5.2fx)", found->second.peakPerFileByte);
            else
                std::printf(" (%6s)", "n/a");
        }
        std::printf("\n");
    }
}

} // namespace FloorRatios
