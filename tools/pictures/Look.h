#pragma once

// The shared drawing vocabulary of the window's pictures: soft recesses,
// lifted plates and engraved marks on light paper.

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace look {

// Ink of the resting tool buttons and engraved marks.
inline const QColor kInk{0x4f, 0x58, 0x62};
// Ink of a tool button under the pointer.
inline const QColor kHoverInk{0x24, 0x63, 0xa8};

QColor mixed(const QColor& from, const QColor& to, qreal amount);
QColor withAlpha(QColor colour, int alpha);

QPainterPath roundedRect(const QRectF& rect, qreal radius);

// A soft panel pressed into the paper: shadow under its upper rim, light on its lower lip.
void paintRecess(QPainter& painter, const QPainterPath& shape, const QColor& fill);
// A thin level rule cut into the paper along the pixel row y.
void paintGrooveLine(QPainter& painter, int y, int fromX, int toX);
// A mark cut into the paper: its ink with a light edge below.
void paintEngraved(QPainter& painter, const QPainterPath& mark, const QColor& ink);
// A plate that stands off the paper, casting a soft shadow and glowing in the hover ink.
void paintLiftedPlate(QPainter& painter, const QPainterPath& plate);

// The face of every caption drawn into a picture.
QFont captionFont(int pixelSize, QFont::Weight weight);

} // namespace look
