#include "CheckedOption.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QRadioButton>

namespace {

// The options of the group that poOption belongs to.
QList<QAbstractButton*> groupOf(const QRadioButton& poOption)
{
    if (const QButtonGroup* group = poOption.group())
        return group->exclusive() ? group->buttons() : QList<QAbstractButton*>();
    QList<QAbstractButton*> options;
    if (!poOption.autoExclusive() || !poOption.parentWidget())
        return options;
    for (QAbstractButton* button :
         poOption.parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (button->autoExclusive() && !button->group())
            options << button;
    return options;
}

// Hands the focus that Tab brings to an option not chosen on to the chosen one.
class TabToChecked : public QObject {
public:
    explicit TabToChecked(QRadioButton& poOption) : QObject(&poOption), m_option(poOption)
    {
        poOption.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn || m_option.isChecked())
            return false;
        const Qt::FocusReason reason = static_cast<const QFocusEvent&>(*event).reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            return false;
        for (QAbstractButton* option : groupOf(m_option))
            if (option->isChecked() && option->isVisible() && option->isEnabled()) {
                option->setFocus(reason);
                // The option passed over does not see the focus come: it would make itself the
                // group's stop again.
                return true;
            }
        return false;
    }

private:
    QRadioButton& m_option;
};

} // namespace

void tabToCheckedOption(QRadioButton& poOption)
{
    new TabToChecked(poOption);
}
