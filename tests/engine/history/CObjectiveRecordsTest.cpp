/*
 * Checks the objective record collection and single objective records: the keys built from the
 * first four Add arguments, refusal of duplicates, marking the collection retrieved, rounding of
 * the percent, and the guards that fire before initialization or after Clear. The fixture
 * initializes a CObjectiveRecords with a null access object inside a temporary program folder,
 * where severe.log shows whether an error was logged.
 */
#include "CObjectiveRecords.h"
#include "CObjectiveRecord.h"
#include "ErrorCodes.h"
#include "TestDoubles.h"
#include "Trap.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>

namespace {

class ObjectiveRecordsTest : public ::testing::Test {
protected:
    ObjectiveRecordsTest() { records.Initialize(nullptr, QStringLiteral("k2")); }

    TempProgramFolder folder;
    CObjectiveRecords records;
};

TEST_F(ObjectiveRecordsTest, AddKeysTheRecordByTestUserStartAndObjective)
{
    // The key joins the first four arguments with hyphens; the last three are the total, correct
    // and answered counts.
    const auto added = records.Add(3, 7, QStringLiteral("T"), QStringLiteral("A"), 4, 3, 4);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Key(), "3-7-T-A");
    EXPECT_EQ(added->TotalQuestions(), 4);
    EXPECT_EQ(added->CorrectQuestions(), 3);
    EXPECT_EQ(added->AnsweredQuestions(), 4);
    // Lookup by key ignores case, while ItemExists compares case-sensitively.
    EXPECT_EQ(records.Item(QStringLiteral("3-7-t-a")), added);
    EXPECT_TRUE(records.ItemExists(QStringLiteral("3-7-T-A")));
    EXPECT_FALSE(records.ItemExists(QStringLiteral("3-7-t-a")));

    // The same four parts again: refused, the first record stays alone.
    EXPECT_EQ(records.Add(3, 7, QStringLiteral("T"), QStringLiteral("A"), 1, 1, 1), nullptr);
    EXPECT_EQ(raisedBy([&] {
                  records.Add(3, 7, QStringLiteral("T"), QStringLiteral("A"), 1, 1, 1,
                              kProgramCallerMarker);
              }).source,
              "CObjectiveRecords.Add");
    EXPECT_EQ(records.Count(), 1);

    // Retrieve keeps the added record and loads nothing new.
    records.Retrieve(QStringLiteral("A"));
    EXPECT_EQ(records.Count(), 1);
    // An index past the count gives nullptr, and Remove takes a 1-based index.
    EXPECT_EQ(records.Item(2), nullptr);
    records.Remove(1);
    EXPECT_EQ(records.Count(), 0);
}

TEST_F(ObjectiveRecordsTest, RetrieveOnlyMarksTheCollectionRetrieved)
{
    // IsRetrieved raises until Retrieve has run.
    const AppError before = raisedBy([&] { records.IsRetrieved(); });
    EXPECT_EQ(before.number, errUnanticipated);
    EXPECT_EQ(before.source, "CObjectiveRecords.IsRetrieved");
    EXPECT_TRUE(before.description.contains("Object not retrieved."));

    records.Add(3, 7, QStringLiteral("T"), QStringLiteral("A"), 4, 3, 4);
    records.Retrieve(QStringLiteral("A"), kProgramCallerMarker);
    records.IsRetrieved();
    EXPECT_EQ(records.Count(), 1);
    // No severe.log means that none of the calls above logged a severe error.
    EXPECT_FALSE(QFile::exists(folder.file("severe.log")));
}

TEST_F(ObjectiveRecordsTest, PercentCorrectRoundsHalvesToEven)
{
    struct Case {
        int16_t total, correct;
        std::optional<int16_t> percent; // none: the computation fails
    };
    // At the halves, 1/8 is 12.5 and gives 12, and 3/8 is 37.5 and gives 38, both the even
    // neighbour; 2/3 is 66.67 and gives 67. A zero total fails, and so does 400 of 1, whose 40000
    // would not fit the int16_t result.
    const Case cases[] = {
        {4, 3, 75}, {8, 1, 12},           {8, 3, 38},           {3, 2, 67},
        {5, 0, 0},  {0, 0, std::nullopt}, {0, 2, std::nullopt}, {1, 400, std::nullopt},
    };
    for (const Case& c : cases) {
        CObjectiveRecord record;
        record.setTotalQuestions(c.total);
        record.setCorrectQuestions(c.correct);
        if (c.percent) {
            EXPECT_EQ(record.PercentCorrect(), *c.percent) << c.correct << "/" << c.total;
        } else {
            EXPECT_EQ(raisedBy([&] { record.PercentCorrect(); }).source,
                      "CObjectiveRecord.PercentCorrect");
        }
    }
}

TEST_F(ObjectiveRecordsTest, GuardsAndTheReleasedCollection)
{
    CObjectiveRecord record;
    // Insert raises before Initialize and is expected to complete after Initialize with a null
    // access object.
    const AppError insert = raisedBy([&] { record.Insert(); });
    EXPECT_EQ(insert.source, "CObjectiveRecord.Insert");
    EXPECT_TRUE(insert.description.contains("Object Not Initialized"));
    record.Initialize(nullptr);
    record.Insert();

    CObjectiveRecords fresh;
    // An uninitialized collection refuses Add by returning nullptr and writes the reason to
    // severe.log.
    EXPECT_EQ(fresh.Add(1, 1, QString(), QString(), 0, 0, 0), nullptr);
    QFile severe(folder.file("severe.log"));
    ASSERT_TRUE(severe.open(QIODevice::ReadOnly));
    EXPECT_TRUE(severe.readAll().contains("Object not initialized."));

    // Clear releases the collection, so a later Count raises ObjectNotSet; Clear on a collection
    // never initialized raises from Clear itself.
    records.Clear();
    EXPECT_EQ(raisedBy([&] { records.Count(); }).number, RuntimeError::ObjectNotSet);
    EXPECT_EQ(raisedBy([&] { fresh.Clear(); }).source, "CObjectiveRecords.Clear");
}

} // namespace
