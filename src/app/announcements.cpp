// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/announcements.h"

#include <algorithm>
#include <cstddef>

#include "modes/error_report.h"

namespace tavrel {
namespace {

// Up to this many lines are read out whole, about ten seconds at Orca's
// default rate: a prime's list (7 lines), 36's (11), any square root (2). A
// longer list is heard by its ends, as a glance down the list would take it in.
constexpr std::size_t kLinesReadWhole = 12;

std::string line(const ResultsList& list, std::size_t index) { return list.line(static_cast<std::ptrdiff_t>(index)); }

std::string counted(std::size_t n, std::string_view one, std::string_view many)
{
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

std::string runAnnouncement(const ResultsList& list, Mode mode, const RunReport& run)
{
    const std::size_t count = list.count();
    if (count == 0)
        return std::string(kEmptyListAnnouncement);
    if (run.failed)
        return std::string(kErrorMarker) + " " + line(list, 1);
    // Enter collects one number at a time: the number and the tally.
    if (mode == Mode::GcdHcf)
        return "Collected " + line(list, count - 1) + ", " + counted(count, "number", "numbers") + " collected";

    std::string said = counted(count, "line", "lines");
    auto add = [&said](const std::string& text, std::string_view separator = ", ") {
        said += separator;
        said += text;
    };
    if (count <= kLinesReadWhole) {
        list.forEachLine(0, [&add](std::string_view text) {
            add(std::string(text));
            return true;
        });
        return said;
    }
    const std::size_t closing = std::min(run.closingLines, count - 1);
    add(line(list, 0));
    add(line(list, count - closing - 1), " … ");
    for (std::size_t i = count - closing; i < count; ++i)
        add(line(list, i));
    return said;
}

std::string copyAnnouncement(std::string_view line) { return "Copied " + std::string(line); }

std::string deleteAnnouncement(std::string_view line, std::size_t count)
{
    return "Deleted " + std::string(line) + ", " +
           (count == 0 ? std::string("the list is empty") : counted(count, "line", "lines"));
}

std::string randomNumberAnnouncement(std::int32_t number) { return "Random number " + std::to_string(number); }

}  // namespace tavrel
