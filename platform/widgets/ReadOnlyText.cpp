#include "ReadOnlyText.h"

#include "FocusMark.h"
#include "TabStops.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>

namespace {

// The stop that Tab takes the keyboard to from poFrom, inside its window (or the child window of
// a work area it stands in), or none.
QWidget* nextStop(QWidget& poFrom)
{
    QWidget* window = &poFrom;
    while (!window->isWindow() && window->windowType() != Qt::SubWindow && window->parentWidget())
        window = window->parentWidget();
    return nextTabStop(poFrom, *window, true);
}

void takeFocusWhileScrolling(QAbstractScrollArea& poBox)
{
    new FocusMark(poBox);
    QScrollBar* vertical = poBox.verticalScrollBar();
    QScrollBar* horizontal = poBox.horizontalScrollBar();
    const auto followScrolling = [&poBox, vertical, horizontal] {
        const bool scrolls = vertical->maximum() > 0 || horizontal->maximum() > 0;
        const bool wasStop = poBox.focusPolicy() & Qt::TabFocus;
        poBox.setFocusPolicy(scrolls ? Qt::StrongFocus : Qt::ClickFocus);
        // The keys that came to the box while it scrolled go on to the next stop once it shows
        // whole (its window grew): no stop keeps them.
        if (wasStop && !scrolls && poBox.window()->focusWidget() == &poBox)
            if (QWidget* next = nextStop(poBox))
                next->setFocus(Qt::TabFocusReason);
    };
    for (QScrollBar* bar : {vertical, horizontal})
        QObject::connect(bar, &QScrollBar::rangeChanged, &poBox, followScrolling);
    followScrolling();
}

} // namespace

void makeReadOnlyText(QTextEdit& poBox)
{
    poBox.setReadOnly(true);
    takeFocusWhileScrolling(poBox);
}

void makeReadOnlyText(QPlainTextEdit& poBox)
{
    poBox.setReadOnly(true);
    takeFocusWhileScrolling(poBox);
}
