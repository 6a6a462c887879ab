#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The arithmetic of a session's score as the score report shows it and the printer prints it, apart
// from widgets and pages so that both use the same rules and they can be held against tables of
// cases.
namespace ScoreRules {

// The name of a testing mode as the report and the history show it; empty for a mode without one.
QString TestModeName(int16_t mode);

// The elapsed time as minutes and two-digit seconds ("62:05"). A timed session is capped at its
// timer length; an untimed one, or one whose timer length is 0, shows the time it took.
QString ElapsedText(int64_t seconds, int16_t timerLength, bool timed);

// ElapsedText of a session: from its timer's start to its end (both in the engine's stored form),
// timed unless its timer mode is off.
QString SessionElapsedText(const QString& timerStartTime, const QString& testEndTime,
                           int16_t timerLength, int16_t timerMode);

// correct / total as a whole percentage, rounded half to even; 0 for no questions.
int WholePercent(int correct, int total);

// The whole percentage a grid row shows: a given percentage unchanged, else correct / total
// rounded, where 99.5 to 99.99 stay 99 so that only a full score shows 100; 0 for no questions.
int GetScoreValue(int correct, int total, std::optional<double> percentage = std::nullopt);

// A session's score as the one whole percentage that stands for it wherever it is shown (the
// report's label and overall row, the history, the print, the overall recommendation): correct of
// counted rounded once, by the rule of GetScoreValue. Never from the 1000-point score, which is
// rounded already: 3 of 55 is 55 there, 5.5 %, but 5.45 % of the answers, so 5 %.
int SessionPercent(int correct, int counted);

// The correct answers a candidate needs: the passing share of the counted questions, rounded, and
// one more when the rounded count falls short of the share. 0 when nothing was counted.
int NeededToPass(int passingScore1000, int counted);

// needed / counted as a whole percentage (WholePercent).
int PassingPercentage(int needed, int counted);

// The bar of a grid row: percent x 0.8 bullets, rounded.
QString BulletBar(int percent);

// A ","-separated chapter list in reading order: numbered entries get the prefix ("Chapter ",
// "Module ") and come first, ordered by number; appendices follow in their own order; a list that
// mentions lessons keeps its order. Entries that are not plain numbers never stop the sort.
QString SortChapterList(const QString& text, const QString& prefix);

// Every word with a capital first letter and small letters after it.
QString ProperCase(const QString& text);

} // namespace ScoreRules
