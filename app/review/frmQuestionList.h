#pragma once

#include "shell/CError.h"
#include "shell/Form.h"

#include <QHash>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <memory>
#include <unordered_map>

class CQuestion;
class CQuestions;
class CTest;
class QTableWidget;
class QTableWidgetItem;

namespace app {

class RunningProgram;

// The review screen of a session: one grid row per question (status picture, mark box, original
// number, the start of the text), the legend with the counts per status and the current
// question, the sort order, the remaining time and the buttons that leave the list. Before the
// test is scored it lists only the section of the current question: the questions that share its
// case study. The object lives for the whole run; its widgets come and go with Load and Unload.
class frmQuestionList : public Form {
public:
    explicit frmQuestionList(RunningProgram& program);
    ~frmQuestionList() override;

    // Fills and shows the list with psCurrentQuestion's row current; an empty id keeps the
    // section of the previous Display.
    void Display(const QString& psCurrentQuestion);
    // Refills the grid in the navigation order that the main window has just set.
    void ReDisplayAfterSort();

    // The picture numbers of the module's status pictures that the grid and the legend show.
    enum Picture : int32_t {
        picMarked = 1,
        picNotMarked = 2,
        picAnswered = 9,
        picUnanswered = 10,
        picIncorrectUnanswered = 12,
        picIncorrect = 14,
        picCorrect = 16,
    };

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Load() override;

private:
    CTest& Test() const;
    CQuestions& Questions() const;
    QTableWidget& Grid() const;
    // A status picture, read once per fill.
    QPixmap Picture(int32_t plPicture);
    // The grid cell showing a status picture, built once per fill and copied into each row.
    const QTableWidgetItem& PictureCell(int32_t plPicture);
    // The number and text cells' looks, built once per fill and copied into each row.
    void BuildRowCells(const QTableWidget& poGrid);

    void ResetSortButton();
    void EnableButtons();
    // The main window's Previous and Next move from the listed question, as from the question
    // window; one that could only show this list again is disabled.
    void EnableMoves();
    void ShowMarkedButton();
    void DisplayLegend();
    // Widens the legend to its captions in the desktop's font; the grid moves aside.
    void FitLegend();
    void InitGrid();
    void FillGrid();
    QString GetObjectiveText(const QString& psObjectiveID);
    QString GetCaseStudyText(const QString& psCaseStudyID);
    void CheckMarkClicked(int piRow);
    void GoToQuestionSelected(int piRow);
    // The cells of a question's row; the fill hands over its grid and the test's state once.
    void SetGridGraphic(QTableWidget& poGrid, int piRow, const CQuestion& poQuestion,
                        bool pbTestOver);
    void SetGridRowMarked(QTableWidget& poGrid, int piRow, const CQuestion& poQuestion,
                          bool pbAdaptive);
    void SetGridRowQuestionNumber(QTableWidget& poGrid, int piRow, const CQuestion& poQuestion);
    void InitSabrelLinks();
    // frmQuestion.Display at the engine's current question, as a review shows it.
    void ShowQuestion(bool pbDisplayQuestionListButton);
    // The original number that a grid row shows; 0 for a heading row.
    int16_t RowQuestionNumber(int piRow) const;

    void Form_Resize();
    void grdQuestionList_Click(int piRow, int piColumn);
    void grdQuestionList_DblClick(int piRow);
    void grdQuestionList_KeyPress(int piKeyAscii);
    void btnReviewMarked_Click();
    void btnEndTest_Click();
    void btnEnd_Click();
    void btnNextCase_Click();
    void btnSortBy_Click();
    void btnOptions_Click();
    void btnPrint_Click();
    void lblLegend_Click();
    void lblSabrel_Click(int piIndex);

    RunningProgram& m_program;
    CError m_err;

    // The state between calls.
    QString m_currentQuestionID;
    QString m_sectionCaseStudyID;
    QString m_lastListedID;
    bool m_lastSection = false;
    QHash<int32_t, QPixmap> m_pictures;
    std::unordered_map<int32_t, std::unique_ptr<QTableWidgetItem>> m_pictureCells;
    std::unique_ptr<QTableWidgetItem> m_numberCell;
    std::unique_ptr<QTableWidgetItem> m_textCell;
    std::unique_ptr<QTableWidgetItem> m_currentTextCell;
};

} // namespace app
