#pragma once

// Small marks that name each view of the main window, cut into its background.

#include <QPainterPath>
#include <QRectF>

namespace emblems {

QPainterPath pickerTarget(const QRectF& box);
QPainterPath paintersPalette(const QRectF& box);
QPainterPath safeGrid(const QRectF& box);
QPainterPath framedPicture(const QRectF& box);
QPainterPath information(const QRectF& box);

} // namespace emblems
