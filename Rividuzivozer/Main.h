// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The interference window: three panels with the two wave packets and their sum, the fixed
// frequency of wave 1, and spin buttons for the frequency and phase of wave 2.
#pragma once

#include "platform/core/Controls.h"
#include "platform/core/Form.h"
#include "platform/core/GraphicControls.h"
#include "platform/core/RunTime.h"
#include "platform/core/Timer.h"
#include "platform/core/UpDown.h"
#include "Rividuzivozer/PanelPlotter.h"
#include "Rividuzivozer/WaveModel.h"

namespace Rividuzivozer {

class TForm1 : public TForm {
public:
    TForm1();

    // What a teacher can start it with: the frequency and phase of wave 2, and "Véletlen".
    static std::span<const TSettingDefinition> Settings();
    void ApplySetup(const TSetup& setup) override;
    // The phase drawn at random with "Véletlen" ticked is not part of it.
    TSetup CurrentSetup() const override;
    // The three panels, their frames included.
    TRect PictureArea() const override;

    TBevel Bevel1;
    TBevel Bevel2;
    TBevel Bevel3;
    TTimer Timer1;
    TEdit Edit1;
    TEdit Edit2;
    TLabel Label1;
    TLabel Label2;
    TLabel Label3;
    TEdit Edit3;
    TUpDown UpDown1;
    TUpDown UpDown2;
    TCheckBox CheckBox1;

    // The clock and the wave packets it drives.
    WaveModel Model;
    // Where a new random phase is drawn from on a wrap of the clock.
    RandomSource PhaseRandom = Random;
    // Paints the panels, keeping what it drew of each.
    PanelPlotter Plotter;

    void FormActivate();
    void Timer1Timer();
    void DrawPanel(const TBevel& panel, int Curve);
    void DrawPanels();

private:
    // The boxes are read afresh for every panel; nothing survives from one tick to the next.
    WaveParameters ReadParameters() const;
    // What a screen reader says of the window and of each control: which wave, which quantity,
    // its range and unit.
    void DescribeForScreenReaders();
    // While paused, a value the user changes is drawn at once, at the clock as it stands.
    void ValueChanged();
    // While paused, panels a new pixel ratio left blank are drawn again at once, at the clock as
    // it stands; running, the next tick draws them.
    void FormResize();
};

} // namespace Rividuzivozer
