// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/Changes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Entries kept before the older half is let go: a few dozen ticks of the demos.
constexpr std::size_t JournalReach = 512;
// Neighbouring rectangles of a band are joined across a gap up to this wide: a rectangle less
// costs the toolkit and the display more than the copy of the pixels between.
constexpr int JoinedGap = 64;

// The logical pixels that cover a device rectangle.
TRect ToLogical(const TDeviceRect& device, double ratio)
{
    if (ratio == 1)
        return {device.Left, device.Top, device.Right, device.Bottom};
    return {static_cast<int>(std::floor(device.Left / ratio)), static_cast<int>(std::floor(device.Top / ratio)),
            static_cast<int>(std::ceil(device.Right / ratio)), static_cast<int>(std::ceil(device.Bottom / ratio))};
}

} // namespace

std::span<const TRect> TChanges::TakeToShow(const TPicture& picture)
{
    shown_.clear();
    const PictureRows rows(picture);
    for (int row = dirtyRows_.First; row < dirtyRows_.End; ++row)
        AddBand(row, rows);
    dirtyRows_ = dirtyColumns_ = TSpan::NoneYet();
    for (std::size_t i = 0; i < copyCount_; ++i)
        copyOfTile_[tileOfCopy_[i]] = -1;
    copyCount_ = 0;
    // Let the older half of the journal go, between ticks, when nothing is reading it.
    if (journal_.size() >= 2 * JournalReach) {
        journal_.erase(journal_.begin(), journal_.begin() + JournalReach);
        journalStart_ += JournalReach;
    }
    shownLogical_.clear();
    std::transform(shown_.begin(), shown_.end(), std::back_inserter(shownLogical_),
                   [ratio = picture.Ratio()](const TDeviceRect& rect) { return ToLogical(rect, ratio); });
    return shownLogical_;
}

void TChanges::PictureRemade()
{
    // What a copy was to be compared with is gone: the whole tile counts as changed.
    for (std::size_t i = 0; i < copyCount_; ++i) {
        const std::size_t tile = tileOfCopy_[i];
        copyOfTile_[tile] = -1;
        const int left = static_cast<int>(tile % tileColumns_) << TileShift;
        const int top = static_cast<int>(tile / tileColumns_) << TileShift;
        MarkTiles({left, top, left + TileSize, top + TileSize});
    }
    copyCount_ = 0;
}

// One band a row of tiles: its rectangles share one top and bottom, which keeps a toolkit's
// region from cutting them into more, and neighbours are joined across gaps up to JoinedGap.
void TChanges::AddBand(int row, const PictureRows& picture)
{
    const std::size_t start = shown_.size();
    TSpan rows = TSpan::NoneYet();
    for (int column = dirtyColumns_.First; column < dirtyColumns_.End; ++column) {
        const std::size_t tile = std::size_t(row) * tileColumns_ + column;
        if (tiles_[tile].Empty())
            continue;
        const TDeviceRect changed = ChangedIn(tile, column, row, picture);
        tiles_[tile] = TDeviceRect::NoneYet();
        if (changed.Empty())
            continue;
        rows = Including(rows, Rows(changed));
        if (shown_.size() > start && changed.Left - shown_.back().Right <= JoinedGap)
            shown_.back().Right = changed.Right;
        else
            shown_.push_back(changed);
    }
    for (std::size_t i = start; i < shown_.size(); ++i) {
        shown_[i].Top = rows.First;
        shown_[i].Bottom = rows.End;
    }
}

TDeviceRect TChanges::ChangedIn(std::size_t tile, int column, int row, const PictureRows& picture) const
{
    const TDeviceRect& marked = tiles_[tile];
    if (copyOfTile_[tile] < 0)
        return marked;
    // The copy was made before the first change: the tile changed where it differs from it.
    const TilePixels& copy = tileCopies_[std::size_t(copyOfTile_[tile])];
    const TDevicePoint tileCorner{column << TileShift, row << TileShift};
    const TDeviceRect inside = Overlap(marked, picture.Area());
    if (inside.Empty())
        return {};
    TDeviceRect changed = TDeviceRect::NoneYet();
    for (int y = inside.Top; y < inside.Bottom; ++y) {
        const TPixel* now = picture.At(inside.Left, y);
        const TPixel* before = copy.data() + std::ptrdiff_t(y - tileCorner.Y) * TileSize + (inside.Left - tileCorner.X);
        const TPixel* nowEnd = now + inside.Width();
        const auto first = std::mismatch(now, nowEnd, before).first;
        if (first == nowEnd)
            continue;
        const auto last = std::mismatch(std::make_reverse_iterator(nowEnd), std::make_reverse_iterator(now),
                                        std::make_reverse_iterator(before + inside.Width()))
                              .first;
        changed = Including(changed, {inside.Left + static_cast<int>(first - now), y,
                                      inside.Left + static_cast<int>(last.base() - now), y + 1});
    }
    return changed;
}

void TChanges::CopyTilesBeforeChange(const TPicture& picture, int y, TSpan columns)
{
    if (y < 0 || columns.End <= 0)
        return;
    columns.First = std::max(columns.First, 0);
    const int row = y >> TileShift;
    const int lastColumn = (columns.End - 1) >> TileShift;
    if (lastColumn >= tileColumns_ || row >= tileRows_)
        GrowTiles(std::max(lastColumn + 1, tileColumns_), std::max(row + 1, tileRows_));
    const PictureRows rows(picture);
    for (int column = columns.First >> TileShift; column <= lastColumn; ++column) {
        const std::size_t tile = std::size_t(row) * tileColumns_ + column;
        // A tile changed before without a copy cannot be compared any more.
        if (copyOfTile_[tile] >= 0 || !tiles_[tile].Empty())
            continue;
        if (copyCount_ == tileCopies_.size()) {
            tileCopies_.emplace_back();
            tileOfCopy_.push_back(0);
        }
        TilePixels& copy = tileCopies_[copyCount_];
        tileOfCopy_[copyCount_] = tile;
        copyOfTile_[tile] = static_cast<int>(copyCount_++);
        const TDeviceRect tileArea{column << TileShift, row << TileShift, (column + 1) << TileShift, (row + 1) << TileShift};
        const TDeviceRect inside = Overlap(tileArea, rows.Area());
        for (int line = inside.Top; line < inside.Bottom; ++line)
            std::copy_n(rows.At(inside.Left, line), inside.Width(),
                        copy.data() + std::ptrdiff_t(line - tileArea.Top) * TileSize + (inside.Left - tileArea.Left));
    }
}

void TChanges::MarkTiles(const TDeviceRect& area)
{
    // Only the picture's own pixels, which never lie left of or above its origin, are shown.
    const TDeviceRect marked{std::max(area.Left, 0), std::max(area.Top, 0), area.Right, area.Bottom};
    if (marked.Empty())
        return;
    const int firstColumn = marked.Left >> TileShift;
    const int lastColumn = (marked.Right - 1) >> TileShift;
    const int firstRow = marked.Top >> TileShift;
    const int lastRow = (marked.Bottom - 1) >> TileShift;
    if (lastColumn >= tileColumns_ || lastRow >= tileRows_)
        GrowTiles(std::max(lastColumn + 1, tileColumns_), std::max(lastRow + 1, tileRows_));
    TDeviceRect* rowTiles = tiles_.data() + std::ptrdiff_t(firstRow) * tileColumns_;
    for (int row = firstRow; row <= lastRow; ++row, rowTiles += tileColumns_) {
        const int rowTop = row == firstRow ? marked.Top : row << TileShift;
        const int rowEnd = row == lastRow ? marked.Bottom : (row + 1) << TileShift;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int columnLeft = column == firstColumn ? marked.Left : column << TileShift;
            const int columnEnd = column == lastColumn ? marked.Right : (column + 1) << TileShift;
            rowTiles[column] = Including(rowTiles[column], {columnLeft, rowTop, columnEnd, rowEnd});
        }
    }
    dirtyRows_ = Including(dirtyRows_, TSpan{firstRow, lastRow + 1});
    dirtyColumns_ = Including(dirtyColumns_, TSpan{firstColumn, lastColumn + 1});
}

void TChanges::GrowTiles(int columns, int rows)
{
    std::vector<TDeviceRect> grown(std::size_t(columns) * rows, TDeviceRect::NoneYet());
    std::vector<int> grownCopies(grown.size(), -1);
    for (int row = 0; row < tileRows_; ++row) {
        std::copy_n(tiles_.begin() + std::ptrdiff_t(row) * tileColumns_, tileColumns_,
                    grown.begin() + std::ptrdiff_t(row) * columns);
        std::copy_n(copyOfTile_.begin() + std::ptrdiff_t(row) * tileColumns_, tileColumns_,
                    grownCopies.begin() + std::ptrdiff_t(row) * columns);
    }
    for (std::size_t i = 0; i < copyCount_; ++i) {
        const std::size_t tile = tileOfCopy_[i];
        tileOfCopy_[i] = (tile / tileColumns_) * columns + tile % tileColumns_;
    }
    tiles_ = std::move(grown);
    copyOfTile_ = std::move(grownCopies);
    tileColumns_ = columns;
    tileRows_ = rows;
}

void TChanges::AddToJournal(const TDeviceRect& changed)
{
    journal_.push_back(changed);
}
