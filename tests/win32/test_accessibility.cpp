// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of both windows, read back through the system's accessibility
// interface as an assistive technology reads it (AccessibleObjectFromWindow and IAccessible):
// every control of the interference window has its Hungarian name and a description that says
// which wave, which quantity, its range and unit; the spin arrows' two arrows are named children
// a screen reader can press; the role and value are still the system's; each window says what
// its picture shows.
#include "platform/core/Application.h"
#include "Rividuzivozer/Main.h"
#include "tests/win32/Harness.h"
#include "Vavedivurar/Main.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace harness;

namespace {

// An IAccessible as a screen reader holds one.
struct TAccessibleRef {
    IAccessible* object = nullptr;
    explicit TAccessibleRef(HWND window)
    {
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&object));
    }
    ~TAccessibleRef()
    {
        if (object)
            object->Release();
    }
    TAccessibleRef(const TAccessibleRef&) = delete;
    TAccessibleRef& operator=(const TAccessibleRef&) = delete;
};

VARIANT Child(long child)
{
    VARIANT which;
    VariantInit(&which);
    which.vt = VT_I4;
    which.lVal = child;
    return which;
}

// The text a getter gives, UTF-16, empty where it gives none.
template <class Getter>
std::wstring Said(IAccessible* object, Getter getter, long child = CHILDID_SELF)
{
    BSTR text = nullptr;
    if (!object || (object->*getter)(Child(child), &text) != S_OK || !text)
        return {};
    std::wstring said(text, SysStringLen(text));
    SysFreeString(text);
    return said;
}

struct Spoken {
    const char* control; // by its name in the form; an arrow as "UpDown1/up"
    const wchar_t* name;
    std::vector<std::wstring> facts; // words its description holds
};

const std::vector<Spoken> InterferenceControls{
    {"Label3", L"Frekvencia", {L"1. hullám", L"frekvenci"}},
    {"Edit3", L"Az 1. hullám frekvenciája", {L"300", L"relatív egység"}},
    {"Label1", L"Frekvencia", {L"2. hullám", L"frekvenci"}},
    {"Edit1", L"A 2. hullám frekvenciája", {L"200", L"500", L"relatív egység", L"Fel", L"Le", L"10"}},
    {"UpDown1", L"A 2. hullám frekvenciájának léptetőgombjai", {L"200", L"500", L"Tízzel"}},
    {"UpDown1/up", L"A 2. hullám frekvenciájának növelése", {L"500", L"Tízzel növeli"}},
    {"UpDown1/down", L"A 2. hullám frekvenciájának csökkentése", {L"200", L"Tízzel csökkenti"}},
    {"Label2", L"Fázis", {L"2. hullám", L"fázis"}},
    {"Edit2", L"A 2. hullám fázisa", {L"−180", L"180", L"Fokban", L"Fel", L"Le", L"Véletlen"}},
    {"UpDown2", L"A 2. hullám fázisának léptetőgombjai", {L"−180", L"180 fok", L"Tíz fokkal"}},
    {"UpDown2/up", L"A 2. hullám fázisának növelése", {L"180 fok", L"Tíz fokkal növeli"}},
    {"UpDown2/down", L"A 2. hullám fázisának csökkentése", {L"−180 fok", L"Tíz fokkal csökkenti"}},
    {"CheckBox1", L"Véletlen", {L"2. hullám", L"véletlen fázis", L"−180", L"179"}},
};

class Accessibility : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        interference_ = CreateFormObject<Rividuzivozer::TForm1>().release();
        interference_->Timer1.SetEnabled(false);
        interference_->Show();
    }

    // The control's window, and the part of it: 0 itself, 1 the upper arrow, 2 the lower.
    static std::pair<HWND, long> Find(const std::string& path)
    {
        const std::string name = path.substr(0, path.find('/'));
        const long part = path.ends_with("/up") ? 1 : path.ends_with("/down") ? 2 : 0;
        const std::vector<const TWinControl*> controls{
            &interference_->Label1, &interference_->Label2, &interference_->Label3,  &interference_->Edit1,
            &interference_->Edit2,  &interference_->Edit3,  &interference_->UpDown1, &interference_->UpDown2,
            &interference_->CheckBox1};
        const auto found = std::find_if(controls.begin(), controls.end(),
                                        [&name](const TWinControl* control) { return control->Name() == name; });
        return found == controls.end() ? std::pair<HWND, long>{nullptr, 0} : std::pair{HandleOf(**found), part};
    }

    static inline Rividuzivozer::TForm1* interference_ = nullptr; // lives as long as the program
};

TEST_F(Accessibility, InterferenceControlsSayWhatTheySet)
{
    for (const Spoken& spoken : InterferenceControls) {
        SCOPED_TRACE(spoken.control);
        const auto [window, part] = Find(spoken.control);
        ASSERT_NE(window, nullptr);
        const TAccessibleRef accessible(window);
        ASSERT_NE(accessible.object, nullptr);
        EXPECT_EQ(Said(accessible.object, &IAccessible::get_accName, part), spoken.name);
        const std::wstring description = Said(accessible.object, &IAccessible::get_accDescription, part);
        for (const std::wstring& fact : spoken.facts)
            EXPECT_NE(description.find(fact), std::wstring::npos) << "a fact missing from the description";
    }
}

// Every child window of the form, as a screen reader goes through them: none without words.
TEST_F(Accessibility, EveryControlHasANameAndADescription)
{
    std::vector<HWND> children;
    EnumChildWindows(
        HandleOf(*interference_),
        [](HWND child, LPARAM found) {
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    EXPECT_EQ(children.size(), 9u);
    for (const HWND child : children) {
        const TAccessibleRef accessible(child);
        EXPECT_FALSE(Said(accessible.object, &IAccessible::get_accName).empty());
        EXPECT_FALSE(Said(accessible.object, &IAccessible::get_accDescription).empty());
    }
}

// The form's words are added to the system's: the role and the value still come from it.
TEST_F(Accessibility, TheSystemStillGivesRoleAndValue)
{
    const TAccessibleRef box(HandleOf(interference_->Edit1));
    VARIANT role;
    ASSERT_EQ(box.object->get_accRole(Child(CHILDID_SELF), &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_TEXT);
    EXPECT_EQ(Said(box.object, &IAccessible::get_accValue), L"300");

    const TAccessibleRef arrows(HandleOf(interference_->UpDown1));
    long children = 0;
    ASSERT_EQ(arrows.object->get_accChildCount(&children), S_OK);
    EXPECT_EQ(children, 2);
    ASSERT_EQ(arrows.object->get_accRole(Child(1), &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_PUSHBUTTON);
}

TEST_F(Accessibility, AScreenReaderPressesAnArrow)
{
    const TAccessibleRef arrows(HandleOf(interference_->UpDown2));
    const int before = interference_->UpDown2.Position();
    ASSERT_EQ(arrows.object->accDoDefaultAction(Child(2)), S_OK);
    EXPECT_EQ(interference_->UpDown2.Position(), before - 10);
    EXPECT_EQ(interference_->Edit2.Text(), std::to_string(before - 10));
}

// A window's name, and words its description must hold, as a screen reader reads them.
void ExpectWindowSays(HWND window, const wchar_t* name, const std::vector<std::wstring>& facts)
{
    const TAccessibleRef accessible(window);
    EXPECT_EQ(Said(accessible.object, &IAccessible::get_accName), name);
    const std::wstring description = Said(accessible.object, &IAccessible::get_accDescription);
    for (const std::wstring& fact : facts)
        EXPECT_NE(description.find(fact), std::wstring::npos) << "a fact missing from the description";
}

TEST_F(Accessibility, WindowsSayWhatThePicturesShow)
{
    auto oscillator = CreateFormObject<Vavedivurar::TForm1>();
    oscillator->Timer1.SetEnabled(false);
    {
        SCOPED_TRACE("Rividuzivozer");
        ExpectWindowSays(HandleOf(*interference_), L"Rividuzivozer", {L"hullámcsomag", L"piros", L"kék", L"lilá"});
    }
    SCOPED_TRACE("Vavedivurar");
    ExpectWindowSays(HandleOf(*oscillator), L"Harmonikus oszcillátor",
                     {L"konfigurációs tér", L"fázistér", L"ellipszis", L"nyomvonal"});
}

} // namespace
