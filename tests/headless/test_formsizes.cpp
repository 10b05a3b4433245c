// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both forms at the sizes a laptop, a projector and a careless drag give them, from 1 x 1 to
// 4000 x 3000: the retained picture follows the window (what was drawn stays where it was, the
// uncovered part takes the window's colour) and ticks go on drawing.
#include "platform/core/Application.h"
#include "platform/core/Colors.h"
#include "platform/core/Timer.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessWindow.h"
#include "Rividuzivozer/Main.h"
#include "Rividuzivozer/WindowDesign.h"
#include "tests/headless/Pictures.h"
#include "Vavedivurar/Main.h"
#include "Vavedivurar/WindowDesign.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

struct TSizeCase {
    std::string Program;
    TSize Size;
};

void PrintTo(const TSizeCase& row, std::ostream* out)
{
    *out << row.Program << " at " << row.Size.Width << " x " << row.Size.Height;
}

// A program's form, its timer, which the test fires itself, and its design size.
struct TShown {
    std::unique_ptr<TForm> Form;
    TTimer* Timer = nullptr;
    TSize Design;
};

template <class Form>
TShown Show(const TRect& design)
{
    auto form = CreateFormObject<Form>();
    TTimer* timer = &form->Timer1;
    timer->SetEnabled(false);
    form->Show();
    headless::TSession::Instance().DeliverPending();
    return {std::move(form), timer, {design.Width(), design.Height()}};
}

// Ticks, then what is pending shown.
void Tick(TShown& shown, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        shown.Timer->Fire();
    headless::TSession::Instance().DeliverPending();
}

TSize PictureSize(const TPicture& picture)
{
    return {picture.Width(), picture.Height()};
}

class FormSizes : public testing::TestWithParam<TSizeCase> {};

TEST_P(FormSizes, PictureFollowsTheWindow)
{
    const TSize size = GetParam().Size;
    TShown shown = GetParam().Program == "Rividuzivozer" ? Show<Rividuzivozer::TForm1>(Rividuzivozer::DesignPlace)
                                                         : Show<Vavedivurar::TForm1>(Vavedivurar::DesignPlace);
    TForm& form = *shown.Form;
    headless::THeadlessWindow& window = headless::WindowOf(form);
    Tick(shown, 3);
    const TPicture before = form.Pixels().Copy();

    window.Resize(size);
    EXPECT_EQ(PictureSize(form.Pixels()), size);
    const TDeviceRect kept = Overlap(before.Area(), form.Pixels().Area());
    EXPECT_TRUE(SamePixels(form.Pixels().Copy(kept), before.Copy(kept)));
    if (size.Width > before.Width()) {
        EXPECT_EQ(form.Pixels().Pixel(size.Width - 1, size.Height - 1), ColorToRGB(form.Color()));
    }
    EXPECT_EQ(window.Shown().Size(), form.Pixels().Size());

    Tick(shown, 3);
    EXPECT_EQ(PictureSize(form.Pixels()), size);
    window.Resize(shown.Design);
    Tick(shown, 3);
    EXPECT_EQ(PictureSize(form.Pixels()), shown.Design);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, FormSizes,
                         testing::Values(TSizeCase{"Rividuzivozer", {1, 1}}, TSizeCase{"Rividuzivozer", {30, 30}},
                                         TSizeCase{"Rividuzivozer", {100, 20}},
                                         TSizeCase{"Rividuzivozer", {4000, 3000}}, TSizeCase{"Vavedivurar", {1, 1}},
                                         TSizeCase{"Vavedivurar", {30, 30}}, TSizeCase{"Vavedivurar", {100, 20}},
                                         TSizeCase{"Vavedivurar", {4000, 3000}}),
                         [](const testing::TestParamInfo<TSizeCase>& info) {
                             return info.param.Program + "At" + std::to_string(info.param.Size.Width) + "x"
                                    + std::to_string(info.param.Size.Height);
                         });

} // namespace
