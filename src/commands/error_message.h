// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrel {

// The box a command shows when what the user asked for could not be done:
// its title, and its text.
inline constexpr char kErrorTitle[] = "An error has occured.";
inline constexpr char kErrorTryAgain[] = "An error has occured. Please try again.";

}  // namespace tavrel
