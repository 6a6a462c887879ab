// The session's row in the test-record file, as the test object writes it at the start and
// completes it at the end.
#include "CTestRecord.h"
#include "SessionFixture.h"
#include "StoredTime.h"

namespace {

// A TestRecords row: the key, then columns 2 to 21 from the given ones (the rest empty).
QByteArray recordRow(int key, const std::map<int, QString>& columns)
{
    QStringList fields;
    for (int column = 2; column <= 21; ++column)
        fields << (columns.count(column) ? columns.at(column) : QString());
    return QString(QString::number(key) + u'=' + fields.join(QStringLiteral("<z|>"))).toLatin1() +
           "\r\n";
}

class RecordRowsTest : public SessionTest {
protected:
    QString recordFile() const { return folder.file("session.zuv.tst"); }

    // The columns that the start writes.
    std::map<int, QString> started(const QDateTime& at, const char* timer, const char* questions,
                                   const char* studyMode, const char* mode) const
    {
        return {{2, "7"},        {3, "42"},    {4, StoredTime::text(at)},
                {9, timer},      {10, "True"}, {11, questions},
                {12, studyMode}, {19, "0"},    {20, mode}};
    }
};

TEST_F(RecordRowsTest, TheStartWritesTheRowAndTheEndCompletesIt)
{
    const QByteArray header = "[TestRecords]\r\n";
    const QDateTime startedAt = clock.now();
    const auto test = loaded(install());
    ASSERT_EQ(start(*test, tstStudy, ansrWhenIncorrect, {"A", "B"}, 4), enuSUCCESS);
    test->WriteTestRecord();
    auto row = started(startedAt, "True", "4", "3", "1");
    // A new record file starts with an empty line; the end's rewrite drops it.
    EXPECT_EQ(fileBytes(recordFile()), "\r\n" + header + recordRow(1, row));

    answer(*test, "a11", u'R');
    answer(*test, "b11", u'W');
    answer(*test, "b12", u'R');
    clock.set(startedAt.addSecs(20 * 60));
    ASSERT_EQ(test->EndTest(), enuSUCCESS);
    EXPECT_EQ(test->TestEndTime(), StoredTime::text(clock.now()));
    // 2 of 4: 500; the questions not answered right, the last first.
    row.insert(
        {{5, StoredTime::text(clock.now())}, {6, "500"}, {7, "False"}, {13, "1"}, {21, "a12,b11"}});
    EXPECT_EQ(fileBytes(recordFile()), header + recordRow(1, row));

    // Ending again recomputes the same row.
    clock.set(startedAt.addSecs(21 * 60));
    ASSERT_EQ(test->EndTest(), enuSUCCESS);
    row[5] = StoredTime::text(clock.now());
    EXPECT_EQ(fileBytes(recordFile()), header + recordRow(1, row));
}

TEST_F(RecordRowsTest, AFullSessionWithoutTimerListsNoMissedQuestions)
{
    const QDateTime startedAt = clock.now();
    const auto test = loaded(install());
    ASSERT_EQ(start(*test, tstFull, ansrWhenComplete, {"B"}, 3, timrOff), enuSUCCESS);
    test->WriteTestRecord();
    walk(*test, [](const CQuestion&) { return QChar(u'R'); });
    ASSERT_EQ(test->EndTest(), enuSUCCESS);
    auto row = started(startedAt, "False", "3", "1", "5");
    row.insert({{5, StoredTime::text(clock.now())}, {6, "1000"}, {7, "True"}, {13, "0"}});
    EXPECT_EQ(fileBytes(recordFile()), "[TestRecords]\r\n" + recordRow(1, row));
}

TEST_F(RecordRowsTest, AnEndWithoutARecordedStartWritesTheRowFirst)
{
    const QDateTime startedAt = clock.now();
    const auto test = loaded(install());
    ASSERT_EQ(start(*test, tstCert, ansrWhenComplete, {"A"}, 3), enuSUCCESS);
    answer(*test, "a11", u'W');
    clock.set(startedAt.addSecs(90));
    ASSERT_EQ(test->EndTest(), enuSUCCESS);
    auto row = started(startedAt, "True", "3", "1", "2");
    row.insert({{5, StoredTime::text(clock.now())},
                {6, "0"},
                {7, "False"},
                {13, "2"},
                {21, "a13,a12,a11"}});
    EXPECT_EQ(fileBytes(recordFile()), "[TestRecords]\r\n" + recordRow(1, row));
}

TEST_F(RecordRowsTest, TwoSessionsStartedInOneSecondKeepTheirOwnRows)
{
    const QDateTime startedAt = clock.now();
    const QString path = install();
    const auto first = loaded(path);
    const auto second = loaded(path);
    ASSERT_EQ(start(*first, tstCert, ansrWhenComplete, {"A"}, 3), enuSUCCESS);
    first->WriteTestRecord();
    ASSERT_EQ(start(*second, tstCert, ansrWhenComplete, {"A"}, 3), enuSUCCESS);
    second->WriteTestRecord();
    walk(*second, [](const CQuestion&) { return QChar(u'R'); });
    ASSERT_EQ(second->EndTest(), enuSUCCESS);

    const auto row = started(startedAt, "True", "3", "1", "2");
    auto ended = row;
    ended.insert({{5, StoredTime::text(clock.now())}, {6, "1000"}, {7, "True"}, {13, "0"}});
    EXPECT_EQ(fileBytes(recordFile()),
              "[TestRecords]\r\n" + recordRow(1, row) + recordRow(2, ended));
}

TEST_F(RecordRowsTest, ARecordFileThatCannotBeWrittenFailsTheStartRowAndLeavesTheEndPending)
{
    // A folder in place of the record file: it exists, but no row can go into it.
    ASSERT_TRUE(QDir(folder.path()).mkdir("session.zuv.tst"));
    const QString path = install();
    const QByteArray content = fileBytes(path);
    const auto test = loaded(path);
    ASSERT_EQ(start(*test, tstCert, ansrWhenComplete, {"A"}, 3), enuSUCCESS);
    // The program is told the file and the cause, not the engine's chain.
    const AppError raised = raisedBy([&] { test->WriteTestRecord(); });
    EXPECT_EQ(raised.description,
              "The record file \"" + recordFile() + "\" is a folder, not a file.");
    EXPECT_EQ(test->EndTest(), enuFAILURE);
    // Scored, the session is over all the same, with its end pending.
    EXPECT_TRUE(test->TestOver());
    EXPECT_TRUE(test->EndPending());
    EXPECT_EQ(fileBytes(path), content);
}

// A record file that refuses the end leaves the session scored and over, its answers locked, with
// the end pending; once the file can take it, RecordEnd writes the row the end would have written,
// once, with the time the session ended however late it lands.
TEST_F(RecordRowsTest, AnEndTheRecordFileRefusedIsRecordedOnceTheCauseIsGone)
{
    const QDateTime startedAt = clock.now();
    const auto test = loaded(install());
    ASSERT_EQ(start(*test, tstCert, ansrWhenComplete, {"A"}, 3), enuSUCCESS);
    test->WriteTestRecord();
    walk(*test, [](const CQuestion&) { return QChar(u'R'); });
    EXPECT_FALSE(test->EndPending());
    ASSERT_TRUE(QFile::remove(recordFile()));
    ASSERT_TRUE(QDir(folder.path()).mkdir("session.zuv.tst"));
    const QDateTime endedAt = startedAt.addSecs(60);
    clock.set(endedAt);

    const AppError raised = raisedBy([&] { test->EndTest(false, kProgramCallerMarker); });
    EXPECT_EQ(raised.description,
              "The record file \"" + recordFile() + "\" is a folder, not a file.");
    EXPECT_TRUE(test->TestOver());
    EXPECT_TRUE(test->EndPending());
    // Told to the program again at each try while the cause stands.
    EXPECT_EQ(raisedBy([&] { test->RecordEnd(kProgramCallerMarker); }).description,
              raised.description);
    EXPECT_EQ(test->RecordEnd(), enuFAILURE);
    EXPECT_EQ(answer(*test, "a11", u'W').result, enuFAILURE);
    EXPECT_TRUE(test->Questions()->Item("a11")->IsCorrect());

    ASSERT_TRUE(QDir(folder.path()).rmdir("session.zuv.tst"));
    clock.set(endedAt.addSecs(38));
    ASSERT_EQ(test->RecordEnd(), enuSUCCESS);
    EXPECT_FALSE(test->EndPending());
    EXPECT_EQ(test->TestEndTime(), StoredTime::text(endedAt));
    auto row = started(startedAt, "True", "3", "1", "2");
    row.insert({{5, StoredTime::text(endedAt)}, {6, "1000"}, {7, "True"}, {13, "0"}});
    const QByteArray recorded = "[TestRecords]\r\n" + recordRow(1, row);
    EXPECT_EQ(fileBytes(recordFile()), recorded);
    clock.set(startedAt.addSecs(120));
    ASSERT_EQ(test->RecordEnd(), enuSUCCESS);
    EXPECT_EQ(fileBytes(recordFile()), recorded);
}

// The end finds the session's row by the key its start wrote, and says so when it completed none.
TEST_F(RecordRowsTest, TheEndFindsItsRowByItsKeyOrFails)
{
    const auto sessionRow = [&](const QByteArray& written) -> std::unique_ptr<CTest> {
        const QDateTime startedAt = clock.now();
        auto test = loaded(install());
        EXPECT_EQ(start(*test, tstCert, ansrWhenComplete, {"A"}, 3), enuSUCCESS);
        test->WriteTestRecord();
        // Whatever became of the file since the start.
        QFile file(recordFile());
        file.open(QIODevice::WriteOnly);
        file.write(written.isNull() ? fileBytes(recordFile()) : written);
        file.close();
        clock.set(startedAt.addSecs(60));
        return test;
    };
    const QByteArray header = "[TestRecords]\r\n";
    auto row = started(clock.now(), "True", "3", "1", "2");
    // A start time that the file no longer holds as it was written (a code page that could not
    // store its characters): the key still finds the row.
    auto mangled = row;
    mangled[4] = "\x1a\x1a\x1a\x1a/3/14 9:30:00";
    const auto kept = sessionRow(header + recordRow(1, mangled));
    ASSERT_EQ(kept->EndTest(), enuSUCCESS);
    mangled.insert({{5, StoredTime::text(clock.now())},
                    {6, "0"},
                    {7, "False"},
                    {13, "3"},
                    {21, "a13,a12,a11"}});
    EXPECT_EQ(fileBytes(recordFile()), header + recordRow(1, mangled));

    // The row gone: nothing is completed, and the end says so. Told once, the next end writes
    // the session's row whole under a key of its own.
    const QDateTime lostAt(QDate(2026, 3, 14), QTime(9, 30, 0));
    clock.set(lostAt);
    const auto lost =
        sessionRow(header + recordRow(1, started(lostAt.addDays(-1), "True", "3", "1", "2")));
    const QByteArray before = fileBytes(recordFile());
    const AppError raised = raisedBy([&] { lost->EndTest(false, kProgramCallerMarker); });
    EXPECT_EQ(raised.description, "The record file \"" + recordFile() +
                                      "\" is damaged: the row of this session is gone.");
    EXPECT_TRUE(lost->TestOver());
    EXPECT_TRUE(lost->EndPending());
    EXPECT_EQ(fileBytes(recordFile()), before);
    const QDateTime lostEnded = clock.now();
    clock.set(lostEnded.addSecs(38));
    ASSERT_EQ(lost->RecordEnd(), enuSUCCESS);
    EXPECT_FALSE(lost->EndPending());
    auto whole = started(lostAt, "True", "3", "1", "2");
    whole.insert(
        {{5, StoredTime::text(lostEnded)}, {6, "0"}, {7, "False"}, {13, "3"}, {21, "a13,a12,a11"}});
    EXPECT_EQ(fileBytes(recordFile()), before + recordRow(2, whole));
}

TEST_F(RecordRowsTest, AnEndAtMidnightIsWrittenWhole)
{
    clock.set(QDateTime(QDate(2026, 3, 14), QTime(23, 59, 30)));
    const auto test = loaded(install());
    ASSERT_EQ(start(*test, tstCert, ansrWhenComplete, {"A"}, 3), enuSUCCESS);
    test->WriteTestRecord();
    clock.set(QDateTime(QDate(2026, 3, 15), QTime(0, 0)));
    ASSERT_EQ(test->EndTest(), enuSUCCESS);
    EXPECT_EQ(test->TestEndTime(), "3/15/2026 12:00:00 AM");
    EXPECT_TRUE(
        fileBytes(recordFile()).contains("<z|>3/14/2026 11:59:30 PM<z|>3/15/2026 12:00:00 AM<z|>"));
}

} // namespace
