// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrel {

// Screen readers see the results view as Qt's own accessible list, with two
// differences: its help text is empty, and a deleted line still answers for
// a while, as a line no longer shown (see AccessibleResultLine). Call it
// before Qt first asks about a view.
void useAccessibleResultsView();

}  // namespace tavrel
