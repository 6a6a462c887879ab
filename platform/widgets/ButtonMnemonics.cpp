#include "ButtonMnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QShortcutEvent>
#include <QTabBar>
#include <algorithm>
#include <functional>
#include <vector>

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

// What the key does in the working window: press the one shown, enabled button that underlines
// it, show the one tab that does, or go to the field of the one label that does. Nothing when none
// or several underline it.
std::function<void()> pressFor(const QKeySequence& poKey)
{
    QWidget* window = workingWindow();
    if (!window || poKey.isEmpty())
        return {};
    const auto underlines = [&poKey](const QString& caption) {
        return QKeySequence::mnemonic(caption) == poKey;
    };
    std::vector<std::function<void()>> found;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (underlines(button->text()))
                found.push_back([button] { button->click(); });
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) && tabs->isTabEnabled(i) && underlines(tabs->tabText(i)))
                    found.push_back([tabs, i] { tabs->setCurrentIndex(i); });
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (QWidget* field = label->buddy(); field && underlines(label->text()))
                found.push_back([field] { field->setFocus(Qt::ShortcutFocusReason); });
        }
    }
    return found.size() == 1 ? found.front() : std::function<void()>();
}

// Whether a shown, enabled menu of the bar underlines the key: a hidden or disabled one claims
// its letter all the same, and taking it would only put the bar in its keyboard mode.
bool opensAMenu(const QMenuBar& poBar, const QKeySequence& poKey)
{
    const QList<QAction*> menus = poBar.actions();
    return std::any_of(menus.begin(), menus.end(), [&poKey](const QAction* menu) {
        return menu->isVisible() && menu->isEnabled() &&
               QKeySequence::mnemonic(menu->text()) == poKey;
    });
}

// A menu bar that holds the keys in its keyboard mode (Escape closed one of its menus, or Alt alone
// put it there) gives them back to the widget it took them from, else to the working window.
void leaveKeyboardMode()
{
    auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget());
    if (!bar)
        return;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &escape);
    // The bar gives the focus back only where it took it from a widget.
    if (QApplication::focusWidget() && !bar->hasFocus())
        return;
    if (auto* child = qobject_cast<QMdiSubWindow*>(workingWindow()))
        child->setFocus(Qt::ShortcutFocusReason);
    else
        bar->clearFocus();
}

// The key an Alt letter typed into a menu bar in its keyboard mode stands for.
QKeySequence altLetter(const QKeyEvent& poKey)
{
    const Qt::KeyboardModifiers modifiers = poKey.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::AltModifier || poKey.text().size() != 1 ||
        !poKey.text()[0].isLetterOrNumber())
        return {};
    return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(poKey.key())));
}

// Whether the key is a character typed with Alt, Shift or not. An AltGr character comes with
// Ctrl and Alt, or with the group switch, and is typed.
bool typedWithAlt(const QKeyEvent& poKey)
{
    const Qt::KeyboardModifiers modifiers =
        poKey.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return modifiers == Qt::AltModifier && !poKey.text().isEmpty() && poKey.text()[0].isPrint();
}

} // namespace

ButtonMnemonics::ButtonMnemonics(QObject& poOwner) : QObject(&poOwner)
{
    qApp->installEventFilter(this);
}

bool ButtonMnemonics::eventFilter(QObject* watched, QEvent* event)
{
    auto* bar = qobject_cast<QMenuBar*>(watched);
    auto* menu = qobject_cast<QMenu*>(watched);
    if (event->type() == QEvent::KeyPress && menu && !m_closingMenu &&
        static_cast<const QKeyEvent&>(*event).matches(QKeySequence::Cancel)) {
        // Escape closes a menu of the bar and leaves the bar holding the keys in its keyboard
        // mode, where the next letters typed would open its menus unseen: the keys go back where
        // they were before the menu opened.
        const QScopedValueRollback closing(m_closingMenu, true);
        QCoreApplication::sendEvent(menu, event);
        if (!QApplication::activePopupWidget())
            leaveKeyboardMode();
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride && bar && bar->hasFocus()) {
        // The bar in its keyboard mode holds the focus, and Qt matches none of the working
        // window's letters there. A letter none of its menus claims gives the keys back before
        // Qt matches it, so that Qt's own matching finds it there, in any group of the layout.
        const QKeySequence key = altLetter(static_cast<const QKeyEvent&>(*event));
        if (!key.isEmpty() && !opensAMenu(*bar, key))
            leaveKeyboardMode();
        return false;
    }
    if (event->type() == QEvent::KeyPress && !bar && !menu && qobject_cast<QWidget*>(watched) &&
        typedWithAlt(static_cast<const QKeyEvent&>(*event)))
        // An Alt chord reaches a widget only when nothing took it as a shortcut; it is no text
        // typed, and a text box would take it for one.
        return true;
    if (event->type() != QEvent::Shortcut)
        return false;
    // A letter that only one target claims reaches it as Qt delivers it.
    const auto& shortcut = static_cast<const QShortcutEvent&>(*event);
    if (!shortcut.isAmbiguous() && !bar)
        return false;
    if (const std::function<void()> press = pressFor(shortcut.key())) {
        leaveKeyboardMode();
        press();
        return true;
    }
    // A letter that only a hidden or disabled menu claims does nothing.
    return bar && !opensAMenu(*bar, shortcut.key());
}
