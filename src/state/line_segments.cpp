// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/line_segments.h"

#include <algorithm>
#include <charconv>

#include "arithmetic/multiples_stream.h"
#include "arithmetic/number_text.h"

namespace tavrel {

// Each line's bytes are joined into `chars_`, and `ends_` records where each line ends. Appending
// empty text still adds a line, whose end equals the previous one.
void TextLines::append(std::string_view text)
{
    chars_.append(text);
    ends_.push_back(chars_.size());
}

void TextLines::erase(std::size_t i)
{
    const std::size_t start = startOf(i);
    const std::size_t length = ends_[i] - start;
    chars_.erase(start, length);
    ends_.erase(ends_.begin() + static_cast<std::ptrdiff_t>(i));
    for (std::size_t k = i; k < ends_.size(); ++k)
        ends_[k] -= length;
}

std::size_t lineCount(const Segment& segment)
{
    // A run holds no lines of its own: its count is the number of lines it stands for.
    if (const auto* run = std::get_if<MultiplesRun>(&segment))
        return static_cast<std::size_t>(run->count);
    return std::get<TextLines>(segment).count();
}

std::string lineText(const Segment& segment, std::size_t i)
{
    std::string text;
    // The callback copies the first line it is handed and returns false, so the walk stops after
    // line `i`.
    forEachLineOf(segment, i, [&text](std::string_view line) {
        text = line;
        return false;  // the one line asked for
    });
    return text;
}

// Returns how many lines were added. The budget is checked only before each line or chunk, so
// `out` can end somewhat past `budget`.
std::size_t appendLines(const Segment& segment, std::size_t from, std::string& out, std::size_t budget,
                        std::string_view ending)
{
    const auto* run = std::get_if<MultiplesRun>(&segment);
    if (!run) {
        const auto& text = std::get<TextLines>(segment);
        std::size_t i = from;
        for (; i < text.count() && out.size() < budget; ++i) {
            out += text.line(i);
            out += ending;
        }
        return i - from;
    }
    // Lines of a run are written straight into the buffer, grown a chunk at a time.
    char paddedEnding[MultiplesStream::kEndingRoom] = {};
    // An ending too long for the padded buffer makes a run add nothing, and the call returns 0.
    if (ending.size() > sizeof paddedEnding)
        return 0;
    std::copy(ending.begin(), ending.end(), paddedEnding);
    auto i = static_cast<std::int64_t>(from);
    // The stream starts at the multiplier of line `from`, so a run can be continued part-way
    // through.
    MultiplesStream lines(run->number, run->multiplier(i), run->step);
    std::size_t used = out.size();
    while (i < run->count && used < budget) {
        // Each pass grows `out` by at most 64 KiB plus `kRoom`. The inner loop tests `p < stop`
        // only before a line, so the last line of a chunk may spill into that extra room.
        const std::size_t chunk = std::min<std::size_t>(budget - used, 1 << 16);
        out.resize(used + chunk + MultiplesStream::kRoom);
        // `base` is taken after the resize because growing the string may move its buffer. `used`
        // is then measured from the new base.
        char* const base = out.data();
        char* p = base + used;
        char* const stop = p + chunk;
        for (; i < run->count && p < stop; ++i)
            p = lines.writeNext(p, paddedEnding, ending.size());
        used = static_cast<std::size_t>(p - base);
    }
    // Drops the unused room left after the last line written.
    out.resize(used);
    return static_cast<std::size_t>(i) - from;
}

std::string longestLineOf(const MultiplesRun& run)
{
    if (run.count <= 0)
        return {};
    // Products grow in size along a run, but the exponent form of a round
    // one is short: take its longest form when the run reaches it.
    const std::int64_t last = run.multiplier(run.count - 1);
    const std::int64_t largest = run.number * last;
    char buffer[MultipleLines::kMaxLine];
    // Without exponent form the last product is the longest line, so it is written whole.
    if (!inExponentForm(largest))
        return std::string(buffer, MultipleLines(run.number).write(buffer, last));
    // In exponent form, the line is built from the last multiplier's digits. The widest exponent
    // text, signed like the product, then stands in for the product.
    std::string line(buffer, MultipleLines(run.number).writeMiddle(std::to_chars(buffer, buffer + 24, last).ptr));
    return line + (largest < 0 ? "-" : "") + kWidestExponentForm;
}

// A text segment erases in place. A run that loses a middle line keeps the lines before it and
// returns the rest as a new run.
std::optional<MultiplesRun> eraseLine(Segment& segment, std::size_t i)
{
    auto* run = std::get_if<MultiplesRun>(&segment);
    if (!run) {
        std::get<TextLines>(segment).erase(i);
        return std::nullopt;
    }
    const auto at = static_cast<std::int64_t>(i);
    if (at == 0) {
        // Dropping the first line only moves the run's start on by one step.
        run->first += run->step;
        --run->count;
        return std::nullopt;
    }
    const MultiplesRun after{run->number, run->multiplier(at + 1), run->step, run->count - at - 1};
    run->count = at;
    if (after.count == 0)
        return std::nullopt;
    return after;
}

}  // namespace tavrel
