#include "ScoreWindows.h"

#include "frmReferenceProduct.h"
#include "frmScoreReport.h"
#include "frmTestHistory.h"

namespace app {

ScoreWindows::ScoreWindows(RunningProgram& program)
    : ScoreReport(std::make_unique<frmScoreReport>(program)),
      TestHistory(std::make_unique<frmTestHistory>(program)),
      ReferenceProduct(std::make_unique<frmReferenceProduct>(program))
{
}

ScoreWindows::~ScoreWindows() = default;

} // namespace app
