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

// The source index under the centre of target index `t`; -1 outside the source.
int SourceIndex(int t, double from, double to, double scale, int count)
{
    const double s = std::floor(from + (t + 0.5 - to) * scale);
    return s >= 0 && s < count ? int(s) : -1;
}

// The range of indices in [first, last) whose entry in `indices` is not -1.
std::pair<int, int> Inside(const std::vector<int>& indices, int first)
{
    const auto begin = std::find_if(indices.begin(), indices.end(), [](int i) { return i >= 0; });
    const auto end = std::find_if(indices.rbegin(), indices.rend(), [](int i) { return i >= 0; }).base();
    if (begin >= end)
        return {first, first};
    return {first + int(begin - indices.begin()), first + int(end - indices.begin())};
}

} // namespace

QRect StretchNearest(const QImage& source, const QRectF& from, QImage& target, const QRectF& to,
                     std::optional<QRgb> outside)
{
    if (source.isNull() || target.isNull() || from.width() <= 0 || from.height() <= 0 || to.width() <= 0
        || to.height() <= 0)
        return {};
    const QImage pixels = source.depth() == 32 ? source : source.convertToFormat(QImage::Format_RGB32);
    const double scaleX = from.width() / to.width();
    const double scaleY = from.height() / to.height();
    const auto [x0, x1] = Covered(to.x(), to.width(), target.width());
    const auto [y0, y1] = Covered(to.y(), to.height(), target.height());

    // The source column of each target column, and row of each target row.
    std::vector<int> columns;
    columns.reserve(x1 - x0);
    for (int x = x0; x < x1; ++x)
        columns.push_back(SourceIndex(x, from.x(), to.x(), scaleX, pixels.width()));
    std::vector<int> rows;
    rows.reserve(y1 - y0);
    for (int y = y0; y < y1; ++y)
        rows.push_back(SourceIndex(y, from.y(), to.y(), scaleY, pixels.height()));

    // Without a colour for them, the pixels outside the source are not touched.
    const auto [painted0, painted1] = outside ? std::pair(x0, x1) : Inside(columns, x0);
    const auto [rows0, rows1] = outside ? std::pair(y0, y1) : Inside(rows, y0);
    if (painted0 >= painted1 || rows0 >= rows1)
        return {};
    const QRgb fill = outside.value_or(0) | 0xFF000000;
    for (int y = rows0; y < rows1; ++y) {
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        const int sy = rows[y - y0];
        if (sy < 0) {
            std::fill(out + painted0, out + painted1, fill);
            continue;
        }
        const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(sy));
        for (int x = painted0; x < painted1; ++x) {
            const int sx = columns[x - x0];
            if (sx >= 0)
                out[x] = in[sx] | 0xFF000000;
            else if (outside)
                out[x] = fill;
        }
    }
    return QRect(QPoint(painted0, rows0), QPoint(painted1 - 1, rows1 - 1));
}

} // namespace viewer
