#include "ClickLabel.h"

#include <QMouseEvent>

namespace app {

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && Clicked) {
        Clicked();
        return;
    }
    QLabel::mousePressEvent(event);
}

} // namespace app
