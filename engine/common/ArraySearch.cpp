/*
 * Matches by text form rather than by type, and only after the list-type check and the 16-bit
 * bound check have passed.
 */
#include "ArraySearch.h"

#include "AppError.h"
#include "VbConvert.h"

#include <QVariantList>

namespace ArraySearch {

bool containsTextForm(const QVariant& value, const QVariant& list)
{
    if (list.typeId() != QMetaType::QVariantList)
        RuntimeError::raise(RuntimeError::TypeMismatch);
    const QVariantList elements = list.toList();
    // The walk uses 16-bit indexes.
    Vb::checkedInt16(elements.size() - 1);
    // An empty list has bound -1, which passes that check, and it finds nothing.
    if (elements.isEmpty())
        return false;
    const QString wanted = Vb::textForm(value);
    for (const QVariant& element : elements)
        if (Vb::textForm(element) == wanted)
            return true;
    return false;
}

} // namespace ArraySearch
