#pragma once

#include <QDialog>

class QCloseEvent;

namespace app {

// The design gives a window's outer height; a title bar takes about this much of it.
inline constexpr double kTitleBarTwips = 300;

// The top-level widget of the program's small modal windows. Escape and Enter (through the
// default button) end such a window the way its buttons do: by closing it, so that the window
// object unloads and a ShowModal waiting on it returns.
class DialogWindow : public QDialog {
public:
    // A fixed window: a title bar with its close button only, unless the kind says otherwise.
    explicit DialogWindow(QWidget* parent, Qt::WindowFlags kind = Qt::Dialog);

    void accept() override { close(); }
    void reject() override { close(); }

protected:
    // The window object has already decided in its query-unload handler.
    void closeEvent(QCloseEvent* event) override;
};

} // namespace app
