#include "SelectOnFocus.h"

#include "Module1.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace app {

bool SelectOnFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            // A click that gave the focus would place the cursor after this and undo the choice.
            QTimer::singleShot(0, box, [box] { Module1::SelectAllText(*box); });
    return false;
}

} // namespace app
