#include "LinkLabel.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>

void showAsLink(QLabel& label, bool underlined)
{
    if (underlined) {
        QFont font = label.font();
        font.setUnderline(true);
        label.setFont(font);
    }
    QPalette blue = label.palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label.setPalette(blue);
    label.setCursor(Qt::PointingHandCursor);
}
