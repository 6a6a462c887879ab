#pragma once

#include <QProxyStyle>

// The program's look: the platform's style, where a push button that has the keyboard's focus
// always draws a focus frame. The style draws a default button in the focus's colour, so that a
// default button looked the same with the focus as without it. The current cell of a grid or
// list that has the focus shows its frame on a selected cell too, where the style's frame, a
// shade of the selection's colour, would not show.
class FocusFrameStyle : public QProxyStyle {
public:
    // Gives the application this look; a later call keeps it.
    static void Install();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};
