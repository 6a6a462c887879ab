/*
 * Builds the dialog with standard decorations unless the kind customizes them, and accepts every
 * close.
 */
#include "DialogWindow.h"

#include "DialogDecorations.h"

#include <QCloseEvent>

namespace app {

DialogWindow::DialogWindow(QWidget* parent, Qt::WindowFlags kind)
    : QDialog(parent, kind.testFlag(Qt::CustomizeWindowHint) ? kind : DialogDecorations::Of(kind))
{
}

void DialogWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
}

} // namespace app
