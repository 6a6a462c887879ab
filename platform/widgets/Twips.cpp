/*
 * Converts between twips and pixels with perPixel, which uses the logical DPI of the widget's
 * screen, else the primary screen, else 96.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace Twips {

double perPixel(const QWidget& widget)
{
    const QScreen* screen = widget.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // At 96 DPI a pixel is 15 twips; a DPI of zero or less counts as 96.
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

int toPixels(const QWidget& widget, double twips)
{
    // Rounds to the nearest pixel: 1000 twips at 96 DPI give 66.67, so 67.
    return int(std::lround(twips / perPixel(widget)));
}

double fromPixels(const QWidget& widget, double pixels)
{
    return pixels * perPixel(widget);
}

QRect toPixels(const QWidget& widget, const Rect& rect)
{
    return {toPixels(widget, rect.left), toPixels(widget, rect.top), toPixels(widget, rect.width),
            toPixels(widget, rect.height)};
}

} // namespace Twips
