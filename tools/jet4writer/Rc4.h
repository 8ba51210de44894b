#pragma once

#include <cstdint>
#include <span>

namespace rc4 {

// XORs data with the RC4 key stream; applying it twice restores the data.
void apply(std::span<const std::uint8_t> key, std::span<std::uint8_t> data);

} // namespace rc4
