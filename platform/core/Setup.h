// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a program can be started with, besides its zoom: the values of its controls a teacher
// prepares for a lesson, given on a desktop's command line (--frekvencia 320 --fazis 90
// --veletlen) or in a page's address (#frekvencia=320&fazis=90&veletlen=1). Each setting is a
// whole number its spin buttons could reach (within their range, on their step) or a switch.
// The keys are the controls' own Hungarian words without accents, so that a teacher reads the
// link. The same words, in the same order, say what a form shows: a page's address follows
// them, and a saved picture holds them.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct TSettingDefinition {
    std::string_view Key;  // "frekvencia"
    std::string_view Help; // one line for --help
    bool Switch = false;   // ticked or not, rather than a number
    int Min = 0;
    int Max = 0;
    int Step = 1;
};

// Settings by key: a number, or 1 and 0 for a switch. Only those given are there.
using TSetup = std::map<std::string, int, std::less<>>;

// The number `text` asks of a numeric setting, when it is one its spin buttons could reach:
// decimal digits with an optional minus sign, within the range, on the step from its minimum.
std::optional<int> ParseSetting(const TSettingDefinition& definition, std::string_view text);

// Why a value was refused, in Hungarian, with the range and the step:
// "A frekvencia 200 és 500 közötti, tízzel lépő egész szám lehet, nem „x”."
std::string SettingRefusal(const TSettingDefinition& definition, std::string_view asked);

// The settings and the zoom a page's address fragment asks for ("frekvencia=320&zoom=2", with
// or without its "#"): a pair whose key is unknown, whose value is malformed or out of reach,
// or that is given twice, is passed over, and the rest stand.
struct TFragment {
    TSetup Setup;
    std::optional<double> Zoom;
};
TFragment ReadFragment(std::string_view fragment, std::span<const TSettingDefinition> definitions);

// A setup written as an address's fragment, without its "#": the settings in the order of
// `definitions`, each that is given; a switch as 1 or 0.
std::string WriteFragment(const TSetup& setup, std::span<const TSettingDefinition> definitions);
