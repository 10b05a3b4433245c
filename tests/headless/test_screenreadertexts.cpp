// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the programs tell a screen reader: every control of the interference window has a
// Hungarian name and a description that says which wave, which quantity, its range and unit;
// each window says what its pictures show. How a platform's reader gets them is each front
// end's own test.
#include "platform/core/Application.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessWindow.h"
#include "Rividuzivozer/Main.h"
#include "Vavedivurar/Main.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

using headless::THeadlessControl;
using headless::THeadlessSpinArrows;
using headless::THeadlessWindow;

namespace {

struct TSpoken {
    std::string Name;
    std::string Description;
};

// What a control is told by its path: "Edit1", or a spin button's arrow, "UpDown1/up".
TSpoken SpokenOf(const THeadlessWindow& window, const std::string& path)
{
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos) {
        const THeadlessControl* control = window.Control(path);
        if (!control)
            return {};
        return {control->AccessibleName(), control->AccessibleDescription()};
    }
    const auto& spin = window.ControlAs<THeadlessSpinArrows>(path.substr(0, slash));
    const int direction = path.substr(slash + 1) == "up" ? +1 : -1;
    return {spin.ArrowName(direction), spin.ArrowDescription(direction)};
}

// The facts the description lacks.
std::vector<std::string> Missing(const std::string& description, const std::vector<std::string>& facts)
{
    std::vector<std::string> missing;
    for (const std::string& fact : facts)
        if (description.find(fact) == std::string::npos)
            missing.push_back(fact);
    return missing;
}

struct TControlWords {
    std::string Path;
    // cppcheck-suppress unusedStructMember ; read through GetParam(), which cppcheck does not follow
    std::string Name;
    // Words the description must hold: the range's ends, the unit, the keys.
    // cppcheck-suppress unusedStructMember ; read through GetParam(), which cppcheck does not follow
    std::vector<std::string> Facts;
};

void PrintTo(const TControlWords& row, std::ostream* out)
{
    *out << row.Path;
}

class InterferenceControls : public testing::TestWithParam<TControlWords> {};

TEST_P(InterferenceControls, SayWhatTheySet)
{
    const auto form = CreateFormObject<Rividuzivozer::TForm1>();
    const TSpoken spoken = SpokenOf(headless::WindowOf(*form), GetParam().Path);
    EXPECT_EQ(spoken.Name, GetParam().Name);
    EXPECT_EQ(Missing(spoken.Description, GetParam().Facts), std::vector<std::string>{}) << spoken.Description;
}

INSTANTIATE_TEST_SUITE_P(
    Rividuzivozer, InterferenceControls,
    testing::Values(
        TControlWords{"Label3", "Frekvencia", {"1. hullám", "frekvenci"}},
        TControlWords{"Edit3", "Az 1. hullám frekvenciája", {"300", "relatív egység"}},
        TControlWords{"Label1", "Frekvencia", {"2. hullám", "frekvenci"}},
        TControlWords{"Edit1", "A 2. hullám frekvenciája", {"200", "500", "relatív egység", "Fel", "Le", "10"}},
        TControlWords{"UpDown1", "A 2. hullám frekvenciájának léptetőgombjai", {"200", "500", "Tízzel"}},
        TControlWords{"UpDown1/up", "A 2. hullám frekvenciájának növelése", {"500", "Tízzel növeli"}},
        TControlWords{"UpDown1/down", "A 2. hullám frekvenciájának csökkentése", {"200", "Tízzel csökkenti"}},
        TControlWords{"Label2", "Fázis", {"2. hullám", "fázis"}},
        TControlWords{"Edit2", "A 2. hullám fázisa", {"−180", "180", "Fokban", "Fel", "Le", "Véletlen"}},
        TControlWords{"UpDown2", "A 2. hullám fázisának léptetőgombjai", {"−180", "180 fok", "Tíz fokkal"}},
        TControlWords{"UpDown2/up", "A 2. hullám fázisának növelése", {"180 fok", "Tíz fokkal növeli"}},
        TControlWords{"UpDown2/down", "A 2. hullám fázisának csökkentése", {"−180 fok", "Tíz fokkal csökkenti"}},
        TControlWords{"CheckBox1", "Véletlen", {"2. hullám", "véletlen fázis", "−180", "179"}}),
    [](const testing::TestParamInfo<TControlWords>& info) {
        std::string name = info.param.Path;
        for (char& c : name)
            if (c == '/')
                c = '_';
        return name;
    });

// A control added later without words for it fails here, on either program.
TEST(ScreenReaderTexts, EveryControlAndArrowHasANameAndADescription)
{
    const auto interference = CreateFormObject<Rividuzivozer::TForm1>();
    const auto oscillator = CreateFormObject<Vavedivurar::TForm1>();
    for (const TForm* form : {static_cast<const TForm*>(interference.get()), static_cast<const TForm*>(oscillator.get())}) {
        const THeadlessWindow& window = headless::WindowOf(*form);
        EXPECT_NE(window.AccessibleName(), "");
        EXPECT_NE(window.AccessibleDescription(), "");
        for (const THeadlessControl* control : window.Controls()) {
            EXPECT_NE(control->AccessibleName(), "") << control->Name();
            EXPECT_NE(control->AccessibleDescription(), "") << control->Name();
            if (const auto* spin = dynamic_cast<const THeadlessSpinArrows*>(control))
                for (int direction : {+1, -1}) {
                    EXPECT_NE(spin->ArrowName(direction), "") << control->Name() << ' ' << direction;
                    EXPECT_NE(spin->ArrowDescription(direction), "") << control->Name() << ' ' << direction;
                }
        }
    }
}

struct TWindowWords {
    // cppcheck-suppress unusedStructMember ; read in the loop over the windows, which cppcheck does not follow
    std::string Name;
    // cppcheck-suppress unusedStructMember ; read in the loop over the windows, which cppcheck does not follow
    std::vector<std::string> Facts;
};

TEST(ScreenReaderTexts, WindowsSayWhatThePicturesShow)
{
    const auto interference = CreateFormObject<Rividuzivozer::TForm1>();
    const auto oscillator = CreateFormObject<Vavedivurar::TForm1>();
    const std::vector<std::pair<const TForm*, TWindowWords>> windows{
        {interference.get(),
         {"Rividuzivozer", {"három egymás alatti panel", "1. hullám pirossal", "2. hullám kékkel", "összege lilával"}}},
        {oscillator.get(),
         {"Harmonikus oszcillátor",
          {"konfigurációs tér", "piros pont", "fázistér", "kitérés (x)", "lendület (p)", "kék pont", "ellipszis",
           "fekete nyomvonal"}}},
    };
    for (const auto& [form, words] : windows) {
        const THeadlessWindow& window = headless::WindowOf(*form);
        EXPECT_EQ(window.AccessibleName(), words.Name);
        EXPECT_EQ(Missing(window.AccessibleDescription(), words.Facts), std::vector<std::string>{})
            << window.AccessibleDescription();
    }
}

} // namespace
