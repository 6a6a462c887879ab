// The older test-options window: its tabs and texts, the checks of its OK buttons with their
// messages, what it hands to the engine, and the start page that follows a successful start.
#include "LauncherTestSupport.h"

#include "launcher/OlderLauncherWindows.h"

#include "engine/common/EngineTypes.h"
#include "engine/common/Trap.h"
#include "engine/content/CFileAccess.h"
#include "engine/questions/CQuestion.h"
#include "engine/questions/CQuestions.h"
#include "engine/session/CTest.h"

#include "TableArray.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// Each test starts from the same state. The fixture test file is loaded as session "1" and made
// the current test, the STARTUP menu is enabled, and the window is shown for "1234". Any messages
// raised so far are then cleared, so each test sees only its own.
class OlderTestOptions : public LauncherFixture {
protected:
    OlderTestOptions()
    {
        addTest("Fixture.zuv");
        start();
        auto test = std::make_shared<CTest>();
        EXPECT_EQ(test->Initialize(testPath("Fixture.zuv"), "LocalIface", enuFile), enuSUCCESS);
        EXPECT_EQ(test->Retrieve("1", false, kProgramCallerMarker), enuSUCCESS);
        program.CurrentTest = test;
        program.Main().MenuEnable("STARTUP");
        window().Display("1234");
        boxes.shown.clear();
    }

    app::frmTestOptions& window() { return program.OlderLauncher().TestOptions; }
    // Looks up a named child control of the window. If the control is missing, the failure message
    // carries its name.
    template <class T> T& control(const char* name)
    {
        T* found = window().Control<T>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Clears the box and then sends real key clicks, so the box's key handling sees each character
    // as it would from a candidate.
    void typeInto(const char* box, const QString& text)
    {
        control<QLineEdit>(box).clear();
        QTest::keyClicks(&control<QLineEdit>(box), text);
    }
};

TEST_F(OlderTestOptions, OffersATabPerModeWithItsTexts)
{
    QTabWidget& strip = control<QTabWidget>("TabStrip1");
    QStringList tabs;
    for (int i = 0; i < strip.count(); ++i)
        tabs << strip.tabText(i);
    // The order of the tabs follows the mode values: Study, Certification, Custom, then Adaptive.
    // A fixture test without case studies keeps the fourth, adaptive tab.
    EXPECT_EQ(tabs, QStringList({"&Study Mode", "C&ertification Mode", "C&ustom Mode",
                                 "Certification/&Adaptive Mode"}));
    EXPECT_EQ(window().Window()->windowTitle(), "Test Options");
    EXPECT_TRUE(control<QLabel>("lblCertText")
                    .text()
                    .contains("     1.  This test will include 10 questions which you must "
                              "complete in 30 minutes. Since this is \r\n"));
    EXPECT_TRUE(control<QLabel>("lblStudyText")
                    .text()
                    .endsWith("\r\n\r\n\r\n\r\n     1.  How many questions do you want to include "
                              "in your test:\r\n\r\n     2.  Click OK to begin or Cancel to return "
                              "to the test list."));
    // The fixture test has 18 questions, which is the count that the engine later asks when the
    // typed count is larger.
    EXPECT_EQ(control<QLabel>("lblTotalQuestions1").text(), "of 18");
    EXPECT_EQ(control<QLineEdit>("txtDefaultQuestions1").text(), "10");
    EXPECT_TRUE(control<QCheckBox>("chkChangeAnswers").isChecked());
    EXPECT_TRUE(control<QCheckBox>("chkRandomize").isChecked());
    // No previous session: no missed-question choice.
    EXPECT_TRUE(control<QCheckBox>("chkStudyMissedQuests").isHidden());
    EXPECT_TRUE(control<QCheckBox>("chkCustomMissedQuests").isHidden());
    QListWidget& objectives = control<QListWidget>("lstObjectives");
    // The fixture has two objectives, and that number sets the minimum count in the messages
    // below.
    ASSERT_EQ(objectives.count(), 2);
    EXPECT_EQ(objectives.item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(control<QComboBox>("cboGraphics").currentText(),
              "Include graphics on same page as question (inline)");
}

TEST_F(OlderTestOptions, EachCheckOfTheOkButtonsShowsItsMessageAndKeepsTheWindow)
{
    // One refused start per case: the mode whose OK is pressed, how the case spoils the page, the
    // message expected, and the count box's text after the refusal.
    struct Case {
        const char* name;
        int mode;
        std::function<void()> set;
        QString message;
        QString countAfter;
    };
    // The first case types 1 against 2 objectives, and the window raises the box to 2. A blank
    // count stays blank. Unticking every objective refuses a Custom start. Text typed into the
    // graphics box that matches none of its entries gives the generic error.
    const Case cases[] = {
        {"study, fewer questions than objectives", tstStudy,
         [&] { typeInto("txtDefaultQuestions1", "1"); },
         "This test engine returns a minimum of one question per test objective.  The test you "
         "requested contains 2 objectives.  Therefore, your test must contain at least 2 "
         "questions (instead of 1).",
         "2"},
        {"study, no count", tstStudy, [&] { typeInto("txtDefaultQuestions1", ""); },
         "Number of questions cannot be left blank.", ""},
        {"custom, no objective", tstCustom,
         [&] {
             typeInto("txtDefaultQuestions3", "10");
             QListWidget& list = control<QListWidget>("lstObjectives");
             for (int row = 0; row < list.count(); ++row)
                 list.item(row)->setCheckState(Qt::Unchecked);
         },
         "At least one objective must be selected.", "10"},
        {"custom, a typed graphics choice", tstCustom,
         [&] { control<QComboBox>("cboGraphics").setEditText("big pictures"); },
         "An unanticipated error has occurred in the application.", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is shown afresh for each case, and the earlier case's messages are cleared
        // before the new case is applied.
        window().Display("1234");
        boxes.shown.clear();
        c.set();
        window().btnStartTest_Click(c.mode);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].prompt.startsWith(c.message))
            << boxes.shown[0].prompt.toStdString();
        EXPECT_EQ(boxes.shown[0].title, "Application Message");
        EXPECT_EQ(boxes.shown[0].style, 1);
        EXPECT_TRUE(window().IsLoaded());
        // A refused start never gets as far as the busy window or the start page.
        EXPECT_FALSE(program.Busy().IsLoaded());
        EXPECT_EQ(
            control<QLineEdit>(c.mode == tstStudy ? "txtDefaultQuestions1" : "txtDefaultQuestions3")
                .text(),
            c.countAfter);
        EXPECT_FALSE(program.OlderLauncher().KvStartPage.IsLoaded());
    }
}

// The candidate's count, typed on the Study or Custom page and sent with OK, is held only to one
// question per objective (the ticked ones on the Custom page); any other count, the test's own
// default, 0 or one above the test's questions included, goes to the engine as typed, which
// then asks all the questions it has.
TEST_F(OlderTestOptions, ATypedCountIsHeldOnlyToOneQuestionPerObjective)
{
    // %1 completes the objectives sentence and %2 is the typed count. For example, arg("
    // objectives.", "1") gives "contains 2 objectives. ... (instead of 1)."
    const QString perObjective = "This test engine returns a minimum of one question per test "
                                 "objective.  The test you requested contains 2%1  Therefore, "
                                 "your test must contain at least 2 questions (instead of %2).";
    struct Case {
        const char* name;
        int mode;
        const char* typed;
        // This sets the fixture's questions per objective over its two objectives. 9 gives 18
        // questions, and 1 gives 2.
        int questionsPerObjective;
        // Empty when the session starts.
        QString message;
        // The count in the box after a refusal, or the questions of the session started.
        QString after;
    };
    // Counts of 99 and 9999 start a session of 18, so nothing refuses a count above the test's
    // size.
    const Case cases[] = {
        {"study, the test's default", tstStudy, "10", 9, {}, "10"},
        {"study, one question per objective", tstStudy, "2", 9, {}, "2"},
        {"study, every question", tstStudy, "18", 9, {}, "18"},
        {"study, above the test's questions", tstStudy, "99", 9, {}, "18"},
        {"study, the largest count the box takes", tstStudy, "9999", 9, {}, "18"},
        {"study, fewer than the objectives", tstStudy, "1", 9,
         perObjective.arg(" objectives.", "1"), "2"},
        {"study, none", tstStudy, "0", 9, perObjective.arg(" objectives.", "0"), "2"},
        {"custom, above the test's questions", tstCustom, "9999", 9, {}, "18"},
        {"custom, fewer than the ticked objectives", tstCustom, "1", 9,
         perObjective.arg(" selected objectives.", "1"), "2"},
        // As many objectives as questions: no count is too small, and 0 leaves the engine its
        // default.
        {"study, none, in a test of one question per objective", tstStudy, "0", 1, {}, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new test file is built for each case with its own number of questions per objective,
        // and it is made current. The start page is unloaded so that its state reflects only this
        // case.
        FixtureTest content;
        content.questionsPerObjective = c.questionsPerObjective;
        addTest("Typed.zuv", content);
        auto test = std::make_shared<CTest>();
        ASSERT_EQ(test->Initialize(testPath("Typed.zuv"), "LocalIface", enuFile), enuSUCCESS);
        ASSERT_EQ(test->Retrieve("1", false, kProgramCallerMarker), enuSUCCESS);
        program.CurrentTest = test;
        program.OlderLauncher().KvStartPage.Unload();
        window().Display("1234");
        boxes.shown.clear();

        // The page's tab, the count box, the keys of the count and OK, as the candidate does.
        QTabBar& tabs = *control<QTabWidget>("TabStrip1").tabBar();
        // The mode's value less one indexes its tab: Study is the first tab and Custom the third.
        // This matches the btnStartTest<mode> button names.
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(c.mode - 1).center());
        auto& count = control<QLineEdit>(c.mode == tstStudy ? "txtDefaultQuestions1"
                                                            : "txtDefaultQuestions3");
        QTest::mouseClick(&count, Qt::LeftButton);
        // End followed by four Backspaces empties the box for counts of up to four digits, 9999
        // being the longest count the cases type.
        QTest::keyClick(&count, Qt::Key_End);
        for (int key = 0; key < 4; ++key)
            QTest::keyClick(&count, Qt::Key_Backspace);
        QTest::keyClicks(&count, QString::fromLatin1(c.typed));
        const QString ok = QStringLiteral("btnStartTest%1").arg(c.mode);
        QTest::mouseClick(&control<QPushButton>(ok.toLatin1().constData()), Qt::LeftButton);

        // An empty message means the start goes through. There is no prompt, the window closes,
        // the start page opens, and the session holds the expected number of questions.
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompts().isEmpty()) << prompts().join("|").toStdString();
            EXPECT_FALSE(window().IsLoaded());
            EXPECT_TRUE(program.OlderLauncher().KvStartPage.IsLoaded());
            // For example, typing 99 against 18 questions leaves the session with 18.
            EXPECT_EQ(QString::number(test->Questions()->Count()), c.after);
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].prompt, c.message);
            EXPECT_TRUE(window().IsLoaded());
            // After a refusal the box shows the raised minimum: typing 1 or 0 leaves 2.
            EXPECT_EQ(count.text(), c.after);
        }
    }
}

// A count above the test's questions asks each of them once, and every answer counts.
TEST_F(OlderTestOptions, ACountAboveTheTestsQuestionsAsksAndScoresEachQuestionOnce)
{
    typeInto("txtDefaultQuestions1", "9999");
    window().btnStartTest_Click(tstStudy);
    ASSERT_TRUE(prompts().isEmpty()) << prompts().join("|").toStdString();
    CTest& test = *program.CurrentTest;
    QStringList asked;
    // Every question in the session is answered right through the local engine, and its ID is
    // recorded so the test can check that none is repeated.
    for (const auto& question : test.Questions()->NewEnum()) {
        const QString id = question->QuestionID();
        asked << id;
        TableArray rows;
        question->GetAnswerText(rows);
        // The fixture's right answer is the first of the question's four.
        const QVariant right = QVariantList{{}, QString::number((id.toInt() - 1) * 4 + 1)};
        bool moveOn = false;
        ASSERT_EQ(test.ProcessLocalEngineQuestion(moveOn, id, false, right), enuSUCCESS);
    }
    asked.sort();
    EXPECT_EQ(asked.size(), 18);
    // removeDuplicates returning 0 shows that all 18 IDs are distinct.
    EXPECT_EQ(asked.removeDuplicates(), 0);
    ASSERT_EQ(test.EndTest(), enuSUCCESS);
    TableArray score;
    QVariant percent;
    ASSERT_EQ(test.GetScoreByTest(score, percent), enuSUCCESS);
    EXPECT_EQ(score(5, 1).toInt(), 18);
    EXPECT_EQ(percent.toInt(), 1000);
}

TEST_F(OlderTestOptions, ACustomStartHandsTheChoicesToTheEngineAndOpensTheStartPage)
{
    // Every Custom choice is moved off its default so that each change can be seen in the session.
    // Answer index 2 becomes ansrWhenIncorrect, graphics index 1 turns inline graphics off, and 6
    // is at or above the 2 objectives.
    control<QCheckBox>("chkChangeAnswers").setChecked(false);
    control<QComboBox>("cboAnswers").setCurrentIndex(2);
    control<QComboBox>("cboGraphics").setCurrentIndex(1);
    typeInto("txtDefaultQuestions3", "6");
    typeInto("txtTimerLength", "750");
    window().btnStartTest_Click(tstCustom);
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join("|").toStdString();
    EXPECT_FALSE(window().IsLoaded());
    EXPECT_TRUE(program.OlderLauncher().KvStartPage.IsLoaded());
    const CTest& test = *program.CurrentTest;
    EXPECT_EQ(test.TestingMode(), tstCustom);
    EXPECT_FALSE(test.AllowAnswerChanges());
    EXPECT_EQ(test.DisplayAnswerMode(), ansrWhenIncorrect);
    EXPECT_EQ(test.GraphicsInline(), "False");
    // A timer of 750 is typed but the session holds 500, so the length handed to the engine is
    // held down to 500.
    EXPECT_EQ(test.TimerLength(), 500);
    EXPECT_EQ(test.Questions()->Count(), 6);
    // The session is started, but neither recorded nor timed until the start page's button.
    EXPECT_FALSE(program.Main().Timer1()->isActive());
    EXPECT_FALSE(program.Main().TestInProgress());
}

TEST_F(OlderTestOptions, CancelDropsTheTestAndShowsTheLauncher)
{
    // Cancel from the Custom page clears the current test and returns to the launcher.
    window().btnCancel_Click(3);
    EXPECT_EQ(program.CurrentTest, nullptr);
    EXPECT_FALSE(window().IsLoaded());
    EXPECT_TRUE(launcher().IsLoaded());
}

TEST_F(OlderTestOptions, ATestWithCaseStudiesOffersNoAdaptiveTab)
{
    // The window is unloaded first so that Display builds its tabs again for the rewritten test
    // file, which now has a case study.
    window().Unload();
    // A test with case studies offers no adaptive tab.
    FixtureTest withCase;
    withCase.caseStudy = true;
    addTest("Fixture.zuv", withCase);
    auto test = std::make_shared<CTest>();
    ASSERT_EQ(test->Initialize(testPath("Fixture.zuv"), "LocalIface", enuFile), enuSUCCESS);
    ASSERT_EQ(test->Retrieve("1", false, kProgramCallerMarker), enuSUCCESS);
    program.CurrentTest = test;
    window().Display("1234");
    // Only the Study, Certification and Custom tabs remain.
    EXPECT_EQ(control<QTabWidget>("TabStrip1").count(), 3);
}

TEST_F(OlderTestOptions, AWindowLowerThanTheTabStripScrollsIt)
{
    QWidget& frame = *window().Window();
    QTabWidget& strip = control<QTabWidget>("TabStrip1");
    QWidget& panel = *strip.parentWidget();
    auto& bar = control<QScrollBar>("VScroll1");

    frame.showNormal();
    // At 4000 twips the window is lower than the tab strip, so the scroll bar appears at value 0.
    frame.resize(frame.width(), Twips::toPixels(frame, 4000));
    ASSERT_FALSE(bar.isHidden());
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(bar.pageStep(), 600);
    EXPECT_EQ(bar.singleStep(), 400);
    // A tolerance of 30 twips absorbs the rounding of the panel's pixel height back into twips.
    EXPECT_NEAR(bar.maximum(), 6990 - Twips::fromPixels(panel, panel.height()) + 400, 30);
    // The bar sits 75 twips in from the panel's right edge, and the strip starts 100 twips down.
    EXPECT_EQ(bar.x() + bar.width() + Twips::toPixels(panel, 75), panel.width());
    EXPECT_EQ(strip.y(), Twips::toPixels(panel, 100));

    // The candidate scrolls down: the strip, and the page on it, move up by the bar's value.
    QWidget& page = control<QWidget>("framCustom");
    const int pageTop = page.mapTo(&panel, QPoint(0, 0)).y();
    // A click at three quarters of the bar's height lands below the slider, so it moves by one
    // page step of 600.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, bar.height() * 3 / 4));
    EXPECT_EQ(bar.value(), 600);
    // The strip goes from 100 to -600 twips. That drops it 700 twips: the 100 offset is gone and
    // the 600 of the bar's value is added, which is why the page's top moves by both.
    EXPECT_EQ(strip.y(), Twips::toPixels(panel, -600));
    EXPECT_EQ(page.mapTo(&panel, QPoint(0, 0)).y(),
              pageTop - Twips::toPixels(panel, 100) - Twips::toPixels(panel, 600));

    // A window higher than the strip needs no bar.
    frame.resize(frame.width(), Twips::toPixels(frame, 9000));
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(bar.value(), 0);
}

TEST_F(OlderTestOptions, TheHiddenLogoHandlerOpensTheAboutBox)
{
    bool shown = false;
    // This timer only fires if the event loop runs while the click is being handled. It records
    // whether the about box is loaded and then unloads it, so the click handler can return.
    QTimer::singleShot(0, [&] {
        shown = program.Splash().IsLoaded();
        program.Splash().Unload();
    });
    window().imgPrivatelabel_Click();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
