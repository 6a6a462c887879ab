// The in-test options dialog: what it shows of the running session, its study-mode layout, its
// checks (which change nothing when they fail), and what OK writes to the session, the main
// window and the program.
#include "ShellWindowSupport.h"

#include "Clock.h"
#include "StoredTime.h"
#include "Twips.h"
#include "VbConvert.h"
#include "shell/DialogWindow.h"

#include <QRadioButton>

namespace {

// Fixture for the options window over a loaded test session: startSession puts the session and the
// main window into a running-test state, and open shows the dialog modally with a step run inside
// it. A fixed clock is installed for every test, so start times that OK writes can be compared
// exactly.
class OptionsDialog : public ShellWindowFixture {
protected:
    // Starts a session of the fixture test as the options window does.
    void startSession(int16_t mode, int16_t answers, int16_t timerMode, bool allowChanges = true)
    {
        loadTest();
        CTest& test = *program->CurrentTest;
        // Every test stops here if the session cannot start, so later checks never run against a
        // half-built session.
        ASSERT_EQ(test.StartTest(mode, allowChanges, answers, QStringLiteral("True"), QString(),
                                 QStringList{"A", "B"}, 5, 60, timerMode, 42, 0, false),
                  enuSUCCESS);
        // A marker start time that OK would only keep if it left the count-down alone; the text
        // count-down test checks for it after OK.
        test.setTimerStartTime(QStringLiteral("started"));
        // Puts the main window's menus into their running-test state, so checks on items such as
        // mnuAnswer start from what a running session shows.
        main().MenuEnable(QStringLiteral("STARTTEST"));
        // The timer runs only for a session with a count-down, matching what the tests expect of
        // timer()->isActive() after OK or Cancel.
        if (timerMode != timrOff)
            timer()->start();
    }

    app::frmOptions& options() { return dialogs().Options; }
    CTest& test() { return *program->CurrentTest; }
    QComboBox& list(const char* name) { return *options().Control<QComboBox>(name); }
    QLineEdit& length() { return *options().Control<QLineEdit>("txtTimerLength"); }

    // Opens the dialog, runs step in it, and cancels it when step left it open.
    void open(const std::function<void()>& step)
    {
        // The step is registered before OptionsTestOptions, because that call shows the window
        // modally and returns only once it has closed.
        whenModal([&] {
            step();
            // Steps that clicked OK or Cancel themselves have already closed the window. A step
            // that leaves it open, such as one whose check failed, is cancelled here so the modal
            // call can return.
            if (options().IsLoaded())
                click(options(), "btnCancel");
        });
        main().OptionsTestOptions();
    }

    FixedClock clock{QDateTime(QDate(2026, 5, 2), QTime(14, 5, 0))};
    // Declared after clock, so the scope ends before the clock it points at is destroyed.
    Service<Clock>::Scoped clockScope{clock};
};

TEST_F(OptionsDialog, ShowsItsTextsAndTheSessionsSettings)
{
    // A text count-down, answers shown when incorrect, and changes not allowed; the checks below
    // show how each of these appears in the dialog's controls.
    startSession(tstCustom, ansrWhenIncorrect, timrText, false);
    program->DisplayCalculator = true;
    open([&] {
        EXPECT_EQ(options().Window()->windowTitle(), "Options");
        EXPECT_EQ(labelText(options(), "lblChangeAnswers"),
                  "Do you want to be able to change your answers before scoring the test?");
        EXPECT_EQ(labelText(options(), "lblAnswers"),
                  "Select how you want to request answers and explanations during the test: ");
        EXPECT_EQ(labelText(options(), "lblTimerHeader"),
                  "Set the timer settings for your test using the settings below:");
        EXPECT_EQ(labelText(options(), "lblDuration"), "Duration:");
        EXPECT_EQ(labelText(options(), "lblMinutes"), "minutes");
        QStringList answers;
        for (int i = 0; i < list("cboAnswers").count(); ++i)
            answers << list("cboAnswers").itemText(i);
        EXPECT_EQ(answers, QStringList({"Let me ask for each answer.",
                                        "Do not display any answers until the test is complete.",
                                        "Autodisplay answers to incorrect responses.",
                                        "Autodisplay answers to any response."}));
        EXPECT_EQ(list("cboAnswers").currentText(), "Autodisplay answers to incorrect responses.");
        // optChangeAnswers1 is the choice that forbids changes: the session started with
        // allowChanges false, and choosing it before OK clears AllowAnswerChanges.
        EXPECT_TRUE(options().Control<QRadioButton>("optChangeAnswers1")->isChecked());
        // A count-down shown as text stands as "On", with the session's length.
        EXPECT_EQ(list("cboTimerSettings").currentText(), "On");
        EXPECT_EQ(length().text(), "60");
        EXPECT_TRUE(length().isEnabled());
        EXPECT_TRUE(options().Control<QCheckBox>("chkDisplayCalculator")->isChecked());
        EXPECT_FALSE(options().Control<QWidget>("btnCancelTest")->isVisible());
        // Index 1 is "Off"; choosing it disables the length box at once, without waiting for OK.
        list("cboTimerSettings").setCurrentIndex(1);
        EXPECT_FALSE(length().isEnabled());
    });
}

TEST_F(OptionsDialog, OkLeavesATextCountDownRunningAsItWas)
{
    // Nothing is changed before OK, so the count-down's mode, its marker start time and its
    // running timer must all come through untouched.
    startSession(tstCustom, ansrWhenPrompted, timrText);
    open([&] { click(options(), "btnChangeOptions"); });
    EXPECT_FALSE(options().IsLoaded());
    EXPECT_EQ(test().TimerMode(), timrText);
    EXPECT_EQ(test().TimerStartTime(), "started");
    EXPECT_TRUE(timer()->isActive());
}

TEST_F(OptionsDialog, StudyModeHidesTheTimerAndClosesUpTheDialog)
{
    startSession(tstStudy, ansrWhenPrompted, timrOff);
    open([&] {
        QWidget& window = *options().Window();
        for (const char* name :
             {"lblTimerHeader", "lblDuration", "lblMinutes", "cboTimerSettings", "txtTimerLength"})
            EXPECT_FALSE(options().Control<QWidget>(name)->isVisible()) << name;
        const QWidget& calculator = *options().Control<QWidget>("chkDisplayCalculator");
        // With the timer controls hidden, the calculator check moves up into the timer header's
        // place.
        EXPECT_EQ(calculator.y(), options().Control<QWidget>("lblTimerHeader")->y());
        // QRect::bottom() is inclusive, so bottom() + 1 is the first row below the check box, and
        // the OK button sits a 100-twip gap under it.
        EXPECT_EQ(options().Control<QWidget>("btnChangeOptions")->y(),
                  calculator.geometry().bottom() + 1 + Twips::toPixels(window, 100));
        // The shortened window height, less the title bar, is converted to pixels; a tolerance of
        // one pixel allows for rounding in the conversion.
        EXPECT_NEAR(window.height(), Twips::toPixels(window, 3635 - app::kTitleBarTwips), 1);
    });
}

TEST_F(OptionsDialog, AFailedCheckShowsItsMessageAndChangesNothing)
{
    struct Case {
        const char* text;
        QString message;
        bool selected;
    };
    // An empty length gets its own message and nothing to select; 0 and 600 are out of range, and
    // their text is selected so it can be typed over.
    const Case cases[] = {
        {"", "Please enter the desired number of minutes for the timer.", false},
        {"0",
         "Number of minutes for the timer must be greater than zero and less than or equal "
         "to 500.",
         true},
        {"600",
         "Number of minutes for the timer must be greater than zero and less than or equal "
         "to 500.",
         true},
    };
    // A graphics count-down is used, so a failed check is also shown to leave the running timer in
    // place.
    startSession(tstCustom, ansrWhenPrompted, timrGraphics);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        boxes.shown.clear();
        open([&] {
            // Other choices are changed before the bad length, so the checks after the dialog show
            // that a failed check writes none of them.
            options().Control<QCheckBox>("chkDisplayCalculator")->setChecked(true);
            options().Control<QRadioButton>("optChangeAnswers1")->setChecked(true);
            list("cboAnswers").setCurrentIndex(1);
            type(options(), "txtTimerLength", c.text);
            click(options(), "btnChangeOptions");
            // A failed check keeps the dialog open, and the helper then cancels it.
            EXPECT_TRUE(options().IsLoaded());
            EXPECT_EQ(length().hasSelectedText(), c.selected);
        });
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].prompt, c.message);
        EXPECT_EQ(boxes.shown[0].style, 48);
        EXPECT_EQ(boxes.shown[0].title, "Application Message");
        // Each of these still holds what startSession set, even though the step changed the
        // matching controls.
        EXPECT_FALSE(program->DisplayCalculator);
        EXPECT_TRUE(test().AllowAnswerChanges());
        EXPECT_EQ(test().DisplayAnswerMode(), ansrWhenPrompted);
        EXPECT_TRUE(main().MenuEnabled("mnuAnswer"));
    }
}

TEST_F(OptionsDialog, APastedTextThatIsNoNumberIsAnUnanticipatedError)
{
    startSession(tstCustom, ansrWhenPrompted, timrGraphics);
    open([&] {
        // "Off" is chosen, yet the length is still checked, in line with a length typed under "On"
        // still counting after "Off".
        list("cboTimerSettings").setCurrentIndex(1);
        // Removing the validator lets text that is not a number into the box, which typing alone
        // would not allow.
        length().setValidator(nullptr);
        length().setText("1x");
        click(options(), "btnChangeOptions");
        EXPECT_TRUE(options().IsLoaded());
    });
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.startsWith(
        "An unanticipated error has occurred in the application."));
    // The message names CheckTimer as the routine where the error arose.
    EXPECT_TRUE(boxes.shown[0].prompt.contains("CheckTimer"));
    EXPECT_EQ(test().TimerMode(), timrGraphics);
    EXPECT_TRUE(timer()->isActive());
}

TEST_F(OptionsDialog, OkWritesTheChoicesToTheSessionAndTheMainWindow)
{
    startSession(tstCustom, ansrWhenPrompted, timrGraphics);
    // Set here so the last check can show that OK leaves this unrelated session setting alone.
    test().setGraphicsInline(QStringLiteral("True"));
    open([&] {
        options().Control<QCheckBox>("chkDisplayCalculator")->setChecked(true);
        options().Control<QRadioButton>("optChangeAnswers1")->setChecked(true);
        list("cboAnswers").setCurrentIndex(1);
        // A length typed under "On" still counts once "Off" is chosen, at 500 at most.
        type(options(), "txtTimerLength", "999");
        list("cboTimerSettings").setCurrentIndex(1);
        click(options(), "btnChangeOptions");
    });
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(program->DisplayCalculator);
    EXPECT_FALSE(test().AllowAnswerChanges());
    EXPECT_EQ(test().DisplayAnswerMode(), ansrWhenComplete);
    EXPECT_FALSE(main().MenuEnabled("mnuAnswer"));
    EXPECT_EQ(test().TimerMode(), timrOff);
    EXPECT_FALSE(timer()->isActive());
    // 999 is over the limit, so the stored length is 500 rather than the typed value.
    EXPECT_EQ(test().TimerLength(), 500);
    EXPECT_EQ(test().GraphicsInline(), "True");

    // Back on: the count-down starts afresh from the moment of OK.
    open([&] {
        list("cboTimerSettings").setCurrentIndex(0);
        type(options(), "txtTimerLength", "90");
        click(options(), "btnChangeOptions");
    });
    EXPECT_EQ(test().TimerMode(), timrGraphics);
    // The start time is rewritten in StoredTime's form from the clock at OK, replacing the marker
    // that startSession set.
    EXPECT_EQ(test().TimerStartTime(), StoredTime::text(clock.now()));
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(test().TimerLength(), 90);
}

// The start of a count-down is kept in the one stored form: in a locale whose times read back
// differently (an afternoon or morning word of its own), the count-down still starts full.
TEST_F(OptionsDialog, TheCountDownSwitchedOnStartsFullAtAnyHour)
{
    // Times in the morning, at noon, in the afternoon and just after midnight, so that any stored
    // form depending on an afternoon or morning word is exercised.
    for (const QTime at : {QTime(9, 15, 30), QTime(12, 0, 0), QTime(15, 40, 10), QTime(0, 0, 5)}) {
        SCOPED_TRACE(at.toString().toStdString());
        clock.set(QDateTime(QDate(2026, 5, 2), at));
        // Each pass starts a fresh session with the count-down off, so switching it on at OK is
        // what sets the start.
        startSession(tstCustom, ansrWhenPrompted, timrOff);
        open([&] {
            list("cboTimerSettings").setCurrentIndex(0);
            type(options(), "txtTimerLength", "45");
            click(options(), "btnChangeOptions");
        });
        EXPECT_EQ(test().TimerStartTime(), StoredTime::text(clock.now()));
        // A full count-down of 45 minutes is 2700 seconds, because the start equals the clock's
        // time at OK.
        EXPECT_EQ(test().GetTimeRemaining(kProgramCallerMarker), 45 * 60);
        clock.set(clock.now().addSecs(90));
        // After 90 seconds on the clock, 2700 - 90 = 2610 seconds remain.
        EXPECT_EQ(test().GetTimeRemaining(kProgramCallerMarker), 45 * 60 - 90);
    }
}

TEST_F(OptionsDialog, CancelChangesNothing)
{
    startSession(tstCustom, ansrWhenPrompted, timrGraphics);
    open([&] {
        // Both lists are changed before Cancel, so the checks below show that neither change
        // reaches the session or the timer.
        list("cboAnswers").setCurrentIndex(3);
        list("cboTimerSettings").setCurrentIndex(1);
        click(options(), "btnCancel");
    });
    EXPECT_EQ(test().DisplayAnswerMode(), ansrWhenPrompted);
    EXPECT_EQ(test().TimerMode(), timrGraphics);
    EXPECT_TRUE(timer()->isActive());
}

} // namespace
