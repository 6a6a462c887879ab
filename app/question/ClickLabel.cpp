#include "ClickLabel.h"

#include "FocusMark.h"
#include "LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace app {

void ClickLabel::ShowAsLink(bool pbUnderlined)
{
    showAsLink(*this, pbUnderlined);
    if (focusPolicy() == Qt::StrongFocus)
        return;
    setFocusPolicy(Qt::StrongFocus);
    new FocusMark(*this);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && Clicked) {
        Clicked();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    const bool opens = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                       event->key() == Qt::Key_Space;
    if (opens && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && Clicked) {
        Clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace app
