// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace tavrel {

// What a run of Enter or OK left in the list, as the run knows it: the
// window tells a screen reader from this, not from the list's text. The
// modes fill it in CommandContext::report.
struct RunReport {
    bool failed = false;           // the list holds the failure's report
    std::size_t closingLines = 0;  // the last lines sum the run up (Find Factors' count and summary)
};

}  // namespace tavrel
