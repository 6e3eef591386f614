// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tavrel {

// The getting-started text as the help file holds it: every line, the last
// one too, ends in CR LF; plain ASCII, no byte-order mark.
std::string helpText();

}  // namespace tavrel
