// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrel {

// Runs `action` the first time its caller gets here, and never again, as
// installing a factory or a resource must be. Every lambda is a type of its
// own, so every place that passes one has a flag of its own.
template <class Action>
void runOnce(Action action)
{
    static const bool done = (action(), true);
    static_cast<void>(done);
}

}  // namespace tavrel
