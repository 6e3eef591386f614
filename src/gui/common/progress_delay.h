// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrel {

// How long a save or a print runs before its progress dialog shows: long
// enough that a short one never flashes a window.
inline constexpr int kProgressDelayMs = 500;

}  // namespace tavrel
