// SPDX-License-Identifier: GPL-3.0-or-later
#include "arithmetic/multiples_stream.h"

#include <algorithm>

namespace tavrel {
namespace {

std::uint64_t magnitude(std::int64_t v)
{
    // The negation is done unsigned, so INT64_MIN gives 2^63 rather than overflowing.
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

}  // namespace

void MultiplesStream::Decimal::set(std::uint64_t value)
{
    // The '0' fill gives add() the leading zeros it reads past a shorter number's length, and
    // those zeros become new digits when a carry reaches them.
    std::fill(digits, digits + sizeof digits, '0');
    length = 0;
    do {
        // Digits are written right to left, ending at digits[kDigits - 1]. The do-while gives 0
        // its single digit '0'.
        digits[kDigits - 1 - length++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
}

void MultiplesStream::Decimal::add(const Decimal& other)
{
    // Digits stay characters: '0' + '0' + a carry past '9' is a ten.
    char* const last = digits + kDigits - 1;
    const char* const otherLast = other.digits + kDigits - 1;
    bool carry = false;
    int i = 0;
    for (; i < other.length; ++i) {
        // Each digit still carries its '0', so subtracting one '0' leaves a digit character plus
        // the carry. '7' + '5' - '0' is '0' + 12, past '9', so it writes '2' and carries one.
        const int sum = last[-i] + otherLast[-i] - '0' + carry;
        carry = sum > '9';
        last[-i] = static_cast<char>(carry ? sum - 10 : sum);
    }
    // The carry runs on through this number's own digits, turning nines into zeros. It then lands
    // on a filled '0' and may lengthen the number: 999 + 1 gives 1000 with length 4.
    for (; carry; ++i) {
        carry = last[-i] == '9';
        last[-i] = carry ? '0' : static_cast<char>(last[-i] + 1);
    }
    length = std::max(length, i);
}

MultiplesStream::MultiplesStream(std::int64_t number, std::int64_t first, std::int64_t step)
    : slow_(number),
      k_(first),
      step_(step),
      product_(number * first),
      productStep_(number * step),
      negative_(number < 0)
{
    // Every k is positive, so these casts keep the values unchanged.
    k10_.set(static_cast<std::uint64_t>(first));
    step10_.set(static_cast<std::uint64_t>(step));
    // The digit fields hold magnitudes only; the sign lives in negative_.
    product10_.set(magnitude(product_));
    productStep10_.set(magnitude(productStep_));
}

char* MultiplesStream::writeNext(char* out, const char* ending, std::size_t endingSize)
{
    if (inExponentForm(product_)) {
        out = slow_.write(out, k_);
    } else {
        // Fixed-size copies: a few moves each, where a copy of the exact
        // length would be a call. What lies past the line is overwritten next.
        std::memcpy(out, k10_.begin(), kDigits);
        out += k10_.length;
        out = slow_.writeMiddle(out);
        *out = '-';
        out += negative_ && product_ != 0;
        std::memcpy(out, product10_.begin(), kDigits);
        out += product10_.length;
        product10_.add(productStep10_);
    }
    // All kEndingRoom bytes of the ending are copied, but `out` moves on only by endingSize.
    std::memcpy(out, ending, kEndingRoom);
    out += endingSize;
    // The binary k_ and product_ advance in step with the digit fields, because inExponentForm
    // tests product_ and the slow path writes from k_.
    k10_.add(step10_);
    k_ += step_;
    product_ += productStep_;
    return out;
}

}  // namespace tavrel
