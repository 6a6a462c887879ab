#include "CFileAccess.h"
#include "FloorRatios.h"
#include "Win1252.h"

#include <QFile>
#include <QStringList>
#include <benchmark/benchmark.h>

// Reading a generated test: the floor itself (the file read once, decoded and split into lines),
// then every section that a test load reads, through one data-access object; and the authoring
// path that inserts rows into the caches one by one.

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

// The authoring path: every answer of the test inserted anew (each replaces its row, found by its
// answer ID), then the test's next answer, as an editor saving each answer does.
void insertEveryAnswer(benchmark::State& state)
{
    FloorRatios::measure(state, QStringLiteral("authoring: every answer re-inserted"),
                         [](const QString& path, int questions) {
                             CFileAccess access;
                             access.Initialize(path, enuOpen);
                             access.RetrieveTest(100);
                             for (int answer = 1; answer <= questions + 1; ++answer) {
                                 TableArray row(6, 1);
                                 row(1, 1) = answer;
                                 row(2, 1) = QStringLiteral("A%1").arg(answer);
                                 row(3, 1) = QStringLiteral("Q%1").arg(answer);
                                 row(4, 1) = QStringLiteral("Edited answer");
                                 row(5, 1) = QString();
                                 row(6, 1) = answer % 2;
                                 access.InsertAnswer(row);
                             }
                             access.CloseDBConnection();
                         });
}

const bool readLinesOnceRegistered = FloorRatios::eachSize("readLinesOnce", readLinesOnce);
const bool readThroughFileAccessRegistered =
    FloorRatios::eachSize("readThroughFileAccess", readThroughFileAccess);

const bool insertEveryAnswerRegistered =
    FloorRatios::eachSize("insertEveryAnswer", insertEveryAnswer);

} // namespace
