#pragma once

#include "shell/CError.h"
#include "shell/Form.h"

#include "engine/history/ScoreHistoryObjective.h"
#include "engine/history/ScoreHistoryRecord.h"

#include "TableArray.h"

#include <QFont>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

class CTest;
class QTableWidget;
class QTabWidget;

namespace app {

class RunningProgram;

// The score report: ends and scores the session and records it in the history database (the live
// view), or shows a session recorded earlier (the historical view), on three tabs: scores,
// recommendations and learning plan.
class frmScoreReport : public Form {
public:
    explicit frmScoreReport(RunningProgram& program) : m_program(program) {}

    // Live (false): builds and records the report of the current session once; later calls show
    // it again. Historical (true): shows the stored record and objective rows; writes nothing.
    void Display(bool pblnTestHistoryRequest, const ScoreHistoryRecord& pScoreHistory = {},
                 const std::vector<ScoreHistoryObjective>& pScoreHistoryObjs = {});
    // Puts the current learning-plan cell on the clipboard; on any other tab empties it.
    void CopyGridCellContents();
    bool EnableCopyCellMenu() const { return m_copyCell; }

    // The session's record in the form the history database is handed it.
    QVariantList ScoreHistoryArray() const { return m_scoreHistory.toRow(); }
    const QVariant& LearningPlanArray() const { return m_learningPlan; }
    // True while the live report waits to be written to the history database.
    bool RecordPending() const { return m_recordPending; }

    // The mentoring links 1 (live tutor), 2 (FAQ) and 3 (message board); their labels stay hidden
    // in both views.
    void lblSabrel_Click(int index);
    // Puts the small logo at the right-hand end of the banner row.
    void PositionLogo();

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Load() override;
    void Form_Unload() override;
    void Form_Event(QEvent& event) override;

private:
    void InitGrids();
    void LoadNonHistoricalView();
    void LoadHistoricalView();
    void LoadScoresFromHistory();
    QString GetElapsedTime() const;
    // The score is formed from the counts, rounded once (ScoreRules::SessionPercent), not from
    // the engine's 1000-point score, which is rounded already.
    void LoadScores(TableArray& scoreArray);
    void LoadAdaptiveScores(TableArray& scoreArray, int percent);
    void AddToGrid(const QString& label, bool bold, int correct, int total,
                   std::optional<double> percentage = std::nullopt, bool growLongRows = true);
    void LoadRecommendations(int16_t overallPercent);
    void AddToRecommendationsGrid(const QString& name, bool bold, const QString& advice,
                                  const QString& description, const QString& link);
    void LoadLearningPlan();
    // Ends the session in the engine; an end that its record file refuses is offered at once
    // (RecordEnd), and the session is over all the same.
    void EndSession(CTest& test);
    // What the report still owes, offered again when it is shown again (lastOffer false) or
    // closes (true): the session's end, unless the report has just been built, then the results.
    void OfferPendingWrites(bool lastOffer, bool endToo);
    // The session's end for its record file (failed: the end's own try, failed already) and the
    // results for the history database, each as a PendingWrite; a failure that no Retry can mend
    // is reported and the report goes on.
    void RecordEnd(bool lastOffer, std::exception_ptr failed = nullptr);
    void RecordSession(bool lastOffer);
    void SetTestNames(const QString& testName, const QString& vendorCode);
    void SwitchTab(int index, bool on);
    void Form_Resize();

    void btnPrint_Click(int index);
    void btnReviewAnswers_Click(int index);
    void btnRetake_Click(int index);
    void btnTakeDifferentTest_Click(int index);
    void grdRecommendations_Click(int row, int column);
    void grdLearningPlan_Click(int row, int column);

    QTableWidget* Grid(const QString& name) const;
    QTabWidget* Tabs() const;

    RunningProgram& m_program;
    CError m_err;
    bool m_historyRequest = false;
    ScoreHistoryRecord m_scoreHistory;
    std::vector<ScoreHistoryObjective> m_scoreObjectives;
    QVariant m_learningPlan;
    bool m_copyCell = false;
    // The bar column's font: small enough for 80 bullets.
    QFont m_barFont;
    bool m_recordPending = false;
    int32_t m_recordID = 0;
    // The session of the live report, kept while the report stands: its end may still have to
    // be recorded when the report closes after the program has let the test go.
    std::shared_ptr<CTest> m_session;
};

} // namespace app
