// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavrel {

// The string setting `name` in an XSETTINGS block, the property a desktop's
// settings manager publishes on X11 (GNOME's gsd-xsettings, xsettingsd), or
// nothing when it is absent, not a string, or the block is malformed.
std::optional<std::string> xsettingsString(std::span<const std::uint8_t> block, std::string_view name);

}  // namespace tavrel
