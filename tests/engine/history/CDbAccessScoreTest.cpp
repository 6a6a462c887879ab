/*
 * Checks how the history database stores and reads back score records, their per-objective rows
 * and learning plans, using the fixture's db object and its raw, count and raisedBy helpers to
 * look at table contents and caught errors directly. A score record is a QVariantList whose slots
 * 2 to 13 are filled by scoreRecord. Objective and plan rows are 1-based TableArray grids that
 * table builds from plain row lists. Each test writes through a CDbAccess insert method, reads
 * back through the matching retrieve method and compares slot by slot. Failure cases check that
 * the error carries errUnanticipated, the method's source name and a cause text, and that no
 * partial rows remain.
 */
#include "ErrorCodes.h"
#include "HistoryDbFixture.h"
#include "VbConvert.h"

#include <QDateTime>
#include <vector>

namespace {

// Carries half a second so the read-back check can show that the fraction is dropped;
// kStartToSecond is the same moment cut to whole seconds, which is what a retrieve is expected to
// return.
const QDateTime kStart(QDate(2024, 3, 5), QTime(14, 7, 9, 500));
const QDateTime kStartToSecond(QDate(2024, 3, 5), QTime(14, 7, 9));

// A score record as the score report fills it: slots 1 to 13 (slot 1 is not written).
QVariantList scoreRecord(const QDateTime& start = kStart)
{
    // Fourteen slots so that indexes 0 to 13 exist; slots 0 and 1 stay invalid here, and the
    // read-back test expects them back as the new record ID and the user ID.
    QVariantList record(14);
    // Quote, pipe and non-ASCII characters check that such text survives the round trip through
    // the table unchanged.
    record[2] = QStringLiteral("Storage O'Brien | Größe 測試");
    record[3] = start;
    // The end is 35 minutes 9 seconds after the start, matching the elapsed text in slot 5.
    record[4] = start.addSecs(35 * 60 + 9);
    record[5] = QStringLiteral("35:09");
    record[6] = QStringLiteral("Certification");
    record[7] = 40;
    record[8] = 30;
    record[9] = 75;
    record[10] = 28;
    record[11] = 70;
    record[12] = 1;
    record[13] = QStringLiteral("V|1'x");
    return record;
}

// Copies the rows into a TableArray with 1-based column and row indexes, so rows[0][0] lands at
// (1, 1). A row shorter than lastColumn leaves its missing cells as QVariant(), because
// QList::value returns a default for an index out of range.
TableArray table(int lastColumn, const std::vector<QVariantList>& rows)
{
    TableArray result(lastColumn, int(rows.size()));
    for (int row = 1; row <= int(rows.size()); ++row)
        for (int column = 1; column <= lastColumn; ++column)
            result(column, row) = rows[size_t(row - 1)].value(column - 1);
    return result;
}

// Objective rows: name, question count, correct, percent, position, objective ID.
TableArray objectiveRows(const std::vector<QVariantList>& rows)
{
    return table(6, rows);
}

// Listed out of position order (positions 2, 1, 3), so the read-back can show that rows come back
// sorted by position.
const std::vector<QVariantList> kObjectives = {
    {"a|b", 10, 7, 70, 2, "O2"},
    {"O'Brien", 5, 5, 100, 1, "O1"},
    {"|x| Größe", 4, 1, 25, 3, "O3"},
};

// Learning-plan rows: objective ID, name, percent, correct text, product ID, media type,
// reference, description, link, product, chapter.
TableArray planRows(const std::vector<QVariantList>& rows)
{
    return table(11, rows);
}

// O2 and O3 have two rows each, to test several plan rows per objective. The second row has an
// empty reference and chapter, which are expected as NULL. The third row has an empty product ID.
const std::vector<QVariantList> kPlan = {
    {"O1", "O'Brien", 100, "5/5", 3, 1, "Disks 'n' drives", "Desc|1", "https://x.invalid/a?b|c",
     "Handbook", "1, 2"},
    {"O2", "a|b", 70, "7/10", 4, 2, "", "", "", "Guide", ""},
    {"O2", "a|b", 70, "7/10", "", 12, "Ref ünï", "D", "L", "Course", "3"},
    {"O3", "|x|", 25, "1/4", 5, 0, "R", "D'", "L", "P", "4|5"},
    {"O3", "|x|", 25, "1/4", 6, 15, "R2", "D", "L", "P", "6"},
};

// A sentinel put into an output QVariant before a retrieve call, so a test can tell that the call
// left it unchanged when nothing matched.
QVariant untouched()
{
    return QStringLiteral("untouched");
}

} // namespace

// Empty subclasses that only give the two groups of tests their own names under the shared
// fixture.
class ScoreHistory : public HistoryDbTest {};
class LearningPlans : public HistoryDbTest {};

TEST_F(ScoreHistory, ScoreRecordAndItsObjectivesReadBackAsWritten)
{
    // The returned ID is the one that the objective rows are expected to be stored under.
    const int32_t id =
        db.InsertScoreHistory(42, scoreRecord(), QVariant::fromValue(objectiveRows(kObjectives)));

    QVariant found;
    db.RetrieveScoreHistory(42, kStart, found);
    // Built from the whole-second start, so both the start slot and the end slot expect the
    // fraction dropped.
    QVariantList expected = scoreRecord(kStartToSecond);
    expected[0] = id;
    expected[1] = 42;
    const QVariantList record = found.toList();
    ASSERT_EQ(record.size(), 14);
    for (int slot = 0; slot <= 13; ++slot)
        EXPECT_EQ(record[slot], expected[slot]) << "slot " << slot;
    // Equality alone does not pin the stored type, so these check that the date-time and the
    // question count come back as QDateTime and int rather than as text.
    EXPECT_EQ(record[3].typeId(), QMetaType::QDateTime);
    EXPECT_EQ(record[7].typeId(), QMetaType::Int);

    QVariant objectives;
    db.RetrieveScoreHistoryObjs(id, objectives);
    const TableArray rows = objectives.value<TableArray>();
    // upperBound(1) is the last column and upperBound(2) the last row: six data columns and three
    // objectives, with column 0 holding the owning record ID.
    ASSERT_EQ(rows.upperBound(1), 6);
    ASSERT_EQ(rows.upperBound(2), 3);
    // Position order, each row under the new record.
    const std::vector<QVariantList> inOrder = {kObjectives[1], kObjectives[0], kObjectives[2]};
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(rows(0, row), id);
        for (int column = 1; column <= 6; ++column)
            EXPECT_EQ(rows(column, row), inOrder[size_t(row - 1)].at(column - 1))
                << "row " << row << " column " << column;
    }

    // The question count lives in CorrectPercentage and the percent in TotalQues; date-times are
    // kept to the second in one text form.
    EXPECT_EQ(raw("SELECT CorrectPercentage, CorrectQues, TotalQues FROM ScoreHistoryObjectives "
                  "WHERE ObjectiveID = 'O2'"),
              QList<QVariantList>({{10, 7, 70}}));
    EXPECT_EQ(raw("SELECT DateStarted FROM ScoreHistory"),
              QList<QVariantList>({{QStringLiteral("2024-03-05 14:07:09")}}));
}

TEST_F(ScoreHistory, ScoreRecordIsFoundByItsUserAndStartTime)
{
    // Two users with the same start time, so only the user ID can tell the records apart.
    const int32_t first =
        db.InsertScoreHistory(1, scoreRecord(), QVariant::fromValue(TableArray()));
    const int32_t second =
        db.InsertScoreHistory(2, scoreRecord(), QVariant::fromValue(TableArray()));
    EXPECT_NE(first, second);

    // Returns slot 0, the record ID, when a list comes back; otherwise it returns the output as
    // left, which is the untouched sentinel when nothing was found.
    const auto recordIdOf = [&](int32_t user, const QVariant& start) {
        QVariant found = untouched();
        db.RetrieveScoreHistory(user, start, found);
        return found.typeId() == QMetaType::QVariantList ? found.toList().at(0) : found;
    };
    EXPECT_EQ(recordIdOf(1, kStart), first);
    EXPECT_EQ(recordIdOf(2, kStart), second);
    // The start time as the test record keeps it: the engine's text form of the date-time.
    EXPECT_EQ(recordIdOf(1, Vb::textForm(kStart)), first);
    // One second later finds nothing, because the lookup matches the stored second exactly.
    EXPECT_EQ(recordIdOf(1, kStart.addSecs(1)), untouched());
    EXPECT_EQ(recordIdOf(3, kStart), untouched());

    // Text that cannot be read as a date raises instead of finding nothing.
    const AppError error = raisedBy([&] { recordIdOf(1, QStringLiteral("someday")); });
    EXPECT_EQ(error.number, errUnanticipated);
    EXPECT_TRUE(error.description.contains(QStringLiteral("Type mismatch")));
}

// The score report hands the session's times over as the test object keeps them, in the stored
// form; a past report is reopened by the start time of its test record.
TEST_F(ScoreHistory, StoredFormTimesAreWrittenAndFoundInEveryLocale)
{
    QVariantList record = scoreRecord();
    // Month-first text with AM/PM is expected in the table in the year-month-day 24-hour form;
    // 12:00:00 PM reads as noon, so the end is stored with hour 12, not 0.
    record[3] = QStringLiteral("5/3/2004 10:15:22 AM");
    record[4] = QStringLiteral("5/3/2004 12:00:00 PM");
    const int32_t id = db.InsertScoreHistory(1, record, QVariant::fromValue(TableArray()));
    EXPECT_EQ(raw("SELECT DateStarted, DateEnded FROM ScoreHistory"),
              QList<QVariantList>({{QStringLiteral("2004-05-03 10:15:22"),
                                    QStringLiteral("2004-05-03 12:00:00")}}));
    QVariant found;
    // Looking up with the same text form finds the record, and slot 3 comes back as a QDateTime
    // rather than the text that was passed in.
    db.RetrieveScoreHistory(1, QStringLiteral("5/3/2004 10:15:22 AM"), found);
    EXPECT_EQ(found.toList().value(0), id);
    EXPECT_EQ(found.toList().value(3), QDateTime(QDate(2004, 5, 3), QTime(10, 15, 22)));
}

TEST_F(ScoreHistory, EmptyValuesAreStoredAsNull)
{
    QVariantList record = scoreRecord();
    // A null QString and an empty string both count as empty and are stored as NULL.
    record[5] = QString();
    record[6] = QStringLiteral("");
    record[12] = QVariant();
    record[13] = QVariant();
    const int32_t id = db.InsertScoreHistory(7, record, QVariant::fromValue(TableArray()));

    EXPECT_EQ(raw("SELECT ElapsedTime IS NULL, TestMode IS NULL, Passed IS NULL, VendorTest IS "
                  "NULL FROM ScoreHistory"),
              QList<QVariantList>({{1, 1, 1, 1}}));
    QVariant found;
    db.RetrieveScoreHistory(7, kStart, found);
    const QVariantList back = found.toList();
    // On reading, the NULL text columns come back as an empty QString, while Passed comes back as
    // Null, so slot 12 differs from slots 5, 6 and 13.
    EXPECT_EQ(back[5], QString());
    EXPECT_EQ(back[6], QString());
    EXPECT_TRUE(Vb::isNull(back[12]));
    EXPECT_EQ(back[13], QString());

    // An empty TableArray stores no objective rows, so retrieving them leaves the sentinel in
    // place.
    QVariant objectives = untouched();
    db.RetrieveScoreHistoryObjs(id, objectives);
    EXPECT_EQ(objectives, untouched());
}

TEST_F(ScoreHistory, FailedScoreInsertLeavesNothingOfTheSession)
{
    // An earlier good session: its record and three objective rows must survive every failed
    // insert below.
    const int32_t earlier =
        db.InsertScoreHistory(5, scoreRecord(), QVariant::fromValue(objectiveRows(kObjectives)));

    // The bad row is third of five, so the failure comes after two rows were already handled; the
    // counts below show that none of them remain.
    std::vector<QVariantList> badMiddleRow = {kObjectives[0], kObjectives[1], kObjectives[2],
                                              kObjectives[0], kObjectives[1]};
    // Index 3 of an objective row is the percent.
    badMiddleRow[2][3] = QStringLiteral("n/a");
    QVariantList shortRecord = scoreRecord();
    // Thirteen slots leave index 13 missing, which gives the subscript error.
    shortRecord.resize(13);
    QVariantList undatedRecord = scoreRecord();
    undatedRecord[3] = QStringLiteral("someday");
    QVariantList nullCount = scoreRecord();
    // A Null question count raises "Invalid use of Null" rather than being stored.
    nullCount[7] = Vb::Null();

    const struct {
        const char* name;
        QVariant record;
        QVariant objectives;
        QString cause;
    } cases[] = {
        {"a percent that is no number in the middle of the objective rows", scoreRecord(),
         QVariant::fromValue(objectiveRows(badMiddleRow)), "Type mismatch"},
        {"objectives that are no table", scoreRecord(), QStringLiteral("rows"), "Type mismatch"},
        {"a score record without its last slot", shortRecord, QVariant::fromValue(TableArray()),
         "Subscript out of range"},
        {"a start time that reads as no date", undatedRecord, QVariant::fromValue(TableArray()),
         "Type mismatch"},
        {"a Null question count", nullCount, QVariant::fromValue(TableArray()),
         "Invalid use of Null"},
        {"no score record", QVariant(), QVariant::fromValue(TableArray()), "Type mismatch"},
    };
    // Each case must leave the tables exactly as the earlier insert left them: one record and its
    // three objective rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AppError error = raisedBy([&] { db.InsertScoreHistory(6, c.record, c.objectives); });
        EXPECT_EQ(error.number, errUnanticipated);
        EXPECT_EQ(error.source, QStringLiteral("CDbAccess.InsertScoreHistory"));
        EXPECT_TRUE(error.description.contains(c.cause)) << error.description.toStdString();
        EXPECT_EQ(raw("SELECT RecordID FROM ScoreHistory"), QList<QVariantList>({{earlier}}));
        EXPECT_EQ(count("ScoreHistoryObjectives"), 3);
    }
}

TEST_F(LearningPlans, ReadBackRowForRow)
{
    // The plan is stored under ID 9 even though this test inserts no score record.
    db.InsertLearningPlan(9, QVariant::fromValue(planRows(kPlan)));

    QVariant found;
    db.RetrieveLearningPlan(9, found);
    const TableArray plan = found.value<TableArray>();
    ASSERT_EQ(plan.upperBound(1), 11);
    ASSERT_EQ(plan.upperBound(2), 5);
    for (int row = 1; row <= 5; ++row) {
        // Column 0 holds the score history ID passed to the insert.
        EXPECT_EQ(plan(0, row), 9);
        for (int column = 1; column <= 11; ++column) {
            const QVariant& written = kPlan[size_t(row - 1)].at(column - 1);
            // An empty product ID is NULL in the table and Null in the array.
            if (column == 5 && written == QStringLiteral(""))
                EXPECT_TRUE(Vb::isNull(plan(column, row)));
            else
                EXPECT_EQ(plan(column, row), written) << "row " << row << " column " << column;
        }
    }
    // Position numbers the rows 1 to 5 in the order the array gave them.
    EXPECT_EQ(raw("SELECT Position FROM LearningPlans ORDER BY RecordID"),
              QList<QVariantList>({{1}, {2}, {3}, {4}, {5}}));
    EXPECT_EQ(raw("SELECT count(*) FROM LearningPlans WHERE Reference IS NULL AND Chapter IS NULL"),
              QList<QVariantList>({{1}}));

    // An ID with no plan rows leaves the output untouched.
    QVariant none = untouched();
    db.RetrieveLearningPlan(10, none);
    EXPECT_EQ(none, untouched());
}

TEST_F(LearningPlans, RowsComeBackInPositionOrder)
{
    // Rows are inserted directly in position order 3, 1, 2, so their RecordIDs do not follow
    // position and the retrieve has to sort by Position.
    for (const int position : {3, 1, 2})
        raw("INSERT INTO LearningPlans (ScoreHistoryID, ObjectiveID, Position) VALUES (4, ?, ?)",
            {QStringLiteral("P%1").arg(position), position});

    QVariant found;
    db.RetrieveLearningPlan(4, found);
    const TableArray plan = found.value<TableArray>();
    ASSERT_EQ(plan.upperBound(2), 3);
    // Column 1 is the objective ID.
    EXPECT_EQ(plan(1, 1), QStringLiteral("P1"));
    EXPECT_EQ(plan(1, 2), QStringLiteral("P2"));
    EXPECT_EQ(plan(1, 3), QStringLiteral("P3"));
}

TEST_F(LearningPlans, FailedPlanInsertLeavesNoRowButKeepsTheScore)
{
    const int32_t id =
        db.InsertScoreHistory(5, scoreRecord(), QVariant::fromValue(objectiveRows(kObjectives)));
    std::vector<QVariantList> rows = kPlan;
    // Index 5 is the media type; text there is refused.
    rows[3][5] = QStringLiteral("abc");

    const AppError error =
        raisedBy([&] { db.InsertLearningPlan(id, QVariant::fromValue(planRows(rows))); });
    EXPECT_EQ(error.number, errUnanticipated);
    EXPECT_EQ(error.source, QStringLiteral("CDbAccess.InsertLearningPlan"));
    EXPECT_TRUE(error.description.contains(QStringLiteral("Type mismatch")));
    // The rows before the bad one are not kept either.
    EXPECT_EQ(count("LearningPlans"), 0);
    EXPECT_EQ(count("ScoreHistory"), 1);
    EXPECT_EQ(count("ScoreHistoryObjectives"), 3);

    // An argument that is no table is refused the same way.
    const AppError notTable = raisedBy([&] { db.InsertLearningPlan(id, QVariantList{1, 2}); });
    EXPECT_EQ(notTable.source, QStringLiteral("CDbAccess.InsertLearningPlan"));
    EXPECT_EQ(count("LearningPlans"), 0);
}

// A session's score, objective and plan rows go in one transaction: a failure anywhere (a plan
// row refused, or the process ending between the statements) leaves none of them.
TEST_F(LearningPlans, OneSessionsRowsAreStoredTogetherOrNotAtAll)
{
    // One call stores the score, the objectives and the plan, and the ID it returns is the one
    // that every plan row carries.
    const int32_t id = db.InsertScoreHistoryWithPlan(
        5, scoreRecord(), QVariant::fromValue(objectiveRows(kObjectives)),
        QVariant::fromValue(planRows(kPlan)));
    EXPECT_EQ(raw("SELECT DISTINCT ScoreHistoryID FROM LearningPlans"),
              QList<QVariantList>({{id}}));
    EXPECT_EQ(count("LearningPlans"), int(kPlan.size()));
    EXPECT_EQ(count("ScoreHistoryObjectives"), 3);

    // A session without a plan stores its score alone.
    const int32_t planless = db.InsertScoreHistoryWithPlan(
        5, scoreRecord(), QVariant::fromValue(objectiveRows(kObjectives)), QVariant());
    EXPECT_NE(planless, id);
    EXPECT_EQ(count("LearningPlans"), int(kPlan.size()));

    std::vector<QVariantList> rows = kPlan;
    rows[3][5] = QStringLiteral("abc");
    const struct {
        const char* name;
        QVariant plan;
    } cases[] = {
        {"a plan row refused", QVariant::fromValue(planRows(rows))},
        {"a plan that is no table", QVariantList{1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AppError error = raisedBy([&] {
            db.InsertScoreHistoryWithPlan(5, scoreRecord(),
                                          QVariant::fromValue(objectiveRows(kObjectives)), c.plan);
        });
        EXPECT_EQ(error.source, QStringLiteral("CDbAccess.InsertScoreHistoryWithPlan"));
        // The counts stay at the two earlier sessions, so the failed call's score and objective
        // rows are gone too.
        EXPECT_EQ(count("ScoreHistory"), 2);
        EXPECT_EQ(count("ScoreHistoryObjectives"), 6);
        EXPECT_EQ(count("LearningPlans"), int(kPlan.size()));
    }
}
