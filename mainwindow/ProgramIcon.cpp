/*
 * Renders the icon into a square image of `size` pixels: a white rounded tile with a blue-grey
 * border, and three discs whose overlaps mix by multiplication.
 */
#include "mainwindow/ProgramIcon.h"

#include <QPainter>

QImage DrawProgramIcon(int size)
{
    // Three overlapping discs of red, green and blue on a white tile.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The corners outside the rounded tile stay transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x56, 0x78, 0xA8));
    painter.setBrush(Qt::white);
    // The half-pixel offset puts the one-pixel border on pixel centres; for size 48 the corner
    // radius is 8.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 6.0, size / 6.0);
    painter.setPen(Qt::NoPen);
    // Where discs overlap, their colours multiply and darken.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    const double r = size * 0.27;
    const QPointF centres[] = {{size * 0.5, size * 0.36}, {size * 0.36, size * 0.62}, {size * 0.64, size * 0.62}};
    const QColor inks[] = {QColor(255, 90, 90), QColor(90, 220, 90), QColor(90, 120, 255)};
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(inks[i]);
        painter.drawEllipse(centres[i], r, r);
    }
    return image;
}
