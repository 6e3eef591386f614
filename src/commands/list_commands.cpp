// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/list_commands.h"

#include <string>

namespace tavrel {

// Copies nothing when the selected line is empty, so the clipboard keeps whatever it held before.
void copySelectedEntry(const ResultsList& list, Clipboard& clipboard)
{
    const std::string text(list.selectedLine());
    if (!text.empty())
        clipboard.setText(text);
}

void deleteSelectedEntry(CommandContext& context)
{
    ResultsList& list = context.list;
    // The selection is checked before selectedLine() is read; the entry's text follows the
    // question after a carriage return, and only Yes removes it.
    if (!list.hasSelectedLine())
        return;  // no entry to show, none to remove
    const std::string entry(list.selectedLine());
    if (context.dialogs.messageBox("Confirm delete the following entry?\r" + entry, Buttons::YesNo, Icon::Question,
                                   "Confirm delete?") == Answer::Yes)
        list.remove(list.selectedIndex());
}

void clearList(CommandContext& context)
{
    // Only a Yes answer empties the list; No leaves it as it was.
    if (context.dialogs.messageBox("Confirm clear list?", Buttons::YesNo, Icon::Question, "Confirm clear list?") ==
        Answer::Yes)
        context.list.clear();
}

}  // namespace tavrel
