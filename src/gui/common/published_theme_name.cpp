// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/published_theme_name.h"

#include "appearance/xsettings.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace tavrel {
namespace {

// xcb hands each reply back as malloc'd memory for the caller to free(); a Reply owns one, so
// every early return below releases it.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    // With only_if_exists 0 the server creates the atom if it is missing; a failed request gives a
    // null reply, and so XCB_ATOM_NONE.
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The manager's window and the property it publishes on, once found.
xcb_window_t manager = XCB_WINDOW_NONE;
// Shared with publishedSettingsChanged(), which reads both to recognise the manager's change
// notices.
xcb_atom_t settingsAtom = XCB_ATOM_NONE;

}  // namespace

std::optional<std::string> publishedThemeName()
{
    // The X11 native interface is null off X11, as under Wayland, and so is the connection then.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    // Screen 0's manager: GNOME and xsettingsd serve no other.
    const xcb_atom_t selection = atom(connection, "_XSETTINGS_S0");
    settingsAtom = atom(connection, "_XSETTINGS_SETTINGS");
    const Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    // No owner of the selection means no settings manager is running.
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return std::nullopt;
    // The mask is set only when the owner window differs from the last one seen: on the first
    // call, or after the manager has restarted on a new window.
    if (manager != owner->owner) {
        manager = owner->owner;
        // The mask Qt's own XSETTINGS reader sets on the same window, so
        // neither takes the other's events away.
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection, manager, XCB_CW_EVENT_MASK, &mask);
    }
    const Reply<xcb_get_property_reply_t> property(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, manager, settingsAtom, settingsAtom, 0, 1 << 20),
                               nullptr));
    // XSETTINGS data is a byte stream; a property that does not exist comes back with format 0 and
    // is refused here too.
    if (!property || property->format != 8)
        return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(xcb_get_property_value(property.get()));
    const auto size = static_cast<std::size_t>(xcb_get_property_value_length(property.get()));
    return xsettingsString({bytes, size}, "Net/ThemeName");
}

bool publishedSettingsChanged(const void* xcbEvent)
{
    const auto* event = static_cast<const xcb_generic_event_t*>(xcbEvent);
    // Masking off the top bit also matches events sent by another client; before any manager has
    // been found nothing is watched, so every event is refused.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY || manager == XCB_WINDOW_NONE)
        return false;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(xcbEvent);
    // Other properties changing on the manager's window are not counted.
    return notify->window == manager && notify->atom == settingsAtom;
}

}  // namespace tavrel
