#pragma once

#include "KeyedList.h"
#include "VbConvert.h"

#include <QVariant>

namespace Console {

// Removes the entry under a key (a text) or at a 1-based position (a number); a key or position
// that is not there, or an index that is neither, is passed over.
template <class T> void RemoveIfThere(KeyedList<T>& list, const QVariant& vntIndexKey)
{
    if (vntIndexKey.typeId() == QMetaType::QString) {
        if (list.Exists(vntIndexKey.toString()))
            list.Remove(vntIndexKey);
        return;
    }
    bool number = false;
    const double position = Vb::roundHalfEven(vntIndexKey.toDouble(&number));
    if (number && position >= 1 && position <= list.Count())
        list.Remove(vntIndexKey);
}

} // namespace Console
