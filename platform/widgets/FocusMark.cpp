#include "FocusMark.h"

#include <QEvent>
#include <QPainter>

FocusMark::FocusMark(QWidget& poMarked) : QWidget(&poMarked), m_marked(poMarked)
{
    setObjectName(QStringLiteral("FocusMark"));
    // The mark lies over the part and its own children, and takes neither clicks nor the focus.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(poMarked.rect());
    setVisible(false);
    poMarked.installEventFilter(this);
}

bool FocusMark::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        setGeometry(m_marked.rect());
        raise();
        show();
        break;
    case QEvent::FocusOut:
        hide();
        break;
    case QEvent::Resize:
        setGeometry(m_marked.rect());
        break;
    case QEvent::ChildAdded:
        // A child added later (a marker on a picture) stays beneath the mark.
        if (isVisible())
            raise();
        break;
    default:
        break;
    }
    return false;
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight), 2, Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}
