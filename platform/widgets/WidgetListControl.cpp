/*
 * Reads the current index, item text and item count of whichever list or combo box was given.
 */
#include "WidgetListControl.h"

#include <QComboBox>
#include <QListWidget>

int WidgetListControl::ListIndex() const
{
    // Both return -1 when there is no current item.
    return m_list ? m_list->currentRow() : m_combo->currentIndex();
}

QString WidgetListControl::List(int index) const
{
    if (m_list) {
        const QListWidgetItem* item = m_list->item(index);
        return item ? item->text() : QString();
    }
    return m_combo->itemText(index);
}

int WidgetListControl::ListCount() const
{
    return m_list ? m_list->count() : m_combo->count();
}
