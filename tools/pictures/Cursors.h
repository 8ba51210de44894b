#pragma once

// The program's two custom mouse pointers.

#include <QDir>

namespace cursors {

// Writes Hand.cur, the link labels' hand, into the program folder and Picker.cur, the
// colour field's pointer while dragging, into the design folder.
void writeAll(const QDir& programFolder, const QDir& designFolder);

} // namespace cursors
