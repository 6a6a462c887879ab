/*
 * Turns the choices on the test-options windows into the values a session starts with, and checks
 * them first. ShowPermittedModes decides which mode pages remain, and FillChoiceLists and
 * FillObjectives fill the Custom page. For Study and Certification, TimerLength, TimerMode,
 * DisplayAnswerMode and ObjectiveIds return fixed values or values from the test. For Custom they
 * read the page, and TimerMode and DisplayAnswerMode read back the item data that FillChoiceLists
 * stored; before that fill, the combos have no data and give 0. The pbTicking flag belongs to the
 * window, and these functions set it only while they change tick states themselves. StartSession
 * passes a SessionSettings to the loaded test's StartTest.
 */
#include "TestModeChoices.h"

#include "shell/CError.h"
#include "shell/RunningProgram.h"

#include "engine/common/CCommon.h"
#include "engine/common/EngineTypes.h"
#include "engine/common/ErrorCodes.h"
#include "engine/common/Trap.h"
#include "engine/history/CTestRecord.h"
#include "engine/session/CCaseStudys.h"
#include "engine/session/CObjective.h"
#include "engine/session/CObjectives.h"
#include "engine/session/CTest.h"

#include "AppError.h"
#include "ObjectRef.h"
#include "VbConvert.h"
#include "WidgetListBoxFiller.h"
#include "WidgetListControl.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>

namespace app::TestModeChoices {

void ShowPermittedModes(const QString& psPermittedModes, const std::shared_ptr<CTest>& poTest,
                        QTabWidget& poStrip, const QString& psAdaptiveCaption,
                        const std::function<void(const QString&)>& poRemoveTab)
{
    // The case-study count is read before any page is removed. Any count of one or more removes
    // the adaptive page, even when '4' is permitted.
    const int32_t caseStudies = objectRef(poTest).CaseStudys()->Count();
    const auto permits = [&](char digit) { return psPermittedModes.contains(QChar(digit)); };
    // Each mode is one digit anywhere in the permitted-modes text: '1' Study, '2' Certification,
    // '3' Custom, '4' Adaptive. For example, "13" removes the Certification and Adaptive pages and
    // keeps Study and Custom.
    if (!permits('2'))
        poRemoveTab(QStringLiteral("C&ertification Mode"));
    if (!permits('3'))
        poRemoveTab(QStringLiteral("C&ustom Mode"));
    if (!permits('1'))
        poRemoveTab(QStringLiteral("&Study Mode"));
    // An adaptive session cannot follow a case study's scenario.
    if (!permits('4') || caseStudies >= 1)
        poRemoveTab(psAdaptiveCaption);
    // With every page removed there is nothing to offer, so this raises InvalidProcedureCall;
    // otherwise index 0 is the first page that remains.
    if (poStrip.count() == 0)
        RuntimeError::raise(RuntimeError::InvalidProcedureCall,
                            QStringLiteral("This test offers none of the testing modes."));
    poStrip.setCurrentIndex(0);
}

QVariant TimerLength(int16_t piTestingMode, const std::shared_ptr<CTest>& poTest,
                     const QLineEdit& poTimerLength)
{
    switch (piTestingMode) {
    case tstStudy:
        return QVariant(int16_t(0));
    case tstCert:
        return QVariant(objectRef(poTest).TimerLength());
    case tstCustom: {
        const QString text = poTimerLength.text();
        if (text.isEmpty())
            return QVariant(int16_t(0));
        // A typed "750" gives 500 and "30" gives 30.
        return QVariant(std::min<int16_t>(Vb::toInt16(text), 500));
    }
    // Adaptive, like any mode not listed above, gets a null QVariant rather than 0.
    default:
        return QVariant();
    }
}

int16_t TimerMode(int16_t piTestingMode, const QComboBox& poTimerSettings)
{
    switch (piTestingMode) {
    case tstStudy:
        return timrOff;
    case tstCert:
        return timrGraphics;
    case tstCustom:
        // Custom reads the item data that FillChoiceLists stored (timrGraphics or timrOff); before
        // the combo is filled, the data is invalid and converts to 0.
        return int16_t(poTimerSettings.currentData().toInt());
    default:
        return 0;
    }
}

int16_t DisplayAnswerMode(int16_t piTestingMode, const QComboBox& poAnswers)
{
    switch (piTestingMode) {
    case tstStudy:
        return ansrWhenPrompted;
    case tstCert:
        return ansrWhenComplete;
    case tstCustom:
        // The Custom answer combo holds one of the four ansr values as item data.
        return int16_t(poAnswers.currentData().toInt());
    default:
        return 0;
    }
}

QVariantList ObjectiveIds(int16_t piTestingMode, const std::shared_ptr<CTest>& poTest,
                          QListWidget& poObjectives, CCommon& poCommon)
{
    // The list always starts with a null entry, so a size of 1 means no objective was gathered;
    // this is the test ObjectiveArray makes.
    QVariantList ids{QVariant()};
    if (piTestingMode == tstStudy || piTestingMode == tstCert) {
        CObjectives& objectives = *objectRef(poTest).Objectives();
        // The test's objectives are taken by position from 1 up to and including Count.
        for (int32_t position = 1; position <= objectives.Count(); ++position)
            ids.append(objectives.Item(position, QString())->ObjectiveID());
        return ids;
    }
    // Every mode other than Study and Certification, Adaptive included, takes the ticked rows. The
    // list's current row is left on the last ticked row.
    for (int row = 0; row < poObjectives.count(); ++row) {
        if (poObjectives.item(row)->checkState() != Qt::Checked)
            continue;
        poObjectives.setCurrentRow(row);
        ids.append(poCommon.FindStringIDFromListIndex(WidgetListControl(poObjectives)));
    }
    return ids;
}

QVariant ObjectiveArray(CError& poErr, const QString& psClass, int16_t piTestingMode,
                        const std::shared_ptr<CTest>& poTest, QListWidget& poObjectives,
                        CCommon& poCommon)
{
    // Anything raised inside, including the check below, passes on under the caller's class and
    // the procedure name GetObjectiveArray.
    return passApplicationErrors(poErr, psClass, QStringLiteral("GetObjectiveArray"), [&] {
        const QVariantList ids = ObjectiveIds(piTestingMode, poTest, poObjectives, poCommon);
        if (ids.size() == 1)
            poErr.RaiseApplicationErr(psClass, QStringLiteral("GetObjectiveArray"),
                                      errNotInitialized,
                                      QStringLiteral("At least one objective must be selected."));
        return QVariant(ids);
    });
}

void FillChoiceLists(QComboBox& poAnswers, QComboBox& poTimerSettings, QComboBox& poGraphics)
{
    // Each combo is cleared first, so filling twice does not duplicate entries. Each entry keeps
    // its int16 value as item data, which TimerMode and DisplayAnswerMode read back.
    const auto fill = [](QComboBox& combo,
                         std::initializer_list<std::pair<QString, int16_t>> entries) {
        combo.clear();
        for (const auto& [text, value] : entries)
            combo.addItem(text, value);
        combo.setCurrentIndex(0);
    };
    fill(poAnswers,
         {{QStringLiteral("Let me ask for each answer."), ansrWhenPrompted},
          {QStringLiteral("Do not display any answers until the test is complete."),
           ansrWhenComplete},
          {QStringLiteral("Autodisplay answers to incorrect responses."), ansrWhenIncorrect},
          {QStringLiteral("Autodisplay answers to any response."), ansrAll}});
    fill(poTimerSettings, {{QStringLiteral("On"), timrGraphics}, {QStringLiteral("Off"), timrOff}});
    // By their captions, the graphics value 1 means inline and 2 means a separate window.
    fill(poGraphics, {{QStringLiteral("Include graphics on same page as question (inline)"), 1},
                      {QStringLiteral("Display graphics in a separate window"), 2}});
}

void FillObjectives(QListWidget& poObjectives, const CTest& poTest, bool& pbTicking)
{
    WidgetListBoxFiller filler(poObjectives);
    poTest.Objectives()->FillAllObjectiveIDs(filler);
    // QListWidget reports every check-state change through itemChanged, so the flag stays set
    // through the whole loop and is cleared only after the last row.
    pbTicking = true;
    for (int row = 0; row < poObjectives.count(); ++row) {
        QListWidgetItem* item = poObjectives.item(row);
        // The checkable flag is added to whatever flags the filler set, and each row then starts
        // unticked.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    pbTicking = false;
}

void TickAllObjectives(QListWidget& poObjectives, bool& pbTicking)
{
    pbTicking = true;
    for (int row = 0; row < poObjectives.count(); ++row)
        poObjectives.item(row)->setCheckState(Qt::Checked);
    pbTicking = false;
}

void LockObjectiveChoice(bool pbMissedQuestionMode, QRadioButton& poAll, QRadioButton& poSome,
                         QListWidget& poObjectives, bool& pbTicking)
{
    if (pbMissedQuestionMode) {
        poAll.setChecked(true);
        TickAllObjectives(poObjectives, pbTicking);
        // Clearing the current row leaves no objective highlighted in the locked list.
        poObjectives.setCurrentRow(-1);
    }
    // Leaving missed-question mode only enables the three controls again; the "all" choice and the
    // ticks set above stay as they are.
    for (QWidget* control : std::initializer_list<QWidget*>{&poAll, &poSome, &poObjectives})
        control->setEnabled(!pbMissedQuestionMode);
}

void CheckQuestionCount(CError& poErr, const QString& psClass, int16_t piTestingMode,
                        bool pbMissedQuestionMode, QLineEdit* poCount,
                        const std::shared_ptr<CTest>& poTest, const QListWidget& poObjectives,
                        CountRange peRange)
{
    const QString procedure = QStringLiteral("CheckDefaultQuestions");
    passApplicationErrors(poErr, psClass, procedure, [&] {
        // poCount is dereferenced only after this return, so these modes never read the box.
        if (piTestingMode == tstCert || piTestingMode == tstAdaptive || pbMissedQuestionMode)
            return;
        QLineEdit& box = *poCount;
        if (box.text().isEmpty())
            return;
        const CTest& test = objectRef(poTest);
        const int16_t count = Vb::toInt16(box.text());
        const int16_t total = test.TotalQuestions();
        // The range holds for the test's own default as well: a default above the test's
        // questions is no count a session can have.
        if (peRange == CountRange::TestQuestions && (count > total || count <= 0)) {
            // The text is selected and the box focused before raising, so the candidate can retype
            // at once. For a test of 50 questions, both 0 and 51 fail here.
            box.selectAll();
            box.setFocus();
            poErr.RaiseApplicationErr(
                psClass, procedure, errNotInitialized,
                QStringLiteral("Number of questions must be greater than zero and less than or "
                               "equal to ") +
                    QString::number(total) + u'.');
        }
        // The test's own default count is accepted without the per-objective check below.
        if (count == test.DefaultQuestions())
            return;
        const bool custom = piTestingMode == tstCustom;
        int32_t objectives = 0;
        if (custom) {
            for (int row = 0; row < poObjectives.count(); ++row)
                if (poObjectives.item(row)->checkState() == Qt::Checked)
                    ++objectives;
        } else {
            objectives = test.Objectives()->Count();
        }
        // Example: a test of 50 questions with 10 objectives and a typed count of 6 fails. The box
        // becomes 10, and the message asks for at least 10 questions instead of 6. A test with at
        // least as many objectives as questions skips this check.
        if (objectives >= total || count >= objectives)
            return;
        box.setText(QString::number(objectives));
        poErr.RaiseApplicationErr(
            psClass, procedure, errNotInitialized,
            QStringLiteral("This test engine returns a minimum of one question per test "
                           "objective.  The ") +
                QStringLiteral("test you requested contains ") + QString::number(objectives) +
                (custom ? QStringLiteral(" selected objectives.")
                        : QStringLiteral(" objectives.")) +
                QStringLiteral("  Therefore, your test must contain at least ") +
                QString::number(objectives) + QStringLiteral(" questions (instead of ") +
                QString::number(count) + QStringLiteral(")."));
    });
}

int32_t StartSession(RunningProgram& poProgram, int16_t piTestingMode, bool pbMissedQuestionMode,
                     const SessionSettings& poSettings)
{
    // Without a user profile, the customer ID is a null QVariant.
    const QVariant customerID =
        poProgram.UserProfile ? poProgram.UserProfile->UniqueID() : QVariant();
    // In missed-question mode, PrevSessionTestRecord is dereferenced without a check, so it must
    // be set; in other modes the ID list is empty.
    const QString missedIDs = pbMissedQuestionMode
                                  ? poProgram.PrevSessionTestRecord->MissedQuestionIDList()
                                  : QString();
    // The flag goes to the engine by pointer, as a QVariant holding the bool.
    QVariant missedFlag = pbMissedQuestionMode;
    // An empty caller marker: the engine logs its own failure and answers with its code.
    return int32_t(objectRef(poProgram.CurrentTest)
                       .StartTest(piTestingMode, poSettings.changeAnswers,
                                  poSettings.displayAnswerMode, poSettings.graphicsInline,
                                  QString(), poSettings.objectives, poSettings.questions,
                                  poSettings.timerLength, poSettings.timerMode, customerID, 0,
                                  QVariant(poSettings.randomize), &missedFlag, missedIDs,
                                  QString()));
}

int16_t MissedQuestionTotal(const RunningProgram& poProgram)
{
    // Without a previous session record, the total is 0.
    return poProgram.PrevSessionTestRecord
               ? poProgram.PrevSessionTestRecord->MissedQuestionTotal()
               : 0;
}

} // namespace app::TestModeChoices
