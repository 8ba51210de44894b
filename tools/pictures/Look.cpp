/*
 * Implements the shared drawing helpers: colour mixing, rounded paths, and the paper effects of
 * recesses, grooves, engraved marks and lifted plates. Soft shadows come from a private pipeline:
 * silhouette paints a path in one colour on a transparent image the size of the painter's device,
 * blurred box-blurs that image, and the result is drawn at the device origin, clipped to the shape
 * for an inner shadow. Each public painting function saves and restores the painter's state, so
 * callers keep their pen, brush and render hints.
 */
#include "Look.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <vector>

namespace look {

QColor mixed(const QColor& from, const QColor& to, qreal amount)
{
    // Linear blend per channel, alpha included: amount 0 gives from and 1 gives to; blending 200
    // toward 100 at 0.25 gives qRound(200 - 25) = 175.
    const auto channel = [amount](int a, int b) { return qRound(a + (b - a) * amount); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()),
                  channel(from.alpha(), to.alpha()));
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

namespace {

// One pass of a running-sum box blur along a line of `count` pixels `stride` apart.
void blurLine(QRgb* first, int count, int stride, int radius)
{
    // The line is copied because results are written back in place while later windows still need
    // the original values.
    std::vector<QRgb> line(count);
    for (int i = 0; i < count; ++i)
        line[i] = first[i * stride];
    // Clamping repeats the end pixels beyond the line, so the edges are not pulled toward
    // transparent.
    const auto at = [&](int i) { return line[std::clamp(i, 0, count - 1)]; };
    const int window = 2 * radius + 1;
    std::array<int, 4> sum{};
    const auto add = [&sum](QRgb pixel, int sign) {
        sum[0] += sign * qAlpha(pixel);
        sum[1] += sign * qRed(pixel);
        sum[2] += sign * qGreen(pixel);
        sum[3] += sign * qBlue(pixel);
    };
    // Primes the sum with the window around pixel 0; with radius 2 that is line[0] three times,
    // then line[1] and line[2].
    for (int i = -radius; i <= radius; ++i)
        add(at(i), 1);
    for (int i = 0; i < count; ++i) {
        // Integer division truncates each channel average. After writing, the window slides one
        // step: the pixel at i + radius + 1 enters and the one at i - radius leaves, so each pixel
        // costs two updates whatever the radius.
        first[i * stride] = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
        add(at(i + radius + 1), 1);
        add(at(i - radius), -1);
    }
}

// Box blur, three passes: close enough to a Gaussian for soft shadows.
QImage blurred(const QImage& image, int radius)
{
    // Working premultiplied averages colour weighted by alpha, so transparent pixels lend no
    // colour to the shadow. Rows are stepped by width because each 32-bit scan line is exactly
    // width pixels long.
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    auto* pixels = reinterpret_cast<QRgb*>(result.bits());
    const int width = result.width();
    const int height = result.height();
    // Each of the three passes blurs all rows and then all columns.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            blurLine(pixels + y * width, width, 1, radius);
        for (int x = 0; x < width; ++x)
            blurLine(pixels + x, height, width, radius);
    }
    return result;
}

// A shape's silhouette in one colour on a transparent image of the given size.
QImage silhouette(const QPainterPath& shape, QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, colour);
    painter.end();
    return image;
}

QSize deviceSize(const QPainter& painter) { return QSize(painter.device()->width(), painter.device()->height()); }

// Everything outside the shape, shifted down and blurred, seen through the shape.
void paintInnerShadow(QPainter& painter, const QPainterPath& shape)
{
    const QSize size = deviceSize(painter);
    QPainterPath outside;
    // The outer rectangle reaches 20 pixels past the device on every side, so near the image edges
    // the blur has shadow to draw from instead of fading out.
    outside.addRect(QRectF(QPointF(-20, -20), QSizeF(size) + QSizeF(40, 40)));
    // Moving the hole down 1.5 pixels leaves a band of outside inside the shape's upper rim, which
    // becomes the shadow there once blurred.
    outside = outside.subtracted(shape.translated(0, 1.5));
    const QImage shadow = blurred(silhouette(outside, size, QColor(40, 36, 30, 100)), 2);
    painter.save();
    painter.setClipPath(shape);
    painter.drawImage(0, 0, shadow);
    painter.restore();
}

} // namespace

void paintRecess(QPainter& painter, const QPainterPath& shape, const QColor& fill)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The light lip is the outline drawn one pixel lower before the fill; the fill then hides all
    // of it except the part below the shape's lower edge.
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape.translated(0, 1));
    painter.fillPath(shape, fill);
    // The shadow goes on after the fill so it darkens it, and the dark outline goes last, over
    // both.
    paintInnerShadow(painter, shape);
    painter.setPen(QPen(QColor(60, 55, 45, 52), 1.0));
    painter.drawPath(shape);
    painter.restore();
}

void paintGrooveLine(QPainter& painter, int y, int fromX, int toX)
{
    painter.save();
    // Antialiasing off keeps each 1-pixel line on a single row: dark at y, light at y + 1.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(60, 55, 45, 55));
    painter.drawLine(fromX, y, toX, y);
    painter.setPen(QColor(255, 255, 255, 190));
    painter.drawLine(fromX, y + 1, toX, y + 1);
    painter.restore();
}

void paintEngraved(QPainter& painter, const QPainterPath& mark, const QColor& ink)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(mark.translated(0, 1), QColor(255, 255, 255, 170));
    painter.fillPath(mark, ink);
    painter.restore();
}

void paintLiftedPlate(QPainter& painter, const QPainterPath& plate)
{
    const QSize size = deviceSize(painter);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow is the plate moved one pixel down in translucent hover ink, blurred with radius
    // 1, drawn before the face so the face covers all but its fringe.
    painter.drawImage(0, 0, blurred(silhouette(plate.translated(0, 1), size, withAlpha(kHoverInk, 120)), 1));
    const QRectF bounds = plate.boundingRect();
    QLinearGradient face(bounds.topLeft(), bounds.bottomLeft());
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(0xe6, 0xee, 0xf7));
    painter.fillPath(plate, face);
    painter.setPen(QPen(withAlpha(kHoverInk, 150), 1.0));
    painter.drawPath(plate);
    painter.restore();
}

QFont captionFont(int pixelSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace look
