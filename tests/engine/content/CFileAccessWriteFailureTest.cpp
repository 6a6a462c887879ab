#include "AppError.h"
#include "ErrorCodes.h"
#include "FileAccessTestSupport.h"
#include "FileSizeLimit.h"
#include "TestDoubles.h"

#include <functional>

namespace {

const QByteArray kRecordFields = QByteArray("x<z|>").repeated(19) + "x";

QByteArray recordRows(int count)
{
    QByteArray rows = "[TestRecords]\r\n";
    for (int key = 1; key <= count; ++key)
        rows += QByteArray::number(key) + '=' + kRecordFields + "\r\n";
    return rows;
}

QVariantList insertArray()
{
    return {QVariant(), 7, 42, "3/5/24 1:00 PM", true, false, 25, 1, 0, 2, "Q1,Q2"};
}

QVariantList updateArray()
{
    return {QVariant(), 850, true, 3, "x", "x", "x", "Q4,Q9"};
}

const QByteArray kContent = "[Answers]\r\n1=A1<z|>Q1<z|>a<z|>x<z|>1\r\n";

class FailedWrite : public ContentFileTest {
protected:
    FixedClock m_clock{QDateTime(QDate(2024, 3, 5), QTime(14, 30))};
    Service<Clock>::Scoped m_clockScope{m_clock};
};

// Every rewrite of a file smaller than the write buffer, on a disk that cannot take the new
// content: the call fails and the old file stays byte for byte.
TEST_F(FailedWrite, RewriteFailsAndKeepsTheOldFile)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        std::function<void(CFileAccess&)> call;
    };
    const Case cases[] = {
        {"update of a test record", recordRows(2),
         [](CFileAccess& a) { a.UpdateTestRecord(updateArray()); }},
        {"insert with flush", kContent,
         [](CFileAccess& a) {
             a.RetrieveAnswers("Q1");
             a.InsertAnswer(rowArray({"2", "A2", "Q1", "b", "x", 1}), true);
         }},
        {"delete of a row", kContent,
         [](CFileAccess& a) {
             a.RetrieveAnswers("Q1");
             a.DeleteRow("Answers", "A1");
         }},
        {"write-back of every cache", kContent,
         [](CFileAccess& a) {
             a.RetrieveAnswers("Q1");
             a.WriteAllCachesToDisk();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto access = open(c.bytes);
        // The rewrite goes to a new file, so any limit below the content's size makes it fail.
        const AppError error = raisedBy([&] {
            FileSizeLimit limit(16);
            c.call(*access);
        });
        EXPECT_EQ(error.number, errUnanticipated);
        EXPECT_TRUE(error.description.contains("Path/File access error"));
        EXPECT_EQ(read(), c.bytes);
    }
}

// An append that runs out of room leaves no torn row behind, and the next session's row goes in
// once there is room again.
TEST_F(FailedWrite, FailedAppendLeavesTheFileAsItWas)
{
    const QByteArray before = recordRows(2);
    auto access = open(before, "r.tst");
    const AppError error = raisedBy([&] {
        FileSizeLimit limit(before.size() + 40);
        access->InsertTestRecord(insertArray());
    });
    EXPECT_EQ(error.source, "CFileAccess.InsertTestRecord");
    EXPECT_TRUE(error.description.contains("Path/File access error"));
    EXPECT_EQ(read("r.tst"), before);

    access->InsertTestRecord(insertArray());
    EXPECT_EQ(access->TestRecordKey(), "3");
    EXPECT_EQ(textRows(access->RetrieveTestRecords()).size(), 3);
}

// A row cut short by an earlier crash, without its line end: the whole rows before it are read,
// and the next append and rewrite leave a readable file.
TEST_F(FailedWrite, TornLastRowDoesNotHideTheRowsBeforeIt)
{
    const QByteArray torn = recordRows(2) + "3=7<z|>42<z|>3/5/24";
    auto access = open(torn, "r.tst");
    EXPECT_EQ(textRows(access->RetrieveTestRecords()).size(), 2);

    access->InsertTestRecord(insertArray());
    EXPECT_EQ(access->TestRecordKey(), "3");
    const QList<QStringList> rows = textRows(access->RetrieveTestRecords());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2].mid(0, 4), QStringList({"3", "7", "42", "3/5/24 1:00 PM"}));

    access->UpdateTestRecord(updateArray());
    EXPECT_EQ(textRows(access->RetrieveTestRecords()).size(), 3);
}

} // namespace
