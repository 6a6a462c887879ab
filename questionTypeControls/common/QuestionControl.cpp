#include "QuestionControl.h"

#include "FocusMark.h"
#include "TabStops.h"

#include <QApplication>

QuestionControl::QuestionControl(QWidget* parent) : QWidget(parent)
{
    // A press on any child that takes no focus itself gives it to the control, so that the host
    // sees the candidate work in it.
    setFocusPolicy(Qt::StrongFocus);
}

QuestionControl::~QuestionControl() = default;

QString QuestionControl::Changed() const
{
    return m_changed ? QStringLiteral("1") : QStringLiteral("0");
}

QVariant QuestionControl::Enabled() const
{
    return QVariant(m_enabled);
}

void QuestionControl::SetEnabled(const QVariant& pvEnabled)
{
    m_enabled = pvEnabled.toBool();
    // A locked control takes no focus, as a disabled control never did: the host's focus
    // handling then never records from it.
    setFocusPolicy(m_enabled ? Qt::StrongFocus : Qt::NoFocus);
    if (QWidget* child = focusProxy())
        child->setFocusPolicy(focusPolicy());
    ApplyEnabled(m_enabled);
}

void QuestionControl::SetFocusChild(QWidget& child)
{
    // A click gives the focus to a widget only when its focus child would take it too.
    child.setFocusPolicy(focusPolicy());
    setFocusProxy(&child);
    new FocusMark(child);
}

bool QuestionControl::focusNextPrevChild(bool next)
{
    // Qt moves the focus on from a part that is disabled or hidden while it has it; Tab from a
    // part that still takes it goes where the host's order says.
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !isAncestorOf(focused) || takesTabFocus(*focused, *this))
        return QWidget::focusNextPrevChild(next);
    QWidget* part = nextTabStop(*focused, *this, next);
    if (!part)
        return QWidget::focusNextPrevChild(next);
    part->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool QuestionControl::FlagValue(const QString& psValue)
{
    const QString value = psValue.trimmed();
    if (value.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool number = false;
    const double n = value.toDouble(&number);
    return number && n != 0;
}

void QuestionControl::SetChanged(bool pbChanged)
{
    m_changed = pbChanged;
}

void QuestionControl::ApplyEnabled(bool pbEnabled)
{
    setEnabled(pbEnabled);
}
