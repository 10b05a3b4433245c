// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser front end asks of the page, implemented in JavaScript in
// platform/web/WebPage.js. Strings are UTF-8 and end in a 0; sizes and places are CSS pixels but
// where they are said to be device pixels.
#pragma once

#include <cstdint>

extern "C" {

// Listens to the page (resizes, the pixel ratio, focus, visibility, drops) and starts the frame
// loop that calls web_frame().
void web_page_start();
// Asks for a frame: the loop rests while no timer runs and nothing waits to be shown, so that a
// paused page costs the machine nothing.
void web_wake();
double web_now();
int web_visible();
int web_client_width();
int web_client_height();
double web_pixel_ratio();
// The address's fragment ("#" and what follows, or nothing) written to `text`, cut to `size`
// bytes with its 0; returns its whole length in bytes.
int web_address_fragment(char* text, int size);
// The controls are laid out at `zoom` times their places, fonts and frames.
void web_set_zoom(double zoom);

void web_set_caption(const char* caption);
void web_describe_picture(const char* name, const char* description);
void web_set_font(const char* face, int pixels, int bold, int italic);
// The canvas holds width x height device pixels of the picture, from its top left, shown one to
// one on a screen of `screenRatio`.
void web_fit_canvas(int width, int height, double screenRatio);
// RGBA bytes of a rectangle of the picture, device pixels at (x, y).
void web_present(const std::uint8_t* rgba, int x, int y, int width, int height);
void web_show_form();

// 0 a label, 1 an edit box, 2 a check box, 3 the arrows of spin buttons; returns its id.
int web_create_control(int kind);
void web_remove_control(int control);
void web_control_name(int control, const char* name);
void web_control_bounds(int control, int left, int top, int width, int height);
void web_control_text(int control, const char* text);
void web_control_describe(int control, const char* name, const char* description);
void web_arrow_describe(int control, int direction, const char* name, const char* description);
// Where a finger's press counts as the upper and the lower arrow's of spin buttons (logical).
void web_spin_touch_areas(int control, int upLeft, int upTop, int upWidth, int upHeight, int downLeft, int downTop,
                          int downWidth, int downHeight);
void web_control_checked(int control, int checked);
void web_control_focus(int control);
int web_control_focused(int control);
void web_tab_order(const int* controls, int count);

// A text's cell in device pixels, written to size[0] (width) and size[1] (height).
void web_text_cell(const char* face, int pixels, int bold, int italic, const char* text, double ratio, int* size);
// The text's pixels, 0xAARRGGBB: ink where the glyphs cover a pixel, background elsewhere.
void web_text_pixels(const char* face, int pixels, int bold, int italic, const char* text, double ratio,
                     std::uint32_t ink, std::uint32_t background, std::uint32_t* picture, int width, int height);

// 1 the button face, 2 its shadow, 3 its highlight, as 0xRRGGBB.
std::uint32_t web_system_color(int which);
void web_report(const char* message);

// What the form is set to, for the address's fragment to follow (keeping its zoom).
void web_show_setup(const char* fragment);
// A picture of `width` x `height` RGBA pixels, saved as a PNG download named `name` or copied to
// the clipboard, with `setup` in a text chunk.
void web_save_picture(const std::uint8_t* rgba, int width, int height, const char* name, const char* setup);
void web_copy_picture(const std::uint8_t* rgba, int width, int height, const char* setup);

} // extern "C"
