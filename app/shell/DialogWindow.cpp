#include "DialogWindow.h"

#include <QCloseEvent>

namespace app {

void DialogWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
}

} // namespace app
