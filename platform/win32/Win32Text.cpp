// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text rasteriser of the contract (platform/core/NativeText.h) with GDI: the text drawn in
// the font, non-antialiased, white on black into a DIB section of the cell's size, and every
// pixel GDI inked becomes `ink`, every other `background`.

#include "platform/core/NativeText.h"
#include "platform/win32/Utf16.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

namespace {

// The height is passed negative, which asks GDI for the height of the characters rather than of
// the whole line cell. A PixelHeight of 11 at a ratio of 1.5 is 16.5, rounded to 17 and passed as
// -17. NONANTIALIASED_QUALITY matters to RasteriseText: a grey edge pixel would count there as
// full ink.
HFONT MakeFont(const TFont& font, double ratio)
{
    return CreateFontW(-std::lround(PixelHeight(font.Size) * ratio), 0, 0, 0, (font.Style & fsBold) ? FW_BOLD : FW_NORMAL,
                       (font.Style & fsItalic) != 0, (font.Style & fsUnderline) != 0, (font.Style & fsStrikeOut) != 0,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, Utf16(font.Name).c_str());
}

} // namespace

TPicture RasteriseText(const TFont& font, std::string_view text, TPixel ink, TPixel background, double ratio)
{
    const std::wstring wide = Utf16(text);
    const HDC device = CreateCompatibleDC(nullptr);
    const HFONT made = MakeFont(font, ratio);
    const HGDIOBJ before = SelectObject(device, made);
    TEXTMETRICW metrics{};
    GetTextMetricsW(device, &metrics);
    SIZE advance{0, 0};
    GetTextExtentPoint32W(device, wide.c_str(), static_cast<int>(wide.size()), &advance);
    // Empty text has an extent of 0, and a DIB section cannot be 0 pixels wide, so the cell is at
    // least one logical pixel wide: 2 device pixels at a ratio of 1.5.
    const TDeviceSize cell{std::max<int>(advance.cx, static_cast<int>(std::lround(ratio))),
                           std::max<int>(metrics.tmHeight, 1)};

    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = cell.Width;
    format.bmiHeader.biHeight = -cell.Height; // top-down, as a picture's rows are
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP glyphs = CreateDIBSection(device, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ bitmapBefore = SelectObject(device, glyphs);
    PatBlt(device, 0, 0, cell.Width, cell.Height, BLACKNESS);
    SetTextColor(device, RGB(255, 255, 255));
    // The text leaves the black of PatBlt between its strokes, so that only the strokes are
    // non-zero.
    SetBkMode(device, TRANSPARENT);
    TextOutW(device, 0, 0, wide.c_str(), static_cast<int>(wide.size()));
    // GDI may still hold the drawing calls in a batch; they must be carried out before the memory
    // is read directly.
    GdiFlush();

    TPicture picture(cell, ratio);
    const auto* inked = static_cast<const std::uint32_t*>(bits);
    // Rows of 32-bit pixels have no padding, so the cell is one unbroken run of Width times Height
    // pixels. The mask drops the top byte, which carries no colour in a BI_RGB bitmap.
    std::transform(inked, inked + std::size_t(cell.Width) * std::size_t(cell.Height), picture.Bits(),
                   [ink, background](std::uint32_t pixel) { return (pixel & 0xFFFFFFu) ? ink : background; });

    // Each object is selected out before it is deleted, as GDI does not free one still selected.
    // The bitmap's memory goes with it, so the picture is filled first.
    SelectObject(device, bitmapBefore);
    DeleteObject(glyphs);
    SelectObject(device, before);
    DeleteObject(made);
    DeleteDC(device);
    return picture;
}
