#include "ButtonMnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QTabBar>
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
    const std::function<void()> press = pressFor(shortcut.key());
    if (!press)
        return false;
    press();
    return true;
}
