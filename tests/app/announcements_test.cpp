// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/announcements.h"
#include "app/input_dispatch.h"
#include "support/fake_window.h"

namespace tavrel {
namespace {

using testing::FakeWindow;

// A run as the user makes it, and what a screen reader hears of the list
// it leaves.
struct HeardCase {
    const char* name;
    // Sets `settings.mode` for the run and chooses how the announcement is worded.
    Mode mode;
    const char* before;  // the list's lines before, " / " between them
    const char* input;
    bool ok;  // OK rather than Enter
    // Copied into `settings.multiples.count`.
    std::int32_t count;
    // Copied into `settings.range`.
    Range range;
    const char* heard;
};

class HeardTable : public ::testing::TestWithParam<HeardCase> {};

TEST_P(HeardTable, RunIsHeardAsSeen)
{
    const HeardCase& c = GetParam();
    FakeWindow f;
    f.settings.mode = c.mode;
    f.settings.multiples.count = c.count;
    f.settings.range = c.range;
    f.setLines(testing::splitLines(c.before));
    f.input.setText(c.input);
    const std::uint64_t changesBefore = f.list.changes();
    const RunReport report = c.ok ? pressOk(f.context) : pressEnter(f.context);
    // Only runs that change the list are checked, since an unchanged list is not announced.
    ASSERT_NE(f.list.changes(), changesBefore) << "a run that changes nothing is not announced";
    EXPECT_EQ(runAnnouncement(f.list, c.mode, report), c.heard);
}

// A value-initialized Range, for the cases that set none.
constexpr Range kNoRange{};

// The table shows that up to 12 lines are read whole, while 13 or more are read by their first and
// last lines. Factors' closing lines are read after those ends. The line count is singular for one
// line, an emptied list says so, and GCD mode names what was collected.
INSTANTIATE_TEST_SUITE_P(
    Runs, HeardTable,
    ::testing::Values(
        HeardCase{"FactorsReadWhole", Mode::Factors, "", "36", false, 1000, kNoRange,
                  "11 lines, 1 x 36, 2 x 18, 3 x 12, 4 x 9, 6 x 6, Total Number of Factors, = 9, Summary:, "
                  "It is NOT a prime, It is not a palindrome, It is an EVEN number"},
        HeardCase{"FactorsByTheirEndsAndSummary", Mode::Factors, "", "720720", false, 1000, kNoRange,
                  "126 lines, 1 x 720720 … 840 x 858, Total Number of Factors, = 240, Summary:, It is NOT a prime, "
                  "It is not a palindrome, It is an EVEN number"},
        HeardCase{"MultiplesByTheirEnds", Mode::Multiples, "", "7", false, 1000, kNoRange,
                  "1000 lines, 1 x 7 = 7 … 1000 x 7 = 7000"},
        HeardCase{"TwelveLinesReadWhole", Mode::Multiples, "", "7", true, 12, kNoRange,
                  "12 lines, 1 x 7 = 7, 2 x 7 = 14, 3 x 7 = 21, 4 x 7 = 28, 5 x 7 = 35, 6 x 7 = 42, 7 x 7 = 49, "
                  "8 x 7 = 56, 9 x 7 = 63, 10 x 7 = 70, 11 x 7 = 77, 12 x 7 = 84"},
        HeardCase{"ThirteenByTheirEnds", Mode::Multiples, "", "7", false, 13, kNoRange,
                  "13 lines, 1 x 7 = 7 … 13 x 7 = 91"},
        HeardCase{"OneLine", Mode::Multiples, "", "7", false, 1, kNoRange, "1 line, 1 x 7 = 7"},
        HeardCase{"RangeHoldingNoPair", Mode::Multiples, "old", "7", false, 1000, Range{50, 55}, "The list is empty"},
        HeardCase{"SquareRoot", Mode::SquareRoots, "", "567", false, 1000, kNoRange,
                  "2 lines, Square root of 567 is:, 9 x Square root of 7"},
        HeardCase{"Collected", Mode::GcdHcf, "12 / 18", "30", false, 1000, kNoRange,
                  "Collected 30, 3 numbers collected"},
        HeardCase{"FirstCollected", Mode::GcdHcf, "", "30", false, 1000, kNoRange, "Collected 30, 1 number collected"},
        HeardCase{"ErrorReport", Mode::Factors, "", "99999999999", false, 1000, kNoRange, "ERROR! Overflow"},
        HeardCase{"GcdErrorReport", Mode::GcdHcf, "abc / 12", "", true, 1000, kNoRange, "ERROR! Type mismatch"}),
    [](const ::testing::TestParamInfo<HeardCase>& info) { return std::string(info.param.name); });

// The copied line is named after "Copied".
TEST(CopyAnnouncement, NamesTheCopiedLine) { EXPECT_EQ(copyAnnouncement("4 x 7 = 28"), "Copied 4 x 7 = 28"); }

TEST(DeleteAnnouncement, NamesTheLineAndWhatIsLeft)
{
    // The count left after a deletion is singular for one line, and zero lines reads as an empty
    // list.
    EXPECT_EQ(deleteAnnouncement("2 x 18", 10), "Deleted 2 x 18, 10 lines");
    EXPECT_EQ(deleteAnnouncement("2 x 18", 1), "Deleted 2 x 18, 1 line");
    EXPECT_EQ(deleteAnnouncement("2 x 18", 0), "Deleted 2 x 18, the list is empty");
}

}  // namespace
}  // namespace tavrel
