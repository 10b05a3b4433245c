// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two windows of one demo in one program run apart: ticked different numbers of times they
// show different pictures, and the one behind, ticked up to the other, shows the same picture,
// so neither window's ticks moved the other's clock, trail or plot.
#include "platform/core/Application.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessWindow.h"
#include "Rividuzivozer/Main.h"
#include "Vavedivurar/Main.h"

#include <gtest/gtest.h>

namespace {

template <class Form>
class FormsTogether : public testing::Test {
protected:
    static std::unique_ptr<Form> Shown()
    {
        auto form = CreateFormObject<Form>();
        form->Timer1.SetEnabled(false);
        form->Show();
        headless::TSession::Instance().DeliverPending();
        return form;
    }

    static void Tick(Form& form, int ticks)
    {
        for (int tick = 0; tick < ticks; ++tick) {
            form.Timer1.Fire();
            headless::TSession::Instance().DeliverPending();
        }
    }

    static const TPicture& Picture(const Form& form) { return headless::WindowOf(form).Shown(); }
};

using Forms = testing::Types<Rividuzivozer::TForm1, Vavedivurar::TForm1>;
TYPED_TEST_SUITE(FormsTogether, Forms);

TYPED_TEST(FormsTogether, TwoWindowsOfOneDemoRunApart)
{
    const auto ahead = TestFixture::Shown();
    const auto behind = TestFixture::Shown();
    TestFixture::Tick(*ahead, 60);
    TestFixture::Tick(*behind, 30);
    EXPECT_FALSE(SamePixels(TestFixture::Picture(*ahead), TestFixture::Picture(*behind)));
    TestFixture::Tick(*behind, 30);
    EXPECT_TRUE(SamePixels(TestFixture::Picture(*ahead), TestFixture::Picture(*behind)));
}

} // namespace
