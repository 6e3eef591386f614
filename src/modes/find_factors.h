// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

#include "state/command_context.h"

namespace tavrel {

// Find Factors closes its list with the count and the summary: this many
// lines, the first of them this one.
inline constexpr std::size_t kFactorsClosingLines = 6;
inline constexpr std::string_view kFactorsClosingFirst = "Total Number of Factors";

// Find Factors: lists every factor pair of the number in the input box, the
// count of factors and a prime / palindrome / parity summary.
void findFactors(CommandContext& context);

}  // namespace tavrel
