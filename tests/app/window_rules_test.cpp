// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "app/random_number.h"
#include "app/sizing_rule.h"
#include "app/startup.h"

namespace tavrel {
namespace {

TEST(SizingRule, ListFollowsHeightAboveItsLeast)
{
    struct Row {
        int asked, list;
    };
    // Rows are outer height and list height: asked minus 1065, floored at 2460, so -20 and 100
    // both give 2460.
    for (Row r : {Row{3525, 2460}, Row{3524, 2460}, Row{100, 2460}, Row{5000, 3935}, Row{-20, 2460}})
        EXPECT_EQ(listHeightForOuterHeight(r.asked), r.list) << r.asked;
}

TEST(Startup, VariablesAndWorkDir)
{
    // Defaults on a fresh start, with the work folder completed by a trailing slash.
    Settings v = startupSettings("/home/user/data");
    EXPECT_EQ(v.mode, Mode::Factors);
    EXPECT_EQ(v.multiples.count, 1000);
    EXPECT_EQ(v.multiples.multiplier, 1);
    EXPECT_EQ(v.range.high, 0);
    EXPECT_EQ(v.range.low, 0);
    EXPECT_EQ(v.workDir, "/home/user/data/");
    // A path ending in a slash is returned as it is.
    EXPECT_EQ(workDirFrom("/"), "/");
    EXPECT_EQ(workDirFrom("/tmp/"), "/tmp/");
}

TEST(RandomNumber, StaysWithinEightDigits)
{
    std::int32_t largest = 0;
    // Every input, from 0 to just under 86400, must land in 0..99999999.
    for (double s : {0.0, 0.001, 1.5, 43200.25, 86399.999, 12345.678}) {
        std::int32_t n = randomNumber(s);
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 99999999);
        largest = std::max(largest, n);
    }
    EXPECT_GE(largest, 10000000);  // the scale reaches eight digits, not seven
    // Inputs a hundredth apart must differ, so the fractional part feeds the result.
    EXPECT_NE(randomNumber(100.0), randomNumber(100.01));
}

}  // namespace
}  // namespace tavrel
