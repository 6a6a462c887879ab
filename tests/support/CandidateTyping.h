#pragma once

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>

// Types text into a widget as a candidate does: a character by its own key; a tab pasted, since
// the Tab key moves the focus on; a character beyond ASCII, which has no key of its own, as the
// text of an unnamed key, as an input method sends it.
inline void typeAsCandidate(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c == u'\t') {
            QApplication::clipboard()->setText(QString(c));
            QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
        } else if (c.unicode() < 0x80) {
            QTest::keyClick(widget, char(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}
