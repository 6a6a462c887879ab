#pragma once

#include <QString>
#include <QtGlobal>

// The top-level windows of other programs on the desktop, as far as the window system lets a
// program reach them (an X11 desktop with a window manager that follows the common hints).
namespace ForeignWindow {

// Asks the window manager to bring to the front, restored, the top-level window of the process
// pid (0 for none), or else the first whose title is exactly title. False when no such window is
// found or the window system cannot be asked.
bool Raise(qint64 pid, const QString& title);

} // namespace ForeignWindow
