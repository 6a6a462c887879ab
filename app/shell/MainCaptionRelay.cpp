/*
 * Watches the main window's title and every MDI child added to the workspace viewport, and calls
 * the handler on each title change and on each child show, hide, raise or lower, retitle or state
 * change.
 */
#include "MainCaptionRelay.h"

#include <QChildEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace app {

// Parented to the workspace, so it is deleted with it.
MainCaptionRelay::MainCaptionRelay(QMainWindow& poWindow, QMdiArea& poWorkspace,
                                   std::function<void()> pHandler)
    : QObject(&poWorkspace), m_handler(std::move(pHandler))
{
    connect(&poWindow, &QWidget::windowTitleChanged, this, [this] { m_handler(); });
    // The child windows live on the viewport: each is watched from the moment it is added.
    poWorkspace.viewport()->installEventFilter(this);
}

bool MainCaptionRelay::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (auto* child = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
            child->installEventFilter(this);
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
    case QEvent::WindowTitleChange:
    case QEvent::WindowStateChange:
        if (qobject_cast<QMdiSubWindow*>(watched))
            m_handler();
        break;
    default:
        break;
    }
    // Only observes: every event goes on to its target unchanged.
    return false;
}

} // namespace app
