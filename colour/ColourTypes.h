#pragma once
// The colour value and the HSB and CMYK records.

#include <algorithm>
#include <cstdint>

// 0x00BBGGRR, red in the low byte; with the top bit set, system colour i.
using ColourValue = int32_t;

// The colour value with the given channels. As the language's RGB does, a
// channel above 255 counts as 255, so it never carries into the next one;
// a negative one (a pasted "-5") counts as 0 rather than borrowing from it.
constexpr ColourValue RGB(int R, int G, int B)
{
    const auto channel = [](int value) { return std::clamp(value, 0, 255); };
    return channel(R) + 256 * channel(G) + 65536 * channel(B);
}

struct HSBColor {
    float H = 0; // degrees, 0 to below 360
    float S = 0; // percent
    float B = 0; // percent
};

struct CMYKColor {
    int16_t C = 0;
    int16_t M = 0;
    int16_t Y = 0;
    int16_t K = 0;
};
