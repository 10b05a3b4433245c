// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/RetainedPlot.h"

#include "platform/core/Colors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace {

bool XNeverDecreases(std::span<const TPoint> points)
{
    return std::adjacent_find(points.begin(), points.end(), [](TPoint a, TPoint b) { return b.X < a.X; }) == points.end();
}

// Rows a and b and those between them.
void Include(TSpan& rows, int a, int b)
{
    rows = Including(rows, TSpan{std::min(a, b), std::max(a, b) + 1});
}

// The rows of the points of a line from `from` to `to` (from.X <= to.X) at each x, as
// raster::WalkLine steps them, added to rows (indexed from x = firstX, each NoneYet() or
// not empty). Worked out a column at a time rather than a point at a time: in each column the
// walk takes some steps along y alone, as many as its error allows, then one across, with a
// step along y too where the error says so. A test holds this to WalkLine for every height.
void AddSegment(TDevicePoint from, TDevicePoint to, int firstX, TSpan* rows)
{
    const int dx = to.X - from.X;
    const int dy = -std::abs(to.Y - from.Y);
    const int stepY = from.Y < to.Y ? 1 : -1;
    int error = dx + dy;
    int y = from.Y;
    for (TSpan *column = rows + (from.X - firstX), *last = rows + (to.X - firstX); column < last; ++column) {
        // WalkLine steps along y alone while 2 * error < dy, each step adding dx to the error.
        const int alone = 2 * error < dy ? (dy - 2 * error + 2 * dx - 1) / (2 * dx) : 0;
        error += alone * dx;
        const int lastY = y + stepY * alone;
        Include(*column, y, lastY);
        const bool alongYToo = 2 * error <= dx;
        error += dy + (alongYToo ? dx : 0);
        y = lastY + (alongYToo ? stepY : 0);
    }
    Include(rows[to.X - firstX], y, to.Y);
}

// The rows of `a` that `b` leaves: above it and below it.
std::pair<TSpan, TSpan> Without(TSpan a, TSpan b)
{
    if (b.Empty())
        return {a, {}};
    return {{a.First, std::min(a.End, b.First)}, {std::max(a.First, b.End), a.End}};
}

// Writes rows of one column of a recorded picture, only the pixels whose value changes, and
// records the rows it changed: once, as one span, where they lie in one row of tiles or two next
// to each other, whose rectangles cover the rows between anyway; else span by span, as an old
// curve far above the new one leaves the rows between them as they were.
class RecordedColumnWriter {
public:
    RecordedColumnWriter(TChangeRecord& record, int x, int topRow)
        : x_(x)
        , topRow_(topRow)
        , stride_(record.Rows().Stride())
        , top_(record.Rows().At(x, topRow))
        , record_(record)
    {
    }
    ~RecordedColumnWriter() { Record(); }
    RecordedColumnWriter(const RecordedColumnWriter&) = delete;
    RecordedColumnWriter& operator=(const RecordedColumnWriter&) = delete;

    // Gives the rows the values from `from` on, `fromStride` apart, where those are not 0.
    // Inlined, as the loops of a column are: called for every column of every curve, a call
    // costs as much as the few pixels it writes.
    [[gnu::always_inline]] void Copy(TSpan rows, const TPixel* from, std::ptrdiff_t fromStride)
    {
        // Locals: a pixel written could, for all the compiler knows, be one of the members.
        const std::ptrdiff_t stride = stride_;
        TPixel* pixel = top_ + (rows.First - topRow_) * stride;
        int y = rows.First;
        const int end = rows.End;
        // The rows go down, so the first pixel that changes is the first row changed: after it
        // only the last one is kept.
        for (; y < end && (*from == 0 || *pixel == *from); ++y, pixel += stride, from += fromStride) {
        }
        const int first = y;
        int last = y - 1;
        for (; y < end; ++y, pixel += stride, from += fromStride) {
            const TPixel value = *from;
            if (value == 0 || *pixel == value)
                continue;
            *pixel = value;
            last = y;
        }
        Changed({first, last + 1});
    }

    [[gnu::always_inline]] void Fill(TSpan rows, TPixel color)
    {
        const std::ptrdiff_t stride = stride_;
        TPixel* pixel = top_ + (rows.First - topRow_) * stride;
        int y = rows.First;
        const int end = rows.End;
        for (; y < end && *pixel == color; ++y, pixel += stride) {
        }
        const int first = y;
        int last = y - 1;
        for (; y < end; ++y, pixel += stride) {
            if (*pixel == color)
                continue;
            *pixel = color;
            last = y;
        }
        Changed({first, last + 1});
    }

private:
    void Changed(TSpan rows)
    {
        if (rows.Empty())
            return;
        const int shift = TChanges::TileShift;
        if (!changed_.Empty()
            && ((rows.First >> shift) > ((changed_.End - 1) >> shift) + 1
                || (changed_.First >> shift) > ((rows.End - 1) >> shift) + 1))
            Record();
        changed_ = Including(changed_, rows);
    }

    void Record()
    {
        if (!changed_.Empty())
            record_.Column(x_, changed_.First, changed_.End);
        changed_ = TSpan::NoneYet();
    }

    int x_;
    int topRow_;
    std::ptrdiff_t stride_;
    TPixel* top_;
    TChangeRecord& record_;
    TSpan changed_ = TSpan::NoneYet();
};

} // namespace

TCurveRows TCurveRows::Of(std::span<const TDevicePoint> points, raster::TPenSquare pen)
{
    TCurveRows curve;
    if (points.size() < 2)
        return curve;
    const int firstX = points.front().X;
    const int lastX = points.back().X;
    // The path's rows by column, with pen.size - 1 columns of none on either side.
    const int pad = pen.size - 1;
    const int length = lastX - firstX + 1 + 2 * pad;
    std::vector<TSpan> pathRows(std::size_t(length), TSpan::NoneYet());
    TSpan* const path = pathRows.data();
    for (std::size_t i = 1; i < points.size(); ++i)
        AddSegment(points[i - 1], points[i], firstX - pad, path);

    // The pen's square stands `offset` up and left of each point and is `size` wide: column c
    // is covered by the points from x = c + offset - size + 1 to x = c + offset, the rows of
    // `size` path columns in a row. Each pass makes every entry the rows of a run twice as
    // long; two runs of the longest length within `size` then cover the pen's.
    int run = 1;
    for (; 2 * run <= pen.size; run *= 2)
        for (int j = 0, end = length - run; j < end; ++j)
            path[j] = Including(path[j], path[j + run]);
    curve.first = firstX - pen.offset;
    curve.rows.resize(std::size_t(lastX - firstX) + std::size_t(pen.size));
    TSpan* const rows = curve.rows.data();
    for (int i = 0, end = static_cast<int>(curve.rows.size()); i < end; ++i) {
        // The segments pass through every column from the first point's to the last's, so each
        // column gathers some rows.
        const TSpan covered = Including(path[i], path[i + pen.size - run]);
        rows[i] = {covered.First - pen.offset, covered.End - pen.offset + pen.size - 1};
    }
    return curve;
}

void TRetainedPlot::Draw(TCanvas& canvas, const TRect& area, const std::function<void(TCanvas&)>& drawBackground,
                         std::span<const TPoint> curve, const TPen& logicalPen)
{
    if (!XNeverDecreases(curve)) {
        hasDrawn_ = false;
        drawBackground(canvas);
        canvas.Pen = logicalPen;
        canvas.MoveTo(curve.front().X, curve.front().Y);
        for (const TPoint& point : curve.subspan(1))
            canvas.LineTo(point.X, point.Y);
        return;
    }
    TRecordedPicture& picture = canvas.Picture();
    const double ratio = picture.Ratio();
    if (background_.Null() || area != area_ || ratio != ratio_)
        MakeBackground(canvas, area, drawBackground);

    devicePoints_.resize(curve.size());
    if (const int whole = static_cast<int>(ratio); whole == ratio)
        // A whole ratio needs no rounding: the same pixels as raster::ToDevice, without its floor.
        std::transform(curve.begin(), curve.end(), devicePoints_.begin(),
                       [whole](TPoint point) { return TDevicePoint{point.X * whole, point.Y * whole}; });
    else
        std::transform(curve.begin(), curve.end(), devicePoints_.begin(),
                       [ratio](TPoint point) { return raster::ToDevice(point, ratio); });
    const std::span<const TDevicePoint> points = devicePoints_;
    const raster::TPenSquare pen = raster::DevicePen(logicalPen.Width, ratio);
    const TPixel color = ColorToRGB(logicalPen.Color);
    TSpan changed;
    NewRows(points, pen, changed);
    const TCurveRows& now = next_;
    const bool sameColor = hasDrawn_ && color == drawnColor_;
    const bool nowWithinTrackedArea = drawnWithinTrackedArea_ && sameColor ? WithinTrackedArea(now, changed)
                                                                           : WithinTrackedArea(now, {now.first, now.End()});

    {
        TChangeRecord record(picture, TChangeRecord::Final);
        auto repair = [&](const TDeviceRect& damaged) { Repair(record, Overlap(damaged, record.Rows().Area()), now, color); };
        if (hasDrawn_)
            picture.Changes().ChangedSince(drawnAt_, backgroundRows_.Area(), repair);
        else
            repair(backgroundRows_.Area());

        // A column whose rows stayed, in the same colour, within the tracked area, stands as
        // drawn: only the columns near moved points need a look.
        TSpan columns = changed;
        if (!sameColor || !nowWithinTrackedArea)
            columns = hasDrawn_ ? TSpan{std::min(drawn_.first, now.first), std::max(drawn_.End(), now.End())}
                                : TSpan{now.first, now.End()};
        for (int x = columns.First; x < columns.End; ++x) {
            const TSpan before = hasDrawn_ ? drawn_.At(x) : TSpan();
            const TSpan after = now.At(x);
            if (sameColor && nowWithinTrackedArea && before == after)
                continue;
            UpdateColumn(record, x, before, after, color, sameColor);
        }
    }
    // The points drawn are kept, and their vector is filled anew next time.
    std::swap(drawnPoints_, devicePoints_);
    drawnPen_ = pen;
    std::swap(drawn_, next_);
    drawnWithinTrackedArea_ = nowWithinTrackedArea;
    drawnColor_ = color;
    hasDrawn_ = true;
    drawnAt_ = picture.Changes().Now();
}

void TRetainedPlot::NewRows(std::span<const TDevicePoint> points, raster::TPenSquare pen, TSpan& changed)
{
    const auto count = static_cast<std::ptrdiff_t>(points.size());
    const bool comparable = hasDrawn_ && pen == drawnPen_ && points.size() == drawnPoints_.size() && count >= 2
        && points.front().X == drawnPoints_.front().X && points.back().X == drawnPoints_.back().X;
    if (!comparable) {
        next_ = TCurveRows::Of(points, pen);
        changed = {next_.first, next_.End()};
        return;
    }
    // Assigned, not built: the vector kept from the draw before last takes the rows in place.
    next_ = drawn_;
    const auto firstMoved = std::mismatch(points.begin(), points.end(), drawnPoints_.begin()).first;
    if (firstMoved == points.end())
        return;
    const std::ptrdiff_t moved = firstMoved - points.begin();
    std::ptrdiff_t lastMoved = count - 1;
    while (points[std::size_t(lastMoved)] == drawnPoints_[std::size_t(lastMoved)])
        --lastMoved;
    // Only the rows at x from `low` to `high` can change, where the segments to and from the
    // moved points run, and with them the columns whose pen reaches those x.
    auto x = [&points](std::ptrdiff_t i) { return points[std::size_t(i)].X; };
    const int low = x(std::max<std::ptrdiff_t>(moved - 1, 0));
    const int high = x(std::min(lastMoved + 1, count - 1));
    changed = {low - pen.offset, high - pen.offset + pen.size};
    // Those columns are worked out from every segment that reaches a pen's width of them.
    std::ptrdiff_t from = std::max<std::ptrdiff_t>(moved - 1, 0);
    while (from > 0 && x(from) > low - pen.size)
        --from;
    std::ptrdiff_t to = std::min(lastMoved + 1, count - 1);
    while (to < count - 1 && x(to) < high + pen.size)
        ++to;
    const TCurveRows part = TCurveRows::Of(points.subspan(std::size_t(from), std::size_t(to - from + 1)), pen);
    for (int column = changed.First; column < changed.End; ++column)
        next_.rows[std::size_t(column - next_.first)] = part.At(column);
}

bool TRetainedPlot::WithinTrackedArea(const TCurveRows& curve, TSpan columns) const
{
    const TDeviceRect& tracked = backgroundRows_.Area();
    for (int x = columns.First; x < columns.End; ++x) {
        const TSpan rows = curve.At(x);
        if (!rows.Empty()
            && (x < tracked.Left || x >= tracked.Right || rows.First < tracked.Top || rows.End > tracked.Bottom))
            return false;
    }
    return true;
}

void TRetainedPlot::MakeBackground(const TCanvas& canvas, const TRect& area,
                                   const std::function<void(TCanvas&)>& drawBackground)
{
    const double ratio = canvas.Picture().Ratio();
    // Rounding to device pixels may carry a pen a pixel past the logical area: a margin takes
    // it, and grows while anything drawn reaches the edge of the picture made.
    for (int margin = static_cast<int>(std::ceil(ratio));; margin *= 2) {
        const TDeviceRect device = Grown(raster::ToDevice(area, ratio), margin);
        TRecordedPicture made(device.Size(), ratio, 0, device.TopLeft());
        // Never shown, so all of it counts as changed from the start: its drawing then copies
        // no tiles to find out what it undid.
        TChangeRecord(made, TChangeRecord::Final).Add(made.Area());
        TCanvas background(made);
        drawBackground(background);
        background_ = std::move(made).Release();
        const TPixelRows<const TPixel> rows(background_);
        const TDeviceRect edge = background_.Area();
        bool reachesEdge = false;
        for (int y = edge.Top; y < edge.Bottom && !reachesEdge; ++y) {
            const TPixel* row = rows.At(edge.Left, y);
            const bool outerRow = y == edge.Top || y == edge.Bottom - 1;
            reachesEdge = outerRow ? std::any_of(row, row + edge.Width(), [](TPixel pixel) { return pixel != 0; })
                                   : row[0] != 0 || row[edge.Width() - 1] != 0;
        }
        if (!reachesEdge || margin > 64)
            break;
    }
    backgroundRows_ = TPixelRows<const TPixel>(background_);
    area_ = area;
    ratio_ = ratio;
    hasDrawn_ = false;
}

TRetainedPlot::BackgroundColumn TRetainedPlot::BackgroundAt(int x) const
{
    const TDeviceRect& area = backgroundRows_.Area();
    if (x < area.Left || x >= area.Right)
        return {};
    return {backgroundRows_.At(x, area.Top), backgroundRows_.Stride(), Rows(area)};
}

void TRetainedPlot::Repair(TChangeRecord& record, const TDeviceRect& damaged, const TCurveRows& curve, TPixel color) const
{
    if (damaged.Empty())
        return;
    const TSpan rows = Rows(damaged);
    for (int x = damaged.Left; x < damaged.Right; ++x) {
        const BackgroundColumn background = BackgroundAt(x);
        const TSpan curveRows = Overlap(curve.At(x), rows);
        RecordedColumnWriter column(record, x, damaged.Top);
        const auto [above, below] = Without(rows, curveRows);
        for (const TSpan part : {above, below}) {
            const TSpan drawn = Overlap(part, background.rows);
            if (!drawn.Empty())
                column.Copy(drawn, background.Pixel(drawn.First), background.stride);
        }
        if (!curveRows.Empty())
            column.Fill(curveRows, color);
    }
}

void TRetainedPlot::UpdateColumn(TChangeRecord& record, int x, TSpan before, TSpan now, TPixel color,
                                 bool oldCurveStands) const
{
    const TDeviceRect& inside = record.Rows().Area();
    if (x < inside.Left || x >= inside.Right)
        return;
    const BackgroundColumn background = BackgroundAt(x);
    RecordedColumnWriter column(record, x, inside.Top);
    // The old curve's rows that the new one leaves go back to the background, where that is
    // drawn; the plot leaves alone what its background does not cover.
    const TSpan restorable = Overlap(before, Overlap(background.rows, Rows(inside)));
    const auto [above, below] = Without(restorable, now);
    if (!above.Empty())
        column.Copy(above, background.Pixel(above.First), background.stride);
    if (!below.Empty())
        column.Copy(below, background.Pixel(below.First), background.stride);
    // Where the old curve was drawn in the same colour within the tracked area, it still stands.
    const TDeviceRect& tracked = backgroundRows_.Area();
    const bool trackedColumn = oldCurveStands && x >= tracked.Left && x < tracked.Right;
    const TSpan stands = trackedColumn ? Overlap(before, Rows(tracked)) : TSpan();
    const auto [newAbove, newBelow] = Without(Overlap(now, Rows(inside)), stands);
    if (!newAbove.Empty())
        column.Fill(newAbove, color);
    if (!newBelow.Empty())
        column.Fill(newBelow, color);
}
