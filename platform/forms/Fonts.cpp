/*
 * Maps any face name to one font of points * 96 / 72 pixels, at least one: 10 points give
 * lround(13.33) = 13.
 */
#include "Fonts.h"

#include <algorithm>
#include <cmath>

namespace forms {

QFont WindowsFont(const QString& /*name*/, double points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    font.setBold(bold);
    return font;
}

} // namespace forms
