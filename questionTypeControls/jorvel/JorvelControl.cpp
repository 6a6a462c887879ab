/*
 * Gives the reorder-list control its face: one answer list, with "Up" and "Down" to its left and a
 * click marking the selected item. It also feeds the list its own two values.
 */
#include "JorvelControl.h"

namespace {

ListQuestionControl::Design design()
{
    ListQuestionControl::Design d;
    d.width = 6795;
    d.height = 4455;
    d.answerList = {840, 120, 5835, 4215};
    d.moveUp = Twips::Rect{120, 1800, 615, 375};
    d.moveDown = Twips::Rect{120, 2280, 615, 375};
    d.tabOrder = {"btnMoveUp", "btnMoveDown", "List1"};
    d.clickMarks = true;
    return d;
}

} // namespace

JorvelControl::JorvelControl(QWidget* parent) : ListQuestionControl(design(), parent) {}

void JorvelControl::Init(const QStringList& pvValues)
{
    // There is no choice list, so the empty choice header goes unused and the texts go straight
    // into the answer list.
    FillLists(QString(), pvValues.value(0), pvValues.value(1));
}

void JorvelControl::ShowAnswer(const QStringList& pvValues, const QString& psAnswer)
{
    SetEnabled(true);
    // The answer's comma list stands in for the question's texts.
    FillLists(QString(), pvValues.value(0), psAnswer);
}
