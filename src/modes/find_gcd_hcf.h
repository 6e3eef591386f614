// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/command_context.h"

namespace tavrel {

// Find GCD/HCF, on OK: the greatest common divisor (2 or more) of the
// numbers collected in the list, shown in a message box and the input box,
// or "No solution". Each line is rounded to a 16-bit value: a line outside
// -32768..32767 is an Overflow, so the search, which tries every divisor of
// the smallest value, never has more than 32767 of them to try.
void findGcdHcf(CommandContext& context);

}  // namespace tavrel
