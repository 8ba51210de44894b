#include "CuePlayer.h"

#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

// A cue that has not started after this long is given up: the player can
// stay "loading" on a file it cannot read.
constexpr int kLoadTimeoutMs = 3000;

class SoundEffectPlayer final : public win32::CuePlayer {
public:
    explicit SoundEffectPlayer(QObject* owner)
        : mOwner(owner)
    {
    }

    void Play(const QString& path) override
    {
        Stop();
        auto* effect = new QSoundEffect(mOwner);
        // Let go as soon as it has sounded: a cue left to the application's
        // teardown goes down with the sound system under it.
        QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
            if (!effect->isPlaying())
                effect->deleteLater();
        });
        effect->setSource(QUrl::fromLocalFile(path));
        effect->play();
        QTimer::singleShot(kLoadTimeoutMs, effect, [effect] {
            if (effect->status() != QSoundEffect::Ready)
                delete effect;
        });
        mCurrent = effect;
    }

    void Stop() override
    {
        if (QSoundEffect* effect = mCurrent.data()) {
            effect->stop();
            delete effect;
        }
    }

    bool Playing() const override { return mCurrent && mCurrent->isPlaying(); }

private:
    QObject* mOwner;
    QPointer<QSoundEffect> mCurrent;
};

} // namespace

extern "C" Q_DECL_EXPORT win32::CuePlayer* TintovaneCuePlayer(QObject* owner) { return new SoundEffectPlayer(owner); }
