#include "CTestRecords.h"
#include "CFileAccess.h"
#include "CTestRecord.h"
#include "Clock.h"
#include "ErrorCodes.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "SmallDisk.h"
#include "StoredTime.h"
#include "TestDoubles.h"
#include "Trap.h"
#include "VbConvert.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QDateTime kEnd(QDate(2024, 3, 5), QTime(14, 30, 15));

// One stored row: the key, then columns 2 to 21.
QByteArray row(const QString& key, const QStringList& columns)
{
    EXPECT_EQ(columns.size(), 20);
    return (key + "=" + columns.join("<z|>") + "\r\n").toLatin1();
}

// A finished session of a test by a user, ended at `ended` (empty: not ended).
QByteArray session(const QString& key, const QString& test, const QString& user,
                   const QString& ended)
{
    return row(key, {test,
                     user,
                     "3/5/2024 1:00:00 PM",
                     ended,
                     ended.isEmpty() ? "" : "700",
                     ended.isEmpty() ? "" : "False",
                     "",
                     "True",
                     "False",
                     "10",
                     "1",
                     ended.isEmpty() ? "" : "2",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "0",
                     "2",
                     ""});
}

class TestRecordsTest : public ::testing::Test {
protected:
    QString contentPath() const { return folder.file(QStringLiteral("Sample.zuv")); }
    QString recordPath() const { return contentPath() + ".tst"; }

    QByteArray recordBytes() const
    {
        QFile file(recordPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeRecords(const QByteArray& rows) const { writeRecordFile("[TestRecords]\r\n" + rows); }

    void writeRecordFile(const QByteArray& bytes) const
    {
        QFile file(recordPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // A session's record as the test object fills it when the session starts.
    std::unique_ptr<CTestRecord> started(const QString& startTime, int32_t customer = 42,
                                         int32_t level = enuTestHistory)
    {
        auto record = std::make_unique<CTestRecord>();
        record->Initialize(contentPath(), int32_t(enuFile), level);
        record->setTestID(7);
        record->setCustomerID(customer);
        record->setStartTime(startTime);
        record->setTimer(true);
        record->setAllowChanges(false);
        record->setQuestions(25);
        record->setStudyMode(1);
        record->setPurchasedTestID(0);
        record->setTestMode(2);
        return record;
    }

    static void finish(CTestRecord& record, int16_t score, const QString& missed)
    {
        record.setScore(score);
        record.setPassed(score >= 700);
        record.setUnanswered(3);
        record.setMissedQuestionIDList(missed);
        record.Update();
    }

    std::shared_ptr<CTestRecords> retrieved(int32_t user, ReturnType expected = enuSUCCESS,
                                            const QString& parent = kProgramCallerMarker)
    {
        auto records = std::make_shared<CTestRecords>();
        records->Initialize(contentPath(), QStringLiteral("k1"), kProgramCallerMarker);
        EXPECT_EQ(records->Retrieve(user, parent), expected);
        return records;
    }

    static QStringList keys(const CTestRecords& records)
    {
        QStringList result;
        for (const auto& record : records.NewEnum())
            result << QString::number(record->TestRecordID());
        return result;
    }

    QByteArray severeLog() const
    {
        QFile file(folder.file("severe.log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TempProgramFolder folder;
    FixedClock clock{kEnd};
    Service<Clock>::Scoped clockScope{clock};
};

TEST_F(TestRecordsTest, SessionRowAfterStartAndAfterEnd)
{
    // Binding a record writes nothing: the file appears with the session's first row.
    auto record = started("3/5/2024 1:00:00 PM");
    EXPECT_FALSE(QFile::exists(recordPath()));
    record->Insert();
    EXPECT_EQ(recordBytes(),
              "\r\n[TestRecords]\r\n" + row("1", {"7",  "42",   "3/5/2024 1:00:00 PM",
                                                  "",   "",     "",
                                                  "",   "True", "False",
                                                  "25", "1",    "",
                                                  "",   "",     "",
                                                  "",   "",     "0",
                                                  "2",  ""}));

    finish(*record, 850, "Q4,Q9");
    const QString ended = StoredTime::text(kEnd);
    EXPECT_EQ(recordBytes(), "[TestRecords]\r\n" + row("1", {"7",   "42",   "3/5/2024 1:00:00 PM",
                                                             ended, "850",  "True",
                                                             "",    "True", "False",
                                                             "25",  "1",    "3",
                                                             "",    "",     "",
                                                             "",    "",     "0",
                                                             "2",   "Q4,Q9"}));

    const auto records = retrieved(42);
    ASSERT_EQ(records->Count(), 1);
    const auto read = records->Item(QStringLiteral("1"));
    EXPECT_EQ(read->TestRecordID(), 1);
    EXPECT_EQ(read->TestID(), 7);
    EXPECT_EQ(read->CustomerID(), 42);
    EXPECT_EQ(read->StartTime(), "3/5/2024 1:00:00 PM");
    EXPECT_EQ(read->EndTime(), ended);
    EXPECT_EQ(read->Score(), 850);
    EXPECT_TRUE(read->Passed());
    EXPECT_FALSE(read->AllObjectives());
    EXPECT_TRUE(read->Timer());
    EXPECT_FALSE(read->AllowChanges());
    EXPECT_EQ(read->Questions(), 25);
    EXPECT_EQ(read->StudyMode(), 1);
    EXPECT_EQ(read->Unanswered(), 3);
    EXPECT_EQ(read->PurchasedTestID(), 0);
    EXPECT_EQ(read->TestMode(), 2);
    EXPECT_EQ(read->MissedQuestionIDList(), "Q4,Q9");
    EXPECT_EQ(read->MissedQuestionTotal(), 2);
    EXPECT_EQ(read->ObjectiveRecords(), nullptr);
}

// A record file without its section is a new one while it is blank, as a crash can leave it
// before its header is written: the first session gives it the header with its row. Anything else
// without the section is no record file: a read tells it as damaged, a start or an end writes
// nothing into it, and a start starts once the file is taken away.
TEST_F(TestRecordsTest, AFileWithoutItsSectionIsNewWhileBlankAndDamagedOtherwise)
{
    for (const QByteArray& blank :
         {QByteArray(), QByteArray("\r\n"), QByteArray("\xEF\xBB\xBF\r\n")}) {
        SCOPED_TRACE(blank.size());
        writeRecordFile(blank);
        EXPECT_EQ(retrieved(42)->Count(), 0);
        auto record = started("3/5/2024 1:00:00 PM");
        record->Insert();
        EXPECT_EQ(recordBytes(),
                  blank + "[TestRecords]\r\n" + row("1", {"7",  "42",   "3/5/2024 1:00:00 PM",
                                                          "",   "",     "",
                                                          "",   "True", "False",
                                                          "25", "1",    "",
                                                          "",   "",     "",
                                                          "",   "",     "0",
                                                          "2",  ""}));
        finish(*record, 850, "");
        EXPECT_EQ(retrieved(42)->Item(1)->Score(), 850);
    }
    const QString damaged = "The record file \"" + recordPath() +
                            "\" is damaged: the section [TestRecords] is missing.";
    for (const GarbledContent& garbled : kGarbledContents) {
        SCOPED_TRACE(garbled.name);
        const QByteArray bytes = garbled.bytes(512);
        writeRecordFile(bytes);
        const AppError read = raisedBy([&] { retrieved(42); });
        EXPECT_EQ(read.description, damaged);
        EXPECT_EQ(read.source, "CTestRecords.Retrieve");
        auto record = started("later");
        const AppError insert = raisedBy([&] { record->Insert(); });
        EXPECT_EQ(insert.description, damaged);
        EXPECT_EQ(insert.source, "CTestRecord.Insert");
        EXPECT_EQ(recordBytes(), bytes);
        // Taken away, the file is made anew by the same start.
        QFile::remove(recordPath());
        record->Insert();
        EXPECT_EQ(keys(*retrieved(42)), QStringList{"1"});
        // Spoiled again before the session's end, it is not rewritten by the end, not even once
        // the candidate has been told and the end is written whole.
        writeRecordFile(bytes);
        for (const int told : {0, 1}) {
            SCOPED_TRACE(told);
            const AppError end = raisedBy([&] { finish(*record, 850, ""); });
            EXPECT_EQ(end.description, damaged);
            EXPECT_EQ(end.source, "CTestRecord.Update");
            EXPECT_EQ(recordBytes(), bytes);
        }
        QFile::remove(recordPath());
    }
}

// A record file holds its one section alone, and is rewritten from its rows at a session's end:
// lines before its header, or after its rows (another section, the header again with rows below
// it), would be wiped. Such a file is told as damaged, and neither a start nor an end writes into
// it.
TEST_F(TestRecordsTest, AFileWithLinesOutsideItsSectionIsDamagedAndKeptAsItIs)
{
    const QString ended = StoredTime::text(kEnd);
    const QByteArray first = session("1", "7", "42", ended);
    const QByteArray second = session("2", "7", "42", ended);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"a note before the header", "Sessions of my practice test\r\n[TestRecords]\r\n" + first},
        {"another section after the rows", "\r\n[TestRecords]\r\n" + first + "[Notes]\r\n1=x\r\n"},
        {"the header again with a row below it",
         "\r\n[TestRecords]\r\n" + first + "[TestRecords]\r\n" + second},
        {"the header again, lines ending in LF alone",
         "\n[TestRecords]\n" + first.chopped(2) + "\n[TestRecords]\n" + second.chopped(2) + "\n"},
    };
    const QString damaged = "The record file \"" + recordPath() +
                            "\" is damaged: lines stand outside the section [TestRecords].";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeRecordFile(c.bytes);
        const AppError read = raisedBy([&] { retrieved(42); });
        EXPECT_EQ(read.description, damaged);
        auto record = started("later");
        const AppError insert = raisedBy([&] { record->Insert(); });
        EXPECT_EQ(insert.description, damaged);
        EXPECT_EQ(recordBytes(), c.bytes);

        // Spoiled so after the session's start, the end leaves it as it is too.
        QFile::remove(recordPath());
        record->Insert();
        writeRecordFile(c.bytes);
        for (const int told : {0, 1}) {
            SCOPED_TRACE(told);
            const AppError end = raisedBy([&] { finish(*record, 850, ""); });
            EXPECT_EQ(end.description, damaged);
            EXPECT_EQ(recordBytes(), c.bytes);
        }
        QFile::remove(recordPath());
    }
}

// A record file that a copy gave other line ends (LF alone, a lone CR) or a byte-order mark keeps
// its sessions: they are listed, the next session's row goes below them under the next key with
// CR LF after it, also when the last line lost its line end or a crash cut the last row short, and
// its end rewrites every row with CR LF.
TEST_F(TestRecordsTest, ARecordFileOfAnyLineEndsKeepsItsSessions)
{
    const QString ended = StoredTime::text(kEnd);
    const QByteArray rows = session("1", "7", "42", ended) + session("2", "7", "42", "");
    const QByteArray cutRow = "3=7<z|>42<z|>3/5/2024";
    const struct {
        const char* name;
        QByteArray lineEnd;
    } lineEnds[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
    // What stands before the header: a file's first session leaves a blank line there.
    const struct {
        const char* name;
        QByteArray bytes;
    } starts[] = {{"the header first", ""},
                  {"a blank line first", "\r\n"},
                  {"a byte-order mark first", "\xEF\xBB\xBF"},
                  {"a byte-order mark and a blank line first", "\xEF\xBB\xBF\r\n"}};
    const auto lastLineEndLost = [](const QByteArray& whole) {
        return whole.chopped(whole.endsWith("\r\n") ? 2 : 1);
    };
    const struct {
        const char* name;
        // The file as copied, from its whole rows with their line ends.
        std::function<QByteArray(const QByteArray&)> end;
        // What stands before the new row.
        std::function<QByteArray(const QByteArray&)> kept;
    } ends[] = {
        {"every row whole", [](const QByteArray& whole) { return whole; },
         [](const QByteArray& whole) { return whole; }},
        {"the last line end lost", lastLineEndLost,
         [&](const QByteArray& whole) { return lastLineEndLost(whole) + "\r\n"; }},
        {"the last row cut short", [&](const QByteArray& whole) { return whole + cutRow; },
         [](const QByteArray& whole) { return whole; }},
    };
    const QByteArray newRow = row("3", {"7", "42", "later", "", "", "", "", "True", "False", "25",
                                        "1", "",   "",      "", "", "", "", "0",    "2",     ""});
    const QByteArray endedRow =
        row("3", {"7", "42", "later", ended, "850", "True", "", "True", "False", "25",
                  "1", "3",  "",      "",    "",    "",     "", "0",    "2",     "Q4"});
    for (const auto& lineEnd : lineEnds) {
        for (const auto& start : starts) {
            for (const auto& end : ends) {
                SCOPED_TRACE(std::string(lineEnd.name) + ", " + start.name + ", " + end.name);
                QByteArray whole = start.bytes + "[TestRecords]\r\n" + rows;
                whole.replace("\r\n", lineEnd.lineEnd);
                writeRecordFile(end.end(whole));
                EXPECT_EQ(keys(*retrieved(42)), QStringList({"1", "2"}));

                auto record = started("later");
                record->Insert();
                EXPECT_EQ(recordBytes(), end.kept(whole) + newRow);
                EXPECT_EQ(keys(*retrieved(42)), QStringList({"1", "2", "3"}));

                finish(*record, 850, "Q4");
                EXPECT_EQ(recordBytes(), "[TestRecords]\r\n" + rows + endedRow);
                EXPECT_EQ(retrieved(42)->Item(QStringLiteral("3"))->Score(), 850);
            }
        }
    }
}

TEST_F(TestRecordsTest, NewRowTakesOneMoreThanTheLargestKey)
{
    // Row 2 was taken out by hand: the row count plus one would give 3 a second time.
    writeRecords(session("1", "7", "42", "") + session("3", "7", "42", ""));
    auto record = started("later");
    record->Insert();
    EXPECT_TRUE(recordBytes().endsWith("\r\n4=7<z|>42<z|>later" + QByteArray("<z|>").repeated(4) +
                                       "<z|>True<z|>False<z|>25<z|>1" +
                                       QByteArray("<z|>").repeated(7) + "0<z|>2<z|>\r\n"));
    EXPECT_EQ(keys(*retrieved(42)), QStringList({"1", "3", "4"}));
}

TEST_F(TestRecordsTest, SessionsStartedInTheSameSecondKeepTheirOwnRows)
{
    auto first = started("3/5/2024 1:00:00 PM");
    auto second = started("3/5/2024 1:00:00 PM");
    auto otherUser = started("3/5/2024 1:00:00 PM", 43);
    first->Insert();
    second->Insert();
    otherUser->Insert();

    finish(*second, 640, "Q1");
    auto records = retrieved(42);
    EXPECT_EQ(records->Item(QStringLiteral("1"))->EndTime(), "");
    EXPECT_EQ(records->Item(QStringLiteral("2"))->Score(), 640);

    finish(*first, 910, "");
    records = retrieved(42);
    EXPECT_EQ(records->Item(QStringLiteral("1"))->Score(), 910);
    EXPECT_EQ(records->Item(QStringLiteral("2"))->Score(), 640);
    EXPECT_EQ(retrieved(43)->Item(1)->EndTime(), "");
}

TEST_F(TestRecordsTest, RecordThatCannotBeWrittenFailsAndLeavesTheFile)
{
    auto record = started("3/5/2024 1:00:00 PM");
    record->Insert();
    const QByteArray before = recordBytes();
    {
        // Room for part of a row only: the part that went out is taken back.
        FileSizeLimit limit(before.size() + 10);
        const QString full = "The record file \"" + folder.file("Sample.zuv.tst") +
                             "\" could not be written whole: it reached the largest size a "
                             "file may have.";
        const AppError insert = raisedBy([&] { started("later")->Insert(); });
        EXPECT_EQ(insert.description, full);
        EXPECT_EQ(insert.source, "CTestRecord.Insert");

        const AppError update = raisedBy([&] { finish(*record, 850, "Q4,Q9"); });
        EXPECT_EQ(update.description, full);
        EXPECT_EQ(update.source, "CTestRecord.Update");
    }
    EXPECT_EQ(recordBytes(), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"Sample.zuv.tst"}));

    CTestRecord nowhere;
    nowhere.Initialize(folder.file("missing/Sample.zuv"), int32_t(enuFile),
                       int32_t(enuTestHistory));
    EXPECT_EQ(raisedBy([&] { nowhere.Insert(); }).source, "CTestRecord.Insert");
}

// The session's record of a test in the folder "Tests", started and, when `inserted`, with its
// row written; then the place is spoiled and the row written or completed.
AppError failedWrite(const QString& tests, bool inserted, const std::function<void()>& spoil)
{
    CTestRecord record;
    record.Initialize(tests + "/Sample.zuv", int32_t(enuFile), int32_t(enuTestHistory));
    record.setTestID(7);
    record.setCustomerID(42);
    record.setStartTime("3/5/2024 1:00:00 PM");
    if (inserted)
        record.Insert();
    spoil();
    const AppError error = raisedBy([&] { inserted ? record.Update() : record.Insert(); });
    EXPECT_EQ(error.source, inserted ? "CTestRecord.Update" : "CTestRecord.Insert");
    return error;
}

QString recordSentence(const QString& tests, const QString& cause)
{
    return "The record file \"" + tests + "/Sample.zuv.tst\" " + cause + ".";
}

// A folder gone is told as gone, so that the candidate knows that nothing is written until it is
// back.
TEST_F(TestRecordsTest, AWriteIntoAFolderThatIsGoneSaysTheFolderIsMissing)
{
    const QString tests = folder.file("Tests");
    for (const bool inserted : {false, true}) {
        SCOPED_TRACE(inserted);
        QDir().mkpath(tests);
        EXPECT_EQ(
            failedWrite(tests, inserted, [&] { QDir(tests).removeRecursively(); }).description,
            recordSentence(tests, "cannot be written: its folder is missing"));
    }
}

// What the failed call answered on a disk that is full is the cause told: no room for the bytes,
// or no room for one more file.
TEST_F(TestRecordsTest, AWriteOnAFullDiskIsToldByWhatTheDiskLacks)
{
    const QString tests = folder.file("Tests");
    const struct {
        const char* name;
        bool inserted;
        void (SmallDisk::*fill)();
        const char* cause;
    } cases[] = {
        {"bytes, at the start", false, &SmallDisk::fillBytes,
         "could not be written whole: the disk is full"},
        {"bytes, at the end", true, &SmallDisk::fillBytes,
         "could not be written whole: the disk is full"},
        {"files, at the start", false, &SmallDisk::fillFiles,
         "cannot be written: the disk has no room for a new file"},
        {"files, at the end", true, &SmallDisk::fillFiles,
         "cannot be replaced: the disk has no room for a new file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallDisk disk(tests, 64 * 1024, 16);
        if (!disk.mounted())
            GTEST_SKIP() << "no file system can be mounted here";
        EXPECT_EQ(failedWrite(tests, c.inserted, [&] { (disk.*c.fill)(); }).description,
                  recordSentence(tests, c.cause));
    }
}

// A fault of the program inside a write is no trouble of the file: it keeps its error report,
// whose chain names the fault, and the chain is in the log.
TEST_F(TestRecordsTest, AFaultOfTheProgramInAWriteKeepsItsErrorReport)
{
    writeRecords(session("2147483647", "7", "42", ""));
    const AppError error = raisedBy([&] { started("later")->Insert(); });
    EXPECT_EQ(error.number, errUnanticipated);
    EXPECT_EQ(error.source, "CTestRecord.Insert");
    EXPECT_TRUE(error.description.contains("[6] Overflow")) << error.description.toStdString();
    EXPECT_FALSE(error.description.contains("record file"));
    EXPECT_TRUE(severeLog().contains("[6] Overflow"));
}

TEST_F(TestRecordsTest, UpdateNeedsAnInsertedRowUnlessNothingIsRecorded)
{
    auto record = started("s");
    const AppError notInserted = raisedBy([&] { record->Update(); });
    EXPECT_EQ(notInserted.number, errNotAllPropertiesSet);
    EXPECT_EQ(notInserted.source, "CTestRecord.Update");
    EXPECT_EQ(notInserted.description,
              "Attempt to update a TestRecord that has not been inserted.");

    started("s", 42, enuNoHistory)->Update();
    EXPECT_FALSE(QFile::exists(recordPath()));

    CTestRecord fresh;
    const AppError guard = raisedBy([&] { fresh.Insert(); });
    EXPECT_EQ(guard.number, errUnanticipated);
    EXPECT_EQ(guard.source, "CTestRecord.Insert");
    EXPECT_TRUE(guard.description.contains("Object Not Initialized"));
}

// A session recorded at no history level leaves no row: neither its start nor its end writes,
// whether the record file is there or not.
TEST_F(TestRecordsTest, NothingIsWrittenAtNoHistory)
{
    for (const bool fileThere : {false, true}) {
        SCOPED_TRACE(fileThere);
        QFile::remove(recordPath());
        if (fileThere)
            started("earlier")->Insert();
        const QByteArray before = fileThere ? recordBytes() : QByteArray();
        auto record = started("5/2/2026 3:40:10 PM", 0, enuNoHistory);
        record->Insert();
        finish(*record, 850, "Q4");
        EXPECT_EQ(QFile::exists(recordPath()), fileThere);
        EXPECT_EQ(fileThere ? recordBytes() : QByteArray(), before);
    }
}

TEST_F(TestRecordsTest, MissedQuestionTotalCountsEveryPiece)
{
    const std::pair<QString, int16_t> cases[] = {
        {"", 0}, {"   ", 0}, {"Q1", 1}, {"Q1,Q2,Q3", 3}, {"Q1,Q2,", 3}, {" Q1 ", 1},
    };
    CTestRecord record;
    for (const auto& [list, total] : cases) {
        record.setMissedQuestionIDList(list);
        EXPECT_EQ(record.MissedQuestionIDList(), list);
        EXPECT_EQ(record.MissedQuestionTotal(), total) << list.toStdString();
    }
}

TEST_F(TestRecordsTest, RetrieveKeepsTheUsersRowsInFileOrder)
{
    const QByteArray oldLayout = "9=7<z|>2<z|>s" + QByteArray("<z|>").repeated(8) + "1" +
                                 QByteArray("<z|>").repeated(7) + "0<z|>1\r\n";
    writeRecords(session("1", "7", "1", "") + session("2", "7", "2", "") +
                 session("4", "8", "2", StoredTime::text(kEnd)) + oldLayout);
    const auto records = retrieved(2);
    EXPECT_TRUE(records->IsRetrieved());
    EXPECT_EQ(keys(*records), QStringList({"2", "4", "9"}));

    const auto unfinished = records->Item(1);
    EXPECT_EQ(unfinished->Score(), 0);
    EXPECT_FALSE(unfinished->Passed());
    EXPECT_EQ(unfinished->Unanswered(), 0);
    EXPECT_EQ(unfinished->EndTime(), "");
    EXPECT_EQ(unfinished->MissedQuestionTotal(), 0);
    EXPECT_EQ(records->Item(QStringLiteral("9"))->MissedQuestionIDList(), "");

    // The profile takes the rows of its identifier, or every user's while it has none.
    for (const auto& [profile, rows] :
         {std::pair{QVariant(2), QStringList({"2", "4", "9"})},
          std::pair{QVariant(), QStringList({"1", "2", "4", "9"})}}) {
        SCOPED_TRACE(profile.toString().toStdString());
        CTestRecords ofProfile;
        ofProfile.Initialize(contentPath(), QStringLiteral("k1"), kProgramCallerMarker);
        EXPECT_EQ(ofProfile.RetrieveProfile(profile, kProgramCallerMarker), enuSUCCESS);
        EXPECT_EQ(keys(ofProfile), rows);
    }

    // A second read meets the rows it holds already.
    EXPECT_EQ(raisedBy([&] { records->Retrieve(2, kProgramCallerMarker); }).source,
              "CTestRecords.Retrieve");
}

TEST_F(TestRecordsTest, RowThatDoesNotConvertStopsTheReadAndReportsFailure)
{
    QByteArray wordInNumber = session("2", "7", "1", "");
    wordInNumber.replace("<z|>10<z|>", "<z|>ten<z|>");
    const QByteArray rows[] = {wordInNumber, session("2", "", "1", ""), session("", "7", "1", "")};
    for (const QByteArray& bad : rows) {
        SCOPED_TRACE(bad.toStdString());
        writeRecords(session("1", "7", "1", "") + bad + session("3", "7", "1", ""));
        const auto logged = retrieved(1, enuFAILURE, QString());
        EXPECT_FALSE(logged->IsRetrieved());
        EXPECT_EQ(keys(*logged), QStringList({"1"}));
        EXPECT_EQ(raisedBy([&] { retrieved(1); }).source, "CTestRecords.Retrieve");
    }
    EXPECT_TRUE(severeLog().contains("CTestRecords.Retrieve"));
}

TEST_F(TestRecordsTest, PreviousSessionIsTheLatestFinishedOneOfTheTest)
{
    const QString early = StoredTime::text(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    const QString late = StoredTime::text(QDateTime(QDate(2024, 3, 6), QTime(8, 0)));
    struct Case {
        const char* name;
        QByteArray rows;
        QString expected; // the chosen record's key; empty for none
    };
    const Case cases[] = {
        {"later end wins wherever it stands",
         session("1", "7", "1", late) + session("2", "7", "1", early), "1"},
        {"later end wins at the end", session("1", "7", "1", early) + session("2", "7", "1", late),
         "2"},
        {"a tie goes to the earlier row",
         session("1", "7", "1", early) + session("2", "7", "1", early), "1"},
        {"unfinished sessions are never chosen",
         session("1", "7", "1", "") + session("2", "7", "1", "  "), ""},
        {"other tests do not count", session("1", "8", "1", late), ""},
        {"other users do not count", session("1", "7", "2", late), ""},
        // The stored form reads to the second in every locale.
        {"the stored form as older files hold it",
         session("1", "7", "1", "5/3/2004 10:15:22 PM") +
             session("2", "7", "1", "5/3/2004 10:15:22 AM"),
         "1"},

        {"no rows", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeRecords(c.rows);
        const auto previous = retrieved(1)->PreviousSessionTestRecord(7, kProgramCallerMarker);
        EXPECT_EQ(previous ? QString::number(previous->TestRecordID()) : QString(), c.expected);
    }

    writeRecords(session("1", "7", "1", "not a date"));
    const auto records = retrieved(1);
    EXPECT_EQ(raisedBy([&] { records->PreviousSessionTestRecord(7, kProgramCallerMarker); }).source,
              "CTestRecords.PreviousSessionTestRecord");
    EXPECT_EQ(records->PreviousSessionTestRecord(7), nullptr);
}

TEST_F(TestRecordsTest, CollectionGuardsAndFileCreation)
{
    CTestRecords fresh;
    EXPECT_EQ(fresh.Retrieve(1), enuFAILURE);
    EXPECT_TRUE(severeLog().contains("Object not initialized."));
    EXPECT_EQ(raisedBy([&] { fresh.Item(1, kProgramCallerMarker); }).source, "CTestRecords.Item");
    EXPECT_EQ(fresh.Count(), 0);

    // Looking up a test that was never sat finds no session and writes no file.
    const auto records = retrieved(1);
    EXPECT_FALSE(QFile::exists(recordPath()));
    EXPECT_EQ(records->Count(), 0);
    EXPECT_EQ(records->Item(1), nullptr);

    records->Clear();
    EXPECT_EQ(raisedBy([&] { records->Count(); }).number, RuntimeError::ObjectNotSet);
}

} // namespace
