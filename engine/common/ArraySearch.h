#pragma once

#include <QVariant>

// The array search shared by the utility class and the helper module. It does not trap.
namespace ArraySearch {

// True when some element of list (a QVariantList) has the text form of value. Anything that is
// not a list, Empty included, fails with 13 (Type mismatch), as reading its bounds would.
bool containsTextForm(const QVariant& value, const QVariant& list);

} // namespace ArraySearch
