// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "modes/collect_number.h"
#include "modes/error_report.h"
#include "support/fake_window.h"

namespace tavrel {
namespace {

using testing::FakeWindow;
using testing::splitLines;

struct Collected {
    const char* typed;
    const char* listAfter;  // " / " between lines
    const char* box;        // the input box afterwards
};

// Each number collected is the floor of what was typed, read leniently; a
// number beyond a double's range is not collected and stays in the box.
TEST(CollectNumber, AppendsTheFloorAndEmptiesTheBox)
{
    for (const Collected& c :
         {Collected{"12.7", "5 / 12", ""}, Collected{"-3.5", "5 / -4", ""}, Collected{"2e15", "5 / 2E+15", ""},
          Collected{"7abc", "5 / 7", ""}, Collected{"1e400", "5", "1e400"}}) {
        FakeWindow f;
        f.setLines({"5"});
        f.input.setText(c.typed);
        collectNumber(f.context);
        EXPECT_EQ(f.lines(), splitLines(c.listAfter)) << c.typed;
        EXPECT_EQ(f.input.text(), c.box) << c.typed;
    }
}

// The report replaces whatever the list held, and leaves the box alone.
TEST(ReportError, ReplacesTheListWithTheFailure)
{
    for (const auto& [failure, description] :
         {std::pair{Failure::Overflow, "Overflow"}, std::pair{Failure::TypeMismatch, "Type mismatch"}}) {
        FakeWindow f;
        f.setLines({"1 x 36", "2 x 18"});
        f.input.setText("36");
        reportError(f.list, failure);
        EXPECT_EQ(f.lines(), (std::vector<std::string>{"ERROR!", description}));
        EXPECT_EQ(f.input.text(), "36");
    }
}

}  // namespace
}  // namespace tavrel
