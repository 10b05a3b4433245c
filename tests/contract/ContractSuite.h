// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The contract's suite for the front ends that run C++ tests (headless, Qt, Windows): the table
// of tests/contract/contract.txt, compiled in, read into cases, and each case registered as a
// GoogleTest test that runs it through a driver of the front end. A driver does what a user
// does with its platform's real input and reads what its platform shows; the cases say what
// must follow. The page's drivers read the same table in JavaScript (tests/web/contractpage.mjs).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace contract {

struct TStep {
    int Line = 0;
    std::vector<std::string> Words; // the step's first words, as many as its kind has
    std::string Rest;               // what follows them, to the end of the line
};

struct TCase {
    std::string Name;
    int Line = 0;
    std::vector<TStep> Steps;
    // For a front end whose form is a window of its own, as every C++ driver's is.
    bool InAWindowOnly = false;
};

// The cases of the table `text`; throws std::runtime_error on a step it does not know.
std::vector<TCase> ReadTable(const std::string& text);
// The table compiled in.
const std::string& Table();

// What a screen reader is told of a control, in the table's words: its role as "label",
// "edit", "check box" or "spin button", and its value as a box's text, "checked" or "not
// checked".
struct TAccessibleFacts {
    std::string Name;
    std::string Role;
    std::string Value;
};

// A front end's hands and eyes on the contract form, made and shown by Start().
class TDriver {
public:
    virtual ~TDriver() = default;

    virtual void Start() = 0;
    virtual void Press(const std::string& spin, int direction) = 0;
    virtual void Release(const std::string& spin) = 0;
    virtual void Wait(int ms) = 0;
    // Milliseconds since the last Press or Release (or Start): what "at" waits on.
    virtual double SinceLastPress() = 0;
    virtual void Key(const std::string& control, const std::string& key) = 0;
    virtual void Type(const std::string& edit, const std::string& text) = 0;
    virtual void Paste(const std::string& edit, const std::string& text) = 0;
    virtual void Drop(const std::string& edit, const std::string& text) = 0;
    virtual void Copy(const std::string& edit) = 0;
    virtual void Click(const std::string& checkBox) = 0;
    virtual void Tab() = 0;
    virtual void Zoom(double zoom) = 0;

    virtual std::string Text(const std::string& control) = 0;
    virtual bool Checked(const std::string& checkBox) = 0;
    virtual std::string Focused() = 0;
    virtual std::string Clipboard() = 0;
    virtual TAccessibleFacts Accessible(const std::string& control) = 0;
    // Empty when the window shows the form's picture, pixel for pixel; else what differs.
    virtual std::string ShownDiffers() = 0;
};

// Runs a case on a started driver; returns what went against it, a line each.
std::vector<std::string> Run(const TCase& contractCase, TDriver& driver);

// Registers every case of the table as a GoogleTest test of the suite "Contract", each run on a
// driver made for it.
void RegisterCases(const std::function<std::unique_ptr<TDriver>()>& makeDriver);

} // namespace contract
