#include "platform/XActiveWindow.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace Lumis {

namespace {

// libxcb allocates its replies and errors with malloc.
struct FreeWithFree
{
    void operator()(void *memory) const { std::free(memory); }
};
template<typename Reply>
using XReply = std::unique_ptr<Reply, FreeWithFree>;

// The reply libxcb waits for with \a wait to the request of \a cookie; none when the server
// answered with an error, which is dropped here.
template<typename Reply, typename Cookie>
XReply<Reply> replyTo(xcb_connection_t *connection, Cookie cookie,
                      Reply *(*wait)(xcb_connection_t *, Cookie, xcb_generic_error_t **))
{
    xcb_generic_error_t *error = nullptr;
    XReply<Reply> reply(wait(connection, cookie, &error));
    std::free(error);
    return reply;
}

// The atom named \a name, without making it where the server has none: a desktop that never
// named an active window has none.
xcb_atom_t existingAtom(xcb_connection_t *connection, const char *name)
{
    const auto reply = replyTo(
            connection, xcb_intern_atom(connection, true, std::uint16_t(std::strlen(name)), name),
            xcb_intern_atom_reply);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window that the root's property \a atom names: none when it is missing, of another type
// or empty.
xcb_window_t windowNamedBy(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t atom)
{
    const auto property = replyTo(
            connection, xcb_get_property(connection, false, root, atom, XCB_ATOM_WINDOW, 0, 1),
            xcb_get_property_reply);
    if (!property || property->format != 32
        || xcb_get_property_value_length(property.get()) != sizeof(xcb_window_t))
        return XCB_WINDOW_NONE;
    xcb_window_t window = XCB_WINDOW_NONE;
    std::memcpy(&window, xcb_get_property_value(property.get()), sizeof window);
    return window;
}

} // namespace

std::optional<QRect> activeXWindow(xcb_connection_t *connection, std::uint32_t root)
{
    const xcb_atom_t activeWindow = existingAtom(connection, "_NET_ACTIVE_WINDOW");
    if (activeWindow == XCB_ATOM_NONE)
        return {};
    const xcb_window_t window = windowNamedBy(connection, root, activeWindow);
    if (window == XCB_WINDOW_NONE)
        return {};
    const auto geometryCookie = xcb_get_geometry(connection, window);
    const auto placeCookie = xcb_translate_coordinates(connection, window, root, 0, 0);
    const auto geometry = replyTo(connection, geometryCookie, xcb_get_geometry_reply);
    const auto place = replyTo(connection, placeCookie, xcb_translate_coordinates_reply);
    if (!geometry || !place || !place->same_screen)
        return {};
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
}

std::uint32_t displayRoot(xcb_connection_t *connection)
{
    char *host = nullptr;
    int display = 0;
    int screen = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &screen))
        screen = 0;
    std::free(host);
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    const xcb_window_t first = roots.data->root;
    for (; roots.rem > 0 && screen > 0; --screen)
        xcb_screen_next(&roots);
    return roots.rem > 0 ? roots.data->root : first;
}

} // namespace Lumis
