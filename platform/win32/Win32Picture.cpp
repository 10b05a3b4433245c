// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/win32/Win32Picture.h"

#include "platform/core/PngText.h"
#include "platform/win32/Utf16.h"

#include <commdlg.h>
#include <objbase.h>
#include <shlobj.h>
#include <wincodec.h>

#include <cstring>
#include <vector>

namespace {

// Encodes a picture in memory as a PNG and as a packed bitmap, and hands the results to a file
// chosen in the system's dialog or to the clipboard. Both ways out take their PNG from
// PngWithSetup, so the file and the clipboard carry the same setup text. COM must be running on
// the calling thread, since the encoder is a COM object. Interfaces are held in TCom, whose
// deleter calls Release.
template <class Interface>
struct TReleased {
    void operator()(Interface* object) const
    {
        if (object)
            object->Release();
    }
};
template <class Interface>
using TCom = std::unique_ptr<Interface, TReleased<Interface>>;

// The picture's rows as WIC takes them: 0xAARRGGBB in memory is B, G, R, A, the alpha ignored.
std::vector<std::uint8_t> EncodedPng(const TPicture& picture)
{
    IWICImagingFactory* made = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&made))))
        return {};
    // Each raw pointer passes to a TCom as soon as it is filled, so an early return releases what
    // was made so far, in reverse order: frame, encoder, stream, factory.
    const TCom<IWICImagingFactory> factory(made);
    IStream* opened = nullptr;
    // TRUE makes the stream the owner of its memory: the block goes with the last Release, so the
    // bytes are copied out before returning.
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &opened)))
        return {};
    const TCom<IStream> stream(opened);
    IWICBitmapEncoder* encoderMade = nullptr;
    if (FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoderMade)))
        return {};
    const TCom<IWICBitmapEncoder> encoder(encoderMade);
    IWICBitmapFrameEncode* frameMade = nullptr;
    if (FAILED(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache))
        || FAILED(encoder->CreateNewFrame(&frameMade, nullptr)))
        return {};
    const TCom<IWICBitmapFrameEncode> frame(frameMade);
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
    const UINT stride = static_cast<UINT>(picture.Stride() * sizeof(TPixel));
    // The order is the encoder's: initialize, size, format, pixels, then commit the frame before
    // the encoder. SetPixelFormat may write back another format than the one asked for; the rows
    // would then not match it, so that counts as failure.
    if (FAILED(frame->Initialize(nullptr)) || FAILED(frame->SetSize(picture.Width(), picture.Height()))
        || FAILED(frame->SetPixelFormat(&format)) || format != GUID_WICPixelFormat32bppBGR
        || FAILED(frame->WritePixels(picture.Height(), stride, stride * picture.Height(),
                                     const_cast<BYTE*>(reinterpret_cast<const BYTE*>(picture.Bits()))))
        || FAILED(frame->Commit()) || FAILED(encoder->Commit()))
        return {};
    HGLOBAL memory = nullptr;
    if (FAILED(GetHGlobalFromStream(stream.get(), &memory)))
        return {};
    // The memory block can be larger than what was written to it, so the PNG's length comes from
    // the stream.
    STATSTG facts{};
    stream->Stat(&facts, STATFLAG_NONAME);
    const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(memory));
    std::vector<std::uint8_t> png(bytes, bytes + facts.cbSize.QuadPart);
    GlobalUnlock(memory);
    return png;
}

std::vector<std::uint8_t> PngWithSetup(const TPicture& picture, const std::string& setup)
{
    const std::vector<std::uint8_t> png = EncodedPng(picture);
    return setup.empty() ? png : WithPngText(png, "Setup", setup);
}

std::wstring PicturesFolder()
{
    PWSTR path = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Pictures, KF_FLAG_CREATE, nullptr, &path)))
        folder = path;
    // Freed whether or not the call succeeded. On failure the folder stays empty, and the dialog
    // is given no initial directory.
    CoTaskMemFree(path);
    return folder;
}

// The clipboard needs a movable block. The caller owns the copy until SetClipboardData accepts it;
// null means the allocation failed.
HGLOBAL GlobalCopy(const void* bytes, std::size_t size)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory)
        return nullptr;
    std::memcpy(GlobalLock(memory), bytes, size);
    GlobalUnlock(memory);
    return memory;
}

// A bottom-up 32-bit DIB of the picture, as CF_DIB holds it.
std::vector<std::uint8_t> PackedDib(const TPicture& picture)
{
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = picture.Width();
    header.biHeight = picture.Height();
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    // Rows are packed to the width, without the picture's stride; at 32 bits a pixel they need no
    // padding. A 2 by 3 picture has rows of 8 bytes and takes 40 + 24 = 64 bytes.
    const std::size_t row = std::size_t(picture.Width()) * sizeof(TPixel);
    std::vector<std::uint8_t> dib(sizeof header + row * std::size_t(picture.Height()));
    std::memcpy(dib.data(), &header, sizeof header);
    // A positive biHeight means the bottom row comes first: with a height of 3, row 0 is copied to
    // place 2 and row 2 to place 0.
    for (int y = 0; y < picture.Height(); ++y)
        std::memcpy(dib.data() + sizeof header + row * std::size_t(picture.Height() - 1 - y),
                    picture.Bits() + y * picture.Stride(), row);
    return dib;
}

} // namespace

void SavePictureAs(HWND owner, const TPicture& picture, const std::string& name, const std::string& setup)
{
    const std::wstring folder = PicturesFolder();
    std::vector<wchar_t> file(MAX_PATH * 4, L'\0');
    const std::wstring suggested = Utf16(name);
    // At most one less than the buffer's 1040 characters is copied, so a terminating null remains
    // after a long name.
    std::copy_n(suggested.begin(), std::min(suggested.size(), file.size() - 1), file.begin());
    const std::wstring title = Utf16("A kép mentése");
    static const wchar_t Filter[] = L"PNG-kép (*.png)\0*.png\0";
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = Filter;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = L"png";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
    // False when the user cancels too, so nothing is reported.
    if (!GetSaveFileNameW(&dialog))
        return;
    const std::vector<std::uint8_t> png = PngWithSetup(picture, setup);
    const HANDLE written = CreateFileW(file.data(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD count = 0;
    // A write that stops short counts as failure, as on a full disk.
    const bool saved = !png.empty() && written != INVALID_HANDLE_VALUE
                       && WriteFile(written, png.data(), static_cast<DWORD>(png.size()), &count, nullptr)
                       && count == png.size();
    if (written != INVALID_HANDLE_VALUE)
        CloseHandle(written);
    if (!saved)
        MessageBoxW(owner, (Utf16("A képet nem sikerült menteni ide: ") + file.data()).c_str(), title.c_str(),
                    MB_OK | MB_ICONWARNING);
}

void CopyPictureToClipboard(HWND owner, const TPicture& picture, const std::string& setup)
{
    if (!OpenClipboard(owner))
        return;
    // Besides clearing the old contents, this makes the owner's window the clipboard's owner, so
    // it comes before any SetClipboardData.
    EmptyClipboard();
    const std::vector<std::uint8_t> dib = PackedDib(picture);
    // Once SetClipboardData succeeds the block is the system's and must not be freed; only a
    // refused one is still ours.
    if (HGLOBAL memory = GlobalCopy(dib.data(), dib.size()); memory && !SetClipboardData(CF_DIB, memory))
        GlobalFree(memory);
    const std::vector<std::uint8_t> png = PngWithSetup(picture, setup);
    if (const UINT format = RegisterClipboardFormatW(L"PNG"); format && !png.empty())
        if (HGLOBAL memory = GlobalCopy(png.data(), png.size()); memory && !SetClipboardData(format, memory))
            GlobalFree(memory);
    CloseClipboard();
}
