// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/line_segments.h"

namespace tavrel {
namespace {

std::vector<std::string> linesOf(const Segment& segment)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < lineCount(segment); ++i)
        lines.push_back(lineText(segment, i));
    return lines;
}

struct Erase {
    std::size_t line;
    std::vector<std::string> kept;   // the segment after the erase
    std::vector<std::string> after;  // the run returned, if any
};

// A run of 4 x 3 = 12 to 12 x 3 = 36 in steps of 4 (k = 4, 8, 12).
TEST(EraseLine, ARunLosesItsEndsInPlaceAndSplitsInTheMiddle)
{
    for (const Erase& c : {Erase{0, {"8 x 3 = 24", "12 x 3 = 36"}, {}}, Erase{2, {"4 x 3 = 12", "8 x 3 = 24"}, {}},
                           Erase{1, {"4 x 3 = 12"}, {"12 x 3 = 36"}}}) {
        Segment run = MultiplesRun{3, 4, 4, 3};
        const std::optional<MultiplesRun> after = eraseLine(run, c.line);
        EXPECT_EQ(linesOf(run), c.kept) << c.line;
        EXPECT_EQ(after ? linesOf(*after) : std::vector<std::string>{}, c.after) << c.line;
    }
}

TEST(EraseLine, TextLinesCloseUp)
{
    for (const Erase& c : {Erase{0, {"b", "c"}, {}}, Erase{1, {"a", "c"}, {}}, Erase{2, {"a", "b"}, {}}}) {
        TextLines text;
        for (const char* line : {"a", "b", "c"})
            text.append(line);
        Segment segment = text;
        EXPECT_FALSE(eraseLine(segment, c.line));
        EXPECT_EQ(linesOf(segment), c.kept) << c.line;
    }
}

// A view sizes its column by this text: no line of the run may be longer.
TEST(LongestLineOf, NoLineOfTheRunIsLonger)
{
    for (const MultiplesRun& run :
         {MultiplesRun{7, 1, 1, 1000}, MultiplesRun{-7, 1, 1, 1000}, MultiplesRun{999'999'999, 999'990, 1, 20},
          MultiplesRun{-2'147'483'647, 2'147'483'600, 1, 47}}) {
        const std::size_t longest = longestLineOf(run).size();
        for (const std::string& line : linesOf(run))
            EXPECT_LE(line.size(), longest) << line;
    }
}

}  // namespace
}  // namespace tavrel
