#include "Main.h"

#include "Conversions.h"
#include "PanelPlotter.h"
#include "UpDown.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

TForm1* Form1 = nullptr;

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& caption, const QRect& bounds)
{
    auto* label = new QLabel(caption, parent);
    label->setGeometry(bounds);
    return label;
}

// The boxes only show numbers: the spin buttons and the clock write them, the user cannot.
QLineEdit* MakeReadOnlyEdit(QWidget* parent, const QString& text, const QRect& bounds)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setReadOnly(true);
    edit->setAcceptDrops(false);
    edit->setGeometry(bounds);
    return edit;
}

} // namespace

TForm1::TForm1()
    : Bevel1(*this, 8, 16, 329, 89)
    , Bevel2(*this, 8, 112, 329, 89)
    , Bevel3(*this, 8, 208, 329, 177)
    , Timer1(*this, 50, [this] { Timer1Timer(); })
    , Edit1(MakeReadOnlyEdit(this, QStringLiteral("300"), {360, 120, 57, 26}))
    , Edit2(MakeReadOnlyEdit(this, QStringLiteral("180"), {360, 168, 57, 26}))
    , Label1(MakeLabel(this, QStringLiteral("Frekvencia"), {360, 104, 77, 18}))
    , Label2(MakeLabel(this, QStringLiteral("Fázis"), {360, 152, 38, 18}))
    , Label3(MakeLabel(this, QStringLiteral("Frekvencia"), {352, 16, 77, 18}))
    , Edit3(MakeReadOnlyEdit(this, QStringLiteral("300"), {352, 32, 57, 26}))
    , UpDown1(new TUpDown(this, Edit1, 200, 500, 10, 300))
    , UpDown2(new TUpDown(this, Edit2, -180, 180, 10, 180))
    , CheckBox1(new QCheckBox(QStringLiteral("Véletlen"), this))
{
    setWindowTitle(QStringLiteral("Rividuzivozer"));
    SetDesignBounds(229, 147, 451, 418);
    SetColor(clBtnFace);
    SetFont({QStringLiteral("Arial"), 12, 0, clBlack});

    UpDown1->setGeometry(417, 120, 15, 21);
    UpDown2->setGeometry(417, 168, 15, 21);
    CheckBox1->setGeometry(360, 200, 81, 17);

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, UpDown1);
    setTabOrder(UpDown1, UpDown2);
    setTabOrder(UpDown2, CheckBox1);
    Edit1->setFocus();

    OnActivate = [this] { FormActivate(); };
}

void TForm1::FormActivate()
{
    ResetClock();
}

void TForm1::Timer1Timer()
{
    if (const auto phase = AdvanceClock(CheckBox1->isChecked(), PhaseRandom)) {
        UpDown2->SetPosition(*phase);
        Edit2->setText(IntToStr(*phase));
    }
    DrawPanels();
}

void TForm1::DrawPanel(const TBevel& panel, int Curve)
{
    ::DrawPanel(Canvas, {panel.Left(), panel.Top(), panel.Width(), panel.Height()}, Curve, ReadParameters());
}

void TForm1::DrawPanels()
{
    DrawPanel(Bevel1, 1);
    DrawPanel(Bevel2, 2);
    DrawPanel(Bevel3, 3);
}

WaveParameters TForm1::ReadParameters() const
{
    return {StrToInt(Edit3->text()), StrToInt(Edit1->text()), StrToInt(Edit2->text())};
}
