// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures as PNG files, through libpng: written as the headless front end saves a window's
// picture (with the setup it shows in a tEXt chunk, keyword "Setup"), and read back, by the
// tests, as the pixels and texts a PNG holds.
#pragma once

#include "platform/core/Picture.h"

#include <filesystem>
#include <map>
#include <string>

// Throws std::runtime_error when the file cannot be written.
void WritePng(const std::filesystem::path& path, const TPicture& picture, const std::string& setup);

struct TPngRead {
    TPicture Picture; // opaque pixels, at ratio 1
    std::map<std::string, std::string> Texts;
};
// Throws std::runtime_error when the file is not a PNG that libpng reads.
TPngRead ReadPng(const std::filesystem::path& path);
