#pragma once
// A window filled with a pattern in which every pixel differs from its
// neighbours, so that a block read one pixel off shows, and the comparison
// of what was read with what the pattern holds.

#include <QImage>
#include <QPainter>
#include <QRasterWindow>
#include <QString>

inline QRgb PatternAt(int x, int y) { return qRgb((x * 7) & 255, (y * 5 + x / 37) & 255, (x * 3 + y * 11) & 255); }

inline QImage Pattern(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, PatternAt(x, y));
    return image;
}

class PatternWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, Pattern(size())); }
};

// Where `image` differs from `expected`, as text; empty when they agree.
inline QString Difference(const QImage& image, const QImage& expected)
{
    if (image.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(image.width())
            .arg(image.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("first difference at (%1, %2): %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(image.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return {};
}
