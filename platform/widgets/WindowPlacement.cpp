/*
 * Centres a window at its present size on the window of its parent widget, using the inner
 * geometry of both.
 */
#include "WindowPlacement.h"

#include <QRect>
#include <QWidget>

namespace WindowPlacement {

void CentreOnOwner(QWidget& window)
{
    const QWidget* parent = window.parentWidget();
    if (!parent)
        return;
    QRect place(QPoint(), window.size());
    place.moveCenter(parent->window()->geometry().center());
    window.setGeometry(place);
}

} // namespace WindowPlacement
