/*
 * Converts UTF-8 text to UCS-2 one code point at a time. The lead byte gives the number of
 * continuation bytes and the smallest value that length may encode, each continuation byte adds
 * six bits, and the result is checked before it is appended. Any malformed, overlong, surrogate or
 * out-of-range sequence throws EncodingError.
 */
#include "Ucs2.h"

#include <cstddef>

namespace ucs2 {

namespace {

struct LeadByte {
    std::size_t continuationBytes;
    char32_t bits;
    char32_t smallestCodePoint; // anything below is an overlong form
};

LeadByte decodeLeadByte(unsigned char byte)
{
    if (byte < 0x80)
        return {0, byte, 0};
    if ((byte & 0xE0) == 0xC0)
        return {1, byte & 0x1Fu, 0x80};
    if ((byte & 0xF0) == 0xE0)
        return {2, byte & 0x0Fu, 0x800};
    if ((byte & 0xF8) == 0xF0)
        return {3, byte & 0x07u, 0x10000};
    // Stray continuation bytes 0x80..0xBF and the bytes 0xF8..0xFF reach this throw.
    throw EncodingError("text is not valid UTF-8");
}

char32_t decodeCodePoint(std::string_view utf8, std::size_t& pos)
{
    const LeadByte lead = decodeLeadByte(static_cast<unsigned char>(utf8[pos++]));
    if (utf8.size() - pos < lead.continuationBytes)
        throw EncodingError("text is not valid UTF-8");
    char32_t codePoint = lead.bits;
    for (std::size_t i = 0; i < lead.continuationBytes; ++i) {
        const auto byte = static_cast<unsigned char>(utf8[pos++]);
        if ((byte & 0xC0) != 0x80)
            throw EncodingError("text is not valid UTF-8");
        // For example, C3 A9 has lead bits 0x03, and (0x03 << 6) | 0x29 gives U+00E9.
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < lead.smallestCodePoint || surrogate || codePoint > 0x10FFFF)
        throw EncodingError("text is not valid UTF-8");
    return codePoint;
}

} // namespace

std::u16string fromUtf8(std::string_view utf8)
{
    std::u16string result;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t codePoint = decodeCodePoint(utf8, pos);
        if (codePoint > 0xFFFF)
            throw EncodingError("text holds a character above U+FFFF, which UCS-2 cannot store");
        result += static_cast<char16_t>(codePoint);
    }
    return result;
}

} // namespace ucs2
