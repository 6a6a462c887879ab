/*
 * Keeps texts in a keyed list where each value is also its own key, so a push skips empty or
 * already-held values and a pop takes from the front.
 */
#include "CSStack.h"

int32_t CSStack::ItemCount() const
{
    return m_items.Count();
}

QString CSStack::StackItems() const
{
    QString items;
    for (const QString& value : m_items)
        items += u' ' + value;
    return items;
}

QString CSStack::PopStackItem()
{
    if (m_items.Count() == 0)
        return {};
    // The count check comes first, so an empty list answers empty text and never reaches
    // takeFirst.
    return m_items.takeFirst();
}

void CSStack::PushStackItem(const QString& strNewStackValue)
{
    if (!strNewStackValue.isEmpty())
        m_items.AddIfAbsent(strNewStackValue, strNewStackValue);
}

bool CSStack::StackItemExists(const QString& value) const
{
    return m_items.Exists(value);
}
