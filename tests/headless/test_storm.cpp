// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both programs in the hands of a class and its teacher: a seeded storm of presses, holds,
// keys, pastes, drops, clicks on the picture, pauses and steps, saved and copied pictures,
// resizes, zooms and new screens, with time passing between them on the session's clock.
// After every event the clock has moved exactly as the pauses, steps and time allow (never
// reset, never caught up), the window shows the form's picture, the caption says whether it is
// paused, the boxes hold their spin positions, and a saved or copied picture is the one shown
// with the setup it shows.
#include "platform/core/Application.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessControls.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/headless/Png.h"
#include "Rividuzivozer/Main.h"
#include "Rividuzivozer/WindowDesign.h"
#include "tests/StormSeed.h"
#include "Vavedivurar/Main.h"
#include "Vavedivurar/WindowDesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace headless;

TSession& Session()
{
    return TSession::Instance();
}

// What a program's clock does a tick, to follow the form's clock with.
void Tick(Rividuzivozer::WaveModel& model)
{
    model.AdvanceClock(false);
}
void Tick(Vavedivurar::Oscillator& model)
{
    model.TickClock();
}

// The ticks that take `shadow`'s clock to `now`; -1 when no number up to `most` does, so the
// clock went back or jumped.
template <class Model>
int TicksTo(Model& shadow, double now, int most)
{
    for (int ticks = 0; ticks <= most; ++ticks) {
        if (shadow.SimTime == now)
            return ticks;
        Tick(shadow);
    }
    return -1;
}

std::string Boxes(const Rividuzivozer::TForm1& form)
{
    const int frequency = form.UpDown1.Position();
    const int phase = form.UpDown2.Position();
    if (form.Edit1.Text() != std::to_string(frequency) || form.Edit2.Text() != std::to_string(phase)
        || form.Edit3.Text() != "300")
        return "a box that does not show its spin's position";
    if (frequency < 200 || frequency > 500 || frequency % 10 != 0 || phase < -180 || phase > 180)
        return "a position the spin buttons cannot reach";
    return {};
}
std::string Boxes(const Vavedivurar::TForm1&)
{
    return {};
}

template <class Form>
class Storm {
public:
    explicit Storm(std::uint32_t seed)
        : random_(seed)
        , folder_(std::filesystem::temp_directory_path() / ("storm-pictures-" + std::to_string(seed)))
    {
        std::filesystem::create_directories(folder_);
        Session().PicturesFolder = folder_;
        form_ = CreateFormObject<Form>();
        form_->SetProgramName(Program());
        if constexpr (requires { form_->PhaseRandom; })
            form_->PhaseRandom = [this] { return std::uniform_real_distribution<double>(0, 1)(random_); };
        form_->Show();
        Session().DeliverPending();
        shadow_ = form_->Model;
    }
    ~Storm()
    {
        form_.reset();
        Session().SetScreenRatio(1);
        std::filesystem::remove_all(folder_);
    }
    Storm(const Storm&) = delete;
    Storm& operator=(const Storm&) = delete;

    // One event, drawn as often as a class gives it; what it was, to name a failure by.
    std::string Event()
    {
        const bool pausedBefore = form_->Paused();
        expectedTicks_ = {0, 0};
        std::string event = Do(pick(0, 99));
        Session().DeliverPending();
        if (pausedBefore && form_->Paused() && event != "step")
            expectedTicks_ = {0, 0};
        return event;
    }

    // What went wrong with the event just done; empty when nothing did.
    std::string Broken()
    {
        const int ticks = TicksTo(shadow_, form_->Model.SimTime, 1000);
        if (ticks < expectedTicks_.first || ticks > expectedTicks_.second)
            return "the clock moved " + std::to_string(ticks) + " ticks, not " + std::to_string(expectedTicks_.first)
                 + " to " + std::to_string(expectedTicks_.second);
        if (std::string boxes = Boxes(*form_); !boxes.empty())
            return boxes;
        const bool saysPaused = Window().Caption().find("megállítva") != std::string::npos;
        if (saysPaused != form_->Paused())
            return "a caption that does not say whether it is paused: " + Window().Caption();
        if (!SamePixels(Window().Shown(), form_->Pixels()))
            return "the window does not show the form's picture";
        return std::exchange(pictureFault_, {});
    }

private:
    static const char* Program()
    {
        return std::is_same_v<Form, Rividuzivozer::TForm1> ? "Rividuzivozer" : "Vavedivurar";
    }
    static constexpr int Interval()
    {
        return std::is_same_v<Form, Rividuzivozer::TForm1> ? Rividuzivozer::TimerInterval
                                                            : Vavedivurar::TimerInterval;
    }
    THeadlessWindow& Window() const { return WindowOf(*form_); }
    int pick(int least, int most) { return std::uniform_int_distribution<int>(least, most)(random_); }

    // Time passing: as many ticks as fit in it, one more where it straddles a due time.
    std::string Pass(double ms)
    {
        Session().Advance(ms);
        const int whole = static_cast<int>(std::floor(ms / Interval()));
        expectedTicks_ = {whole, whole + 1};
        return "time " + std::to_string(ms) + " ms";
    }

    std::string Do(int roll)
    {
        if (roll < 30)
            return Pass(pick(1, 12) * Interval() + (pick(0, 3) == 0 ? pick(1, Interval() - 1) : 0));
        if (roll < 40) {
            Window().ClickPicture();
            return "a click on the picture";
        }
        if (roll < 48) {
            Window().PressKey(TKey::P);
            return "P";
        }
        if (roll < 56) {
            const bool stepping = form_->Paused();
            Window().PressKey(TKey::L);
            if (stepping)
                expectedTicks_ = {1, 1};
            return stepping ? "step" : "L, running";
        }
        if (roll < 60)
            return Save();
        if (roll < 64)
            return Copy();
        if (roll < 68) {
            Window().Resize({pick(1, 1000), pick(1, 800)});
            return "a resize";
        }
        if (roll < 71) {
            static constexpr double ratios[] = {1, 1.25, 1.5, 2};
            Window().MoveToScreen(ratios[pick(0, 3)]);
            return "a new screen";
        }
        if (roll < 74) {
            static constexpr double zooms[] = {1, 1.25, 1.5, 2, 3};
            Window().SetZoom(zooms[pick(0, 4)]);
            return "a zoom";
        }
        if (roll < 78) {
            Window().Tab(pick(0, 3) == 0);
            return "Tab";
        }
        return ControlEvent();
    }

    std::string ControlEvent()
    {
        const std::vector<THeadlessControl*>& controls = Window().Controls();
        if (controls.empty())
            return Pass(Interval());
        THeadlessControl& control = *controls[pick(0, static_cast<int>(controls.size()) - 1)];
        if (auto* spin = dynamic_cast<THeadlessSpinArrows*>(&control)) {
            spin->Press(pick(0, 1) ? 1 : -1);
            // Now and then long enough to repeat; the ticks go on meanwhile.
            const double held = pick(0, 9) == 0 ? pick(400, 1500) : pick(0, 150);
            Session().Advance(held);
            spin->Release();
            const int whole = static_cast<int>(std::floor(held / Interval()));
            expectedTicks_ = {whole, whole + 1};
            return "a hold of " + control.Name() + " for " + std::to_string(held) + " ms";
        }
        if (auto* edit = dynamic_cast<THeadlessEdit*>(&control)) {
            static const std::vector<std::string> texts{"7", "abc", "-999", "１２", "", "300"};
            const std::string& text = texts[pick(0, static_cast<int>(texts.size()) - 1)];
            switch (pick(0, 2)) {
            case 0:
                edit->Type(text);
                return "typing into " + control.Name();
            case 1:
                Session().Clipboard = text;
                edit->Paste();
                return "a paste into " + control.Name();
            default:
                edit->Drop(text);
                return "a drop on " + control.Name();
            }
        }
        if (auto* box = dynamic_cast<THeadlessCheckBox*>(&control)) {
            box->Click();
            return "a click on " + control.Name();
        }
        static const std::vector<std::string> keys{"Up", "Down", "Space", "a"};
        Window().Focus(control);
        Window().Key(keys[pick(0, static_cast<int>(keys.size()) - 1)]);
        return "a key on " + control.Name();
    }

    bool NothingShown() const
    {
        const TPicture picture = form_->PictureToSave();
        return picture.Width() == 0 || picture.Height() == 0;
    }

    std::string Save()
    {
        Session().LastSaved.clear();
        Window().PressKey(TKey::S, {.Control = true});
        Session().DeliverPending();
        pictureFault_ = SavedFault(Session().LastSaved);
        return "Ctrl+S";
    }

    // What is wrong with the picture `saved` by Ctrl+S; empty when nothing is.
    std::string SavedFault(const std::filesystem::path& saved) const
    {
        if (NothingShown())
            return saved.empty() ? "" : "Ctrl+S saved a picture of nothing";
        if (saved.empty() || !std::filesystem::exists(saved))
            return "Ctrl+S saved nothing";
        const TPngRead read = ReadPng(saved);
        std::filesystem::remove(saved);
        if (!SamePixels(read.Picture, form_->PictureToSave()))
            return "the saved picture is not the one shown";
        const auto setup = read.Texts.find("Setup");
        if ((setup == read.Texts.end() ? std::string() : setup->second) != Window().Setup())
            return "the saved picture does not hold the setup shown";
        return {};
    }

    std::string Copy()
    {
        Session().ClipboardPicture = TPicture();
        Window().PressKey(TKey::C, {.Control = true});
        Session().DeliverPending();
        if (NothingShown())
            pictureFault_ = Session().ClipboardPicture.Null() ? "" : "Ctrl+C copied a picture of nothing";
        else if (!SamePixels(Session().ClipboardPicture, form_->PictureToSave()))
            pictureFault_ = "the copied picture is not the one shown";
        else if (Session().ClipboardSetup != Window().Setup())
            pictureFault_ = "the copied picture does not hold the setup shown";
        return "Ctrl+C";
    }

    std::mt19937 random_;
    std::filesystem::path folder_;
    std::unique_ptr<Form> form_;
    decltype(Form::Model) shadow_;
    std::pair<int, int> expectedTicks_{0, 0};
    std::string pictureFault_;
};

template <class Form>
void RunStorm(int events)
{
    Storm<Form> storm(StormSeed());
    std::vector<std::string> last;
    for (int event = 1; event <= events; ++event) {
        last.push_back(storm.Event());
        if (last.size() > 5)
            last.erase(last.begin());
        const std::string broken = storm.Broken();
        ASSERT_EQ(broken, "") << "after event " << event << ", the last ones: " << testing::PrintToString(last);
    }
}

TEST(Storm, InterferenceHoldsThroughPausesStepsSavesAndCopies)
{
    RunStorm<Rividuzivozer::TForm1>(2000);
}

TEST(Storm, OscillatorHoldsThroughPausesStepsSavesAndCopies)
{
    RunStorm<Vavedivurar::TForm1>(2000);
}

} // namespace
