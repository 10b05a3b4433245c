// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rividuzivozer/Main.h"

#include "platform/core/Conversions.h"
#include "Rividuzivozer/WindowDesign.h"

#include <array>
#include <cctype>
#include <string>

namespace Rividuzivozer {

namespace {

// How the texts of a spin button and its two arrows name what it sets: the quantity's stem,
// which takes the endings "-nak" (whose) and "-t" (what), the step, and the limits.
struct SpinWording {
    std::string quantity; // "a 2. hullám frekvenciájá"
    std::string step;     // "Tízzel"
    std::string lowest;
    std::string highest;
    std::string unit; // after a limit: empty, or " fok"
};

// Both endings are appended as they stand, so the stem must already carry its lengthened vowel: "a
// 2. hullám fázisá" becomes "a 2. hullám fázisának" and "a 2. hullám fázisát".
void DescribeSpin(TUpDown& spin, const SpinWording& wording)
{
    const std::string whose = wording.quantity + "nak";
    const std::string what = wording.quantity + "t";
    // The stem starts with the article "a", in ASCII.
    const std::string Whose = static_cast<char>(std::toupper(static_cast<unsigned char>(whose.front()))) + whose.substr(1);
    // The unit follows the upper limit only, as in "−180 és 180 fok között", and is joined without
    // a space, so a unit that isn't empty must bring its own.
    spin.Describe(Whose + " léptetőgombjai", wording.step + " növelik vagy csökkentik " + what + ", " + wording.lowest
                                                 + " és " + wording.highest + wording.unit + " között.");
    spin.DescribeArrow(+1, Whose + " növelése",
                       wording.step + " növeli " + what + ", de " + wording.highest + wording.unit + " fölé nem.");
    spin.DescribeArrow(-1, Whose + " csökkentése",
                       wording.step + " csökkenti " + what + ", de " + wording.lowest + wording.unit + " alá nem.");
}

} // namespace

// Members are built in the order Main.h declares them, which puts Edit1 and Edit2 before the spin
// buttons that are handed them; keep it so when moving declarations.
TForm1::TForm1()
    : Bevel1(*this, "Bevel1", Bounds(8, 16, 329, 89))
    , Bevel2(*this, "Bevel2", Bounds(8, 112, 329, 89))
    , Bevel3(*this, "Bevel3", Bounds(8, 208, 329, 177))
    , Timer1(*this, TimerInterval, [this] { Timer1Timer(); })
    , Edit1(*this, "Edit1", Bounds(360, 120, 57, 26), "300")
    , Edit2(*this, "Edit2", Bounds(360, 168, 57, 26), "180")
    , Label1(*this, "Label1", Bounds(360, 104, 77, 18), "Frekvencia")
    , Label2(*this, "Label2", Bounds(360, 152, 38, 18), "Fázis")
    , Label3(*this, "Label3", Bounds(352, 16, 77, 18), "Frekvencia")
    , Edit3(*this, "Edit3", Bounds(352, 32, 57, 26), "300")
    , UpDown1(*this, "UpDown1", Bounds(417, 120, 15, 21), Edit1, FrequencyRange)
    , UpDown2(*this, "UpDown2", Bounds(417, 168, 15, 21), Edit2, PhaseRange)
    , CheckBox1(*this, "CheckBox1", Bounds(360, 200, 81, 17), "Véletlen")
{
    SetCaption("Rividuzivozer");
    SetDesignPlace(DesignPlace);
    SetColor(clBtnFace);
    SetFont({"Arial", 12, 0, clBlack});

    // Tab goes through the boxes of wave 2 first, then the fixed frequency of wave 1, although
    // that one stands highest in the window.
    Edit1.SetTabOrder(0);
    Edit2.SetTabOrder(1);
    Edit3.SetTabOrder(2);
    UpDown1.SetTabOrder(3);
    UpDown2.SetTabOrder(4);
    CheckBox1.SetTabOrder(5);
    Edit1.SetFocus();
    DescribeForScreenReaders();

    OnActivate = [this] { FormActivate(); };
    OnResize = [this] { FormResize(); };
    UpDown1.OnChange = [this] { ValueChanged(); };
    UpDown2.OnChange = [this] { ValueChanged(); };
    DeclareSettings(Settings());
}

// The span points into an array with static storage, so it stays valid after the return. The keys
// must match those in ApplySetup and CurrentSetup. The limits come from WindowDesign.h, but the
// texts spell them out and have to be changed along with them.
std::span<const TSettingDefinition> TForm1::Settings()
{
    static constexpr std::array<TSettingDefinition, 3> Definitions{{
        {"frekvencia", "A 2. hullám frekvenciája induláskor: 200 és 500 között, tízesével.", false,
         FrequencyRange.Min, FrequencyRange.Max, FrequencyRange.Increment},
        {"fazis", "A 2. hullám fázisa induláskor, fokban: −180 és 180 között, tízesével.", false, PhaseRange.Min,
         PhaseRange.Max, PhaseRange.Increment},
        {"veletlen", "Bekapcsolja a Véletlen kapcsolót: minden új induláskor véletlen fázis.", true, 0, 1, 1},
    }};
    return Definitions;
}

// A key missing from the setup leaves its control as it is, so a partial setup changes only what
// it names.
void TForm1::ApplySetup(const TSetup& setup)
{
    if (const auto frequency = setup.find("frekvencia"); frequency != setup.end())
        UpDown1.SetPosition(frequency->second);
    if (const auto phase = setup.find("fazis"); phase != setup.end())
        UpDown2.SetPosition(phase->second);
    if (const auto random = setup.find("veletlen"); random != setup.end())
        CheckBox1.SetChecked(random->second != 0);
}

// The phase and the switch exclude each other here: with 300 and 180 set, the result is frekvencia
// 300 and fazis 180, or, with the switch ticked, frekvencia 300 and veletlen 1. An unticked switch
// is left out rather than stored as 0.
TSetup TForm1::CurrentSetup() const
{
    TSetup setup{{"frekvencia", UpDown1.Position()}};
    if (CheckBox1.Checked())
        setup["veletlen"] = 1;
    else
        setup["fazis"] = UpDown2.Position();
    return setup;
}

TRect TForm1::PictureArea() const
{
    // The frames' pen, 2 pixels wide, reaches a pixel past each bevel's edge.
    const TRect panels = Union(Union(Bevel1.BoundsRect(), Bevel2.BoundsRect()), Bevel3.BoundsRect());
    return {panels.Left - 1, panels.Top - 1, panels.Right + 1, panels.Bottom + 1};
}

// While the clock runs nothing has to be done here, since the next tick reads the boxes again
// through ReadParameters.
void TForm1::ValueChanged()
{
    if (Paused())
        DrawPanels();
}

void TForm1::FormResize()
{
    if (!Paused())
        return;
    // What the new ratio left to repaint is painted first, or it would paint over the panels.
    RepaintInvalidated();
    DrawPanels();
}

// Only the clock and the random source start afresh; the boxes and the switch keep what was set.
void TForm1::FormActivate()
{
    Model.ResetClock();
}

// The clock moves before the panels are painted, so all three show the new time.
void TForm1::Timer1Timer()
{
    // There is a phase only on the tick that wraps the clock with the switch ticked; on other
    // ticks the boxes stay untouched. It can be any whole degree, not just a multiple of the spin
    // button's 10. ReadParameters takes the phase from the text of Edit2, so the text must be set
    // before DrawPanels.
    if (const auto phase = Model.AdvanceClock(CheckBox1.Checked(), PhaseRandom)) {
        UpDown2.SetPosition(*phase);
        Edit2.SetText(IntToStr(*phase));
    }
    DrawPanels();
}

// The plotter tells panels apart by their rectangle, so each bevel's bounds also select the kept
// plot that is updated.
void TForm1::DrawPanel(const TBevel& panel, int Curve)
{
    Plotter.DrawPanel(Canvas, panel.BoundsRect(), Curve, Model, ReadParameters());
}

// The clock and the boxes stay the same across the three calls, so the sum can reuse the columns
// computed for wave 1. It reaches a little further, about 93 pixels from the envelope's centre
// instead of 86, and only those extra columns at the ends are computed for it.
void TForm1::DrawPanels()
{
    DrawPanel(Bevel1, 1);
    DrawPanel(Bevel2, 2);
    DrawPanel(Bevel3, 3);
}

// The ranges, steps and the 10 seconds are written out in these texts, not taken from the
// constants, so a change in WindowDesign.h or in the clock's rules must be repeated here.
void TForm1::DescribeForScreenReaders()
{
    Describe("Rividuzivozer",
             "Két haladó hullámcsomag és összegük. Bal oldalt három egymás alatti panel: fent az 1. hullám pirossal, "
             "középen a 2. hullám kékkel, lent a kettő összege lilával. A csomagok 10 másodperc alatt haladnak át "
             "balról jobbra a paneleken, aztán elölről kezdik. Jobb oldalt az 1. hullám rögzített frekvenciája, "
             "alatta a 2. hullám frekvenciája és fázisa léptetőgombokkal, és a Véletlen kapcsoló.");
    Label3.Describe("Frekvencia", "Az alatta álló mező felirata: az 1. hullám frekvenciája.");
    Edit3.Describe("Az 1. hullám frekvenciája", "Rögzített érték, 300, relatív egységben; nem állítható.");
    Label1.Describe("Frekvencia", "Az alatta álló mező felirata: a 2. hullám frekvenciája.");
    Edit1.Describe("A 2. hullám frekvenciája",
                   "200 és 500 között, relatív egységben; 10-es lépésekben állítható a Fel és a Le nyíllal vagy a "
                   "mellette álló léptetőgombokkal.");
    DescribeSpin(UpDown1, {"a 2. hullám frekvenciájá", "Tízzel", "200", "500", ""});
    Label2.Describe("Fázis", "Az alatta álló mező felirata: a 2. hullám fázisa.");
    Edit2.Describe("A 2. hullám fázisa",
                   "Fokban, −180 és 180 között; 10 fokos lépésekben állítható a Fel és a Le nyíllal vagy a mellette "
                   "álló léptetőgombokkal. Bekapcsolt Véletlen mellett a csomagok minden új indulásakor véletlen "
                   "értéket kap.");
    DescribeSpin(UpDown2, {"a 2. hullám fázisá", "Tíz fokkal", "−180", "180", " fok"});
    // The upper end is 179, not 180, because RandomPhase truncates a draw that stays below 1.
    CheckBox1.Describe("Véletlen", "Bekapcsolva a hullámcsomagok minden új indulásakor a 2. hullám véletlen fázist "
                                   "kap, −180 és 179 fok között.");
}

// The values fill f1, f2 and p2 by position: Edit3 holds the frequency of wave 1, while Edit1 and
// Edit2 belong to wave 2.
WaveParameters TForm1::ReadParameters() const
{
    return {StrToInt(Edit3.Text()), StrToInt(Edit1.Text()), StrToInt(Edit2.Text())};
}

} // namespace Rividuzivozer
