/*
 * Implements Val by first stripping the ignored blanks into a Latin-1 byte string, then reading
 * either an &H or &O radix number or the longest decimal prefix, which strtod converts. Hex, Str
 * and CStr format numbers through Qt's conversion.
 */
#include "Strings.h"

#include "Numbers.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vb {

namespace {

bool IsIgnoredBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// The text with the blanks Val ignores taken out, as plain Latin-1.
QByteArray Compact(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (!IsIgnoredBlank(c))
            out.append(c.toLatin1() ? c.toLatin1() : '?');
    }
    return out;
}

double RadixValue(const QByteArray& digits, int radix, int digitsFor16Bits)
{
    qsizetype n = 0;
    while (n < digits.size()) {
        const char c = digits[n];
        const bool isDigit = radix == 16 ? std::isxdigit(static_cast<unsigned char>(c)) : (c >= '0' && c <= '7');
        if (!isDigit)
            break;
        ++n;
    }
    if (n == 0)
        return 0;
    const uint64_t raw = std::strtoull(digits.left(n).constData(), nullptr, radix);
    // Four hex or six octal digits that fit in 16 bits read as signed: "&HFFFF" gives -1, while
    // "&H0FFFF", with five digits, gives 65535.
    if (n <= digitsFor16Bits && raw <= 0xFFFF)
        return static_cast<int16_t>(static_cast<uint16_t>(raw));
    return static_cast<int32_t>(static_cast<uint32_t>(raw));
}

// Length of the decimal number at the start of s: sign, digits, a point,
// digits, and an exponent (E or D) with its own sign and digits.
qsizetype DecimalPrefix(const QByteArray& s)
{
    auto digitsFrom = [&](qsizetype i) {
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i;
        return i;
    };
    qsizetype i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const qsizetype mantissaStart = i;
    i = digitsFrom(i);
    if (i < s.size() && s[i] == '.')
        i = digitsFrom(i + 1);
    // A lone sign or a lone point is no number: "-" and "." both give length 0.
    if (i == mantissaStart || (i == mantissaStart + 1 && s[mantissaStart] == '.'))
        return 0;
    if (i < s.size() && std::strchr("eEdD", s[i])) {
        qsizetype e = i + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-'))
            ++e;
        const qsizetype exponentEnd = digitsFrom(e);
        // An exponent letter with no digits after it is left out: "1E" reads as 1.
        if (exponentEnd > e)
            i = exponentEnd;
    }
    return i;
}

} // namespace

double Val(const QString& text)
{
    const QByteArray s = Compact(text);
    if (s.size() >= 2 && s[0] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        if (kind == 'H')
            return RadixValue(s.mid(2), 16, 4);
        if (kind == 'O')
            return RadixValue(s.mid(2), 8, 6);
    }
    QByteArray number = s.left(DecimalPrefix(s));
    // strtod knows only E, so "1D2" becomes "1e2", which is 100.
    number.replace('d', 'e').replace('D', 'e');
    return number.isEmpty() ? 0 : std::strtod(number.constData(), nullptr);
}

QString Hex(double value)
{
    const int32_t whole = CLng(value);
    if (whole >= 0)
        return QString::number(whole, 16).toUpper();
    // Hex(-1) takes the 16-bit branch and gives "FFFF"; Hex(-32769) takes the 32-bit branch and
    // gives "FFFF7FFF".
    const uint32_t bits = whole >= -32768 ? static_cast<uint16_t>(whole) : static_cast<uint32_t>(whole);
    return QString::number(bits, 16).toUpper();
}

QString CStr(double value) { return QString::number(value, 'G', 15); }

QString Str(double value)
{
    QString text = CStr(value);
    // Str drops the zero before the point: " .5", "-.5".
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return value < 0 ? text : QLatin1Char(' ') + text;
}

} // namespace vb
