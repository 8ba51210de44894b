#pragma once
// The program names Windows fonts; they are drawn with a font of the same
// widths, so that texts fit the controls designed for them.

#include <QFont>
#include <QString>

namespace forms {

// The font drawn for a Windows face name ("MS Sans Serif", "Small Fonts",
// "Arial", "Tahoma") at `points`: Liberation Sans, which has Arial's metrics
// and comes within a pixel or two of the others' at their design sizes, at
// round(points * 96 / 72) pixels.
QFont WindowsFont(const QString& name, double points, bool bold);

} // namespace forms
