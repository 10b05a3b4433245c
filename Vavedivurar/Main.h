// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The oscillator window: a red dot swinging along a line (configuration space) and a blue dot
// going round an ellipse with a black trail behind it (phase space), redrawn every 10 ms.
#pragma once

#include "platform/core/Form.h"
#include "platform/core/GraphicControls.h"
#include "platform/core/Timer.h"
#include "Vavedivurar/Oscillator.h"

namespace Vavedivurar {

class TForm1 : public TForm {
public:
    TForm1();

    TTimer Timer1;
    TShape Shape1;
    TShape Shape2;

    // The clock, the motion it drives and the trail's last point.
    Oscillator Model;

    void FormCreate();
    void Timer1Timer();
    // Draws the whole scene round the centre of the window's current outer size.
    void DrawScene();

private:
    // The line of the configuration space, the axes of the phase space and their texts.
    void DrawAxes();
    // The dots where the clock puts them.
    void PlaceDots(const Offsets& offsets);
    // While paused, a scene a resize or a zoom left blank is drawn again at once, at the clock as
    // it stands (the trail, which a resize clears, starts again on resuming); running, the next
    // tick draws it.
    void FormResize();
};

} // namespace Vavedivurar
