// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes every mode that can be chosen through the Enter and OK dispatch, with
// any input text, any settings (the multiples capped so a run stays small),
// any range and any list lines, interleaved with the list's own edits.
//
// Find Factors, Find Multiples and Square Roots are checked line for line
// against plain reference versions written straight from their rules; Find
// GCD/HCF against the properties of its answer. The list's compact storage
// is checked against a vector of strings after every edit.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/input_dispatch.h"
#include "support/fake_window.h"
#include "modes/error_report.h"
#include "modes/mode_table.h"
#include "arithmetic/number_reading.h"
#include "arithmetic/number_text.h"

using namespace tavrel;

namespace {

using Lines = std::vector<std::string>;

// Prints the broken rule with its detail and aborts, so the fuzzer keeps the input that broke it
// as a crash; being noreturn, it can end any branch.
[[noreturn]] void fail(const char* what, const std::string& detail = {})
{
    std::fprintf(stderr, "invariant broken: %s %s\n", what, detail.c_str());
    std::abort();
}

// Copies every line out by index into plain strings, so a whole list can be compared with ==
// against a reference or the mirror.
Lines linesOf(const ResultsList& list)
{
    Lines out;
    for (std::size_t i = 0; i < list.count(); ++i)
        out.emplace_back(list.line(static_cast<std::ptrdiff_t>(i)));
    return out;
}

// The two-line shape a failed run leaves in the list: the marker, then the description of the
// failure.
Lines errorLines(Failure failure) { return {std::string(kErrorMarker), std::string(describe(failure))}; }

std::string text(std::int64_t v) { return numberToText(v); }

// What a mode leaves behind: the list and the input box (nullopt: the box
// keeps whatever it held).
struct Outcome {
    Lines lines;
    std::optional<std::string> box;
};

// Find Factors rebuilt from its rules: text that does not read as a number in int32 gives the
// error lines and leaves the box alone; zero keeps the list and puts "No solution" in the box; a
// negative number gives InvalidArgument with "Running..." in the box.
std::optional<Outcome> referenceFactors(const std::string& input, const Lines& before, const Settings& settings)
{
    Result<double> read = readLenient(input);
    Result<std::int32_t> n32 = read ? floorToInt32(*read) : Result<std::int32_t>(read.failure());
    if (!n32)
        return Outcome{errorLines(n32.failure()), std::nullopt};
    const std::int64_t n = *n32;
    if (n == 0)
        return Outcome{before, "No solution"};
    if (n < 0)
        return Outcome{errorLines(Failure::InvalidArgument), "Running..."};
    Lines lines;
    const bool ranged = settings.range.inForce();
    // The pair 1 x n is listed with no range in force, or when the range holds 1.
    if (!ranged || (settings.range.low <= 1 && settings.range.high >= 1))
        lines.push_back("1 x " + text(n));
    const std::string digits = text(n);
    // Odd or even comes from the last digit of the text, which holds only digits once n is
    // positive.
    const bool odd = (digits.back() - '0') % 2 == 1;
    // Both counts start from the pair 1 and n; for n = 1 that pair is a single factor, so prime
    // needs exactly two.
    std::int64_t listed = n == 1 ? 1 : 2;
    std::int64_t divisors = listed;
    // Odd n starts at 3 because 2 cannot divide it; the even i after it still come up and fail the
    // test. Trace for 36: i = 2, 3, 4 add two each and i = 6 adds one, so divisors = 2 + 2 + 2 + 2
    // + 1 = 9.
    for (std::int64_t i = odd ? 3 : 2; i * i <= n; ++i) {
        if (n % i != 0)
            continue;
        // A square root pairs with itself, so it adds one factor, not two.
        const int d = i * i == n ? 1 : 2;
        divisors += d;
        // A pair is listed when either of its factors lies in the range; divisors grows either
        // way, listed only for a listed pair.
        if (!ranged || settings.range.contains(i) || settings.range.contains(n / i)) {
            lines.push_back(text(i) + " x " + text(n / i));
            listed += d;
        }
    }
    // Compares the digits with their reverse, so every single digit counts as a palindrome.
    const bool palindrome = std::equal(digits.begin(), digits.end(), digits.rbegin());
    for (const std::string& line :
         {std::string("Total Number of Factors"), "= " + text(listed), std::string("Summary:"),
          std::string(divisors == 2 ? "It is a prime" : "It is NOT a prime"),
          std::string(palindrome ? "It is a palindrome" : "It is not a palindrome"),
          std::string(odd ? "It is an ODD number" : "It is an EVEN number")})
        lines.push_back(line);
    // The box is left holding the digits of the whole number that was read.
    return Outcome{lines, digits};
}

// Find Multiples rebuilt from its rules: the multiplier k runs step, 2 x step and so on up to
// count x step, and each line shows k, the number and their product. Example: count 3, step 2 and
// input 7 give "2 x 7 = 14", "4 x 7 = 28", "6 x 7 = 42".
Outcome referenceMultiples(const std::string& input, const Settings& settings)
{
    Result<double> read = readLenient(input);
    Result<std::int32_t> a32 = read ? roundToInt32(*read) : Result<std::int32_t>(read.failure());
    if (!a32)
        return Outcome{errorLines(a32.failure()), std::nullopt};
    const std::int64_t a = *a32;
    // Worked in 64 bits so the product itself cannot wrap: count 256 with step 10,000,000 gives
    // 2,560,000,000, over INT32_MAX, and the whole run is an Overflow.
    const std::int64_t limit = std::int64_t{settings.multiples.count} * settings.multiples.step;
    if (limit > INT32_MAX)
        return Outcome{errorLines(Failure::Overflow), "Running..."};
    Lines lines;
    for (std::int64_t k = settings.multiples.step; k <= limit; k += settings.multiples.step) {
        // The range filters on the product a x k, not on k.
        if (settings.range.inForce() && !settings.range.contains(a * k))
            continue;
        lines.push_back(text(k) + " x " + text(a) + " = " + text(a * k));
    }
    return Outcome{lines, text(a)};
}

// Square Roots rebuilt from its rules: the largest square of 4 or more that divides the number is
// taken out. Example: 567 starts at i = 23 and stops at 9, since 81 divides 567, giving "9 x
// Square root of 7"; 49 gives just "7".
Outcome referenceSquareRoots(const std::string& input)
{
    Result<double> read = readLenient(input);
    if (!read)
        return Outcome{errorLines(read.failure()), std::nullopt};
    const double n = std::floor(*read);
    const std::string box = numberToText(n);
    if (n < 0)
        return Outcome{errorLines(Failure::InvalidArgument), box};
    // The overflow test sits inside the loop, so 0 to 3 never reach it and end in "Cannot do.", as
    // does any number no square of 4 or more divides, such as 6.
    for (double i = std::floor(std::sqrt(n)); i >= 2; --i) {
        if (i * i > 2147483647.0 || n > 2147483647.0)
            return Outcome{errorLines(Failure::Overflow), box};
        const std::int64_t s = static_cast<std::int64_t>(i * i);
        const std::int64_t whole = static_cast<std::int64_t>(n);
        if (whole % s != 0)
            continue;
        Lines lines{"Square root of " + box + " is:"};
        lines.push_back(whole / s == 1 ? text(static_cast<std::int64_t>(i))
                                       : text(static_cast<std::int64_t>(i)) + " x Square root of " + text(whole / s));
        return Outcome{lines, box};
    }
    return Outcome{{"Cannot do."}, box};
}

// Find GCD/HCF keeps the list; on success the box holds the largest j of 2
// or more that divides every line, or "No solution" when there is none. A
// failure leaves "Running..." in the box.
void checkGcd(const Lines& before, const Lines& after, const std::string& box, int messages)
{
    // A failure must leave just the marker and one line, with no message box.
    if (box == "Running...") {
        if (after.size() != 2 || after[0] != kErrorMarker || messages != 0)
            fail("GCD error report malformed");
        return;
    }
    if (after != before)
        fail("GCD changed the list");
    // Success means every line rounded into 16 bits; a line that does not shows GCD ran where it
    // should have failed.
    std::vector<int> values;
    for (const std::string& line : before) {
        Result<double> value = readLenient(line);
        Result<std::int16_t> whole = value ? roundToInt16(*value) : Result<std::int16_t>(Failure::Overflow);
        if (!whole)
            fail("GCD ran over a line beyond 16 bits", line);
        values.push_back(*whole);
    }
    if (values.empty())
        fail("GCD succeeded on an empty list");
    const int m = *std::min_element(values.begin(), values.end());
    auto dividesAll = [&](int j) {
        return std::all_of(values.begin(), values.end(), [j](int v) { return v % j == 0; });
    };
    const int found = box == "No solution" ? 1 : std::atoi(box.c_str());
    const int lowest = found + 1;
    for (int j = m; j >= lowest; --j)
        if (dividesAll(j))
            fail("GCD missed a larger common divisor", std::to_string(j));
    if (box == "No solution") {
        if (messages != 0)
            fail("GCD: message box without a result");
        return;
    }
    // A real answer comes with exactly one message box, is spelled as its plain text, is at least
    // 2 and divides every line.
    if (messages != 1 || box != text(std::int64_t{found}) || found < 2 || !dividesAll(found))
        fail("GCD result wrong", box);
}

void expectOutcome(const Outcome& want, const Lines& got, const std::string& boxBefore, const std::string& boxAfter,
                   const char* mode)
{
    if (got != want.lines)
        fail("lines differ from the reference in", mode);
    // A reference with no box text means the box must still hold what was typed.
    if (boxAfter != want.box.value_or(boxBefore))
        fail("input box differs from the reference in", std::string(mode) + ": " + boxAfter);
}

// A mode the user could choose, taken from the table of modes, so that a new
// mode is fuzzed as soon as it has its row.
Mode pickMode(FuzzedDataProvider& fdp)
{
    // Built once per process from the table, keeping only the modes the user can choose.
    static const std::vector<Mode> selectable = [] {
        std::vector<Mode> modes;
        for (const ModeRow& row : kModeTable)
            if (isSelectable(row.mode))
                modes.push_back(row.mode);
        return modes;
    }();
    return selectable[fdp.ConsumeIntegralInRange<std::size_t>(0, selectable.size() - 1)];
}

}  // namespace

// Each input gets a fresh fake window; its bytes choose the settings, then up to eight starting
// lines, then up to six actions. After each action the list must equal a mirror kept alongside it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider fdp(data, size);
    testing::FakeWindow fake;
    fake.dialogs.answerAnything = true;
    ResultsList& list = fake.list;
    testing::PlainInputBox& input = fake.input;
    Settings& settings = fake.settings;
    testing::ScriptedDialogs& dialogs = fake.dialogs;

    // Small runs keep executions fast; the range and overflow logic does not
    // depend on the count beyond a few lines.
    settings.multiples.count = fdp.ConsumeIntegralInRange<std::int32_t>(1, 256);
    // Half the time the step is small; otherwise any positive int32, which with counts up to 256
    // often takes count x step past INT32_MAX and down the Overflow path.
    settings.multiples.step = fdp.ConsumeBool() ? fdp.ConsumeIntegralInRange<std::int32_t>(1, 1000)
                                                : fdp.ConsumeIntegralInRange<std::int32_t>(1, INT32_MAX);
    // Low and high are drawn on their own, so low above high comes up too; whether the range is in
    // force is left to inForce.
    if (fdp.ConsumeBool()) {
        settings.range.low = fdp.ConsumeIntegral<std::int32_t>();
        settings.range.high = fdp.ConsumeIntegral<std::int32_t>();
    }
    settings.mode = pickMode(fdp);

    Lines mirror;
    for (int n = fdp.ConsumeIntegralInRange(0, 8); n > 0; --n) {
        std::string line = fdp.ConsumeRandomLengthString(40);
        if (!list.append(line))
            fail("a short list refused a line");
        mirror.push_back(line);
    }

    for (int step = 0; step < 6 && fdp.remaining_bytes() > 0; ++step) {
        // Actions 0 and 1 press Enter, 2 presses OK, 3 switches the mode, 4 removes a line, 5
        // clears the list and 6 appends one.
        const int action = fdp.ConsumeIntegralInRange(0, 6);
        if (action <= 2) {
            const bool enter = action != 2;
            const std::string typed = fdp.ConsumeRandomLengthString(40);
            input.setText(typed);
            const std::size_t shownBefore = dialogs.calls.size();
            Lines before = linesOf(list);
            // Enter is expected to drop a list that starts with an error report before the mode
            // runs; OK is not.
            if (enter && !before.empty() && before[0] == kErrorMarker)
                before.clear();
            if (enter)
                pressEnter(fake.context);
            else
                pressOk(fake.context);
            const Lines after = linesOf(list);
            switch (settings.mode) {
            case Mode::Factors:
                expectOutcome(*referenceFactors(typed, before, settings), after, typed, input.text(), "Find Factors");
                break;
            case Mode::Multiples:
                expectOutcome(referenceMultiples(typed, settings), after, typed, input.text(), "Find Multiples");
                break;
            case Mode::SquareRoots:
                expectOutcome(referenceSquareRoots(typed), after, typed, input.text(), "Square Roots");
                break;
            case Mode::GcdHcf:
                // Enter in this mode only collects: readable text adds its floored number to the
                // list and empties the box; unreadable text leaves both as they were.
                if (enter) {
                    Result<double> read = readLenient(typed);
                    Lines want = before;
                    if (read)
                        want.push_back(numberToText(std::floor(*read)));
                    if (after != want || input.text() != (read ? "" : typed))
                        fail("collecting a number went wrong", typed);
                } else {
                    // OK runs the computation; the dialogs counted are only the ones shown during
                    // this press.
                    checkGcd(before, after, input.text(), static_cast<int>(dialogs.calls.size() - shownBefore));
                }
                break;
            case Mode::Lcm:
                // Cannot be chosen. A mode that can needs its reference here;
                // -Wswitch names a new one that has none.
                break;
            }
            // The mirror takes the list as the mode left it, since the mode's lines were already
            // checked against the reference.
            mirror = after;
        } else if (action == 3) {
            settings.mode = pickMode(fdp);
        } else if (action == 4) {
            // The index runs from -1 to count, so removals on both sides beyond the list are tried
            // as well as real ones.
            const auto index = fdp.ConsumeIntegralInRange<std::ptrdiff_t>(-1,
                                                                          static_cast<std::ptrdiff_t>(list.count()));
            list.setSelectedIndex(
                fdp.ConsumeIntegralInRange<std::ptrdiff_t>(-1, static_cast<std::ptrdiff_t>(list.count())));
            // Read back rather than taken from the draw, so the expectation starts from the
            // selection the list actually keeps.
            const std::ptrdiff_t selected = list.selectedIndex();
            list.remove(index);
            if (index >= 0 && static_cast<std::size_t>(index) < mirror.size())
                mirror.erase(mirror.begin() + index);
            const std::ptrdiff_t wantSelected = selected == index                ? -1
                                                : selected > index && index >= 0 ? selected - 1
                                                                                 : selected;
            if (list.selectedIndex() != wantSelected)
                fail("selection not kept across a removal");
        } else if (action == 5) {
            list.clear();
            mirror.clear();
            if (list.selectedIndex() != -1)
                fail("selection survives a clear");
        } else {
            std::string line = fdp.ConsumeRandomLengthString(40);
            if (!list.append(line))
                fail("a short list refused a line");
            mirror.push_back(line);
        }
        if (linesOf(list) != mirror)
            fail("list differs from its mirror");
        // Reading one past the end or at -1 must give an empty line, never a fault or stale text.
        if (!list.line(static_cast<std::ptrdiff_t>(list.count())).empty() || !list.line(-1).empty())
            fail("a line where the list holds none is not empty");
    }
    return 0;
}
