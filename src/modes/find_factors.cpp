// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/find_factors.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "arithmetic/factors.h"
#include "arithmetic/number_reading.h"
#include "arithmetic/number_text.h"
#include "modes/error_report.h"
#include "modes/running_text.h"

namespace tavrel {
namespace {

// Joins the pair's smaller and larger numbers with " x " between them.
std::string pairLine(const FactorPair& pair)
{
    std::string line;
    appendNumber(line, pair.small);
    line += " x ";
    appendNumber(line, pair.large);
    return line;
}

std::optional<Failure> run(CommandContext& context)
{
    // A failure here returns before the input box changes, so it keeps what was typed.
    Result<std::int32_t> n = readLenientFloor(context.input.text());
    if (!n)
        return n.failure();

    // The running text stays only on failure. Every finished run below replaces it.
    context.input.setText(kRunningText);
    // Zero is refused with a message box and "No solution", and is not reported as a failure.
    if (*n == 0) {
        context.dialogs.messageBox("Not in the valid range!", Buttons::Ok, Icon::Information, "Error!");
        context.input.setText("No solution");
        return std::nullopt;
    }
    const Result<Factors> factors = factorsOf(*n, context.settings.range);
    if (!factors)
        return factors.failure();

    ResultsList& list = context.list;
    list.clear();
    for (const FactorPair& pair : factors->pairs)
        if (!list.append(pairLine(pair)))
            return Failure::ListFull;
    std::string count = "= ";
    appendNumber(count, factors->shownFactors);
    const std::string_view prime = factors->prime ? "It is a prime" : "It is NOT a prime";
    const std::string_view palindrome = factors->palindrome ? "It is a palindrome" : "It is not a palindrome";
    const std::string_view parity = factors->odd ? "It is an ODD number" : "It is an EVEN number";
    const std::array<std::string_view, 6> closing = {
        "Total Number of Factors", count, "Summary:", prime, palindrome, parity,
    };
    for (std::string_view line : closing) {
        if (!list.append(line))
            return Failure::ListFull;
    }
    // Six closing lines, counted from the array so they cannot drift apart.
    context.report.closingLines = closing.size();
    // The number as read, not the raw text, goes back into the input box.
    context.input.setText(numberToText(std::int64_t{*n}));
    return std::nullopt;
}

}  // namespace

void findFactors(CommandContext& context) { runReportingFailure(context, run); }

}  // namespace tavrel
