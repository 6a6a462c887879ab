#pragma once

#include <QObject>
#include <functional>

namespace app {

// Calls a handler after each resize of a widget, once the widget has its new size: the inner
// area of a child window is sized only after the child window's own resize event.
class ResizeRelay : public QObject {
public:
    ResizeRelay(QWidget& poWidget, std::function<void()> pHandler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_handler;
};

} // namespace app
