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

// A menu bar that holds the keys in its keyboard mode (after Escape closed one of its menus)
// gives them back to the widget it took them from, else to the working window.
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

} // namespace

ButtonMnemonics::ButtonMnemonics(QObject& poOwner) : QObject(&poOwner)
{
    qApp->installEventFilter(this);
}

bool ButtonMnemonics::eventFilter(QObject* watched, QEvent* event)
{
    auto* bar = qobject_cast<QMenuBar*>(watched);
    if (event->type() == QEvent::KeyPress && bar && bar->hasFocus()) {
        // The bar in its keyboard mode holds the focus, and Qt takes the working window's letters
        // for the bar's own; a letter none of its menus claims acts there instead.
        const QKeySequence key = altLetter(static_cast<const QKeyEvent&>(*event));
        if (key.isEmpty() || opensAMenu(*bar, key))
            return false;
        leaveKeyboardMode();
        if (const std::function<void()> press = pressFor(key))
            press();
        return true;
    }
    if (event->type() == QEvent::KeyPress && !bar && !qobject_cast<QMenu*>(watched) &&
        qobject_cast<QWidget*>(watched) &&
        !altLetter(static_cast<const QKeyEvent&>(*event)).isEmpty())
        // An Alt letter reaches a widget only when nothing took it as a shortcut; it is no text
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
