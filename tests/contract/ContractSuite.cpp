// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/contract/ContractSuite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace contract {

namespace {

// How many words each step's kind takes before its rest: "expect text Edit1 | 200".
const std::map<std::string, int> KindWords{
    {"press", 3},  {"release", 2}, {"wait", 2}, {"at", 2},  {"key", 3}, {"type", 2},
    {"paste", 2},  {"drop", 2},    {"copy", 2}, {"click", 2}, {"tab", 1}, {"zoom", 2},
};
// Counts include the word "expect" itself, so "text" with 3 takes "expect", "text" and a control's
// name. "clipboard" and "log" name no control, and their expected text begins right after the
// second word.
const std::map<std::string, int> ExpectWords{
    {"text", 3}, {"checked", 3}, {"focus", 3}, {"clipboard", 2}, {"log", 2},
    {"name", 3}, {"role", 3},    {"value", 3}, {"shown", 2},
};

// Splits a line into as many words as its kind takes and leaves the remainder whole, so that a
// text with spaces in it survives. "type Edit1 a b" gives the words "type" and "Edit1" and the
// rest "a b". An unknown kind or expectation throws, which stops the reading of the table.
TStep ReadStep(const std::string& line, int number)
{
    std::istringstream words(line);
    TStep step;
    step.Line = number;
    std::string word;
    words >> word;
    int count = 0;
    if (const auto kind = KindWords.find(word); kind != KindWords.end())
        count = kind->second;
    std::string what;
    if (word == "expect") {
        words >> what;
        const auto expected = ExpectWords.find(what);
        if (expected == ExpectWords.end())
            throw std::runtime_error("line " + std::to_string(number) + ": no expectation named '" + what + "'");
        count = expected->second;
    }
    // No kind has a count of 0 in either map, so 0 means that the word was not found.
    if (count == 0)
        throw std::runtime_error("line " + std::to_string(number) + ": no step named '" + word + "'");
    step.Words.push_back(word);
    if (!what.empty())
        step.Words.push_back(what);
    // A short line ends this loop early; the step then has fewer words than its count and an empty
    // rest.
    while (static_cast<int>(step.Words.size()) < count && words >> word)
        step.Words.push_back(word);
    // Skips the blanks before the rest, but keeps those within it and at its end.
    std::getline(words >> std::ws, step.Rest);
    return step;
}

std::string Failure(const TStep& step, const std::string& what)
{
    return "contract.txt:" + std::to_string(step.Line) + ": " + what;
}

// Compares exactly, blanks and case included, and adds to the list instead of throwing, so that
// later steps still run.
void Expect(std::vector<std::string>& failures, const TStep& step, const std::string& shown,
            const std::string& expected)
{
    if (shown != expected)
        failures.push_back(Failure(step, "shown \"" + shown + "\", expected \"" + expected + "\""));
}

// The argument of a step at `index`: a word or, past the words, the rest of the line.
const std::string& Argument(const TStep& step, std::size_t index)
{
    return index < step.Words.size() ? step.Words[index] : step.Rest;
}

// Carries out a step that acts on the form. The step's first word picks the driver's call;
// controls are passed on by name, for the driver to find.
void Perform(const TStep& step, TDriver& driver, std::vector<std::string>& failures)
{
    const std::string& kind = step.Words[0];
    if (kind == "press")
        driver.Press(step.Words[1], Argument(step, 2) == "up" ? +1 : -1);
    else if (kind == "release")
        driver.Release(step.Words[1]);
    else if (kind == "wait")
        driver.Wait(std::stoi(step.Words[1]));
    else if (kind == "at")
        driver.Wait(std::max(0, static_cast<int>(std::lround(std::stod(step.Words[1]) - driver.SinceLastPress()))));
    else if (kind == "key")
        driver.Key(step.Words[1], Argument(step, 2));
    else if (kind == "type")
        driver.Type(step.Words[1], step.Rest);
    else if (kind == "paste")
        driver.Paste(step.Words[1], step.Rest);
    else if (kind == "drop")
        driver.Drop(step.Words[1], step.Rest);
    else if (kind == "copy")
        driver.Copy(step.Words[1]);
    else if (kind == "click")
        driver.Click(step.Words[1]);
    else if (kind == "tab")
        driver.Tab();
    else if (kind == "zoom")
        driver.Zoom(std::stod(step.Words[1]));
    else
        failures.push_back(Failure(step, "no step named " + kind));
}

// Reads one thing from the driver and compares it with the step's rest. "focus" differs: the
// control's name is itself the expected value, and with no name given it expects that nothing has
// the focus.
void Check(const TStep& step, TDriver& driver, std::vector<std::string>& failures)
{
    const std::string& what = step.Words[1];
    const std::string& control = Argument(step, 2);
    if (what == "text")
        Expect(failures, step, driver.Text(control), step.Rest);
    else if (what == "checked")
        Expect(failures, step, driver.Checked(control) ? "yes" : "no", step.Rest);
    else if (what == "focus")
        Expect(failures, step, driver.Focused(), control);
    else if (what == "clipboard")
        Expect(failures, step, driver.Clipboard(), step.Rest);
    else if (what == "log")
        Expect(failures, step, driver.Text("Label2"), step.Rest);
    else if (what == "name")
        Expect(failures, step, driver.Accessible(control).Name, step.Rest);
    else if (what == "role")
        Expect(failures, step, driver.Accessible(control).Role, step.Rest);
    else if (what == "value")
        Expect(failures, step, driver.Accessible(control).Value, step.Rest);
    else if (what == "shown") {
        // The driver compares the pictures itself; an empty answer means they agree.
        if (const std::string differs = driver.ShownDiffers(); !differs.empty())
            failures.push_back(Failure(step, "the window does not show the form's picture: " + differs));
    }
}

// A GoogleTest name: letters and digits, the rest as underscores.
std::string TestName(const std::string& name)
{
    std::string test;
    // Works byte by byte, so a letter that takes two bytes in UTF-8 can become two underscores.
    for (const char c : name)
        test += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return test;
}

// One case as a GoogleTest test. It holds its own copies of the case and of the driver's maker,
// and makes the driver only when the test runs, so no form is shared between cases.
class TCaseTest : public testing::Test {
public:
    TCaseTest(TCase contractCase, std::function<std::unique_ptr<TDriver>()> makeDriver)
        : case_(std::move(contractCase))
        , makeDriver_(std::move(makeDriver))
    {
    }

    void TestBody() override
    {
        const std::unique_ptr<TDriver> driver = makeDriver_();
        driver->Start();
        // Each failure is reported on its own, so one run shows all that went against the case.
        for (const std::string& failure : contract::Run(case_, *driver))
            ADD_FAILURE() << case_.Name << "\n" << failure;
    }

private:
    TCase case_;
    std::function<std::unique_ptr<TDriver>()> makeDriver_;
};

} // namespace

std::vector<TCase> ReadTable(const std::string& text)
{
    std::vector<TCase> cases;
    std::istringstream lines(text);
    std::string line;
    // Blank lines and remarks are counted too, so that the numbers in messages match the table's
    // file.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        if (line.starts_with("case ")) {
            cases.push_back({line.substr(5), number, {}, false});
            continue;
        }
        if (cases.empty())
            throw std::runtime_error("line " + std::to_string(number) + ": a step before any case");
        // Has to be matched before ReadStep, which would refuse "only" as an unknown step. It
        // marks the case as a whole, wherever in the case it stands.
        if (line == "only in a window")
            cases.back().InAWindowOnly = true;
        else
            cases.back().Steps.push_back(ReadStep(line, number));
    }
    return cases;
}

// Compiled in from the table's file (IncludeTable.cmake).
extern const char TableText[];

const std::string& Table()
{
    static const std::string table = TableText;
    return table;
}

// Steps run in the table's order on the one driver, each building on the state the last one left.
// A failed expectation does not stop the case.
std::vector<std::string> Run(const TCase& contractCase, TDriver& driver)
{
    std::vector<std::string> failures;
    for (const TStep& step : contractCase.Steps) {
        if (step.Words[0] == "expect")
            Check(step, driver, failures);
        else
            Perform(step, driver, failures);
    }
    return failures;
}

// Has to be called before RUN_ALL_TESTS, which runs only what is registered by then. A table that
// cannot be read throws here, before any test has run.
void RegisterCases(const std::function<std::unique_ptr<TDriver>()>& makeDriver)
{
    for (const TCase& contractCase : ReadTable(Table())) {
        // The lambda captures copies, because the list of cases is gone when GoogleTest calls it.
        // GoogleTest owns and deletes the test it returns. Passing the case's line makes reports
        // point to its place in the table.
        testing::RegisterTest("Contract", TestName(contractCase.Name).c_str(), nullptr, nullptr, __FILE__,
                              contractCase.Line, [contractCase, makeDriver]() -> testing::Test* {
                                  return new TCaseTest(contractCase, makeDriver);
                              });
    }
}

} // namespace contract
