// The viewer's load of a chosen file through the forms runtime's readers: by
// the format its name gives, then by its content, then as a metafile
// (forms::LoadPicture), made opaque as the viewer shows it. The first byte
// picks the name's suffix among those the lists and the Open dialog lead to. The allocation limit is
// lower than the program's: a header of a few bytes may ask for the whole
// limit, and filling 700 MiB under the sanitizers takes longer than a run's
// time (tests/mainwindow/tst_viewer opens the large pictures).

#include "FuzzFile.h"

#include "forms/Picture.h"
#include "vb/Error.h"

#include <QImageReader>

#include <array>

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

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QImageReader::setAllocationLimit(forms::kPictureLimitMiB / 16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QString& path = PathWith(data[0] % kSuffixes.size());
    WriteFuzzFile(path, data + 1, size - 1);
    try {
        const QImage shown = forms::LoadPicture(path).convertToFormat(QImage::Format_RGB32);
        forms::ReadPictureSize(path);
    } catch (const vb::Error&) {
    }
    return 0;
}
