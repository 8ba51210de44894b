// The About view's reading of credits.txt: at most MaxLines lines, each cut
// to MaxLineLength characters, whatever the file holds.

#include "FuzzFile.h"

#include "help/Credits.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = credits::ReadCredits(FuzzFile(data, size, "credits"));
    if (lines.size() > credits::MaxLines)
        std::abort();
    for (const QString& line : lines) {
        if (line.size() > credits::MaxLineLength)
            std::abort();
    }
    return 0;
}
