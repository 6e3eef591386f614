// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/xsettings.h"

namespace tavrel {
namespace {

// Reads the block in its own byte order, refusing to step past its end.
class Reader {
public:
    Reader(std::span<const std::uint8_t> block, bool bigEndian) : block_(block), bigEndian_(bigEndian) {}

    bool skip(std::size_t bytes)
    {
        // The bytes left are compared rather than added to at_, so a huge count cannot wrap around
        // the size.
        if (bytes > block_.size() - at_)
            return false;
        at_ += bytes;
        return true;
    }
    std::optional<std::uint32_t> number(std::size_t bytes)
    {
        if (bytes > block_.size() - at_)
            return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            // Bytes are taken most significant first: from the front when big-endian, from the
            // back otherwise. The pair 01 02 read little-endian gives 0x0201.
            const std::uint8_t byte = block_[at_ + (bigEndian_ ? i : bytes - 1 - i)];
            value = value << 8 | byte;
        }
        at_ += bytes;
        return value;
    }
    // `length` bytes, then the padding to a multiple of four.
    std::optional<std::string_view> text(std::size_t length)
    {
        // The length is rounded up to a multiple of four, so 5 takes 8 bytes and 4 takes 4.
        const std::size_t padded = (length + 3) / 4 * 4;
        if (length > block_.size() - at_ || padded > block_.size() - at_)
            return std::nullopt;
        // The view points into the block, so it is valid only while the block's bytes are.
        const std::string_view out(reinterpret_cast<const char*>(block_.data() + at_), length);
        at_ += padded;
        return out;
    }

private:
    std::span<const std::uint8_t> block_;
    bool bigEndian_;
    std::size_t at_ = 0;
};

// These are the type tags the XSETTINGS format gives each setting.
enum : std::uint8_t { kInteger = 0, kString = 1, kColour = 2 };

}  // namespace

std::optional<std::string> xsettingsString(std::span<const std::uint8_t> block, std::string_view name)
{
    if (block.empty())
        return std::nullopt;
    // A first byte of 1 means most significant byte first; any other value reads least significant
    // first.
    Reader read(block, block[0] == 1);
    // The header is the order byte and three unused bytes, the serial, then the number of
    // settings.
    const auto count = read.skip(4) && read.skip(4) ? read.number(4) : std::nullopt;  // byte order, serial
    if (!count)
        return std::nullopt;
    // Every setting must be walked in full even when its name differs, because the next one starts
    // where it ends. Any short read abandons the whole block.
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto type = read.number(1);
        // Each setting starts with its type byte, one unused byte, then the name's 16-bit length.
        const auto nameLength = type && read.skip(1) ? read.number(2) : std::nullopt;
        const auto settingName = nameLength ? read.text(*nameLength) : std::nullopt;
        if (!settingName || !read.skip(4))  // the serial it last changed at
            return std::nullopt;
        switch (*type) {
        case kInteger:
            if (!read.skip(4))
                return std::nullopt;
            break;
        case kString: {
            const auto length = read.number(4);
            const auto value = length ? read.text(*length) : std::nullopt;
            if (!value)
                return std::nullopt;
            // The first string setting with the name wins. A setting of another type with the same
            // name is passed over.
            if (*settingName == name)
                return std::string(*value);
            break;
        }
        case kColour:
            // A colour is four 16-bit channels.
            if (!read.skip(8))
                return std::nullopt;
            break;
        // An unknown type has no known size, so nothing after it can be found.
        default: return std::nullopt;
        }
    }
    // The name never appeared as a string setting.
    return std::nullopt;
}

}  // namespace tavrel
