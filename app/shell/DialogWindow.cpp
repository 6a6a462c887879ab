#include "DialogWindow.h"

#include <QCloseEvent>

namespace app {

DialogWindow::DialogWindow(QWidget* parent, Qt::WindowFlags kind)
    : QDialog(parent, kind.testFlag(Qt::CustomizeWindowHint)
                          ? kind
                          : kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint)
{
}

void DialogWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
}

} // namespace app
