/*
 * Presents a widget to the form-centring code in twips. Sizes come from its frame geometry, a move
 * sets its position, and screen sizes come from the screen it is on, or else the primary screen.
 */
#include "WidgetFormControl.h"

#include "Twips.h"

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

bool WidgetFormControl::isForm() const
{
    return m_widget.isWindow();
}
double WidgetFormControl::Width() const
{
    // For a top-level window, the frame geometry includes the window manager's frame.
    return Twips::fromPixels(m_widget, m_widget.frameGeometry().width());
}
double WidgetFormControl::Height() const
{
    return Twips::fromPixels(m_widget, m_widget.frameGeometry().height());
}

void WidgetFormControl::Move(double left, double top)
{
    m_widget.move(Twips::toPixels(m_widget, left), Twips::toPixels(m_widget, top));
}

double WidgetFormControl::ScreenWidth() const
{
    const QScreen* screen = screenOf(m_widget);
    // With no screen at all, the size is 0.
    return screen ? Twips::fromPixels(m_widget, screen->geometry().width()) : 0;
}

double WidgetFormControl::ScreenHeight() const
{
    const QScreen* screen = screenOf(m_widget);
    return screen ? Twips::fromPixels(m_widget, screen->geometry().height()) : 0;
}
