#pragma once

#include <QRect>

class QWidget;

// Window layouts are given in twips, 1440 to the inch: 15 to the pixel at 96 dots per inch. Every
// conversion goes through here, with the logical DPI of the screen the widget is on.
namespace Twips {

// A control's place on its parent, in twips.
struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

double perPixel(const QWidget& widget);
int toPixels(const QWidget& widget, double twips);
double fromPixels(const QWidget& widget, double pixels);
QRect toPixels(const QWidget& widget, const Rect& rect);

} // namespace Twips
