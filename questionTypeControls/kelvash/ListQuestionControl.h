#pragma once

#include "QuestionControl.h"
#include "Twips.h"

#include <QPointer>
#include <optional>

class ItemListView;
class QPushButton;

// The list code that the build-and-reorder, build-list and reorder-list controls share: the answer
// list List1, optionally the choice list List2 with "<<" and ">>" and drag and drop between the
// two, optionally "Up" and "Down" on the answer list, and the answer string of the answer list.
class ListQuestionControl : public QuestionControl {
public:
    // Each control's face, in twips; a part left out is not built.
    struct Design {
        double width = 0;
        double height = 0;
        Twips::Rect answerList;
        std::optional<Twips::Rect> choiceList;
        std::optional<Twips::Rect> moveUp;
        std::optional<Twips::Rect> moveDown;
        std::optional<Twips::Rect> moveIn;
        std::optional<Twips::Rect> moveOut;
        // The children's names in tab order.
        QStringList tabOrder;
        // Whether an answer item with an empty text is written into the answer string.
        bool writeEmptyTexts = false;
        // Whether a click on the answer list marks its selected item with the drop highlight.
        bool clickMarks = false;
    };

    // The two-list kinds take their two headers and the choices (a comma list), in the kind's
    // order; ShowAnswer's answer is the answer list's texts as a comma list. The reorder list,
    // which has one list, takes its own values.
    void Init(const QStringList& pvValues) override;
    void ShowAnswer(const QStringList& pvValues, const QString& psAnswer) override;
    QString CompileAnswer() override;
    // An item in the answer list that the answer string names.
    bool HoldsAnswer() const override;
    // A list without choices whose every order the moves reach gives the one answer: each run of
    // texts between items without one is of one text, letter case aside.
    bool HoldsOnlyAnswer() const override;

protected:
    ListQuestionControl(const Design& design, QWidget* parent);

    // Fills the lists for a fresh answer: both headers (List2's only when there is a choice list),
    // the column width from the texts, and the texts into the choice list, or into the answer list
    // of a control without one. Clears the changed flag.
    void FillLists(const QString& psChoiceHeader, const QString& psAnswerHeader,
                   const QString& psItems);
    // Fills the lists as FillLists does and shows psAnswer in the answer list; each of its texts
    // takes the first choice of the same text out of the choice list.
    void FillListsWithAnswer(const QString& psChoiceHeader, const QString& psAnswerHeader,
                             const QString& psItems, const QString& psAnswer);

    void ApplyEnabled(bool pbEnabled) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill(const QString& psChoiceHeader, const QString& psAnswerHeader, const QString& psItems,
              const QStringList& answer);
    QPushButton* makeButton(const QString& name, const QString& caption, const Twips::Rect& place,
                            void (ListQuestionControl::*action)());
    void MoveUp();
    void MoveDown();
    void MoveIn();
    void MoveOut();
    void exchangeWithNeighbour(int step);
    // Moves the selected item of source behind item `behind` of target (at the end when -1);
    // whether there was one to move.
    bool transfer(ItemListView& source, ItemListView& target, int behind);
    ItemListView* listUnder(const QPoint& globalPoint) const;
    void dragOver(const QPoint& globalPoint);
    void drop(const QPoint& globalPoint);

    Design m_design;
    ItemListView* m_answerList = nullptr;
    ItemListView* m_choiceList = nullptr;
    QList<QPushButton*> m_buttons;
    QPointer<ItemListView> m_dragSource;
};
