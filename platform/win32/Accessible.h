// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of a window or a control. Windows asks a window for its
// IAccessible with WM_GETOBJECT; this object answers in the place of the system's own
// (CreateStdAccessibleObject), which still gives the role, state, value and place where it knows
// the control's kind, with the name and description the form gave, in Hungarian. A control whose
// parts the system does not show (the two arrows of spin buttons) gives them as children of its
// own. The system's dynamic annotation (IAccPropServices) would set names alone, but Wine does
// not carry it out, and the arrows would stay unnamed.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>
#include <vector>

// The parts of a control that a screen reader finds as its children, numbered from 1.
class TAccessibleParts {
public:
    virtual int PartCount() const = 0;
    // The part's place on the screen.
    virtual RECT PartOnScreen(long part) const = 0;
    // What a press of the part does.
    virtual void PressPart(long part) = 0;

protected:
    ~TAccessibleParts() = default;
};

// What a control says of itself where the system's object may not know its kind (Wine's takes
// a check box for a plain window): its role, and the state it adds to the system's.
class TAccessibleKind {
public:
    virtual long Role() const = 0;
    virtual long StateAdded() const = 0;

protected:
    ~TAccessibleKind() = default;
};

class TAccessible final : public IAccessible {
public:
    // Made with one reference, the owner's, which Disconnect() gives up.
    explicit TAccessible(HWND window, TAccessibleParts* parts = nullptr, const TAccessibleKind* kind = nullptr);
    TAccessible(const TAccessible&) = delete;
    TAccessible& operator=(const TAccessible&) = delete;

    // Name and description of the control itself (part 0) or of one of its parts.
    void Describe(long part, const std::string& name, const std::string& description);
    // The answer to WM_GETOBJECT, or 0 where the system's own object answers.
    LRESULT Answer(WPARAM flags, LPARAM objectId);
    // The window is going: the object answers no more, and the owner's reference is given up.
    void Disconnect();

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch, the system object's
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    ~TAccessible();

    struct TTexts {
        std::wstring Name;
        std::wstring Description;
    };

    // The system's object, made at the first question; none once disconnected.
    IAccessible* System();
    // The part a VARIANT names: 0 for the control itself, -1 for none it has.
    long PartOf(const VARIANT& child) const;
    bool IsOwnPart(const VARIANT& child) const { return PartOf(child) > 0; }
    const TTexts* TextsOf(long part) const;
    using TextGetter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
    // The form's text for the part, or where it gave none, the system's.
    HRESULT Said(const VARIANT& child, std::wstring TTexts::*text, TextGetter systems, BSTR* out);
    // What is not the form's to say is the system object's; once the window is gone, nothing is.
    template <class Method, class... Arguments>
    HRESULT Ask(Method method, Arguments... arguments)
    {
        IAccessible* system = System();
        return system ? (system->*method)(arguments...) : E_FAIL;
    }

    ULONG references_ = 1;
    HWND window_;
    TAccessibleParts* parts_;
    const TAccessibleKind* kind_;
    IAccessible* system_ = nullptr;
    std::vector<TTexts> texts_; // by part, the control's own first
};
