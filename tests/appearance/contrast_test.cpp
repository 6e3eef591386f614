// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/contrast.h"
#include "appearance/desktop_contrast.h"
#include "appearance/high_contrast_colours.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tavrel {
namespace {

// Black on white gives the largest ratio, 21, and any colour against itself gives 1.
TEST(Contrast, RatiosAsWcagGivesThem)
{
    // Ratios published with WCAG's own examples and common checkers.
    EXPECT_DOUBLE_EQ(contrastRatio(kBlack, kWhite), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(kWhite, kWhite), 1.0);
    // Grey 0x767676 sits just above the 4.5 WCAG asks of ordinary text.
    EXPECT_NEAR(contrastRatio(Rgb{0x76, 0x76, 0x76}, kWhite), 4.54, 0.01);
}

TEST(Contrast, ReachingContrastMovesJustFarEnough)
{
    // Each case is the colour to move, the colour it must stand against, and the ratio to reach.
    const std::tuple<Rgb, Rgb, double> cases[] = {
        {{0x31, 0x91, 0xcc}, kWhite, 7.0},  // a blue highlight under white text
        {{0x31, 0x91, 0xcc}, kBlack, 7.0},  // the same under black text: lighter
        {{0xee, 0xee, 0xee}, kWhite, 4.5},  // from the wrong side of the ground
        {{0x20, 0x20, 0x20}, {0x30, 0x30, 0x30}, 7.0},
    };
    for (const auto& [colour, against, ratio] : cases) {
        // reachingContrast may lighten or darken, as the black-text case needs a lighter blue than
        // the white-text one.
        const Rgb moved = reachingContrast(colour, against, ratio);
        EXPECT_GE(contrastRatio(moved, against), ratio);
        // The 0.3 ceiling shows it stops close to the target instead of jumping to an extreme.
        EXPECT_LT(contrastRatio(moved, against), ratio + 0.3);  // not flattened to black or white
    }
    // A colour already past the ratio is returned untouched.
    EXPECT_EQ(reachingContrast(kBlack, kWhite, 7.0), kBlack);
}

TEST(DesktopContrast, FromTheGtkThemeInForce)
{
    using C = DesktopContrast;
    // Each case gives GTK_THEME, the theme name the desktop publishes, and the expected contrast.
    // A set variable wins over the published name, and a ":dark" suffix turns HighContrast into
    // HighInverse. Any other theme in the variable gives Ordinary even when the desktop says
    // HighContrast. An empty variable falls back to the published name, and the match is
    // case-sensitive.
    const std::tuple<std::optional<std::string_view>, std::optional<std::string_view>, C> cases[] = {
        {std::nullopt, std::nullopt, C::Ordinary},
        {std::nullopt, "Adwaita", C::Ordinary},
        {std::nullopt, "HighContrast", C::High},
        {std::nullopt, "HighContrastInverse", C::HighInverse},
        {"HighContrast", "Adwaita", C::High},  // GTK_THEME overrides the desktop's
        {"HighContrast:dark", std::nullopt, C::HighInverse},
        {"Adwaita:dark", "HighContrast", C::Ordinary},
        {"", "HighContrast", C::High},  // set but empty: GTK ignores it too
        {std::nullopt, "highcontrast", C::Ordinary},
    };
    for (const auto& [variable, published, expected] : cases)
        EXPECT_EQ(desktopContrast(variable, published), expected) << variable.value_or("-") << published.value_or("-");
}

TEST(HighContrastColours, EveryInkReachesItsGroundAndTheHighlightKeepsItsHue)
{
    // Qt's own light palette, which Qt 6.4 keeps under any GTK theme.
    const Colours qts{{0xef, 0xef, 0xef},
                      kBlack,
                      kWhite,
                      {0xf7, 0xf7, 0xf7},
                      kBlack,
                      {0x80, 0x80, 0x80},
                      {0, 0, 255},
                      {0xef, 0xef, 0xef},
                      kBlack,
                      {0xff, 0xff, 0xdc},
                      kBlack,
                      {0x30, 0x8c, 0xc6},
                      kWhite};
    // For both high-contrast kinds, every text colour must reach kHighContrastText on its ground.
    // Every ground must be light under High and dark under HighInverse.
    for (const auto contrast : {DesktopContrast::High, DesktopContrast::HighInverse}) {
        const Colours c = inHighContrast(qts, contrast);
        const bool light = contrast == DesktopContrast::High;
        for (const auto& [ink, ground] : {std::pair{c.windowText, c.window},
                                          {c.text, c.base},
                                          {c.text, c.alternateBase},
                                          {c.placeholderText, c.base},
                                          {c.link, c.base},
                                          {c.buttonText, c.button},
                                          {c.toolTipText, c.toolTipBase}}) {
            EXPECT_GE(contrastRatio(ink, ground), kHighContrastText);
            EXPECT_EQ(isLight(ground), light);
        }
        // The highlight has its own threshold, kHighContrastHighlight, and must keep blue above
        // red, so its hue survives the change.
        EXPECT_GE(contrastRatio(c.highlightedText, c.highlight), kHighContrastHighlight);
        EXPECT_GT(c.highlight.b, c.highlight.r);  // still blue
    }
    // Under High, a base that is already white stays white. Under Ordinary, the palette's
    // highlight is left as given.
    EXPECT_EQ(inHighContrast(qts, DesktopContrast::High).base, kWhite);  // light grounds are kept
    EXPECT_EQ(inHighContrast(qts, DesktopContrast::Ordinary).highlight, qts.highlight);
}

}  // namespace
}  // namespace tavrel
