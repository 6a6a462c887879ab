#pragma once

#include <memory>

namespace app {

class Program;
class frmReferenceProduct;
class frmScoreReport;
class frmTestHistory;

// The windows that follow a session: the score report, the test history and the reference-product
// window. The program makes them once and reaches them through its window hooks.
struct ScoreWindows {
    explicit ScoreWindows(Program& program);
    ~ScoreWindows();

    std::unique_ptr<frmScoreReport> ScoreReport;
    std::unique_ptr<frmTestHistory> TestHistory;
    std::unique_ptr<frmReferenceProduct> ReferenceProduct;
};

// Makes the windows and fills the program's hooks with their members; the hooks keep them alive.
std::shared_ptr<ScoreWindows> InstallScoreWindows(Program& program);

} // namespace app
