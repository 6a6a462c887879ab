#pragma once

#include "engine/history/ScoreHistoryObjective.h"
#include "engine/history/ScoreHistoryRecord.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <vector>

namespace app {

// The members of the windows that the main window's commands reach but that live in the other
// areas of the program (question window, question list, score report, profile and in-test options
// windows, printing). Each area fills its entries when its window object is made; an entry that
// no area has filled yet does nothing when called.
struct WindowHooks {
    // frmQuestion: hands the shown question's answer and mark to the engine.
    std::function<void()> QuestionProcessQuestion;
    // frmQuestion: "Previous", "Next", or an empty text for the go-to dialog.
    std::function<void(const QString& psDirection)> QuestionAdvanceQuestion;
    // frmQuestion.Display. The test-options window shows the first question of a new session
    // with it; the main window's commands show the current question again (no question ID and
    // false for the last two flags).
    std::function<void(bool pbGraphicsMode, bool pbShowCorrect, const QVariant& pvQuestionID,
                       bool pbInitializeAdaptiveQuestNumOrder, bool pbDisplayQuestionListButton)>
        QuestionDisplayFull;
    // frmQuestion: one second of the count-down, which scores the test at zero.
    std::function<void()> QuestionUpdateTimer;
    // frmQuestion.CaseStudyID: the case study of the shown question, "" for none.
    std::function<QString()> QuestionCaseStudyID;
    // frmQuestionList: shows the session's questions with psCurrentQuestion's row current.
    std::function<void(const QString& psCurrentQuestion)> QuestionListDisplay;
    std::function<void()> QuestionListReDisplayAfterSort;
    // frmKvGoTo.Display: the modal go-to dialog.
    std::function<void()> GoToDisplay;
    // frmCaseStudy: shows the case study of the question window's question, in front; a window
    // that shows another case study is built afresh.
    std::function<void()> CaseStudyDisplay;
    // Unloads the case-study window and its exhibit window.
    std::function<void()> CaseStudyUnload;
    // frmScoreReport: the live report (false, no record) or a past session's.
    std::function<void(bool pblnTestHistoryRequest, const ScoreHistoryRecord& pScoreHistory,
                       const std::vector<ScoreHistoryObjective>& pScoreHistoryObjs)>
        ScoreReportDisplay;
    std::function<void()> ScoreReportCopyGridCellContents;
    // frmTestHistory: the candidate's past sessions.
    std::function<void()> TestHistoryDisplay;
    // frmReferenceProduct: one reference product of the loaded test, by its ID.
    std::function<void(const QString& psReferenceProductID)> ReferenceProductDisplay;
    // frmOptions: the in-test options dialog.
    std::function<void()> InTestOptionsDisplay;
    // frmUserProfile: 2 updates the current profile.
    std::function<void(int16_t piMode)> UserProfileDisplay;
    // frmAbout: the about box of the loaded test.
    std::function<void()> AboutCurrentTestDisplay;
    // The print request: starts the printing program when needed and shows its options.
    std::function<void(bool pbPrintCurrentQuestion, bool pbTestHistoryRequest,
                       bool pbHistoricalPrintScoreRequest, const ScoreHistoryRecord& pScoreHistory,
                       const std::vector<ScoreHistoryObjective>& pScoreHistoryObjectives,
                       bool pbHistoricalPrintLearningPlanRequest, const QVariant& pvLearningPlan)>
        Print;
    // Drops the printing program, when one was started.
    std::function<void()> ReleasePrinter;
    // A private-label Help-menu entry with an extra part: the product-update request.
    std::function<void(const QString& psCaption, const QString& psTarget, const QString& psExtra)>
        PostProductUpdateRequest;
};

} // namespace app
