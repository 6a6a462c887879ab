// A session's score record and objective rows as the score report hands them to the history
// database and as the past report reads them back: every column in its field.
#include "ScoreHistoryRecord.h"

#include "HistoryDbFixture.h"
#include "ScoreHistoryObjective.h"

#include "AppError.h"
#include "VbConvert.h"

#include <QDateTime>

namespace {

ScoreHistoryRecord certificationRecord()
{
    ScoreHistoryRecord record;
    record.userID = 42;
    record.testName = QStringLiteral("Storage | O'Brien");
    record.dateStarted = QStringLiteral("5/3/2004 10:15:22 AM");
    record.dateEnded = QStringLiteral("5/3/2004 11:00:00 AM");
    record.elapsedTime = QStringLiteral("44:38");
    record.testMode = QStringLiteral("Certification");
    record.totalQuestions = 45;
    record.correctQuestions = 33;
    record.percentage = 73;
    record.passingMinCorrect = 32;
    record.passingPercentage = 71;
    record.passed = true;
    record.vendorTest = QStringLiteral("FX-100");
    return record;
}

const std::vector<ScoreHistoryObjective> kObjectives = {
    {QStringLiteral("Plan storage"), 20, 16, 80, 1, QStringLiteral("O1")},
    {QStringLiteral("Protect data"), 25, 17, 68, 2, QStringLiteral("O2")},
};

} // namespace

class ScoreHistoryRecords : public HistoryDbTest {
protected:
    // Stores the record with its objective rows and reads both back as the past report does.
    std::pair<ScoreHistoryRecord, std::vector<ScoreHistoryObjective>>
    storeAndReadBack(const ScoreHistoryRecord& record,
                     const std::vector<ScoreHistoryObjective>& objectives)
    {
        db.InsertScoreHistory(record.userID, record.toRow(),
                              QVariant::fromValue(ScoreHistoryObjective::toRows(objectives)));
        QVariant row;
        db.RetrieveScoreHistory(record.userID, record.dateStarted, row);
        const ScoreHistoryRecord back = ScoreHistoryRecord::fromRow(row.toList());
        QVariant rows;
        db.RetrieveScoreHistoryObjs(back.recordID, rows);
        return {back, ScoreHistoryObjective::fromRows(rows.value<TableArray>())};
    }
};

TEST_F(ScoreHistoryRecords, EveryColumnIsStoredFromItsFieldAndReadBackIntoIt)
{
    const auto [back, objectives] = storeAndReadBack(certificationRecord(), kObjectives);

    EXPECT_EQ(
        raw("SELECT UserID, TestName, DateStarted, DateEnded, ElapsedTime, TestMode, "
            "TotalQuestions, OverallCorrectQues, OverallQuePercentage, "
            "PassingMinCorrectQues, PassingPercentage, Passed, VendorTest FROM ScoreHistory"),
        QList<QVariantList>({{42, "Storage | O'Brien", "2004-05-03 10:15:22", "2004-05-03 11:00:00",
                              "44:38", "Certification", 45, 33, 73, 32, 71, 1, "FX-100"}}));
    const QVariant stored = raw("SELECT RecordID FROM ScoreHistory").at(0).at(0);

    const struct {
        const char* field;
        QVariant read;
        QVariant expected;
    } fields[] = {
        {"recordID", back.recordID, stored},
        {"userID", back.userID, 42},
        {"testName", back.testName, "Storage | O'Brien"},
        {"dateStarted", back.dateStarted, QDateTime(QDate(2004, 5, 3), QTime(10, 15, 22))},
        {"dateEnded", back.dateEnded, QDateTime(QDate(2004, 5, 3), QTime(11, 0))},
        {"elapsedTime", back.elapsedTime, "44:38"},
        {"testMode", back.testMode, "Certification"},
        {"totalQuestions", back.totalQuestions, 45},
        {"correctQuestions", back.correctQuestions, 33},
        {"percentage", back.percentage, 73},
        {"passingMinCorrect", back.passingMinCorrect.value_or(-1), 32},
        {"passingPercentage", back.passingPercentage.value_or(-1), 71},
        {"passed", back.passed, true},
        {"vendorTest", back.vendorTest, "FX-100"},
    };
    for (const auto& f : fields)
        EXPECT_EQ(f.read, f.expected) << f.field;

    // The question count lives in CorrectPercentage and the percent in TotalQues.
    EXPECT_EQ(raw("SELECT ObjectiveName, CorrectPercentage, CorrectQues, TotalQues, Position, "
                  "ObjectiveID FROM ScoreHistoryObjectives ORDER BY Position"),
              QList<QVariantList>(
                  {{"Plan storage", 20, 16, 80, 1, "O1"}, {"Protect data", 25, 17, 68, 2, "O2"}}));
    EXPECT_EQ(objectives, kObjectives);
}

// An adaptive session has no passing row: its passing values are stored as NULL and come back as
// none; a failed session is stored as 0.
TEST_F(ScoreHistoryRecords, AnAdaptiveSessionKeepsNoPassingValues)
{
    ScoreHistoryRecord adaptive = certificationRecord();
    adaptive.testMode = QStringLiteral("Adaptive");
    adaptive.passingMinCorrect.reset();
    adaptive.passingPercentage.reset();
    adaptive.passed = false;
    const auto [back, objectives] = storeAndReadBack(adaptive, {});

    EXPECT_EQ(raw("SELECT PassingMinCorrectQues IS NULL, PassingPercentage IS NULL, Passed FROM "
                  "ScoreHistory"),
              QList<QVariantList>({{1, 1, 0}}));
    EXPECT_FALSE(back.passingMinCorrect.has_value());
    EXPECT_FALSE(back.passingPercentage.has_value());
    EXPECT_FALSE(back.passed);
    EXPECT_TRUE(objectives.empty());
    EXPECT_EQ(count("ScoreHistoryObjectives"), 0);
}

// A count the record must have and the file holds as NULL or as no number fails as reading it
// into the report always has.
TEST_F(ScoreHistoryRecords, ACountThatIsNoNumberFailsAsTheRunTimeDoes)
{
    const struct {
        const char* name;
        int slot;
        QVariant value;
        int32_t error;
    } cases[] = {
        {"a Null question count", 7, Vb::Null(), RuntimeError::InvalidUseOfNull},
        {"a Null pass flag", 12, Vb::Null(), RuntimeError::InvalidUseOfNull},
        {"a percentage that is text", 9, QStringLiteral("n/a"), RuntimeError::TypeMismatch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QVariantList row = certificationRecord().toRow();
        row[c.slot] = c.value;
        const AppError error = raisedBy([&] { ScoreHistoryRecord::fromRow(row); });
        EXPECT_EQ(error.number, c.error);
    }
}
