// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rividuzivozer/Main.h"

#include "platform/Conversions.h"
#include "platform/UpDown.h"
#include "Rividuzivozer/PanelPlotter.h"
#include "Rividuzivozer/WindowDesign.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace Rividuzivozer {

namespace {

// A control of the window at its place, with the name it can be found by.
template <class Control>
Control* Placed(Control* control, const char* name, const QRect& bounds)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(bounds);
    return control;
}

// The boxes only show numbers: the spin buttons and the clock write them, the user cannot.
QLineEdit* MakeReadOnlyEdit(QWidget* parent, const QString& text)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setReadOnly(true);
    edit->setAcceptDrops(false);
    return edit;
}

// A screen reader says the name, then the description.
void Describe(QWidget* widget, const QString& name, const QString& description)
{
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

// How the texts of a spin button and its two arrows name what it sets: the quantity's stem,
// which takes the endings "-nak" (whose) and "-t" (what), the step, and the limits.
struct SpinWording {
    QString quantity; // "a 2. hullám frekvenciájá"
    QString step;     // "Tízzel"
    QString lowest;
    QString highest;
    QString unit; // after a limit: empty, or " fok"
};

void DescribeSpin(TUpDown* spin, const SpinWording& wording)
{
    const QString whose = wording.quantity + QStringLiteral("nak");
    const QString what = wording.quantity + QStringLiteral("t");
    const QString Whose = whose.front().toUpper() + whose.mid(1);
    Describe(spin, Whose + QStringLiteral(" léptetőgombjai"),
             QStringLiteral("%1 növelik vagy csökkentik %2, %3 és %4%5 között.")
                 .arg(wording.step, what, wording.lowest, wording.highest, wording.unit));
    Describe(spin->UpButton(), Whose + QStringLiteral(" növelése"),
             QStringLiteral("%1 növeli %2, de %3%4 fölé nem.").arg(wording.step, what, wording.highest, wording.unit));
    Describe(spin->DownButton(), Whose + QStringLiteral(" csökkentése"),
             QStringLiteral("%1 csökkenti %2, de %3%4 alá nem.").arg(wording.step, what, wording.lowest, wording.unit));
}

} // namespace

TForm1::TForm1()
    : Bevel1(*this, 8, 16, 329, 89)
    , Bevel2(*this, 8, 112, 329, 89)
    , Bevel3(*this, 8, 208, 329, 177)
    , Timer1(*this, TimerInterval, [this] { Timer1Timer(); })
    , Edit1(Placed(MakeReadOnlyEdit(this, QStringLiteral("300")), "Edit1", {360, 120, 57, 26}))
    , Edit2(Placed(MakeReadOnlyEdit(this, QStringLiteral("180")), "Edit2", {360, 168, 57, 26}))
    , Label1(Placed(new QLabel(QStringLiteral("Frekvencia"), this), "Label1", {360, 104, 77, 18}))
    , Label2(Placed(new QLabel(QStringLiteral("Fázis"), this), "Label2", {360, 152, 38, 18}))
    , Label3(Placed(new QLabel(QStringLiteral("Frekvencia"), this), "Label3", {352, 16, 77, 18}))
    , Edit3(Placed(MakeReadOnlyEdit(this, QStringLiteral("300")), "Edit3", {352, 32, 57, 26}))
    , UpDown1(Placed(new TUpDown(this, Edit1, 200, 500, 10, 300), "UpDown1", {417, 120, 15, 21}))
    , UpDown2(Placed(new TUpDown(this, Edit2, -180, 180, 10, 180), "UpDown2", {417, 168, 15, 21}))
    , CheckBox1(Placed(new QCheckBox(QStringLiteral("Véletlen"), this), "CheckBox1", {360, 200, 81, 17}))
{
    setWindowTitle(QStringLiteral("Rividuzivozer"));
    SetDesignPlace(DesignPlace);
    SetColor(clBtnFace);
    SetFont({QStringLiteral("Arial"), 12, 0, clBlack});
    Bevel1.SetName(QStringLiteral("Bevel1"));
    Bevel2.SetName(QStringLiteral("Bevel2"));
    Bevel3.SetName(QStringLiteral("Bevel3"));

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, UpDown1);
    setTabOrder(UpDown1, UpDown2);
    setTabOrder(UpDown2, CheckBox1);
    Edit1->setFocus();
    DescribeForScreenReaders();

    OnActivate = [this] { FormActivate(); };
}

void TForm1::FormActivate()
{
    Model.ResetClock();
}

void TForm1::Timer1Timer()
{
    if (const auto phase = Model.AdvanceClock(CheckBox1->isChecked(), PhaseRandom)) {
        UpDown2->SetPosition(*phase);
        Edit2->setText(IntToStr(*phase));
    }
    DrawPanels();
}

void TForm1::DrawPanel(const TBevel& panel, int Curve)
{
    Plotter.DrawPanel(Canvas, {panel.Left(), panel.Top(), panel.Width(), panel.Height()}, Curve, Model, ReadParameters());
}

void TForm1::DrawPanels()
{
    DrawPanel(Bevel1, 1);
    DrawPanel(Bevel2, 2);
    DrawPanel(Bevel3, 3);
}

void TForm1::DescribeForScreenReaders()
{
    Describe(this, QStringLiteral("Rividuzivozer"),
             QStringLiteral("Két haladó hullámcsomag és összegük. Bal oldalt három egymás alatti panel: fent az "
                            "1. hullám pirossal, középen a 2. hullám kékkel, lent a kettő összege lilával. A "
                            "csomagok 10 másodperc alatt haladnak át balról jobbra a paneleken, aztán elölről "
                            "kezdik. Jobb oldalt az 1. hullám rögzített frekvenciája, alatta a 2. hullám "
                            "frekvenciája és fázisa léptetőgombokkal, és a Véletlen kapcsoló."));
    Describe(Label3, QStringLiteral("Frekvencia"),
             QStringLiteral("Az alatta álló mező felirata: az 1. hullám frekvenciája."));
    Describe(Edit3, QStringLiteral("Az 1. hullám frekvenciája"),
             QStringLiteral("Rögzített érték, 300, relatív egységben; nem állítható."));
    Describe(Label1, QStringLiteral("Frekvencia"),
             QStringLiteral("Az alatta álló mező felirata: a 2. hullám frekvenciája."));
    Describe(Edit1, QStringLiteral("A 2. hullám frekvenciája"),
             QStringLiteral("200 és 500 között, relatív egységben; 10-es lépésekben állítható a Fel és a Le "
                            "nyíllal vagy a mellette álló léptetőgombokkal."));
    DescribeSpin(UpDown1, {QStringLiteral("a 2. hullám frekvenciájá"), QStringLiteral("Tízzel"), QStringLiteral("200"),
                           QStringLiteral("500"), QString()});
    Describe(Label2, QStringLiteral("Fázis"), QStringLiteral("Az alatta álló mező felirata: a 2. hullám fázisa."));
    Describe(Edit2, QStringLiteral("A 2. hullám fázisa"),
             QStringLiteral("Fokban, −180 és 180 között; 10 fokos lépésekben állítható a Fel és a Le nyíllal "
                            "vagy a mellette álló léptetőgombokkal. Bekapcsolt Véletlen mellett a csomagok "
                            "minden új indulásakor véletlen értéket kap."));
    DescribeSpin(UpDown2, {QStringLiteral("a 2. hullám fázisá"), QStringLiteral("Tíz fokkal"), QStringLiteral("−180"),
                           QStringLiteral("180"), QStringLiteral(" fok")});
    Describe(CheckBox1, QStringLiteral("Véletlen"),
             QStringLiteral("Bekapcsolva a hullámcsomagok minden új indulásakor a 2. hullám véletlen fázist "
                            "kap, −180 és 179 fok között."));
}

WaveParameters TForm1::ReadParameters() const
{
    return {StrToInt(Edit3->text()), StrToInt(Edit1->text()), StrToInt(Edit2->text())};
}

} // namespace Rividuzivozer
