#pragma once
// The colour value and the HSB and CMYK records.

#include <cstdint>

// 0x00BBGGRR, red in the low byte; with the top bit set, system colour i.
using ColourValue = int32_t;

// The colour value with the given channels.
constexpr ColourValue RGB(int R, int G, int B) { return R + 256 * G + 65536 * B; }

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
