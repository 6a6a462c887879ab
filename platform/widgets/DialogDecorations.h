#pragma once

#include <Qt>

// What a window asks of the window manager for its frame. A dialog gets a title bar with its
// close box, and neither a minimise nor a maximise box; a window that is left only through its
// own buttons gets a title bar alone. Window managers that follow the common hints draw exactly
// that; some put buttons of their own on every window whatever it asks.
namespace DialogDecorations {

// The flags of a dialog window of kind window (Qt::Dialog, or Qt::Tool for a small tool window,
// with any other hints it carries): its title-bar hints replaced by the title and the close box.
Qt::WindowFlags Of(Qt::WindowFlags window = Qt::Dialog);

// The flags of a window of kind window (Qt::SubWindow for a child of the main window) that has no
// control box: its title-bar hints replaced by the title alone. A maximised child then puts no
// buttons into the main window's menu bar, and no close key of the desktop closes it.
Qt::WindowFlags TitleAlone(Qt::WindowFlags window = Qt::SubWindow);

} // namespace DialogDecorations
