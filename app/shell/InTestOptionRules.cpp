#include "InTestOptionRules.h"

#include "engine/common/EngineTypes.h"

namespace app::InTestOptionRules {
namespace {

constexpr int kMaximumMinutes = 500;

// The box takes digits only; a pasted text that is no whole number gives no value.
std::optional<int> minutes(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

bool timerRuns(int16_t timerMode)
{
    return timerMode != timrOff;
}

} // namespace

std::optional<Failure> Check(const Session& poSession, const Choices& poChoices)
{
    if (poSession.testingMode == tstStudy)
        return std::nullopt;
    const QString& text = poChoices.timerLengthText;
    // A length is stored whatever the timer entry, so a text that is no number fails either way.
    if (!text.isEmpty() && !minutes(text))
        return Failure{QString(), true, true};
    if (poChoices.timerEntry == timrOff)
        return std::nullopt;
    if (text.isEmpty())
        return Failure{QStringLiteral("Please enter the desired number of minutes for the timer."),
                       false};
    const int value = *minutes(text);
    if (value > 0 && value <= kMaximumMinutes)
        return std::nullopt;
    return Failure{QStringLiteral("Number of minutes for the timer must be greater than zero ") +
                       QStringLiteral("and less than or equal to 500."),
                   true};
}

Changes Plan(const Session& poSession, const Choices& poChoices)
{
    Changes changes;
    changes.displayCalculator = poChoices.displayCalculator;
    changes.allowAnswerChanges = poChoices.allowAnswerChanges;
    changes.displayAnswerMode = poChoices.displayAnswerMode;
    changes.answerMenuEnabled = poChoices.displayAnswerMode != ansrWhenComplete;
    if (poSession.testingMode == tstStudy)
        return changes;
    // "On" stands for a running count-down of either kind: a test whose timer shows as text keeps
    // it; only switching between on and off changes the mode.
    if (timerRuns(poChoices.timerEntry) != timerRuns(poSession.timerMode))
        changes.timerMode = poChoices.timerEntry;
    if (const std::optional<int> value = minutes(poChoices.timerLengthText)) {
        const int16_t length = int16_t(std::min(*value, kMaximumMinutes));
        if (*value != poSession.timerLength)
            changes.timerLength = length;
    }
    return changes;
}

} // namespace app::InTestOptionRules
