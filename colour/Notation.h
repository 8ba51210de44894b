#pragma once
// Colours written as text, and the web-safe cube. The main window offers
// these as its public operations.

#include "colour/ColourTypes.h"

#include <QString>

// The characters of k in reverse order.
QString StrRev(const QString& k);

// Two upper-case hex digits per channel, red first: (255, 8, 0) gives "FF0800".
void GetHexVal(int16_t Red, int16_t Green, int16_t Blue, QString& StrHex);

// Web-safe colour number Index (1 to 216, red outermost, blue innermost):
// its channels, its hex text and its colour value. Another Index returns 0
// and leaves the outputs alone.
ColourValue GetSafeColor(int16_t Index, int16_t& r, int16_t& g, int16_t& b, QString& HexVal);
