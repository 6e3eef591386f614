// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/deleted_once_heard.h"

#include <QTimer>

namespace tavrel {
namespace {

// Orca has asked all it asks about a closed window within a second; five
// leave room for a busy machine.
constexpr int kHeardWithinMs = 5000;

}  // namespace

void deleteOnceHeard(QWidget* window)
{
    window->hide();
    QTimer::singleShot(kHeardWithinMs, window, &QObject::deleteLater);
}

void DeleteOnceHeard::operator()(QWidget* box) const
{
    if (box && box->parentWidget())
        deleteOnceHeard(box);
    else
        delete box;
}

}  // namespace tavrel
