/*
 * Converts between 0x00BBGGRR colour values, HSB and CMYK with 16-bit channels, double arithmetic
 * and single results, rounding at the same steps as the language it follows. RGBToHSB builds on
 * SplitRGB, HSBToRGB goes the other way, and RGBToCMYK takes already-split channels; none keeps
 * state.
 */
#include "colour/Conversions.h"

#include "vb/Numbers.h"

#include <algorithm>
#include <cmath>

void SplitRGB(ColourValue colour, int16_t& R, int16_t& G, int16_t& B)
{
    // C++ division truncates toward zero and % takes the dividend's sign,
    // as the language's \ and Mod do.
    R = static_cast<int16_t>(colour % 256);
    // Example: 0x00563412 splits into R 18, G 52, B 86.
    G = static_cast<int16_t>((colour / 256) % 256);
    B = static_cast<int16_t>((colour / 65536) % 256);
}

HSBColor RGBToHSB(ColourValue colour)
{
    int16_t R, G, B;
    SplitRGB(colour, R, G, B);
    const int16_t max = std::max({R, G, B});
    const int16_t min = std::min({R, G, B});

    HSBColor hsb;
    // The products are 16-bit integers, the divisions double, the results single.
    hsb.B = vb::CSng(static_cast<int16_t>(max * 100) / 255.0);
    hsb.S = max == 0 ? 0.0f : vb::CSng(100 - static_cast<int16_t>(min * 100) / static_cast<double>(max));
    // A grey (min equal to max) or black gives S 0 and returns here with H 0.
    if (hsb.S == 0)
        return hsb;

    // S is non-zero only when min < max, so d is never 0.
    const double d = max - min;
    const float rc = vb::CSng((max - R) / d);
    const float gc = vb::CSng((max - G) / d);
    const float bc = vb::CSng((max - B) / d);
    float h;
    // Example pure blue (0, 0, 255): rc and gc are 1, bc 0, so h is (1 + 4) - 1 = 4, giving H 240.
    if (max == R)
        h = bc - gc;
    else if (max == G)
        h = (rc + 2) - bc;
    else
        h = (gc + 4) - rc;
    hsb.H = vb::CSng(h * 60.0);
    // Only the red case can go negative: h ranges from -1 to 1 there.
    if (hsb.H < 0)
        hsb.H = vb::CSng(hsb.H + 360.0);
    return hsb;
}

void HSBToRGB(const HSBColor& hsb, int16_t& R, int16_t& G, int16_t& B)
{
    // Every intermediate is stored as a single; each expression itself is
    // evaluated in double precision.
    const float s = vb::CSng(hsb.S * 255.0 / 100);
    const float v = vb::CSng(hsb.B * 255.0 / 100);
    // No saturation gives a grey: every channel is v rounded.
    if (s == 0) {
        R = G = B = vb::CInt(v);
        return;
    }
    // Example H 90: h 1.5, sector i 1, fraction f 0.5, so case 1 below gives r = q, g = v, b = p.
    const float h = vb::CSng(hsb.H / 60.0);
    const double i = std::floor(h);
    const float f = vb::CSng(h - i);
    const float p = vb::CSng((1 - s / 255.0) * v);
    const float q = vb::CSng((1 - (s / 255.0) * f) * v);
    const float t = vb::CSng((1 - (1 - static_cast<double>(f)) * (s / 255.0)) * v);

    float r, g, b;
    // clang-format off
    switch (static_cast<int>(i)) {
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    case 5: r = v; g = p; b = q; break;
    default: r = v; g = t; b = p; break; // 0, and 6 for a hue of 360
    }
    // clang-format on
    R = vb::CInt(r);
    G = vb::CInt(g);
    B = vb::CInt(b);
}

CMYKColor RGBToCMYK(int16_t R, int16_t G, int16_t B)
{
    // Example channel 128: 127 / 255 * 100 is 49.8, stored as 50.
    auto percentOfMissing = [](int16_t channel) { return vb::CInt(static_cast<int16_t>(255 - channel) / 255.0 * 100); };
    CMYKColor cmyk;
    cmyk.C = percentOfMissing(R);
    cmyk.M = percentOfMissing(G);
    cmyk.Y = percentOfMissing(B);
    // K is the smallest of the three; taking it from each leaves at least one of C, M and Y at 0.
    cmyk.K = std::min({cmyk.C, cmyk.M, cmyk.Y});
    if (cmyk.K > 0) {
        cmyk.C -= cmyk.K;
        cmyk.M -= cmyk.K;
        cmyk.Y -= cmyk.K;
    }
    return cmyk;
}
