// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A text chunk put into a PNG file an image writer made: "tEXt", a keyword and Latin-1 text,
// after the header chunk, framed as PNG frames every chunk (length, type, data, CRC-32). Where a
// platform's writer takes no text of ours, its PNG is given the setup so.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The PNG `png` with a tEXt chunk `keyword`, `text` after its header; as it was when it is not a
// PNG that starts with its header.
std::vector<std::uint8_t> WithPngText(const std::vector<std::uint8_t>& png, std::string_view keyword,
                                      std::string_view text);
