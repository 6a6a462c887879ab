#pragma once

#include <QWidget>

// The mark that shows which widget has the keyboard: a dotted frame around it while it has the
// focus. A picture, a drawing surface, a list without a current row or a read-only text draws no
// focus of its own, and the candidate who tabs into it would not see where the keys go.
class FocusMark : public QWidget {
public:
    // Marks poMarked, whose child the mark is, for as long as it lives.
    explicit FocusMark(QWidget& poMarked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget& m_marked;
};
