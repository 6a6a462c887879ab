/*
 * Builds the three score windows and connects the program's window hooks to them, so other code
 * reaches these windows only through the hooks.
 */
#include "ScoreWindows.h"

#include "frmReferenceProduct.h"
#include "frmScoreReport.h"
#include "frmTestHistory.h"
#include "shell/Program.h"

namespace app {

ScoreWindows::ScoreWindows(Program& program)
    : ScoreReport(std::make_unique<frmScoreReport>(program)),
      TestHistory(std::make_unique<frmTestHistory>(program)),
      ReferenceProduct(std::make_unique<frmReferenceProduct>(program))
{
}

ScoreWindows::~ScoreWindows() = default;

std::shared_ptr<ScoreWindows> InstallScoreWindows(Program& program)
{
    // Each hook lambda holds a copy of this shared pointer, so the windows stay alive while any
    // hook set here remains installed, even if the returned pointer is dropped.
    auto windows = std::make_shared<ScoreWindows>(program);
    WindowHooks& hooks = program.Hooks;
    hooks.ScoreReportDisplay = [windows](bool history, const ScoreHistoryRecord& record,
                                         const std::vector<ScoreHistoryObjective>& objectives) {
        windows->ScoreReport->Display(history, record, objectives);
    };
    hooks.ScoreReportCopyGridCellContents = [windows] {
        windows->ScoreReport->CopyGridCellContents();
    };
    hooks.TestHistoryDisplay = [windows] { windows->TestHistory->Display(); };
    hooks.ReferenceProductDisplay = [windows](const QString& id) {
        windows->ReferenceProduct->Display(id);
    };
    return windows;
}

} // namespace app
