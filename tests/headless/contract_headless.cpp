// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The contract's suite (tests/contract/contract.txt) on the headless front end: its controls
// pressed, typed into and clicked in memory, its clock advanced by the case's times, and what
// its window and controls keep read back.
#include "platform/core/Application.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/contract/ContractForm.h"
#include "tests/contract/ContractSuite.h"

#include <gtest/gtest.h>

namespace {

using namespace headless;

// Each driver owns its form, but the session with its clock and clipboard is reached through one
// shared instance. Start has to come before any call that reaches the window, because form_ is
// null until then.
class THeadlessDriver final : public contract::TDriver {
public:
    void Start() override
    {
        form_ = CreateFormObject<contract::TContractForm>();
        form_->Show();
        Session().DeliverPending();
        // The shared clock need not read zero here, so the time since the last press is counted
        // from the start of the case until something is pressed.
        lastPress_ = Session().Now();
    }

    void Press(const std::string& spin, int direction) override
    {
        Window().ControlAs<THeadlessSpinArrows>(spin).Press(direction);
        lastPress_ = Session().Now();
    }
    void Release(const std::string& spin) override
    {
        Window().ControlAs<THeadlessSpinArrows>(spin).Release();
        // A release restarts the count as a press does: pressed at 1000, released at 1300 and
        // asked at 1500, SinceLastPress gives 200.
        lastPress_ = Session().Now();
    }
    void Wait(int ms) override { Session().Advance(ms); }
    double SinceLastPress() override { return Session().Now() - lastPress_; }
    void Key(const std::string& control, const std::string& key) override
    {
        // The window's Key takes no control, so the focus has to be moved first. The name must be
        // that of an existing control, as the result is dereferenced.
        Window().Focus(*Window().Control(control));
        Window().Key(key);
        Session().DeliverPending();
    }
    void Type(const std::string& edit, const std::string& text) override { Edit(edit).Type(text); }
    void Paste(const std::string& edit, const std::string& text) override
    {
        // The edit's Paste takes no text, so the text goes through the session's clipboard and
        // replaces what was there.
        Session().Clipboard = text;
        Edit(edit).Paste();
    }
    void Drop(const std::string& edit, const std::string& text) override { Edit(edit).Drop(text); }
    void Copy(const std::string& edit) override
    {
        // Everything is selected first so that the copy holds the whole text, whatever was
        // selected before.
        Edit(edit).SelectAll();
        Edit(edit).Copy();
    }
    void Click(const std::string& checkBox) override { Window().ControlAs<THeadlessCheckBox>(checkBox).Click(); }
    void Tab() override { Window().Tab(); }
    void Zoom(double zoom) override { Window().SetZoom(zoom); }

    std::string Text(const std::string& control) override
    {
        // A dynamic_cast of a null pointer gives null, so an unknown name, like a control of
        // another kind, falls through to the empty string.
        const THeadlessControl* found = Window().Control(control);
        if (const auto* label = dynamic_cast<const THeadlessLabel*>(found))
            return label->Text();
        if (const auto* edit = dynamic_cast<const THeadlessEdit*>(found))
            return edit->Text();
        if (const auto* box = dynamic_cast<const THeadlessCheckBox*>(found))
            return box->Text();
        return {};
    }
    bool Checked(const std::string& checkBox) override
    {
        return Window().ControlAs<THeadlessCheckBox>(checkBox).Checked();
    }
    std::string Focused() override
    {
        const THeadlessControl* focused = Window().FocusedControl();
        // An empty name stands for no control having the focus.
        return focused ? focused->Name() : std::string();
    }
    std::string Clipboard() override { return Session().Clipboard; }
    contract::TAccessibleFacts Accessible(const std::string& control) override
    {
        const THeadlessControl& found = *Window().Control(control);
        return {found.AccessibleName(), found.Role(), found.Value()};
    }
    std::string ShownDiffers() override
    {
        // Compares what the window shows with what the form has drawn and returns the first
        // difference row by row, or an empty string when they agree. The sizes are compared first
        // because the loop reads both pictures within the bounds of the drawn one.
        const TPicture& shown = Window().Shown();
        const TPicture& drawn = form_->Pixels();
        if (shown.Size() != drawn.Size())
            return "a picture of another size";
        for (int y = 0; y < drawn.Height(); ++y)
            for (int x = 0; x < drawn.Width(); ++x)
                if (shown.Pixel(x, y) != drawn.Pixel(x, y))
                    return "pixel " + std::to_string(x) + ", " + std::to_string(y);
        return {};
    }

private:
    static TSession& Session() { return TSession::Instance(); }
    THeadlessWindow& Window() const { return WindowOf(*form_); }
    THeadlessEdit& Edit(const std::string& name) const { return Window().ControlAs<THeadlessEdit>(name); }

    std::unique_ptr<contract::TContractForm> form_;
    double lastPress_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // The cases have to be registered before RUN_ALL_TESTS, which runs the tests known by then. A
    // factory is handed over instead of a driver, so that each call makes a fresh one with no form
    // yet.
    contract::RegisterCases([] { return std::make_unique<THeadlessDriver>(); });
    return RUN_ALL_TESTS();
}
