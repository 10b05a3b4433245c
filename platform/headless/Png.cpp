// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/headless/Png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Converts between pictures and 8-bit RGB PNG files one row at a time. WritePng and ReadPng own
// the file, the libpng structures and the row buffer, while WriteAll, ReadHeader and ReadRows make
// the libpng calls that may jump and report failure as false. Reading takes two steps because the
// picture and row can be sized only once the header is known. Both public functions destroy the
// libpng structures before they throw.
struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using TFile = std::unique_ptr<std::FILE, TFileCloser>;

TFile Open(const std::filesystem::path& path, const char* mode)
{
    TFile file(std::fopen(path.c_str(), mode));
    if (!file)
        throw std::runtime_error("cannot open " + path.string());
    return file;
}

// libpng reports an error by a long jump back to where the work began: these functions hold
// nothing that needs a destructor, and their callers turn a jump into an exception.
bool WriteAll(png_structp png, png_infop info, std::FILE* file, const TPicture& picture, png_textp text, png_bytep row)
{
    // setjmp gives 0 when first called and non-zero when libpng jumps back here, so a failure in
    // any later call comes out as false.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width()), static_cast<png_uint_32>(picture.Height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The text has to be in info before png_write_info, which writes it ahead of the pixels.
    if (text)
        png_set_text(png, info, text, 1);
    png_write_info(png, info);
    for (int y = 0; y < picture.Height(); ++y) {
        png_bytep to = row;
        for (int x = 0; x < picture.Width(); ++x) {
            // Coordinates start at the picture's origin, which need not be 0,0. A pixel of
            // 0x336699 goes out as the bytes 0x33, 0x66, 0x99.
            const TPixel pixel = picture.Pixel(picture.Origin().X + x, picture.Origin().Y + y);
            *to++ = static_cast<png_byte>(pixel >> 16);
            *to++ = static_cast<png_byte>(pixel >> 8);
            *to++ = static_cast<png_byte>(pixel);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

// The transformations must be set between png_read_info and png_read_update_info, which
// recalculates the row size for them. A 16-bit grey and alpha row 10 pixels wide shrinks from 40
// bytes to 10, then grows to 30 as RGB. The last check holds the row to three bytes a pixel, the
// size of the buffer ReadPng allocates.
bool ReadHeader(png_structp png, png_infop info, std::FILE* file, png_uint_32& width, png_uint_32& height)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    png_read_info(png, info);
    // Whatever it holds, as 8-bit RGB.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    return png_get_rowbytes(png, info) == std::size_t(width) * 3;
}

bool ReadRows(png_structp png, png_infop info, TPicture& picture, png_bytep row)
{
    // A new jump point is needed here, since the one ReadHeader set died when that function
    // returned.
    if (setjmp(png_jmpbuf(png)))
        return false;
    for (int y = 0; y < picture.Height(); ++y) {
        png_read_row(png, row, nullptr);
        png_const_bytep from = row;
        for (int x = 0; x < picture.Width(); ++x, from += 3)
            picture.SetPixel(x, y, Opaque((std::uint32_t(from[0]) << 16) | (std::uint32_t(from[1]) << 8) | from[2]));
    }
    // Reading on to the end also collects into info the texts that stand after the pixels.
    png_read_end(png, info);
    return true;
}

} // namespace

void WritePng(const std::filesystem::path& path, const TPicture& picture, const std::string& setup)
{
    const TFile file = Open(path, "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row(std::size_t(picture.Width()) * 3);
    // png_text takes pointers to non-const characters, so the key and text are local strings that
    // outlive WriteAll.
    std::string key = "Setup";
    std::string text = setup;
    png_text chunk{};
    chunk.compression = PNG_TEXT_COMPRESSION_NONE;
    chunk.key = key.data();
    chunk.text = text.data();
    // An empty setup passes null, and the file then gets no text chunk.
    const bool written = WriteAll(png, info, file.get(), picture, setup.empty() ? nullptr : &chunk, row.data());
    png_destroy_write_struct(&png, &info);
    if (!written)
        throw std::runtime_error("cannot write " + path.string() + " as a PNG");
}

TPngRead ReadPng(const std::filesystem::path& path)
{
    const TFile file = Open(path, "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    TPngRead read;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool good = ReadHeader(png, info, file.get(), width, height);
    if (good) {
        read.Picture = TPicture({static_cast<int>(width), static_cast<int>(height)}, 1);
        std::vector<png_byte> row(std::size_t(width) * 3);
        good = ReadRows(png, info, read.Picture, row.data());
    }
    // Texts are taken only after ReadRows, when those on both sides of the pixels are known, and
    // copied before the read structure that owns them is destroyed. Of two with the same key, the
    // later one stays.
    if (good) {
        png_textp texts = nullptr;
        int count = 0;
        png_get_text(png, info, &texts, &count);
        for (int i = 0; i < count; ++i)
            read.Texts[texts[i].key] = std::string(texts[i].text, texts[i].text_length);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!good)
        throw std::runtime_error(path.string() + " is not a PNG that can be read");
    return read;
}
