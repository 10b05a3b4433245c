// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a picture's changes hand the front end: every changed pixel, in bands of at most one row
// of tiles, nothing for a change that a later drawing undid in the same tick; and what the
// journal tells a drawing that is kept from tick to tick.
#include "platform/core/Canvas.h"
#include "platform/core/Changes.h"
#include "platform/core/RecordedPicture.h"
#include "tests/headless/Pictures.h"
#include "tests/headless/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

using namespace pictures;

namespace {

TRecordedPicture Picture(int width, int height)
{
    return TRecordedPicture({width, height}, 1, White);
}

// The bounding rectangle of what is shown.
TRect BoundsOfShown(std::span<const TRect> shown)
{
    TRect bounds;
    for (const TRect& rect : shown)
        bounds = Union(bounds, rect);
    return bounds;
}

std::vector<TDeviceRect> ChangedSince(const TRecordedPicture& picture, TChanges::Moment since, const TDeviceRect& area)
{
    std::vector<TDeviceRect> parts;
    picture.Changes().ChangedSince(since, area, [&parts](const TDeviceRect& part) { parts.push_back(part); });
    return parts;
}

TEST(Changes, ShownBandsCoverEveryChangedPixel)
{
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message() << "fills and lines " << seed);
        TSeededRandom random(seed);
        TRecordedPicture picture = Picture(150, 120);
        TCanvas canvas(picture);
        for (int tick = 0; tick < 30; ++tick) {
            const TPicture before = picture.Pixels().Copy();
            for (int drawing = 0; drawing < 6; ++drawing) {
                const TColor color = random.Below(2) ? clRed : clWhite;
                canvas.Brush.Color = color;
                canvas.Pen = {color, random.Between(1, 4)};
                const int x = random.Between(-10, 150);
                const int y = random.Between(-10, 120);
                if (random.Below(2)) {
                    canvas.FillRect({x, y, x + random.Between(1, 40), y + random.Between(1, 40)});
                } else {
                    canvas.MoveTo(x, y);
                    canvas.LineTo(random.Between(-10, 160), random.Between(-10, 130));
                }
            }
            const std::span<const TRect> shown = picture.TakeToShow();
            for (int y = 0; y < 120; ++y)
                for (int x = 0; x < 150; ++x)
                    if (picture.Pixels().Pixel(x, y) != before.Pixel(x, y)) {
                        ASSERT_TRUE(Covers(shown, x, y)) << x << "," << y << " not shown";
                    }
            const auto crossesTileRows = [](const TRect& rect) {
                return rect.Top / TChanges::TileSize != (rect.Bottom - 1) / TChanges::TileSize;
            };
            ASSERT_FALSE(std::any_of(shown.begin(), shown.end(), crossesTileRows)) << "a band reaches over two rows of tiles";
        }
    }
}

TEST(Changes, ChangeUndoneInTheSameTickIsNotShown)
{
    TRecordedPicture picture = Picture(100, 80);
    TCanvas canvas(picture);
    canvas.Brush.Color = clBlack;
    canvas.FillRect({10, 10, 60, 50});
    canvas.Brush.Color = clWhite;
    canvas.FillRect({0, 0, 100, 80});
    EXPECT_TRUE(picture.TakeToShow().empty());

    // Undone only in part: what stays changed is shown, in the tile it is in.
    canvas.Brush.Color = clBlack;
    canvas.FillRect({10, 10, 60, 50});
    canvas.Brush.Color = clWhite;
    canvas.FillRect({10, 10, 60, 49});
    EXPECT_EQ(BoundsOfShown(picture.TakeToShow()), (TRect{10, 49, 60, 50}));
}

TEST(Changes, DrawingWhatIsThereShowsNothing)
{
    TRecordedPicture picture = Picture(100, 80);
    TCanvas canvas(picture);
    canvas.Brush.Color = clWhite;
    canvas.FillRect({0, 0, 100, 80});
    canvas.Pen.Color = clWhite;
    canvas.MoveTo(5, 5);
    canvas.LineTo(90, 70);
    EXPECT_TRUE(picture.TakeToShow().empty());
}

TEST(Changes, JournalTellsWhatChangedSince)
{
    TRecordedPicture picture = Picture(100, 80);
    TCanvas canvas(picture);
    const TChanges::Moment start = picture.Changes().Now();
    canvas.Brush.Color = clBlue;
    canvas.FillRect({10, 10, 30, 20});
    const TChanges::Moment afterFill = picture.Changes().Now();
    canvas.Pen.Color = clRed;
    canvas.MoveTo(50, 40);
    canvas.LineTo(60, 40);

    using Parts = std::vector<TDeviceRect>;
    EXPECT_EQ(ChangedSince(picture, start, {0, 0, 20, 80}), (Parts{{10, 10, 20, 20}}));
    EXPECT_EQ(ChangedSince(picture, afterFill, {0, 0, 40, 80}), Parts{});
    EXPECT_EQ(ChangedSince(picture, afterFill, {0, 0, 100, 80}), (Parts{{50, 40, 61, 41}}));
    EXPECT_EQ(ChangedSince(picture, picture.Changes().Now(), {0, 0, 100, 80}), Parts{});
}

// The journal keeps a few dozen ticks: what asks about an older moment is told that all of its
// area changed, and so draws itself again in full.
TEST(Changes, JournalTooShortTellsEverythingChanged)
{
    TRecordedPicture picture = Picture(100, 80);
    TCanvas canvas(picture);
    const TChanges::Moment start = picture.Changes().Now();
    for (int tick = 0; tick < 2000; ++tick) {
        canvas.Brush.Color = tick % 2 ? clBlue : clRed;
        canvas.FillRect({0, 0, 2, 2});
        picture.TakeToShow();
    }
    const TDeviceRect area{50, 50, 60, 60};
    EXPECT_EQ(ChangedSince(picture, start, area), std::vector<TDeviceRect>{area});
}

} // namespace
