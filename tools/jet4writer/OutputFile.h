#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

// Writes the bytes beside path under a temporary name and renames that into
// place, so path keeps its old content until the new one is complete.
// Throws std::runtime_error, leaving no temporary file behind.
void replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
