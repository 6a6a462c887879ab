/*
 * Tests the options window that a retrieved test opens with. It checks the tabs for the modes a
 * test permits, the fields filled from the test, the checks and messages behind each mode's OK,
 * the settings handed to the engine at start, the missed-question modes fed by a previous record,
 * starts refused by the engine or stopped by an unwritable record file, Cancel, scrolling and
 * keys. The TestOptions fixture either loads a fixture test or lists one alone. It gives helpers
 * to read tab captions, find the shown page, pick a tab, press a mode's OK button and tick
 * objectives. Most cases rebuild the window with TestStartNewTest followed by RetrieveTest.
 */
#include "LauncherTestSupport.h"

#include "EventsUntil.h"
#include "PermissionsEnforced.h"
#include "Twips.h"

#include "engine/history/CTestRecord.h"
#include "engine/questions/CQuestions.h"
#include "engine/session/CObjectives.h"
#include "engine/session/CTest.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

class TestOptions : public LauncherFixture {
public:
    // The launcher is up; the test file is loaded as the launcher's Start loads it.
    void load(const FixtureTest& test = {})
    {
        // With the default FixtureTest the test holds 18 questions in 2 objectives, with a default
        // of 10 questions and a 30-minute timer, as the expectations below show.
        addTest("Fixture.zuv", test);
        start();
        program.Main().RetrieveTest(testPath("Fixture.zuv"), false);
    }
    // The Tests folder holds this test alone, and the launcher shows it listed afresh.
    void listOnly(const QString& fileName, const FixtureTest& test)
    {
        // Clearing the folder leaves this test alone under its caption. The empty TableArray(3, 0)
        // replaces any cached list, so the listing is built from the folder again.
        QDir(folder.file("Tests")).removeRecursively();
        addTest(fileName, test);
        program.TestListCache = TableArray(3, 0);
        boxes.shown.clear();
        // The first call starts the launcher; later calls go back to it through TestStartNewTest.
        if (!program.Main().IsLoaded())
            start();
        else
            program.Main().TestStartNewTest();
    }
    template <class T> T* control(const QString& name) { return options().Control<T>(name); }
    QStringList tabs()
    {
        QStringList captions;
        auto* strip = control<QTabWidget>("TabStrip1");
        // When the window has no strip the result is an empty list.
        for (int i = 0; strip && i < strip->count(); ++i)
            captions << strip->tabText(i);
        return captions;
    }
    QString shownPage()
    {
        // Returns the first of the four mode frames that is not hidden, or an empty string when
        // none is shown.
        for (const char* page : {"framCert", "framAdaptive", "framStudy", "framCustom"})
            if (!control<QWidget>(page)->isHidden())
                return page;
        return {};
    }
    void showTab(const QString& caption)
    {
        auto* strip = control<QTabWidget>("TabStrip1");
        for (int i = 0; i < strip->count(); ++i)
            if (strip->tabText(i) == caption)
                strip->setCurrentIndex(i);
    }
    void pressOk(int mode)
    {
        // The number on each button is the mode number used throughout: 1 Study, 2 Certification,
        // 3 Custom, 4 Adaptive.
        control<QPushButton>(QStringLiteral("btnStartTest%1").arg(mode))->click();
    }
    void tick(int row, bool on)
    {
        control<QListWidget>("lstObjectives")
            ->item(row)
            ->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    // A previous session of the test that missed these questions.
    void previousSessionMissed(const QString& ids)
    {
        auto record = std::make_shared<CTestRecord>();
        record->setMissedQuestionIDList(ids);
        program.PrevSessionTestRecord = record;
        // Display is run again with the test's permitted modes, so that the pages pick up the
        // record just set.
        options().Display(program.CurrentTest->PermittedModes());
    }
};

} // namespace

// Each digit of the permitted-mode text names a mode by the same numbers as the OK buttons, and
// commas or digit order make no difference ("31" acts as "13"). Tabs keep a fixed order, and a
// case-study test loses Adaptive. The first tab's page is shown and its OK becomes the default
// button: for example, "13" shows Study first and makes btnStartTest1 the default.
TEST_F(TestOptions, OffersOneTabPerPermittedModeWithoutAdaptiveForCaseStudies)
{
    struct Case {
        const char* modes;
        bool caseStudy;
        QStringList tabs;
        const char* page;
        int defaultButton;
    };
    const QString cert = "C&ertification Mode", adaptive = "&Adaptive Mode", study = "&Study Mode",
                  custom = "C&ustom Mode";
    const Case cases[] = {
        {"1234", false, {cert, adaptive, study, custom}, "framCert", 2},
        {"1,2,3,4", false, {cert, adaptive, study, custom}, "framCert", 2},
        {"1234", true, {cert, study, custom}, "framCert", 2},
        {"123", false, {cert, study, custom}, "framCert", 2},
        {"13", false, {study, custom}, "framStudy", 1},
        {"12", false, {cert, study}, "framCert", 2},
        {"4", false, {adaptive}, "framAdaptive", 4},
        {"31", false, {study, custom}, "framStudy", 1},
        {"1", true, {study}, "framStudy", 1},
    };
    start();
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modes);
        FixtureTest test;
        test.permittedModes = c.modes;
        test.caseStudy = c.caseStudy;
        // Each case adds a file of its own, T1.zuv, T2.zuv and so on, and retrieves it after going
        // back to the launcher.
        const QString name = QStringLiteral("T%1.zuv").arg(++file);
        addTest(name, test);
        program.Main().TestStartNewTest();
        program.Main().RetrieveTest(testPath(name), false);
        EXPECT_EQ(tabs(), c.tabs);
        EXPECT_EQ(shownPage(), c.page);
        EXPECT_TRUE(control<QPushButton>(QStringLiteral("btnStartTest%1").arg(c.defaultButton))
                        ->isDefault());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TestOptions, NoOfferedModeFailsTheStartAndLeavesNoOptionsWindow)
{
    // With a case study, "4" is left with no mode once Adaptive is dropped, and "5" names no mode
    // at all. Either way one message naming ProcessPermittedModes appears and the launcher stays
    // in place.
    for (const auto& [modes, caseStudy] :
         {std::pair<const char*, bool>{"4", true}, std::pair<const char*, bool>{"5", false}}) {
        SCOPED_TRACE(modes);
        FixtureTest test;
        test.permittedModes = modes;
        test.caseStudy = caseStudy;
        listOnly("Only.zuv", test);
        startNode("(KV-100) Fixture Test");
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, "Application Message");
        EXPECT_TRUE(boxes.shown[0].prompt.contains("ProcessPermittedModes"))
            << boxes.shown[0].prompt.toStdString();
        EXPECT_TRUE(launcher().IsLoaded());
        EXPECT_FALSE(options().IsLoaded());
    }
}

TEST_F(TestOptions, FillsThePagesFromTheTest)
{
    FixtureTest test;
    test.defaultQuestions = 12;
    test.timerLength = 25;
    load(test);
    // Study and Custom both start from the test's default count of 12. Both totals read "of 18",
    // and both objectives start ticked with "all" chosen.
    EXPECT_EQ(control<QLineEdit>("txtDefaultQuestions1")->text(), "12");
    EXPECT_EQ(control<QLineEdit>("txtDefaultQuestions3")->text(), "12");
    EXPECT_EQ(control<QLabel>("lblTotalQuestions1")->text(), "of 18");
    EXPECT_EQ(control<QLabel>("lblTotalQuestions0")->text(), "of 18");
    EXPECT_EQ(control<QLineEdit>("txtTimerLength")->text(), "25");
    auto* objectives = control<QListWidget>("lstObjectives");
    ASSERT_EQ(objectives->count(), 2);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(objectives->item(row)->checkState(), Qt::Checked);
    EXPECT_TRUE(control<QRadioButton>("OptObjectives0")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("chkDisplayCalculator")->isChecked());
    EXPECT_EQ(control<QComboBox>("cboAnswers")->currentText(), "Let me ask for each answer.");
    EXPECT_EQ(control<QComboBox>("cboTimerSettings")->currentText(), "On");
    // No previous session: the missed-question choice is there but cannot be made.
    EXPECT_FALSE(control<QWidget>("optStudyMissedQuests0")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>("optCustomMissedQuests1")->isChecked());
    EXPECT_TRUE(control<QTextEdit>("rtxtCertText")
                    ->toPlainText()
                    .contains("This test will include 12 questions, which you must complete in "
                              "25 minutes."));
    EXPECT_EQ(program.Main().MenuEntry("mnuAboutTest")->isVisible(), true);

    // Unticking an objective chooses "checked below"; "all" ticks them again.
    tick(1, false);
    EXPECT_TRUE(control<QRadioButton>("OptObjectives1")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("OptObjectives0")->isChecked());
    // The answer-change choice keeps its first option throughout.
    EXPECT_TRUE(control<QRadioButton>("optChangeAnswers0")->isChecked());
    control<QRadioButton>("OptObjectives0")->click();
    EXPECT_EQ(objectives->item(1)->checkState(), Qt::Checked);
    // Timer off disables the minutes; on again with an empty box refills them.
    auto* timer = control<QComboBox>("cboTimerSettings");
    // In the timer list, index 1 is off and index 0 is on. The minutes refill from the test's own
    // 25.
    timer->setCurrentIndex(1);
    EXPECT_FALSE(control<QLineEdit>("txtTimerLength")->isEnabled());
    control<QLineEdit>("txtTimerLength")->clear();
    timer->setCurrentIndex(0);
    EXPECT_EQ(control<QLineEdit>("txtTimerLength")->text(), "25");
}

TEST_F(TestOptions, ChecksTheSettingsWithTheirExactMessages)
{
    // Each case changes one field on a mode's page and presses that mode's OK. Exactly one message
    // must appear, the options window must stay, no busy window may show, and when focus names a
    // box, focus must be back in that box. The minimum-count messages count objectives: Study
    // counts all 2, while Custom counts only the selected ones.
    struct Case {
        const char* name;
        int mode;
        std::function<void(TestOptions&)> set;
        QString message;
        const char* focus;
    };
    const auto text = [](const char* box, const char* value) {
        return [box, value](TestOptions& t) { t.control<QLineEdit>(box)->setText(value); };
    };
    const QString range =
        "Number of questions must be greater than zero and less than or equal to 18.";
    const Case cases[] = {
        {"count above the total", 3, text("txtDefaultQuestions3", "19"), range,
         "txtDefaultQuestions3"},
        {"count of zero", 1, text("txtDefaultQuestions1", "0"), range, "txtDefaultQuestions1"},
        {"empty count", 1, text("txtDefaultQuestions1", ""),
         "Number of questions must have a numeric value.", "txtDefaultQuestions1"},
        {"below one per objective, study", 1, text("txtDefaultQuestions1", "1"),
         "This test engine returns a minimum of one question per test objective.  The test you "
         "requested contains 2 objectives.  Therefore, your test must contain at least 2 "
         "questions (instead of 1).",
         nullptr},
        {"below one per selected objective, custom", 3, text("txtDefaultQuestions3", "1"),
         "This test engine returns a minimum of one question per test objective.  The test you "
         "requested contains 2 selected objectives.  Therefore, your test must contain at least "
         "2 questions (instead of 1).",
         nullptr},
        {"empty timer", 3, text("txtTimerLength", ""),
         "Please enter the desired number of minutes for the timer.", "txtTimerLength"},
        {"timer above 500", 3, text("txtTimerLength", "600"),
         "Number of minutes for the timer must be greater than zero and less than or equal to "
         "500.",
         "txtTimerLength"},
        {"no objective, custom", 3,
         [](TestOptions& t) {
             t.tick(0, false);
             t.tick(1, false);
         },
         "At least one objective must be selected.", nullptr},
        {"no objective, adaptive", 4,
         [](TestOptions& t) {
             t.tick(0, false);
             t.tick(1, false);
         },
         "At least one objective must be selected.", nullptr},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        // The window is rebuilt for every case, so a field changed in one case does not carry into
        // the next.
        program.Main().TestStartNewTest();
        program.Main().RetrieveTest(testPath("Fixture.zuv"), false);
        // Modes 1 and 3 have their own tabs; every other case here is mode 4, Adaptive.
        showTab(c.mode == 1 ? "&Study Mode" : c.mode == 3 ? "C&ustom Mode" : "&Adaptive Mode");
        c.set(*this);
        pressOk(c.mode);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].prompt, c.message);
        EXPECT_EQ(boxes.shown[0].title, "Application Message");
        EXPECT_EQ(boxes.shown[0].style, 48);
        EXPECT_TRUE(options().IsLoaded());
        EXPECT_FALSE(program.Busy().IsLoaded());
        if (c.focus) {
            QWidget* box = control<QWidget>(c.focus);
            EXPECT_EQ(box->window()->focusWidget(), box);
        }
    }
}

TEST_F(TestOptions, CountCheckAppliesItsRangeToTheTestsOwnDefault)
{
    FixtureTest test;
    // The default of 40 exceeds the 18 questions held, so the range check fires on a box nobody
    // touched. The check also selects the offending 40 in that box.
    test.defaultQuestions = 40;
    load(test);
    showTab("&Study Mode");
    pressOk(1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt,
              "Number of questions must be greater than zero and less than or equal to 18.");
    EXPECT_EQ(control<QLineEdit>("txtDefaultQuestions1")->selectedText(), "40");
}

TEST_F(TestOptions, MinimumCountCorrectsTheBoxSoThatOkAgainStarts)
{
    load();
    showTab("&Study Mode");
    control<QLineEdit>("txtDefaultQuestions1")->setText("1");
    // The first OK fails the one-per-objective minimum and writes that minimum, 2, into the box.
    // The second OK then passes, and the session holds exactly 2 questions.
    pressOk(1);
    EXPECT_EQ(control<QLineEdit>("txtDefaultQuestions1")->text(), "2");
    pressOk(1);
    EXPECT_FALSE(options().IsLoaded());
    EXPECT_EQ(program.CurrentTest->Questions()->Count(), 2);
}

TEST_F(TestOptions, KeyFiltersLetOnlyDigitsAndBackspaceThrough)
{
    load();
    showTab("C&ustom Mode");
    auto* box = control<QLineEdit>("txtTimerLength");
    box->clear();
    box->setFocus();
    // Of "1a2-3 4" only the digits reach the box, which leaves "123", and Backspace still deletes.
    QTest::keyClicks(box, "1a2-3 4");
    EXPECT_EQ(box->text(), "123");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "12");
}

TEST_F(TestOptions, StartTestHandsEveryModesSettingsToTheEngine)
{
    // Each case sets up one mode's page and checks what the engine received. Certification shows
    // the defaults: 10 questions and 30 minutes. Among Study, Certification and Custom, timer mode
    // 1 goes with a stopped timer and 3 with a running one, while Adaptive gets 0 and a running
    // timer. In the second Custom case the timer is off, so 900 minutes is stored as 500; with the
    // timer on, the checks above refuse any value above 500.
    struct Case {
        int mode;
        std::function<void(TestOptions&)> set;
        bool changeAnswers;
        int displayAnswerMode;
        int questions;
        int timerLength;
        int timerMode;
        bool randomize;
        int objectives;
        bool timerRuns;
    };
    const Case cases[] = {
        {1, [](TestOptions& t) { t.control<QLineEdit>("txtDefaultQuestions1")->setText("5"); },
         true, 2, 5, 30, 1, true, 2, false},
        {2, {}, true, 1, 10, 30, 3, true, 2, true},
        {3,
         [](TestOptions& t) {
             t.control<QLineEdit>("txtDefaultQuestions3")->setText("4");
             t.control<QRadioButton>("optChangeAnswers1")->setChecked(true);
             t.control<QRadioButton>("optRandomize1")->setChecked(true);
             t.control<QComboBox>("cboAnswers")->setCurrentIndex(3);
             t.control<QLineEdit>("txtTimerLength")->setText("45");
             t.tick(1, false);
         },
         false, 4, 4, 45, 3, false, 1, true},
        {3,
         [](TestOptions& t) {
             t.control<QComboBox>("cboTimerSettings")->setCurrentIndex(1);
             t.control<QLineEdit>("txtTimerLength")->setText("900");
         },
         true, 2, 10, 500, 1, true, 2, false},
        // Adaptive reads the Custom page's objectives and randomise choice; the engine keeps the
        // test's own count and timer length.
        {4,
         [](TestOptions& t) {
             t.control<QRadioButton>("optRandomize1")->setChecked(true);
             t.tick(0, false);
         },
         false, 0, 10, 30, 0, false, 1, true},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        program.Main().TestStartNewTest();
        program.Main().RetrieveTest(testPath("Fixture.zuv"), false);
        std::vector<QVariantList> shown;
        // The display hook records its arguments. The check below expects one call with graphics,
        // correct answers and the list button off, no question id, and numbering restarted.
        program.questionDisplayFull = [&](bool graphics, bool showCorrect, const QVariant& id,
                                          bool restartNumbering, bool listButton) {
            shown.push_back({graphics, showCorrect, id, restartNumbering, listButton});
        };
        showTab(c.mode == 1   ? "&Study Mode"
                : c.mode == 2 ? "C&ertification Mode"
                : c.mode == 3 ? "C&ustom Mode"
                              : "&Adaptive Mode");
        if (c.set)
            c.set(*this);
        pressOk(c.mode);

        // Printing the last prompt shows why a start was refused when it should not have been.
        ASSERT_TRUE(boxes.shown.empty()) << boxes.shown.back().prompt.toStdString();
        const CTest& test = *program.CurrentTest;
        EXPECT_EQ(test.TestingMode(), c.mode);
        EXPECT_EQ(test.AllowAnswerChanges(), c.changeAnswers);
        EXPECT_EQ(test.DisplayAnswerMode(), c.displayAnswerMode);
        EXPECT_EQ(test.GraphicsInline(), "False");
        EXPECT_EQ(test.ResellerID(), "");
        EXPECT_EQ(test.DefaultQuestions(), c.questions);
        EXPECT_EQ(test.TimerLength(), c.timerLength);
        EXPECT_EQ(test.TimerMode(), c.timerMode);
        EXPECT_EQ(test.CustomerID(), program.UserProfile->UniqueID().toInt());
        EXPECT_EQ(test.PurchasedTestID(), 0);
        EXPECT_EQ(test.RandomizeQuestions(), c.randomize);
        EXPECT_EQ(test.Objectives()->Count(), c.objectives);
        if (c.mode != 4) {
            EXPECT_EQ(test.Questions()->Count(), c.questions);
        }
        EXPECT_EQ(test.TimerStartTime(), test.TestStartTime());

        // While a session runs, the Open entry carries the cancel wording.
        EXPECT_EQ(program.Main().MenuEntry("mnuOpen")->text(), "&Cancel Test without Scoring");
        EXPECT_EQ(program.Main().Timer1()->isActive(), c.timerRuns);
        EXPECT_TRUE(program.Main().TestInProgress());
        EXPECT_FALSE(options().IsLoaded());
        EXPECT_EQ(shown, std::vector<QVariantList>({{false, false, QVariant(), true, false}}));
        EXPECT_TRUE(program.DisplayCalculator);
        // Starting writes the record file beside the test, named as the test file plus .tst.
        EXPECT_TRUE(QFile::exists(testPath("Fixture.zuv.tst")));
        // The timer and the session flag are cleared by hand, so the next case starts with no
        // session running.
        program.Main().Timer1()->stop();
        program.Main().setTestInProgress(false);
    }
}

TEST_F(TestOptions, MissedQuestionModeAsksForThePreviousMisses)
{
    load();
    // Three missed ids give a test of three questions. The count box is hidden, and the 0 typed
    // into it would fail the count check if that check still applied.
    previousSessionMissed("3,7,11");
    showTab("&Study Mode");
    control<QRadioButton>("optStudyMissedQuests0")->click();
    EXPECT_TRUE(control<QLabel>("lblStudyText")
                    ->text()
                    .endsWith("\n\n\n\n\nThere will be 3 questions in your test. "));
    EXPECT_TRUE(control<QWidget>("txtDefaultQuestions1")->isHidden());
    // No count check: the box's text no longer matters.
    control<QLineEdit>("txtDefaultQuestions1")->setText("0");
    pressOk(1);
    ASSERT_TRUE(boxes.shown.empty());
    EXPECT_EQ(program.CurrentTest->Questions()->Count(), 3);
}

TEST_F(TestOptions, CustomMissedQuestionModeTicksAndLocksTheObjectives)
{
    load();
    // With two missed ids, choosing missed questions ticks every objective again, picks "all",
    // locks the list and replaces Label10 with Label18. Choosing the other option unlocks the list
    // and brings Label10 back.
    previousSessionMissed("3,7");
    showTab("C&ustom Mode");
    tick(0, false);
    control<QRadioButton>("optCustomMissedQuests0")->click();
    EXPECT_EQ(control<QLabel>("Label18")->text(), "There will be 2 questions in your test.");
    EXPECT_FALSE(control<QWidget>("Label18")->isHidden());
    EXPECT_TRUE(control<QWidget>("Label10")->isHidden());
    EXPECT_TRUE(control<QRadioButton>("OptObjectives0")->isChecked());
    EXPECT_EQ(control<QListWidget>("lstObjectives")->item(0)->checkState(), Qt::Checked);
    EXPECT_FALSE(control<QWidget>("lstObjectives")->isEnabled());
    control<QRadioButton>("optCustomMissedQuests1")->click();
    EXPECT_TRUE(control<QWidget>("lstObjectives")->isEnabled());
    EXPECT_FALSE(control<QWidget>("Label10")->isHidden());
}

// A start that the engine refuses is told, and the candidate is back on the start page with no
// test loaded, as after Cancel: never on an empty workspace. The press of OK is a real click.
TEST_F(TestOptions, AStartTheEngineRefusesIsToldAndLeadsBackToTheStartPage)
{
    // Both refusals happen inside the engine after the window's own checks pass. Ids 998 and 999
    // are not among the test's questions, and the second test's objectives are too thin for
    // Adaptive. After the message, the timer, the session flag, the navigation menu and the About
    // Test entry must all be back in their launcher state.
    struct Case {
        const char* name;
        FixtureTest test;
        int mode;
        std::function<void(TestOptions&)> choose;
    };
    FixtureTest twoOfEveryDifficulty;
    // Six questions per objective, which the case name describes as two of each difficulty.
    twoOfEveryDifficulty.questionsPerObjective = 6;
    twoOfEveryDifficulty.defaultQuestions = 6;
    const Case cases[] = {
        {"study mode on missed questions the test no longer holds", {}, tstStudy,
         [](TestOptions& t) {
             t.previousSessionMissed("998,999");
             t.showTab("&Study Mode");
             t.control<QRadioButton>("optStudyMissedQuests0")->click();
         }},
        {"adaptive mode on objectives without three questions of every difficulty",
         twoOfEveryDifficulty, tstAdaptive, [](TestOptions& t) { t.showTab("&Adaptive Mode"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // listOnly rebuilds the listing from this case's test, and clickAndStart goes through the
        // launcher as a candidate would, so the return lands on a real start page.
        listOnly("Fixture.zuv", c.test);
        clickAndStart("(KV-100) Fixture Test");
        ASSERT_TRUE(options().IsLoaded());
        c.choose(*this);
        QTest::mouseClick(control<QPushButton>(QStringLiteral("btnStartTest%1").arg(c.mode)),
                          Qt::LeftButton);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].prompt,
                  "Errors were encountered while starting this test.\r\nPlease check the errorlog.");
        EXPECT_EQ(boxes.shown[0].style, 0);
        EXPECT_FALSE(options().IsLoaded());
        ASSERT_TRUE(launcher().IsLoaded());
        EXPECT_TRUE(launcher().Window()->isVisible());
        EXPECT_EQ(program.CurrentTest, nullptr);
        EXPECT_FALSE(program.Main().Timer1()->isActive());
        EXPECT_FALSE(program.Main().TestInProgress());
        EXPECT_FALSE(program.Main().MenuEnabled("mnuNavigation"));
        EXPECT_FALSE(program.Main().MenuEntry("mnuAboutTest")->isVisible());
    }
    // From the start page the same test starts as ever.
    clickAndStart("(KV-100) Fixture Test");
    showTab("&Study Mode");
    QTest::mouseClick(control<QPushButton>(QStringLiteral("btnStartTest%1").arg(tstStudy)),
                      Qt::LeftButton);
    EXPECT_TRUE(program.Main().TestInProgress());
    EXPECT_FALSE(options().IsLoaded());
    program.Main().setTestInProgress(false);
}

// A record file that cannot be written beside the test stops the start with one plain sentence
// naming the file and the cause; the options window stays, no count-down runs, and the menus are
// those of the options window and then of the launcher.
TEST_F(TestOptions, ARecordFileThatCannotBeWrittenIsNamedWithItsCauseAndLeavesNoSessionMenus)
{
    // Each case spoils the record's place before OK and mends it right after the click, before any
    // assertion. A failing ASSERT_EQ, which ends the test at once, therefore still leaves the
    // place writable. Each case runs for Study (1) and Certification (2), whose Cancel buttons are
    // btnCancel1 and btnCancel2.
    struct Case {
        const char* name;
        std::function<void(const QString& record)> spoil;
        const char* cause;
        std::function<void(const QString& record)> mend;
    };
    // Returns the folder that holds the record; the third case makes this folder read-only and
    // then gives its owner read, write and execute again.
    const auto tests = [](const QString& record) { return QFileInfo(record).absolutePath(); };
    const Case cases[] = {
        {"a folder in its place", [](const QString& record) { QDir().mkpath(record); },
         "is a folder, not a file",
         [](const QString& record) { QDir(record).removeRecursively(); }},
        {"read-only",
         [](const QString& record) {
             writeFile(record, "[TestRecords]\r\n");
             QFile::setPermissions(record, QFile::ReadOwner);
         },
         "is read-only", [](const QString& record) { QFile::remove(record); }},
        {"in a read-only Tests folder",
         [&](const QString& record) {
             QFile::setPermissions(tests(record), QFile::ReadOwner | QFile::ExeOwner);
         },
         "cannot be written: its folder is read-only",
         [&](const QString& record) {
             QFile::setPermissions(tests(record),
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         }},
    };
    const PermissionsEnforced enforced;
    load();
    const QString record = testPath("Fixture.zuv.tst");
    for (const Case& c : cases) {
        for (const int mode : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + ", mode " + std::to_string(mode));
            // Cancel at the end of each pass unloads the window, so the next pass retrieves the
            // test again.
            if (!options().IsLoaded())
                program.Main().RetrieveTest(testPath("Fixture.zuv"), false);
            c.spoil(record);
            boxes.shown.clear();
            pressOk(mode);
            c.mend(record);
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].prompt,
                      "The test cannot be started because the record file \"" +
                          QDir::toNativeSeparators(record) + "\" " + QString::fromUtf8(c.cause) +
                          ".");
            EXPECT_EQ(boxes.shown[0].title, "Application Message");
            EXPECT_EQ(boxes.shown[0].style, 48);
            EXPECT_FALSE(program.Main().Timer1()->isActive());
            EXPECT_FALSE(program.Main().TestInProgress());
            EXPECT_TRUE(options().IsLoaded());
            EXPECT_FALSE(program.Busy().IsLoaded());
            for (const char* entry : {"mnuNavigation", "mnuScore", "mnuPrint", "mnuTestOptions"})
                EXPECT_FALSE(program.Main().MenuEnabled(entry)) << entry;
            // The Open entry keeps its launcher wording, not the cancel wording of a running
            // session.
            EXPECT_EQ(program.Main().MenuEntry("mnuOpen")->text(), "&Start New Test");

            control<QPushButton>(mode == 1 ? "btnCancel1" : "btnCancel2")->click();
            EXPECT_TRUE(launcher().IsLoaded());
            EXPECT_FALSE(program.Main().MenuEnabled("mnuNavigation"));
            EXPECT_FALSE(program.Main().MenuEnabled("mnuScore"));
        }
    }
}

TEST_F(TestOptions, CancelDropsTheTestAndReopensTheLauncher)
{
    load();
    // Certification's Cancel is used here; afterwards the launcher tree is back to three lines.
    control<QPushButton>("btnCancel2")->click();
    EXPECT_EQ(program.CurrentTest, nullptr);
    EXPECT_FALSE(options().IsLoaded());
    EXPECT_TRUE(launcher().IsLoaded());
    EXPECT_EQ(treeText().size(), 3);
}

TEST_F(TestOptions, ShippedTestsAreListedAndStartInEveryOfferedMode)
{
    // Every shipped .zuv file is copied into the Tests folder. Each file is then started once per
    // tab it offers, with the mode taken from the tab's caption, and each start must show no
    // message and hold at least one question.
    for (const QString& name :
         QDir(shippedFile("Tests")).entryList({QStringLiteral("*.zuv")}, QDir::Files))
        copyShipped(folder, "Tests/" + name);
    start();
    EXPECT_EQ(treeText(), QStringList({
                              "Lesson Reviews",
                              "  (NSA1-L2) Lesson 2 Review: Storage Networking",
                              "Practice Tests",
                              "  (ACC-NSA1) Network Storage Administration Practice Test",
                              "  (ACC-NSS1) Network Storage Security Practice Test",
                              "Demo Tests",
                              "  (ACC-NSS1) Network Storage Security Demo Test",
                          }));

    struct Case {
        const char* file;
        QStringList tabs;
    };
    const QString cert = "C&ertification Mode", adaptive = "&Adaptive Mode", study = "&Study Mode",
                  custom = "C&ustom Mode";
    const Case cases[] = {
        {"Storage Administration Practice.zuv", {cert, study, custom}},
        {"Storage Security Practice.zuv", {cert, adaptive, study, custom}},
        {"Storage Security Upgrade Practice.zuv", {cert, study, custom}},
        {"_Storage Security Demo.zuv", {study, custom}},
        {"__Lesson 2 Review.zuv", {cert, study}},
    };
    for (const Case& c : cases) {
        for (const QString& tab : c.tabs) {
            SCOPED_TRACE(std::string(c.file) + " " + tab.toStdString());
            program.Main().TestStartNewTest();
            program.Main().RetrieveTest(testPath(c.file), false);
            EXPECT_EQ(tabs(), c.tabs);
            showTab(tab);
            const int mode = tab == study ? 1 : tab == cert ? 2 : tab == custom ? 3 : 4;
            pressOk(mode);
            EXPECT_TRUE(boxes.shown.empty()) << prompts().join("\n").toStdString();
            EXPECT_FALSE(options().IsLoaded());
            EXPECT_GT(program.CurrentTest->Questions()->Count(), 0);
            boxes.shown.clear();
            program.Main().setTestInProgress(false);
        }
    }
}

TEST_F(TestOptions, EnterStartsTheModeWhosePageIsShown)
{
    load();
    showTab("&Study Mode");
    auto* count = control<QLineEdit>("txtDefaultQuestions1");
    count->setText("4");
    // Return in Study's count box presses the default OK of the page shown, so a four-question
    // Study session starts.
    QTest::keyClick(count, Qt::Key_Return);
    ASSERT_TRUE(boxes.shown.empty()) << prompts().join("\n").toStdString();
    EXPECT_FALSE(options().IsLoaded());
    EXPECT_EQ(program.CurrentTest->TestingMode(), 1);
}

TEST_F(TestOptions, AWindowLowerThanTheTabStripScrollsIt)
{
    load();
    QWidget& window = *options().Window();
    QWidget& strip = *control<QWidget>("TabStrip1");
    auto* bar = control<QScrollBar>("VScroll1");
    // At its normal size the window needs no scroll bar.
    EXPECT_TRUE(bar->isHidden());

    window.showNormal();
    window.resize(window.width(), Twips::toPixels(window, 4000));
    QWidget& panel = *strip.parentWidget();
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->value(), 0);
    // At 4000 twips tall, the bar's maximum is about 6990 plus 400 less the panel's height, all in
    // twips, with 30 twips of slack for rounding; a 3000-twip panel, for example, gives about
    // 4390. Each step of the bar lifts the strip one twip, and every mode page stays 400 twips
    // below the strip.
    EXPECT_NEAR(bar->maximum(), 6990 - Twips::fromPixels(panel, panel.height()) + 400, 30);
    bar->setValue(600);
    EXPECT_EQ(strip.y(), Twips::toPixels(panel, -600));
    for (const char* page : {"framCert", "framAdaptive", "framStudy", "framCustom"})
        EXPECT_EQ(control<QWidget>(page)->y(), strip.y() + Twips::toPixels(panel, 400)) << page;

    window.resize(window.width(), Twips::toPixels(window, 9000));
    EXPECT_TRUE(bar->isHidden());
}

// The tabs' letters and OK's, typed in turn as a candidate does: the menu bar, which claims the
// tabs' letters with menus it keeps hidden, neither takes a letter nor keeps the next one.
TEST_F(TestOptions, TheTabsAndOkTakeTheirLettersInTurn)
{
    load();
    QWidget* top = options().Window()->window();
    top->show();
    QApplication::setActiveWindow(top);
    auto* strip = control<QTabWidget>("TabStrip1");
    strip->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(strip->tabText(strip->currentIndex()), "&Study Mode");
    // A second Alt+S on the tab already shown must leave no menu of the bar holding the keyboard;
    // otherwise the Alt+K that follows would not reach OK.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    control<QLineEdit>("txtDefaultQuestions1")->setText("4");
    // Alt+K is sent to whichever widget holds focus, as a typed key would be, and OK on the Study
    // page answers to it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
    // Qt lets go of a button pressed by its letter a moment later.
    EXPECT_TRUE(eventsUntil([this] { return !options().IsLoaded(); }));
    ASSERT_TRUE(boxes.shown.empty()) << prompts().join("\n").toStdString();
    EXPECT_EQ(program.CurrentTest->TestingMode(), 1);
}
