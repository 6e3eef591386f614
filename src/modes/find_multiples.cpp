// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/find_multiples.h"

#include <optional>

#include "arithmetic/multiples.h"
#include "arithmetic/number_reading.h"
#include "arithmetic/number_text.h"
#include "modes/error_report.h"
#include "modes/running_text.h"

namespace tavrel {
namespace {

std::optional<Failure> run(CommandContext& context)
{
    // Rounds the typed number, where Find Factors floors it.
    Result<std::int32_t> number = readLenientRound(context.input.text());
    if (!number)
        return number.failure();

    context.input.setText(kRunningText);
    ResultsList& list = context.list;
    list.clear();
    const MultiplesSettings& multiples = context.settings.multiples;
    // The count and step come from the settings and are checked against the range. Any failure
    // returns before the list gets its single run entry.
    Result<Multipliers> k = shownMultipliers(*number, multiples.count, multiples.step, context.settings.range);
    if (!k)
        return k.failure();
    // One run, however long: its lines are made when they are shown.
    if (!list.append(MultiplesRun{*number, k->first, k->step, k->count()}))
        return Failure::ListFull;
    // Reached only once the run entry is in the list. Failures leave the running text in the input
    // box.
    context.input.setText(numberToText(std::int64_t{*number}));
    return std::nullopt;
}

}  // namespace

void findMultiples(CommandContext& context) { runReportingFailure(context, run); }

}  // namespace tavrel
