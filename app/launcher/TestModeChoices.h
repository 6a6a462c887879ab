#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>

class CCommon;
class CTest;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTabWidget;

namespace app {
class CError;
class RunningProgram;
}

// What both test-options windows share: the modes a test offers, the Custom page's lists, the
// checks of the OK buttons, and the session settings that a testing mode and the Custom page
// decide (Study and Certification fix them, Custom takes them from the page). Members that fail
// raise under the calling window's class (psClass) and the window member named beside them.
namespace app::TestModeChoices {

// Removes, through poRemoveTab, the page of each mode that the permitted-modes text leaves out
// (and the adaptive page, psAdaptiveCaption, for a test with case studies), then shows the
// first page left; a test that offers none fails.
void ShowPermittedModes(const QString& psPermittedModes, const std::shared_ptr<CTest>& poTest,
                        QTabWidget& poStrip, const QString& psAdaptiveCaption,
                        const std::function<void(const QString&)>& poRemoveTab);

// None for Study, the test's own for Certification, the Custom page's box for Custom (blank is
// none, more than 500 minutes is 500), and no value at all for Adaptive.
QVariant TimerLength(int16_t piTestingMode, const std::shared_ptr<CTest>& poTest,
                     const QLineEdit& poTimerLength);
int16_t TimerMode(int16_t piTestingMode, const QComboBox& poTimerSettings);
int16_t DisplayAnswerMode(int16_t piTestingMode, const QComboBox& poAnswers);
// The objective IDs after an empty first entry: every objective of the test for Study and
// Certification, otherwise the ticked rows of the Custom page's list (each made the current row
// in turn, as the ID lookup reads the current row).
QVariantList ObjectiveIds(int16_t piTestingMode, const std::shared_ptr<CTest>& poTest,
                          QListWidget& poObjectives, CCommon& poCommon);
// The same IDs as the engine takes them; with none chosen it fails under "GetObjectiveArray".
QVariant ObjectiveArray(CError& poErr, const QString& psClass, int16_t piTestingMode,
                        const std::shared_ptr<CTest>& poTest, QListWidget& poObjectives,
                        CCommon& poCommon);

// The answer-display, timer and graphics choices of the Custom page, each on its first entry.
void FillChoiceLists(QComboBox& poAnswers, QComboBox& poTimerSettings, QComboBox& poGraphics);
// The test's objectives as rows that can be ticked, none ticked. pbTicking is set meanwhile, so
// that the window can tell its own ticks from the candidate's.
void FillObjectives(QListWidget& poObjectives, const CTest& poTest, bool& pbTicking);
void TickAllObjectives(QListWidget& poObjectives, bool& pbTicking);
// The Custom page's missed-question choice: a session of the missed questions takes them from
// every objective, so the objective choice is set to all and locked; otherwise it is free.
void LockObjectiveChoice(bool pbMissedQuestionMode, QRadioButton& poAll, QRadioButton& poSome,
                         QListWidget& poObjectives, bool& pbTicking);

// Whether a typed question count must also lie between one and the test's questions. The older
// options window hands any other count to the engine, which then asks all it has.
enum class CountRange { TestQuestions, Unchecked };

// The check of the question count that the candidate typed into poCount, the count box of the
// Study or Custom page ("CheckDefaultQuestions"): with CountRange::TestQuestions it must lie
// between one and the test's questions, and a count other than the test's default must leave
// one question per objective (the ticked ones on the Custom page). Nothing is checked for
// Certification and Adaptive, a missed-question session or an empty box.
void CheckQuestionCount(CError& poErr, const QString& psClass, int16_t piTestingMode,
                        bool pbMissedQuestionMode, QLineEdit* poCount,
                        const std::shared_ptr<CTest>& poTest, const QListWidget& poObjectives,
                        CountRange peRange);

// What the page decided for the session, in the order the window reads it.
struct SessionSettings {
    QVariant objectives;
    bool changeAnswers;
    int16_t displayAnswerMode;
    bool graphicsInline;
    int16_t questions;
    QVariant timerLength;
    int16_t timerMode;
    bool randomize;
};

// Starts the session of the loaded test for the candidate, of the previous session's missed
// questions when pbMissedQuestionMode is set; the engine's own code (0 for success).
int32_t StartSession(RunningProgram& poProgram, int16_t piTestingMode, bool pbMissedQuestionMode,
                     const SessionSettings& poSettings);
// The questions the previous session of the loaded test missed; 0 without one.
int16_t MissedQuestionTotal(const RunningProgram& poProgram);

} // namespace app::TestModeChoices
