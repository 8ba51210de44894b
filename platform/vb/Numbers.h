#pragma once
// Number rules of the language: conversions to integers round half to even and
// raise an overflow error out of range; integer division and Mod truncate.

#include <cstdint>

namespace vb {

// Nearest integer, an exact half going to the even neighbour (42.5 -> 42).
double RoundHalfEven(double value);

// Conversions to 8-, 16- and 32-bit integers: half to even, Overflow when the
// rounded value does not fit.
uint8_t CByte(double value);
int16_t CInt(double value);
int32_t CLng(double value);

// Rounds to single precision, as storing into a Single does.
inline float CSng(double value) { return static_cast<float>(value); }

// The largest integer not above the value ("rounded down").
double Int(double value);
// The integer part, dropping the fraction toward zero.
double Fix(double value);

// Integer division a \ b and a Mod b: operands rounded to 32-bit integers
// first, the quotient truncated toward zero, the remainder taking the sign of
// the dividend. Division by zero raises error 11.
int32_t IntDiv(double a, double b);
int32_t Mod(double a, double b);

} // namespace vb
