#include "Sound.h"

#include "CuePlayer.h"
#include "vb/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

#include <optional>

namespace win32 {

namespace {

QList<SoundRequest>& Requests()
{
    static QList<SoundRequest> requests;
    return requests;
}

CuePlayer* LoadPlayer()
{
    for (const QString& folder : {QCoreApplication::applicationDirPath(), QStringLiteral(CUE_PLAYER_DIR)}) {
        QLibrary module(folder + QStringLiteral("/tintovane_cues"));
        if (const auto entry = reinterpret_cast<CuePlayerEntry>(module.resolve(kCuePlayerEntry)))
            return entry();
    }
    return nullptr;
}

// The player once the first playable cue has asked for it; null inside when
// its module could not be loaded, which is not tried again, and once the
// application has ended.
std::optional<CuePlayer*> gPlayer;

CuePlayer* LoadedPlayer() { return gPlayer.value_or(nullptr); }

// The sound system goes down with the application object, before the
// program's main function returns: none of it is left to the exit handlers.
void EndCues()
{
    delete LoadedPlayer();
    gPlayer = nullptr;
}

CuePlayer* Player()
{
    if (!gPlayer && QCoreApplication::instance()) {
        gPlayer = LoadPlayer();
        qAddPostRoutine(EndCues);
    }
    return LoadedPlayer();
}

uint32_t LittleEndian(const QByteArray& bytes, qsizetype at, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

bool IsSupportedFormat(const QByteArray& fmt)
{
    if (fmt.size() != 16)
        return false;
    const uint32_t format = LittleEndian(fmt, 0, 2);
    const uint32_t channels = LittleEndian(fmt, 2, 2);
    const uint32_t rate = LittleEndian(fmt, 4, 4);
    const uint32_t bits = LittleEndian(fmt, 14, 2);
    return format == 1 && (bits == 8 || bits == 16) && channels >= 1 && channels <= 2 && rate >= 8000 && rate <= 192000;
}

} // namespace

bool IsPlayableWav(const QString& path)
{
    QFile file;
    if (vb::OpenRegularFile(file, path) != vb::FileOpening::Opened)
        return false;
    const QByteArray bytes = file.read(1 << 22);
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return false;
    bool formatOk = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 size = LittleEndian(bytes, at + 4, 4);
        const qsizetype body = at + 8;
        if (id == "fmt ")
            formatOk = body + size <= bytes.size() && IsSupportedFormat(bytes.mid(body, size));
        else if (id == "data")
            return formatOk && size > 0 && body + size <= file.size();
        at = body + size + (size & 1);
    }
    return false;
}

int32_t sndPlaySoundA(const QString& soundName, uint32_t flags)
{
    const bool playable = IsPlayableWav(soundName);
    Requests().append({soundName, flags, playable});
    if (!playable) {
        if (CuePlayer* sounding = LoadedPlayer())
            sounding->Stop(); // silence takes the place of the cue sounding
        return 0;
    }
    CuePlayer* player = Player();
    if (!player)
        return 0;
    player->Play(soundName); // in place of the cue sounding
    return 1;
}

const QList<SoundRequest>& SoundRequests() { return Requests(); }

void ClearSoundRequests() { Requests().clear(); }

bool SoundPlaying() { return LoadedPlayer() && LoadedPlayer()->Playing(); }

} // namespace win32
