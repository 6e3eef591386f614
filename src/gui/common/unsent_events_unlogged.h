// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrel {

// Qt's AT-SPI bridge warns of every kind of event a screen reader asks to
// hear that Qt never sends: Orca 48 asks for windows' destruction
// ("Window:Destroy:"), which Qt 6.8 does not send. Nothing is wrong, and
// nothing here could send it, so that warning is left out of the log; every
// other message passes as before. Call before QApplication.
void leaveOutUnsentEventWarnings();

}  // namespace tavrel
