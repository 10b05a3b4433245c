// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window whose handlers draw straight onto its canvas, outside of any paint event. The form
// keeps the window's pixels in a recorded picture (as Qt's Scribble example keeps its image) at
// the window's pixel ratio, and after each handler hands its front-end window
// (platform/core/NativeWindow.h) the parts that changed to show. Areas that must be repainted
// (where a graphic control moved, where a resize uncovered the window) are filled with the
// window's colour and get their graphic controls painted again, after the running handler
// returns.
//
// A form's user may pause it (P, or a click on its picture) and step it a tick at a time while
// paused (L): its timers stand, and go on from where they stood, never catching up; its caption
// and description say so. Ctrl+S saves its picture, Ctrl+C copies it; a program says which part
// of the picture is worth a picture (PictureArea) and what it is set to (CurrentSetup).
#pragma once

#include "platform/core/Canvas.h"
#include "platform/core/Colors.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/core/NativeWindow.h"
#include "platform/core/Picture.h"
#include "platform/core/RecordedPicture.h"
#include "platform/core/Setup.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TGraphicControl;
class TTimer;
class TWinControl;

class TForm : private TWindowEvents {
private:
    // Declared first: the controls are made in the window, and the canvas draws in the picture.
    std::unique_ptr<TNativeWindow> window_;
    TRecordedPicture picture_;

public:
    TForm();
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    TCanvas Canvas;

    std::function<void()> OnCreate;
    std::function<void()> OnActivate;
    // The client area's size, the pixel ratio or the zoom changed.
    std::function<void()> OnResize;

    // Outer size, frame and caption included.
    int Width() const { return window_->OuterSize().Width; }
    int Height() const { return window_->OuterSize().Height; }
    int ClientWidth() const { return window_->ClientSize().Width; }
    int ClientHeight() const { return window_->ClientSize().Height; }

    // Places the window by its outer frame.
    void SetDesignPlace(const TRect& outer);
    void SetCaption(const std::string& caption);
    // What a screen reader says of the window: its name, then its description.
    void Describe(const std::string& name, const std::string& description);
    // The program's name, which a saved picture's file is named after.
    void SetProgramName(const std::string& name) { programName_ = name; }
    void SetColor(TColor color);
    TColor Color() const { return color_; }
    // The window's font: its controls' font, and the canvas's until a handler changes it.
    void SetFont(const TFont& font);
    void Show();

    // Runs a handler of this window: an exception goes to the application-wide handler and
    // abandons the event; then the areas to repaint are repainted and the drawing is shown.
    void Dispatch(const std::function<void()>& handler);
    // The creation event; the application runs it once, right after construction.
    void RunCreation();
    // The activation event runs once only: on the first activation of the window or, should
    // that never come, before the first timer event.
    void RunActivation();
    bool Activated() const { return activated_; }
    // Calls of its window that came before its creation event, while it was being made: a front
    // end must hold them back (platform/core/NativeWindow.h), so there are none.
    int CallsWhileMaking() const { return callsWhileMaking_; }

    void Invalidate(const TRect& area);
    void RepaintInvalidated();
    // Hands the window what changed in the picture since it was last shown.
    void ShowChanges();

    const TPicture& Pixels() const { return picture_.Pixels(); }
    // The front end's window.
    TNativeWindow& Window() const { return *window_; }

    // The settings the program takes (platform/core/Setup.h), none unless it declares them.
    std::span<const TSettingDefinition> SettingSpecs() const { return settingDefinitions_; }
    // Sets the form as a command line or an address asks, before its first tick.
    virtual void ApplySetup(const TSetup&) {}
    // What the form is set to now, in the words of its settings.
    virtual TSetup CurrentSetup() const { return {}; }

    bool Paused() const { return paused_; }
    void SetPaused(bool paused);
    // One tick of every timer that stood when the form was paused; only while paused.
    void StepOnce();

    // The part of the picture a saved or copied picture holds (logical pixels): all of it,
    // unless the program says otherwise.
    virtual TRect PictureArea() const;
    // That part of the picture at its device pixels.
    TPicture PictureToSave() const;
    // The file a saved picture is named: the program's name, the date and the time, to the minute.
    std::string PictureFileName() const;
    void SavePicture();
    void CopyPicture();

    // The graphic control of that name, or none.
    TGraphicControl* FindGraphicControl(std::string_view name) const;

    void AddGraphicControl(TGraphicControl* control);
    void RemoveGraphicControl(TGraphicControl* control);
    void AddControl(TWinControl* control);
    void RemoveControl(TWinControl* control);
    void AddTimer(TTimer* timer);
    void RemoveTimer(TTimer* timer);
    // Hands the window its controls in the order of their TabOrder.
    void ArrangeTabOrder();

private:
    void WindowActivated() override;
    void WindowResized() override;
    void BeforeShowing() override;
    const TPicture& Picture() const override { return picture_.Pixels(); }
    bool KeyPressed(TKey key, TKeyModifiers modifiers) override;
    void PictureClicked() override;

    // Counts a call of the window that comes before the form is made.
    void NoteCall();
    // The caption and description the window shows: the form's, and whether it is paused.
    void ShowCaption();
    // Tells the window what the form is set to, when that changed.
    void ShowSetup();
    TRect ClientRect() const;
    void FitPixelsToClient();
    void Repaint(std::span<const TRect> areas, const TRect& bounds);

    TColor color_ = clBtnFace;
    TSize fittedClient_; // the client size the picture was last fitted to
    std::vector<TRect> invalid_;
    std::vector<TRect> repainting_; // the areas being repainted; kept to be used again
    std::vector<TDeviceRect> deviceAreas_;
    std::vector<TGraphicControl*> graphicControls_;
    std::vector<TWinControl*> controls_;
    bool activated_ = false;
    bool made_ = false;
    int callsWhileMaking_ = 0;
    std::string caption_;
    std::string accessibleName_;
    std::string description_;
    std::string programName_;
    std::span<const TSettingDefinition> settingDefinitions_;
    std::string shownSetup_;
    std::vector<TTimer*> timers_;
    std::vector<TTimer*> stood_; // the timers that ran when the form was paused
    bool paused_ = false;

protected:
    // The settings the program takes, for its setup to be written in their words.
    void DeclareSettings(std::span<const TSettingDefinition> definitions) { settingDefinitions_ = definitions; }
};
