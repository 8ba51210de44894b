#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ucs2 {

class EncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Jet 4 keeps text as UCS-2, so characters past U+FFFF are refused rather
// than stored as surrogate pairs that older readers would split.
std::u16string fromUtf8(std::string_view utf8);

} // namespace ucs2
