// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/win32/Accessible.h"

#include "platform/win32/Utf16.h"

#include <algorithm>

namespace {

// What a screen reader says a press of an arrow does.
constexpr wchar_t PressAction[] = L"Megnyomás";

// The BSTR is a fresh copy that the caller must free with SysFreeString; the length is passed
// along, so the text is not cut at an embedded null character.
HRESULT Text(const std::wstring& text, BSTR* out)
{
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// Initialises the VARIANT without freeing what it held, so it suits an out parameter that owns no
// string or object.
void Whole(VARIANT* out, long value)
{
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = value;
}

} // namespace

// The entry for part 0 exists from the start. The parts and the kind are borrowed: they must
// outlive the calls made on them until Disconnect() drops both pointers.
TAccessible::TAccessible(HWND window, TAccessibleParts* parts, const TAccessibleKind* kind)
    : window_(window)
    , parts_(parts)
    , kind_(kind)
    , texts_(1)
{
}

// Private, so that the object can go only through Release(), when the last reference is given up.
TAccessible::~TAccessible()
{
    if (system_)
        system_->Release();
}

void TAccessible::Describe(long part, const std::string& name, const std::string& description)
{
    if (part < 0)
        return;
    // Grows the list up to this part: describing part 2 first makes three entries and leaves part
    // 1 empty, which Said() takes as no text given.
    if (texts_.size() <= static_cast<std::size_t>(part))
        texts_.resize(static_cast<std::size_t>(part) + 1);
    texts_[static_cast<std::size_t>(part)] = {Utf16(name), Utf16(description)};
}

LRESULT TAccessible::Answer(WPARAM flags, LPARAM objectId)
{
    // The cast keeps the low 32 bits, so that OBJID_CLIENT, a negative number, matches whether or
    // not the 64-bit parameter was sign-extended.
    if (static_cast<long>(objectId) != OBJID_CLIENT || !window_)
        return 0;
    return LresultFromObject(__uuidof(IAccessible), flags, static_cast<IAccessible*>(this));
}

// A screen reader may hold references after the window is gone, so the object can outlive this
// call. With the three pointers null, the questions passed on through Ask() get E_FAIL.
void TAccessible::Disconnect()
{
    window_ = nullptr;
    parts_ = nullptr;
    kind_ = nullptr;
    if (system_) {
        system_->Release();
        system_ = nullptr;
    }
    // Must come last: it may delete this object.
    Release();
}

IAccessible* TAccessible::System()
{
    // Without a window nothing is created, so a late question cannot bring the system's object
    // back after Disconnect(). If creation fails, the next question tries again.
    if (!system_ && window_)
        CreateStdAccessibleObject(window_, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&system_));
    return system_;
}

// With two parts, the numbers 0, 1 and 2 stand for themselves and 3 gives -1. A positive result
// implies that parts_ is set, which the callers of IsOwnPart() rely on when they use it unchecked.
long TAccessible::PartOf(const VARIANT& child) const
{
    if (child.vt != VT_I4)
        return -1;
    if (child.lVal == CHILDID_SELF)
        return 0;
    return parts_ && child.lVal >= 1 && child.lVal <= parts_->PartCount() ? child.lVal : -1;
}

// The pointer leads into the vector, so it holds only until the next Describe() that makes the
// list grow.
const TAccessible::TTexts* TAccessible::TextsOf(long part) const
{
    return part >= 0 && static_cast<std::size_t>(part) < texts_.size() ? &texts_[static_cast<std::size_t>(part)] : nullptr;
}

HRESULT TAccessible::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        // This reference belongs to the caller, who must release it.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG TAccessible::AddRef()
{
    return ++references_;
}

ULONG TAccessible::Release()
{
    // Kept in a local, since the member cannot be read once the object is deleted.
    const ULONG left = --references_;
    if (left == 0)
        delete this;
    return left;
}


HRESULT TAccessible::GetTypeInfoCount(UINT* count)
{
    return Ask(&IAccessible::GetTypeInfoCount, count);
}

HRESULT TAccessible::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info)
{
    return Ask(&IAccessible::GetTypeInfo, index, locale, info);
}

HRESULT TAccessible::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids)
{
    return Ask(&IAccessible::GetIDsOfNames, iid, names, count, locale, ids);
}

HRESULT TAccessible::Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                            EXCEPINFO* exception, UINT* argumentError)
{
    return Ask(&IAccessible::Invoke, id, iid, locale, flags, parameters, result, exception, argumentError);
}

HRESULT TAccessible::get_accParent(IDispatch** parent)
{
    return Ask(&IAccessible::get_accParent, parent);
}

HRESULT TAccessible::get_accChildCount(long* count)
{
    if (parts_) {
        *count = parts_->PartCount();
        return S_OK;
    }
    return Ask(&IAccessible::get_accChildCount, count);
}

HRESULT TAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    if (IsOwnPart(child)) {
        *object = nullptr;
        return S_FALSE; // a simple element: its parent answers for it
    }
    return Ask(&IAccessible::get_accChild, child, object);
}

// The caller passes the text as a member pointer and the system's getter for the same property, so
// names and descriptions share one rule. An empty text counts as none, and a child that is no part
// of the control goes to the system too.
HRESULT TAccessible::Said(const VARIANT& child, std::wstring TTexts::*text, TextGetter systems, BSTR* out)
{
    const TTexts* texts = TextsOf(PartOf(child));
    if (texts && !(texts->*text).empty())
        return Text(texts->*text, out);
    return Ask(systems, child, out);
}

HRESULT TAccessible::get_accName(VARIANT child, BSTR* name)
{
    return Said(child, &TTexts::Name, &IAccessible::get_accName, name);
}

HRESULT TAccessible::get_accValue(VARIANT child, BSTR* value)
{
    return Ask(&IAccessible::get_accValue, child, value);
}

HRESULT TAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    return Said(child, &TTexts::Description, &IAccessible::get_accDescription, description);
}

HRESULT TAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    const long part = PartOf(child);
    // A kind takes precedence over the parts for the control itself; without one, a control with
    // parts is a spin button and its parts are push buttons.
    if (kind_ && part == 0) {
        Whole(role, kind_->Role());
        return S_OK;
    }
    if (parts_ && part >= 0) {
        Whole(role, part == 0 ? ROLE_SYSTEM_SPINBUTTON : ROLE_SYSTEM_PUSHBUTTON);
        return S_OK;
    }
    return Ask(&IAccessible::get_accRole, child, role);
}

HRESULT TAccessible::get_accState(VARIANT child, VARIANT* state)
{
    // A part is not a window the system's object could report on, so it gets a plain state with no
    // flags.
    if (IsOwnPart(child)) {
        Whole(state, 0);
        return S_OK;
    }
    if (kind_ && PartOf(child) == 0) {
        const HRESULT asked = Ask(&IAccessible::get_accState, child, state);
        // An answer that failed or is not a whole number counts as no flags, so the control's own
        // state is still told. If the system says focusable (0x100000) and the kind adds checked
        // (0x10), the result is 0x100010.
        const long systems = asked == S_OK && state->vt == VT_I4 ? state->lVal : 0;
        Whole(state, systems | kind_->StateAdded());
        return S_OK;
    }
    return Ask(&IAccessible::get_accState, child, state);
}

HRESULT TAccessible::get_accHelp(VARIANT child, BSTR* help)
{
    return Ask(&IAccessible::get_accHelp, child, help);
}

HRESULT TAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic)
{
    return Ask(&IAccessible::get_accHelpTopic, file, child, topic);
}

HRESULT TAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    return Ask(&IAccessible::get_accKeyboardShortcut, child, shortcut);
}

HRESULT TAccessible::get_accFocus(VARIANT* focus)
{
    return Ask(&IAccessible::get_accFocus, focus);
}

HRESULT TAccessible::get_accSelection(VARIANT* selection)
{
    return Ask(&IAccessible::get_accSelection, selection);
}

HRESULT TAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    if (IsOwnPart(child))
        return Text(PressAction, action);
    return Ask(&IAccessible::get_accDefaultAction, child, action);
}

HRESULT TAccessible::accSelect(long flags, VARIANT child)
{
    return Ask(&IAccessible::accSelect, flags, child);
}

HRESULT TAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    // A RECT's right and bottom lie just outside it, so the differences are the full size: left
    // 100 and right 116 give a width of 16.
    if (IsOwnPart(child)) {
        const RECT place = parts_->PartOnScreen(child.lVal);
        *left = place.left;
        *top = place.top;
        *width = place.right - place.left;
        *height = place.bottom - place.top;
        return S_OK;
    }
    return Ask(&IAccessible::accLocation, left, top, width, height, child);
}

HRESULT TAccessible::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    return Ask(&IAccessible::accNavigate, direction, start, end);
}

HRESULT TAccessible::accHitTest(long x, long y, VARIANT* child)
{
    if (parts_) {
        // Parts are tried in order and the first that holds the point wins. PtInRect leaves out
        // the right and bottom edges, so two parts that touch share no point; one outside them all
        // is left to the system's object.
        for (long part = 1; part <= parts_->PartCount(); ++part) {
            const RECT place = parts_->PartOnScreen(part);
            if (PtInRect(&place, POINT{x, y})) {
                Whole(child, part);
                return S_OK;
            }
        }
    }
    return Ask(&IAccessible::accHitTest, x, y, child);
}

HRESULT TAccessible::accDoDefaultAction(VARIANT child)
{
    if (IsOwnPart(child)) {
        // The press is carried out by the control before the call returns.
        parts_->PressPart(child.lVal);
        return S_OK;
    }
    return Ask(&IAccessible::accDoDefaultAction, child);
}

// Names come only through Describe(), so a client cannot change them.
HRESULT TAccessible::put_accName(VARIANT, BSTR)
{
    return E_NOTIMPL;
}

HRESULT TAccessible::put_accValue(VARIANT child, BSTR value)
{
    return Ask(&IAccessible::put_accValue, child, value);
}
