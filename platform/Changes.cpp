// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Changes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Entries kept before the older half is let go: a few dozen ticks of the demos.
constexpr std::size_t JournalReach = 512;
// Neighbouring rectangles of a band are joined across a gap up to this wide: a rectangle less
// costs Qt and the display server more than the copy of the pixels between.
constexpr int JoinedGap = 64;

// Rounds outwards, so that a device pixel partly under a logical one is still covered. At ratio
// 1.5, device columns 4 to 7 give floor(2.67) = 2 and ceil(5.33) = 6, so logical columns 2 to 5.
QRect ToLogical(const QRect& device, qreal ratio)
{
    if (ratio == 1)
        return device;
    const QPoint topLeft(static_cast<int>(std::floor(device.left() / ratio)),
                         static_cast<int>(std::floor(device.top() / ratio)));
    const QPoint end(static_cast<int>(std::ceil((device.right() + 1) / ratio)),
                     static_cast<int>(std::ceil((device.bottom() + 1) / ratio)));
    // QRect takes its bottom right corner as inclusive, while `end` lies one past it.
    return QRect(topLeft, end - QPoint(1, 1));
}

} // namespace

// Goes through the dirty rows from the top, turning each into a band in shown_, and only then
// forgets the copies, which AddBand still compares with.
QRegion TChanges::TakeToShow(const QImage& picture)
{
    shown_.clear();
    const PictureRows rows(picture);
    for (int row = firstDirtyRow_; row <= lastDirtyRow_; ++row)
        AddBand(row, rows);
    // An inverted range stands for nothing dirty: the loops over it do not run, and the first min
    // and max in MarkTiles replace it.
    firstDirtyRow_ = firstDirtyColumn_ = std::numeric_limits<int>::max();
    lastDirtyRow_ = lastDirtyColumn_ = -1;
    // Only tiles that have a copy need resetting. kept_ keeps its storage, and the next KeepTiles
    // fills it again from the start.
    for (std::size_t i = 0; i < keptCount_; ++i)
        keptCopy_[keptTiles_[i]] = -1;
    keptCount_ = 0;
    // Let the older half of the journal go, between ticks, when nothing is reading it.
    if (journal_.size() >= 2 * JournalReach) {
        journal_.erase(journal_.begin(), journal_.begin() + JournalReach);
        // Moves on by as many entries as were erased, so Now() stays the same and moments already
        // handed out keep their meaning. Those now before the start are answered with the whole
        // area.
        journalStart_ += JournalReach;
    }
    std::transform(shown_.begin(), shown_.end(), shown_.begin(),
                   [ratio = picture.devicePixelRatio()](const QRect& rect) { return ToLogical(rect, ratio); });
    QRegion region;
    region.setRects(shown_.data(), static_cast<int>(shown_.size()));
    return region;
}

// Must run while keptTiles_ still matches the grid. The tiles marked here already lie in it, so
// MarkTiles does not grow it during the loop.
void TChanges::PictureRemade()
{
    // What a kept copy was to be compared with is gone: the whole tile counts as changed.
    for (std::size_t i = 0; i < keptCount_; ++i) {
        const std::size_t tile = keptTiles_[i];
        keptCopy_[tile] = -1;
        // The inverse of row * tileColumns_ + column: with 10 columns, tile 37 is column 7, row 3,
        // and starts at pixel (112, 48).
        const int left = static_cast<int>(tile % tileColumns_) << TileShift;
        const int top = static_cast<int>(tile / tileColumns_) << TileShift;
        MarkTiles(left, top, left + TileSize - 1, top + TileSize - 1);
    }
    keptCount_ = 0;
}

// One band a row of tiles: its rectangles share one top and bottom, which keeps Qt's region from
// cutting them into more, and neighbours are joined across gaps up to JoinedGap.
void TChanges::AddBand(int row, const PictureRows& picture)
{
    // Rectangles before this index belong to bands above and must be neither joined to nor
    // stretched.
    const std::size_t start = shown_.size();
    int top = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::min();
    for (int column = firstDirtyColumn_; column <= lastDirtyColumn_; ++column) {
        const std::size_t tile = std::size_t(row) * tileColumns_ + column;
        if (tiles_[tile].Empty())
            continue;
        const QRect changed = ChangedIn(tile, column, row, picture);
        // Cleared only after ChangedIn has read it, and even when the tile turns out unchanged, so
        // that it starts the next round empty.
        tiles_[tile] = Tile();
        if (changed.isEmpty())
            continue;
        top = std::min(top, changed.top());
        bottom = std::max(bottom, changed.bottom());
        // Both edges are inclusive: after a right edge at 15, a left edge at 80 leaves a gap of 64
        // and is joined, one at 81 is not.
        if (shown_.size() > start && changed.left() - shown_.back().right() - 1 <= JoinedGap)
            shown_.back().setRight(changed.right());
        else
            shown_.push_back(changed);
    }
    for (std::size_t i = start; i < shown_.size(); ++i) {
        shown_[i].setTop(top);
        shown_[i].setBottom(bottom);
    }
}

// Without a copy the marked rectangle is taken as it is; with one it is narrowed to the pixels
// that really differ, which may be none.
QRect TChanges::ChangedIn(std::size_t tile, int column, int row, const PictureRows& picture) const
{
    const Tile& box = tiles_[tile];
    const QRect marked(QPoint(box.left, box.top), QPoint(box.right, box.bottom));
    if (keptCopy_[tile] < 0)
        return marked;
    // The copy was kept before the first change: the tile changed where it differs from it.
    const TilePixels& copy = kept_[std::size_t(keptCopy_[tile])];
    const QRect tileArea(column << TileShift, row << TileShift, TileSize, TileSize);
    // Marks may reach past the picture's edge, where there are no pixels to read.
    const QRect inside = Overlap(marked, picture.Area());
    if (inside.isEmpty())
        return QRect();
    Tile changed;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const QRgb* now = picture.At(inside.left(), y);
        // A copy is stored row by row from the tile's own corner: pixel (35, 20), in the tile
        // starting at (32, 16), is at 4 * 16 + 3 = 67.
        const QRgb* before = copy.data() + std::ptrdiff_t(y - tileArea.top()) * TileSize + (inside.left() - tileArea.left());
        if (std::equal(now, now + inside.width(), before))
            continue;
        // The rows are known to differ here, so the searches from both ends are sure to stop at a
        // pixel. base() of the reverse iterator points one past that pixel, hence the 1 taken off
        // below.
        const auto [first, firstBefore] = std::mismatch(now, now + inside.width(), before);
        const auto last = std::mismatch(std::make_reverse_iterator(now + inside.width()), std::make_reverse_iterator(now),
                                        std::make_reverse_iterator(before + inside.width()))
                              .first;
        changed.left = std::min(changed.left, inside.left() + static_cast<int>(first - now));
        changed.right = std::max(changed.right, inside.left() + static_cast<int>(last.base() - now) - 1);
        changed.top = std::min(changed.top, y);
        changed.bottom = y;
    }
    return changed.Empty() ? QRect() : QRect(QPoint(changed.left, changed.top), QPoint(changed.right, changed.bottom));
}

// Must be called before the pixels are written, or the copy would hold the new values and the
// change would be missed.
void TChanges::KeepTiles(const QImage& picture, int y, int left, int right)
{
    if (y < 0 || right < 0)
        return;
    left = std::max(left, 0);
    const int row = y >> TileShift;
    // Growing renumbers the tiles, so it comes before any index is worked out.
    if ((right >> TileShift) >= tileColumns_ || row >= tileRows_)
        GrowTiles(std::max((right >> TileShift) + 1, tileColumns_), std::max(row + 1, tileRows_));
    for (int column = left >> TileShift; column <= right >> TileShift; ++column) {
        const std::size_t tile = std::size_t(row) * tileColumns_ + column;
        // A tile changed before without a copy cannot be compared any more.
        if (keptCopy_[tile] >= 0 || !tiles_[tile].Empty())
            continue;
        // Copies are reused from one round to the next; the pool grows only when all are taken,
        // and keptTiles_ grows with it.
        if (keptCount_ == kept_.size()) {
            kept_.emplace_back();
            keptTiles_.push_back(0);
        }
        TilePixels& copy = kept_[keptCount_];
        keptTiles_[keptCount_] = tile;
        keptCopy_[tile] = static_cast<int>(keptCount_++);
        const PictureRows rows(picture);
        const QRect tileArea(column << TileShift, row << TileShift, TileSize, TileSize);
        // A tile at the picture's edge is copied only as far as the picture goes; ChangedIn reads
        // no further either.
        const QRect inside = Overlap(tileArea, rows.Area());
        for (int line = inside.top(); line <= inside.bottom(); ++line)
            std::copy_n(rows.At(inside.left(), line), inside.width(),
                        copy.data() + std::ptrdiff_t(line - tileArea.top()) * TileSize + (inside.left() - tileArea.left()));
    }
}

void TChanges::MarkTiles(int left, int top, int right, int bottom)
{
    // Only the picture's own pixels, which never lie left of or above its origin, are shown.
    left = std::max(left, 0);
    top = std::max(top, 0);
    if (right < left || bottom < top)
        return;
    const int firstColumn = left >> TileShift;
    const int lastColumn = right >> TileShift;
    const int firstRow = top >> TileShift;
    const int lastRow = bottom >> TileShift;
    // Done before rowTiles is taken, since growing replaces the storage it points into.
    if (lastColumn >= tileColumns_ || lastRow >= tileRows_)
        GrowTiles(std::max(lastColumn + 1, tileColumns_), std::max(lastRow + 1, tileRows_));
    Tile* rowTiles = tiles_.data() + std::ptrdiff_t(firstRow) * tileColumns_;
    for (int row = firstRow; row <= lastRow; ++row, rowTiles += tileColumns_) {
        // Each tile gets only its own share: rows 10 to 40 become 10 to 15, 16 to 31 and 32 to 40.
        const int rowTop = row == firstRow ? top : row << TileShift;
        const int rowBottom = row == lastRow ? bottom : (row << TileShift) + TileSize - 1;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            Tile& tile = rowTiles[column];
            tile.left = std::min(tile.left, column == firstColumn ? left : column << TileShift);
            tile.right = std::max(tile.right, column == lastColumn ? right : (column << TileShift) + TileSize - 1);
            tile.top = std::min(tile.top, rowTop);
            tile.bottom = std::max(tile.bottom, rowBottom);
        }
    }
    firstDirtyRow_ = std::min(firstDirtyRow_, firstRow);
    lastDirtyRow_ = std::max(lastDirtyRow_, lastRow);
    firstDirtyColumn_ = std::min(firstDirtyColumn_, firstColumn);
    lastDirtyColumn_ = std::max(lastDirtyColumn_, lastColumn);
}

// Neither size may be less than the present one, since every old row is copied whole; the callers
// pass the larger of old and needed.
void TChanges::GrowTiles(int columns, int rows)
{
    std::vector<Tile> grown(std::size_t(columns) * rows);
    std::vector<int> grownCopies(grown.size(), -1);
    for (int row = 0; row < tileRows_; ++row) {
        std::copy_n(tiles_.begin() + std::ptrdiff_t(row) * tileColumns_, tileColumns_,
                    grown.begin() + std::ptrdiff_t(row) * columns);
        std::copy_n(keptCopy_.begin() + std::ptrdiff_t(row) * tileColumns_, tileColumns_,
                    grownCopies.begin() + std::ptrdiff_t(row) * columns);
    }
    // Indices depend on the row length: going from 4 columns to 6, tile 9 (row 2, column 1)
    // becomes 13. This needs the old tileColumns_, so it is updated afterwards.
    for (std::size_t i = 0; i < keptCount_; ++i) {
        const std::size_t tile = keptTiles_[i];
        keptTiles_[i] = (tile / tileColumns_) * columns + tile % tileColumns_;
    }
    tiles_ = std::move(grown);
    keptCopy_ = std::move(grownCopies);
    tileColumns_ = columns;
    tileRows_ = rows;
}

void TChanges::AddToJournal(const QRect& changed)
{
    journal_.push_back(changed);
}

// Rows still gathered are marked first, as that also extends bounds_. The journal entry is made
// only here, so a moment taken while the record lives counts its changes as later. A record
// without changes adds no entry.
TChangeRecord::~TChangeRecord()
{
    if (!changes_)
        return;
    MarkPending();
    if (!bounds_.Empty())
        changes_->AddToJournal(QRect(QPoint(bounds_.left, bounds_.top), QPoint(bounds_.right, bounds_.bottom)));
}
