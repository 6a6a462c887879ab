#include "QuestionControl.h"

QuestionControl::QuestionControl(QWidget* parent) : QWidget(parent) {}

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
    ApplyEnabled(m_enabled);
}

void QuestionControl::SetChanged(bool pbChanged)
{
    m_changed = pbChanged;
}

void QuestionControl::ApplyEnabled(bool pbEnabled)
{
    setEnabled(pbEnabled);
}
