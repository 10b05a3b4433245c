// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A plot drawn again on every tick: a background that stays the same (a panel's box, frame and
// axes) and one curve over it, joined point to point, its points going left to right. Draw()
// leaves exactly the pixels that drawing the background and then the curve with LineTo would,
// but the background is drawn once, into a picture of its own that is kept, and each later draw
// writes only pixels whose value changes: where the new curve differs from the old one, and
// wherever something else changed the picture under the plot since its last draw.
//
// The curve is held as the rows its pen covers in each column (TCurveRows): along a line drawn
// left to right the points never step back and move at most one pixel at a time, so the points
// whose pen square covers a column come one after another along the curve, and the rows they
// cover run without a gap. Only the columns near points that moved since the last draw are
// worked out again.
//
// The plot's tracked area is its background's: the journal of changes tells the plot what
// changed there since its last draw, so pixels it drew there that nothing changed since still
// stand as drawn.
#pragma once

#include "platform/core/Canvas.h"
#include "platform/core/Geometry.h"
#include "platform/core/Picture.h"
#include "platform/core/Raster.h"
#include "platform/core/RecordedPicture.h"

#include <functional>
#include <span>
#include <vector>

// The rows a pen covers in each column along a curve, in device pixels, from column `first` on.
struct TCurveRows {
    int first = 0;
    std::vector<TSpan> rows;

    // By data(): the range is checked here already, and this runs for every column of a draw.
    TSpan At(int x) const { return x >= first && x < End() ? rows.data()[x - first] : TSpan(); }
    int End() const { return first + static_cast<int>(rows.size()); }

    // `points` in device pixels, x never decreasing; the pen as LineTo stamps it.
    static TCurveRows Of(std::span<const TDevicePoint> points, raster::TPenSquare pen);
};

class TRetainedPlot {
public:
    // `area` (logical) holds everything drawBackground draws, and the background is the same
    // on every call with the same area. `curve` lists the points in logical pixels, x never
    // decreasing: the first is where the pen starts, each further one is drawn to with LineTo;
    // a curve whose x goes back is drawn as LineTo would draw it, without being kept.
    void Draw(TCanvas& canvas, const TRect& area, const std::function<void(TCanvas&)>& drawBackground,
              std::span<const TPoint> curve, const TPen& pen);

private:
    // A column of the background picture, 0 where the background draws nothing.
    struct BackgroundColumn {
        const TPixel* first = nullptr; // the pixel at row rows.First; the next rows `stride` apart
        std::ptrdiff_t stride = 0;
        TSpan rows;
        // The pixel at row y, which must be one of the column's.
        const TPixel* Pixel(int y) const { return first + (y - rows.First) * stride; }
    };

    void MakeBackground(const TCanvas& canvas, const TRect& area, const std::function<void(TCanvas&)>& drawBackground);
    // Inlined, as UpdateColumn is, into the loop over the columns: called for every column
    // that changes, a call costs as much as the pixels it writes.
    [[gnu::always_inline]] inline BackgroundColumn BackgroundAt(int x) const;
    // Makes next_ the new curve's rows; `changed` the columns from `changed.First` up to
    // `changed.End` whose rows may differ from the curve drawn last.
    void NewRows(std::span<const TDevicePoint> points, raster::TPenSquare pen, TSpan& changed);
    void Repair(TChangeRecord& record, const TDeviceRect& damaged, const TCurveRows& curve, TPixel color) const;
    // Writes the pixels of column x that change from the `before` curve to the `now` one; where
    // `oldCurveStands`, the old curve's pixels in the tracked area are known to stand as drawn.
    [[gnu::always_inline]] inline void UpdateColumn(TChangeRecord& record, int x, TSpan before, TSpan now, TPixel color,
                                                    bool oldCurveStands) const;
    // Whether the rows of those columns lie within the tracked area, so that an unchanged
    // column needs no look.
    bool WithinTrackedArea(const TCurveRows& curve, TSpan columns) const;

    TRect area_;
    double ratio_ = 0;
    TPicture background_; // device pixels, at its Origin; 0 where the background draws nothing
    TPixelRows<const TPixel> backgroundRows_;
    std::vector<TDevicePoint> drawnPoints_;  // the curve drawn last, in device pixels
    std::vector<TDevicePoint> devicePoints_; // the curve being drawn; the two swap after a draw
    raster::TPenSquare drawnPen_;
    TCurveRows drawn_;
    TCurveRows next_; // the curve being drawn; the two swap after a draw
    bool drawnWithinTrackedArea_ = false;
    TPixel drawnColor_ = 0;
    bool hasDrawn_ = false;
    TChanges::Moment drawnAt_ = 0;
};
