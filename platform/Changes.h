// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pixels of a retained picture that changed, in device pixels, kept for two readers.
//
// Qt is told only what changed, in a few rectangles that cover the changed pixels closely. Each
// rectangle costs Qt and the display server a request of its own, and every row of it a copy of
// its own, besides its pixels; so changes are gathered in tiles of 16 x 16 pixels, each keeping
// the rectangle round its changed pixels, and each row of tiles is handed over as one band: its
// rectangles share a top and a bottom, and neighbours are joined unless a wide gap lies between.
// A drawing that another may undo in the same tick (a line a control is then painted over) first
// keeps a copy of the tiles it changes, so that what is shown is what differs from that copy.
//
// Drawing kept from tick to tick (a caption, a plot's background) asks the journal whether
// anything changed under it since it was drawn, so as to be drawn again only there. The journal
// holds each drawing operation's rectangle round its changed pixels, as many as a few dozen
// ticks bring; what asks about an older moment is told that everything changed.
#pragma once

#include "platform/PixelRows.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

// The part two rectangles share; Qt's own is not inlined, and the drawing routines take it often.
inline QRect Overlap(const QRect& a, const QRect& b)
{
    return QRect(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
                 QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())));
}

class TChanges {
public:
    // Changes are gathered in tiles of TileSize x TileSize pixels.
    static constexpr int TileShift = 4;
    static constexpr int TileSize = 1 << TileShift;

    // A moment in the journal: everything recorded after it counts as changed since.
    using Moment = std::uint64_t;

    Moment Now() const { return journalStart_ + journal_.size(); }

    // Calls changed(part) for the parts of `area` where something changed after `since`: for
    // all of it when the journal no longer reaches back that far.
    template <class Changed>
    void ChangedSince(Moment since, const QRect& area, Changed&& changed) const
    {
        if (since < journalStart_) {
            changed(area);
            return;
        }
        // By index, and only as far as it reached: changed() may draw, and so add to it.
        for (std::size_t entry = since - journalStart_, end = journal_.size(); entry < end; ++entry) {
            const QRect part = Overlap(journal_[entry], area);
            if (!part.isEmpty())
                changed(part);
        }
    }

    // The changes to `picture` not yet shown, as rectangles in logical pixels, covering every
    // pixel that changed; afterwards none are pending.
    QRegion TakeToShow(const QImage& picture);

    // The picture was made anew: copies kept of its tiles no longer tell what was shown.
    void PictureRemade();

private:
    friend class TChangeRecord;

    // The rectangle round a tile's changed pixels; empty as made.
    struct Tile {
        int left = std::numeric_limits<int>::max();
        int top = std::numeric_limits<int>::max();
        int right = std::numeric_limits<int>::min();
        int bottom = std::numeric_limits<int>::min();
        bool Empty() const { return right < left; }
    };
    using TilePixels = std::array<QRgb, std::size_t{TileSize} * TileSize>;

    // Changed pixels from (left, top) to (right, bottom).
    void MarkTiles(int left, int top, int right, int bottom);
    // The same for pixels from (x, top) to (x, bottom), no coordinate negative.
    void MarkColumn(int x, int top, int bottom)
    {
        const int column = x >> TileShift;
        const int firstRow = top >> TileShift;
        const int lastRow = bottom >> TileShift;
        if (column >= tileColumns_ || lastRow >= tileRows_ || bottom < top) {
            MarkTiles(x, top, x, bottom);
            return;
        }
        Tile* tile = tiles_.data() + std::ptrdiff_t(firstRow) * tileColumns_ + column;
        for (int row = firstRow; row <= lastRow; ++row, tile += tileColumns_) {
            tile->left = std::min(tile->left, x);
            tile->right = std::max(tile->right, x);
            tile->top = std::min(tile->top, row == firstRow ? top : row << TileShift);
            tile->bottom = std::max(tile->bottom, row == lastRow ? bottom : (row << TileShift) + TileSize - 1);
        }
        firstDirtyRow_ = std::min(firstDirtyRow_, firstRow);
        lastDirtyRow_ = std::max(lastDirtyRow_, lastRow);
        firstDirtyColumn_ = std::min(firstDirtyColumn_, column);
        lastDirtyColumn_ = std::max(lastDirtyColumn_, column);
    }
    // Keeps a copy of each tile the row from (left, y) to (right, y) falls in that has no
    // change yet, before the row is changed.
    void KeepTiles(const QImage& picture, int y, int left, int right);
    void GrowTiles(int columns, int rows);
    using PictureRows = raster::PixelRows<const QRgb>;
    // The tile's rectangle: what its pixels differ in from their copy, if one was kept.
    QRect ChangedIn(std::size_t tile, int column, int row, const PictureRows& picture) const;
    void AddBand(int row, const PictureRows& picture);
    void AddToJournal(const QRect& changed);

    std::vector<Tile> tiles_;
    std::vector<int> keptCopy_; // for each tile, its copy in kept_, or -1
    int tileColumns_ = 0;
    int tileRows_ = 0;
    int firstDirtyRow_ = std::numeric_limits<int>::max();
    int lastDirtyRow_ = -1;
    int firstDirtyColumn_ = std::numeric_limits<int>::max();
    int lastDirtyColumn_ = -1;
    std::vector<TilePixels> kept_;
    std::vector<std::size_t> keptTiles_; // the tile each copy in kept_ is of
    std::size_t keptCount_ = 0;
    std::vector<QRect> shown_;

    std::vector<QRect> journal_;
    Moment journalStart_ = 0;
};

// The changes of one drawing operation, recorded as its pixels are written: the tiles, and the
// rectangle round them as one journal entry when the record ends.
class TChangeRecord {
public:
    // A record of changes that stand: each pixel is given its final value for the tick.
    explicit TChangeRecord(TChanges* changes)
        : changes_(changes)
    {
    }
    // A record of a drawing of `picture` that a later one may undo in the same tick: call
    // BeforeChanging() before changing pixels.
    TChangeRecord(TChanges* changes, const QImage& picture)
        : changes_(changes)
        , picture_(&picture)
    {
    }
    ~TChangeRecord();
    TChangeRecord(const TChangeRecord&) = delete;
    TChangeRecord& operator=(const TChangeRecord&) = delete;

    void BeforeChanging(int y, int left, int right)
    {
        if (changes_ && picture_)
            changes_->KeepTiles(*picture_, y, left, right);
    }

    // Changed pixels from (left, y) to (right, y), or from (x, top) to (x, bottom), or a
    // rectangle of them.
    void Row(int y, int left, int right)
    {
        if (!changes_)
            return;
        // Rows one under another that fall in the same tiles give those tiles the same
        // rectangles marked together as one by one: they are gathered until they do not.
        const int shift = TChanges::TileShift;
        if (!pending_.Empty() && y == pending_.bottom + 1 && y >> shift == pending_.top >> shift
            && left >> shift == pending_.left >> shift && right >> shift == pending_.right >> shift) {
            pending_ = {std::min(pending_.left, left), pending_.top, std::max(pending_.right, right), y};
            return;
        }
        MarkPending();
        pending_ = {left, y, right, y};
    }
    void Column(int x, int top, int bottom)
    {
        if (!changes_)
            return;
        // A plot records a column or two at a time, so this goes the short way.
        if (x >= 0 && top >= 0)
            changes_->MarkColumn(x, top, bottom);
        else
            changes_->MarkTiles(x, top, x, bottom);
        Extend(x, top, x, bottom);
    }
    void Add(const QRect& changed)
    {
        if (!changed.isEmpty())
            Add(changed.left(), changed.top(), changed.right(), changed.bottom());
    }

private:
    void Add(int left, int top, int right, int bottom)
    {
        if (!changes_)
            return;
        changes_->MarkTiles(left, top, right, bottom);
        Extend(left, top, right, bottom);
    }
    void MarkPending()
    {
        if (!pending_.Empty())
            Add(pending_.left, pending_.top, pending_.right, pending_.bottom);
        pending_ = TChanges::Tile();
    }
    void Extend(int left, int top, int right, int bottom)
    {
        bounds_.left = std::min(bounds_.left, left);
        bounds_.top = std::min(bounds_.top, top);
        bounds_.right = std::max(bounds_.right, right);
        bounds_.bottom = std::max(bounds_.bottom, bottom);
    }

    TChanges* changes_;
    const QImage* picture_ = nullptr;
    TChanges::Tile pending_; // rows gathered, not yet marked
    TChanges::Tile bounds_;
};
