#pragma once

#include "engine/history/ScoreHistoryObjective.h"
#include "engine/history/ScoreHistoryRecord.h"

#include <QVariant>
#include <memory>
#include <vector>

class CKvPrintSpooler;

namespace app {

class RunningProgram;

// The print requests of frmMain.MenuPrint: the printing layer's spooler is made at the first
// request, handed the loaded test (or a past session's report) and asked to show its print
// options; it is dropped when the test goes, when a request fails and when the program closes.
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

private:
    RunningProgram& m_program;
    std::unique_ptr<CKvPrintSpooler> m_spooler;
};

} // namespace app
