#pragma once

#include "Jet4Database.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pantone {

inline constexpr std::uint16_t kNameChars = 50;

class InputError : public std::runtime_error {
public:
    InputError(std::size_t line, const std::string& message);
    std::size_t line() const { return line_; }

private:
    std::size_t line_;
};

// tblPantoneConvTable from CSV text: the header PANTONENAM,R,G,B, then one
// colour a record, its name of 1 to kNameChars characters and R, G, B as
// whole numbers 0..255. Throws InputError for the first record it cannot store.
jet4::Table tableFromCsv(std::string_view csvText);

} // namespace pantone
