// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/input_dispatch.h"

#include "modes/error_report.h"
#include "modes/mode_table.h"

namespace tavrel {

namespace {

// Runs what the current mode's row gives for Enter or OK, if anything, and
// says what it left.
RunReport runAction(CommandContext& context, ModeAction ModeRow::*action)
{
    context.report = {};
    const ModeRow* row = modeRow(context.settings.mode);
    if (row && row->*action)
        (row->*action)(context);
    return context.report;
}

}  // namespace

RunReport pressEnter(CommandContext& context)
{
    ResultsList::Batch batch(context.list);
    if (context.list.line(0) == kErrorMarker)
        context.list.clear();
    return runAction(context, &ModeRow::enter);
}

RunReport pressOk(CommandContext& context)
{
    ResultsList::Batch batch(context.list);
    return runAction(context, &ModeRow::ok);
}

}  // namespace tavrel
