/*
 * Builds a list question from a Design: the answer list, an optional choice list, and the move
 * buttons the design names, each wired to its move and kept for enabling and disabling. Filling
 * sets both headers to one shared column width and splits the comma lists into the lists, taking
 * out of the choices what the answer already uses. Up/Down exchanges, "<<"/">>" transfers and drag
 * and drop through viewport event filters all mark the control changed. CompileAnswer writes the
 * answer list's texts as answer XML.
 */
#include "ListQuestionControl.h"

#include "AnswerXml.h"
#include "Controls.h"
#include "ItemListView.h"
#include "ReorderRuns.h"
#include "ShownText.h"
#include "TextList.h"

#include <QHash>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

namespace {

// Both the question's choices and a shown answer are split on this one separator.
const QString kSeparator = QStringLiteral(",");
// A column is 6 twips per character of its longest text, and at least the list's own width.
constexpr int kTwipsPerCharacter = 6;

} // namespace

ListQuestionControl::ListQuestionControl(const Design& design, QWidget* parent)
    : QuestionControl(parent), m_design(design)
{
    // The design's twip sizes are turned into pixels for this widget.
    resize(Twips::toPixels(*this, design.width), Twips::toPixels(*this, design.height));
    m_answerList = makeControl<ItemListView>(*this, QStringLiteral("List1"), design.answerList);
    // The viewport, not the list itself, receives the mouse press, move and release that the drag
    // handling needs.
    m_answerList->viewport()->installEventFilter(this);
    SetFocusChild(*m_answerList);
    if (design.choiceList) {
        m_choiceList =
            makeControl<ItemListView>(*this, QStringLiteral("List2"), *design.choiceList);
        m_choiceList->viewport()->installEventFilter(this);
    }
    if (design.moveUp)
        makeButton(QStringLiteral("btnMoveUp"), QStringLiteral("Up"), *design.moveUp,
                   &ListQuestionControl::MoveUp);
    if (design.moveDown)
        makeButton(QStringLiteral("btnMoveDown"), QStringLiteral("Down"), *design.moveDown,
                   &ListQuestionControl::MoveDown);
    if (design.moveIn)
        makeButton(QStringLiteral("btnMoveIn"), QStringLiteral("<<"), *design.moveIn,
                   &ListQuestionControl::MoveIn);
    if (design.moveOut)
        makeButton(QStringLiteral("btnMoveOut"), QStringLiteral(">>"), *design.moveOut,
                   &ListQuestionControl::MoveOut);
    // Each named child is chained to the next. With fewer than two names, no order is set.
    for (int i = 1; i < design.tabOrder.size(); ++i)
        setTabOrder(findChild<QWidget*>(design.tabOrder[i - 1]),
                    findChild<QWidget*>(design.tabOrder[i]));
    // A selection change copies the selected position into the drop highlight, so a click marks
    // the item. Losing the selection gives -1, which clears the mark.
    if (design.clickMarks)
        connect(m_answerList, &QTreeWidget::itemSelectionChanged, this,
                [this] { m_answerList->setDropHighlight(m_answerList->selectedPosition()); });
}

QPushButton* ListQuestionControl::makeButton(const QString& name, const QString& caption,
                                             const Twips::Rect& place,
                                             void (ListQuestionControl::*action)())
{
    auto* button = makeControl<QPushButton>(*this, name, place, caption);
    // Enter as well as Space presses a focused button, so every move works from the keyboard.
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, action);
    m_buttons.append(button);
    return button;
}

void ListQuestionControl::FillLists(const QString& psChoiceHeader, const QString& psAnswerHeader,
                                    const QString& psItems)
{
    fill(psChoiceHeader, psAnswerHeader, psItems, {});
}

void ListQuestionControl::FillListsWithAnswer(const QString& psChoiceHeader,
                                              const QString& psAnswerHeader,
                                              const QString& psItems, const QString& psAnswer)
{
    fill(psChoiceHeader, psAnswerHeader, psItems, TextList::split(psAnswer, kSeparator));
}

void ListQuestionControl::fill(const QString& psChoiceHeader, const QString& psAnswerHeader,
                               const QString& psItems, const QStringList& answer)
{
    QStringList items = TextList::split(psItems, kSeparator);
    // For example, an answer list 5835 twips wide starts at 972 characters, and the column is then
    // 972 * 6 = 5832 twips. Only a text longer than that widens it, and never past
    // ShownText::kMaxCharacters.
    qsizetype characters = qsizetype(m_design.answerList.width) / kTwipsPerCharacter;
    for (const QString& item : items)
        characters = std::max(characters, std::min(item.size(), ShownText::kMaxCharacters));
    const int width = Twips::toPixels(*this, double(characters) * kTwipsPerCharacter);
    // Both lists get the same column width.
    if (m_choiceList)
        m_choiceList->setHeader(psChoiceHeader, width);
    m_answerList->setHeader(psAnswerHeader, width);
    // Without a choice list, the answer list is filled from psItems alone and answer goes unused.
    if (m_choiceList && !answer.isEmpty()) {
        // Each answer text takes the first choice of that text: counted once, the choices are
        // kept in one pass, however long both lists are.
        QHash<QString, int> taken;
        // For example, choices a,b,a with answer a give taken {a:1}. The first a is used up, so b
        // and the second a stay as choices.
        for (const QString& text : answer)
            ++taken[text];
        QStringList kept;
        for (const QString& item : std::as_const(items)) {
            const auto it = taken.find(item);
            if (it != taken.end() && *it > 0)
                --*it;
            else
                kept << item;
        }
        items = kept;
    }
    (m_choiceList ? m_choiceList : m_answerList)->appendTexts(items);
    // An answer text that matches no choice still shows in the answer list.
    if (m_choiceList)
        m_answerList->appendTexts(answer);
    // A fresh fill starts out unchanged, whatever the earlier filling did.
    SetChanged(false);
}

void ListQuestionControl::Init(const QStringList& pvValues)
{
    // The values come in this order: the choice header, the answer header, then the choices.
    FillLists(pvValues.value(0), pvValues.value(1), pvValues.value(2));
}

void ListQuestionControl::ShowAnswer(const QStringList& pvValues, const QString& psAnswer)
{
    SetEnabled(true);
    FillListsWithAnswer(pvValues.value(0), pvValues.value(1), pvValues.value(2), psAnswer);
}

// The result is <answer> followed by one
// <answeritem><answeritemtext>…</answeritemtext></answeritem> per written item, then </answer>. An
// empty list gives <answer></answer>.
QString ListQuestionControl::CompileAnswer()
{
    QString answer = QStringLiteral("<answer>");
    for (int i = 0; i < m_answerList->count(); ++i) {
        const QString text = m_answerList->text(i);
        // Empty texts are skipped unless the design writes them out, the same rule HoldsAnswer
        // applies.
        if (text.isEmpty() && !m_design.writeEmptyTexts)
            continue;
        // Appended piece by piece: a built expression added with += reserves only what it needs,
        // which makes a long answer quadratic.
        answer.append(QStringLiteral("<answeritem><answeritemtext>"))
            .append(XmlEscape(text))
            .append(QStringLiteral("</answeritemtext></answeritem>"));
    }
    return answer + QStringLiteral("</answer>");
}

bool ListQuestionControl::HoldsAnswer() const
{
    // Returns true at the first item the answer string would name. An empty list, or one holding
    // only empty texts without writeEmptyTexts, holds no answer.
    for (int i = 0; i < m_answerList->count(); ++i)
        if (m_design.writeEmptyTexts || !m_answerList->text(i).isEmpty())
            return true;
    return false;
}

bool ListQuestionControl::HoldsOnlyAnswer() const
{
    // Two-list controls and lists without an answer never qualify. Otherwise every text, empty
    // ones included, goes to ReorderRuns in list order.
    if (m_choiceList || !HoldsAnswer())
        return false;
    QStringList texts;
    for (int i = 0; i < m_answerList->count(); ++i)
        texts << m_answerList->text(i);
    return ReorderRuns::everyOrderAnswersAlike(texts);
}

void ListQuestionControl::ApplyEnabled(bool pbEnabled)
{
    // The lists stay usable for reading (scrolling, clicking); only the moves are locked.
    for (QPushButton* button : m_buttons)
        button->setEnabled(pbEnabled);
}

void ListQuestionControl::MoveUp()
{
    exchangeWithNeighbour(-1);
}

void ListQuestionControl::MoveDown()
{
    exchangeWithNeighbour(1);
}

void ListQuestionControl::exchangeWithNeighbour(int step)
{
    ItemListView& list = *m_answerList;
    // With no selection, from and to are both -1. Down on the last item makes to equal count,
    // which is out of range, so nothing swaps either way.
    const int from = list.selectedPosition();
    const int to = from < 0 ? -1 : from + step;
    const bool bothThere = from >= 0 && to >= 0 && to < list.count();
    // The two texts change places; an empty text is never moved.
    if (bothThere) {
        const QString kept = list.text(from);
        if (kept.isEmpty() || list.text(to).isEmpty())
            return;
        // The texts swap while the items stay in place, so the selection is moved by hand to
        // follow the text.
        list.setText(from, list.text(to));
        list.setText(to, kept);
        list.selectPosition(to);
        SetChanged(true);
    }
    // This runs whether or not a swap happened, so the mark keeps following the selection.
    list.setDropHighlight(list.selectedPosition());
}

void ListQuestionControl::MoveIn()
{
    // With no choice list or no selection, nothing moves and the changed flag keeps its value.
    if (m_choiceList && transfer(*m_choiceList, *m_answerList, -1))
        SetChanged(true);
}

void ListQuestionControl::MoveOut()
{
    if (m_choiceList && transfer(*m_answerList, *m_choiceList, -1))
        SetChanged(true);
}

bool ListQuestionControl::transfer(ItemListView& source, ItemListView& target, int behind)
{
    // For example, dropping on item 2 of the target gives behind 2, so the item is inserted at 3,
    // just after it. A behind of -1 appends.
    const int from = source.selectedPosition();
    if (from < 0)
        return false;
    // The item itself moves, whatever texts either list holds: equal texts are distinct items.
    target.addItem(source.text(from), behind >= 0 ? behind + 1 : -1);
    source.removeItem(from);
    return true;
}

ItemListView* ListQuestionControl::listUnder(const QPoint& globalPoint) const
{
    // The answer list is tried first, and an absent choice list is skipped. Each viewport's
    // rectangle is tested in that viewport's own coordinates.
    for (ItemListView* list : {m_answerList, m_choiceList}) {
        if (list && list->viewport()->rect().contains(list->viewport()->mapFromGlobal(globalPoint)))
            return list;
    }
    return nullptr;
}

void ListQuestionControl::dragOver(const QPoint& globalPoint)
{
    // Over a list, the highlight moves to the item under the pointer. Over empty space below the
    // items, positionAt gives -1 and the mark clears.
    if (ItemListView* list = listUnder(globalPoint))
        list->setDropHighlight(list->positionAt(list->viewport()->mapFromGlobal(globalPoint)));
}

void ListQuestionControl::drop(const QPoint& globalPoint)
{
    ItemListView* target = listUnder(globalPoint);
    ItemListView* source = m_dragSource;
    // A release outside both lists, with no recorded press, or back on the source list moves
    // nothing.
    if (!target || !source || target == source)
        return;
    // The highlight is refreshed at the release point itself, so the item lands behind the item
    // under the pointer, or at the end when none is there.
    dragOver(globalPoint);
    if (transfer(*source, *target, target->dropHighlight()))
        SetChanged(true);
    // The target's mark is cleared once the drop is done.
    target->setDropHighlight(-1);
}

bool ListQuestionControl::eventFilter(QObject* watched, QEvent* event)
{
    // Only lists with a partner take part in dragging.
    if (!m_choiceList)
        return QuestionControl::eventFilter(watched, event);
    // Events from any other watched object leave list null. Such an event can still end or extend
    // a drag that was already started.
    ItemListView* list = watched == m_answerList->viewport()   ? m_answerList
                         : watched == m_choiceList->viewport() ? m_choiceList
                                                               : nullptr;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A press on either viewport records that list as the drag source, but only while the
        // control is enabled.
        if (list && Enabled().toBool())
            m_dragSource = list;
        break;
    case QEvent::MouseMove:
        // Each pointer move during a drag updates the highlight under the pointer.
        if (m_dragSource) {
            dragOver(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            // The dragged item keeps its selection while the pointer passes other items.
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_dragSource) {
            drop(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            // The source is forgotten after every release, whether or not anything moved.
            m_dragSource = nullptr;
        }
        break;
    default:
        break;
    }
    // Presses and releases go on to the base filter, so the lists still select on a click. Only
    // drag moves are consumed above.
    return QuestionControl::eventFilter(watched, event);
}
