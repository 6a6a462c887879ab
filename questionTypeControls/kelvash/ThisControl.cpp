/*
 * Builds the build-and-reorder control from a fixed layout: design() gives the control's size, the
 * twip rectangles of both lists and the four move buttons, and the tab order, which the
 * constructor hands to ListQuestionControl.
 */
#include "ThisControl.h"

namespace {

ListQuestionControl::Design design()
{
    ListQuestionControl::Design d;
    d.width = 13020;
    d.height = 4185;
    d.answerList = {720, 120, 5835, 3975};
    d.choiceList = Twips::Rect{7080, 120, 5835, 3975};
    d.moveUp = Twips::Rect{120, 1605, 615, 375};
    d.moveDown = Twips::Rect{120, 2205, 615, 375};
    d.moveIn = Twips::Rect{6600, 1605, 495, 375};
    d.moveOut = Twips::Rect{6600, 2205, 495, 375};
    d.tabOrder = {"btnMoveIn", "btnMoveOut", "btnMoveUp", "btnMoveDown", "List1", "List2"};
    return d;
}

} // namespace

ThisControl::ThisControl(QWidget* parent) : ListQuestionControl(design(), parent) {}
