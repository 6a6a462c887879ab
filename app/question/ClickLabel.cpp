/*
 * Sends left clicks, and the link form's keys, to the Clicked callback; other buttons, or no
 * callback set, fall through to QLabel.
 */
#include "ClickLabel.h"

#include "LinkLabel.h"

#include <QMouseEvent>

namespace app {

void ClickLabel::ShowAsLink(bool pbUnderlined)
{
    showAsLink(*this, pbUnderlined, [this] {
        if (Clicked)
            Clicked();
    });
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && Clicked) {
        Clicked();
        return;
    }
    QLabel::mousePressEvent(event);
}

} // namespace app
