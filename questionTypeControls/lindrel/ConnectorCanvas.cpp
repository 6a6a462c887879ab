/*
 * Paints the connectors on a white background: setConnectors replaces the stored twip lines and
 * schedules a repaint, and paintEvent draws each line one pixel wide in the palette's text colour.
 */
#include "ConnectorCanvas.h"

#include "Twips.h"

#include <QPainter>

ConnectorCanvas::ConnectorCanvas(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void ConnectorCanvas::setConnectors(QList<QLineF> connectors)
{
    m_connectors = std::move(connectors);
    update();
}

void ConnectorCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    // Dividing each twip end by twips per pixel puts it in this widget's pixels.
    const double perPixel = Twips::perPixel(*this);
    for (const QLineF& line : m_connectors)
        painter.drawLine(QLineF(line.p1() / perPixel, line.p2() / perPixel));
}
