// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture whose every change is recorded: a form's retained picture, which the front end is
// shown only where it changed, and which drawings kept from tick to tick ask what changed under
// them since (platform/core/Changes.h). A pixel written past the record would be shown late or
// never, and a kept drawing would skip a repaint it needs; so the picture's pixels can be written
// only through a TChangeRecord, which records each change as it is made.
#pragma once

#include "platform/core/Changes.h"
#include "platform/core/Geometry.h"
#include "platform/core/Picture.h"

#include <span>

class TRecordedPicture {
public:
    TRecordedPicture() = default;
    TRecordedPicture(TDeviceSize size, double ratio, TPixel fill, TDevicePoint origin = {});
    // Starts as these pixels, with nothing changed yet.
    explicit TRecordedPicture(TPicture pixels);

    const TPicture& Pixels() const { return picture_; }
    double Ratio() const { return picture_.Ratio(); }
    TDeviceRect Area() const { return picture_.Area(); }

    // The journal of what changed (Changes::Now, Changes::ChangedSince).
    const TChanges& Changes() const { return changes_; }
    // The changed parts not yet shown, in logical pixels; afterwards none are pending.
    std::span<const TRect> TakeToShow() { return changes_.TakeToShow(picture_); }

    // Makes the picture `size` at `ratio`. At the same ratio what was drawn stays where it was
    // and the rest is `fill`; at another ratio all of it is. Returns the part that stayed.
    TDeviceRect Resize(TDeviceSize size, double ratio, TPixel fill);

    // The pixels, for a picture drawn on its own that no one is shown (a plot's background).
    TPicture Release() &&;

private:
    friend class TChangeRecord;

    TPicture picture_;
    TChanges changes_;
};

// The changes of one drawing operation on a recorded picture, recorded as its pixels are
// written: the tiles, and the rectangle round them as one journal entry when the record ends.
class TChangeRecord {
public:
    enum Kind {
        // Each pixel is given its final value for the tick.
        Final,
        // A later drawing may undo the change in the same tick (a control painted over a line):
        // call BeforeChanging() before changing pixels, so what is shown is what differs.
        MayBeUndone,
    };

    TChangeRecord(TRecordedPicture& picture, Kind kind)
        : picture_(picture)
        , changes_(picture.changes_)
        , rows_(picture.picture_)
        , kind_(kind)
    {
    }
    ~TChangeRecord();
    TChangeRecord(const TChangeRecord&) = delete;
    TChangeRecord& operator=(const TChangeRecord&) = delete;

    // The pixels to write, by picture coordinates.
    const TPixelRows<TPixel>& Rows() const { return rows_; }
    const TPicture& Picture() const { return picture_.picture_; }

    // Row y's pixels from `first` up to `end` are about to change.
    void BeforeChanging(int y, int first, int end)
    {
        if (kind_ == MayBeUndone)
            changes_.CopyTilesBeforeChange(picture_.picture_, y, {first, end});
    }

    // Changed pixels: of row y from `first` up to `end`; of column x from `top` up to `end`; of
    // a rectangle.
    void Row(int y, int first, int end)
    {
        // Rows one under another that fall in the same tiles give those tiles the same
        // rectangles marked together as one by one: they are gathered until they do not.
        const int shift = TChanges::TileShift;
        if (!pending_.Empty() && y == pending_.Bottom && y >> shift == pending_.Top >> shift
            && first >> shift == pending_.Left >> shift && (end - 1) >> shift == (pending_.Right - 1) >> shift) {
            pending_ = {std::min(pending_.Left, first), pending_.Top, std::max(pending_.Right, end), y + 1};
            return;
        }
        MarkPending();
        pending_ = {first, y, end, y + 1};
    }
    void Column(int x, int top, int end)
    {
        // A plot records a column or two at a time, so this goes the short way.
        if (x >= 0 && top >= 0)
            changes_.MarkColumn(x, top, end);
        else
            changes_.MarkTiles({x, top, x + 1, end});
        bounds_ = Including(bounds_, {x, top, x + 1, end});
    }
    void Add(const TDeviceRect& changed)
    {
        if (changed.Empty())
            return;
        changes_.MarkTiles(changed);
        bounds_ = Including(bounds_, changed);
    }

private:
    void MarkPending()
    {
        Add(pending_);
        pending_ = TDeviceRect::NoneYet();
    }

    TRecordedPicture& picture_;
    TChanges& changes_;
    TPixelRows<TPixel> rows_;
    Kind kind_;
    TDeviceRect pending_ = TDeviceRect::NoneYet(); // rows gathered, not yet marked
    TDeviceRect bounds_ = TDeviceRect::NoneYet();
};
