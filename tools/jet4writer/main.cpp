// jet4writer <in.csv> <out.mdb>: writes the Pantone colour table of the CSV
// as an Access (Jet 4) database. Refused input leaves out.mdb as it was.

#include "Jet4Database.h"
#include "OutputFile.h"
#include "PantoneCsv.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string() + ": " + std::strerror(errno));
    std::ostringstream content;
    // Reads the whole file in binary mode, so line endings reach the CSV parser unchanged.
    content << in.rdbuf();
    return content.str();
}

// Exit status 1 means refused input or a failed write; the usage error gives 2 and success gives
// 0.
int refuse(const std::string& message)
{
    std::cerr << "jet4writer: " << message << "; nothing written\n";
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: jet4writer <in.csv> <out.mdb>\n";
        return 2;
    }
    const std::filesystem::path input = argv[1];
    const std::filesystem::path output = argv[2];
    try {
        // The table is fully built before replaceFile runs, so a refused record leaves the output
        // as it was.
        const jet4::Table table = pantone::tableFromCsv(readFile(input));
        replaceFile(output, jet4::buildDatabase(table));
    } catch (const pantone::InputError& error) {
        return refuse(input.string() + ":" + std::to_string(error.line()) + ": " + error.what());
    } catch (const std::exception& error) {
        return refuse(error.what());
    }
    return 0;
}
