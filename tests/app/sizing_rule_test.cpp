// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/sizing_rule.h"

namespace tavrel {
namespace {

// Each row pairs an asked outer height with the list height it yields: the asked height less 1065,
// never below 2460, so 5000 gives 3935 and 3524 gives 2460.
TEST(SizingRule, ListFollowsHeightAboveItsLeast)
{
    struct Row {
        int asked, list;
    };
    for (Row r : {Row{3525, 2460}, Row{3524, 2460}, Row{100, 2460}, Row{5000, 3935}, Row{-20, 2460}})
        EXPECT_EQ(listHeightForOuterHeight(r.asked), r.list) << r.asked;
}

}  // namespace
}  // namespace tavrel
