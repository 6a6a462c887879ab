/*
 * Converts KeyPress events on a control into character codes for a handler. The event is consumed
 * only when the handler clears the code.
 */
#include "KeyPressRelay.h"

#include <QKeyEvent>

namespace app {

KeyPressRelay::KeyPressRelay(QObject& poControl, std::function<void(int16_t&)> pHandler)
    : QObject(&poControl), m_handler(std::move(pHandler))
{
    poControl.installEventFilter(this);
}

bool KeyPressRelay::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    int16_t ascii = 0;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ascii = 13;
        break;
    case Qt::Key_Backspace:
        ascii = 8;
        break;
    case Qt::Key_Escape:
        ascii = 27;
        break;
    default:
        // Only a single printable character counts; arrows, function keys and the like give 0 and
        // go straight on to the control.
        if (key->text().size() == 1 && key->text().at(0).isPrint())
            ascii = int16_t(key->text().at(0).unicode());
        break;
    }
    if (ascii == 0)
        return false;
    m_handler(ascii);
    // A code the handler changes to anything other than 0 still lets the original key through
    // unchanged.
    return ascii == 0;
}

} // namespace app
