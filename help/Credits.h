#pragma once
// The About view's credits: reading the file, where each line lies and which
// colour it takes as it rises.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace credits {

// The list holds no more lines than this; later lines of the file are not read.
constexpr int MaxLines = 3000;

// The file's lines without their line ends, an empty line an entry of its
// own. A file that is missing or cannot be read gives an empty list.
QStringList ReadCredits(const QString& path);

// The top of line i (from 1) in the buffer's pixels: the font size and six
// pixels per line below the scroll offset.
float LineTop(double fontSize, int i, int32_t creditTop);

// The text colour of a line whose top is at y: white low in the window,
// fading through blue to black near its top.
int32_t LineColour(float y);

} // namespace credits
