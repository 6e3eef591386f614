// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/high_contrast_colours.h"

namespace tavrel {

Colours inHighContrast(const Colours& given, DesktopContrast contrast, double textContrast)
{
    if (contrast == DesktopContrast::Ordinary)
        return given;
    const bool light = contrast == DesktopContrast::High;
    const auto ground = [light](Rgb colour) { return isLight(colour) == light ? colour : light ? kWhite : kBlack; };
    const auto ink = [textContrast](Rgb colour, Rgb on) { return reachingContrast(colour, on, textContrast); };

    Colours out = given;
    out.window = ground(given.window);
    out.base = ground(given.base);
    out.alternateBase = ground(given.alternateBase);
    out.button = ground(given.button);
    out.toolTipBase = ground(given.toolTipBase);
    out.windowText = ink(given.windowText, out.window);
    out.text = ink(ink(given.text, out.base), out.alternateBase);
    out.placeholderText = ink(given.placeholderText, out.base);
    out.link = ink(given.link, out.base);
    out.buttonText = ink(given.buttonText, out.button);
    out.toolTipText = ink(given.toolTipText, out.toolTipBase);
    out.highlightedText = light ? kWhite : kBlack;
    out.highlight = reachingContrast(given.highlight, out.highlightedText, textContrast);
    return out;
}

}  // namespace tavrel
