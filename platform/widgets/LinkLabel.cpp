#include "LinkLabel.h"

#include "ActivationKey.h"
#include "FocusMark.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>

namespace {

// Opens the link on the keys that press a focused button.
class OpenByKeys : public QObject {
public:
    OpenByKeys(QLabel& label, std::function<void()> open)
        : QObject(&label), m_open(std::move(open))
    {
        setObjectName(QStringLiteral("OpenByKeys"));
        label.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        if (!isActivationKey(static_cast<const QKeyEvent&>(*event)))
            return false;
        m_open();
        return true;
    }

private:
    std::function<void()> m_open;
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
    // Once is enough for a label shown as a link again.
    if (label.findChild<QObject*>(QStringLiteral("OpenByKeys"), Qt::FindDirectChildrenOnly))
        return;
    label.setFocusPolicy(Qt::StrongFocus);
    new FocusMark(label);
    new OpenByKeys(label, std::move(open));
}
