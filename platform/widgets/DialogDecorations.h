#pragma once

#include <Qt>

// What a dialog asks of the window manager for its frame: a title bar with its close box, and
// neither a minimise nor a maximise box. Window managers that follow the common hints draw
// exactly that; some put buttons of their own on every window whatever it asks.
namespace DialogDecorations {

// The flags of a dialog window of kind window (Qt::Dialog, or Qt::Tool for a small tool window,
// with any other hints it carries): its title-bar hints replaced by the title and the close box.
Qt::WindowFlags Of(Qt::WindowFlags window = Qt::Dialog);

} // namespace DialogDecorations
