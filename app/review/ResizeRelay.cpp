/*
 * Forwards each Resize event of a widget to a handler.
 */
#include "ResizeRelay.h"

#include <QEvent>
#include <QWidget>

namespace app {

ResizeRelay::ResizeRelay(QWidget& poWidget, std::function<void()> pHandler)
    : QObject(&poWidget), m_handler(std::move(pHandler))
{
    poWidget.installEventFilter(this);
}

bool ResizeRelay::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        m_handler();
    // The event is never consumed, so the widget still handles its own resize.
    return false;
}

} // namespace app
