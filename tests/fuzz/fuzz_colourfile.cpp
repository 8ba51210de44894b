// The colour files' reading as the palette's readers do it: up to 225 lines,
// each a failed read skipped, each line's number rounded to a colour value.

#include "FuzzFile.h"

#include "vb/Error.h"
#include "vb/Files.h"
#include "vb/Numbers.h"
#include "vb/Strings.h"

namespace {
volatile int32_t gColour; // keeps the conversions from being optimised away
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzFile(data, size, "colourfile");
    vb::ResumeNext trap;
    const int n = vb::FreeFile();
    trap([&] { vb::Open(path, vb::OpenMode::Input, n); });
    QString line;
    // Past the end every read fails alike; the rest is left out for speed.
    bool atEnd = false;
    for (int i = 0; i <= 224 && !atEnd; ++i) {
        trap([&] { line = vb::LineInput(n); });
        trap([&] { atEnd = vb::EndOfFile(n); });
        trap([&] { gColour = vb::CLng(vb::Val(line)); });
    }
    trap([&] { vb::Close(n); });
    return 0;
}
