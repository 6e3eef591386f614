// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/startup.h"

namespace tavrel {
namespace {

TEST(Startup, VariablesAndWorkDir)
{
    // A fresh start is factors mode, 1000 multiples at step 1 and no range. The work folder gets a
    // trailing slash.
    Settings v = startupSettings("/home/user/data");
    EXPECT_EQ(v.mode, Mode::Factors);
    EXPECT_EQ(v.multiples.count, 1000);
    EXPECT_EQ(v.multiples.step, 1);
    EXPECT_EQ(v.range.high, 0);
    EXPECT_EQ(v.range.low, 0);
    EXPECT_EQ(v.workDir, "/home/user/data/");
    // A path that already ends in a slash, root included, comes back unchanged rather than
    // doubled.
    EXPECT_EQ(workDirFrom("/"), "/");
    EXPECT_EQ(workDirFrom("/tmp/"), "/tmp/");
}

}  // namespace
}  // namespace tavrel
