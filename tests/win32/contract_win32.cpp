// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The contract's suite (tests/contract/contract.txt) on the Windows front end under Wine: the
// user's mouse and keys through SendInput into the system's own controls, text on the system's
// clipboard and dragged through OLE, time as the event loop's real milliseconds, what a screen
// reader reads through IAccessible, and the window's pixels read back from what the system shows.
#include "platform/core/Application.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Session.h"
#include "platform/win32/Win32Window.h"
#include "tests/contract/ContractForm.h"
#include "tests/contract/ContractSuite.h"
#include "tests/win32/Harness.h"
#include "tests/win32/TextTransfer.h"

#include <gtest/gtest.h>
#include <objbase.h>
#include <oleacc.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace harness;

namespace {

// What a key or a click is given to handle, from the system's queue, before it is looked at.
constexpr int InputSettles = 100;

// The virtual key of the table's key name: Up, Down, Space, Tab, or a letter or digit.
WORD VirtualKey(const std::string& name)
{
    if (name == "Up")
        return VK_UP;
    if (name == "Down")
        return VK_DOWN;
    if (name == "Space")
        return VK_SPACE;
    if (name == "Tab")
        return VK_TAB;
    return static_cast<WORD>(std::toupper(static_cast<unsigned char>(name.at(0))));
}

std::string RoleName(long role)
{
    switch (role) {
    case ROLE_SYSTEM_STATICTEXT:
        return "label";
    case ROLE_SYSTEM_TEXT:
        return "edit";
    case ROLE_SYSTEM_CHECKBUTTON:
        return "check box";
    case ROLE_SYSTEM_SPINBUTTON:
        return "spin button";
    default:
        return "role " + std::to_string(role);
    }
}

// What IAccessible tells of a window's own object, as a screen reader asks it.
contract::TAccessibleFacts AccessibleFacts(HWND control)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))
        || !object)
        return {};
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    const auto said = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*getter)(VARIANT, BSTR*)) {
        BSTR text = nullptr;
        std::string utf8;
        // cppcheck-suppress knownConditionTrueFalse ; the getter sets it, through a pointer to a member
        if ((object->*getter)(self, &text) == S_OK && text)
            utf8 = Utf8(std::wstring_view(text, SysStringLen(text)));
        SysFreeString(text);
        return utf8;
    };
    contract::TAccessibleFacts facts{said(&IAccessible::get_accName), {}, said(&IAccessible::get_accValue)};
    VARIANT role;
    VariantInit(&role);
    if (object->get_accRole(self, &role) == S_OK && role.vt == VT_I4)
        facts.Role = RoleName(role.lVal);
    VARIANT state;
    VariantInit(&state);
    if (facts.Role == "check box" && object->get_accState(self, &state) == S_OK && state.vt == VT_I4)
        facts.Value = (state.lVal & STATE_SYSTEM_CHECKED) ? "checked" : "not checked";
    object->Release();
    return facts;
}

std::string WindowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Utf8(text);
}

class TWin32Driver final : public contract::TDriver {
public:
    void Start() override
    {
        form_ = CreateFormObject<contract::TContractForm>();
        controls_ = {{"Label1", &form_->Label1},   {"Edit1", &form_->Edit1}, {"UpDown1", &form_->UpDown1},
                     {"Edit2", &form_->Edit2},     {"CheckBox1", &form_->CheckBox1}, {"Label2", &form_->Label2}};
        ASSERT_TRUE(ShowAndActivate(*form_));
        lastPress_ = Now();
    }

    void Press(const std::string& spin, int direction) override
    {
        const HWND arrows = Handle(spin);
        RECT area;
        GetClientRect(arrows, &area);
        MoveTo(arrows, {area.right / 2, direction > 0 ? area.bottom / 4 : area.bottom * 3 / 4});
        PressLeft();
        // Timed from when the system gave the press to the arrows, which then hold the mouse:
        // a loaded wineserver may take its time to hand it on.
        RunEventsUntil([arrows] { return GetCapture() == arrows; }, 1000);
        lastPress_ = Now();
    }
    // Let go where it was pressed.
    void Release(const std::string& spin) override
    {
        const HWND arrows = Handle(spin);
        ReleaseLeft();
        RunEventsUntil([arrows] { return GetCapture() != arrows; }, 1000);
        lastPress_ = Now();
    }
    void Wait(int ms) override { RunEventsFor(ms); }
    double SinceLastPress() override { return Now() - lastPress_; }
    void Key(const std::string& control, const std::string& key) override
    {
        FocusOn(control);
        harness::Key(VirtualKey(key));
        RunEventsFor(InputSettles);
    }
    void Type(const std::string& edit, const std::string& text) override
    {
        FocusOn(edit);
        harness::Type(Utf16(text));
        RunEventsFor(InputSettles);
    }
    void Paste(const std::string& edit, const std::string& text) override
    {
        ASSERT_TRUE(PutOnClipboard(Window(), Utf16(text)));
        FocusOn(edit);
        harness::Key('V', true);
        RunEventsFor(InputSettles);
    }
    // Picked up on the picture, beside the controls, and let go on the box.
    void Drop(const std::string& edit, const std::string& text) override
    {
        const TDragEnd end = DragText(Window(), {300, 20}, Handle(edit), Utf16(text));
        RunEventsFor(InputSettles);
        ASSERT_EQ(end.Ended, DRAGDROP_S_DROP) << "the drag ended with the button let go";
    }
    void Copy(const std::string& edit) override
    {
        FocusOn(edit);
        harness::Key(VK_HOME);
        harness::Key(VK_END, false, true);
        harness::Key('C', true);
        RunEventsFor(InputSettles);
    }
    // On the box's square, at its left.
    void Click(const std::string& checkBox) override
    {
        const HWND box = Handle(checkBox);
        RECT area;
        GetClientRect(box, &area);
        harness::Click(box, {area.bottom / 2, area.bottom / 2});
        RunEventsFor(InputSettles);
    }
    void Tab() override
    {
        harness::Key(VK_TAB);
        RunEventsFor(InputSettles);
    }
    void Zoom(double zoom) override { dynamic_cast<TWin32Window&>(form_->Window()).SetZoom(zoom); }

    std::string Text(const std::string& control) override { return WindowText(Handle(control)); }
    bool Checked(const std::string& checkBox) override
    {
        return SendMessageW(Handle(checkBox), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    std::string Focused() override
    {
        const HWND focused = GetFocus();
        for (const auto& [name, control] : controls_)
            if (HandleOf(*control) == focused)
                return name;
        return {};
    }
    std::string Clipboard() override { return Utf8(FromClipboard(Window())); }
    contract::TAccessibleFacts Accessible(const std::string& control) override
    {
        return AccessibleFacts(Handle(control));
    }
    // The window's pixels as the system shows them, against the form's picture, but where a
    // control stands: the controls are windows of their own over the picture.
    std::string ShownDiffers() override
    {
        // What the window has been asked to repaint, repainted now, as its next WM_PAINT would:
        // only the region marked, so a rectangle never asked for stays as it was.
        UpdateWindow(Window());
        const TPicture shown = ReadBack(Window());
        const TPicture& drawn = form_->Pixels();
        if (drawn.Width() < shown.Width() || drawn.Height() < shown.Height())
            return "the picture is " + std::to_string(drawn.Width()) + " x " + std::to_string(drawn.Height())
                   + ", the window " + std::to_string(shown.Width()) + " x " + std::to_string(shown.Height());
        std::vector<RECT> controls;
        for (HWND child = GetWindow(Window(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (IsWindowVisible(child)) {
                RECT place;
                GetWindowRect(child, &place);
                MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&place), 2);
                controls.push_back(place);
            }
        int compared = 0;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x) {
                const POINT at{x, y};
                if (std::any_of(controls.begin(), controls.end(), [&](const RECT& place) { return PtInRect(&place, at); }))
                    continue;
                ++compared;
                const TPixel expected = drawn.Pixel(x, y) & 0xFFFFFFu;
                const TPixel got = shown.Pixel(x, y) & 0xFFFFFFu;
                if (got != expected) {
                    char hex[40];
                    std::snprintf(hex, sizeof hex, " is %06x, drawn %06x", static_cast<unsigned>(got),
                                  static_cast<unsigned>(expected));
                    return "pixel " + std::to_string(x) + ", " + std::to_string(y) + hex;
                }
            }
        return compared > 0 ? std::string() : "no pixel of the picture to compare";
    }

private:
    static double Now() { return TWin32Session::Instance().Now(); }
    HWND Window() const { return HandleOf(*form_); }
    HWND Handle(const std::string& name) const
    {
        const auto found = controls_.find(name);
        if (found == controls_.end())
            throw std::runtime_error("no control named " + name);
        return HandleOf(*found->second);
    }
    void FocusOn(const std::string& name)
    {
        TWinControl& control = *controls_.at(name);
        control.SetFocus();
        RunEventsUntil([&control] { return control.Focused(); }, 2000);
    }

    std::unique_ptr<contract::TContractForm> form_;
    std::map<std::string, TWinControl*> controls_;
    double lastPress_ = 0;
};

} // namespace

// As a demo starts: COM on the thread, for the screen readers' objects; the table's cases
// registered before they run.
int main(int argc, char** argv)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    testing::InitGoogleTest(&argc, argv);
    contract::RegisterCases([] { return std::make_unique<TWin32Driver>(); });
    const int status = RUN_ALL_TESTS();
    CoUninitialize();
    return status;
}
