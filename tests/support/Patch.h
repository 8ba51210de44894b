#pragma once
// A window of the test's own standing for another program's: borderless,
// placed exactly, painted in one colour or by a function of its pixels.

#include <QPainter>
#include <QWidget>

#include <functional>

class Patch : public QWidget {
public:
    // `colourAt` gives the colour value (0x00BBGGRR) of each pixel.
    Patch(const QRect& place, std::function<int32_t(int x, int y)> colourAt)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
        , mColourAt(std::move(colourAt))
    {
        setGeometry(place);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QImage image(size(), QImage::Format_RGB32);
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x) {
                const int32_t c = mColourAt(x, y);
                image.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
            }
        QPainter(this).drawImage(0, 0, image);
    }

private:
    std::function<int32_t(int, int)> mColourAt;
};
