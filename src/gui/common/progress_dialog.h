// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProgressDialog>

#include "gui/common/deleted_once_heard.h"

namespace tavrel {

// The progress dialog a long Save or Print shows over `parent`: Cancel, the
// whole application held while it lasts, and left open at its end so that
// the caller decides when it goes. Shown once `delayMs` have passed, over
// `parent` as the boxes are: it comes up in the middle of a long run, when
// a window manager places a new window wherever it likes.
BoxOnceHeard<QProgressDialog> makeProgressDialog(QWidget* parent, const QString& objectName, const QString& title,
                                                 const QString& label, int maximum, int delayMs);

}  // namespace tavrel
