// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "arithmetic/number_text.h"
#include "state/results_list.h"

namespace tavrel {
namespace {

// A command that left the list as it was is not announced: the change count
// moves with every edit, removals at a place without a line excepted, and
// with nothing that only reads the list or moves its selection.
TEST(ResultsList, ChangesCountEveryEditAndNothingElse)
{
    // Each step runs on the same list, in this order, so a step's effect depends on the steps
    // before it; `changes` says whether the change count must move.
    struct Step {
        const char* name;
        void (*run)(ResultsList&);
        bool changes;
    };
    const Step steps[] = {
        {"append a line", [](ResultsList& l) { ASSERT_TRUE(l.append("x")); }, true},
        {"append a run",
         [](ResultsList& l) {
             // Multiples of 7 for multipliers 1 to 1000, so with "x" at index 0 the list now holds
             // 1001 lines and the run spans indices 1 to 1000.
             ASSERT_TRUE(l.append(MultiplesRun{7, 1, 1, 1000}));
         },
         true},
        {"select", [](ResultsList& l) { l.setSelectedIndex(3); }, false},
        {"read", [](ResultsList& l) { static_cast<void>(l.line(500)); }, false},
        {"remove a line", [](ResultsList& l) { l.remove(500); }, true},
        {"remove a line of the run's start", [](ResultsList& l) { l.remove(1); }, true},
        {"remove past the end", [](ResultsList& l) { l.remove(5000); }, false},
        {"remove before the start", [](ResultsList& l) { l.remove(-1); }, false},
        {"clear", [](ResultsList& l) { l.clear(); }, true},
    };
    ResultsList list;
    // Only whether the count moved is checked, not by how much, so one edit may move it by more
    // than one.
    for (const Step& step : steps) {
        const std::uint64_t before = list.changes();
        step.run(list);
        EXPECT_EQ(list.changes() != before, step.changes) << step.name;
    }
}

TEST(ResultsList, LinesSelectionAndRemoval)
{
    ResultsList list;
    // An empty list answers an out-of-range index, negative ones too, with an empty string.
    EXPECT_EQ(list.line(0), "");
    EXPECT_EQ(list.line(-1), "");
    for (const char* s : {"a", "", "ccc", "dd"})
        ASSERT_TRUE(list.append(s));
    list.setSelectedIndex(2);
    EXPECT_EQ(list.selectedLine(), "ccc");
    list.remove(1);
    EXPECT_EQ(list.count(), 3u);
    EXPECT_EQ(list.line(1), "ccc");
    EXPECT_EQ(list.line(2), "dd");
    EXPECT_EQ(list.selectedIndex(), 1);  // the selection follows its line
    list.remove(1);
    // Removing the selected line itself leaves nothing selected, shown as -1.
    EXPECT_EQ(list.selectedIndex(), -1);
    list.remove(7);
    list.remove(-1);
    EXPECT_EQ(list.count(), 2u);
    // Only two lines remain, so index 5 is out of range and leaves the selection at -1.
    list.setSelectedIndex(5);
    EXPECT_EQ(list.selectedIndex(), -1);
    list.clear();
    EXPECT_TRUE(list.empty());
}

TEST(ResultsList, RefusesLinesBeyondCapacity)
{
    ResultsList list;
    // canTake(n) asks whether n more lines fit, so an empty list takes exactly kCapacity and no
    // more.
    EXPECT_TRUE(list.canTake(ResultsList::kCapacity));
    EXPECT_FALSE(list.canTake(ResultsList::kCapacity + 1));
    ASSERT_TRUE(list.append("x"));
    EXPECT_FALSE(list.canTake(ResultsList::kCapacity));
}

TEST(ResultsList, TakesLinesUpToItsCapacityExactly)
{
    const auto capacity = static_cast<std::int64_t>(ResultsList::kCapacity);
    struct Row {
        const char* name;
        std::int64_t runBefore;
        bool textFits;
    };
    // The run fills all but one place or every place, so a text line fits only in the first case;
    // either way the list ends with exactly kCapacity lines.
    for (Row r : {Row{"room for one", capacity - 1, true}, Row{"full", capacity, false}}) {
        ResultsList list;
        ASSERT_TRUE(list.append(MultiplesRun{7, 1, 1, r.runBefore})) << r.name;
        EXPECT_EQ(list.append("x"), r.textFits) << r.name;
        EXPECT_FALSE(list.append("y")) << r.name;
        EXPECT_FALSE(list.append(MultiplesRun{7, 1, 1, 1})) << r.name;
        EXPECT_EQ(list.count(), ResultsList::kCapacity) << r.name;
        // In the full case the last line is the run's last multiplier, which equals kCapacity,
        // times 7.
        EXPECT_EQ(list.line(capacity - 1), r.textFits ? "x" : "2147483647 x 7 = 15032385529") << r.name;
    }
}

// The remaining multipliers of a run of 1..n after deletes, found by their
// rank: a Fenwick tree over "still there" flags.
class Remaining {
public:
    // Builds in linear time: each node adds its total to its parent at i + lowbit(i); with n = 4,
    // tree ends as {1, 2, 1, 4} at indices 1 to 4.
    explicit Remaining(std::int64_t n) : tree_(static_cast<std::size_t>(n) + 1)
    {
        for (std::int64_t i = 1; i <= n; ++i) {
            tree_[static_cast<std::size_t>(i)] += 1;
            if (const std::int64_t up = i + (i & -i); up <= n)
                tree_[static_cast<std::size_t>(up)] += tree_[static_cast<std::size_t>(i)];
        }
    }
    // The multiplier at 0-based `rank` among those still there.
    std::int64_t find(std::int64_t rank) const
    {
        std::int64_t at = 0;
        // Descends from bit 2^40, far above any n used here, keeping `at` the largest position
        // whose prefix count is at most `rank`; with n = 4 and none taken, rank 2 stops at 2 and
        // returns 3.
        for (std::int64_t bit = std::int64_t{1} << 40; bit > 0; bit >>= 1)
            if (at + bit < size() && tree_[static_cast<std::size_t>(at + bit)] <= rank)
                rank -= tree_[static_cast<std::size_t>(at += bit)];
        return at + 1;
    }
    void take(std::int64_t multiplier)
    {
        // Walks up the nodes that cover `multiplier`, taking one from each count.
        for (std::int64_t i = multiplier; i < size(); i += i & -i)
            tree_[static_cast<std::size_t>(i)] -= 1;
    }

private:
    std::int64_t size() const { return static_cast<std::int64_t>(tree_.size()); }
    std::vector<std::int64_t> tree_;
};

TEST(ResultsList, ScatteredDeletesSplitARunCorrectly)
{
#ifdef TAVREL_SANITIZED_BUILD
    // Sanitized builds run ten times fewer lines and deletes.
    constexpr std::int64_t kLines = 200'000, kDeletes = 100'000;
#else
    constexpr std::int64_t kLines = 2'000'000, kDeletes = 1'000'000;
#endif
    ResultsList list;
    ASSERT_TRUE(list.append(MultiplesRun{-3, 1, 1, kLines}));
    Remaining remaining(kLines);
    std::vector<bool> deleted(kLines + 1);
    // A fixed seed makes every run delete the same positions, so a failure can be repeated.
    std::mt19937_64 random(20261211);
    for (std::int64_t n = 0; n < kDeletes; ++n) {
        // Drawn over the current count, so `at` is always a valid index of the shrinking list.
        const auto at = static_cast<std::int64_t>(random() % list.count());
        const std::int64_t k = remaining.find(at);
        // Checking one delete in a thousand keeps the cost down while still comparing the list
        // against the model before the removal.
        if (n % 1000 == 0) {
            ASSERT_EQ(list.line(at), numberToText(k) + " x -3 = " + numberToText(-3 * k)) << "before delete " << n;
        }
        remaining.take(k);
        deleted[static_cast<std::size_t>(k)] = true;
        list.remove(at);
    }
    ASSERT_EQ(list.count(), static_cast<std::size_t>(kLines - kDeletes));
    std::int64_t k = 0;
    bool same = true;
    list.forEachLine(0, [&](std::string_view line) {
        // Skips deleted multipliers, leaving `k` at the next one still in the list.
        while (deleted[static_cast<std::size_t>(++k)]) {
        }
        // `same` is rewritten for each line visited and returned, so `k` is reported with it when
        // the test fails.
        same = line == numberToText(k) + " x -3 = " + numberToText(-3 * k);
        return same;
    });
    EXPECT_TRUE(same) << "first difference at multiplier " << k;
}

TEST(ResultsList, TextAndRunsKeepTheirOrderThroughEdits)
{
    ResultsList list;
    ASSERT_TRUE(list.append("first"));
    ASSERT_TRUE(list.append(MultiplesRun{5, 2, 2, 4}));  // 2 x 5 ... 8 x 5
    ASSERT_TRUE(list.append("after"));
    ASSERT_TRUE(list.append(MultiplesRun{5, 1, 1, 0}));  // an empty run adds nothing
    list.remove(2);                                      // 4 x 5: splits the run
    list.remove(1);                                      // 2 x 5: the run's first line
    list.remove(2);                                      // 8 x 5: the last line of the second half
    std::vector<std::string> lines;
    list.forEachLine(0, [&lines](std::string_view line) {
        lines.emplace_back(line);
        return true;
    });
    // Of the run 2, 4, 6, 8 x 5, only 6 x 5 is left, between the two text lines.
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "6 x 5 = 30", "after"}));
    // Removes the one line left of the run, so "after" closes up to index 1.
    list.remove(1);
    EXPECT_EQ(list.line(1), "after");
    EXPECT_EQ(list.count(), 2u);
}

}  // namespace
}  // namespace tavrel
