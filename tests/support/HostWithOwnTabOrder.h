#pragma once

#include <QCheckBox>
#include <QWidget>

// A window that moves the focus on by an order of its own, as the question window does by its
// reading order, and knows one stop in it: its check box "Marked for Review:". Tab, and a focus
// that Qt moves on from a widget disabled or hidden while it has it, go there unless the control
// holding the focus keeps it.
class HostWithOwnTabOrder : public QWidget {
public:
    HostWithOwnTabOrder()
    {
        resize(1200, 900);
        marked = new QCheckBox(QStringLiteral("Marked for Review:"), this);
        marked->move(0, 870);
    }

    QCheckBox* marked;

protected:
    bool focusNextPrevChild(bool next) override
    {
        marked->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
};
