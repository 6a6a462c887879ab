#pragma once

#include <memory>

namespace app {

class RunningProgram;
class frmReferenceProduct;
class frmScoreReport;
class frmTestHistory;

// The windows that follow a session: the score report, the test history and the reference-product
// window. The program makes them once and owns them.
struct ScoreWindows {
    explicit ScoreWindows(RunningProgram& program);
    ~ScoreWindows();

    std::unique_ptr<frmScoreReport> ScoreReport;
    std::unique_ptr<frmTestHistory> TestHistory;
    std::unique_ptr<frmReferenceProduct> ReferenceProduct;
};

} // namespace app
