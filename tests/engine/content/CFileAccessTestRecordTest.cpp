/*
 * Checks how CFileAccess writes and updates rows of a TestRecords section. The tests fix the exact
 * bytes an insert and an update produce, how a new key is chosen and how an update finds its rows.
 * They also check that separate objects see each other's rewrites and appends, that old rows
 * widen, and that a failed update leaves the file as it was. A fixed clock supplies the end time,
 * so the bytes of an update can be written out in full.
 */
#include "Clock.h"
#include "FileAccessTestSupport.h"
#include "StoredTime.h"
#include "TestDoubles.h"

#include <QDateTime>

namespace {

using Rows = QList<QStringList>;

class TestRecordFile : public ContentFileTest {
protected:
    // Insert array elements 1..10 (element 0 unused).
    static QVariantList insertArray(const QVariant& customer, const QString& start)
    {
        // Index 0 stays empty, and the rest hold test 7, the customer, the start, True, False, 25,
        // 1, 0, 2 and the list 'Q1,Q2'.
        return {QVariant(), 7, customer, start, true, false, 25, 1, 0, 2, "Q1,Q2"};
    }
    // Update array elements 1..7: score, passed, unanswered, test, customer, start, missed.
    static QVariantList updateArray(const QVariant& customer, const QString& start)
    {
        return {QVariant(), 850, true, 3, 7, customer, start, "Q4,Q9"};
    }

    std::unique_ptr<CFileAccess> newRecordFile() const
    {
        auto access = std::make_unique<CFileAccess>();
        // enuNew leaves a lone CRLF, which is why a new record file begins with CRLF before its
        // header.
        access->Initialize(path("test.zuv.tst"), enuNew);
        access->WriteSection("TestRecords");
        return access;
    }

    // The end time is formatted from the fixed clock the same way an update stores it, so the
    // expected bytes can include it.
    QString endTime() const { return StoredTime::text(m_clock.now()); }

    FixedClock m_clock{QDateTime(QDate(2024, 3, 5), QTime(14, 30))};
    Service<Clock>::Scoped m_clockScope{m_clock};
};

TEST_F(TestRecordFile, InsertThenUpdateWritesTheseBytes)
{
    auto access = newRecordFile();
    access->InsertTestRecord(insertArray(42, "3/5/24 1:00 PM"));
    // The first record in an empty section gets key 1.
    EXPECT_EQ(access->TestRecordKey(), "1");
    EXPECT_EQ(read("test.zuv.tst"),
              "\r\n[TestRecords]\r\n"
              "1=7<z|>42<z|>3/5/24 1:00 PM<z|><z|><z|><z|><z|>True<z|>False<z|>25<z|>1"
              "<z|><z|><z|><z|><z|><z|><z|>0<z|>2<z|>\r\n");

    access->UpdateTestRecord(updateArray(42, "3/5/24 1:00 PM"));
    // After the update the leading CRLF is gone, so the file was rewritten, not patched.
    EXPECT_EQ(read("test.zuv.tst"), "[TestRecords]\r\n1=7<z|>42<z|>3/5/24 1:00 PM<z|>" +
                                        endTime().toLatin1() +
                                        "<z|>850<z|>True<z|><z|>True<z|>False<z|>25<z|>1<z|>3"
                                        "<z|><z|><z|><z|><z|><z|>0<z|>2<z|>Q4,Q9\r\n");
    EXPECT_EQ(textRows(access->RetrieveTestRecords()).size(), 1);
}

TEST_F(TestRecordFile, NewKeyIsOneMoreThanTheLargestKey)
{
    const QByteArray fields = QByteArray("x<z|>").repeated(19) + "x";
    struct Case {
        const char* name;
        QByteArray rows;
        const char* key;
    };
    // A deleted row does not lower the largest key, and keys 5 and 2 give 6, so the new key is the
    // maximum plus one, not the count plus one.
    const Case cases[] = {
        {"three rows", "1=" + fields + "\r\n2=" + fields + "\r\n3=" + fields + "\r\n", "4"},
        {"a deleted row in between", "1=" + fields + "\r\n2=*\r\n3=" + fields + "\r\n", "4"},
        {"keys out of order", "5=" + fields + "\r\n2=" + fields + "\r\n", "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto access = open("[TestRecords]\r\n" + c.rows, "r.tst");
        access->InsertTestRecord(insertArray(1, "s"));
        EXPECT_EQ(access->TestRecordKey(), c.key);
        EXPECT_TRUE(read("r.tst").contains(QByteArray("\r\n") + c.key + "=7<z|>1<z|>s<z|>"));
    }
}

TEST_F(TestRecordFile, UpdateMatchesTestCustomerAndStartOneByOne)
{
    auto access = newRecordFile();
    access->InsertTestRecord(insertArray(123, "s"));
    // Customer 123 with start 's' and customer 12 with start '3s' join to the same text '123s'.
    // Row 1 stays unchanged, so each field is compared on its own, while both identical rows 2 and
    // 3 are updated.
    access->InsertTestRecord(insertArray(12, "3s"));
    access->InsertTestRecord(insertArray(12, "3s"));
    access->UpdateTestRecord(updateArray(12, "3s"));

    const TableArray rows = access->RetrieveTestRecords();
    ASSERT_EQ(rows.upperBound(2), 3);
    EXPECT_EQ(rows(6, 1), "");
    EXPECT_EQ(rows(6, 2), "850");
    EXPECT_EQ(rows(6, 3), "850");
    EXPECT_EQ(rows(21, 3), "Q4,Q9");
}

TEST_F(TestRecordFile, AReaderSeesTheRowsAnotherObjectRewrote)
{
    auto writer = newRecordFile();
    // The reader is bound before any row exists and must still see rows written later by the
    // writer.
    auto reader = openExisting("test.zuv.tst");
    EXPECT_EQ(reader->RetrieveTestRecords().upperBound(2), 0);
    writer->InsertTestRecord(insertArray(42, "s"));
    writer->UpdateTestRecord(updateArray(42, "s"));
    const TableArray rows = reader->RetrieveTestRecords();
    ASSERT_EQ(rows.upperBound(2), 1);
    EXPECT_EQ(rows(6, 1), "850");
}

TEST_F(TestRecordFile, AnAppendAfterAnotherObjectsRewriteReachesTheFile)
{
    auto creator = newRecordFile();
    auto session = openExisting("test.zuv.tst");
    session->InsertTestRecord(insertArray(42, "s"));
    session->UpdateTestRecord(updateArray(42, "s"));
    // The creator's append must land after the row that the session rewrote, not in an older copy
    // of the file.
    creator->WriteRecord("TestRecords", "9", "late");
    EXPECT_TRUE(read("test.zuv.tst").endsWith("<z|>Q4,Q9\r\n9=late\r\n"));
}

TEST_F(TestRecordFile, OldRowsComeBackWithTwentyOneColumns)
{
    // Row 1 holds 19 fields, one fewer than row 2's 20; both read back as 21 columns counting the
    // key.
    const QByteArray old = "1=7<z|>42<z|>s" + QByteArray("<z|>").repeated(16) + "\r\n";
    auto access = open("[TestRecords]\r\n" + old + "2=" + QByteArray("<z|>").repeated(19) + "\r\n",
                       "old.tst");
    const TableArray rows = access->RetrieveTestRecords();
    EXPECT_EQ(rows.upperBound(1), 21);
    EXPECT_EQ(rows.upperBound(2), 2);
    access->UpdateTestRecord(updateArray(42, "s"));
    // After the update both rows hold 20 fields, 19 separators each, so row 1 was widened on
    // write.
    EXPECT_EQ(read("old.tst").count("<z|>"), 2 * 19);
}

TEST_F(TestRecordFile, FailedUpdateLeavesTheFileAsItWas)
{
    // 22 fields are more than the 20 that a record needs.
    const QByteArray wide = "[TestRecords]\r\n1=" + QByteArray("x<z|>").repeated(21) + "x\r\n";
    auto access = open(wide, "wide.tst");
    const AppError error = raisedBy([&] { access->UpdateTestRecord(updateArray(1, "x")); });
    EXPECT_EQ(error.source, "CFileAccess.UpdateTestRecord");
    // DamagedTestRecord names the row, the section and both field counts.
    EXPECT_EQ(access->DamagedTestRecord(),
              "the row 1 of the section [TestRecords] has 22 fields where it needs 20");
    EXPECT_EQ(read("wide.tst"), wide);
}

TEST_F(TestRecordFile, RecordMembersNeedInitialisation)
{
    CFileAccess access;
    // Both calls raise the not-initialised message on an object that was never bound to a file.
    EXPECT_TRUE(raisedBy([&] {
                    access.InsertTestRecord(insertArray(1, "s"));
                }).description.contains("Object not initialized."));
    EXPECT_TRUE(raisedBy([&] {
                    access.UpdateTestRecord(updateArray(1, "s"));
                }).description.contains("Object not initialized."));
}

} // namespace
