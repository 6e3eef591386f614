// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/focus_mark.h"

namespace tavrel {

Rgb focusMarkOn(Rgb ground, Rgb highlight, Rgb text, double wanted)
{
    // Only the highlight is measured against the ground; the text colour is returned unchecked.
    return contrastRatio(highlight, ground) >= wanted ? highlight : text;
}

}  // namespace tavrel
