#pragma once

#include <QKeyEvent>

// Whether the key acts on the focused link or item as a click does: Return, Enter or Space with
// no modifier, as they press a focused button.
inline bool isActivationKey(const QKeyEvent& poKey)
{
    const int key = poKey.key();
    return (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
           (poKey.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
