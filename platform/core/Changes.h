// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pixels of a recorded picture that changed, in device pixels, kept for two readers.
//
// The front end is told only what changed, in a few rectangles that cover the changed pixels
// closely. Each rectangle costs the toolkit and the display a request of its own, and every row
// of it a copy of its own, besides its pixels; so changes are gathered in tiles of 16 x 16
// pixels, each keeping the rectangle round its changed pixels, and each row of tiles is handed
// over as one band: its rectangles share a top and a bottom, and neighbours are joined unless a
// wide gap lies between. A drawing that another may undo in the same tick (a line a control is
// then painted over) first copies the tiles it changes, so that what is shown is what differs
// from that copy.
//
// Drawing kept from tick to tick (a caption, a plot's background) asks the journal whether
// anything changed under it since it was drawn, so as to be drawn again only there. The journal
// holds each drawing operation's rectangle round its changed pixels, as many as a few dozen
// ticks bring; what asks about an older moment is told that everything changed.
//
// Only a TChangeRecord (platform/core/RecordedPicture.h) marks changes, as it writes them.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Picture.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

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
    void ChangedSince(Moment since, const TDeviceRect& area, Changed&& changed) const
    {
        if (since < journalStart_) {
            changed(area);
            return;
        }
        // By index, and only as far as it reached: changed() may draw, and so add to it.
        for (std::size_t entry = since - journalStart_, end = journal_.size(); entry < end; ++entry) {
            const TDeviceRect part = Overlap(journal_[entry], area);
            if (!part.Empty())
                changed(part);
        }
    }

    // The changes to `picture` not yet shown, as rectangles in logical pixels, covering every
    // pixel that changed; afterwards none are pending. The rectangles stay until the next call.
    std::span<const TRect> TakeToShow(const TPicture& picture);

    // The picture was made anew: copies of its tiles no longer tell what was shown.
    void PictureRemade();

private:
    friend class TChangeRecord;

    using TilePixels = std::array<TPixel, std::size_t{TileSize} * TileSize>;
    using PictureRows = TPixelRows<const TPixel>;

    // Changed pixels in `area`.
    void MarkTiles(const TDeviceRect& area);
    // The same for pixels of column x from row `top` up to `end`, no coordinate negative.
    void MarkColumn(int x, int top, int end)
    {
        const int column = x >> TileShift;
        const int firstRow = top >> TileShift;
        const int lastRow = (end - 1) >> TileShift;
        if (column >= tileColumns_ || lastRow >= tileRows_ || end <= top) {
            MarkTiles({x, top, x + 1, end});
            return;
        }
        TDeviceRect* tile = tiles_.data() + std::ptrdiff_t(firstRow) * tileColumns_ + column;
        for (int row = firstRow; row <= lastRow; ++row, tile += tileColumns_) {
            const int rowTop = row == firstRow ? top : row << TileShift;
            const int rowEnd = row == lastRow ? end : (row + 1) << TileShift;
            *tile = Including(*tile, {x, rowTop, x + 1, rowEnd});
        }
        dirtyRows_ = Including(dirtyRows_, TSpan{firstRow, lastRow + 1});
        dirtyColumns_ = Including(dirtyColumns_, column);
    }
    // Copies each tile that the pixels of row y from `columns` fall in and that has no change
    // yet, before those pixels change.
    void CopyTilesBeforeChange(const TPicture& picture, int y, TSpan columns);
    void GrowTiles(int columns, int rows);
    // The tile's rectangle: what its pixels differ in from their copy, if one was made.
    TDeviceRect ChangedIn(std::size_t tile, int column, int row, const PictureRows& picture) const;
    void AddBand(int row, const PictureRows& picture);
    void AddToJournal(const TDeviceRect& changed);

    // For each tile, the rectangle round its changed pixels; NoneYet() when none changed.
    std::vector<TDeviceRect> tiles_;
    std::vector<int> copyOfTile_; // for each tile, its copy in tileCopies_, or -1
    int tileColumns_ = 0;
    int tileRows_ = 0;
    TSpan dirtyRows_ = TSpan::NoneYet();    // of tiles
    TSpan dirtyColumns_ = TSpan::NoneYet(); // of tiles
    std::vector<TilePixels> tileCopies_;
    std::vector<std::size_t> tileOfCopy_; // the tile each copy in tileCopies_ is of
    std::size_t copyCount_ = 0;
    std::vector<TDeviceRect> shown_;
    std::vector<TRect> shownLogical_;

    std::vector<TDeviceRect> journal_;
    Moment journalStart_ = 0;
};
