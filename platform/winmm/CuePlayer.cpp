#include "CuePlayer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <canberra.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Every cue is played under one id, so cancelling it stops whatever sounds.
constexpr uint32_t kCueId = 1;

// The cues start on a thread of the player's own: connecting to the sound
// server (or finding there is none) and starting a stream take round trips
// that the caller does not wait for. The thread takes the latest request
// only, since each one first stops what sounds.
class CanberraPlayer final : public win32::CuePlayer {
public:
    CanberraPlayer()
    {
        // No connection yet: the first cue opens it.
        if (ca_context_create(&mContext) != CA_SUCCESS)
            return;
        ca_context_change_props(mContext, CA_PROP_APPLICATION_NAME, qUtf8Printable(QCoreApplication::applicationName()),
                                nullptr);
        mStarter = std::jthread([this](std::stop_token stop) { StartRequested(stop); });
    }

    ~CanberraPlayer() override
    {
        if (!mContext)
            return;
        // A request not yet taken is dropped; one being started is waited for.
        mStarter.request_stop();
        mStarter.join();
        ca_context_destroy(mContext);
    }

    void Play(const QString& path) override { Request(QFile::encodeName(path)); }

    void Stop() override { Request({}); }

    bool Playing() const override
    {
        int playing = 0;
        return mContext && ca_context_playing(mContext, kCueId, &playing) == CA_SUCCESS && playing;
    }

private:
    // An empty file name asks for silence.
    void Request(const QByteArray& fileName)
    {
        if (!mContext)
            return;
        {
            const std::lock_guard lock(mMutex);
            mFileName = fileName;
            mRequested = true;
        }
        mWake.notify_one();
    }

    void StartRequested(std::stop_token stop)
    {
        for (;;) {
            QByteArray fileName;
            {
                std::unique_lock lock(mMutex);
                if (!mWake.wait(lock, stop, [this] { return mRequested; }))
                    return;
                fileName = std::exchange(mFileName, {});
                mRequested = false;
            }
            ca_context_cancel(mContext, kCueId);
            if (!fileName.isEmpty())
                ca_context_play(mContext, kCueId, CA_PROP_MEDIA_FILENAME, fileName.constData(), nullptr);
        }
    }

    ca_context* mContext = nullptr;
    std::mutex mMutex;
    std::condition_variable_any mWake;
    QByteArray mFileName;
    bool mRequested = false;
    std::jthread mStarter;
};

} // namespace

extern "C" Q_DECL_EXPORT win32::CuePlayer* TintovaneCuePlayer() { return new CanberraPlayer; }
