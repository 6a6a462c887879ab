#pragma once

#include <QString>

// The deal of a reorder list's items. A list dealt in its right order would hold the right
// answer before the candidate moved an item, and a list left as it came answers nothing.
namespace ReorderDeal {

// The dealt items (a "," list), out of the right order (psRight, the stored answer's "," list):
// a deal that came in it, compared as the answer is checked (the items with a text, without
// regard to case), has each of those items moved one place on and the last to the first place.
// That is another order unless the items are all of one text, when there is no other; every other
// order can still be dealt, and no further draw is taken.
QString outOfRightOrder(const QString& psDealt, const QString& psRight);

} // namespace ReorderDeal
