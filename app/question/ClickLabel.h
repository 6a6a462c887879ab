#pragma once

#include <QLabel>
#include <functional>

namespace app {

// A label or picture of the question window that reacts to a click of the left mouse button.
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;

    std::function<void()> Clicked;

    // Shows the label as a link, and takes it into the keyboard's way as one: a Tab stop that
    // shows its focus and opens on Return, Enter or Space as a click does.
    void ShowAsLink(bool pbUnderlined);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace app
