#pragma once

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

// One stop of a walk with Tab: what the widget looks like while it has the focus, and once Tab
// took the focus away. A stop shows its focus when the two differ.
struct TabStop {
    QWidget* widget;
    QImage focused;
    QImage left;
};

// The stops Tab walks from start round to start, as the keyboard moves the focus.
inline std::vector<TabStop> walkWithTab(QWidget& start, int guard = 80)
{
    start.setFocus(Qt::TabFocusReason);
    start.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    std::vector<TabStop> stops;
    for (int step = 0; step < guard; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) {
            ADD_FAILURE() << "Tab took the focus out of the window";
            break;
        }
        if (!stops.empty())
            stops.back().left = stops.back().widget->grab().toImage();
        if (focus == &start && !stops.empty())
            break;
        stops.push_back({focus, focus->grab().toImage(), {}});
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return stops;
}

// The widgets Shift+Tab walks from start round to start.
inline std::vector<QWidget*> walkWithShiftTab(QWidget& start, int guard = 80)
{
    start.setFocus(Qt::BacktabFocusReason);
    std::vector<QWidget*> stops{&start};
    for (int step = 0; step < guard; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus == &start)
            break;
        stops.push_back(focus);
    }
    return stops;
}

inline QString nameOfStop(const QWidget* widget)
{
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                       widget->objectName());
}
