#include "frame_extents.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace zensurex {

namespace {

template <class Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t FrameExtentsAtom(xcb_connection_t *connection)
{
    static constexpr char name[] = "_NET_FRAME_EXTENTS";
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, sizeof name - 1, name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

std::optional<QMargins> ReportedFrame(const QWidget &window)
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    const QWindow *handle = window.windowHandle();
    if (!connection || !handle)
        return std::nullopt;
    static const xcb_atom_t atom = FrameExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return std::nullopt;
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, false, handle->winId(), atom, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4 * sizeof(uint32_t))
        return std::nullopt;
    // Left, right, top, bottom, in device pixels.
    const auto *extents = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    const qreal ratio = handle->devicePixelRatio();
    const auto dip = [ratio](uint32_t pixels) { return static_cast<int>(std::lround(pixels / ratio)); };
    return QMargins(dip(extents[0]), dip(extents[2]), dip(extents[1]), dip(extents[3]));
}

} // namespace zensurex
