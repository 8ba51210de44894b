/*
 * Draws small emblems as filled shapes scaled to a given box. Line work becomes the filled area of
 * its stroke through outlined, at a weight proportional to the box width, and solid dots and
 * shapes are added beside it as extra subpaths. Each function returns a path in the box's own
 * coordinates, with vertical offsets also taken as fractions of the width, so the shapes keep
 * their proportions only in a square box.
 */
#include "Emblems.h"

#include <QPainterPathStroker>

namespace emblems {

namespace {

QPainterPath outlined(const QPainterPath& path, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // simplified merges stroke pieces that cross, such as the target's arms and ring, into one
    // outline without overlapping edges.
    return stroker.createStroke(path).simplified();
}

QPainterPath circle(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// One stroke weight for every emblem, so that they read as a family.
qreal strokeWidth(const QRectF& box) { return box.width() * 0.075; }

} // namespace

QPainterPath pickerTarget(const QRectF& box)
{
    const QPointF c = box.center();
    const qreal r = box.width() / 2;
    QPainterPath lines;
    // With a box 32 wide, r = 16: a ring of radius 8.8 and four arms from 4.8 to 16 out from the
    // centre, which cross the ring and leave the middle open.
    lines.addEllipse(c, r * 0.55, r * 0.55);
    for (const QPointF direction : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
        lines.moveTo(c + direction * r * 0.3);
        lines.lineTo(c + direction * r);
    }
    return outlined(lines, strokeWidth(box));
}

QPainterPath paintersPalette(const QRectF& box)
{
    const qreal w = box.width();
    const QPointF at = box.topLeft();
    QPainterPath board;
    board.addEllipse(box.adjusted(w * 0.04, w * 0.14, -w * 0.04, -w * 0.14));
    // The hole is cut before outlining, so its edge is stroked together with the board's rim.
    board = board.subtracted(circle(at + QPointF(w * 0.88, w * 0.62), w * 0.14));
    QPainterPath mark = outlined(board, strokeWidth(box));
    mark.addPath(circle(at + QPointF(w * 0.66, w * 0.64), w * 0.07));
    for (const QPointF dab : {QPointF(0.26, 0.44), QPointF(0.44, 0.32), QPointF(0.64, 0.34), QPointF(0.30, 0.64)})
        mark.addPath(circle(at + dab * w, w * 0.075));
    return mark;
}

QPainterPath safeGrid(const QRectF& box)
{
    QPainterPath grid;
    const qreal pitch = box.width() / 3;
    // For a box 32 wide: a pitch of 10.67 and squares 6.61 wide, each inset 2.03 from its cell
    // edge, so the nine squares sit centred in a three-by-three grid.
    const qreal side = pitch * 0.62;
    const qreal inset = (pitch - side) / 2;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            grid.addRoundedRect(
                QRectF(box.left() + column * pitch + inset, box.top() + row * pitch + inset, side, side), side * 0.2,
                side * 0.2);
    return grid;
}

QPainterPath framedPicture(const QRectF& box)
{
    const qreal w = box.width();
    const QRectF frame = box.adjusted(w * 0.04, w * 0.16, -w * 0.04, -w * 0.16);
    QPainterPath picture = outlined(roundedRect(frame, w * 0.06), strokeWidth(box));
    const QRectF inside = frame.adjusted(w * 0.12, w * 0.12, -w * 0.12, -w * 0.1);
    QPainterPath hills;
    hills.moveTo(inside.bottomLeft());
    hills.lineTo(inside.left() + inside.width() * 0.35, inside.top() + inside.height() * 0.3);
    hills.lineTo(inside.left() + inside.width() * 0.58, inside.top() + inside.height() * 0.66);
    hills.lineTo(inside.left() + inside.width() * 0.74, inside.top() + inside.height() * 0.46);
    hills.lineTo(inside.bottomRight());
    hills.closeSubpath();
    picture.addPath(hills);
    picture.addPath(circle(inside.topLeft() + QPointF(inside.width() * 0.8, inside.height() * 0.12), w * 0.06));
    return picture;
}

QPainterPath information(const QRectF& box)
{
    const QPointF c = box.center();
    const qreal r = box.width() / 2;
    QPainterPath ring;
    ring.addEllipse(c, r * 0.85, r * 0.85);
    QPainterPath mark = outlined(ring, strokeWidth(box));
    mark.addPath(circle(c + QPointF(0, -r * 0.4), r * 0.12));
    // The bar starts just above the centre and runs 0.6r down, below the dot, which spans 0.52r to
    // 0.28r above the centre.
    mark.addPath(roundedRect(QRectF(c.x() - r * 0.1, c.y() - r * 0.14, r * 0.2, r * 0.6), r * 0.05));
    return mark;
}

} // namespace emblems
