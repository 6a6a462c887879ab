#include "CFileAccess.h"
#include "HeapCounter.h"
#include "TestContentGenerator.h"
#include "Win1252.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <benchmark/benchmark.h>

// Reading a generated test of 5,000 questions and 20,000 answers: first the floor (the file read
// once and split into lines), then everything a test load reads through the data-access object.

namespace {

void readLinesOnce(benchmark::State& state)
{
    const QString& path = generatedTestFile();
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("generated test missing");
        const QStringList lines = Win1252::decode(file.readAll()).split(QStringLiteral("\r\n"));
        benchmark::DoNotOptimize(lines.size());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

void readEverySection(CFileAccess& access)
{
    access.OpenDBConnection(QStringLiteral("READ"));
    benchmark::DoNotOptimize(access.RetrieveTest(100));
    benchmark::DoNotOptimize(access.GetNumberofFreeQuestions(100));
    benchmark::DoNotOptimize(access.GetTestXMLContentTypes(100));
    benchmark::DoNotOptimize(access.RetrieveObjectives(100, false));
    benchmark::DoNotOptimize(access.RetrieveSubObjectives(QStringLiteral("OBJ1")));
    benchmark::DoNotOptimize(access.RetrieveReferenceProducts(100));
    benchmark::DoNotOptimize(access.RetrieveReferences(QStringLiteral("Q1"), "QUESTION"));
    benchmark::DoNotOptimize(access.RetrieveReferences(QStringLiteral("OBJ1"), "OBJECTIVE"));
    benchmark::DoNotOptimize(access.RetrieveQuestions({{QStringLiteral("Q1")}}));
    benchmark::DoNotOptimize(access.RetrieveAnswers(QStringLiteral("Q1")));
    benchmark::DoNotOptimize(access.RetrieveRecommendations(100));
    benchmark::DoNotOptimize(access.RetrieveCaseStudys(100));
    benchmark::DoNotOptimize(access.RetrieveCaseStudyQuestionLink(100));
    access.CloseDBConnection();
}

void readThroughFileAccess(benchmark::State& state)
{
    const QString& path = generatedTestFile();
    std::size_t peakGrowth = 0;
    for (auto _ : state) {
        const std::size_t before = HeapCounter::current();
        HeapCounter::resetPeak();
        {
            CFileAccess access;
            access.Initialize(path, enuOpen);
            readEverySection(access);
        }
        peakGrowth = std::max(peakGrowth, HeapCounter::peak() - before);
    }
    const double fileBytes = double(QFileInfo(path).size());
    state.SetBytesProcessed(state.iterations() * int64_t(fileBytes));
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["peak_heap_MB"] = double(peakGrowth) / 1e6;
    state.counters["peak_per_file_byte"] = double(peakGrowth) / fileBytes;
}

} // namespace

BENCHMARK(readLinesOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(readThroughFileAccess)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
