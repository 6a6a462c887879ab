/*
 * Gives the build-list control its two-list face: both lists, "<<" and ">>" between them, a tab
 * order, and empty answer texts written out. The shared list base builds the control from it.
 */
#include "BuildControl.h"

namespace {

ListQuestionControl::Design design()
{
    ListQuestionControl::Design d;
    d.width = 13020;
    d.height = 4185;
    // The answer list sits on the left and the choice list on the right, with the two buttons in
    // the gap between them.
    d.answerList = {120, 120, 5835, 3975};
    d.choiceList = Twips::Rect{7080, 120, 5835, 3975};
    d.moveIn = Twips::Rect{6240, 1605, 495, 375};
    d.moveOut = Twips::Rect{6240, 2205, 495, 375};
    d.tabOrder = {"btnMoveIn", "btnMoveOut", "List1", "List2"};
    d.writeEmptyTexts = true;
    return d;
}

} // namespace

BuildControl::BuildControl(QWidget* parent) : ListQuestionControl(design(), parent) {}
