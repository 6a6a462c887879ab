#pragma once

#include "QuestionControlArrays.h"
#include "SessionNotices.h"
#include "frmInstructions.h"
#include "frmKvGraphic.h"

#include "shell/CError.h"
#include "shell/Form.h"

#include "TableArray.h"
#include "Twips.h"

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class CQuestion;
class CTest;
class OrrinControl;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QRadioButton;
class QuestionControl;

namespace app {

class ClickLabel;
class RunningProgram;

// The window in which the candidate takes a running test, one question at a time: the question's
// number, text and picture, the answer area of its kind, the explanation with the study
// references, the buttons that mirror the main window's navigation commands, and the count-down.
// The object lives for the whole run and keeps the state of the shown question while its widgets
// come and go. Places and sizes are twips, converted to pixels only where a control is placed.
class frmQuestion : public Form {
public:
    explicit frmQuestion(RunningProgram& program);
    ~frmQuestion() override;

    // Fills and shows the window for one question: the engine's current question unless
    // pvQuestionID names one. pbGraphicsMode marks the correct answers; pbShowCorrect shows the
    // explanation.
    void Display(bool pbGraphicsMode, bool pbShowCorrect, const QVariant& pvQuestionID = {},
                 bool pbInitializeAdaptiveQuestNumOrder = false,
                 bool pbDisplayQuestionListButton = false);
    // Records the shown question's answer and moves "Next" or "Previous" (any letter case); an
    // empty direction is the go-to dialog's.
    void AdvanceQuestion(const QString& pvDirection);
    // Hands the shown question's answer and mark to the engine; true when the window may move on,
    // false when the question is to stay and show its answer. When the engine cannot record the
    // answer it raises an application error and the answer stays pending.
    bool ProcessQuestion();
    // Builds the single- or multiple-choice rows from the engine's answer text array.
    void DisplayAnswerQuesChoice(const TableArray& pvAnswerArray);
    // Builds the answer area of an interactive kind that a control answers, from the engine's
    // answer-text array of the shown question (element 0 unused).
    void DisplayAnswerQuesChoiceXml(const QVariantList& pvAnswerArray);
    // One second of the count-down: the label and bar, and at zero the scoring of the test.
    void UpdateTimer();
    QString CaseStudyID() const { return m_caseStudyID; }
    // The question is left and its case study put away with it: the next question of a case
    // study, this one's too, opens its case study again.
    void ForgetCaseStudy() { m_caseStudyID.clear(); }
    // Closes the question's exhibit window, whatever becomes of it.
    void UnloadQueGraphicForm();

    QString ShownQuestionID() const { return m_shownQuestionID; }
    int32_t ShownQuestionType() const { return m_shownQuestionType; }
    bool AnswersShown() const { return m_answersShown; }
    // Empty, or the pending answer with element 0 unused.
    const QVariant& UserAnswerArray() const { return m_userAnswerArray; }
    // The kind of the control whose candidate's copy last had the focus; 0 when none had it
    // since the last hand-over to the engine.
    int32_t FocusedControlType() const { return m_focusedControlType; }
    double AnswerControlWidth() const { return m_answerControlWidth; }

    // The height in twips of an answer row for that text, at 120 characters a line of 350: 350
    // up to one line, else the share of lines rounded half to even. The rows that the window
    // builds take the height of their rendered text instead.
    static int16_t CalculateRowHeight(const QString& psText);

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Load() override;
    void Form_Unload() override;
    void Form_Event(QEvent& event) override;

private:
    CTest& Test() const;
    std::shared_ptr<CQuestion> ShownQuestion() const;
    bool AdaptiveRunning() const;
    bool DebugMode() const;

    void Form_Resize();

    // Building the window.
    void BuildQuestionArea(QWidget& top);
    void BuildButtonBar(QWidget& bottom);
    // The hidden labels of the mentoring service's web links.
    void BuildWebLinkLabels(QWidget& top);
    // Shows Exit Test, in its place for a scored test, only once the test is over.
    void PlaceExitTest(bool pbTestOver);
    // Makes the button bar tall enough for its lowest shown button.
    void FitButtonBar();
    QAbstractButton* Button(const QString& psName) const;
    QLabel* Label(const QString& psName) const;
    QWidget& Top() const;

    // Placement in twips.
    void Place(QWidget& poControl, const Twips::Rect& place);
    void Move(QWidget& poControl, double left, double top);
    Twips::Rect PlaceOf(const QWidget* poControl) const;
    double Bottom(const QWidget* poControl) const;
    // The width of the visible part of the question area.
    double WindowWidth() const;
    double VisibleHeight() const;

    // Display and its parts.
    void DisplaySortLabel();
    void DisplayModeLabel();
    void DisplayMarked(bool pbMarked);
    void DisplayQuestionText();
    void DisplayQuestionGraphic();
    void DisplayAnswers();
    void ClearAnswers();
    void DisplayQuesBlank(const TableArray& pvAnswerArray);
    void DisplayUnavailableKind();
    // A question whose content the window or the engine cannot read: logged, and shown as one
    // that cannot be answered.
    void DisplayFaultyQuestion(const QString& psProcedure);
    // Tells the candidate, once per question and session, that the shown question is faulty.
    void TellFaultyQuestion();
    void DisplayExplanation();
    void HideExplanation();
    void DisplayReferences(int32_t plLeft, int32_t plTop);
    void ClearReferences();
    void LengthenTopFrameSize(int32_t plBottom);
    void InitScrollBars();
    void EnableButtons();
    double AnswerAreaBottom() const;
    QString ExplanationText(CQuestion& question) const;
    void SetMenuEntry(const QString& psName, bool pbEnabled, bool pbVisible) const;
    bool MenuEntryEnabled(const QString& psName, bool pbDefault) const;

    // The hosted question controls.
    void InitNewQuestControl();
    void UnloadAllNewQuestControls();
    void DisplayCorrectAnswerHeader(double plLeft, double plTop);
    // The single hot spot's answer area, from the engine's answer rows.
    void DisplayAnswerQuesMarlix(const TableArray& pvAnswerArray);
    // The test's picture folder inside the Tests folder, which the picture controls read from.
    QString PictureFolder() const;
    // Element 1 of the shown kind's array: the candidate's copy.
    QuestionControl* CandidateControl() const;
    // Stores the candidate's copy's answer in the answer array, by the rules of the shown kind,
    // once the candidate changed it; a copy he emptied again empties the array.
    void RecordControlAnswer();
    // Stores what the candidate's copy compiles, as it stands, in element 1 of the answer array.
    void RecordXmlAnswer();
    // Records once more the answer of the control that last had the focus, before the answer
    // goes to the engine. A control that cannot give its answer keeps the candidate on the
    // question: nothing stale is handed over.
    void CommitControlAnswer();
    void QuestionCtrl_GotFocus(const QString& psArrayName, int piIndex);
    void QuestionCtrl_LostFocus(const QString& psArrayName, int piIndex);

    // Choice rows.
    QPixmap AnswerPicture(const QString& psGraphicName) const;
    void MarkCorrectPicture(QWidget& poPicture);

    // Event handlers; each ends its error chain with a message box.
    void chkAnswer_Click(int piIndex, bool pbChecked);
    void optAnswer_Click(int piIndex, bool pbChecked);
    void imgAnswer_Click(int piIndex);
    void txtAnswer_Change(const QString& psText);
    void lblReference_Click(int piIndex);
    void lblSort_Click();
    void btnCalculator_Click();
    void btnJumpToGraphic_Click();
    void FitBesideExhibit();
    void ExpireTimer();

    RunningProgram& m_program;
    CError m_err;

    // The state of the shown question, kept while the widgets are unloaded.
    QString m_shownQuestionID;
    int32_t m_shownQuestionType = 0;
    bool m_answersShown = false;
    QString m_caseStudyID;
    QVariant m_userAnswerArray;
    int16_t m_adaptiveQuestionNumber = 0;
    // The references of the shown question, as the engine gave them last.
    TableArray m_references;
    int32_t m_focusedControlType = 0;
    double m_answerControlWidth = 0;
    QuestionControlArrays m_controls;
    SessionNotices m_contentNotices;
    SessionNotices m_faultNotices;
    // Set while the count-down scores the test, so that a tick inside it does nothing.
    bool m_expiring = false;
    // The question's exhibit and instructions windows.
    frmKvGraphic m_kvGraphic;
    frmInstructions m_instructions;

    // The widgets of the loaded window.
    QHash<const QWidget*, Twips::Rect> m_places;
    double m_topHeight = 0;
    OrrinControl* m_question = nullptr;
    OrrinControl* m_explanation = nullptr;
    std::vector<OrrinControl*> m_lblEnhancedAnswer;
    std::vector<ClickLabel*> m_imgAnswer;
    std::vector<QCheckBox*> m_chkAnswer;
    std::vector<QRadioButton*> m_optAnswer;
    std::vector<QLabel*> m_lblAnswer;
    std::vector<ClickLabel*> m_lblReference;
};

} // namespace app
