// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/unsent_events_unlogged.h"

#include <QString>
#include <QtGlobal>
#include <cstring>

namespace tavrel {
namespace {

QtMessageHandler previous = nullptr;

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Three tests together, level, AT-SPI category and message prefix, so other warnings of that
    // category still reach the log.
    const bool unsentEvent = type == QtWarningMsg && context.category &&
                             std::strcmp(context.category, "qt.accessibility.atspi") == 0 &&
                             message.startsWith(QLatin1String("Subscription string not handled:"));
    if (!unsentEvent)
        previous(type, context, message);
}

}  // namespace

// Call once only: a second call would store `handle` itself as `previous`, and every message
// passed on would recurse.
void leaveOutUnsentEventWarnings() { previous = qInstallMessageHandler(handle); }

}  // namespace tavrel
