#pragma once

#include <QLabel>
#include <functional>

namespace app {

// A label or picture of the question window that reacts to a click of the left mouse button.
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;

    std::function<void()> Clicked;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace app
