/*
 * Reads the frame margins of a window straight from the X server, over the connection Qt itself
 * holds, and turns them into Qt's margins. RequestFrame sends the window manager a message and
 * then polls ReportedFrame until a value is there or the time is up. Where the X11 part is not
 * compiled in, one function reports nothing and the other does nothing; where it is, a session on
 * another platform plugin ends the same way at run time.
 */
#include "frame_extents.h"

#include <QGuiApplication>

// Only X11 reports the frame; elsewhere (Windows, Wayland) Qt's own copy is all there is.
#if defined(Q_OS_LINUX) && QT_CONFIG(xcb) && __has_include(<xcb/xcb.h>)
#define ZENSUREX_X11_FRAME 1
#endif

#ifdef ZENSUREX_X11_FRAME
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string_view>
#endif

namespace zensurex {

#ifdef ZENSUREX_X11_FRAME

namespace {

// xcb hands out replies allocated with malloc, and the caller has to free them. A null reply is
// fine here: unique_ptr runs its deleter only on a non-null pointer.
template <class Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t *connection, std::string_view name)
{
    // The false means "not only if it exists": an unknown name is created on the server, so
    // XCB_ATOM_NONE comes back only when the request itself fails.
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, name.size(), name.data()), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_connection_t *X11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootWindow(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Whether the window manager lists the atom in _NET_SUPPORTED.
bool SupportedByWindowManager(xcb_connection_t *connection, xcb_atom_t atom)
{
    const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, false, RootWindow(connection), supported, XCB_ATOM_ATOM, 0, 4096),
                               nullptr),
        &std::free);
    // A property that is not set still yields a reply, with format 0, so the null test alone would
    // not catch it.
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 40 bytes are 10 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, atom) != atoms + count;
}

} // namespace

std::optional<QMargins> ReportedFrame(const QWidget &window)
{
    xcb_connection_t *connection = X11Connection();
    const QWindow *handle = window.windowHandle();
    if (!connection || !handle)
        return std::nullopt;
    // Looked up once per process, and only after the connection is known to exist; a failed lookup
    // is remembered too.
    static const xcb_atom_t atom = Atom(connection, "_NET_FRAME_EXTENTS");
    if (atom == XCB_ATOM_NONE)
        return std::nullopt;
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, false, handle->winId(), atom, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    // The report counts only when it is complete: four 32-bit values, 16 bytes.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4 * sizeof(uint32_t))
        return std::nullopt;
    // Left, right, top, bottom, in device pixels.
    const auto *extents = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    const qreal ratio = handle->devicePixelRatio();
    const auto dip = [ratio](uint32_t pixels) { return static_cast<int>(std::lround(pixels / ratio)); };
    // The property's order is not that of QMargins (left, top, right, bottom), hence the indices
    // 0, 2, 1, 3. At a ratio of 2, the extents 2, 2, 58, 2 become left 1, top 29, right 1, bottom
    // 1.
    return QMargins(dip(extents[0]), dip(extents[2]), dip(extents[1]), dip(extents[3]));
}

void RequestFrame(const QWidget &window)
{
    xcb_connection_t *connection = X11Connection();
    const QWindow *handle = window.windowHandle();
    if (!connection || !handle)
        return;
    static const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    // Without this test, a window manager that does not know the message would cost the whole wait
    // below.
    if (request == XCB_ATOM_NONE || !SupportedByWindowManager(connection, request))
        return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = handle->winId();
    event.type = request;
    xcb_send_event(connection, false, RootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
    // The answer is the frame property on the window, set by another
    // process: look until it is there, for a bounded time.
    const QDeadlineTimer deadline(500);
    // A frame already reported ends the loop before the first sleep. Otherwise the calling thread
    // stands still, handling no events, for up to about half a second; running out of time is not
    // signalled, and ReportedFrame simply goes on returning nullopt.
    while (!ReportedFrame(window) && !deadline.hasExpired())
        QThread::msleep(2);
}

#else

std::optional<QMargins> ReportedFrame(const QWidget &)
{
    return std::nullopt;
}

void RequestFrame(const QWidget &)
{
}

#endif

} // namespace zensurex
