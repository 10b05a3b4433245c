// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A plot drawn again on every tick: a background that stays the same (a panel's box, frame and
// axes) and one curve over it, joined point to point, its points going left to right. Draw()
// leaves exactly the pixels that drawing the background and then the curve with LineTo would,
// but the background is drawn once, into a picture of its own that is kept, and each later draw
// writes only pixels whose value changes: where the new curve differs from the old one, and
// wherever something else changed the picture under the plot since its last draw.
//
// The curve is kept as one run of pixels a column. Along a line drawn left to right the points
// never step back and move at most one pixel at a time, so the points whose pen square covers a
// column come one after another along the curve, and the rows they cover run without a gap.
// Only the columns near points that moved since the last draw are worked out again.
#pragma once

#include "platform/Canvas.h"
#include "platform/Changes.h"
#include "platform/PixelRows.h"
#include "platform/Raster.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>
#include <span>
#include <vector>

class TRetainedPlot {
public:
    // `area` (logical) holds everything drawBackground draws, and the background is the same
    // on every call with the same area. `curve` lists the points in logical pixels, x never
    // decreasing: the first is where the pen starts, each further one is drawn to with LineTo;
    // a curve whose x goes back is drawn as LineTo would draw it, without being kept.
    void Draw(TCanvas& canvas, const QRect& area, const std::function<void(TCanvas&)>& drawBackground,
              std::span<const QPoint> curve, const TPen& pen);

    // Rows from `top` to `bottom` of one column, in device pixels.
    struct Run {
        int top = 0;
        int bottom = -1;
        bool Empty() const { return bottom < top; }
        bool operator==(const Run&) const = default;
    };
    // The rows a pen covers in each column along a curve, from column `first` on.
    struct Columns {
        int first = 0;
        std::vector<Run> runs;
        Run At(int x) const { return x >= first && x < End() ? runs[std::size_t(x - first)] : Run(); }
        int End() const { return first + static_cast<int>(runs.size()); }
    };
    // `points` in device pixels, x never decreasing; pen as LineTo stamps it.
    static Columns CurveColumns(std::span<const QPoint> points, raster::PenSquare pen);

private:
    // A column of the background picture, 0 where the background draws nothing.
    struct Column {
        const QRgb* first = nullptr; // the pixel at row `top`; the next rows `stride` apart
        qsizetype stride = 0;
        int top = 0;
        int bottom = -1;
        // The pixel at row y, which must be one of the column's.
        const QRgb* Pixel(int y) const { return first + (y - top) * stride; }
    };

    // The picture drawn on.
    using Picture = raster::PixelRows<QRgb>;

    void MakeBackground(TCanvas& canvas, const QRect& area, const std::function<void(TCanvas&)>& drawBackground);
    Column BackgroundColumn(int x) const;
    // The new curve's columns, and the columns from `changedFirst` to `changedLast` whose runs
    // may differ from the curve drawn last.
    Columns NewColumns(std::span<const QPoint> points, raster::PenSquare pen, int& changedFirst, int& changedLast) const;
    void Repair(const Picture& picture, const QRect& damaged, const Columns& curve, QRgb color,
                TChangeRecord& record) const;
    // Writes the pixels of column x that change from the `before` curve to the `now` one; where
    // `beforeKept`, the old curve's pixels that the journal watches are known to stand as drawn.
    void UpdateColumn(const Picture& picture, int x, const Run& before, const Run& now, QRgb color, bool beforeKept,
                      TChangeRecord& record) const;
    // Whether every run lies where the journal watches, so that an unchanged run needs no look.
    bool Watched(const Columns& columns, int first, int last) const;

    QRect area_;
    qreal ratio_ = 0;
    QImage background_; // device pixels, at offset(); 0 where the background draws nothing
    raster::PixelRows<const QRgb> backgroundRows_;
    std::vector<QPoint> drawnPoints_; // device pixels
    std::vector<QPoint> devicePoints_;
    raster::PenSquare drawnPen_;
    Columns drawn_;
    bool drawnWatched_ = false;
    QRgb drawnColor_ = 0;
    bool kept_ = false;
    TChanges::Moment drawnAt_ = 0;
};
