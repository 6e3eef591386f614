// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/mode.h"
#include "state/run_report.h"
#include "state/results_list.h"

namespace tavrel {

// What is said of a list left with no lines.
inline constexpr std::string_view kEmptyListAnnouncement = "The list is empty";
// What is said when Copy or Delete finds no line to act on.
inline constexpr std::string_view kNoLineHighlighted = "No line is highlighted";

// What a screen reader says, unasked, after Enter or OK changed the list in
// `mode` as `run` reports: what a sighted user takes in at a glance. Only a
// handful of lines are made, so a list of two billion lines is summed up as
// fast as ten.
std::string runAnnouncement(const ResultsList& list, Mode mode, const RunReport& run);

// What a screen reader says after Copy put `line` on the clipboard.
std::string copyAnnouncement(std::string_view line);

// What a screen reader says after Delete took `line` out, leaving `count`.
std::string deleteAnnouncement(std::string_view line, std::size_t count);

// What a screen reader says after a random number was put into the input box.
std::string randomNumberAnnouncement(std::int32_t number);

}  // namespace tavrel
