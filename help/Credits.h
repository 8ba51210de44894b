#pragma once
// The About view's credits: reading the file, where each line lies and which
// colour it takes as it rises.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace credits {

// The list holds no more lines than this; later lines of the file are not read.
constexpr int MaxLines = 3000;
// A line keeps no more characters than this, as the list keeps no more
// lines: every tick measures and prints every line whole, and the window
// (280 pixels) shows about 70 of the font's narrowest characters at most, so
// a longer line costs each tick more without showing more of itself.
constexpr int MaxLineLength = 500;

// The file's lines without their line ends, an empty line an entry of its
// own, each cut to MaxLineLength characters. A file that is missing or cannot
// be read gives an empty list.
QStringList ReadCredits(const QString& path);

// The top of line i (from 1) in the buffer's pixels: the font size and six
// pixels per line below the scroll offset.
float LineTop(double fontSize, int i, int32_t creditTop);

// The text colour of a line whose top is at y: white low in the window,
// fading through blue to black near its top.
int32_t LineColour(float y);

} // namespace credits
