/*
 * Writes items into whichever of the list or combo box the constructor was given; each method uses
 * the list when it is set, and the combo box otherwise.
 */
#include "WidgetListBoxFiller.h"

#include "AppError.h"

#include <QComboBox>
#include <QListWidget>

void WidgetListBoxFiller::Clear()
{
    if (m_list)
        m_list->clear();
    else
        m_combo->clear();
}

void WidgetListBoxFiller::AddItem(const QString& item)
{
    if (m_list)
        m_list->addItem(item);
    else
        m_combo->addItem(item);
}

void WidgetListBoxFiller::setItemData(int index, int32_t value)
{
    const int count = m_list ? m_list->count() : m_combo->count();
    // With 3 items, an index of 3 or -1 raises SubscriptOutOfRange.
    if (index < 0 || index >= count)
        RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
    if (m_list)
        m_list->item(index)->setData(Qt::UserRole, value);
    else
        m_combo->setItemData(index, value);
}
