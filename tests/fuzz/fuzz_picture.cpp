// The viewer's load of a chosen file through the forms runtime's readers: by
// the format its name gives, then by its content, then as a metafile
// (forms::LoadPicture), made opaque as the viewer shows it. The first byte
// picks the name's suffix among those the lists and the Open dialog lead to. The allocation limit is
// lower than the program's: a header of a few bytes may ask for the whole
// limit, and filling 700 MiB under the sanitizers takes longer than a run's
// time (tests/mainwindow/tst_viewer opens the large pictures). Each input is
// read twice, with every allocation filled with other bytes: a picture that
// shows memory its file does not set differs between the two.

#include "FuzzFile.h"

#include "forms/Picture.h"
#include "vb/Error.h"

#include <QImageReader>
#include <QPainter>

#include <sanitizer/allocator_interface.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::array kSuffixes{".jpg", ".bmp", ".gif", ".png", ".ico", ".cur", ".jpeg", ".txt"};

const QString& PathWith(size_t suffix)
{
    static const std::array<FuzzFilePath, kSuffixes.size()> files = [] {
        std::array<FuzzFilePath, kSuffixes.size()> paths;
        for (size_t i = 0; i < kSuffixes.size(); ++i)
            paths[i].path = QDir::temp().filePath(
                QStringLiteral("picture-%1%2").arg(getpid()).arg(QLatin1String(kSuffixes[i])));
        return paths;
    }();
    return files[suffix].path;
}

// What every allocation is filled with, while a read is under test.
std::atomic<int> gFill{-1};

// The sanitizer maps larger blocks afresh, always zeros, and clears a
// calloc's only when it takes it from its pools: a larger block is left as
// it is, or calloc would hand out the fill.
constexpr size_t kLargestFilled = 64 << 10;

void FillAllocation(const volatile void* memory, size_t bytes)
{
    if (const int fill = gFill.load(std::memory_order_relaxed); fill >= 0 && bytes <= kLargestFilled)
        memset(const_cast<void*>(memory), fill, bytes);
}

// The hooks go in as a pair.
void KeepFreed(const volatile void*) { }

// The picture laid over a back colour, as the viewer shows it.
QImage Shown(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB32);
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(qRgb(0x80, 0x80, 0x80));
    QPainter(&shown).drawImage(0, 0, picture);
    return shown;
}

struct Read {
    int error = 0;
    QImage shown;
};

Read ReadWithMemoryOf(int fill, const QString& path)
{
    Read read;
    gFill = fill;
    try {
        read.shown = Shown(forms::LoadPicture(path));
        forms::ReadPictureSize(path);
    } catch (const vb::Error& e) {
        read.error = e.number();
    }
    gFill = -1;
    return read;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QImageReader::setAllocationLimit(forms::kPictureLimitMiB / 16);
    if (!__sanitizer_install_malloc_and_free_hooks(FillAllocation, KeepFreed)) {
        std::fprintf(stderr, "the allocation hooks could not be installed\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QString& path = PathWith(data[0] % kSuffixes.size());
    WriteFuzzFile(path, data + 1, size - 1);
    const Read zeros = ReadWithMemoryOf(0x00, path);
    const Read ones = ReadWithMemoryOf(0xFF, path);
    if (zeros.error != ones.error || zeros.shown != ones.shown) {
        std::fprintf(stderr, "the picture shows memory its file does not set\n");
        std::abort();
    }
    return 0;
}
