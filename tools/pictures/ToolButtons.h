#pragma once

// The main window's tool buttons: for each, a resting image and a larger image
// shown under the pointer.

#include <QDir>
#include <QString>

namespace toolbuttons {

// Writes <controlName>.png for every resting and hover image into the Buttons folder.
void writeAll(const QDir& buttonsFolder, const QString& iconThemeFolder);

} // namespace toolbuttons
