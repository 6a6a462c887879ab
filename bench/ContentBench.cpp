#include "CFileAccess.h"
#include "FloorRatios.h"
#include "Win1252.h"

#include <QFile>
#include <QStringList>
#include <benchmark/benchmark.h>

// Reading a generated test: the floor itself (the file read once, decoded and split into lines),
// then every section that a test load reads, through one data-access object.

namespace {

void readLinesOnce(benchmark::State& state)
{
    FloorRatios::measure(
        state, QStringLiteral("floor, measured again"), [](const QString& path, int) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return;
            const QStringList lines = Win1252::decode(file.readAll()).split(QStringLiteral("\r\n"));
            benchmark::DoNotOptimize(lines.size());
        });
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
    FloorRatios::measure(state, QStringLiteral("every section read"), [](const QString& path, int) {
        CFileAccess access;
        access.Initialize(path, enuOpen);
        readEverySection(access);
    });
}

const bool readLinesOnceRegistered = FloorRatios::eachSize("readLinesOnce", readLinesOnce);
const bool readThroughFileAccessRegistered =
    FloorRatios::eachSize("readThroughFileAccess", readThroughFileAccess);

} // namespace
