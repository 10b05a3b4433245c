// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson's setup given to Rividuzivozer at its start: on the command line, where a value its
// spin buttons could not reach is refused with the range and the usage, exit status 2, and in
// a page's address, where such a value is passed over and the rest stand. Either way the form
// shows the values before its first tick, and says what it is set to in the address's words.
#include "platform/core/Application.h"
#include "platform/core/Setup.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessWindow.h"
#include "Rividuzivozer/Main.h"
#include "Rividuzivozer/ProgramIdentity.h"
#include "Vavedivurar/Main.h"
#include "Vavedivurar/ProgramIdentity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What one run of the start-up left behind. Every field from Frequency on is filled only by the
// run script, so a start that ends before a form is shown leaves them at their defaults:
// TicksBefore is then -1, while a form looked at before its first tick gives 0.
struct TStarted {
    int Status = -1;
    std::string Out;
    std::string Error;
    std::string Frequency, Phase;
    bool Random = false;
    long long TicksBefore = -1; // the timer events before the form was first looked at
    std::string Setup;          // what the form told its window it is set to
};

// Runs the program's start-up with these arguments, as its main would.
template <class Form>
TStarted Start(const TProgramIdentity& identity, std::vector<std::string> arguments)
{
    // Argument 0 is the program's name, so {"--help"} becomes an argc of 2. It has to go in before
    // the pointers below are taken, because inserting moves the strings.
    arguments.insert(arguments.begin(), identity.Name);
    // These point into the strings of `arguments`, which must stay alive and unaltered in length
    // until RunProgram returns.
    std::vector<char*> argv(arguments.size());
    std::transform(arguments.begin(), arguments.end(), argv.begin(), [](std::string& argument) { return argument.data(); });
    int argc = static_cast<int>(argv.size());
    TStarted started;
    // The session is shared by all tests of the process and may have counted events already, so
    // only the difference from this reading belongs to this run.
    const long long ticks = headless::TSession::Instance().TimerEvents();
    headless::SetRunScript([&started, ticks](TForm& shown) {
        // The cast is null for the oscillator's form, a different TForm1: Frequency and Phase then
        // stay empty and Random false, while the ticks and the setup are still read.
        if (auto* form = dynamic_cast<Rividuzivozer::TForm1*>(&shown)) {
            started.Frequency = form->Edit1.Text();
            started.Phase = form->Edit2.Text();
            started.Random = form->CheckBox1.Checked();
        }
        started.TicksBefore = headless::TSession::Instance().TimerEvents() - ticks;
        started.Setup = headless::WindowOf(shown).Setup();
        return 0;
    });
    // Both streams are captured before the program runs, since a refusal is written during
    // start-up. Each capture is taken back below before the next Start, as GoogleTest allows one
    // capture of a stream at a time.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    started.Status = RunProgram<Form>(argc, argv.data(), identity);
    started.Out = testing::internal::GetCapturedStdout();
    started.Error = testing::internal::GetCapturedStderr();
    // The script holds a reference to the local `started`, so it is replaced before this function
    // returns and no later run can write through it.
    headless::SetRunScript({});
    return started;
}

TStarted StartInterference(std::vector<std::string> arguments)
{
    return Start<Rividuzivozer::TForm1>(Rividuzivozer::Identity, std::move(arguments));
}

// The edits' texts and the setup are expected separately because they can differ: with the random
// phase on, the phase is still shown but is not part of the setup.
struct TGoodCase {
    std::vector<std::string> Arguments;
    std::string Frequency, Phase;
    bool Random;
    std::string Setup;
};

class GoodSetup : public testing::TestWithParam<TGoodCase> {};

TEST_P(GoodSetup, IsShownBeforeTheFirstTick)
{
    const TGoodCase& expected = GetParam();
    const TStarted started = StartInterference(expected.Arguments);
    EXPECT_EQ(started.Status, 0) << started.Error;
    EXPECT_EQ(started.Error, "");
    EXPECT_EQ(started.Frequency, expected.Frequency);
    EXPECT_EQ(started.Phase, expected.Phase);
    EXPECT_EQ(started.Random, expected.Random);
    // A 0 says two things: the script did run, as the default is -1, and no timer event came
    // before it looked at the form.
    EXPECT_EQ(started.TicksBefore, 0);
    EXPECT_EQ(started.Setup, expected.Setup);
}

// No arguments give 300 and 180. A value may follow its option or an equals sign, even a negative
// one, and the ends 200, 500, -180 and 180 are taken. With --veletlen the setup holds veletlen=1
// in place of fazis, though the edit shows 90 or 0; --zoom is accepted but never appears in the
// setup.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, GoodSetup,
    testing::Values(TGoodCase{{}, "300", "180", false, "frekvencia=300&fazis=180"},
                    TGoodCase{{"--frekvencia", "320", "--fazis", "90", "--veletlen"}, "320", "90", true,
                              "frekvencia=320&veletlen=1"},
                    TGoodCase{{"--frekvencia=200", "--fazis=-180"}, "200", "-180", false, "frekvencia=200&fazis=-180"},
                    TGoodCase{{"--fazis", "180", "--frekvencia", "500", "--zoom", "2"}, "500", "180", false,
                              "frekvencia=500&fazis=180"},
                    TGoodCase{{"--veletlen", "--fazis", "0"}, "300", "0", true, "frekvencia=300&veletlen=1"}));

struct TBadCase {
    // cppcheck-suppress unusedStructMember ; read through GetParam()
    std::vector<std::string> Arguments;
    // cppcheck-suppress unusedStructMember ; read through GetParam()
    std::string Refusal; // the line after the program's name
};

class BadSetup : public testing::TestWithParam<TBadCase> {};

TEST_P(BadSetup, IsRefusedWithTheRangeAndTheUsage)
{
    const TStarted started = StartInterference(GetParam().Arguments);
    EXPECT_EQ(started.Status, 2);
    EXPECT_EQ(started.Out, "");
    // Only the beginnings are compared: the refusal must be the whole first line and the usage
    // must follow it directly, while the rest of the help may change freely.
    const std::string first = "Rividuzivozer: " + GetParam().Refusal + "\n";
    EXPECT_EQ(started.Error.substr(0, first.size()), first);
    const std::string usage = "Használat: Rividuzivozer [kapcsolók]\n";
    EXPECT_EQ(started.Error.substr(first.size(), usage.size()), usage);
    EXPECT_EQ(started.TicksBefore, -1) << "no form was made";
}

// The value is quoted back as it was typed, so an empty one, from "--frekvencia=", gives empty
// quotation marks.
std::string FrequencyRefusal(const std::string& asked)
{
    return "A(z) frekvencia 200 és 500 közötti, tízzel lépő egész szám lehet, nem „" + asked + "”.";
}

// The range is written with the true minus sign, but the quoted value keeps the hyphen that was
// typed, as in -190.
std::string PhaseRefusal(const std::string& asked)
{
    return "A(z) fazis −180 és 180 közötti, tízzel lépő egész szám lehet, nem „" + asked + "”.";
}

// 190 and 510 lie one step outside the range; 325, 185 and 95 are off the step of ten, 325 and 95
// of them within the range. "+320", "320.0" and "1e2" are numbers, but not written as plain whole
// ones. An option with nothing after it gets another message than one with an empty value. A good
// option beside a bad one does not save the start.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, BadSetup,
    testing::Values(TBadCase{{"--frekvencia", "190"}, FrequencyRefusal("190")},
                    TBadCase{{"--frekvencia", "510"}, FrequencyRefusal("510")},
                    TBadCase{{"--frekvencia", "325"}, FrequencyRefusal("325")},
                    TBadCase{{"--frekvencia", "magas"}, FrequencyRefusal("magas")},
                    TBadCase{{"--frekvencia", "+320"}, FrequencyRefusal("+320")},
                    TBadCase{{"--frekvencia", "320.0"}, FrequencyRefusal("320.0")},
                    TBadCase{{"--frekvencia="}, FrequencyRefusal("")},
                    TBadCase{{"--frekvencia"}, "Hiányzó érték ez után: „--frekvencia”."},
                    TBadCase{{"--fazis", "-190"}, PhaseRefusal("-190")},
                    TBadCase{{"--fazis", "185"}, PhaseRefusal("185")},
                    TBadCase{{"--fazis", "95"}, PhaseRefusal("95")},
                    TBadCase{{"--frekvencia", "320", "--fazis", "1e2"}, PhaseRefusal("1e2")},
                    TBadCase{{"--veletlen=1"}, "A(z) „--veletlen” kapcsolónak nincs értéke."},
                    TBadCase{{"--veletlen", "--zoom", "9"}, "A nagyítás 0,5 és 4 közötti szám lehet, nem „9”."}));

TEST(HelpText, NamesEverySettingWithItsRange)
{
    const TStarted started = StartInterference({"--help"});
    EXPECT_EQ(started.Status, 0);
    // The two leading spaces and the placeholder tie each text to the option's own entry in the
    // list; --veletlen has no placeholder, as it takes no value.
    for (const char* line : {"  --frekvencia <szám>", "  --fazis <szám>", "  --veletlen "})
        EXPECT_NE(started.Out.find(line), std::string::npos) << line;
    EXPECT_NE(started.Out.find("200 és 500 között"), std::string::npos);
}

TEST(HelpText, TheOscillatorTakesNoSetting)
{
    const TStarted refused = Start<Vavedivurar::TForm1>(Vavedivurar::Identity, {"--frekvencia", "320"});
    EXPECT_EQ(refused.Status, 2);
    // The option itself is refused as unknown, so its value 320 is not mentioned. The comparison
    // stops at the first line break.
    EXPECT_EQ(refused.Error.substr(0, refused.Error.find('\n')), "Vavedivurar: Ismeretlen kapcsoló: „--frekvencia”.");
    const TStarted help = Start<Vavedivurar::TForm1>(Vavedivurar::Identity, {"--help"});
    EXPECT_EQ(help.Out.find("--frekvencia"), std::string::npos);
    EXPECT_NE(help.Out.find("--zoom"), std::string::npos);
}

struct TFragmentCase {
    // cppcheck-suppress unusedStructMember ; read through GetParam()
    std::string Fragment;
    // cppcheck-suppress unusedStructMember ; read through GetParam()
    TSetup Setup;
    // Empty both when the address has no zoom and when its zoom is refused, as with zoom=9.
    std::optional<double> Zoom;
};

class AddressFragment : public testing::TestWithParam<TFragmentCase> {};

// A page passes over what it cannot take, one key at a time, and keeps the rest.
TEST_P(AddressFragment, TakesEachGoodKeyAndPassesOverTheRest)
{
    // The settings are asked of the class, so no form is made here.
    const TFragment read = ReadFragment(GetParam().Fragment, Rividuzivozer::TForm1::Settings());
    EXPECT_EQ(read.Setup, GetParam().Setup);
    EXPECT_EQ(read.Zoom, GetParam().Zoom);
}

// The leading # may be missing. A key given twice is dropped altogether: 320 and then 330 leave
// only fazis=0. Values off the step or out of range, words in place of numbers, unknown keys and
// empty pieces are passed over, whether they come before or after a good key. veletlen=0 is kept
// as a value of 0, not treated as absent.
INSTANTIATE_TEST_SUITE_P(
    Page, AddressFragment,
    testing::Values(
        TFragmentCase{"#frekvencia=320&fazis=90&veletlen=1", {{"frekvencia", 320}, {"fazis", 90}, {"veletlen", 1}}, {}},
        TFragmentCase{"#frekvencia=320&zoom=2", {{"frekvencia", 320}}, 2.0},
        TFragmentCase{"zoom=1.5&fazis=-30", {{"fazis", -30}}, 1.5},
        TFragmentCase{"#frekvencia=325&fazis=90", {{"fazis", 90}}, {}},
        TFragmentCase{"#frekvencia=600&fazis=abc&veletlen=igen", {}, {}},
        TFragmentCase{"#frekvencia=320&frekvencia=330&fazis=0", {{"fazis", 0}}, {}},
        TFragmentCase{"#hangero=11&frekvencia=210", {{"frekvencia", 210}}, {}},
        TFragmentCase{"#veletlen=0&zoom=9", {{"veletlen", 0}}, {}},
        TFragmentCase{"#frekvencia=320&fazis=190", {{"frekvencia", 320}}, {}},
        TFragmentCase{"#frekvencia=abc&veletlen=1", {{"veletlen", 1}}, {}},
        TFragmentCase{"#veletlen=igen&fazis=-180", {{"fazis", -180}}, {}},
        TFragmentCase{"#szin=kek&frekvencia=500", {{"frekvencia", 500}}, {}},
        TFragmentCase{"#&&=&frekvencia", {}, {}},
        TFragmentCase{"", {}, {}}));

// The specs decide the order: veletlen is given first here, yet frekvencia is written first.
TEST(AddressFragment, IsWrittenInTheOrderOfTheSettings)
{
    const auto specs = Rividuzivozer::TForm1::Settings();
    EXPECT_EQ(WriteFragment({{"veletlen", 1}, {"frekvencia", 320}}, specs), "frekvencia=320&veletlen=1");
    const TSetup setup{{"frekvencia", 250}, {"fazis", -40}};
    // Reading back what was written must give the same setup. Both values are within range and on
    // the step of ten, or the reader would drop them.
    EXPECT_EQ(ReadFragment(WriteFragment(setup, specs), specs).Setup, setup);
}

} // namespace
