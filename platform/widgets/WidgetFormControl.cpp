#include "WidgetFormControl.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
QScreen* screenOf(const QWidget& widget)
{
    QScreen* screen = widget.screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}
} // namespace

double WidgetFormControl::twipsPerPixel() const
{
    const QScreen* screen = screenOf(m_widget);
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

bool WidgetFormControl::isForm() const
{
    return m_widget.isWindow();
}
double WidgetFormControl::Width() const
{
    return m_widget.frameGeometry().width() * twipsPerPixel();
}
double WidgetFormControl::Height() const
{
    return m_widget.frameGeometry().height() * twipsPerPixel();
}

void WidgetFormControl::Move(double left, double top)
{
    m_widget.move(int(left / twipsPerPixel()), int(top / twipsPerPixel()));
}

double WidgetFormControl::ScreenWidth() const
{
    const QScreen* screen = screenOf(m_widget);
    return screen ? screen->geometry().width() * twipsPerPixel() : 0;
}

double WidgetFormControl::ScreenHeight() const
{
    const QScreen* screen = screenOf(m_widget);
    return screen ? screen->geometry().height() * twipsPerPixel() : 0;
}
