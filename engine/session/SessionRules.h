#pragma once

#include <QDateTime>
#include <QVariant>
#include <cstdint>

// The arithmetic and decisions of a running session that do not depend on the test object's
// state, kept apart so that each reads as one rule.
namespace SessionRules {

// Whether the question window moves on after an answer was checked; false keeps it on the
// question to show the answer: after a wrong answer when answers show on incorrect ones
// (DisplayAnswerMode 3), after every answer when they always show (4).
bool moveOnAfterAnswer(int16_t displayAnswerMode, bool correct);

// The session's percent on the 1000-point scale: correct / base * 1000 in double precision,
// unrounded; the 16-bit 0 while nothing is answered.
QVariant percentScore(int16_t correct, int16_t answered, int16_t base);

// Whether a rounded score reaches the passing score (1000-point scale). An adaptive score is on
// the 100-point scale, so the passing score is divided by 10 first, without rounding.
bool passed(int16_t score, int16_t passingScore, bool adaptive);

// Seconds left of a timer of timerLength minutes started at timerStart: the whole-second
// boundaries passed are taken off. 16-bit throughout: past 32,767 seconds it fails with an
// overflow. Goes below 0 once the time is up.
int16_t secondsRemaining(const QDateTime& timerStart, const QDateTime& now, int16_t timerLength);

} // namespace SessionRules
