/*
 * Asks the X server whether a window manager announces itself through the check-window property on
 * the first screen's root window. Without an X11 connection or a screen it answers true.
 */
#include "DesktopWindowManager.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace DesktopWindowManager {

bool Present()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return true;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return true;
    // A window manager that follows the common hints names its check window on the root.
    const char* name = "_NET_SUPPORTING_WM_CHECK";
    // The atom is only looked up, not created: an unknown name comes back as none, so no manager
    // ever set it.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t check = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(atom);
    if (check == XCB_ATOM_NONE)
        return false;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, screen->root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    // The property must hold a window id, which is at least four bytes.
    const bool present = reply && reply->type == XCB_ATOM_WINDOW &&
                         xcb_get_property_value_length(reply) >= 4;
    std::free(reply);
    return present;
}

} // namespace DesktopWindowManager
