#pragma once

#include <QStringList>

// What Up and Down make of an answer list: they exchange two neighbouring items with a text and
// never move an item without one, so the texts between two items without one (a run) are only
// ever ordered among themselves.
namespace ReorderRuns {

// Whether every order the moves reach gives the one answer, as the engine checks a reorder list:
// it compares the texts in upper case, so each run must be of one text in upper case ("a" and
// "A" are one text to it, and so is a letter whose upper case is two letters and those two).
bool everyOrderAnswersAlike(const QStringList& texts);

} // namespace ReorderRuns
