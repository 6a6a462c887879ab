// The two start pages: their texts for each session, the placing of the texts, and the buttons
// that start the session, open the help-topic chooser or go back to the launcher.
#include "LauncherTestSupport.h"

#include "launcher/OlderLauncherWindows.h"
#include "launcher/StartPageTexts.h"
#include "shell/ShellWindows.h"

#include "engine/common/EngineTypes.h"
#include "engine/session/CTest.h"

#include "StoredTime.h"
#include "TabWalk.h"
#include "Trap.h"
#include "Twips.h"
#include "VbConvert.h"
#include "engine/content/CFileAccess.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTimer>

namespace {

using namespace app::StartPageTexts;

// Introduction takes the question count, a demo flag, a case-study flag and the case-study count.
// Setting the second flag puts "demo" before "test", and setting the third adds a "Your test
// contains" sentence, so (10, false, true, 2) reads "2 Case Study section(s)". Paragraphs are
// parted by two CRLF pairs.
TEST(StartPageTexts, TheIntroductionCountsQuestionsAndCaseStudies)
{
    EXPECT_EQ(Introduction(1, false, false, 0),
              "Your 1 question test has been generated. Click Start Test to begin the test.\r\n"
              "\r\nSome features of this test include:");
    EXPECT_EQ(Introduction(10, true, false, 0),
              "Your 10 question demo test has been generated. Click Start Test to begin the "
              "test.\r\n\r\nSome features of this test include:");
    EXPECT_EQ(Introduction(10, false, true, 2),
              "Your 10 question test has been generated. Click Start Test to begin the test.\r\n"
              "\r\nYour test contains: 2 Case Study section(s).\r\n\r\nSome features of this test "
              "include:");
}

TEST(StartPageTexts, EachModeHasItsTextAndAnyOtherNone)
{
    // Splitting on CRLF lets single lines be checked: the seventh line of the adaptive text
    // carries the count, here 25.
    const QStringList adaptive = Mode(tstAdaptive, 25).split("\r\n");
    EXPECT_EQ(adaptive.value(6), "may not answer all 25 questions.");
    EXPECT_EQ(adaptive.value(5),
              "high enough to pass, or low enough to fail.  Because of this, you  ");
    EXPECT_TRUE(Mode(tstStudy, 5)
                    .startsWith("Tests delivered in Study Mode allow you to work "
                                "through the\r\nquestions at your own pace."));
    EXPECT_TRUE(Mode(tstCert, 5).endsWith("turn off the timer.\r\n"));
    EXPECT_TRUE(Mode(tstCustom, 5).endsWith("answers only after an incorrect answer.\r\n"));
    // Mode 9 is none of the four modes tested and yields an empty string, not a default text.
    EXPECT_EQ(Mode(9, 5), "");
    EXPECT_TRUE(General().startsWith("To help you learn the material"));
    EXPECT_TRUE(General().endsWith("breakdown of how you performed on each test objective."));
}

class StartPages : public LauncherFixture {
protected:
    // Every test here has the launcher started with one fixture file. Showing a question is
    // replaced by a counter, so a test can see how often the program asked for a question without
    // any being drawn.
    StartPages()
    {
        addTest("Fixture.zuv");
        start();
        program.questionDisplayFull = [this](bool, bool, const QVariant&, bool, bool) {
            ++questionsShown;
        };
    }

    // Builds a session as the launcher hands it to a start page: initialise from the fixture file,
    // retrieve it, let change alter it, then call StartTest with the given mode and timer mode, 5
    // questions and 30 minutes. The timer start is then set to a marker text, so a test can tell
    // whether the page wrote its own time. ASSERT_* here returns only from this helper.
    void startSession(int16_t mode, int16_t timerMode,
                      const std::function<void(CTest&)>& change = {})
    {
        auto test = std::make_shared<CTest>();
        ASSERT_EQ(test->Initialize(testPath("Fixture.zuv"), "LocalIface", enuFile), enuSUCCESS);
        ASSERT_EQ(test->Retrieve("1", false, kProgramCallerMarker), enuSUCCESS);
        if (change)
            change(*test);
        ASSERT_EQ(test->StartTest(mode, true, ansrWhenPrompted, "True", QString(),
                                  QStringList{"1", "2"}, 5, 30, timerMode, 42, 0, false),
                  enuSUCCESS);
        test->setTimerStartTime("session start");
        program.CurrentTest = test;
        program.CurrentTestFile = testPath("Fixture.zuv");
    }

    // Both pages belong to the older launcher. The cast in the loops below gives them one pointer
    // type, so the same checks run on each.
    app::frmKvStartPage& page() { return program.OlderLauncher().KvStartPage; }
    app::frmStartPage& olderPage() { return program.OlderLauncher().StartPage; }
    QString text(app::Form& form, const char* name)
    {
        return form.Control<QLabel>(QString::fromLatin1(name))->text();
    }

    int questionsShown = 0;
};

TEST_F(StartPages, FillTheirTextsFromTheSession)
{
    // The labels show LF breaks where the texts are built with CRLF, so every expectation uses
    // plain newlines. The fixture leaves "Last Updated:" with nothing after it.
    startSession(tstStudy, timrOff, [](CTest& test) { test.setEmailCommentsTo("c@x.test"); });
    for (app::frmKvStartPage* form : {&page(), static_cast<app::frmKvStartPage*>(&olderPage())}) {
        form->Display();
        ASSERT_TRUE(form->IsLoaded());
        EXPECT_EQ(form->Window()->windowTitle(), "Start Test");
        EXPECT_TRUE(form->Window()->isMaximized());
        EXPECT_EQ(text(*form, "lblTestName"), "Fixture Test");
        EXPECT_EQ(text(*form, "lblIntro"),
                  "Your 5 question test has been generated. Click Start Test to begin the "
                  "test.\n\nSome features of this test include:");
        // The expectation is built from the same Mode and General functions joined by CRLF. It
        // therefore checks how the page combines them and converts the breaks, not their wording.
        EXPECT_EQ(text(*form, "lblIntro2"),
                  QString(Mode(tstStudy, 5) + "\r\n" + General()).replace("\r\n", "\n"));
        EXPECT_EQ(text(*form, "lblAdditionalHeader"), "Additional Test Information:");
        // The version is a number, in the candidate's own digits.
        EXPECT_EQ(text(*form, "lblAdditionalNotes"),
                  "Version: " + QLocale::system().toString(1) +
                      "\nLast Updated: \nA fixture\n\nSend comments or questions about this "
                      "test to the following email address(es): c@x.test");
        // Unloaded here so the next page in the loop is displayed from scratch.
        form->Unload();
    }
}

TEST_F(StartPages, EachLowerTextStandsBelowTheOneAbove)
{
    // The gaps are fixed in twips: 100 under the introduction, 200 above the header and 100 above
    // the notes. Each lower text's x matches the one it sits under, and twips become pixels with
    // the introduction label as reference.
    startSession(tstAdaptive, timrOff);
    page().Display();
    const QWidget& intro = *page().Control<QWidget>("lblIntro");
    const QWidget& intro2 = *page().Control<QWidget>("lblIntro2");
    const QWidget& header = *page().Control<QWidget>("lblAdditionalHeader");
    const QWidget& notes = *page().Control<QWidget>("lblAdditionalNotes");
    const auto twips = [&](double value) { return Twips::toPixels(intro, value); };
    EXPECT_EQ(intro2.y(), intro.y() + intro.height() + twips(100));
    EXPECT_EQ(header.y(), intro2.y() + intro2.height() + twips(200));
    EXPECT_EQ(header.x(), intro.x());
    EXPECT_EQ(notes.y(), header.y() + header.height() + twips(100));
    EXPECT_EQ(notes.x(), intro2.x());
    // The adaptive text is long: the texts below it moved down from their design places.
    EXPECT_GT(header.y(), twips(6360));
}

TEST_F(StartPages, StartTestRecordsTheSessionStartsTheCountDownAndShowsTheFirstQuestion)
{
    // Runs once with a graphical timer and once with none. With timrOff the marker from
    // startSession must survive; otherwise the click replaces it with the clock's time in stored
    // form and starts Timer1. Either way exactly one question is shown and the page unloads.
    for (const int16_t timerMode : {timrGraphics, timrOff}) {
        SCOPED_TRACE(timerMode);
        startSession(tstCustom, timerMode);
        // Stopped first, so an active Timer1 afterwards can only come from the click.
        program.Main().Timer1()->stop();
        questionsShown = 0;
        page().Display();
        page().Control<QPushButton>("btnStartTest")->click();
        EXPECT_TRUE(prompts().isEmpty());
        EXPECT_EQ(program.CurrentTest->TimerStartTime(),
                  timerMode == timrOff ? "session start" : StoredTime::text(clock.now()));
        EXPECT_EQ(program.Main().Timer1()->isActive(), timerMode != timrOff);
        EXPECT_TRUE(program.Main().TestInProgress());
        EXPECT_TRUE(program.Main().MenuEntry("mnuScore")->isEnabled());
        EXPECT_EQ(questionsShown, 1);
        EXPECT_FALSE(page().IsLoaded());
        // Cleared so the next pass starts with no session in progress.
        program.Main().setTestInProgress(false);
    }
}

// Both start pages keep the start of the count-down in the one stored form, so that it starts
// full in the morning and in the afternoon whatever words the locale has for them.
TEST_F(StartPages, TheCountDownStartsFullAtAnyHour)
{
    for (app::frmKvStartPage* form : {&page(), static_cast<app::frmKvStartPage*>(&olderPage())}) {
        for (const QTime at : {QTime(9, 15, 30), QTime(15, 40, 10)}) {
            SCOPED_TRACE(at.toString().toStdString());
            // The clock is set before the session, so the stored start must equal clock.now(). A
            // full count-down of 30 * 60 seconds, the 30 minutes given to StartTest, shows that
            // the stored start reads back as the moment of the click.
            clock.set(QDateTime(QDate(2026, 3, 2), at));
            startSession(tstCustom, timrGraphics);
            form->Display();
            form->Control<QPushButton>("btnStartTest")->click();
            EXPECT_EQ(program.CurrentTest->TimerStartTime(), StoredTime::text(clock.now()));
            EXPECT_EQ(program.CurrentTest->GetTimeRemaining(kProgramCallerMarker), 30 * 60);
            program.Main().Timer1()->stop();
            program.Main().setTestInProgress(false);
        }
    }
}

TEST_F(StartPages, CancelDropsTheTestAndGoesBackToTheLauncher)
{
    startSession(tstStudy, timrOff);
    page().Display();
    // Cancel asks nothing, clears CurrentTest and replaces the start page with the launcher.
    page().Control<QPushButton>("btnCancel")->click();
    EXPECT_TRUE(prompts().isEmpty());
    EXPECT_EQ(program.CurrentTest, nullptr);
    EXPECT_FALSE(page().IsLoaded());
    EXPECT_TRUE(launcher().IsLoaded());
}

TEST_F(StartPages, HelpOpensTheChooserOnHowToTakeTests)
{
    startSession(tstStudy, timrOff);
    page().Display();
    // Help opens the topic chooser with the how-to topic selected, while the start page stays
    // loaded beneath it.
    page().Control<QPushButton>("btnHowTo")->click();
    app::frmTestHelp& chooser = program.Dialogs().TestHelp;
    ASSERT_TRUE(chooser.IsLoaded());
    EXPECT_EQ(chooser.Control<QComboBox>("cboTestHelpTopics")->currentText(), "How to take Tests");
    EXPECT_TRUE(page().IsLoaded());
    chooser.Unload();
}

TEST_F(StartPages, TheOlderPagesMakerBlockStandsUnderTheLogoAndOpensTheMakersSite)
{
    // shell collects each address the page asks to open, in shell.opened.
    RecordingShell shell;
    startSession(tstStudy, timrOff);
    olderPage().Display();
    const QWidget& logo = *olderPage().Control<QWidget>("imgPrivateLabel");
    const QWidget& block = *olderPage().Control<QWidget>("picPoweredByLogo");
    // The block sits at the logo's x, 50 twips below the logo's bottom edge.
    EXPECT_EQ(block.pos(), QPoint(logo.x(), logo.y() + logo.height() + Twips::toPixels(logo, 50)));
    EXPECT_EQ(text(olderPage(), "lblTolvane"), "   Tolvane\u00AE Darnsel");
    EXPECT_EQ(text(olderPage(), "lblPoweredBy"), "Powered by");
    QWidget& maker = *olderPage().Control<QWidget>("lblTolvane");
    // The click goes to the block at the centre of the maker label's geometry, which is measured
    // in the coordinates of the label's parent.
    QTest::mouseClick(olderPage().Control<QWidget>("picPoweredByLogo"), Qt::LeftButton, {},
                      maker.geometry().center());
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0], QUrl(app::frmStartPage::MakerAddress));

    // The keyboard reaches the block, which shows its focus and opens the site on the keys that
    // press a button.
    QApplication::setActiveWindow(olderPage().Window()->window());
    // The Tab walk starts at the Start button, and chainOf puts the whole focus order into any
    // failure message.
    const std::vector<TabStop> stops = walkWithTab(*olderPage().Control<QWidget>("btnStartTest"));
    SCOPED_TRACE(chainOf(stops).toStdString());
    EXPECT_TRUE(stopsAt(stops, &block));
    expectEveryStopShowsItsFocus(stops);
    expectShiftTabWalksBack(stops);
    expectEachActivationKeyActsOnce(*olderPage().Control<QWidget>("picPoweredByLogo"),
                                    [&] { return int(shell.opened.size()); });
    // There are four openings: one from the mouse click above and three from the keyboard
    // activations.
    EXPECT_EQ(shell.opened, std::vector<QUrl>(4, QUrl(app::frmStartPage::MakerAddress)));
}

TEST_F(StartPages, TheLogoOpensTheAboutBox)
{
    startSession(tstStudy, timrOff);
    page().Display();
    bool shown = false;
    // The zero-delay timer runs from the event loop the click leads into. If the about box runs a
    // loop of its own, this is where it is seen loaded and is closed, so mouseClick can return.
    QTimer::singleShot(0, [&] {
        shown = program.Splash().IsLoaded();
        program.Splash().Unload();
    });
    QTest::mouseClick(page().Control<QWidget>("imgPrivateLabel"), Qt::LeftButton);
    EXPECT_TRUE(shown);
}

} // namespace
