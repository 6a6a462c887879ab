// A start that the record file refuses leaves the test as it was before the candidate pressed
// to start it, in every window that starts a session: the window stays with the sentence that
// names the cause, no count-down runs, the menus and the test are those of before, and no
// question shows. Once the cause is gone, the same button starts the session, which runs and is
// scored.
#include "LauncherTestSupport.h"

#include "FileBytes.h"
#include "PermissionsEnforced.h"
#include "SmallDisk.h"

#include "launcher/OlderLauncherWindows.h"
#include "score/ScoreWindows.h"
#include "score/frmScoreReport.h"
#include "shell/MainMenuTree.h"

#include "engine/common/EngineTypes.h"
#include "engine/common/Trap.h"
#include "engine/content/CFileAccess.h"
#include "engine/history/CTestRecord.h"
#include "engine/history/CTestRecords.h"
#include "engine/questions/CQuestions.h"
#include "engine/session/CObjectives.h"
#include "engine/session/CTest.h"

#include "VbConvert.h"

#include <QAction>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const QString kTestName = QStringLiteral("(KV-100) Fixture Test");

// Sets or clears the file's immutable flag, which holds even for the superuser; false where the
// file system or the account cannot set it.
bool setImmutable(const QString& path, bool immutable)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

class RefusedStart;

// What keeps the record file from taking the session's row, and what puts it right.
struct Refusal {
    const char* name;
    // The Tests folder stands on a small disk of its own, which the cause fills.
    bool smallDisk;
    // False where this machine cannot make the cause.
    bool (*spoil)(RefusedStart& fixture);
    const char* cause;
    void (*mend)(RefusedStart& fixture);
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

// A window that starts a session: how the candidate reaches it with the test loaded, and its
// button that starts the session.
struct Starter {
    const char* name;
    void (RefusedStart::*open)();
    app::Form& (RefusedStart::*window)();
    void (RefusedStart::*press)();
};

class RefusedStart : public LauncherFixture, public ::testing::WithParamInterface<Refusal> {
public:
    QString record() const { return testPath(QStringLiteral("Fixture.zuv.tst")); }
    QString testsFolder() const { return folder.file(QStringLiteral("Tests")); }

    app::frmTestOptions& olderOptions() { return program.OlderLauncher().TestOptions; }
    app::frmKvStartPage& startPage() { return program.OlderLauncher().KvStartPage; }
    app::frmStartPage& olderStartPage() { return program.OlderLauncher().StartPage; }
    app::Form& optionsWindow() { return options(); }
    app::Form& startPageWindow() { return startPage(); }
    app::Form& olderStartPageWindow() { return olderStartPage(); }

    void click(app::Form& form, const QString& button)
    {
        auto* found = form.Control<QPushButton>(button);
        ASSERT_NE(found, nullptr) << button.toStdString();
        QTest::mouseClick(found, Qt::LeftButton);
    }
    template <class T> T* optionsControl(const char* name)
    {
        return options().Control<T>(QString::fromLatin1(name));
    }
    void showTab(const QString& caption)
    {
        auto* strip = optionsControl<QTabWidget>("TabStrip1");
        for (int i = 0; i < strip->count(); ++i)
            if (strip->tabText(i) == caption)
                strip->setCurrentIndex(i);
    }

    // The launcher's Start on the test: its options window.
    void openOptions() { startNode(kTestName); }
    // A certification session scored at once, then Retake from its report.
    void openOptionsByRetake()
    {
        openOptions();
        click(options(), QStringLiteral("btnStartTest2"));
        endTheSession();
        boxes.answers = {MessageBox::Yes};
        click(*program.Scores().ScoreReport, QStringLiteral("btnRetake0"));
        boxes.shown.clear();
        ASSERT_TRUE(options().IsLoaded());
    }
    // After a Retake, the study page with only the questions missed the last time.
    void openMissedQuestionStart()
    {
        openOptionsByRetake();
        showTab(QStringLiteral("&Study Mode"));
        optionsControl<QRadioButton>("optStudyMissedQuests0")->click();
    }
    // The older options window on the loaded test; its OK generates the session and shows the
    // start page.
    void openOlderOptionsAndItsStartPage()
    {
        loadByHand();
        olderOptions().Display(QStringLiteral("1234"));
        click(olderOptions(), QStringLiteral("btnStartTest2"));
        ASSERT_TRUE(startPage().IsLoaded());
    }
    // The older start page over a session the engine generated.
    void openOlderStartPage()
    {
        loadByHand();
        ASSERT_EQ(program.CurrentTest->StartTest(
                      tstCert, true, ansrWhenComplete, "False", QString(), QStringList{"1", "2"},
                      10, 30, timrGraphics, program.UserProfile->UniqueID(), 0, true),
                  enuSUCCESS);
        olderStartPage().Display();
    }
    void pressOptionsOk()
    {
        const int mode = optionsControl<QRadioButton>("optStudyMissedQuests0")->isChecked() &&
                                 !optionsControl<QWidget>("framStudy")->isHidden()
                             ? 1
                             : 2;
        click(options(), QStringLiteral("btnStartTest%1").arg(mode));
    }
    void pressStartPage() { click(startPage(), QStringLiteral("btnStartTest")); }
    void pressOlderStartPage() { click(olderStartPage(), QStringLiteral("btnStartTest")); }

    // The test read as the main window reads it, without a window of options.
    void loadByHand()
    {
        auto test = std::make_shared<CTest>();
        ASSERT_EQ(test->Initialize(testPath("Fixture.zuv"), "LocalIface", enuFile), enuSUCCESS);
        ASSERT_EQ(test->Retrieve("1", false, kProgramCallerMarker), enuSUCCESS);
        program.CurrentTest = test;
        program.CurrentTestFile = testPath("Fixture.zuv");
        program.Main().MenuEnable("STARTUP");
        program.Main().MenuEnable("TESTOPTIONS");
    }

    // End Test in the question window, confirmed: the score report.
    void endTheSession()
    {
        auto* question = app::Form::LoadedForm(QStringLiteral("frmQuestion"));
        ASSERT_NE(question, nullptr);
        boxes.answers = {MessageBox::Ok};
        click(*question, QStringLiteral("btnEndTest"));
        ASSERT_TRUE(program.Scores().ScoreReport->IsLoaded());
    }

    // What a start changes in the test: its questions, case studies, objectives, options, times
    // and end.
    QString testState()
    {
        const CTest& test = *program.CurrentTest;
        const CQuestions& questions = *test.Questions();
        return QStringLiteral("questions %1, case studies %2, objectives %3, mode %4, timer %5 "
                              "%6, started %7, timer started %8, over %9")
            .arg(questions.Count())
            .arg(questions.NumberOfCaseStudysIncluded())
            .arg(test.Objectives()->Count())
            .arg(test.TestingMode())
            .arg(test.TimerMode())
            .arg(test.TimerLength())
            .arg(test.TestStartTime(), test.TimerStartTime())
            .arg(test.TestOver());
    }
    // Every entry of the main menus that the candidate can reach: enabled, shown and caption.
    QStringList menus()
    {
        using namespace app::MainMenuTree;
        QStringList entries;
        QSet<QString> open;
        for (const Entry& entry : Entries()) {
            const QString name = QString::fromLatin1(entry.name);
            if (*entry.parent && !open.contains(QString::fromLatin1(entry.parent)))
                continue;
            const bool enabled = program.Main().MenuEnabled(name);
            const bool shown = program.Main().MenuEntry(name)->isVisible();
            entries << name + u' ' + (enabled ? "on" : "off") + u' ' +
                           (shown ? "shown" : "hidden") + u' ' +
                           program.Main().MenuEntry(name)->text();
            if (entry.kind == Kind::Menu && enabled && shown)
                open.insert(name);
        }
        return entries;
    }
    // The rows of the record file: "ended" or "open" each.
    QStringList recordRows()
    {
        if (!QFile::exists(record()))
            return {};
        CTestRecords records;
        records.Initialize(program.CurrentTestFile, QString(), kProgramCallerMarker);
        records.Retrieve(Vb::toInt32(program.UserProfile->UniqueID()), kProgramCallerMarker);
        QStringList rows;
        for (const auto& row : records.NewEnum())
            rows << (row->EndTime().isEmpty() ? QStringLiteral("open") : QStringLiteral("ended"));
        return rows;
    }

    std::optional<SmallDisk> disk;
    // The record file before a cause took its place; nothing when there was none.
    std::optional<QByteArray> recordAsItWas;
};

const Starter kStarters[] = {
    {"the options window", &RefusedStart::openOptions, &RefusedStart::optionsWindow,
     &RefusedStart::pressOptionsOk},
    {"the options window after Retake", &RefusedStart::openOptionsByRetake,
     &RefusedStart::optionsWindow, &RefusedStart::pressOptionsOk},
    {"the missed-question start", &RefusedStart::openMissedQuestionStart,
     &RefusedStart::optionsWindow, &RefusedStart::pressOptionsOk},
    {"the start page after the older options window",
     &RefusedStart::openOlderOptionsAndItsStartPage, &RefusedStart::startPageWindow,
     &RefusedStart::pressStartPage},
    {"the older start page", &RefusedStart::openOlderStartPage, &RefusedStart::olderStartPageWindow,
     &RefusedStart::pressOlderStartPage},
};

TEST_P(RefusedStart, EveryStarterStaysAsBeforeAndStartsOnceTheCauseIsGone)
{
    const Refusal& refusal = GetParam();
    const PermissionsEnforced enforced;
    if (refusal.smallDisk) {
        disk.emplace(testsFolder(), 256 * 1024, 16);
        if (!disk->mounted())
            GTEST_SKIP() << "no file system can be mounted here";
    }
    addTest("Fixture.zuv", FixtureTest{.caseStudy = true});
    start();
    for (const Starter& starter : kStarters) {
        SCOPED_TRACE(starter.name);
        program.Main().RemoveExistingTest();
        QFile::remove(record());
        program.DisplayTestLauncher();
        (this->*starter.open)();
        app::Form& window = (this->*starter.window)();
        ASSERT_TRUE(window.IsLoaded());
        const QString before = testState();
        const QStringList menusBefore = menus();
        // Time passes before the press: a count-down begun by it and kept shows a later start.
        clock.set(clock.now().addSecs(90));
        const QStringList rowsBefore = recordRows();
        if (!refusal.spoil(*this))
            GTEST_SKIP() << refusal.name << " cannot be made here";
        const QByteArray bytesBefore = readFile(record());
        boxes.shown.clear();
        (this->*starter.press)();
        ASSERT_EQ(boxes.shown.size(), 1u) << prompts().join("\n").toStdString();
        EXPECT_EQ(boxes.shown[0].prompt, "The test cannot be started because the record file \"" +
                                             QDir::toNativeSeparators(record()) + "\" " +
                                             QString::fromUtf8(refusal.cause) + ".");
        EXPECT_EQ(boxes.shown[0].title, "Application Message");
        EXPECT_TRUE(window.IsLoaded());
        EXPECT_FALSE(program.Main().Timer1()->isActive());
        EXPECT_FALSE(program.Main().TestInProgress());
        EXPECT_EQ(app::Form::LoadedForm(QStringLiteral("frmQuestion")), nullptr);
        EXPECT_EQ(testState(), before);
        EXPECT_EQ(menus(), menusBefore);
        EXPECT_EQ(readFile(record()), bytesBefore);

        refusal.mend(*this);
        boxes.shown.clear();
        (this->*starter.press)();
        EXPECT_TRUE(boxes.shown.empty()) << prompts().join("\n").toStdString();
        EXPECT_FALSE(window.IsLoaded());
        EXPECT_TRUE(program.Main().TestInProgress());
        EXPECT_EQ(program.Main().Timer1()->isActive(), program.CurrentTest->TimerMode() != timrOff);
        auto* question = app::Form::LoadedForm(QStringLiteral("frmQuestion"));
        EXPECT_NE(question, nullptr);
        if (!question)
            continue;
        EXPECT_TRUE(question->Window()->isVisible());
        EXPECT_EQ(recordRows(), rowsBefore + QStringList{"open"});
        endTheSession();
        EXPECT_EQ(recordRows(), rowsBefore + QStringList{"ended"});
        EXPECT_TRUE(boxes.shown.size() == 1 && boxes.shown[0].title == "End Test?")
            << prompts().join("\n").toStdString();
    }
}

// The record file as the test's first session leaves it, when there is none yet.
void recordFileMade(RefusedStart& f)
{
    if (!QFile::exists(f.record()))
        writeFile(f.record(), "[TestRecords]\r\n");
}

// The record file's bytes, or one page of them where it had none, replaced as a crash while it was
// written can leave them.
bool garbleRecordFile(RefusedStart& f, const GarbledContent& garbled)
{
    f.recordAsItWas.reset();
    if (QFile::exists(f.record()))
        f.recordAsItWas = readFile(f.record());
    writeFile(f.record(), garbled.bytes(f.recordAsItWas ? f.recordAsItWas->size() : 4096));
    return true;
}

// The record file put back as it was before, or taken away where there was none.
void putRecordFileBack(RefusedStart& f)
{
    if (f.recordAsItWas)
        writeFile(f.record(), *f.recordAsItWas);
    else
        QFile::remove(f.record());
}

// The record file fills its last page to the byte, so that a new row needs a page of the disk;
// its header line takes the spaces.
void recordFileFillsItsLastPage(RefusedStart& f)
{
    if (!QFile::exists(f.record()))
        return;
    QByteArray bytes = readFile(f.record());
    const qsizetype page = 4096;
    const qsizetype header = bytes.indexOf("]") + 1;
    bytes.insert(header, QByteArray((page - bytes.size() % page) % page, ' '));
    writeFile(f.record(), bytes);
}

const Refusal kRefusals[] = {
    {"ReadOnly", false,
     [](RefusedStart& f) {
         recordFileMade(f);
         return QFile::setPermissions(f.record(), QFile::ReadOwner);
     },
     "is read-only",
     [](RefusedStart& f) {
         QFile::setPermissions(f.record(), QFile::ReadOwner | QFile::WriteOwner);
     }},
    {"Immutable", false,
     [](RefusedStart& f) {
         recordFileMade(f);
         return setImmutable(f.record(), true);
     },
     "is read-only", [](RefusedStart& f) { ASSERT_TRUE(setImmutable(f.record(), false)); }},
    {"DiskFull", true,
     [](RefusedStart& f) {
         recordFileFillsItsLastPage(f);
         f.disk->fillBytes();
         return true;
     },
     "could not be written whole: the disk is full", [](RefusedStart& f) { f.disk->makeRoom(); }},
    {"NulBytesOnly", false,
     [](RefusedStart& f) { return garbleRecordFile(f, kGarbledContents[0]); },
     "is damaged: the section [TestRecords] is missing", putRecordFileBack},
    {"RandomBytes", false, [](RefusedStart& f) { return garbleRecordFile(f, kGarbledContents[1]); },
     "is damaged: the section [TestRecords] is missing", putRecordFileBack},
};

INSTANTIATE_TEST_SUITE_P(Causes, RefusedStart, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
