#pragma once
// The program names Windows fonts; they are drawn with the DejaVu family.

#include <QFont>
#include <QString>

namespace forms {

// The font drawn for a Windows face name ("MS Sans Serif", "Small Fonts" ...)
// at `points`: DejaVu Sans at round(points * 96 / 72) pixels.
QFont WindowsFont(const QString& name, double points, bool bold);

} // namespace forms
