// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "state/mode.h"
#include "state/results_list.h"

namespace tavrel {

// What a screen reader says, unasked, after Enter or OK changed the list in
// `mode`: what a sighted user takes in at a glance. Only a handful of lines
// are made, so a list of two billion lines is summed up as fast as ten.
std::string runAnnouncement(const ResultsList& list, Mode mode);

// What a screen reader says after Copy put `line` on the clipboard.
std::string copyAnnouncement(std::string_view line);

}  // namespace tavrel
