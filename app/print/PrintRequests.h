#pragma once

#include "engine/history/ScoreHistoryObjective.h"
#include "engine/history/ScoreHistoryRecord.h"

#include <QVariant>
#include <memory>
#include <vector>

class CKvPrintSpooler;
class frmPrintOptions;

namespace app {

class RunningProgram;

// The print requests of frmMain.MenuPrint: the printing layer's spooler is made at the first
// request, handed the loaded test (or a past session's report) and asked to show its print
// options; it is dropped when the test goes, when a request fails and when the program closes.
// The print options are one window beside the session: a further request for the same session
// brings it forward, and the end of a session that was running when it was filled closes it.
class PrintRequests {
public:
    explicit PrintRequests(RunningProgram& program);
    ~PrintRequests();
    PrintRequests(const PrintRequests&) = delete;
    PrintRequests& operator=(const PrintRequests&) = delete;

    void Print(bool pbPrintCurrentQuestion, bool pbTestHistoryRequest,
               bool pbHistoricalPrintScoreRequest, const ScoreHistoryRecord& pScoreHistory,
               const std::vector<ScoreHistoryObjective>& pScoreHistoryObjectives,
               bool pbHistoricalPrintLearningPlanRequest, const QVariant& pvLearningPlan);
    // Drops the spooler, when one was made.
    void ReleasePrinter();
    // The loaded test's session ends: print options filled while it ran close as Cancel closes
    // them, so that no job prints an ended session with choices made for a running one.
    void SessionEnding();

private:
    // The print options, when they are up for the loaded test's session.
    frmPrintOptions* OptionsShownForLoadedTest() const;

    RunningProgram& m_program;
    std::unique_ptr<CKvPrintSpooler> m_spooler;
};

} // namespace app
