// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/XClient.h"

#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// xcb hands out replies allocated with malloc, for the caller to free.
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Takes ownership of a reply the moment xcb returns it. A null reply is accepted: unique_ptr then
// has nothing to free, and callers test the pointer before reading it.
template <class Reply>
ReplyPtr<Reply> Owned(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

} // namespace

// When the connection fails, connection_ stays null and root_ stays XCB_WINDOW_NONE, which is what
// Connected() reports on.
XClient::XClient()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even on failure, so the error has to be asked for; a null test
    // would not catch it. That object still has to be given to xcb_disconnect to be released.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    // The iterator starts at the display's first screen, so window searches and pointer positions
    // refer to that screen's root window.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XClient::~XClient()
{
    if (connection_)
        xcb_disconnect(connection_);
}

// Waits for the server's answer. The 0 lets the server create an atom for a name it does not know
// yet, so XCB_ATOM_NONE comes back only when the request fails.
xcb_atom_t XClient::Atom(const char* name) const
{
    const auto cookie = xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const auto reply = Owned(xcb_intern_atom_reply(connection_, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<xcb_window_t> XClient::TopLevelsOf(qint64 processId) const
{
    std::vector<xcb_window_t> windows;
    if (!connection_)
        return windows;
    const xcb_atom_t pid = Atom("_NET_WM_PID");
    // Only direct children of the root are listed. A window that a window manager has put inside a
    // frame is not among them.
    const auto tree = Owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree)
        return windows;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        // Asks for one 32-bit unit of the property, one round trip for each window. A window
        // destroyed since the listing gives a null reply; one without the property gives a length
        // of 0. Both are passed over.
        const auto property = Owned(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, children[i], pid, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (property && xcb_get_property_value_length(property.get()) == 4
            && *static_cast<const std::uint32_t*>(xcb_get_property_value(property.get())) == processId)
            windows.push_back(children[i]);
    }
    return windows;
}

// Takes the first match in stacking order, so the lowest of several. With no connection the list
// is empty and the result is XCB_WINDOW_NONE.
xcb_window_t XClient::FindWindow(qint64 processId) const
{
    for (const xcb_window_t window : TopLevelsOf(processId)) {
        const auto attributes = Owned(
            xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            return window;
    }
    return XCB_WINDOW_NONE;
}

QStringList XClient::DescribeWindowsOf(qint64 processId) const
{
    QStringList lines;
    const xcb_atom_t name = Atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom("UTF8_STRING");
    for (const xcb_window_t window : TopLevelsOf(processId)) {
        const auto attributes = Owned(
            xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
        // The length is in units of 4 bytes, so at most 1024 bytes of title are read. The value
        // has no closing zero, which is why its length is passed on below.
        const auto title = Owned(
            xcb_get_property_reply(connection_, xcb_get_property(connection_, 0, window, name, utf8, 0, 256), nullptr));
        const QString shown = !attributes ? QStringLiteral("gone")
            : attributes->map_state == XCB_MAP_STATE_VIEWABLE ? QStringLiteral("shown")
                                                               : QStringLiteral("not shown");
        const QRect place = Geometry(window);
        // The title is put in last: each arg() fills the lowest marker left, so a "%1" within a
        // title stays as text. A line reads: window 0x1a00003, shown, 320 x 180, "Title".
        lines << QStringLiteral("window 0x%1, %2, %3 x %4, \"%5\"")
                     .arg(window, 0, 16)
                     .arg(shown)
                     .arg(place.width())
                     .arg(place.height())
                     .arg(title ? QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(title.get())),
                                                    xcb_get_property_value_length(title.get()))
                                : QString());
    }
    return lines;
}

// The position is relative to the parent, which for a child of the root means the screen. A window
// that is gone gives an empty QRect, of width and height 0.
QRect XClient::Geometry(xcb_window_t window) const
{
    const auto geometry = Owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    return geometry ? QRect(geometry->x, geometry->y, geometry->width, geometry->height) : QRect();
}

// What detail means depends on type: a button number, a keycode, or for motion 0 for a position
// and 1 for a relative move. The server uses x and y for motion only, so buttons act where the
// pointer already is.
void XClient::FakeInput(std::uint8_t type, std::uint8_t detail, int x, int y)
{
    xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_, static_cast<std::int16_t>(x),
                        static_cast<std::int16_t>(y), 0);
}

void XClient::MovePointer(int x, int y)
{
    FakeInput(XCB_MOTION_NOTIFY, 0, x, y);
}

void XClient::Button(std::uint8_t button, bool press)
{
    FakeInput(press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, button);
}

void XClient::Key(std::uint8_t keycode, bool press)
{
    FakeInput(press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode);
}

void XClient::Resize(xcb_window_t window, int width, int height)
{
    // The values must follow the order of the mask's bits: width before height.
    const std::uint32_t size[] = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
}

void XClient::SetMapped(xcb_window_t window, bool mapped)
{
    if (mapped)
        xcb_map_window(connection_, window);
    else
        xcb_unmap_window(connection_, window);
}

void XClient::Close(xcb_window_t window)
{
    // Zeroed first, since the server is sent the whole 32-byte event, unused fields included.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events that client has selected.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
}

void XClient::Flush()
{
    xcb_flush(connection_);
}
