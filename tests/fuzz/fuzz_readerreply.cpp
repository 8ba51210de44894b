// The reply of the database reader as the program decodes it: the first byte
// says how many queries were asked, the rest is what the reader sent.

#include "ado/Reader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray reply(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    ado::DecodeReply(reply, data[0] % 4);
    return 0;
}
