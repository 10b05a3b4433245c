// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/win32/TextTransfer.h"

#include "tests/win32/Harness.h"

#include <ole2.h>
#include <shlobj.h>

#include <cstring>
#include <utility>

namespace harness {

namespace {

// Text to drag: one format, Unicode text, as an editor offers it.
class DraggedText final : public IDataObject, public IDropSource {
public:
    explicit DraggedText(std::wstring text)
        : text_(std::move(text))
    {
    }

    // With two interface bases, each cast yields a different pointer, so the one asked for must be
    // chosen here. IUnknown is answered through IDataObject every time, because COM identifies an
    // object by that pointer.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDataObject))
            *object = static_cast<IDataObject*>(this);
        else if (iid == __uuidof(IDropSource))
            *object = static_cast<IDropSource*>(this);
        else
            return *object = nullptr, E_NOINTERFACE;
        return S_OK;
    }
    // Lives on the test's stack, longer than the drag.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    // The fixed count never reaches zero and nothing is deleted, since DragText's stack frame owns
    // the object.
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // Each call hands out a fresh copy of the text with its terminating zero: "ab" takes 3 * 2 = 6
    // bytes.
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override
    {
        if (QueryGetData(format) != S_OK)
            return DV_E_FORMATETC;
        const std::size_t bytes = (text_.size() + 1) * sizeof(wchar_t);
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = GlobalAlloc(GMEM_MOVEABLE, bytes);
        // Null here passes ownership on: the receiver frees the memory through ReleaseStgMedium.
        medium->pUnkForRelease = nullptr;
        std::memcpy(GlobalLock(medium->hGlobal), text_.c_str(), bytes);
        GlobalUnlock(medium->hGlobal);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override
    {
        // tymed is a set of flags, so a target that accepts several media is served as long as
        // global memory is among them.
        return format->cfFormat == CF_UNICODETEXT && (format->tymed & TYMED_HGLOBAL) ? S_OK : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override
    {
        // COM asks for a null target device even when the call fails.
        out->ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override
    {
        FORMATETC text{CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        // Only formats to read are listed, in keeping with SetData, which takes nothing.
        return direction == DATADIR_GET ? SHCreateStdEnumFmtEtc(1, &text, formats) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

    // OLE asks this repeatedly during the drag. Escape cancels, a held left button continues, and
    // its release drops; that is how ReleaseLeft on the other thread ends DoDragDrop.
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override
    {
        if (escape)
            return DRAGDROP_S_CANCEL;
        return (keys & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

private:
    std::wstring text_;
};

} // namespace

bool PutOnClipboard(HWND owner, const std::wstring& text)
{
    if (!OpenClipboard(owner))
        return false;
    // Emptying also makes `owner` the clipboard's owner, and has to come before SetClipboardData.
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(copy), text.c_str(), bytes);
    GlobalUnlock(copy);
    // The system owns the memory once it accepts it, so it is unlocked before and not freed here.
    SetClipboardData(CF_UNICODETEXT, copy);
    CloseClipboard();
    return true;
}

// The handle stays the clipboard's property, so the text is copied out before unlocking and
// closing. The result is also empty when the clipboard cannot be opened.
std::wstring FromClipboard(HWND owner)
{
    std::wstring text;
    if (!OpenClipboard(owner))
        return text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// DoDragDrop blocks the calling thread until the drag ends, so a second thread moves the mouse and
// releases the button. If OLE cannot be initialised, the defaults E_FAIL and DROPEFFECT_NONE come
// back and no input is sent.
TDragEnd DragText(HWND from, POINT start, HWND over, const std::wstring& text)
{
    TDragEnd end;
    if (FAILED(OleInitialize(nullptr)))
        return end;
    MoveTo(from, start);
    PressLeft();
    // The hand that carries the text over the target while the drag's own loop runs.
    const HANDLE hand = CreateThread(
        nullptr, 0,
        [](void* target) -> DWORD {
            const HWND over = static_cast<HWND>(target);
            // Ten moves, 30 ms apart, take x from 4 to 13 at y 6 in the target's client area, so
            // the pointer keeps moving over it for about 300 ms before the button comes up.
            for (int step = 0; step < 10; ++step) {
                Sleep(30);
                MoveTo(over, {4 + step, 6});
            }
            Sleep(100);
            ReleaseLeft();
            return 0;
        },
        over, 0, nullptr);
    DraggedText dragged(text);
    // One object serves as both data and drop source. The target may choose copy or move, and its
    // choice arrives in Effect.
    end.Ended = DoDragDrop(&dragged, &dragged, DROPEFFECT_COPY | DROPEFFECT_MOVE, &end.Effect);
    // The drag can end before the hand has finished; waiting for it, 5 seconds at most, keeps its
    // remaining mouse input out of what the test does next.
    WaitForSingleObject(hand, 5000);
    CloseHandle(hand);
    OleUninitialize();
    return end;
}

} // namespace harness
