// Hand.cur as the links page reads it: the picture by the cursor plugin,
// the hot spot from the file's directory. A cursor's hot spot lies on its
// picture (the X server refuses any other).

#include "FuzzFile.h"

#include "forms/MousePointer.h"
#include "vb/Error.h"

#include <QRect>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzFilePath file{QDir::temp().filePath(QStringLiteral("Hand-%1.cur").arg(getpid()))};
    WriteFuzzFile(file.path, data, size);
    try {
        const forms::CursorPicture cursor = forms::ReadCursorFile(file.path);
        if (cursor.image.isNull() || !cursor.image.rect().contains(cursor.hotSpot))
            std::abort();
    } catch (const vb::Error&) {
    }
    return 0;
}
