#pragma once

// Whether a window manager looks after the program's top-level windows. Without one (a bare X
// server) nothing maximises, places or frames a window: the program has to size it itself.
namespace DesktopWindowManager {

// False only on an X11 display where no window manager announces itself; platforms without X11
// manage their windows themselves.
bool Present();

} // namespace DesktopWindowManager
