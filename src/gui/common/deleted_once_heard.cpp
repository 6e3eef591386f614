// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/deleted_once_heard.h"

#include <QTimer>

namespace tavrel {
namespace {

// Orca has asked all it asks about a closed box within a second; five leave
// room for a busy machine.
constexpr int kHeardWithinMs = 5000;

}  // namespace

void DeleteOnceHeard::operator()(QWidget* box) const
{
    if (!box)
        return;
    box->hide();
    if (box->parentWidget())
        QTimer::singleShot(kHeardWithinMs, box, &QObject::deleteLater);
    else
        delete box;
}

}  // namespace tavrel
