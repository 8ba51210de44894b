#pragma once

// The main window's background pictures, one for each of its views.

#include <QDir>

namespace backgrounds {

// Writes main.jpg and main1.jpg to main4.jpg into the given Images folder.
void writeAll(const QDir& imagesFolder);

} // namespace backgrounds
