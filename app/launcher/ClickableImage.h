#pragma once

#include <QLabel>
#include <functional>

namespace app {

// A picture control whose click the window handles (the private-label logo opens the About box).
class ClickableImage : public QLabel {
public:
    using QLabel::QLabel;

    std::function<void()> Clicked;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace app
