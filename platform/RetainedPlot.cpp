// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/RetainedPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>

namespace {

bool XNeverDecreases(std::span<const QPoint> points)
{
    return std::adjacent_find(points.begin(), points.end(), [](QPoint a, QPoint b) { return b.x() < a.x(); })
        == points.end();
}

// Runs to be extended start out empty this way, so that extending one takes no test.
constexpr TRetainedPlot::Run NoRows{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};

void Extend(TRetainedPlot::Run& run, int y)
{
    run.top = std::min(run.top, y);
    run.bottom = std::max(run.bottom, y);
}

// The rows of the points of a line from `from` to `to` (from.x() <= to.x()) at each x, as
// raster::WalkLine steps them, added to rows (indexed from x = firstX).
void AddSegment(QPoint from, QPoint to, int firstX, TRetainedPlot::Run* rows)
{
    TRetainedPlot::Run& start = rows[from.x() - firstX];
    switch (to.x() - from.x()) {
    case 0:
        Extend(start, std::min(from.y(), to.y()));
        Extend(start, std::max(from.y(), to.y()));
        return;
    case 1: {
        // Bresenham's line to the next column takes its one step across after (steps - 1) / 2
        // steps down or up (none for a flat step): those points stand in the first column, the
        // rest in the second. A test holds this to WalkLine for every height.
        const int dy = to.y() - from.y();
        const int steps = std::abs(dy);
        const int across = steps == 0 ? 0 : (steps - 1) / 2;
        const int lastBefore = from.y() + (dy < 0 ? -across : across);
        const int firstAfter = steps == 0 ? to.y() : lastBefore + (dy < 0 ? -1 : 1);
        TRetainedPlot::Run& end = rows[to.x() - firstX];
        Extend(start, std::min(from.y(), lastBefore));
        Extend(start, std::max(from.y(), lastBefore));
        Extend(end, std::min(firstAfter, to.y()));
        Extend(end, std::max(firstAfter, to.y()));
        return;
    }
    default:
        raster::WalkLine(from, to, [&](int x, int y) { Extend(rows[x - firstX], y); });
    }
}

// Writes rows of one column of the picture, only the pixels whose value changes, and records
// the rows it changed: once, as one run, where they lie in one row of tiles or two next to each
// other, whose rectangles cover the rows between anyway; else run by run, as an old curve far
// above the new one leaves the rows between them as they were.
class ColumnWriter {
public:
    ColumnWriter(QRgb* top, qsizetype stride, int x, int topRow, TChangeRecord& record)
        : x_(x)
        , topRow_(topRow)
        , stride_(stride)
        , top_(top)
        , record_(record)
    {
    }
    ~ColumnWriter() { Record(); }
    ColumnWriter(const ColumnWriter&) = delete;
    ColumnWriter& operator=(const ColumnWriter&) = delete;

    // Gives the rows the values from `from` on, `fromStride` apart, where those are not 0.
    void Copy(TRetainedPlot::Run rows, const QRgb* from, qsizetype fromStride)
    {
        // Locals: a pixel written could, for all the compiler knows, be one of the members.
        const qsizetype stride = stride_;
        QRgb* pixel = top_ + (rows.top - topRow_) * stride;
        int first = std::numeric_limits<int>::max();
        int last = std::numeric_limits<int>::min();
        for (int y = rows.top, bottom = rows.bottom; y <= bottom; ++y, pixel += stride, from += fromStride) {
            const QRgb value = *from;
            if (value == 0 || *pixel == value)
                continue;
            *pixel = value;
            first = std::min(first, y);
            last = y;
        }
        if (first <= last)
            Changed({first, last});
    }

    void Fill(TRetainedPlot::Run rows, QRgb color)
    {
        const qsizetype stride = stride_;
        QRgb* pixel = top_ + (rows.top - topRow_) * stride;
        int first = std::numeric_limits<int>::max();
        int last = std::numeric_limits<int>::min();
        for (int y = rows.top, bottom = rows.bottom; y <= bottom; ++y, pixel += stride) {
            if (*pixel == color)
                continue;
            *pixel = color;
            first = std::min(first, y);
            last = y;
        }
        if (first <= last)
            Changed({first, last});
    }

private:
    void Changed(TRetainedPlot::Run rows)
    {
        const int shift = TChanges::TileShift;
        if (!changed_.Empty()
            && ((rows.top >> shift) > (changed_.bottom >> shift) + 1 || (changed_.top >> shift) > (rows.bottom >> shift) + 1))
            Record();
        changed_ = changed_.Empty() ? rows
                                    : TRetainedPlot::Run{std::min(changed_.top, rows.top), std::max(changed_.bottom, rows.bottom)};
    }

    void Record()
    {
        if (!changed_.Empty())
            record_.Column(x_, changed_.top, changed_.bottom);
        changed_ = {};
    }

    int x_;
    int topRow_;
    qsizetype stride_;
    QRgb* top_;
    TChangeRecord& record_;
    TRetainedPlot::Run changed_;
};

TRetainedPlot::Run Overlap(TRetainedPlot::Run a, TRetainedPlot::Run b)
{
    return {std::max(a.top, b.top), std::min(a.bottom, b.bottom)};
}

// The rows of `a` that `b` leaves: above it and below it.
std::pair<TRetainedPlot::Run, TRetainedPlot::Run> Without(TRetainedPlot::Run a, TRetainedPlot::Run b)
{
    if (b.Empty())
        return {a, {}};
    return {{a.top, std::min(a.bottom, b.top - 1)}, {std::max(a.top, b.bottom + 1), a.bottom}};
}

} // namespace

TRetainedPlot::Columns TRetainedPlot::CurveColumns(std::span<const QPoint> points, raster::PenSquare pen)
{
    Columns columns;
    if (points.size() < 2)
        return columns;
    const int firstX = points.front().x();
    const int lastX = points.back().x();
    std::vector<Run> pathRows(std::size_t(lastX - firstX + 1), NoRows);
    for (std::size_t i = 1; i < points.size(); ++i)
        AddSegment(points[i - 1], points[i], firstX, pathRows.data());

    // The pen's square stands `offset` up and left of each point and is `size` wide: column c
    // is covered by the points from x = c + offset - size + 1 to x = c + offset.
    columns.first = firstX - pen.offset;
    columns.runs.resize(std::size_t(lastX - firstX) + std::size_t(pen.size));
    for (int i = 0; i < static_cast<int>(columns.runs.size()); ++i) {
        Run covered = NoRows;
        for (int x = std::max(i - pen.size + 1, 0); x <= std::min(i, lastX - firstX); ++x) {
            covered.top = std::min(covered.top, pathRows[std::size_t(x)].top);
            covered.bottom = std::max(covered.bottom, pathRows[std::size_t(x)].bottom);
        }
        columns.runs[std::size_t(i)] = {covered.top - pen.offset, covered.bottom - pen.offset + pen.size - 1};
    }
    return columns;
}

void TRetainedPlot::Draw(TCanvas& canvas, const QRect& area, const std::function<void(TCanvas&)>& drawBackground,
                         std::span<const QPoint> curve, const TPen& logicalPen)
{
    if (!XNeverDecreases(curve)) {
        kept_ = false;
        drawBackground(canvas);
        canvas.Pen = logicalPen;
        canvas.MoveTo(curve.front().x(), curve.front().y());
        for (const QPoint& point : curve.subspan(1))
            canvas.LineTo(point.x(), point.y());
        return;
    }
    QImage& pixels = canvas.Pixels();
    const qreal ratio = pixels.devicePixelRatio();
    if (background_.isNull() || area != area_ || ratio != ratio_)
        MakeBackground(canvas, area, drawBackground);

    std::span<const QPoint> points = curve;
    if (ratio != 1) {
        devicePoints_.clear();
        std::transform(curve.begin(), curve.end(), std::back_inserter(devicePoints_), [ratio](const QPoint& point) {
            return QPoint(raster::ToDevice(point.x(), ratio), raster::ToDevice(point.y(), ratio));
        });
        points = devicePoints_;
    }
    const raster::PenSquare pen = raster::DevicePen(logicalPen.Width, ratio);
    const QRgb color = ColorToRGB(logicalPen.Color);
    int changedFirst = 0;
    int changedLast = -1;
    Columns now = NewColumns(points, pen, changedFirst, changedLast);
    const bool sameColor = kept_ && color == drawnColor_;
    const bool nowWatched = drawnWatched_ && sameColor ? Watched(now, changedFirst, changedLast)
                                                       : Watched(now, now.first, now.End() - 1);

    TChanges& changes = canvas.Changes();
    {
        const Picture picture(pixels);
        TChangeRecord record(&changes);
        auto repair = [&](const QRect& damaged) { Repair(picture, Overlap(damaged, picture.Area()), now, color, record); };
        if (kept_)
            changes.ChangedSince(drawnAt_, backgroundRows_.Area(), repair);
        else
            repair(backgroundRows_.Area());

        // A column whose run stayed, in the same colour, where the journal watches, stands as
        // drawn: only the columns near moved points need a look.
        int first = changedFirst;
        int last = changedLast;
        if (!sameColor || !nowWatched) {
            first = kept_ ? std::min(drawn_.first, now.first) : now.first;
            last = (kept_ ? std::max(drawn_.End(), now.End()) : now.End()) - 1;
        }
        for (int x = first; x <= last; ++x) {
            const Run before = kept_ ? drawn_.At(x) : Run();
            const Run after = now.At(x);
            if (sameColor && nowWatched && before == after)
                continue;
            UpdateColumn(picture, x, before, after, color, sameColor, record);
        }
    }
    drawnPoints_.assign(points.begin(), points.end());
    drawnPen_ = pen;
    drawn_ = std::move(now);
    drawnWatched_ = nowWatched;
    drawnColor_ = color;
    kept_ = true;
    drawnAt_ = changes.Now();
}

TRetainedPlot::Columns TRetainedPlot::NewColumns(std::span<const QPoint> points, raster::PenSquare pen, int& changedFirst,
                                                 int& changedLast) const
{
    const auto count = static_cast<std::ptrdiff_t>(points.size());
    const bool comparable = kept_ && pen == drawnPen_ && points.size() == drawnPoints_.size() && count >= 2
        && points.front().x() == drawnPoints_.front().x() && points.back().x() == drawnPoints_.back().x();
    if (!comparable) {
        Columns columns = CurveColumns(points, pen);
        changedFirst = columns.first;
        changedLast = columns.End() - 1;
        return columns;
    }
    const auto [firstMoved, unmoved] = std::mismatch(points.begin(), points.end(), drawnPoints_.begin());
    if (firstMoved == points.end())
        return drawn_;
    const std::ptrdiff_t moved = firstMoved - points.begin();
    std::ptrdiff_t lastMoved = count - 1;
    while (points[std::size_t(lastMoved)] == drawnPoints_[std::size_t(lastMoved)])
        --lastMoved;
    // Only the rows at x from `low` to `high` can change, where the segments to and from the
    // moved points run, and with them the columns whose pen reaches those x.
    auto x = [&points](std::ptrdiff_t i) { return points[std::size_t(i)].x(); };
    const int low = x(std::max<std::ptrdiff_t>(moved - 1, 0));
    const int high = x(std::min(lastMoved + 1, count - 1));
    changedFirst = low - pen.offset;
    changedLast = high - pen.offset + pen.size - 1;
    // Those columns are worked out from every segment that reaches a pen's width of them.
    std::ptrdiff_t from = std::max<std::ptrdiff_t>(moved - 1, 0);
    while (from > 0 && x(from) > low - pen.size)
        --from;
    std::ptrdiff_t to = std::min(lastMoved + 1, count - 1);
    while (to < count - 1 && x(to) < high + pen.size)
        ++to;
    const Columns part = CurveColumns(points.subspan(std::size_t(from), std::size_t(to - from + 1)), pen);
    Columns columns = drawn_;
    for (int column = changedFirst; column <= changedLast; ++column)
        columns.runs[std::size_t(column - columns.first)] = part.At(column);
    return columns;
}

bool TRetainedPlot::Watched(const Columns& columns, int first, int last) const
{
    const QRect watched = backgroundRows_.Area();
    for (int x = first; x <= last; ++x) {
        const Run run = columns.At(x);
        if (!run.Empty()
            && (x < watched.left() || x > watched.right() || run.top < watched.top() || run.bottom > watched.bottom()))
            return false;
    }
    return true;
}

void TRetainedPlot::MakeBackground(TCanvas& canvas, const QRect& area,
                                   const std::function<void(TCanvas&)>& drawBackground)
{
    const qreal ratio = canvas.Pixels().devicePixelRatio();
    // Rounding to device pixels may carry a pen a pixel past the logical area: a margin takes
    // it, and grows while anything drawn reaches the edge of the picture made.
    for (int margin = static_cast<int>(std::ceil(ratio));; margin *= 2) {
        const QRect device = raster::ToDevice(area, ratio).adjusted(-margin, -margin, margin, margin);
        QImage made(device.size(), QImage::Format_ARGB32_Premultiplied);
        made.setOffset(device.topLeft());
        made.setDevicePixelRatio(ratio);
        made.fill(0u);
        TCanvas background(made);
        drawBackground(background);
        background_ = made;
        const QImage edges[] = {made.copy(0, 0, made.width(), 1), made.copy(0, made.height() - 1, made.width(), 1),
                                made.copy(0, 0, 1, made.height()), made.copy(made.width() - 1, 0, 1, made.height())};
        const bool reachesEdge = std::any_of(std::begin(edges), std::end(edges), [](const QImage& edge) {
            const auto* first = reinterpret_cast<const QRgb*>(edge.constBits());
            return std::any_of(first, first + std::ptrdiff_t(edge.width()) * edge.height(), [](QRgb pixel) { return pixel != 0; });
        });
        if (!reachesEdge || margin > 64)
            break;
    }
    backgroundRows_ = raster::PixelRows<const QRgb>(background_);
    area_ = area;
    ratio_ = ratio;
    kept_ = false;
}

TRetainedPlot::Column TRetainedPlot::BackgroundColumn(int x) const
{
    const QRect& area = backgroundRows_.Area();
    if (x < area.left() || x > area.right())
        return {};
    return {backgroundRows_.At(x, area.top()), backgroundRows_.Stride(), area.top(), area.bottom()};
}

void TRetainedPlot::Repair(const Picture& picture, const QRect& damaged, const Columns& curve, QRgb color,
                           TChangeRecord& record) const
{
    if (damaged.isEmpty())
        return;
    const Run rows{damaged.top(), damaged.bottom()};
    for (int x = damaged.left(); x <= damaged.right(); ++x) {
        const Column background = BackgroundColumn(x);
        const Run run = Overlap(curve.At(x), rows);
        ColumnWriter column(picture.At(x, damaged.top()), picture.Stride(), x, damaged.top(), record);
        const auto [above, below] = Without(rows, run);
        for (const Run part : {above, below}) {
            const Run drawn = Overlap(part, {background.top, background.bottom});
            if (!drawn.Empty())
                column.Copy(drawn, background.Pixel(drawn.top), background.stride);
        }
        if (!run.Empty())
            column.Fill(run, color);
    }
}

void TRetainedPlot::UpdateColumn(const Picture& picture, int x, const Run& before, const Run& now, QRgb color,
                                 bool beforeKept, TChangeRecord& record) const
{
    const QRect& inside = picture.Area();
    if (x < inside.left() || x > inside.right())
        return;
    const Column background = BackgroundColumn(x);
    ColumnWriter column(picture.At(x, inside.top()), picture.Stride(), x, inside.top(), record);
    // The old curve's rows that the new one leaves go back to the background, where that is
    // drawn; the plot leaves alone what its background does not cover.
    const Run restorable = Overlap(before, {std::max(background.top, inside.top()), std::min(background.bottom, inside.bottom())});
    const auto [above, below] = Without(restorable, now);
    if (!above.Empty())
        column.Copy(above, background.Pixel(above.top), background.stride);
    if (!below.Empty())
        column.Copy(below, background.Pixel(below.top), background.stride);
    // Where the old curve was drawn in the same colour and the journal watches, it still stands.
    const QRect& watched = backgroundRows_.Area();
    const bool watchedColumn = beforeKept && x >= watched.left() && x <= watched.right();
    const Run kept = watchedColumn ? Overlap(before, {watched.top(), watched.bottom()}) : Run();
    const auto [newAbove, newBelow] = Without(Overlap(now, {inside.top(), inside.bottom()}), kept);
    if (!newAbove.Empty())
        column.Fill(newAbove, color);
    if (!newBelow.Empty())
        column.Fill(newBelow, color);
}
