#include "ProgramFolder.h"
#include "XInput.h"
#include "forms/Application.h"

#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// A program folder of the test's own: the database, the sound cues and the
// pictures of the build, and the program (or the observing probe) under its
// own name.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString& executable)
    {
        CopyProgramFolder(PROGRAM_DIR, mDir.path());
        QFile::copy(executable, Program());
    }
    QString Path() const { return mDir.path(); }
    QString Database() const { return mDir.filePath("PantoneConv.mdb"); }
    QString Program() const { return mDir.filePath("tintovane"); }

private:
    QTemporaryDir mDir;
};

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The end of a run that wrote the last-colour file: one number in the
// file's line format (percent-encoded CR LF).
const QRegularExpression kEndWithColour("^END\\|connected=0\\|visible=\\|[a-z,]+\\|[ -][0-9]+ %0D%0A$");

// The program's window, once shown.
QString MainWindow(qint64 pid)
{
    return Xdotool({"search", "--all", "--onlyvisible", "--pid", QString::number(pid), "--name", "Tintovane 2.1"})
        .section('\n', 0, 0);
}

// A tool button as a user reaches it: the pointer onto the resting image,
// which gives way to the hover image, and a click on that.
void ClickToolButton(const QString& window, int x, int y)
{
    Xdotool({"mousemove", "--window", window, QString::number(x), QString::number(y)});
    Xdotool({"mousemove", "--window", window, QString::number(x + 1), QString::number(y + 1)});
    QTest::qWait(500); // the program handles the move before the click arrives
    Xdotool({"click", "1"});
}

constexpr int kPalletteX = 560, kPalletteY = 372;
constexpr int kExitX = 666, kExitY = 370;

bool WindowShown(qint64 pid, const QString& title)
{
    return XdotoolSucceeded({"search", "--all", "--onlyvisible", "--pid", QString::number(pid), "--name", title});
}

// A database reader beside the program that notes each start in
// ReaderStarts(folder), then reads as the built one does.
QString ReaderStarts(const ProgramFolder& folder) { return folder.Path() + "/reader-starts"; }

void NoteReaderStarts(const ProgramFolder& folder)
{
    const QString reader = folder.Path() + "/tintovane_dbreader";
    WriteFile(reader,
              ("#!/bin/sh\necho started >> '" + ReaderStarts(folder)
               + "'\nexec '" PROGRAM_DIR "/tintovane_dbreader' \"$@\"\n")
                  .toUtf8());
    QVERIFY(QFile::setPermissions(reader, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

// The largest peak resident size of the ended programs this test has waited
// for (the system keeps no other record of an ended program's peak): the
// earlier ones count as well, and none of them comes near a window's worth.
qint64 LargestChildPeakBytes()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void startsAndShowsTheMainWindow();
    void aMissingSoundsFolderChangesNothing();
    void aFifoInAFilesPlaceIsNotWaitedOn_data();
    void aFifoInAFilesPlaceIsNotWaitedOn();
    void badDatabases_data();
    void badDatabases();
    void damagedDataPagesAreTold();
    void aSecondCopyIsRefused();
    void aRefusedCopyStartsNoReader();
    void withoutADisplay_data();
    void withoutADisplay();
    void aWindowResizedFromOutside_data();
    void aWindowResizedFromOutside();
    void exitPaths_data();
    void exitPaths();
    void theWindowAsAUserSeesIt();
    void startLoadsOnlyWhatTheWindowNeeds();
    void aFullDiskKeepsTheLastColour_data();
    void aFullDiskKeepsTheLastColour();
    void anUntrappedErrorEndsTheProgram();
    void withoutTheImagesFolder();
    void whatAKilledWriterLeftGoes();

private:
    // fileSizeLimit >= 0: no file of the program may grow past that many
    // bytes, as on a full disk.
    std::unique_ptr<QProcess> Start(const ProgramFolder& folder, const QStringList& arguments = {},
                                    int fileSizeLimit = -1);
    QStringList RunToEnd(const ProgramFolder& folder, const QStringList& arguments = {});

    std::unique_ptr<QTemporaryDir> mRuntime;
};

void TestStartup::init()
{
    // Each test case is its own user session as far as the single-instance lock goes.
    mRuntime = std::make_unique<QTemporaryDir>();
    QFile::setPermissions(mRuntime->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

std::unique_ptr<QProcess> TestStartup::Start(const ProgramFolder& folder, const QStringList& arguments,
                                             int fileSizeLimit)
{
    auto process = std::make_unique<QProcess>();
    if (fileSizeLimit >= 0) {
        // A write past the limit fails with EFBIG: the program ignores SIGXFSZ.
        process->setChildProcessModifier([fileSizeLimit] {
            const rlimit limit{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A runtime folder of its own, and still the test session's sound server.
    const QString pulse = env.value("XDG_RUNTIME_DIR") + "/pulse/native";
    if (QFile::exists(pulse))
        env.insert("PULSE_SERVER", "unix:" + pulse);
    env.insert("XDG_RUNTIME_DIR", mRuntime->path());
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(folder.Program(), arguments);
    return process;
}

QStringList TestStartup::RunToEnd(const ProgramFolder& folder, const QStringList& arguments)
{
    auto process = Start(folder, arguments);
    if (!process->waitForFinished(30000)) {
        process->kill();
        return {"did not end"};
    }
    return QString::fromUtf8(process->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

void TestStartup::startsAndShowsTheMainWindow()
{
    ProgramFolder folder(STARTUP_PROBE);
    const QStringList lines = RunToEnd(folder);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("SHOWN| Tintovane 2.1|"));
    // Unloading the window plays "erase", keeps the New Color and closes the connection.
    QVERIFY2(kEndWithColour.match(lines[1]).hasMatch(), qPrintable(lines[1]));
    QCOMPARE(lines[1].section('|', 3, 3), QStringLiteral("erase"));
}

void TestStartup::aMissingSoundsFolderChangesNothing()
{
    ProgramFolder folder(STARTUP_PROBE);
    QVERIFY(QDir(folder.Path() + "/Sounds").removeRecursively());
    const QStringList lines = RunToEnd(folder);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("SHOWN| Tintovane 2.1|"));
    QVERIFY2(kEndWithColour.match(lines[1]).hasMatch(), qPrintable(lines[1]));
}

void TestStartup::aFifoInAFilesPlaceIsNotWaitedOn_data()
{
    QTest::addColumn<QString>("file"); // in the program folder
    QTest::newRow("the last colour") << "lastcolor.cps";
    QTest::newRow("the sound of the end") << "Sounds/erase.wav";
}

// A FIFO nobody writes to is read as a file that cannot be read: the window
// shows and the program ends as usual, and the last colour is written in its
// place.
void TestStartup::aFifoInAFilesPlaceIsNotWaitedOn()
{
    QFETCH(QString, file);
    ProgramFolder folder(STARTUP_PROBE);
    const QString path = folder.Path() + "/" + file;
    QFile::remove(path);
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const QStringList lines = RunToEnd(folder);
    QCOMPARE(lines.value(0), QStringLiteral("SHOWN| Tintovane 2.1|"));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(kEndWithColour.match(lines[1]).hasMatch(), qPrintable(lines[1]));
    QVERIFY(QFileInfo(folder.Path() + "/lastcolor.cps").isFile());
}

void TestStartup::badDatabases_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing"
                             << "The file does not exist.";
    QTest::newRow("empty") << "empty"
                           << "The file is empty.";
    QTest::newRow("truncated") << "truncated"
                               << "The file is truncated: ";
    QTest::newRow("not an Access file") << "text"
                                        << "The file is not an Access database.";
    QTest::newRow("without the table") << "table"
                                       << "The database has no table 'tblPantoneConvTable'.";
    // It passes the file check; the driver crashes on its usage map.
    QTest::newRow("page 1 zeroed") << "page"
                                   << "The database driver crashed reading the file (Segmentation fault).";
}

void TestStartup::badDatabases()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    ProgramFolder folder(STARTUP_PROBE);
    const QByteArray good = ReadFile(folder.Database());
    if (kind == "missing")
        QVERIFY(QFile::remove(folder.Database()));
    else if (kind == "empty")
        WriteFile(folder.Database(), {});
    else if (kind == "truncated")
        WriteFile(folder.Database(), good.left(good.size() / 2));
    else if (kind == "text")
        WriteFile(folder.Database(), "PANTONENAM,R,G,B\nBlack,0,0,0\n");
    else if (kind == "page")
        WriteFile(folder.Database(), good.left(4096) + QByteArray(4096, '\0') + good.mid(8192));
    else if (kind == "table") {
        // The same file with the catalog naming another table.
        QByteArray renamed = good;
        const QByteArray name = QByteArray("t\0b\0l\0P\0a\0n\0t\0o\0n\0e\0C\0o\0n\0v\0T\0a\0b\0l\0e\0", 38);
        QVERIFY(renamed.contains(name));
        renamed.replace(name, QByteArray("t\0b\0l\0P\0a\0n\0t\0o\0n\0e\0C\0o\0n\0v\0T\0a\0b\0l\0X\0", 38));
        WriteFile(folder.Database(), renamed);
    }

    const QStringList lines = RunToEnd(folder);
    const QString path = folder.Path() + "/PantoneConv.mdb";
    QCOMPARE(lines.size(), 2);
    const QStringList box = lines[0].split('|');
    QCOMPARE(box.size(), 5);
    QCOMPARE(box[0], QStringLiteral("BOX"));
    QCOMPARE(box[1], QStringLiteral("System Error"));
    QCOMPARE(box[2].toInt(), int(QMessageBox::Critical));
    const QString prefix = "Error opening database '" + path + "'.  Error: ";
    QVERIFY2(box[3].startsWith(prefix + reason), qPrintable(box[3]));
    QCOMPARE(box[4], QStringLiteral("BOING")); // the cue sounds before the box
    QVERIFY2(lines[1].startsWith("END|") && lines[1].endsWith("|visible=|BOING|none"), qPrintable(lines[1]));
}

void TestStartup::damagedDataPagesAreTold()
{
    // The driver leaves their rows out and says so on its standard error alone.
    ProgramFolder folder(STARTUP_PROBE);
    QByteArray bytes = ReadFile(folder.Database());
    bytes.replace(20 * 4096, 10 * 4096, QByteArray(10 * 4096, char(0xFF)));
    WriteFile(folder.Database(), bytes);

    const QStringList lines = RunToEnd(folder);
    QCOMPARE(lines.size(), 3);
    const QStringList box = lines[0].split('|');
    QCOMPARE(box.size(), 5);
    QCOMPARE(box[0], QStringLiteral("BOX"));
    QCOMPARE(box[1], QStringLiteral("Tintovane"));
    QCOMPARE(box[2].toInt(), int(QMessageBox::NoIcon));
    const QString text = "Error loading Pantone combo box!\r\\n-2147467259 - The database driver reported damage while "
                         "reading the rows: warning: page 20 from map doesn't match";
    QVERIFY2(box[3].startsWith(text), qPrintable(box[3]));
    QCOMPARE(box[4], QString());
    // The window comes up all the same, after the cue.
    QCOMPARE(lines[1], QStringLiteral("SHOWN| Tintovane 2.1|BOING"));
    QVERIFY2(lines[2].startsWith("END|connected=0|visible=|BOING,erase|"), qPrintable(lines[2]));
}

void TestStartup::aSecondCopyIsRefused()
{
    ProgramFolder first(TINTOVANE);
    auto running = Start(first);
    QVERIFY(running->waitForStarted(10000));
    // The first copy holds the lock once its window is up.
    QTRY_VERIFY_WITH_TIMEOUT(WindowShown(running->processId(), " Tintovane 2.1"), 15000);

    ProgramFolder second(STARTUP_PROBE);
    const QStringList lines = RunToEnd(second);
    QCOMPARE(lines,
             (QStringList{"BOX|Quorvel|" + QString::number(int(QMessageBox::Warning))
                              + "|Tintovane is already running.|BOING",
                          "END|connected=0|visible=|BOING|none"}));
    QCOMPARE(running->state(), QProcess::Running); // the first copy is untouched
    running->terminate();
    QVERIFY(running->waitForFinished(10000));
}

void TestStartup::aRefusedCopyStartsNoReader()
{
    ProgramFolder first(TINTOVANE);
    NoteReaderStarts(first);
    auto running = Start(first);
    QTRY_VERIFY_WITH_TIMEOUT(WindowShown(running->processId(), " Tintovane 2.1"), 15000);
    QVERIFY(QFile::exists(ReaderStarts(first))); // the first copy reads through the noting reader

    ProgramFolder second(TINTOVANE);
    NoteReaderStarts(second);
    auto refused = Start(second);
    QTRY_VERIFY_WITH_TIMEOUT(WindowShown(refused->processId(), "Quorvel"), 15000);
    const QString box = Xdotool({"search", "--all", "--onlyvisible", "--pid", QString::number(refused->processId()),
                                 "--name", "Quorvel"})
                            .section('\n', 0, 0);
    QVERIFY(XdotoolSucceeded({"windowfocus", "--sync", box}));
    QVERIFY(XdotoolSucceeded({"key", "Return"}));
    QVERIFY(refused->waitForFinished(10000));
    QCOMPARE(refused->exitStatus(), QProcess::NormalExit);
    QCOMPARE(refused->exitCode(), 0);
    QVERIFY(!QFile::exists(ReaderStarts(second)));

    QCOMPARE(running->state(), QProcess::Running);
    running->terminate();
    QVERIFY(running->waitForFinished(10000));
}

void TestStartup::withoutADisplay_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("message");
    // A display number no server of this machine has.
    QTest::newRow("none answers") << ":7919"
                                  << "tintovane: needs an X display (DISPLAY); the display :7919 cannot be reached.";
    QTest::newRow("DISPLAY unset") << QString() << "tintovane: needs an X display (DISPLAY); DISPLAY is not set.";
}

void TestStartup::withoutADisplay()
{
    QFETCH(QString, display);
    QFETCH(QString, message);
    QVERIFY(!QFile::exists("/tmp/.X11-unix/X7919"));
    ProgramFolder folder(TINTOVANE);
    NoteReaderStarts(folder);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", mRuntime->path());
    if (display.isEmpty())
        env.remove("DISPLAY");
    else
        env.insert("DISPLAY", display);
    program.setProcessEnvironment(env);
    program.start(folder.Program(), {});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), message + '\n');
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    QVERIFY(!QFile::exists(ReaderStarts(folder)));
}

void TestStartup::aWindowResizedFromOutside_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("20000 x 20000") << 20000 << 20000;
    QTest::newRow("the largest") << 65535 << 65535;
    QTest::newRow("only wider") << 30000 << 394;
}

// Without a window manager any X client may resize the window.
void TestStartup::aWindowResizedFromOutside()
{
    QFETCH(int, width);
    QFETCH(int, height);
    ProgramFolder folder(TINTOVANE);
    auto program = Start(folder);
    QTRY_VERIFY_WITH_TIMEOUT(WindowShown(program->processId(), " Tintovane 2.1"), 15000);
    const QString window = MainWindow(program->processId());
    QVERIFY(XdotoolSucceeded({"windowsize", "--sync", window, QString::number(width), QString::number(height)}));
    QVERIFY(Xdotool({"getwindowgeometry", "--shell", window}).split('\n').contains("WIDTH=" + QString::number(width)));

    // The program takes the resize before the click that follows it, and
    // answers that click at once.
    ClickToolButton(window, kExitX, kExitY);
    QVERIFY(program->waitForFinished(5000));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
    const qint64 peak = LargestChildPeakBytes();
    QVERIFY2(peak < (qint64(400) << 20), qPrintable(QString::number(peak >> 20) + " MiB"));
}

void TestStartup::exitPaths_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("cues");
    // The Exit button writes the colour and plays "erase" itself, then again
    // in the closing step that every way out ends in.
    QTest::newRow("close box") << "close"
                               << "erase";
    QTest::newRow("Exit button") << "exit"
                                 << "erase,erase";
}

void TestStartup::exitPaths()
{
    QFETCH(QString, way);
    QFETCH(QString, cues);
    ProgramFolder folder(STARTUP_PROBE);
    WriteFile(folder.Path() + "/lastcolor.cps", " 12345 \r\n");
    const QStringList lines = RunToEnd(folder, {way});
    QCOMPARE(lines.size(), 2);
    QVERIFY2(kEndWithColour.match(lines[1]).hasMatch(), qPrintable(lines[1]));
    QCOMPARE(lines[1].section('|', 3, 3), cues);
    QVERIFY(!lines[1].contains("12345"));
    // Replaced whole: nothing is left beside it.
    QCOMPARE(QDir(folder.Path()).entryList({"lastcolor*"}, QDir::Files | QDir::Hidden), QStringList{"lastcolor.cps"});
}

void TestStartup::theWindowAsAUserSeesIt()
{
    ProgramFolder folder(TINTOVANE);
    auto program = Start(folder);
    QTRY_VERIFY_WITH_TIMEOUT(WindowShown(program->processId(), " Tintovane 2.1"), 15000);
    const QString window = MainWindow(program->processId());

    // Caption, client size and place: centred on the screen.
    QCOMPARE(Xdotool({"getwindowname", window}), QStringLiteral(" Tintovane 2.1"));
    const QStringList geometry = Xdotool({"getwindowgeometry", "--shell", window}).split('\n');
    const QStringList screen = Xdotool({"getdisplaygeometry"}).split(' ');
    QVERIFY(geometry.contains("WIDTH=684") && geometry.contains("HEIGHT=394"));
    const int x = geometry.filter("X=").first().section('=', 1).toInt();
    const int y = geometry.filter("Y=").first().section('=', 1).toInt();
    QVERIFY2(qAbs(x - (screen[0].toInt() - 684) / 2) <= 1 && qAbs(y - (screen[1].toInt() - 394) / 2) <= 1,
             qPrintable(geometry.join(' ')));

    ClickToolButton(window, kExitX, kExitY);
    QVERIFY(program->waitForFinished(10000));
    QCOMPARE(program->exitCode(), 0);
    QVERIFY(QFile::exists(folder.Path() + "/lastcolor.cps"));
}

void TestStartup::startLoadsOnlyWhatTheWindowNeeds()
{
    ProgramFolder folder(TINTOVANE);
    auto program = Start(folder);
    QTRY_VERIFY_WITH_TIMEOUT(WindowShown(program->processId(), " Tintovane 2.1"), 15000);
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program->processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(mapped.contains("libQt6Widgets"));
    // The sound system waits for the first cue; of the image plugins, the
    // window's pictures and cursors need the JPEG and the ICO ones alone.
    for (const char* library : {"libcanberra", "libpulse", "libqtiff", "libqwebp", "libqsvg", "libqmng", "libqgif",
                                "libqtga", "libqwbmp", "libqicns"})
        QVERIFY2(!mapped.contains(library), library);
    program->terminate();
    QVERIFY(program->waitForFinished(10000));
}

void TestStartup::aFullDiskKeepsTheLastColour_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("limit");
    QTest::newRow("close box, nothing fits") << "close" << 0;
    QTest::newRow("close box, a line cut short") << "close" << 3;
    QTest::newRow("Exit button, nothing fits") << "exit" << 0;
    QTest::newRow("Exit button, a line cut short") << "exit" << 3;
}

void TestStartup::aFullDiskKeepsTheLastColour()
{
    QFETCH(QString, way);
    QFETCH(int, limit);
    ProgramFolder folder(STARTUP_PROBE);
    const QString lastColor = folder.Path() + "/lastcolor.cps";
    WriteFile(lastColor, " 12345 \r\n");
    auto program = Start(folder, {way}, limit);
    QVERIFY(program->waitForFinished(30000));
    // One box tells of the failed write, though the Exit button tried it
    // before the closing step; the program ends as usual, and the old file
    // stands byte for byte with nothing beside it.
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
    const QStringList lines = QString::fromUtf8(program->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[1],
             "BOX|Tintovane|" + QString::number(int(QMessageBox::Critical)) + "|The last color could not be saved in '"
                 + lastColor + "': Disk full.|" + (way == "exit" ? "erase,erase,BOING" : "erase,BOING"));
    QVERIFY2(lines[2].endsWith("| 12345 %0D%0A"), qPrintable(lines[2]));
    QCOMPARE(ReadFile(lastColor), QByteArray(" 12345 \r\n"));
    QCOMPARE(QDir(folder.Path()).entryList({"lastcolor*"}, QDir::Files | QDir::Hidden), QStringList{"lastcolor.cps"});
}

void TestStartup::anUntrappedErrorEndsTheProgram()
{
    ProgramFolder folder(STARTUP_PROBE);
    const QString lastColor = folder.Path() + "/lastcolor.cps";
    WriteFile(lastColor, " 12345 \r\n");
    auto program = Start(folder, {"raise"});
    QTRY_VERIFY_WITH_TIMEOUT(WindowShown(program->processId(), " Tintovane 2.1"), 15000);
    ClickToolButton(MainWindow(program->processId()), kPalletteX, kPalletteY);
    QVERIFY(program->waitForFinished(15000));

    // The language's box, then an end as End makes it: no closing step ran,
    // so no "erase" and the kept colour is the old one; the process ended
    // by returning from main, with a status that tells of the failure.
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), forms::kRuntimeErrorExit);
    const QStringList lines = QString::fromUtf8(program->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[1],
             "BOX|Tintovane|" + QString::number(int(QMessageBox::Critical))
                 + "|Run-time error '11':\\n\\nDivision by zero|");
    QVERIFY2(lines[2].startsWith("END|connected=1|") && lines[2].endsWith("| 12345 %0D%0A"), qPrintable(lines[2]));
    QCOMPARE(ReadFile(lastColor), QByteArray(" 12345 \r\n"));
}

void TestStartup::withoutTheImagesFolder()
{
    ProgramFolder folder(TINTOVANE);
    QVERIFY(QDir(folder.Path() + "/Images").removeRecursively());
    auto program = Start(folder);
    QTRY_VERIFY_WITH_TIMEOUT(WindowShown(program->processId(), " Tintovane 2.1"), 15000);
    const QString window = MainWindow(program->processId());

    // Into the palette view and back: their backgrounds are missing.
    for (int click = 0; click < 2; ++click) {
        ClickToolButton(window, kPalletteX, kPalletteY);
        QTest::qWait(500);
        QCOMPARE(program->state(), QProcess::Running);
        QVERIFY(WindowShown(program->processId(), " Tintovane 2.1"));
    }
    ClickToolButton(window, kExitX, kExitY);
    QVERIFY(program->waitForFinished(10000));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
    QVERIFY(QFile::exists(folder.Path() + "/lastcolor.cps"));
}

// A copy killed between a write and its rename leaves the file aside; the
// next start removes those, and only those, of the program folder and its
// captures.
void TestStartup::whatAKilledWriterLeftGoes()
{
    ProgramFolder folder(STARTUP_PROBE);
    QVERIFY(QDir(folder.Path()).mkpath("Capture"));
    const QStringList ours{"usercolors.cps.aside-0123abcd.part", "lastcolor.cps.aside-ffffffff.part",
                           "Capture/TempImg1.bmp.aside-00c0ffee.part", "Capture/TempRect.bmp.aside-12345678.part"};
    const QStringList others{"usercolors.cps.part",
                             "usercolors.cps.0123abcd.part",
                             "usercolors.cps.aside-0123abc.part",
                             "usercolors.cps.aside-0123ABCD.part",
                             "usercolors.cps.aside-0123abcd.part.txt",
                             ".aside-0123abcd.part",
                             "Capture/photo.jpg.aside-0123abcd",
                             "Capture/TempImg2.bmp.aside-0123abcde.part"};
    for (const QString& name : ours + others)
        WriteFile(folder.Path() + '/' + name, "left\n");
    // A folder, or a link, of the pattern is not a file aside.
    QVERIFY(QDir(folder.Path()).mkdir("Capture/TempImg3.bmp.aside-0000aaaa.part"));
    QVERIFY(QFile::link(folder.Path() + "/usercolors.cps.part",
                        folder.Path() + "/Capture/TempImg4.bmp.aside-0000bbbb.part"));

    const QStringList lines = RunToEnd(folder);
    QCOMPARE(lines.size(), 2);
    for (const QString& name : ours)
        QVERIFY2(!QFile::exists(folder.Path() + '/' + name), qPrintable(name));
    for (const QString& name : others)
        QCOMPARE(ReadFile(folder.Path() + '/' + name), QByteArray("left\n"));
    QVERIFY(QFileInfo(folder.Path() + "/Capture/TempImg3.bmp.aside-0000aaaa.part").isDir());
    QVERIFY(QFileInfo(folder.Path() + "/Capture/TempImg4.bmp.aside-0000bbbb.part").isSymLink());
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
