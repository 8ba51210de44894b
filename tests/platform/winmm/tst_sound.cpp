#include "winmm/Sound.h"

#include <QProcess>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString Cue(const char* name) { return QStringLiteral(SOUNDS_DIR "/") + QLatin1String(name) + ".wav"; }

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

bool PulseAudioRunning()
{
    QProcess pactl;
    pactl.start("pactl", {"info"});
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

int CuesAlive() { return int(QCoreApplication::instance()->findChildren<QSoundEffect*>().size()); }

} // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void init() { win32::ClearSoundRequests(); }
    void playableFiles_data();
    void playableFiles();
    void everyCueIsPlayable();
    void unplayableFilesAreIgnoredQuietly();
    void aCuePlaysForRealAndEnds();
    void aNewCueTakesThePlaceOfTheOneSounding();
    void anEndWhileACueSoundsIsClean_data();
    void anEndWhileACueSoundsIsClean();
};

void TestSound::playableFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("playable");
    const QByteArray cue = ReadAll(Cue("bloop_x"));
    QByteArray adpcm = cue;
    adpcm[20] = 2; // format tag of the fmt chunk
    QByteArray mono64 = cue;
    mono64[22] = 64; // channel count
    QTest::newRow("a cue") << cue << true;
    QTest::newRow("data cut short") << cue.left(cue.size() - 100) << false;
    QTest::newRow("header only") << cue.left(44) << false;
    QTest::newRow("compressed samples") << adpcm << false;
    QTest::newRow("64 channels") << mono64 << false;
    QTest::newRow("not RIFF") << QByteArray("just some text, not a sound at all") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestSound::playableFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, playable);
    QTemporaryDir dir;
    QCOMPARE(win32::IsPlayableWav(Write(dir, "cue.wav", bytes)), playable);
}

void TestSound::everyCueIsPlayable()
{
    for (const char* name : {"BOING", "bloop_x", "erase", "xfilesintro"})
        QVERIFY2(win32::IsPlayableWav(Cue(name)), name);
}

void TestSound::unplayableFilesAreIgnoredQuietly()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("Sounds/BOING.wav");
    const QString broken = Write(dir, "broken.wav", ReadAll(Cue("BOING")).left(60));
    QCOMPARE(win32::sndPlaySoundA(missing, win32::SND_ASYNC), 0);
    QCOMPARE(win32::sndPlaySoundA(broken, win32::SND_ASYNC), 0);
    QVERIFY(!win32::SoundPlaying());
    QCOMPARE(win32::SoundRequests().size(), 2);
    QCOMPARE(win32::SoundRequests()[0].soundName, missing);
    QVERIFY(!win32::SoundRequests()[0].playable);
    QCOMPARE(win32::SoundRequests()[1].flags, win32::SND_ASYNC);
}

void TestSound::aCuePlaysForRealAndEnds()
{
    QVERIFY2(PulseAudioRunning(), "no PulseAudio server: the test command starts one with a null sink");
    QCOMPARE(win32::sndPlaySoundA(Cue("bloop_x"), win32::SND_ASYNC), 1);
    QTRY_VERIFY_WITH_TIMEOUT(win32::SoundPlaying(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!win32::SoundPlaying(), 5000);
    QTRY_COMPARE(CuesAlive(), 0); // let go once it has sounded
}

void TestSound::aNewCueTakesThePlaceOfTheOneSounding()
{
    QVERIFY2(PulseAudioRunning(), "no PulseAudio server: the test command starts one with a null sink");
    win32::sndPlaySoundA(Cue("xfilesintro"), win32::SND_ASYNC);
    QTRY_VERIFY_WITH_TIMEOUT(win32::SoundPlaying(), 5000);
    win32::sndPlaySoundA(Cue("bloop_x"), win32::SND_ASYNC);
    QCOMPARE(CuesAlive(), 1); // the motif is gone, not mixed with the new cue
    QTRY_VERIFY_WITH_TIMEOUT(win32::SoundPlaying(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!win32::SoundPlaying(), 10000);
    QCOMPARE(win32::SoundRequests().size(), 2);
}

void TestSound::anEndWhileACueSoundsIsClean_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("sounding") << "wait";
    QTest::newRow("still loading") << "now";
}

// The program's exit plays "erase" and ends at once: the teardown of the
// application and the sound system under a cue must end the process cleanly,
// every time. And a cue that has sounded is gone, so the teardown of an
// application that played cues earlier finds none.
void TestSound::anEndWhileACueSoundsIsClean()
{
    QVERIFY2(PulseAudioRunning(), "no PulseAudio server: the test command starts one with a null sink");
    QFETCH(QString, when);
    for (int run = 0; run < 5; ++run) {
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(CUE_AT_EXIT, {Cue("xfilesintro"), when});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
}

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
