/*
 * Finds another program's top-level window in the window manager's client list on the first
 * screen, and asks the manager to activate it. Raise reads property bytes with property and splits
 * them into 32-bit words with words. It matches a window by process id, or else by title, then
 * maps the window and sends the manager an activation message. Atoms are only looked up and never
 * created, so a name that no client has interned gives no atom, and every read of it comes back
 * empty.
 */
#include "ForeignWindow.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

namespace ForeignWindow {
namespace {

// Only-if-exists is set, so a name not yet interned on the server gives XCB_ATOM_NONE rather than
// a new atom.
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// The value of a window property, as raw bytes; empty when the window has none of that type.
QByteArray property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                    xcb_atom_t type)
{
    if (name == XCB_ATOM_NONE || type == XCB_ATOM_NONE)
        return {};
    // The length is counted in 32-bit units, so at most 16384 bytes of the value are read.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 4096), nullptr);
    QByteArray value;
    // A failed request, or a property of another type, leaves the value empty.
    if (reply && reply->type == type)
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

std::vector<uint32_t> words(const QByteArray& bytes)
{
    // Trailing bytes that fill no whole word are dropped: 10 bytes give 2 words.
    std::vector<uint32_t> values(size_t(bytes.size()) / sizeof(uint32_t));
    if (!values.empty())
        std::memcpy(values.data(), bytes.constData(), values.size() * sizeof(uint32_t));
    return values;
}

} // namespace

bool Raise(qint64 pid, const QString& title)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // Without an X11 connection, as under another platform plugin or with no GUI application,
    // there is no one to ask.
    if (!connection)
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    const xcb_atom_t clientList = atom(connection, "_NET_CLIENT_LIST");
    const xcb_atom_t windowPid = atom(connection, "_NET_WM_PID");
    const xcb_atom_t windowName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");

    xcb_window_t byPid = XCB_WINDOW_NONE;
    xcb_window_t byTitle = XCB_WINDOW_NONE;
    for (const uint32_t window :
         words(property(connection, screen->root, clientList, XCB_ATOM_WINDOW))) {
        const std::vector<uint32_t> owner =
            words(property(connection, window, windowPid, XCB_ATOM_CARDINAL));
        // A pid match ends the search at once; a pid of 0 or less never matches.
        if (pid > 0 && !owner.empty() && qint64(owner.front()) == pid) {
            byPid = window;
            break;
        }
        QByteArray name = property(connection, window, windowName, utf8);
        if (name.isEmpty())
            name = property(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        // The first title match is kept, but the loop goes on in case a later window matches the
        // pid.
        if (byTitle == XCB_WINDOW_NONE && QString::fromUtf8(name) == title)
            byTitle = window;
    }
    const xcb_window_t target = byPid != XCB_WINDOW_NONE ? byPid : byTitle;
    if (target == XCB_WINDOW_NONE)
        return false;

    // The window manager restores and activates the window; a request from a program that is
    // not a pager may be honoured only as far as its focus rules allow.
    xcb_client_message_event_t activate{};
    activate.response_type = XCB_CLIENT_MESSAGE;
    activate.format = 32;
    activate.window = target;
    activate.type = atom(connection, "_NET_ACTIVE_WINDOW");
    // The value 1 marks the request as coming from a normal application, not a pager.
    activate.data.data32[0] = 1;
    activate.data.data32[1] = XCB_CURRENT_TIME;
    // Mapping first brings back a window that is unmapped.
    xcb_map_window(connection, target);
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&activate));
    // No reply is awaited, so the requests are flushed to be sent now.
    xcb_flush(connection);
    return true;
}

} // namespace ForeignWindow
