// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/ZoomedStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

TZoomedStyle::TZoomedStyle()
    // A proxy owns the style it draws with: the application's own, made again by name.
    : QProxyStyle(QApplication::style()->name())
{
}

int TZoomedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_DefaultFrameWidth:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_FocusFrameHMargin:
    case PM_FocusFrameVMargin:
    case PM_ButtonMargin:
        return static_cast<int>(std::lround(base * zoom_));
    default:
        return base;
    }
}

void TZoomedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    const QRect place = option ? option->rect : QRect();
    // A primitive the style draws as part of another is on the layer already.
    if (zoom_ == 1 || !painter || place.isEmpty() || onLayer_) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Drawn as on a screen z times as dense, the size it has at zoom 1 filling the place's
    // pixels one for one: styles draw their lines and cached pictures at a device's own
    // density, where a painter merely scaled would stretch them.
    const qreal screen = painter->device()->devicePixelRatioF();
    QImage layer(place.size() * screen, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    layer.setDevicePixelRatio(screen * zoom_);
    const QSize unzoomed(std::max(1, static_cast<int>(std::lround(place.width() / zoom_))),
                         std::max(1, static_cast<int>(std::lround(place.height() / zoom_))));
    {
        QPainter onLayer(&layer);
        onLayer.setRenderHints(painter->renderHints());
        // Every kind of option has the rectangle of QStyleOption: changed for the call and put back.
        auto& shared = const_cast<QStyleOption&>(*option);
        shared.rect = QRect(QPoint(0, 0), unzoomed);
        onLayer_ = true;
        QProxyStyle::drawPrimitive(element, option, &onLayer, widget);
        onLayer_ = false;
        shared.rect = place;
    }
    layer.setDevicePixelRatio(screen);
    painter->drawImage(place.topLeft(), layer);
}
