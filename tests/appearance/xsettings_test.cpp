// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/xsettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavrel {
namespace {

// An XSETTINGS block as a settings manager writes it, little- or big-endian.
class Block {
public:
    // The header is a byte-order byte (1 big-endian, 0 little), three zero pads, serial 7 and the
    // entry count. The count is written as given, so it can disagree with the entries that follow.
    explicit Block(bool bigEndian, std::uint32_t count) : big_(bigEndian)
    {
        bytes_ = {static_cast<std::uint8_t>(big_ ? 1 : 0), 0, 0, 0};
        number(7, 4);  // serial
        number(count, 4);
    }
    // Type 0 is an integer, a 4-byte value after the head.
    Block& integer(const std::string& name, std::uint32_t value) { return head(0, name).number(value, 4); }
    Block& string(const std::string& name, const std::string& value)
    {
        // Type 1 is a string: a 4-byte length, then the text padded to four bytes.
        head(1, name).number(static_cast<std::uint32_t>(value.size()), 4);
        return text(value);
    }
    Block& colour(const std::string& name)
    {
        // Type 2 is a colour, here eight 0xff bytes that are never read back.
        head(2, name);
        bytes_.insert(bytes_.end(), 8, 0xff);
        return *this;
    }
    std::vector<std::uint8_t> bytes() const { return bytes_; }

private:
    // Every entry starts with its type byte, a zero pad, a 2-byte name length, the padded name and
    // a 4-byte last-change serial.
    Block& head(std::uint8_t type, const std::string& name)
    {
        bytes_.push_back(type);
        bytes_.push_back(0);
        number(static_cast<std::uint32_t>(name.size()), 2);
        text(name);
        return number(3, 4);  // last changed at
    }
    Block& number(std::uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i) {
            // Big-endian writes the most significant byte first: size 4, i = 0 gives shift 24.
            // Little-endian starts at shift 0.
            const int shift = 8 * (big_ ? size - 1 - i : i);
            bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
        }
        return *this;
    }
    Block& text(const std::string& s)
    {
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        // Pads to a multiple of four: "Net/ThemeName" (13 bytes) gets 3 zeros, and "Cantarell 11"
        // (12) gets none.
        bytes_.insert(bytes_.end(), (4 - s.size() % 4) % 4, 0);
        return *this;
    }
    bool big_;
    std::vector<std::uint8_t> bytes_;
};

TEST(Xsettings, FindsAStringAmongOtherSettingsInEitherByteOrder)
{
    for (const bool big : {false, true}) {
        // Four entries of three types, so the search must step over integer and colour values to
        // reach the strings.
        const auto block = Block(big, 4)
                               .integer("Xft/DPI", 98304)
                               .colour("Gtk/Color")
                               .string("Gtk/FontName", "Cantarell 11")
                               .string("Net/ThemeName", "HighContrast")
                               .bytes();
        EXPECT_EQ(xsettingsString(block, "Net/ThemeName"), "HighContrast");
        EXPECT_EQ(xsettingsString(block, "Gtk/FontName"), "Cantarell 11");
        // The name exists but holds an integer, and only strings are returned.
        EXPECT_EQ(xsettingsString(block, "Xft/DPI"), std::nullopt);  // not a string
        EXPECT_EQ(xsettingsString(block, "Net/IconThemeName"), std::nullopt);
    }
}

TEST(Xsettings, AMalformedBlockGivesNothing)
{
    const auto whole = Block(false, 1).string("Net/ThemeName", "Adwaita").bytes();
    // Every strict prefix of a valid block, the empty one included, must yield nothing rather than
    // read past the end.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_EQ(xsettingsString(std::span(whole).first(size), "Net/ThemeName"), std::nullopt) << size;
    // The header claims two entries but holds one, so a search for an absent name runs out of
    // bytes.
    auto overcounted = Block(false, 2).string("Net/ThemeName", "Adwaita").bytes();
    EXPECT_EQ(xsettingsString(overcounted, "Net/IconThemeName"), std::nullopt);
    auto unknownType = whole;
    // Byte 12 is the first entry's type, right after the 12-byte header. An unknown type stops the
    // read even though the name would match.
    unknownType[12] = 9;
    EXPECT_EQ(xsettingsString(unknownType, "Net/ThemeName"), std::nullopt);
}

}  // namespace
}  // namespace tavrel
