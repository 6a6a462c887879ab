#include "WidgetListBoxFiller.h"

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
