// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing surface of a form: a pen, a brush, a font and a current position over the form's
// retained pixels. Coordinates are logical pixels of the client area, origin top left.
#pragma once

#include "platform/Colors.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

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

    // The logical area drawn on since the last call, so that only that part is shown again.
    QRect TakeDrawnArea();

private:
    struct TextKey {
        QString text;
        QString fontName;
        int size;
        TFontStyles style;
        QRgb color;
        QRgb background;
        qreal ratio;
        bool operator==(const TextKey&) const = default;
    };
    friend size_t qHash(const TextKey& key, size_t seed);

    const QImage& TextSprite(const TextKey& key);

    QImage& pixels_;
    QPoint penPos_;
    QRect drawn_;
    QHash<TextKey, QImage> textSprites_;
};
