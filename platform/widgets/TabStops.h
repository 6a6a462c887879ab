#pragma once

class QWidget;

// Whether Tab can give poWidget the focus while poWithin shows: it takes Tab focus itself (no
// proxy stands for it), is enabled, and is shown as long as poWithin is.
bool takesTabFocus(const QWidget& poWidget, const QWidget& poWithin);

// The first widget inside poWithin after poFrom in the focus chain (before it, going back) that
// Tab can give the focus to; none when no other can.
QWidget* nextTabStop(QWidget& poFrom, const QWidget& poWithin, bool pbForward);
