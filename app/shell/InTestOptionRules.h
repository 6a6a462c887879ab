#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace app {

// What OK of the in-test options dialog changes in the running session, decided before anything
// is changed: a failed check changes nothing, and the changes are then applied all together in
// the order of the members below.
namespace InTestOptionRules {

// The session as it stands when OK is pressed.
struct Session {
    int16_t testingMode = 0;
    int16_t timerMode = 0;
    int16_t timerLength = 0;
};

// What the candidate chose in the dialog.
struct Choices {
    bool displayCalculator = false;
    bool allowAnswerChanges = false;
    int16_t displayAnswerMode = 0;
    // The item data of the chosen timer entry: 1 "Off", 3 "On".
    int16_t timerEntry = 0;
    QString timerLengthText;
};

// The first failed check: its message (none for a text that is no number, which fails as a
// conversion does), and whether the box's text is selected for retyping.
struct Failure {
    QString message;
    bool selectText = false;
    bool notANumber = false;
};

// The changes, in their order.
struct Changes {
    bool displayCalculator = false;
    bool allowAnswerChanges = false;
    int16_t displayAnswerMode = 0;
    // The Display Answer menu entry.
    bool answerMenuEnabled = false;
    // A new timer mode: the count-down starts afresh from the moment of OK when it is on, and
    // stops when it is off. No value: the count-down goes on as it was.
    std::optional<int16_t> timerMode;
    // A new length in minutes (the box shows it, 500 at most); the count-down keeps its start.
    std::optional<int16_t> timerLength;
};

// The check of the timer entries; none in study mode, where the dialog shows no timer.
std::optional<Failure> Check(const Session& poSession, const Choices& poChoices);
// The changes for choices that passed the check.
Changes Plan(const Session& poSession, const Choices& poChoices);

} // namespace InTestOptionRules
} // namespace app
