/*
 * Makes labels and pictures usable from the keyboard. showAsLink gives a label link colours and
 * the hand cursor, then calls clickByKeys. clickByKeys makes the control a Tab stop, adds a
 * FocusMark, and adds a ClickByKeys filter that calls the click action on activation keys.
 */
#include "LinkLabel.h"

#include "ActivationKey.h"
#include "FocusMark.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>

namespace {

// Clicks the control on the keys that press a focused button.
class ClickByKeys : public QObject {
public:
    ClickByKeys(QWidget& control, std::function<void()> click)
        : QObject(&control), m_click(std::move(click))
    {
        // The name lets clickByKeys find an existing filter and not add a second one.
        setObjectName(QStringLiteral("ClickByKeys"));
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        if (!isActivationKey(static_cast<const QKeyEvent&>(*event)))
            return false;
        m_click();
        // The key is consumed, so the control does not handle it as well.
        return true;
    }

private:
    std::function<void()> m_click;
};

} // namespace

void showAsLink(QLabel& label, bool underlined, std::function<void()> open)
{
    if (underlined) {
        QFont font = label.font();
        font.setUnderline(true);
        label.setFont(font);
    }
    QPalette blue = label.palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label.setPalette(blue);
    label.setCursor(Qt::PointingHandCursor);
    clickByKeys(label, std::move(open));
}

void clickByKeys(QWidget& control, std::function<void()> click)
{
    // Only direct children are searched, which is where ClickByKeys places itself.
    if (control.findChild<QObject*>(QStringLiteral("ClickByKeys"), Qt::FindDirectChildrenOnly))
        return;
    control.setFocusPolicy(Qt::StrongFocus);
    new FocusMark(control);
    new ClickByKeys(control, std::move(click));
}
