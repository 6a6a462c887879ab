#pragma once

#include "ListControl.h"

class QComboBox;
class QListWidget;

// A QListWidget or QComboBox seen as the utility class's list control.
class WidgetListControl : public ListControl {
public:
    explicit WidgetListControl(const QListWidget& list) : m_list(&list) {}
    explicit WidgetListControl(const QComboBox& combo) : m_combo(&combo) {}

    int ListIndex() const override;
    QString List(int index) const override;
    int ListCount() const override;

private:
    const QListWidget* m_list = nullptr;
    const QComboBox* m_combo = nullptr;
};
