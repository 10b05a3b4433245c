// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/RecordedPicture.h"

#include <algorithm>
#include <utility>

// Keeps a picture's pixels and the account of their changes in step when it is made, resized or
// drawn on. Resize swaps in a new picture and records what was not carried over; a record's end
// turns its gathered changes into one journal entry.
TRecordedPicture::TRecordedPicture(TDeviceSize size, double ratio, TPixel fill, TDevicePoint origin)
    : picture_(size, ratio, origin)
{
    picture_.Fill(fill);
}

TRecordedPicture::TRecordedPicture(TPicture pixels)
    : picture_(std::move(pixels))
{
}

TDeviceRect TRecordedPicture::Resize(TDeviceSize size, double ratio, TPixel fill)
{
    TPicture resized(size, ratio);
    resized.Fill(fill);
    TDeviceRect kept;
    if (!picture_.Null() && picture_.Ratio() == ratio) {
        kept = Overlap(picture_.Area(), resized.Area());
        for (int y = kept.Top; y < kept.Bottom; ++y)
            std::copy_n(picture_.Bits() + std::ptrdiff_t(y) * picture_.Stride(), kept.Width(),
                        resized.Bits() + std::ptrdiff_t(y) * resized.Stride());
    }
    picture_ = std::move(resized);
    // The rest changed without being drawn on: whatever was kept there is gone.
    changes_.PictureRemade();
    // Built only after the move, as it takes its rows from picture_.
    TChangeRecord record(*this, TChangeRecord::Final);
    const TDeviceRect all = picture_.Area();
    if (kept.Empty()) {
        record.Add(all);
        return kept;
    }
    // Growing 100 x 50 to 120 x 60 adds columns 100 to 119 beside the kept part, then rows 50 to
    // 59 across the full width.
    record.Add({kept.Right, 0, all.Right, kept.Bottom});
    record.Add({0, kept.Bottom, all.Right, all.Bottom});
    return kept;
}

TPicture TRecordedPicture::Release() &&
{
    return std::move(picture_);
}

TChangeRecord::~TChangeRecord()
{
    // First, because the rows still pending widen bounds_.
    MarkPending();
    if (!bounds_.Empty())
        changes_.AddToJournal(bounds_);
}
