// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/progress_dialog.h"

#include "gui/common/kept_over_parent.h"

namespace tavrel {

BoxOnceHeard<QProgressDialog> makeProgressDialog(QWidget* parent, const QString& objectName, const QString& title,
                                                 const QString& label, int maximum, int delayMs)
{
    auto dialog = makeBoxOnceHeard<QProgressDialog>(label, QStringLiteral("Cancel"), 0, maximum, parent);
    // Both helpers are made children of the dialog and go with it; they watch for its Show event,
    // so they are attached before it can be shown.
    keepAsBox(dialog.get());
    dialog->setObjectName(objectName);
    dialog->setWindowTitle(title);
    dialog->setWindowModality(Qt::ApplicationModal);
    // With both off, reaching `maximum` neither hides nor resets the dialog, so it stays until the
    // caller closes it.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(delayMs);
    return dialog;
}

}  // namespace tavrel
