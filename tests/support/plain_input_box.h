// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/input_box.h"

namespace tavrel::testing {

// An input box without a window, for the tests, the benchmarks and the fuzz
// targets.
class PlainInputBox : public InputBox {
public:
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace tavrel::testing
