/*
 * Writes channel values as six hex digits, and numbers the 216 web-safe colours by walking the
 * cube in steps of 51; GetHexVal supplies the matching colour's text.
 */
#include "colour/Notation.h"

#include <algorithm>

QString StrRev(const QString& k)
{
    QString reversed = k;
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

void GetHexVal(int16_t Red, int16_t Green, int16_t Blue, QString& StrHex)
{
    auto twoDigits = [](int16_t channel) {
        // rightJustified pads a single digit, so 8 becomes "08".
        return QString::number(channel, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    };
    StrHex = twoDigits(Red) + twoDigits(Green) + twoDigits(Blue);
}

ColourValue GetSafeColor(int16_t Index, int16_t& r, int16_t& g, int16_t& b, QString& HexVal)
{
    int16_t n = 0;
    for (int16_t red = 0; red <= 255; red += 51) {
        for (int16_t green = 0; green <= 255; green += 51) {
            for (int16_t blue = 0; blue <= 255; blue += 51) {
                // n counts from 1, so Index 1 is (0, 0, 0), 7 is (0, 51, 0) and 216 is (255, 255,
                // 255).
                if (++n != Index)
                    continue;
                r = red;
                g = green;
                b = blue;
                GetHexVal(r, g, b, HexVal);
                return RGB(r, g, b);
            }
        }
    }
    return 0;
}
