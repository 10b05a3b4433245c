// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing surface of a form: a pen, a brush, a font and a current position over the form's
// retained pixels. Coordinates are logical pixels of the client area, origin top left. Every
// pixel whose value a drawing changes is recorded in Changes(), which is what the form shows
// again. The demos draw the same lines and captions at the same places on every tick: a fill,
// a horizontal or vertical line or a text drawn again exactly as before is redrawn only where
// something changed the picture since.
#pragma once

#include "platform/Changes.h"
#include "platform/Colors.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

enum TBrushStyle { bsSolid, bsClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = int;

struct TFont {
    QString Name = QStringLiteral("Arial");
    int Size = 8; // points; 12 points is a character height of 16 pixels
    TFontStyles Style = 0;
    TColor Color = clBlack;
};

// Right and bottom edges are exclusive, as in FillRect.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The Qt font for a canvas or window font; character height in pixels at 96 per inch.
QFont ToQFont(const TFont& font);

class TCanvas {
public:
    explicit TCanvas(QImage& pixels);

    TPen Pen;
    TBrush Brush;
    TFont Font;

    void MoveTo(int x, int y);
    // A line from the current position to (x, y), both ends drawn; (x, y) becomes current.
    void LineTo(int x, int y);
    void FillRect(const TRect& rect);
    // Text with its top left corner at (x, y); with a solid brush each character cell is
    // filled with the brush colour first.
    void TextOut(int x, int y, const QString& text);

    QPoint PenPos() const { return penPos_; }

    // The pixels drawn on, and the record of what changed in them.
    QImage& Pixels() { return pixels_; }
    TChanges& Changes() { return changes_; }

private:
    // What makes a text's cell; the cheap fields first, so that most keys differ early.
    struct TextKey {
        int size;
        TFontStyles style;
        QRgb color;
        QRgb background;
        qreal ratio;
        QString text;
        QString fontName;
        bool operator==(const TextKey& other) const;
    };

    // A text's finished cell, and where it was copied to and when.
    struct TextSprite {
        TextKey key;
        QImage image;
        struct Placement {
            QPoint topLeft;
            TChanges::Moment copied;
        };
        std::vector<Placement> placements;
    };

    // A rectangle of one colour as last drawn.
    struct RepeatedFill {
        QRect area;
        QRgb color;
        TChanges::Moment filled;
    };

    TextSprite& SpriteFor(const TextKey& key);
    void Fill(const QRect& device, QRgb color);
    // Calls draw(clip) for the parts of `area` that changed since `drawn`, which becomes now.
    template <class Draw>
    void RedrawChanged(TChanges::Moment& drawn, const QRect& area, Draw&& draw);

    QImage& pixels_;
    TChanges changes_;
    QPoint penPos_;
    std::vector<TextSprite> textSprites_;
    std::vector<RepeatedFill> repeatedFills_;
};
