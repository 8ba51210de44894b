#pragma once
// A stretched plain copy by nearest neighbour that touches only the target
// pixels it covers, whatever the stretch: the cost follows the target's
// pixels, not the source's size or the zoom.

#include <QImage>
#include <QRect>
#include <QRectF>

#include <optional>

namespace viewer {

// Copies `from` (a rectangle of `source`, in source pixels, fractions
// allowed) onto `to` (in target pixels) of `target`, a 32-bit image. Each
// target pixel takes the source pixel under its centre; target pixels whose
// centre falls outside the source image take `outside`, or are left alone
// without it. Returns the target pixels painted (empty when none).
QRect StretchNearest(const QImage& source, const QRectF& from, QImage& target, const QRectF& to,
                     std::optional<QRgb> outside = std::nullopt);

} // namespace viewer
