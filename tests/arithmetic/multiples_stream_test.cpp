// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arithmetic/multiples_stream.h"

namespace tavrel {
namespace {

struct StreamRun {
    const char* name;
    std::int64_t number, first, step, lines;
};

class MultiplesStreamRun : public ::testing::TestWithParam<StreamRun> {};

// The stream adds digits where the plain writer converts each number
// afresh: every line must come out as the plain writer's, across the carries
// that lengthen a number, the switch to exponent form and negative products.
TEST_P(MultiplesStreamRun, WritesWhatThePlainWriterWrites)
{
    const StreamRun& c = GetParam();
    MultiplesStream stream(c.number, c.first, c.step);
    const MultipleLines plain(c.number);
    std::vector<char> streamed(MultiplesStream::kRoom);
    char expected[MultipleLines::kMaxLine];
    for (std::int64_t i = 0; i < c.lines; ++i) {
        const std::int64_t k = c.first + i * c.step;
        char* end = stream.writeNext(streamed.data(), "\r\n      ", 2);
        const std::string line(expected, plain.write(expected, k));
        ASSERT_EQ(std::string(streamed.data(), end), line + "\r\n") << "k = " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, MultiplesStreamRun,
                         ::testing::Values(StreamRun{"carries", 9, 1, 1, 120}, StreamRun{"steps", 7, 3, 997, 50},
                                           StreamRun{"zero", 0, 1, 1, 3}, StreamRun{"negative", -25, 1, 1, 60},
                                           StreamRun{"into_exponent_form", 999'999'999, 999'990, 1, 20},
                                           StreamRun{"negative_into_exponent_form", -999'999'999, 999'990, 1, 20},
                                           StreamRun{"largest", 2'147'483'647, 2'147'483'640, 1, 8}),
                         [](const ::testing::TestParamInfo<StreamRun>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrel
