#include "winmm/Sound.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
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

// The files this process plays on the sound server, as the server lists them.
QStringList CuesOnServer()
{
    QProcess pactl;
    pactl.start("pactl", {"--format=json", "list", "sink-inputs"});
    if (!pactl.waitForFinished(5000))
        return {"pactl did not answer"};
    QStringList files;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QJsonValue input : QJsonDocument::fromJson(pactl.readAllStandardOutput()).array()) {
        const QJsonObject properties = input["properties"].toObject();
        if (properties["application.process.id"].toString() == self)
            files << properties["media.filename"].toString();
    }
    return files;
}

// What the server plays for this process at the first moment it plays the file.
QStringList CuesOnServerOnceItPlays(const QString& file)
{
    QStringList cues;
    const QDeadlineTimer deadline(5000);
    while (!(cues = CuesOnServer()).contains(file) && !deadline.hasExpired())
        QTest::qWait(10);
    return cues;
}

// The player's program with a file and a way to end, in the environment given.
struct Run {
    int exitCode;
    QByteArray errors;
};
Run RunCueAtExit(const QString& cue, const QString& when, const QProcessEnvironment& environment)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(CUE_AT_EXIT, {cue, when});
    if (!program.waitForFinished(20000) || program.exitStatus() != QProcess::NormalExit)
        return {-1, program.readAllStandardError()};
    return {program.exitCode(), program.readAllStandardError()};
}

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
    void anUnplayableCueSilencesTheOneSounding();
    void anEndWhileACueSoundsIsClean_data();
    void anEndWhileACueSoundsIsClean();
    void withoutASoundServer_data();
    void withoutASoundServer();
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
    QByteArray bits24 = cue;
    bits24[34] = 24; // bits per sample
    QByteArray bits8 = cue;
    bits8[32] = 1; // block align
    bits8[34] = 8;
    QByteArray extended = cue; // a fmt chunk of 18 bytes, with an empty extension
    extended[16] = 18;
    extended.insert(36, QByteArray(2, '\0'));
    QTest::newRow("a cue") << cue << true;
    QTest::newRow("data cut short") << cue.left(cue.size() - 100) << false;
    QTest::newRow("header only") << cue.left(44) << false;
    QTest::newRow("compressed samples") << adpcm << false;
    QTest::newRow("64 channels") << mono64 << false;
    QTest::newRow("8-bit samples") << bits8 << true;
    QTest::newRow("24-bit samples") << bits24 << false;
    QTest::newRow("fmt chunk with an extension") << extended << false;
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
    QCOMPARE(CuesOnServer(), QStringList{Cue("bloop_x")});
    QTRY_VERIFY_WITH_TIMEOUT(!win32::SoundPlaying(), 5000);
    QTRY_COMPARE(CuesOnServer(), QStringList()); // let go once it has sounded
}

void TestSound::aNewCueTakesThePlaceOfTheOneSounding()
{
    QVERIFY2(PulseAudioRunning(), "no PulseAudio server: the test command starts one with a null sink");
    win32::sndPlaySoundA(Cue("xfilesintro"), win32::SND_ASYNC);
    QCOMPARE(CuesOnServerOnceItPlays(Cue("xfilesintro")), QStringList{Cue("xfilesintro")});
    win32::sndPlaySoundA(Cue("bloop_x"), win32::SND_ASYNC);
    // The motif is gone before the new cue starts, not mixed with it.
    QCOMPARE(CuesOnServerOnceItPlays(Cue("bloop_x")), QStringList{Cue("bloop_x")});
    QTRY_VERIFY_WITH_TIMEOUT(!win32::SoundPlaying(), 10000);
    QCOMPARE(win32::SoundRequests().size(), 2);
}

void TestSound::anUnplayableCueSilencesTheOneSounding()
{
    QVERIFY2(PulseAudioRunning(), "no PulseAudio server: the test command starts one with a null sink");
    QTemporaryDir dir;
    win32::sndPlaySoundA(Cue("xfilesintro"), win32::SND_ASYNC);
    QCOMPARE(CuesOnServerOnceItPlays(Cue("xfilesintro")), QStringList{Cue("xfilesintro")});
    QCOMPARE(win32::sndPlaySoundA(dir.filePath("missing.wav"), win32::SND_ASYNC), 0);
    QTRY_COMPARE(CuesOnServer(), QStringList());
    QVERIFY(!win32::SoundPlaying());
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
        const Run end = RunCueAtExit(Cue("xfilesintro"), when, QProcessEnvironment::systemEnvironment());
        QVERIFY2(end.errors.isEmpty(), end.errors.constData());
        QCOMPARE(end.exitCode, 0);
    }
}

void TestSound::withoutASoundServer_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("waiting to hear it") << "wait" << 2; // never heard
    QTest::newRow("ending at once") << "now" << 0;
}

// No server to be found (a runtime folder without one): the cue is silent, and
// nothing is said or left hanging.
void TestSound::withoutASoundServer()
{
    QFETCH(QString, when);
    QFETCH(int, exitCode);
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("PULSE_SERVER");
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    const Run end = RunCueAtExit(Cue("xfilesintro"), when, environment);
    QVERIFY2(end.errors.isEmpty(), end.errors.constData());
    QCOMPARE(end.exitCode, exitCode);
}

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
