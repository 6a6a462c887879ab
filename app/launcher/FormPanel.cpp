/*
 * Hands resizes and the keys no control took to the window's callbacks; either callback may be
 * left empty.
 */
#include "FormPanel.h"

#include <QKeyEvent>

namespace app {

void FormPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (Resized)
        Resized();
}

void FormPanel::keyPressEvent(QKeyEvent* event)
{
    if (KeyPressed && KeyPressed(*event))
        return;
    QWidget::keyPressEvent(event);
}

} // namespace app
