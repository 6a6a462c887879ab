/*
 * Implements the session rules as plain functions of their arguments: when the window moves on
 * after an answer, the percent and pass on the 1000-point scale, and the count-down, which
 * compares the whole-second floors of two moments.
 */
#include "SessionRules.h"

#include "EngineTypes.h"
#include "VbConvert.h"

namespace {

constexpr double kScale = 1000.0;
constexpr double kAdaptiveScaleDivisor = 10.0;
constexpr int32_t kSecondsPerMinute = 60;

// Whole seconds since the epoch, rounded down, so that two moments in the same second agree.
qint64 wholeSeconds(const QDateTime& moment)
{
    const qint64 msecs = moment.toMSecsSinceEpoch();
    // Rounds down for moments before the epoch as well, so -1500 ms gives -2 and not -1.
    return msecs >= 0 ? msecs / 1000 : -((-msecs + 999) / 1000);
}

} // namespace

namespace SessionRules {

bool moveOnAfterAnswer(int16_t displayAnswerMode, bool correct)
{
    if (displayAnswerMode == ansrAll)
        return false;
    return correct || displayAnswerMode != ansrWhenIncorrect;
}

QVariant percentScore(int16_t correct, int16_t answered, int16_t base)
{
    if (answered <= 0)
        return QVariant::fromValue<int16_t>(0);
    // Divides by base, which need not equal answered: 7 correct with a base of 20 gives 350.0.
    return double(correct) / double(base) * kScale;
}

bool passed(int16_t score, int16_t passingScore, bool adaptive)
{
    if (adaptive)
        return score >= passingScore / kAdaptiveScaleDivisor;
    return score >= passingScore;
}

int16_t secondsRemaining(const QDateTime& timerStart, const QDateTime& now, int16_t timerLength)
{
    const int16_t elapsed = Vb::checkedInt16(wholeSeconds(now) - wholeSeconds(timerStart));
    // Minutes become seconds in 32 bits before the 16-bit check, so 30 gives 1800.
    const int16_t length = Vb::checkedInt16(int32_t(timerLength) * kSecondsPerMinute);
    return Vb::checkedInt16(int32_t(length) - elapsed);
}

} // namespace SessionRules
