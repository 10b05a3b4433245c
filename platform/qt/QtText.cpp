// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtText.h"

#include "platform/core/NativeText.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>

namespace {

// Stand-ins with the same metrics for the Windows faces the layouts name.
void InstallFontSubstitutes()
{
    const QStringList sansSerif{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Arial"), sansSerif);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sansSerif);
}

// Pixel pictures: text is drawn without antialiasing, like every other canvas operation.
QFont CanvasFont(const TFont& font)
{
    QFont result = ToQFont(font);
    result.setStyleStrategy(QFont::NoAntialias);
    return result;
}

} // namespace

QFont ToQFont(const TFont& font)
{
    // The static's initialiser runs once, on the first call, so the substitutes are in place
    // before any font made here is looked up; the comma expression only gives it a value to hold.
    static const bool substitutesInstalled = (InstallFontSubstitutes(), true);
    Q_UNUSED(substitutesInstalled);
    QFont result(QString::fromStdString(font.Name));
    // Sized in pixels, not points, so the screen's own DPI does not change the text.
    // TQtWindow::SetFont replaces this height with the zoomed one.
    result.setPixelSize(PixelHeight(font.Size));
    result.setBold((font.Style & fsBold) != 0);
    result.setItalic((font.Style & fsItalic) != 0);
    result.setUnderline((font.Style & fsUnderline) != 0);
    result.setStrikeOut((font.Style & fsStrikeOut) != 0);
    return result;
}

TPicture RasteriseText(const TFont& font, std::string_view text, TPixel ink, TPixel background, double ratio)
{
    const QFont qtFont = CanvasFont(font);
    const QFontMetrics metrics(qtFont);
    // The length is passed because a string_view need not end in a null.
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Empty text has no advance; a width of at least 1 keeps the picture from being empty.
    const QSize cell(std::max(metrics.horizontalAdvance(string), 1), metrics.height());
    // Rounded to whole device pixels: a cell of 41 by 15 at ratio 1.5 gives 61.5 by 22.5, so 62 by
    // 23.
    const QSize device = (QSizeF(cell) * ratio).toSize();
    TPicture picture({device.width(), device.height()}, ratio);
    picture.Fill(background);
    // Qt draws straight into the picture's pixels.
    QImage image(reinterpret_cast<uchar*>(picture.Bits()), device.width(), device.height(),
                 static_cast<qsizetype>(picture.Stride() * sizeof(TPixel)), QImage::Format_ARGB32_Premultiplied);
    // From here the painter works in the cell's units, and Qt scales the glyphs by the ratio.
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setFont(qtFont);
    painter.setPen(QColor::fromRgb(ink));
    // drawText places the baseline, so the ascent puts the line's top at row 0.
    painter.drawText(0, metrics.ascent(), string);
    return picture;
}
