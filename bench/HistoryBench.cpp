/*
 * Times recording one scored session two ways in a fresh temporary history database, as set out
 * below. Each benchmark builds its BenchFolder, whose constructor creates the database, before its
 * timed loop, so every iteration appends one score record, its objectives and its plan to the same
 * growing database. main hands the results to a RatioReporter, naming both benchmarks and the
 * row's label.
 */
#include "CDbAccess.h"
#include "HistoryDatabaseFile.h"
#include "RatioReporter.h"
#include "SqlValue.h"
#include "TableArray.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariantList>
#include <benchmark/benchmark.h>

// Recording one scored session: the score record with 10 objective rows, then a learning plan of
// 50 rows. Through CDbAccess each call opens its own connection and runs its own transaction;
// beside it the same rows go in with plain QtSql on a connection held open, in one transaction
// with statements prepared once: the least that writing these rows can cost. The table ends with
// the ratio of the two in processor time; the wall time beside it is mostly the disk's syncs.

namespace {

constexpr int kObjectiveRows = 10;
constexpr int kPlanRows = 50;

// A fixed start, so every iteration writes identical rows; the end is one hour later.
const QDateTime kStart(QDate(2024, 3, 5), QTime(14, 7, 9));

QVariantList scoreRecord()
{
    return {QVariant(),
            QVariant(),
            QStringLiteral("Storage Administration"),
            kStart,
            kStart.addSecs(3600),
            QStringLiteral("60:00"),
            QStringLiteral("Certification"),
            40,
            30,
            75,
            28,
            70,
            1,
            QStringLiteral("V-100")};
}

QVariantList objectiveRow(int row)
{
    return {
        QStringLiteral("Objective %1 of the exam").arg(row), 4, 3, 75, row, QString::number(row)};
}

QVariantList planRow(int row)
{
    // Plan rows cycle through the ten objectives: row 23 gets objective 23 % 10 + 1 = 4.
    return {QString::number(row % kObjectiveRows + 1),
            QStringLiteral("Objective %1 of the exam").arg(row % kObjectiveRows + 1),
            75,
            QStringLiteral("3/4"),
            row,
            1,
            QStringLiteral("Reference %1").arg(row),
            QStringLiteral("A handbook"),
            QStringLiteral("https://example.invalid/ref"),
            QStringLiteral("Storage Handbook"),
            QStringLiteral("1, 2")};
}

// Fills a TableArray indexed (column, row) from 1; value i of the row's list goes to column i + 1,
// so row must return at least lastColumn values.
template <class Row> TableArray table(int lastColumn, int rows, Row row)
{
    TableArray result(lastColumn, rows);
    for (int r = 1; r <= rows; ++r) {
        const QVariantList values = row(r);
        for (int column = 1; column <= lastColumn; ++column)
            result(column, r) = values.at(column - 1);
    }
    return result;
}

struct BenchFolder {
    // Declared before connectStr, so the temporary folder exists when its path is read; members
    // initialise in declaration order.
    QTemporaryDir dir;
    QString connectStr = HistoryDatabaseFile::connectString(dir.path());
    BenchFolder() { HistoryDatabaseFile::createIfMissing(connectStr); }
};

void recordThroughDbAccess(benchmark::State& state)
{
    BenchFolder folder;
    CDbAccess db;
    db.Initialize(folder.connectStr);
    // Arguments are built once before the loop, so only the two inserts are timed.
    const QVariant record = scoreRecord();
    const QVariant objectives = QVariant::fromValue(table(6, kObjectiveRows, objectiveRow));
    const QVariant plan = QVariant::fromValue(table(11, kPlanRows, planRow));
    for (auto _ : state) {
        // The new score record's id links the plan rows to it.
        const int32_t id = db.InsertScoreHistory(1, record, objectives);
        db.InsertLearningPlan(id, plan);
    }
}

void bindAll(QSqlQuery& statement, const QVariantList& values)
{
    for (qsizetype i = 0; i < values.size(); ++i)
        statement.bindValue(int(i), values.at(i));
    statement.exec();
}

void recordWithPlainSql(benchmark::State& state)
{
    BenchFolder folder;
    const QString name = QStringLiteral("bench-plain");
    {
        // The connection and its queries live in this block, so that none remains when
        // removeDatabase runs below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(HistoryDatabaseFile::databasePath(folder.connectStr));
        db.open();
        QSqlQuery score(db);
        score.prepare(QStringLiteral(
            "INSERT INTO ScoreHistory (UserID, TestName, DateStarted, DateEnded, ElapsedTime, "
            "TestMode, TotalQuestions, OverallCorrectQues, OverallQuePercentage, "
            "PassingMinCorrectQues, PassingPercentage, Passed, VendorTest) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        QSqlQuery objective(db);
        objective.prepare(
            QStringLiteral("INSERT INTO ScoreHistoryObjectives (ScoreHistoryID, ObjectiveName, "
                           "CorrectPercentage, CorrectQues, TotalQues, Position, ObjectiveID) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"));
        QSqlQuery plan(db);
        plan.prepare(QStringLiteral(
            "INSERT INTO LearningPlans (ScoreHistoryID, ObjectiveID, ObjectiveName, "
            "ScorePercentageCorrectNum, ScorePercentageCorrectText, ReferenceProductID, "
            "MediaType, Reference, RefProductDescription, RefProductFurtherInfoLink, "
            "ReferenceProduct, Chapter, Position) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));

        // Drops the first two of scoreRecord's 14 values and prepends user 1, leaving the 13 that
        // the ScoreHistory statement binds; the two dates, now at indexes 2 and 3, become text
        // through SqlValue.
        QVariantList record = scoreRecord().mid(2);
        record.prepend(1);
        record[2] = SqlValue::dateTimeText(kStart);
        record[3] = SqlValue::dateTimeText(kStart.addSecs(3600));
        for (auto _ : state) {
            db.transaction();
            bindAll(score, record);
            // The score's row id becomes the first bound value of every child row.
            const QVariant id = score.lastInsertId();
            for (int row = 1; row <= kObjectiveRows; ++row)
                bindAll(objective, QVariantList{id} + objectiveRow(row));
            for (int row = 1; row <= kPlanRows; ++row)
                bindAll(plan, QVariantList{id} + planRow(row) + QVariantList{row});
            db.commit();
        }
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

BENCHMARK(recordWithPlainSql)->Unit(benchmark::kMicrosecond);
BENCHMARK(recordThroughDbAccess)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Any argument the library did not consume ends the run with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter("recordThroughDbAccess", "recordWithPlainSql",
                           "recording through CDbAccess / plain QtSql");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
