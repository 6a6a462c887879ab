#include "ButtonMnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcutEvent>

namespace {

// The child window of a work area that holds the focus, or the active child of the active
// window's work area; else the active window itself.
QWidget* workingWindow()
{
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (auto* child = qobject_cast<QMdiSubWindow*>(widget))
            return child;
    QWidget* active = QApplication::activeWindow();
    if (!active)
        return nullptr;
    if (const auto* area = active->findChild<QMdiArea*>())
        if (QMdiSubWindow* child = area->activeSubWindow())
            return child;
    return active;
}

// The one shown, enabled button of the working window whose caption underlines the key; none
// when no button or several do.
QAbstractButton* buttonFor(const QKeySequence& poKey)
{
    QWidget* window = workingWindow();
    if (!window || poKey.isEmpty())
        return nullptr;
    QAbstractButton* found = nullptr;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->isEnabled() ||
            QKeySequence::mnemonic(button->text()) != poKey)
            continue;
        if (found)
            return nullptr;
        found = button;
    }
    return found;
}

} // namespace

ButtonMnemonics::ButtonMnemonics(QObject& poOwner) : QObject(&poOwner)
{
    qApp->installEventFilter(this);
}

bool ButtonMnemonics::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Shortcut)
        return false;
    // A letter that only one target claims reaches it as Qt delivers it.
    const auto& shortcut = static_cast<const QShortcutEvent&>(*event);
    if (!shortcut.isAmbiguous() && !qobject_cast<QMenuBar*>(watched))
        return false;
    QAbstractButton* button = buttonFor(shortcut.key());
    if (!button)
        return false;
    button->click();
    return true;
}
