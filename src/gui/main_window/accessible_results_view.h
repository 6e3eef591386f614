// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrel {

// Screen readers see the results view as Qt's own accessible list, with one
// difference: its help text is empty. Qt's list answers its name to every
// question but its description, help included, and from Qt 6.8 on the AT-SPI
// bridge answers help texts, which Orca 48 reads after the name: Tab into the
// list was heard "Results Results". Call it before Qt first asks about a view.
void useAccessibleResultsView();

}  // namespace tavrel
