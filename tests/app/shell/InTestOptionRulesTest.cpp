// What OK of the in-test options changes, decided from the session and the choices before
// anything is changed: the checks and the changes in one table.
#include "shell/InTestOptionRules.h"

#include "engine/common/EngineTypes.h"

#include <gtest/gtest.h>

namespace {

using namespace app::InTestOptionRules;

// Shown when the timer is on and its length box is empty; the text is not selected, as the "on
// without a length" row expects.
const QString kNoLength =
    QStringLiteral("Please enter the desired number of minutes for the timer.");
// Shown for a length outside 1 to 500 with the text selected: the rows with 0 and 600 get it,
// while 500 passes and becomes the new length.
const QString kRange = QStringLiteral(
    "Number of minutes for the timer must be greater than zero and less than or equal to 500.");

// One row of the table: the session as it stands, the timer choice and the typed length, then
// either the failure that Check must return or the changes that Plan must make, where an empty
// change means that setting is left as it is.
struct Case {
    const char* name;
    Session session;
    int16_t entry;
    QString text;
    // Expected failure: its message and whether the text is selected; or the timer changes.
    std::optional<Failure> failure;
    std::optional<int16_t> timerMode;
    std::optional<int16_t> timerLength;
};

TEST(InTestOptionRules, ChecksComeFirstAndOnlyRealChangesOfTheTimerAreMade)
{
    const Session custom{tstCustom, timrGraphics, 60};
    // Turning the timer off skips the range check, so "on to off, 999 typed" passes Check and Plan
    // still sets the length to 500; a text count-down chosen as graphics keeps its mode, and only
    // a length that differs from 60 is planned.
    const Case cases[] = {
        {"study mode checks and changes no timer",
         {tstStudy, timrOff, 0},
         timrGraphics,
         "abc",
         {},
         {},
         {}},
        {"on without a length", custom, timrGraphics, "", Failure{kNoLength, false}, {}, {}},
        {"on with zero", custom, timrGraphics, "0", Failure{kRange, true}, {}, {}},
        {"on with 600", custom, timrGraphics, "600", Failure{kRange, true}, {}, {}},
        {"on with 500", custom, timrGraphics, "500", {}, {}, 500},
        {"on with a pasted text", custom, timrGraphics, "1e", Failure{{}, true, true}, {}, {}},
        {"off with a pasted text", custom, timrOff, "x", Failure{{}, true, true}, {}, {}},
        {"on to off, 999 typed", custom, timrOff, "999", {}, timrOff, 500},
        {"on to off, box emptied", custom, timrOff, "", {}, timrOff, {}},
        {"off to on", {tstCustom, timrOff, 60}, timrGraphics, "45", {}, timrGraphics, 45},
        {"a text count-down stays as it is",
         {tstCustom, timrText, 60},
         timrGraphics,
         "60",
         {},
         {},
         {}},
        {"a text count-down gets its new length",
         {tstCustom, timrText, 60},
         timrGraphics,
         "90",
         {},
         {},
         90},
        {"60 to 90", custom, timrGraphics, "90", {}, {}, 90},
        {"nothing changed", custom, timrGraphics, "60", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choices choices;
        choices.timerEntry = c.entry;
        choices.timerLengthText = c.text;
        // Plan runs only when Check found nothing, so a row with a failure never reaches the
        // changes.
        const std::optional<Failure> failure = Check(c.session, choices);
        ASSERT_EQ(failure.has_value(), c.failure.has_value());
        if (failure) {
            EXPECT_EQ(failure->message, c.failure->message);
            EXPECT_EQ(failure->selectText, c.failure->selectText);
            EXPECT_EQ(failure->notANumber, c.failure->notANumber);
            continue;
        }
        const Changes changes = Plan(c.session, choices);
        EXPECT_EQ(changes.timerMode, c.timerMode);
        EXPECT_EQ(changes.timerLength, c.timerLength);
    }
}

TEST(InTestOptionRules, TheAnswerChoicesAreTakenAsChosenAndSetTheAnswerMenu)
{
    for (const int16_t mode : {ansrWhenPrompted, ansrWhenComplete, ansrWhenIncorrect, ansrAll}) {
        SCOPED_TRACE(mode);
        Choices choices;
        // The flags are varied with the mode only to differ across the loop; the plan must hand
        // each one back as chosen.
        choices.displayCalculator = mode % 2 == 0;
        choices.allowAnswerChanges = mode > 2;
        choices.displayAnswerMode = mode;
        choices.timerEntry = timrOff;
        // A study session with the timer off leaves the timer out of the plan, as the first row of
        // the other test shows, so only the answer choices are checked.
        const Changes changes = Plan({tstStudy, timrOff, 0}, choices);
        EXPECT_EQ(changes.displayCalculator, mode % 2 == 0);
        EXPECT_EQ(changes.allowAnswerChanges, mode > 2);
        EXPECT_EQ(changes.displayAnswerMode, mode);
        // The answer menu is enabled for every mode but ansrWhenComplete.
        EXPECT_EQ(changes.answerMenuEnabled, mode != ansrWhenComplete);
    }
}

} // namespace
