#pragma once

#include "FocusFrameStyle.h"

#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// One stop of a walk with Tab: what the widget looks like while it has the focus, and while
// nothing in its window has it. A stop shows its focus when the two differ as a person sees it: a
// default button, for one, loses its default look while another button has the focus, and looks
// the same again once the focus is elsewhere.
struct TabStop {
    QWidget* widget;
    QImage focused;
    QImage atRest;
};

inline QString nameOfStop(const QWidget* widget)
{
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                       widget->objectName());
}

inline QString chainOf(const std::vector<TabStop>& stops)
{
    QStringList names;
    for (const TabStop& stop : stops)
        names << nameOfStop(stop.widget);
    return names.join(QStringLiteral(", "));
}

// The stops Tab walks from start round to start, as the keyboard moves the focus; start must be
// a stop itself. The windows are seen in the program's look, which its main window gives it as it
// loads, whether or not a test loaded that window before.
inline std::vector<TabStop> walkWithTab(QWidget& start)
{
    FocusFrameStyle::Install();
    start.setFocus(Qt::TabFocusReason);
    start.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    std::vector<TabStop> stops;
    if (QApplication::focusWidget() != &start) {
        ADD_FAILURE() << nameOfStop(&start).toStdString() << " takes no focus";
        return stops;
    }
    for (int guard = 0; guard < 80; ++guard) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) {
            ADD_FAILURE() << "Tab took the focus out of the window";
            break;
        }
        if (focus == &start && !stops.empty())
            break;
        stops.push_back({focus, focus->grab().toImage(), {}});
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    for (TabStop& stop : stops)
        stop.atRest = stop.widget->grab().toImage();
    start.setFocus(Qt::TabFocusReason);
    return stops;
}

// The pixels that a person sees change between the two pictures: those where one of red, green
// and blue moves by at least a quarter of its range. A fill a few shades lighter is not seen.
inline int pixelsSeenToChange(const QImage& before, const QImage& after)
{
    if (before.size() != after.size())
        return before.width() * before.height();
    const QImage first = before.convertToFormat(QImage::Format_RGB32);
    const QImage second = after.convertToFormat(QImage::Format_RGB32);
    constexpr int kSeenStep = 64;
    int seen = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            const int step = std::max({std::abs(qRed(a[x]) - qRed(b[x])),
                                       std::abs(qGreen(a[x]) - qGreen(b[x])),
                                       std::abs(qBlue(a[x]) - qBlue(b[x]))});
            if (step >= kSeenStep)
                ++seen;
        }
    }
    return seen;
}

// A stop shows its focus when at least a short line of its pixels changes as a person sees it.
inline void expectEveryStopShowsItsFocus(const std::vector<TabStop>& stops)
{
    constexpr int kSeenLine = 8;
    for (const TabStop& stop : stops)
        EXPECT_GE(pixelsSeenToChange(stop.atRest, stop.focused), kSeenLine)
            << nameOfStop(stop.widget).toStdString() << " shows no focus a person sees";
}

// Shift+Tab from the walk's first stop goes the walk's way back, round to the first stop.
inline void expectShiftTabWalksBack(const std::vector<TabStop>& stops)
{
    if (stops.empty())
        return;
    QWidget& start = *stops.front().widget;
    start.setFocus(Qt::BacktabFocusReason);
    std::vector<QWidget*> back{&start};
    for (size_t step = 0; step < stops.size() + 1; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus == &start)
            break;
        back.push_back(focus);
    }
    std::reverse(back.begin() + 1, back.end());
    std::vector<QWidget*> forward;
    for (const TabStop& stop : stops)
        forward.push_back(stop.widget);
    QStringList names;
    for (const QWidget* widget : back)
        names << nameOfStop(widget);
    EXPECT_TRUE(back == forward) << "Shift+Tab walks back the other way: "
                                 << names.join(QStringLiteral(", ")).toStdString();
}

inline bool stopsAt(const std::vector<TabStop>& stops, const QWidget* widget)
{
    return std::any_of(stops.begin(), stops.end(),
                       [widget](const TabStop& stop) { return stop.widget == widget; });
}

// Return, Enter and Space on the widget that Tab brought the focus to act once each, as a click
// on it does; acted tells how often it has acted so far.
inline void expectEachActivationKeyActsOnce(QWidget& widget, const std::function<int()>& acted)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        widget.setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), &widget) << nameOfStop(&widget).toStdString();
        const int before = acted();
        QTest::keyClick(&widget, key);
        EXPECT_EQ(acted(), before + 1) << nameOfStop(&widget).toStdString() << ", "
                                       << QKeySequence(key).toString().toStdString();
    }
}
