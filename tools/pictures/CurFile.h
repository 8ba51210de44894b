#pragma once

// The Windows cursor container (.cur): one 32-bit image with its AND mask.

#include <QByteArray>
#include <QPoint>

class QImage;

namespace curfile {

// The image must be 32 x 32 or smaller; pixels with no alpha are marked transparent in the mask too.
QByteArray encode(const QImage& image, QPoint hotSpot);

} // namespace curfile
