#include "FocusFrameStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionButton>

void FocusFrameStyle::Install()
{
    if (!dynamic_cast<FocusFrameStyle*>(QApplication::style()))
        QApplication::setStyle(new FocusFrameStyle);
}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // The frame shows where the keys go once the keyboard moved the focus, as the style's own
    // focus marks do.
    const QStyle::State focused = State_HasFocus | State_KeyboardFocusChange;
    if (element != CE_PushButton || !button || (option->state & focused) != focused)
        return;
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(subElementRect(SE_PushButtonFocusRect, button, widget).adjusted(0, 0, -1, -1));
    painter->restore();
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const auto* frame = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
    const QStyle::State selectedCell = State_Item | State_Selected;
    if (element != PE_FrameFocusRect || !frame || (option->state & selectedCell) != selectedCell)
        return;
    // Drawn in the colour of the selection's text, which stands out from the selection's fill.
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::HighlightedText), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(1, 1, -2, -2));
    painter->restore();
}
