#include "StretchNearest.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace viewer {

namespace {

// The first and past-the-last target index (from 0 to `count`) whose centre
// lies in [start, start + length).
std::pair<int, int> Covered(double start, double length, int count)
{
    const int first = std::max(0, int(std::ceil(start - 0.5)));
    const int last = std::min(count, int(std::ceil(start + length - 0.5)));
    return {first, std::max(first, last)};
}

} // namespace

QRect StretchNearest(const QImage& source, const QRectF& from, QImage& target, const QRectF& to)
{
    if (source.isNull() || target.isNull() || from.width() <= 0 || from.height() <= 0 || to.width() <= 0
        || to.height() <= 0)
        return {};
    const QImage pixels = source.depth() == 32 ? source : source.convertToFormat(QImage::Format_RGB32);
    const double scaleX = from.width() / to.width();
    const double scaleY = from.height() / to.height();
    const auto [x0, x1] = Covered(to.x(), to.width(), target.width());
    const auto [y0, y1] = Covered(to.y(), to.height(), target.height());

    // The source column of each target column; -1 outside the source.
    std::vector<int> columns;
    columns.reserve(x1 - x0);
    int painted0 = x1, painted1 = x0;
    for (int x = x0; x < x1; ++x) {
        const double sx = std::floor(from.x() + (x + 0.5 - to.x()) * scaleX);
        const bool inside = sx >= 0 && sx < pixels.width();
        columns.push_back(inside ? int(sx) : -1);
        if (inside) {
            painted0 = std::min(painted0, x);
            painted1 = x + 1;
        }
    }
    if (painted0 >= painted1)
        return {};

    int rows0 = y1, rows1 = y0;
    for (int y = y0; y < y1; ++y) {
        const double sy = std::floor(from.y() + (y + 0.5 - to.y()) * scaleY);
        if (sy < 0 || sy >= pixels.height())
            continue;
        rows0 = std::min(rows0, y);
        rows1 = y + 1;
        const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(int(sy)));
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = painted0; x < painted1; ++x) {
            const int sx = columns[x - x0];
            if (sx >= 0)
                out[x] = in[sx] | 0xFF000000;
        }
    }
    if (rows0 >= rows1)
        return {};
    return QRect(QPoint(painted0, rows0), QPoint(painted1 - 1, rows1 - 1));
}

} // namespace viewer
