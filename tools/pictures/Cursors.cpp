#include "Cursors.h"

#include "CurFile.h"
#include "Files.h"

#include <QPainter>
#include <QPainterPath>

namespace cursors {

namespace {

constexpr QSize kCursorSize{32, 32};
// The index finger spans the columns 9 to 15 and ends in row 1.
constexpr QPoint kFingertip{12, 1};
// The picked pixel, with as much room round it on each side.
constexpr QPoint kRingCentre{15, 15};

struct Cursor {
    QImage image;
    QPoint hotSpot;
};

QImage blankCursor()
{
    QImage image(kCursorSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Outlines lie on pixel centres (x.5) so that one-pixel strokes stay crisp.
QPainterPath roundedBox(qreal left, qreal top, qreal right, qreal bottom, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(left, top), QPointF(right, bottom)), radius, radius);
    return path;
}

QPainterPath thumb()
{
    QPainterPath path = roundedBox(-2.5, -5.5, 2.5, 5.5, 2.5);
    QTransform placed;
    placed.translate(7.5, 19.0);
    placed.rotate(-40);
    return placed.map(path);
}

QPainterPath handOutline()
{
    QPainterPath hand = roundedBox(kFingertip.x() - 2.5, kFingertip.y() + 0.5, kFingertip.x() + 3.5, 20.5, 3);
    hand = hand.united(roundedBox(15.5, 10.5, 19.5, 20.5, 2));
    hand = hand.united(roundedBox(19.5, 11.5, 23.5, 20.5, 2));
    hand = hand.united(roundedBox(23.5, 13.5, 27.5, 21.5, 2));
    hand = hand.united(roundedBox(9.5, 16.5, 27.5, 27.5, 5));
    hand = hand.united(roundedBox(11.5, 24.5, 25.5, 30.5, 1));
    return hand.united(thumb()).simplified();
}

void drawFingerCreases(QPainter& painter)
{
    for (const qreal x : {15.5, 19.5, 23.5})
        painter.drawLine(QPointF(x, 14.0), QPointF(x, 18.5));
    painter.drawLine(QPointF(11.5, 26.5), QPointF(25.5, 26.5));
}

// The link labels' hand, pointing with its fingertip.
Cursor pointingHand()
{
    QImage image = blankCursor();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(handOutline());
    drawFingerCreases(painter);
    painter.end();
    return {image, kFingertip};
}

// The colour field's pointer while dragging: a ring round the picked pixel.
Cursor pickingRing()
{
    QImage image = blankCursor();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QPointF(kRingCentre) + QPointF(0.5, 0.5);
    QPainterPath marks;
    marks.addEllipse(centre, 5, 5);
    for (const QPointF direction : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
        marks.moveTo(centre + direction * 8);
        marks.lineTo(centre + direction * 14);
    }
    // A white halo keeps the black marks visible over dark colours.
    painter.strokePath(marks, QPen(QColor(255, 255, 255, 230), 3.0, Qt::SolidLine, Qt::SquareCap));
    painter.strokePath(marks, QPen(Qt::black, 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.end();
    return {image, kRingCentre};
}

} // namespace

void writeAll(const QDir& programFolder, const QDir& designFolder)
{
    const Cursor hand = pointingHand();
    files::saveBytes(curfile::encode(hand.image, hand.hotSpot), programFolder.filePath(QStringLiteral("Hand.cur")));
    const Cursor picker = pickingRing();
    files::saveBytes(curfile::encode(picker.image, picker.hotSpot),
                     designFolder.filePath(QStringLiteral("Picker.cur")));
}

} // namespace cursors
