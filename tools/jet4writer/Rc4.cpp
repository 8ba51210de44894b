/*
 * Runs the RC4 stream cipher. The key schedule permutes the bytes 0..255 under the key, and then
 * each data byte is XORed in place with the next key-stream byte.
 */
#include "Rc4.h"

#include <array>
#include <numeric>
#include <utility>

namespace rc4 {

namespace {

using State = std::array<std::uint8_t, 256>;

State scheduleKey(std::span<const std::uint8_t> key)
{
    State state;
    std::iota(state.begin(), state.end(), std::uint8_t{0});
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < state.size(); ++i) {
        // The key must not be empty, since each step reads key[i % key.size()]; a short key
        // repeats.
        j = static_cast<std::uint8_t>(j + state[i] + key[i % key.size()]);
        std::swap(state[i], state[j]);
    }
    return state;
}

} // namespace

void apply(std::span<const std::uint8_t> key, std::span<std::uint8_t> data)
{
    State state = scheduleKey(key);
    std::uint8_t i = 0;
    std::uint8_t j = 0;
    for (std::uint8_t& byte : data) {
        i = static_cast<std::uint8_t>(i + 1);
        j = static_cast<std::uint8_t>(j + state[i]);
        std::swap(state[i], state[j]);
        byte ^= state[static_cast<std::uint8_t>(state[i] + state[j])];
    }
}

} // namespace rc4
