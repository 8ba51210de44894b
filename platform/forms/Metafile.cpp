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

// A pixel of the player's true-colour bitmap: 7 bits of transparency (0
// opaque, 127 clear) above red, green and blue.
QRgb FromPlayer(int pixel)
{
    const int clear = (pixel >> 24) & 0x7F;
    return qRgba((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF, 255 - (clear * 255 + 63) / 127);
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
    wmf_gd_t* device = WMF_GD_GetData(player.api);
    device->type = wmf_gd_image;
    device->width = width;
    device->height = height;
    device->bbox = bounds;
    if (wmf_play(player.api, 0, &bounds) != wmf_E_None || !device->gd_image)
        return {};
    const int* pixels = wmf_gd_image_pixels(device->gd_image);
    if (!pixels)
        return {};
    QImage picture(int(width), int(height), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = FromPlayer(pixels[qsizetype(y) * width + x]);
    }
    return picture;
}

} // namespace forms
