// The command line as the program takes it: the arguments (the input split
// at NUL bytes) through the application object, joined by vb::Command, and
// the load's test for "/H" in capitals or small letters.

#include "vb/App.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {
volatile bool gHidden; // keeps the test from being optimised away
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<QByteArray> words{QByteArrayLiteral("tintovane")};
    words.push_back({});
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            words.push_back({});
        else
            words.back().append(char(data[i]));
    }
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int argc = int(words.size());
    QCoreApplication application(argc, argv.data());
    gHidden = vb::Command().toUpper() == QLatin1String("/H");
    return 0;
}
