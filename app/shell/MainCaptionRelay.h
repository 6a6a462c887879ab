#pragma once

#include <QObject>
#include <functional>

class QMainWindow;
class QMdiArea;

namespace app {

// Calls a handler whenever the main window's caption may have to be made again: Qt has written
// one of its own, or the child window on top of the workspace may have changed (a child shown,
// hidden, raised, lowered, maximised, restored or retitled), which Qt follows only in part.
// Deleting the relay ends the calls.
class MainCaptionRelay : public QObject {
public:
    MainCaptionRelay(QMainWindow& poWindow, QMdiArea& poWorkspace, std::function<void()> pHandler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_handler;
};

} // namespace app
