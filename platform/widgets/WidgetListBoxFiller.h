#pragma once

#include "ListBoxFiller.h"

class QComboBox;
class QListWidget;

// A QListWidget or QComboBox as the engine's fill members write to it. Item data is kept in the
// item's Qt::UserRole.
class WidgetListBoxFiller : public ListBoxFiller {
public:
    explicit WidgetListBoxFiller(QListWidget& list) : m_list(&list) {}
    explicit WidgetListBoxFiller(QComboBox& combo) : m_combo(&combo) {}

    void Clear() override;
    void AddItem(const QString& item) override;
    void setItemData(int index, int32_t value) override;

private:
    QListWidget* m_list = nullptr;
    QComboBox* m_combo = nullptr;
};
