// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application of the contract (platform/core/NativeApplication.h) in the browser: the page
// is started, the main form made and shown, and the page's events run the program from then on
// (the web_* functions below, which the page calls). The form lives as long as the page.

#include "platform/core/Application.h"
#include "platform/core/Form.h"
#include "platform/core/NativeApplication.h"
#include "platform/core/NativeTimer.h"
#include "platform/core/FrameClock.h"
#include "platform/web/WebFrontEnd.h"
#include "platform/web/WebPage.h"

#include <emscripten/emscripten.h>

#include <utility>

namespace {

// Timer events so far, of every timer: what the benchmarks and tests count ticks by.
double timerEvents = 0;

template <class Event>
void ToControl(int id, Event&& event)
{
    if (TWebControl* control = TWebPage::Instance().Control(id))
        event(*control);
}

} // namespace

std::unique_ptr<TNativeTimer> CreateNativeTimer(std::function<void()> fire)
{
    TFrameClock& clock = TWebPage::Instance().Clock();
    clock.OnTimerEvent = [] { ++timerEvents; };
    return std::make_unique<TFrameClockTimer>(clock, std::move(fire));
}

// The address's fragment sets the form; its zoom is the window's own to follow (platform/web/WebWindow.h).
int RunApplication(int&, char**, const TProgramIdentity& identity, std::span<const TSettingDefinition> settings,
                   const std::function<std::unique_ptr<TForm>()>& createMainForm)
{
    static const std::unique_ptr<TForm> mainForm =
        StartMainForm(createMainForm, identity, std::nullopt, ReadFragment(AddressFragment(), settings).Setup);
    // Listening starts with the form shown: a page that has the focus already activates it.
    web_page_start();
    return 0;
}

std::uint32_t SystemColorRGB(std::uint32_t systemColor)
{
    return web_system_color(static_cast<int>(systemColor & 0xFF));
}

void ReportHandlerException(const std::exception& error)
{
    web_report(error.what());
}

extern "C" {

EMSCRIPTEN_KEEPALIVE double web_timer_events()
{
    return timerEvents;
}

EMSCRIPTEN_KEEPALIVE int web_frame(double now)
{
    return TWebPage::Instance().Frame(now) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void web_visibility(int visible, double now)
{
    TWebPage::Instance().VisibilityChanged(visible != 0, now);
}

EMSCRIPTEN_KEEPALIVE void web_resized()
{
    TWebPage::Instance().Resized();
}

EMSCRIPTEN_KEEPALIVE void web_activated()
{
    TWebPage::Instance().Activated();
}

EMSCRIPTEN_KEEPALIVE int web_key(int typed, int control, int alt, int shift)
{
    const TKeyModifiers modifiers{control != 0, alt != 0, shift != 0};
    return TWebPage::Instance().KeyPressed(KeyOfCharacter(static_cast<char32_t>(typed)), modifiers) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void web_picture_clicked()
{
    TWebPage::Instance().PictureClicked();
}

EMSCRIPTEN_KEEPALIVE int web_edit_arrow(int control, int direction)
{
    bool taken = false;
    ToControl(control, [&](TWebControl& edit) { taken = edit.ArrowKey(direction); });
    return taken ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void web_check_toggled(int control, int checked)
{
    ToControl(control, [checked](TWebControl& box) { box.Toggled(checked != 0); });
}

EMSCRIPTEN_KEEPALIVE void web_spin_press(int control, int direction)
{
    ToControl(control, [direction](TWebControl& spin) { spin.Pressed(direction); });
}

EMSCRIPTEN_KEEPALIVE void web_spin_release(int control)
{
    ToControl(control, [](TWebControl& spin) { spin.Released(); });
}

EMSCRIPTEN_KEEPALIVE void web_spin_step(int control, int direction)
{
    ToControl(control, [direction](TWebControl& spin) { spin.Stepped(direction); });
}

} // extern "C"
