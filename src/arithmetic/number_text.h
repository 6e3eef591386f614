// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace tavrel {

// Magnitudes from here on are written in exponent form: plainly they would
// take 16 digits, one more than a double is sure to keep.
inline constexpr std::int64_t kExponentFormFrom = 1'000'000'000'000'000;

constexpr bool inExponentForm(std::int64_t value) { return value >= kExponentFormFrom || value <= -kExponentFormFrom; }
bool inExponentForm(double value);

// An exponent form as wide as any: 15 significant digits of the widest kind
// and a two-digit exponent, for measuring lines that may hold one.
inline constexpr char kWidestExponentForm[] = "8.88888888888888E+18";

// Writes a number the way every list line, input box and message shows it:
// plain decimal digits below 10^15 in magnitude, from there 15 significant
// digits in exponent form ("1E+15", "2.147483647E+15").
std::string numberToText(double value);
std::string numberToText(std::int64_t value);

// Appends the text of `value` to `out`; the fast path for whole numbers.
void appendNumber(std::string& out, std::int64_t value);

}  // namespace tavrel
