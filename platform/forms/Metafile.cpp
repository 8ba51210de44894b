#include "Metafile.h"

#include <QImageReader>
#include <QtEndian>

#include <libwmf/api.h>
#include <libwmf/gd.h>

namespace forms {

namespace {

constexpr quint32 PlaceableKey = 0x9AC6CDD7;
constexpr double DotsPerInch = 96;
// A picture's sides are 16-bit in the forms' geometry.
constexpr unsigned LargestSide = 32767;

// One instance of the player, released with everything it allocated.
struct Player {
    wmfAPI* api = nullptr;
    Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player()
    {
        if (api)
            wmf_api_destroy(api);
    }
};

bool WithinAllocationLimit(unsigned width, unsigned height)
{
    const quint64 limit = quint64(QImageReader::allocationLimit()) * 1024 * 1024;
    return limit == 0 || quint64(width) * height * 4 <= limit;
}

// Collects the PNG file the player writes.
int Collect(void* context, char* buffer, int length)
{
    static_cast<QByteArray*>(context)->append(buffer, length);
    return length;
}

} // namespace

bool IsMetafile(const QByteArray& bytes)
{
    if (bytes.size() < 18)
        return false;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    if (qFromLittleEndian<quint32>(data) == PlaceableKey)
        return true;
    const quint16 type = qFromLittleEndian<quint16>(data);
    const quint16 headerWords = qFromLittleEndian<quint16>(data + 2);
    const quint16 version = qFromLittleEndian<quint16>(data + 4);
    return (type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300);
}

QImage PlayMetafile(const QByteArray& bytes)
{
    // The player reads from a buffer it may not change but does not take as const.
    QByteArray buffer = bytes;
    QByteArray png;
    Player player;
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&player.api, flags, &options) != wmf_E_None)
        return {};
    wmfD_Rect bounds{};
    unsigned width = 0;
    unsigned height = 0;
    if (wmf_mem_open(player.api, reinterpret_cast<unsigned char*>(buffer.data()), long(buffer.size())) != wmf_E_None
        || wmf_scan(player.api, 0, &bounds) != wmf_E_None
        || wmf_display_size(player.api, &width, &height, DotsPerInch, DotsPerInch) != wmf_E_None)
        return {};
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide
        || !WithinAllocationLimit(width, height))
        return {};
    // A bitmap the player hands out could not be freed: it writes a PNG
    // file instead, and frees its bitmap itself.
    wmf_gd_t* device = WMF_GD_GetData(player.api);
    if (!(device->flags & WMF_GD_SUPPORTS_PNG))
        return {};
    device->type = wmf_gd_png;
    device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
    device->sink.context = &png;
    device->sink.function = Collect;
    device->width = width;
    device->height = height;
    device->bbox = bounds;
    if (wmf_play(player.api, 0, &bounds) != wmf_E_None)
        return {};
    return QImage::fromData(png, "PNG");
}

} // namespace forms
