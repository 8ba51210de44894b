/*
 * Implements the numeric conversions and integer operators by rounding through RoundHalfEven and
 * range-checking with ConvertChecked; IntDiv and Mod reuse these through CLng.
 */
#include "Numbers.h"

#include "Error.h"

#include <cmath>

namespace vb {

double RoundHalfEven(double value)
{
    // The default floating-point environment rounds to nearest, ties to even.
    return std::nearbyint(value);
}

namespace {

template <class Integer>
Integer ConvertChecked(double value, double lowest, double highest)
{
    const double rounded = RoundHalfEven(value);
    // The test is negated so that NaN, which fails every comparison, also raises Overflow;
    // CInt(32767.5) rounds to 32768 and raises.
    if (!(rounded >= lowest && rounded <= highest))
        Raise(ErrOverflow);
    return static_cast<Integer>(rounded);
}

} // namespace

uint8_t CByte(double value) { return ConvertChecked<uint8_t>(value, 0, 255); }
int16_t CInt(double value) { return ConvertChecked<int16_t>(value, -32768, 32767); }
int32_t CLng(double value) { return ConvertChecked<int32_t>(value, -2147483648.0, 2147483647.0); }

double Int(double value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }

int32_t IntDiv(double a, double b)
{
    const int64_t dividend = CLng(a);
    const int64_t divisor = CLng(b);
    if (divisor == 0)
        Raise(ErrDivisionByZero);
    return CLng(static_cast<double>(dividend / divisor));
}

int32_t Mod(double a, double b)
{
    const int64_t dividend = CLng(a);
    const int64_t divisor = CLng(b);
    if (divisor == 0)
        Raise(ErrDivisionByZero);
    return static_cast<int32_t>(dividend % divisor);
}

} // namespace vb
