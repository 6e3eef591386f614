// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrel {

// Makes screen readers read every line edit of the program, the input box
// and those inside Qt's input and file dialogs alike, through an accessible
// text of our own. Qt 6.4's line edit reports its text attributes as empty
// runs (offset to offset), and Orca, which reads a line in the pieces those
// runs give, drops the last character ("No solutio"); and its word pieces
// never return for an offset at the text's end, which Orca asks on Ctrl+Right.
// Call it before a line edit is first asked for; calling it again does nothing.
void readLineEditsWhole();

}  // namespace tavrel
