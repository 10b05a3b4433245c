// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vavedivurar/Main.h"

#include "Vavedivurar/WindowDesign.h"

namespace Vavedivurar {

TForm1::TForm1()
    : Timer1(*this, TimerInterval, [this] { Timer1Timer(); })
    , Shape1(*this, "Shape1", Bounds(128, 24, 8, 8), clRed)
    , Shape2(*this, "Shape2", Bounds(129, 32, 7, 7), clBlue)
{
    SetCaption("Harmonikus oszcillátor");
    SetDesignPlace(DesignPlace);
    SetColor(clWhite);
    SetFont({"MS Sans Serif", 8, 0, clBlack});
    // The window has no controls: its description tells a screen reader what the picture shows.
    Describe("Harmonikus oszcillátor",
             "Egy harmonikus oszcillátor két képe. Fent a konfigurációs tér (egy dimenzió): a piros pont egy "
             "vízszintes piros vonalon rezeg ide-oda. Alatta a fázistér: a vízszintes tengely a kitérés (x), a "
             "lefelé mutató függőleges tengely a lendület (p); a kék pont ellipszisen kering, és fekete nyomvonalat "
             "húz maga után. A kép 10 ezredmásodpercenként frissül.");

    OnCreate = [this] { FormCreate(); };
    OnResize = [this] { FormResize(); };
}

void TForm1::FormCreate()
{
    Model.StartMotion();
}

void TForm1::Timer1Timer()
{
    Model.TickClock();
    DrawScene();
}

void TForm1::DrawScene()
{
    DrawAxes();
    const int cx = Width() / 2;
    const int cy = Height() / 2;
    const Offsets offsets = Model.ComputeOffsets();
    PlaceDots(offsets);
    // The trail point is kept relative to the origin, so after a resize the trail goes on
    // round the new centre without a stroke from the old one.
    Canvas.MoveTo(cx + Model.TrailX, cy + Model.TrailY);
    Model.AdvanceTrail(offsets);
    Canvas.Pen.Width = 1;
    Canvas.LineTo(cx + Model.TrailX, cy + Model.TrailY);
}

void TForm1::DrawAxes()
{
    const int cx = Width() / 2;
    const int cy = Height() / 2;

    Canvas.Font.Size = 12;
    Canvas.Font.Style = fsBold | fsItalic;
    Canvas.Pen.Width = 1;
    Canvas.Pen.Color = clRed;

    // Configuration space: the line the red dot rides on.
    Canvas.MoveTo(cx - 100, 27);
    Canvas.LineTo(cx + 100, 27);
    Canvas.Font.Color = clRed;
    Canvas.TextOut(cx + 105, 18, "x");
    Canvas.TextOut(5, 2, "Konfigurációs tér (egy dimenzió)");

    // Phase space: position across, momentum downward from the origin (cx, cy).
    Canvas.Pen.Color = clBlack;
    Canvas.MoveTo(10, cy);
    Canvas.LineTo(Width() - 20, cy);
    Canvas.MoveTo(cx, 45);
    Canvas.LineTo(cx, Height() - 40);
    Canvas.Font.Color = clBlack;
    Canvas.TextOut(cx + 5, 50, "p");
    Canvas.TextOut(Width() - 30, cy + 2, "x");
    Canvas.TextOut(20, 50, "Fázistér");
}

void TForm1::FormResize()
{
    if (!Paused())
        return;
    // What the resize left to repaint is painted first, or it would paint over the scene. The
    // trail is not moved on: the clock stands.
    RepaintInvalidated();
    DrawAxes();
    PlaceDots(Model.ComputeOffsets());
    // The dots stand over the lines, as they do when they move onto them.
    Invalidate(Shape1.BoundsRect());
    Invalidate(Shape2.BoundsRect());
}

void TForm1::PlaceDots(const Offsets& offsets)
{
    Shape1.SetLeft(ConfigurationDotEdge(Width() / 2, offsets.s0));
    Shape2.SetLeft(PhaseDotEdge(Width() / 2, offsets.s0));
    Shape2.SetTop(PhaseDotEdge(Height() / 2, offsets.c0));
}

} // namespace Vavedivurar
