#include "ClickableImage.h"

#include <QMouseEvent>

namespace app {

void ClickableImage::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A press that the pointer carried off the picture before letting go is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        Clicked)
        Clicked();
}

} // namespace app
