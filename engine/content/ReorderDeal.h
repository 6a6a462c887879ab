#pragma once

#include <QString>

// The deal of a reorder list's items. Up and Down exchange two neighbouring items with a text and
// never move an item without one, so the items with a text between two without one (a run) are
// only ever ordered among themselves: a deal that moved an item into another run could never be
// put right. A list dealt in its right order would hold the right answer before the candidate
// moved an item, and a list left as it came answers nothing.
namespace ReorderDeal {

// The items (a "," list) in a new random order: each run is shuffled on its own, and each item
// without a text keeps its place. The draws are those of a shuffle of the whole list, one per
// item, so a list without an item lacking a text comes out as that shuffle would order it. A list
// too long to draw for comes back as it is.
QString shuffled(const QString& psItems);

// The dealt items out of the right order (psRight, the stored answer's "," list): a deal that came
// in it, compared as the answer is checked (the items with a text, without regard to case), has
// the items of each run moved one place on and the last of the run to its first place. That is
// another order unless every run is all of one text, when no move reaches another; every other
// order can still be dealt, and no further draw is taken.
QString outOfRightOrder(const QString& psDealt, const QString& psRight);

} // namespace ReorderDeal
