// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/high_contrast_colours.h"

namespace tavrel {

Colours inHighContrast(const Colours& given, DesktopContrast contrast, bool greyedOut)
{
    if (contrast == DesktopContrast::Ordinary)
        return given;
    const bool light = contrast == DesktopContrast::High;
    // A ground already on the wanted side keeps its exact colour. Any other becomes pure white for
    // High or pure black for HighInverse.
    const auto ground = [light](Rgb colour) { return isLight(colour) == light ? colour : light ? kWhite : kBlack; };
    const double textContrast = greyedOut ? kGreyedHighContrastText : kHighContrastText;
    const auto link = [textContrast](Rgb colour, Rgb on) { return reachingContrast(colour, on, textContrast); };
    // Ordinary ink becomes pure black or white by its ground. Greyed-out ink only moves until it
    // reaches 4.5:1, so it stays apart from ordinary text.
    const auto inkOf = [&](Rgb colour, Rgb on) { return greyedOut ? link(colour, on) : isLight(on) ? kBlack : kWhite; };

    Colours out = given;
    out.window = ground(given.window);
    out.base = ground(given.base);
    out.alternateBase = ground(given.alternateBase);
    out.button = ground(given.button);
    out.toolTipBase = ground(given.toolTipBase);
    // Inks are measured against the new grounds in `out`, not the given ones, so the grounds must
    // be set first.
    out.windowText = inkOf(given.windowText, out.window);
    out.text = inkOf(given.text, out.base);
    out.buttonText = inkOf(given.buttonText, out.button);
    out.toolTipText = inkOf(given.toolTipText, out.toolTipBase);
    // Placeholder text stays apart from what was typed, yet reads.
    out.placeholderText = link(given.placeholderText, out.base);
    out.link = link(given.link, out.base);
    // Highlighted text takes the opposite end from the side's grounds. On a light desktop it is
    // white, so the highlight is pushed toward black until it stands 10:1 from it.
    out.highlightedText = light ? kWhite : kBlack;
    out.highlight = reachingContrast(given.highlight, out.highlightedText, kHighContrastHighlight);
    return out;
}

}  // namespace tavrel
