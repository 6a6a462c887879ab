#pragma once

#include "KeyedList.h"

#include <QString>
#include <cstdint>

// A first-in-first-out queue of distinct, non-empty texts. Values that differ only in letter case
// count as the same value, because each value is also its own key in the keyed list.
class CSStack {
public:
    int32_t ItemCount() const;
    // Every queued value, front first, each preceded by one space.
    QString StackItems() const;
    // Removes and returns the front value; empty text when the queue is empty.
    QString PopStackItem();
    // Appends the value unless it is empty or already queued.
    void PushStackItem(const QString& strNewStackValue);

private:
    bool StackItemExists(const QString& value) const;

    KeyedList<QString> m_items;
};
