#pragma once

#include <QWidget>
#include <functional>

class QKeyEvent;

namespace app {

// The client area of a child window built in code. It tells the window when it has been resized,
// after the sub-window's layout gave it its new size, so that the window's resize handler places
// its controls in the final area; and it offers the window the keys that no control took.
class FormPanel : public QWidget {
public:
    using QWidget::QWidget;

    std::function<void()> Resized;
    // Returns true when the window acted on the key.
    std::function<bool(QKeyEvent&)> KeyPressed;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace app
