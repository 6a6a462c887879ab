/*
 * Starts a session in a fixed order: timer, menus, record row, in-progress flag, first question.
 * On any exception it rolls those steps back and rethrows. The record row is written before the
 * test is marked in progress, so a refused row leaves no session running.
 */
#include "SessionBegin.h"

#include "RecordAtStart.h"

#include "shell/Form.h"
#include "shell/RunningProgram.h"
#include "shell/frmMain.h"

#include "engine/common/EngineTypes.h"
#include "engine/session/CTest.h"

#include "Clock.h"
#include "ObjectRef.h"
#include "StoredTime.h"

#include <QTimer>
#include <QVariant>

namespace app {
namespace {

void undoBegin(RunningProgram& program, CTest& test, const QString& timerStartTime) noexcept
{
    // Every step is guarded, because the function is noexcept and an exception escaping it would
    // terminate the program.
    try {
        frmMain& main = program.Main();
        if (QTimer* timer = main.Timer1())
            timer->stop();
        test.setTimerStartTime(timerStartTime);
        main.setTestInProgress(false);
        if (Form* question = Form::LoadedForm(QStringLiteral("frmQuestion")))
            question->Unload();
        main.MenuEnable(QStringLiteral("STARTUP"));
        main.MenuEnable(QStringLiteral("TESTOPTIONS"));
    } catch (...) {
        // The failure that stopped the start is the one to report.
    }
}

} // namespace

void BeginSession(RunningProgram& program, ::CError& err, const QString& className,
                  bool pbInitializeAdaptiveQuestNumOrder)
{
    CTest& test = objectRef(program.CurrentTest);
    // The start time is kept so that the undo can restore the value that a timed session
    // overwrites.
    const QString timerStartTime = test.TimerStartTime();
    try {
        frmMain& main = program.Main();
        if (test.TimerMode() != timrOff) {
            test.setTimerStartTime(StoredTime::text(Service<Clock>::get().now()));
            if (QTimer* timer = main.Timer1())
                timer->start();
        }
        main.MenuEnable(QStringLiteral("STARTTEST"));
        WriteRecordAtStart(err, className, test);
        main.setTestInProgress(true);
        program.QuestionDisplayFull(false, false, QVariant(), pbInitializeAdaptiveQuestNumOrder,
                                    false);
    } catch (...) {
        undoBegin(program, test, timerStartTime);
        throw;
    }
}

} // namespace app
