// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/PngText.h"

#include <array>

namespace {

// Splices a tEXt chunk into a PNG held in memory, directly behind its header chunk, and leaves
// every other byte as it was. Type and data are gathered in one buffer because the CRC covers
// both, while the length written before them counts the data alone. Input that fails the opening
// check comes back as an unchanged copy.
constexpr std::array<std::uint8_t, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The signature, then the header chunk: 13 bytes of data framed by 12.
constexpr std::size_t HeaderEnd = 8 + 12 + 13;

std::uint32_t Crc32(const std::uint8_t* bytes, std::size_t count)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

void AppendBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

} // namespace

std::vector<std::uint8_t> WithPngText(const std::vector<std::uint8_t>& png, std::string_view keyword,
                                      std::string_view text)
{
    // The size is tested first, so that the reads up to byte 15 and the split at HeaderEnd stay
    // inside the vector.
    if (png.size() < HeaderEnd || !std::equal(Signature.begin(), Signature.end(), png.begin())
        || std::string_view(reinterpret_cast<const char*>(png.data()) + 12, 4) != "IHDR")
        return png;
    std::vector<std::uint8_t> chunk{'t', 'E', 'X', 't'};
    chunk.insert(chunk.end(), keyword.begin(), keyword.end());
    // The zero byte ends the keyword, so the keyword itself must hold none.
    chunk.push_back(0);
    chunk.insert(chunk.end(), text.begin(), text.end());
    std::vector<std::uint8_t> with(png.begin(), png.begin() + HeaderEnd);
    // Less the 4 bytes of the type: keyword "Title" with text "abc" makes a chunk of 13 and a
    // length of 9.
    AppendBigEndian(with, static_cast<std::uint32_t>(chunk.size() - 4));
    with.insert(with.end(), chunk.begin(), chunk.end());
    AppendBigEndian(with, Crc32(chunk.data(), chunk.size()));
    with.insert(with.end(), png.begin() + HeaderEnd, png.end());
    return with;
}
