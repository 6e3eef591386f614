// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/results_list.h"

#include <cassert>
#include <iterator>

namespace tavrel {

// Every change is counted in `changes_`, even inside a Batch. There the observer is not told; a
// flag is set for the batch's end instead.
template <class Tell>
void ResultsList::changed(Tell tell)
{
    ++changes_;
    if (batchDepth_ > 0)
        changedInBatch_ = true;
    else if (observer_)
        tell(*observer_);
}

// Walks the block totals, then the segment counts, subtracting as it goes. For example, with
// blocks of 5 and 3 lines, index 6 is offset 1 of block 1. There is no bounds check: the caller
// must pass an index below `count_`.
ResultsList::Place ResultsList::locate(std::size_t index) const
{
    std::size_t b = 0;
    while (index >= blocks_[b].lines)
        index -= blocks_[b++].lines;
    const auto& segments = blocks_[b].segments;
    std::size_t s = 0;
    // `n` is assigned inside the condition. The loop stops at the first segment that holds more
    // lines than the index still left.
    for (std::size_t n; index >= (n = lineCount(segments[s])); ++s)
        index -= n;
    return {b, s, index};
}

std::string ResultsList::line(std::ptrdiff_t index) const
{
    // `has` keeps `locate` from walking past the last block.
    if (!has(index))
        return {};
    const Place at = locate(static_cast<std::size_t>(index));
    return lineText(blocks_[at.block].segments[at.segment], at.offset);
}

std::size_t ResultsList::appendLines(std::size_t first, std::string& out, std::size_t budget,
                                     std::string_view ending) const
{
    std::size_t appended = 0;
    // Only the first segment visited starts part-way. The walk stops once `out` reaches the
    // budget.
    forEachSegment(first, [&](const Segment& segment, std::size_t offset) {
        appended += tavrel::appendLines(segment, offset, out, budget, ending);
        return out.size() < budget;
    });
    return appended;
}

// Every written-out line becomes a sample. Across all runs only one sample is kept: the longest
// candidate by byte length.
std::vector<std::string> ResultsList::widthSamples() const
{
    std::vector<std::string> samples;
    std::string longestOfRuns;
    for (const Block& block : blocks_) {
        for (const Segment& segment : block.segments) {
            if (const auto* run = std::get_if<MultiplesRun>(&segment)) {
                if (std::string line = longestLineOf(*run); line.size() > longestOfRuns.size())
                    longestOfRuns = std::move(line);
            } else {
                forEachLineOf(segment, 0, [&samples](std::string_view line) {
                    samples.emplace_back(line);
                    return true;
                });
            }
        }
    }
    // Added only when at least one run gave a non-empty line.
    if (!longestOfRuns.empty())
        samples.push_back(std::move(longestOfRuns));
    return samples;
}

// Text is added to a trailing text segment when there is one. A run always gets a fresh segment,
// in a new block once the last block holds `kBlockSegments` segments.
Segment& ResultsList::lastSegmentFor(bool text)
{
    if (text && !blocks_.empty() && std::holds_alternative<TextLines>(blocks_.back().segments.back()))
        return blocks_.back().segments.back();
    if (blocks_.empty() || blocks_.back().segments.size() >= kBlockSegments)
        blocks_.emplace_back();
    auto& segments = blocks_.back().segments;
    if (text)
        return segments.emplace_back(TextLines{});
    return segments.emplace_back(MultiplesRun{});
}

bool ResultsList::append(std::string_view text)
{
    if (!canTake(1))
        return false;
    std::get<TextLines>(lastSegmentFor(true)).append(text);
    appended(1);
    return true;
}

bool ResultsList::append(const MultiplesRun& run)
{
    // A negative count fails. A count of zero succeeds but adds no segment and sends no notice.
    if (run.count < 0 || !canTake(static_cast<std::size_t>(run.count)))
        return false;
    if (run.count == 0)
        return true;
    // Fills the fresh empty run segment just made with `run`.
    lastSegmentFor(false) = run;
    appended(static_cast<std::size_t>(run.count));
    return true;
}

// The observer gets the inclusive range of the new indexes. For example, adding 3 lines to reach
// 10 reports 7 to 9.
void ResultsList::appended(std::size_t lines)
{
    blocks_.back().lines += lines;
    count_ += lines;
    changed([&](ResultsListObserver& observer) { observer.linesAppended(count_ - lines, count_ - 1); });
}

void ResultsList::clear()
{
    // Swapping with an empty vector frees the capacity, which clearing alone would keep.
    std::vector<Block>().swap(blocks_);  // a huge text list gives its memory back
    count_ = 0;
    selected_ = -1;
    // Clearing counts as a change and sends a reset even when the list was already empty.
    notifyReset();
}

void ResultsList::remove(std::ptrdiff_t index)
{
    if (!has(index))
        return;
    // Outside a batch, the observer hears of the removal before anything in the list changes.
    if (batchDepth_ == 0 && observer_)
        observer_->lineAboutToBeRemoved(static_cast<std::size_t>(index));
    const Place at = locate(static_cast<std::size_t>(index));
    Block& block = blocks_[at.block];
    auto segment = block.segments.begin() + static_cast<std::ptrdiff_t>(at.segment);
    // Splitting a run adds one segment to the block, which may push it to the split size. A
    // segment left with no lines is dropped.
    if (std::optional<MultiplesRun> after = eraseLine(*segment, at.offset)) {
        block.segments.insert(std::next(segment), *after);
        splitBlockIfFull(at.block);
    } else if (lineCount(*segment) == 0) {
        block.segments.erase(segment);
    }
    // This works after a split too. The split counts the second half's lines after the erase, so
    // the removed line is still counted in block `at.block`. A block left empty is removed, so
    // `locate` never meets one.
    if (--blocks_[at.block].lines == 0)
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(at.block));
    --count_;

    // The selection follows its line down, or clears when that line is the one removed.
    if (selected_ == index)
        selected_ = -1;
    else if (selected_ > index)
        --selected_;
    changed([index](ResultsListObserver& observer) { observer.lineRemoved(static_cast<std::size_t>(index)); });
}

void ResultsList::splitBlockIfFull(std::size_t b)
{
    // Appends cap a block at `kBlockSegments` segments, while removals can grow it one at a time
    // up to twice that. At that point the first half stays and the rest becomes a new block.
    if (blocks_[b].segments.size() < 2 * kBlockSegments)
        return;
    Block second;
    auto& first = blocks_[b].segments;
    const auto middle = first.begin() + static_cast<std::ptrdiff_t>(kBlockSegments);
    second.segments.assign(std::make_move_iterator(middle), std::make_move_iterator(first.end()));
    first.erase(middle, first.end());
    for (const Segment& s : second.segments)
        second.lines += lineCount(s);
    // The moved segments' lines are taken off this block so that both totals stay exact.
    blocks_[b].lines -= second.lines;
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(b) + 1, std::move(second));
}

// An index without a line clears the selection instead of being kept.
void ResultsList::setSelectedIndex(std::ptrdiff_t index) { selected_ = has(index) ? index : -1; }

void ResultsList::setObserver(ResultsListObserver* observer)
{
    // A second observer would silently take the first one's place.
    assert(observer == nullptr || observer_ == nullptr);
    observer_ = observer;
}

void ResultsList::notifyReset()
{
    changed([](ResultsListObserver& observer) { observer.listReset(); });
}

ResultsList::Batch::~Batch()
{
    // Only the outermost Batch sends the reset, and only if something changed. The flag is cleared
    // even when no observer is set.
    if (--list_.batchDepth_ == 0 && list_.changedInBatch_) {
        list_.changedInBatch_ = false;
        if (list_.observer_)
            list_.observer_->listReset();
    }
}

}  // namespace tavrel
