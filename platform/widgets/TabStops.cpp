/*
 * Tests widgets as Tab stops, and walks the focus chain to the next stop inside an ancestor.
 */
#include "TabStops.h"

#include <QWidget>

bool takesTabFocus(const QWidget& poWidget, const QWidget& poWithin)
{
    return (poWidget.focusPolicy() & Qt::TabFocus) && !poWidget.focusProxy() &&
           poWidget.isEnabled() && poWidget.isVisibleTo(&poWithin);
}

QWidget* nextTabStop(QWidget& poFrom, const QWidget& poWithin, bool pbForward)
{
    // The chain is circular; the walk ends on coming back to poFrom, which is never returned.
    for (QWidget* next = &poFrom;
         (next = pbForward ? next->nextInFocusChain() : next->previousInFocusChain()) != &poFrom;)
        if (poWithin.isAncestorOf(next) && takesTabFocus(*next, poWithin))
            return next;
    return nullptr;
}
