// The end of a session is written into the test's record file when the score report is built.
// Whatever keeps that write from happening is told in one sentence with Retry; the file keeps its
// bytes until the write can be made whole, the report still shows the scores, and a Retry once the
// cause is gone leaves the session with its score in the test history. Cancel leaves the session
// over all the same, with its end offered again until it lands or is given up.
#include "ScoreFixture.h"

#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "PermissionsEnforced.h"
#include "SmallDisk.h"

#include "engine/history/CTestRecord.h"
#include "engine/history/CTestRecords.h"

#include <QLocale>
#include <memory>
#include <optional>

namespace {

// Answers the first box with Retry after running its step, then as scripted.
class BoxThatMends : public ScriptedMessageBox {
public:
    int16_t Show(const QString& prompt, int16_t style, const QString& title) override
    {
        const int16_t answer = ScriptedMessageBox::Show(prompt, style, title);
        if (shown.size() == 1 && atFirst)
            atFirst();
        return answer;
    }
    std::function<void()> atFirst;
};

// What stands at a path: its bytes, or what is there instead.
QByteArray standing(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return "<folder>";
    if (!info.exists())
        return "<nothing>";
    return readAll(path);
}

class RecordFileAtEnd : public ScoreReportTest {
protected:
    RecordFileAtEnd() : mendingScope(mending) {}

    // A study session of every question answered right: 100 %, passed.
    void answerAllRight(const QString& name = "fixture.zuv")
    {
        startSession(scoredFixtureContent(), name);
        for (const QString id : {"a11", "a12", "a13", "a21", "a22", "a23", "a31", "a32", "a33",
                                 "b11", "b12", "b13", "b21", "b22", "b23", "b31", "b32", "b33"})
            answer(id, u'R');
    }
    QString recordFile() const { return program.CurrentTestFile + ".tst"; }
    QString testsFolder() const { return folder.file("Tests"); }
    // The sentence of the end's box: Cancel keeps the end for later while the report stays, and
    // gives it up when the report closes.
    static QString prompt(const QString& path, const QString& cause, bool lastOffer = false)
    {
        return "The end of this test could not be recorded because the record file \"" + path +
               "\" " + cause + ".\n\nRetry now?  " +
               (lastOffer ? "Cancel leaves the end of this test unrecorded."
                          : "Cancel offers to record it again when the report is shown or "
                            "closed.");
    }
    // The session's row as the record file holds it: its score and outcome once its end is
    // recorded, "no end" before ("no file" while none stands in its place).
    QString recordedEnd() const
    {
        if (!QFileInfo(recordFile()).isFile())
            return "no file";
        CTestRecords records;
        records.Initialize(program.CurrentTestFile, QString(), kProgramCallerMarker);
        records.Retrieve(Vb::toInt32(program.UserProfile->UniqueID()), kProgramCallerMarker);
        const auto rows = records.NewEnum();
        if (rows.size() != 1)
            return QString::number(rows.size()) + " rows";
        if (rows[0]->EndTime().isEmpty())
            return "no end";
        return QString::number(rows[0]->Score()) + (rows[0]->Passed() ? " passed" : " failed");
    }
    // The end time of the session's row as the record file holds it.
    QString recordedEndTime() const
    {
        CTestRecords records;
        records.Initialize(program.CurrentTestFile, QString(), kProgramCallerMarker);
        records.Retrieve(Vb::toInt32(program.UserProfile->UniqueID()), kProgramCallerMarker);
        const auto rows = records.NewEnum();
        return rows.size() == 1 ? rows[0]->EndTime() : QString();
    }
    // The end time that the session's report saved in the history database.
    QDateTime savedEndTime() const
    {
        QVariant stored;
        program.HistoryDb->RetrieveScoreHistory(Vb::toInt32(program.UserProfile->UniqueID()),
                                                program.CurrentTest->TestStartTime(), stored);
        return Vb::toDateTime(ScoreHistoryRecord::fromRow(stored.toList()).dateEnded);
    }
    // Tries to change an answer, as review would: true when the session took it.
    bool takesAnswers()
    {
        bool moveOn = false;
        const QVariant wrong(QVariantList{QVariant(), QStringLiteral("W")});
        const ReturnType result =
            program.CurrentTest->ProcessLocalEngineQuestion(moveOn, "a11", false, wrong);
        return result == enuSUCCESS || !program.CurrentTest->Questions()->Item("a11")->IsCorrect();
    }
    // The session as the test history lists it.
    QStringList historyOf(const QString& result) const
    {
        return {"Practice Tests", "  (FX-100) Session Fixture Test",
                "    3/14/2026 9:30:00 AM--" + result + "%--" +
                    (result == QLocale::system().toString(100) ? "PASS" : "FAIL") + "--Study"};
    }
    QString allRight() const { return QLocale::system().toString(100); }
    // Builds the report, which ends the session, answering Retry to the first box once mend has
    // run; returns what stood at the record file while that box was shown.
    std::optional<QByteArray> endRetryingAfter(const std::function<void()>& mend)
    {
        mending.shown.clear();
        mending.answers = {MessageBox::Retry};
        std::optional<QByteArray> whileTold;
        mending.atFirst = [&] {
            whileTold = standing(recordFile());
            mend();
        };
        report().Display(false);
        return whileTold;
    }

    BoxThatMends mending;
    Service<MessageBox>::Scoped mendingScope;
};

void setWritable(const QString& path, bool writable)
{
    QFile::Permissions permissions = QFile::ReadOwner | QFile::ExeOwner;
    if (writable)
        permissions |= QFile::WriteOwner;
    QFile::setPermissions(path, permissions);
}

TEST_F(RecordFileAtEnd, EachCauseIsToldInOneSentenceAndARetryOnceItIsGoneRecordsTheEnd)
{
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* cause;
        std::function<void()> mend;
    };
    const auto nothing = [] {};
    const Case cases[] = {
        {"removed", [this] { QFile::remove(recordFile()); }, "is missing", nothing},
        {"a folder in its place",
         [this] {
             QFile::remove(recordFile());
             QDir().mkpath(recordFile());
         },
         "is a folder, not a file", [this] { QDir().rmdir(recordFile()); }},
        {"read-only", [this] { setWritable(recordFile(), false); }, "is read-only",
         [this] { setWritable(recordFile(), true); }},
        {"in a read-only folder", [this] { setWritable(testsFolder(), false); },
         "cannot be replaced: its folder is read-only",
         [this] { setWritable(testsFolder(), true); }},
        // Nothing can be written until the folder is back, and the sentence says so.
        {"the Tests folder gone",
         [this] { QDir().rename(testsFolder(), testsFolder() + ".aside"); },
         "cannot be written: its folder is missing",
         [this] { QDir().rename(testsFolder() + ".aside", testsFolder()); }},
        {"a short row",
         [this] {
             QFile file(recordFile());
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write("9=7<z|>1\r\n");
         },
         "is damaged: the row 9 of the section [TestRecords] has 2 fields where it needs 20",
         [this] {
             QByteArray bytes = readAll(recordFile());
             bytes.replace("9=7<z|>1\r\n", "");
             QFile file(recordFile());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(bytes);
         }},
        {"the session's row gone",
         [this] {
             QFile file(recordFile());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("[TestRecords]\r\n");
         },
         "is damaged: the row of this session is gone", nothing},
    };
    const PermissionsEnforced enforced;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerAllRight();
        c.spoil();
        const QByteArray before = standing(recordFile());
        const std::optional<QByteArray> whileTold = endRetryingAfter(c.mend);

        ASSERT_EQ(mending.shown.size(), 1u);
        EXPECT_EQ(mending.shown[0].prompt,
                  prompt(QDir::toNativeSeparators(recordFile()), QString::fromUtf8(c.cause)));
        EXPECT_EQ(mending.shown[0].title, "End Test");
        EXPECT_EQ(mending.shown[0].style, 5 + 48);
        EXPECT_EQ(whileTold, before);
        EXPECT_TRUE(program.CurrentTest->TestOver());
        EXPECT_TRUE(rowsOf("grdScores").value(0).endsWith("|100%|(18/18)"));
        report().Unload();
        program.CurrentTest.reset();
        EXPECT_EQ(shownHistoryTree(), historyOf(allRight()));

        QFile::remove(recordFile());
        boxes.shown.clear();
    }
}

// A limit on the size of files met anywhere in the rewrite is told as that limit.
TEST_F(RecordFileAtEnd, ASizeLimitAnywhereInTheRewriteKeepsTheFileUntilARetry)
{
    answerAllRight();
    const qint64 started = QFileInfo(recordFile()).size();
    report().Display(false);
    const qint64 ended = QFileInfo(recordFile()).size();
    const QByteArray whole = readAll(recordFile());
    ASSERT_GT(ended, started);
    report().Unload();

    for (const qint64 limit : {qint64(0), qint64(1), started - 1, started, started + 1,
                               (started + ended) / 2, ended - 1}) {
        SCOPED_TRACE(limit);
        QFile::remove(recordFile());
        answerAllRight();
        const QByteArray before = readAll(recordFile());
        auto full = std::make_unique<FileSizeLimit>(limit);
        const std::optional<QByteArray> whileTold = endRetryingAfter([&] { full.reset(); });
        full.reset();
        ASSERT_EQ(mending.shown.size(), 1u);
        EXPECT_EQ(mending.shown[0].prompt,
                  prompt(QDir::toNativeSeparators(recordFile()),
                         "could not be written whole: it reached the largest size a file may "
                         "have"));
        EXPECT_EQ(whileTold, before);
        EXPECT_EQ(readAll(recordFile()), whole);
        EXPECT_EQ(QDir(testsFolder()).entryList(QDir::Files).size(), 2);
        report().Unload();
    }
    program.CurrentTest.reset();
    EXPECT_EQ(shownHistoryTree(), historyOf(allRight()));
}

// Cancel at the end's box ends the session all the same: it takes no answer any more, and its end
// is offered again, with the same sentence, where the save of the results is offered again (the
// report shown again or closed), until the record file takes it.
TEST_F(RecordFileAtEnd, AfterCancelTheSessionIsOverAndItsEndIsOfferedAgainUntilItLands)
{
    struct Cause {
        const char* name;
        std::function<void()> spoil;
        const char* told;
        std::function<void()> mend;
    };
    const Cause causes[] = {
        {"a folder in its place",
         [this] {
             QFile::remove(recordFile());
             QDir().mkpath(recordFile());
         },
         "is a folder, not a file",
         [this] {
             QDir().rmdir(recordFile());
             // The session's row went with the file: the end writes it whole.
             QFile file(recordFile());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("[TestRecords]\r\n");
         }},
        {"read-only", [this] { setWritable(recordFile(), false); }, "is read-only",
         [this] { setWritable(recordFile(), true); }},
    };
    struct Moment {
        const char* name;
        std::function<void()> act;
        bool lastOffer;
    };
    const Moment moments[] = {
        {"the report shown again",
         [this] {
             report().Window()->hide();
             report().Display(false);
         },
         false},
        {"the report closed", [this] { report().Unload(); }, true},
    };
    const PermissionsEnforced enforced;
    for (const Cause& cause : causes)
        for (const Moment& moment : moments) {
            SCOPED_TRACE(std::string(cause.name) + ", " + moment.name);
            answerAllRight();
            cause.spoil();
            mending.shown.clear();
            mending.answers = {MessageBox::Cancel};
            report().Display(false);
            const QString path = QDir::toNativeSeparators(recordFile());
            ASSERT_EQ(mending.shown.size(), 1u);
            EXPECT_EQ(mending.shown[0].prompt, prompt(path, QString::fromUtf8(cause.told)));
            EXPECT_EQ(mending.shown[0].title, "End Test");
            EXPECT_TRUE(program.CurrentTest->TestOver());
            EXPECT_FALSE(takesAnswers());
            EXPECT_EQ(label("lblScore"), "100% (PASS)");
            // The end lands later, and keeps the time the session ended.
            const QString ended = program.CurrentTest->TestEndTime();
            clock.set(clock.now().addSecs(38));

            // Offered again while the cause stands, with the same sentence. While the report
            // stays, Cancel keeps it for the next offer, which records it once the cause is gone
            // without a word; at the close a Retry records it.
            mending.shown.clear();
            if (moment.lastOffer) {
                mending.answers = {MessageBox::Retry};
                mending.atFirst = cause.mend;
            } else {
                mending.answers = {MessageBox::Cancel};
                mending.atFirst = {};
            }
            moment.act();
            ASSERT_EQ(mending.shown.size(), 1u);
            EXPECT_EQ(mending.shown[0].prompt,
                      prompt(path, QString::fromUtf8(cause.told), moment.lastOffer));
            EXPECT_EQ(mending.shown[0].title, "End Test");
            EXPECT_EQ(mending.shown[0].style, 5 + 48);
            if (!moment.lastOffer) {
                EXPECT_NE(recordedEnd(), "1000 passed");
                cause.mend();
                moment.act();
                EXPECT_EQ(mending.shown.size(), 1u);
            }
            EXPECT_EQ(recordedEnd(), "1000 passed");
            EXPECT_EQ(recordedEndTime(), ended);
            EXPECT_EQ(savedEndTime(), Vb::toDateTime(ended));
            // Recorded, the end is offered no more.
            if (report().IsLoaded())
                report().Unload();
            EXPECT_EQ(mending.shown.size(), 1u);

            mending.atFirst = {};
            program.CurrentTest.reset();
            QFile::remove(recordFile());
        }
}

// An end the candidate gives up at the close stays out of the record file, and the test history
// still lists the session with the score its report showed and saved: the list and the session's
// Score Detail agree.
TEST_F(RecordFileAtEnd, AnEndGivenUpIsListedWithTheScoreTheReportSaved)
{
    const PermissionsEnforced enforced;
    answerAllRight();
    setWritable(recordFile(), false);
    const QByteArray before = readAll(recordFile());
    mending.answers = {MessageBox::Cancel, MessageBox::Cancel};
    report().Display(false);
    report().Unload();
    ASSERT_EQ(mending.shown.size(), 2u);
    EXPECT_EQ(mending.shown[1].prompt,
              prompt(QDir::toNativeSeparators(recordFile()), "is read-only", true));
    EXPECT_EQ(readAll(recordFile()), before);
    const QString startTime = program.CurrentTest->TestStartTime();
    program.CurrentTest.reset();

    EXPECT_EQ(shownHistoryTree(), historyOf(allRight()));
    QVariant stored;
    program.HistoryDb->RetrieveScoreHistory(Vb::toInt32(program.UserProfile->UniqueID()), startTime,
                                            stored);
    const ScoreHistoryRecord saved = ScoreHistoryRecord::fromRow(stored.toList());
    EXPECT_EQ(saved.percentage, 100);
    EXPECT_TRUE(saved.passed);
}

// A disk of the Tests folder's own that fills is told by what it lacks: room for the bytes of
// the rewrite, or for the new file it is written into.
TEST_F(RecordFileAtEnd, AFullDiskIsToldByWhatItLacksAndARetryWithRoomRecordsTheEnd)
{
    const struct {
        const char* name;
        void (SmallDisk::*fill)();
        const char* cause;
    } cases[] = {
        {"no room for the bytes", &SmallDisk::fillBytes,
         "could not be written whole: the disk is full"},
        {"no room for a new file", &SmallDisk::fillFiles,
         "cannot be replaced: the disk has no room for a new file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallDisk disk(testsFolder(), 256 * 1024, 16);
        if (!disk.mounted())
            GTEST_SKIP() << "no file system can be mounted here";
        answerAllRight();
        (disk.*c.fill)();
        const QByteArray before = standing(recordFile());
        const std::optional<QByteArray> whileTold = endRetryingAfter([&] { disk.makeRoom(); });
        ASSERT_EQ(mending.shown.size(), 1u);
        EXPECT_EQ(mending.shown[0].prompt,
                  prompt(QDir::toNativeSeparators(recordFile()), QString::fromUtf8(c.cause)));
        EXPECT_EQ(whileTold, before);
        report().Unload();
        program.CurrentTest.reset();
        EXPECT_EQ(shownHistoryTree(), historyOf(allRight()));
    }
}

// A fault of the program inside the rewrite (the next row key past the largest there is) is no
// trouble of the file: it shows the program's own error report, not a cause that nothing found.
TEST_F(RecordFileAtEnd, AFaultOfTheProgramInTheRewriteShowsItsErrorReport)
{
    answerAllRight();
    // The session's row now has the largest key there is, so that the session's own is gone and
    // the rewrite that puts it back has no key left to give.
    QByteArray bytes = readAll(recordFile());
    ASSERT_TRUE(bytes.contains("\r\n1="));
    bytes.replace("\r\n1=", "\r\n2147483647=");
    {
        QFile file(recordFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    mending.answers = {MessageBox::Retry, MessageBox::Ok};
    report().Display(false);
    ASSERT_EQ(mending.shown.size(), 2u);
    EXPECT_EQ(mending.shown[0].prompt, prompt(QDir::toNativeSeparators(recordFile()),
                                              "is damaged: the row of this session is gone"));
    EXPECT_EQ(mending.shown[1].title, "Application Message");
    EXPECT_TRUE(mending.shown[1].prompt.contains("[6] Overflow"))
        << mending.shown[1].prompt.toStdString();
    EXPECT_FALSE(mending.shown[1].prompt.contains("record file"));
    EXPECT_EQ(readAll(recordFile()), bytes);
}

TEST_F(RecordFileAtEnd, CancelLeavesTheRowAsItWasAndTheReportShowsTheScores)
{
    answerAllRight();
    QFile::remove(recordFile());
    QDir().mkpath(recordFile());
    mending.answers = {MessageBox::Cancel};
    report().Display(false);
    ASSERT_EQ(mending.shown.size(), 1u);
    EXPECT_EQ(mending.shown[0].title, "End Test");
    EXPECT_TRUE(report().IsLoaded());
    EXPECT_TRUE(rowsOf("grdScores").value(0).endsWith("|100%|(18/18)"));
    EXPECT_TRUE(QFileInfo(recordFile()).isDir());
}

} // namespace
