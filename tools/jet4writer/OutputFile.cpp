/*
 * Writes a file so that its old content stays until the new bytes are complete. The bytes go first
 * to a randomly suffixed name in the same folder, and only a fully written file is renamed over
 * the target. Every failure removes that temporary file before throwing std::runtime_error.
 */
#include "OutputFile.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace {

std::filesystem::path temporaryBeside(const std::filesystem::path& path)
{
    std::random_device random;
    std::filesystem::path temporary = path;
    // The suffix is added to the full name, so out.mdb becomes something like out.mdb.part-2837461
    // in the same folder, and the rename never moves the file elsewhere.
    temporary += ".part-" + std::to_string(random());
    return temporary;
}

bool writeAll(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checking fail() after close catches a failed open, a short write and a failed flush alike.
    return !out.fail();
}

} // namespace

void replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    const std::filesystem::path temporary = temporaryBeside(path);
    if (!writeAll(temporary, bytes)) {
        std::filesystem::remove(temporary);
        throw std::runtime_error("cannot write " + path.string());
    }
    std::error_code error;
    // The error_code form lets the temporary file be removed before the exception is thrown.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary);
        throw std::runtime_error("cannot rename " + temporary.string() + " to " + path.string() + ": "
                                 + error.message());
    }
}
