#pragma once

#include <QLabel>
#include <functional>

namespace app {

// A label or picture of the question window that reacts to a click of the left mouse button.
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;

    std::function<void()> Clicked;

    // Shows the label as a link, for the mouse and the keyboard: Return, Enter or Space on it
    // act as a click.
    void ShowAsLink(bool pbUnderlined);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace app
