// SPDX-License-Identifier: GPL-3.0-or-later
#include "arithmetic/multiples.h"

namespace tavrel {
namespace {

// C++ division truncates toward zero; this rounds toward negative infinity instead. -7 / 2 gives
// -3 with remainder -1, the signs differ, so the result is -4. `b` must not be zero.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// ceilDiv(7, 2) = -floorDiv(-7, 2) = -(-4) = 4.
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return -floorDiv(-a, b); }

}  // namespace

MultipleLines::MultipleLines(std::int64_t number) : number_(number)
{
    const std::string middle = " x " + numberToText(number) + " = ";
    // The middle text is cut to the 24-byte buffer. writeMiddle copies all 24 bytes but moves on
    // only middleSize_.
    middleSize_ = std::min(middle.size(), sizeof middle_);
    std::copy(middle.begin(), middle.begin() + static_cast<std::ptrdiff_t>(middleSize_), middle_);
}

Result<Multipliers> shownMultipliers(std::int64_t number, std::int32_t count, std::int32_t step, Range range)
{
    // The product is formed in 64 bits so the check itself cannot overflow. A count of 100000 in
    // steps of 100000 gives 10^10, which fails as an Overflow even before the step is looked at.
    const std::int64_t limit = static_cast<std::int64_t>(count) * step;
    if (limit < INT32_MIN || limit > INT32_MAX)
        return Failure::Overflow;
    // {1, 0, 1} is the empty run, its last below its first.
    if (step < 1)
        return Multipliers{1, 0, 1};
    Multipliers m{step, limit, step};
    if (!range.inForce())
        return m;
    const std::int64_t lower = range.low;
    const std::int64_t upper = range.high;
    std::int64_t lowestK;
    std::int64_t highestK;
    if (lower > upper) {
        return Multipliers{1, 0, 1};
    } else if (number == 0) {
        // With a zero number every product is 0, so the range holds either every k or none.
        if (lower > 0 || upper < 0)
            return Multipliers{1, 0, 1};
        lowestK = m.first;
        highestK = m.last;
    } else if (number > 0) {
        // number * k in [lower, upper] means k runs from ceil(lower / number) to floor(upper /
        // number). Number 3 with range 10..20 gives k = 4..6.
        lowestK = ceilDiv(lower, number);
        highestK = floorDiv(upper, number);
    } else {
        // A negative number reverses the order, so the upper bound gives the lowest k. Number -3
        // with range 10..20 gives k from -6 to -4, which the step's positive k then leave empty.
        lowestK = ceilDiv(upper, number);
        highestK = floorDiv(lower, number);
    }
    // The first shown k is the next multiple of the step at or above both
    // the step itself and the range's lowest k.
    m.first = ceilDiv(std::max(m.first, lowestK), m.step) * m.step;
    // `last` is not aligned to the step; count() divides by the step, so the run ends on the last
    // k of the grid. Step 5 with lowest k 12 and highest 28 gives first 15, and count() gives 15,
    // 20 and 25.
    m.last = std::min(m.last, highestK);
    return m;
}

}  // namespace tavrel
