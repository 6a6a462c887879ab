#pragma once

#include <QString>
#include <cstdint>

// The number rules of the console question XML.
namespace ConsoleNumbers {

// Value divided by Round, rounded up away from zero by the remainder's sign (5, 2 give 3; 4, 2 give
// 2); 1 when either is 0.
int32_t RoundUp(int32_t Value, int32_t Round);

// A whole number in twips or a count: blanks around it allowed, a fraction rounds to the nearest
// whole number with halves to even. Empty or blank text gives 0 when emptyIsZero; anything else
// that is no number, or a number beyond 32 bits, throws AppError.
int32_t WholeNumber(const QString& text, bool emptyIsZero);

// The tab a tabindex text names, "Row" N "Tab" M in any case: (N - 1) x tabsPerRow + M. A piece that
// is no number, a row text after the tab text, or a result beyond 32 bits throws AppError.
int32_t ParseTabIndex(const QString& tabIndex, int32_t tabsPerRow);

} // namespace ConsoleNumbers
