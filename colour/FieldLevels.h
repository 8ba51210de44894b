#pragma once
// The levels the field painters store for a channel value: byte(v), or
// byte(snap(v)) while only web colours are shown. Each Stored* function gives
// the byte itself: a level below 0 is not stored, so its byte keeps the 0 it
// started with.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace field_levels {

// round(v), half to even like vb::RoundHalfEven, for |v| < 2^51. Adding
// 1.5 * 2^52 leaves no bits for a fraction, so the addition itself rounds (to
// even on a tie, in the default rounding mode) and taking it away again is
// exact. Inline and branch-free: a field needs up to 196,608 of them.
constexpr int Round(double v)
{
    constexpr double Shift = 6755399441055744.0;
    return static_cast<int>((v + Shift) - Shift);
}

constexpr uint8_t StoredByte(int level) { return static_cast<uint8_t>(std::max(level, 0)); }

inline uint8_t StoredAnyLevel(double v) { return StoredByte(Round(v)); }

// The web level 51 * round(v / 51), for any v.
inline uint8_t StoredWebLevel(double v) { return StoredByte(51 * Round(v / 51)); }

// The least double v with round(v / 51) >= k. Dividing by 51 and rounding
// are both monotonic, so round(v / 51) is too, and positive doubles order as
// their bit patterns: a bisection over those finds the exact boundary.
constexpr double LeastWebMultiple(int k)
{
    uint64_t below = std::bit_cast<uint64_t>(51.0 * (k - 1));
    uint64_t atOrAbove = std::bit_cast<uint64_t>(51.0 * k);
    while (atOrAbove - below > 1) {
        const uint64_t middle = below + (atOrAbove - below) / 2;
        if (Round(std::bit_cast<double>(middle) / 51) >= k)
            atOrAbove = middle;
        else
            below = middle;
    }
    return std::bit_cast<double>(atOrAbove);
}

// The least value whose web level is too big for a byte.
constexpr double WebLevelsEnd = LeastWebMultiple(6);

// Where the web levels 51, 102, 153, 204 and 255 begin.
constexpr std::array<double, 5> WebBoundaries = {LeastWebMultiple(1), LeastWebMultiple(2), LeastWebMultiple(3),
                                                 LeastWebMultiple(4), LeastWebMultiple(5)};

// StoredWebLevel(v) without the division, for v < WebLevelsEnd (what a field
// makes from channel values 0 to 255 and fractions 0 to 1): the multiples of
// 51 whose boundary v reaches. Below the first boundary every level is 0 or
// less, and stored as 0 either way.
inline uint8_t StoredWebLevelInField(double v)
{
    // Summed as doubles, which vectorises without narrowing each comparison.
    const double level = (v >= WebBoundaries[0] ? 51.0 : 0.0) + (v >= WebBoundaries[1] ? 51.0 : 0.0)
        + (v >= WebBoundaries[2] ? 51.0 : 0.0) + (v >= WebBoundaries[3] ? 51.0 : 0.0)
        + (v >= WebBoundaries[4] ? 51.0 : 0.0);
    return static_cast<uint8_t>(level);
}

// The three ways of storing a level, as types for the painters' templates.
struct AnyLevel {
    static uint8_t Stored(double v) { return StoredAnyLevel(v); }
};
struct WebLevel {
    static uint8_t Stored(double v) { return StoredWebLevel(v); }
};
struct WebLevelInField {
    static uint8_t Stored(double v) { return StoredWebLevelInField(v); }
};

} // namespace field_levels
