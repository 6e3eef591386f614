// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrel {

// What the input box shows while a run is busy, in every mode that runs.
inline constexpr char kRunningText[] = "Running...";

}  // namespace tavrel
