/*
 * Exercises the vb runtime layer: numeric conversion and rounding, integer division, number
 * parsing and formatting, the ResumeNext error trap, numbered-file and whole-file I/O, and paths
 * relative to the program. File tests work inside a QTemporaryDir. They take a number from
 * FreeFile, open, print or read lines, then close, and check both the bytes on disk and which
 * numbers stay taken. Runtime failures surface as vb::Error, so tests catch it and compare
 * number() with the expected error constant. Local helpers read and write whole files and build
 * non-regular files at a name, to check that Open refuses them.
 */
#include "FileSizeLimit.h"
#include "WithoutReadOverride.h"
#include "vb/App.h"
#include "vb/Error.h"
#include "vb/FileAside.h"
#include "vb/Files.h"
#include "vb/Numbers.h"
#include "vb/RegularFile.h"
#include "vb/Strings.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

class TestVb : public QObject {
    Q_OBJECT

private slots:
    void roundingToIntegers_data();
    void roundingToIntegers();
    void overflow_data();
    void overflow();
    void floorAndTruncation();
    void integerDivisionAndMod_data();
    void integerDivisionAndMod();
    void divisionByZero();
    void val_data();
    void val();
    void hex_data();
    void hex();
    void str_data();
    void str();
    void resumeNextSkipsOnlyTheFailingStatement();
    void resumeNextLeavesOtherErrorsAlone();
    void fileRoundTrip();
    void lineEndingsAndMissingNumbers();
    void readingPastTheEnd();
    void inputOfAMissingFile();
    void onlyARegularFileIsOpened_data();
    void onlyARegularFileIsOpened();
    void freeFileNumbers();
    void outputReplacesTheFileOnlyWhenClosed();
    void outputIntoAMissingFolder();
    void aFailedWriteKeepsTheOldFile_data();
    void aFailedWriteKeepsTheOldFile();
    void aWholeWriteKeepsThePermissions();
    void overlongLines_data();
    void overlongLines();
    void programFile_data();
    void programFile();
};

void TestVb::roundingToIntegers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    // Halves round to the even neighbour: 42.5 goes down to 42, 127.5 up to 128, and -2.5 to -2.
    QTest::newRow("42.5 to even below") << 42.5 << 42;
    QTest::newRow("127.5 to even above") << 127.5 << 128;
    QTest::newRow("212.5") << 212.5 << 212;
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-3.5") << -3.5 << -4;
    QTest::newRow("below half") << 42.4999 << 42;
    QTest::newRow("above half") << 42.5001 << 43;
    QTest::newRow("-0.4") << -0.4 << 0;
}

void TestVb::roundingToIntegers()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    // CInt and CLng must round the same way, so both are checked against one expected value.
    QCOMPARE(int(vb::CInt(value)), expected);
    QCOMPARE(int(vb::CLng(value)), expected);
}

void TestVb::overflow_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("overflows");
    QTest::newRow("16-bit top") << 16 << 32767.0 << false;
    QTest::newRow("16-bit top rounds in") << 16 << 32767.4 << false;
    // 32767.5 rounds to the even 32768, one past the 16-bit top, so it overflows even though
    // 32767.4 does not.
    QTest::newRow("16-bit above") << 16 << 32767.5 << true;
    QTest::newRow("16-bit bottom") << 16 << -32768.0 << false;
    // -32768.5 rounds to the even -32768, which is still in range.
    QTest::newRow("16-bit half below bottom rounds to even inside") << 16 << -32768.5 << false;
    QTest::newRow("16-bit below") << 16 << -32769.0 << true;
    QTest::newRow("32-bit top") << 32 << 2147483647.0 << false;
    QTest::newRow("32-bit above") << 32 << 2147483648.0 << true;
    QTest::newRow("32-bit bottom") << 32 << -2147483648.0 << false;
    QTest::newRow("32-bit below") << 32 << -2147483649.0 << true;
    QTest::newRow("8-bit 255") << 8 << 255.0 << false;
    QTest::newRow("8-bit 256") << 8 << 256.0 << true;
    // CByte takes only non-negative values: -1 overflows, while -0.5 rounds to 0 and passes.
    QTest::newRow("8-bit -1") << 8 << -1.0 << true;
    QTest::newRow("8-bit -0.5 rounds to 0") << 8 << -0.5 << false;
    // NaN has no integer value and must raise Overflow.
    QTest::newRow("NaN") << 32 << std::nan("") << true;
}

void TestVb::overflow()
{
    QFETCH(int, bits);
    QFETCH(double, value);
    QFETCH(bool, overflows);
    // Picks the converter by width; its result is discarded because only whether it raises
    // matters.
    const std::function<void()> convert = bits == 8 ? std::function<void()>([&] { vb::CByte(value); })
        : bits == 16                                ? std::function<void()>([&] { vb::CInt(value); })
                                                    : std::function<void()>([&] { vb::CLng(value); });
    try {
        convert();
        // Reaching this line means no error was raised, which the row must allow.
        QVERIFY(!overflows);
    } catch (const vb::Error& e) {
        QVERIFY(overflows);
        QCOMPARE(e.number(), int32_t(vb::ErrOverflow));
        QCOMPARE(e.description(), QStringLiteral("Overflow"));
    }
}

void TestVb::floorAndTruncation()
{
    QCOMPARE(vb::Int(2.9), 2.0);
    // Int floors towards minus infinity (-2.1 to -3), while Fix truncates towards zero (-2.9 to
    // -2).
    QCOMPARE(vb::Int(-2.1), -3.0);
    QCOMPARE(vb::Fix(-2.9), -2.0);
    QCOMPARE(vb::Fix(2.9), 2.0);
}

void TestVb::integerDivisionAndMod_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("quotient");
    QTest::addColumn<int>("remainder");
    QTest::newRow("positive") << 7.0 << 2.0 << 3 << 1;
    QTest::newRow("negative dividend") << -7.0 << 2.0 << -3 << -1;
    QTest::newRow("negative divisor") << 7.0 << -2.0 << -3 << 1;
    // Dividing by 256 drops the low byte, leaving 0x1234, and Mod 256 keeps that byte, 0x56.
    QTest::newRow("colour green byte") << double(0x123456) << 256.0 << 0x1234 << 0x56;
    QTest::newRow("operands rounded first") << 7.5 << 2.4 << 4 << 0;
}

void TestVb::integerDivisionAndMod()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, quotient);
    QFETCH(int, remainder);
    QCOMPARE(vb::IntDiv(a, b), quotient);
    QCOMPARE(vb::Mod(a, b), remainder);
}

void TestVb::divisionByZero()
{
    QVERIFY_THROWS_EXCEPTION(vb::Error, vb::IntDiv(1, 0));
    try {
        // 0.4 rounds to 0 before Mod divides, so this counts as a division by zero.
        vb::Mod(5, 0.4);
        QFAIL("Mod by a divisor that rounds to 0 did not raise");
    } catch (const vb::Error& e) {
        QCOMPARE(e.number(), int32_t(vb::ErrDivisionByZero));
    }
}

void TestVb::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    // Val reads the longest leading number and ignores the rest; text with no number gives 0.
    QTest::newRow("digits then letters") << "12abc" << 12.0;
    QTest::newRow("leading blank") << " 7" << 7.0;
    QTest::newRow("hexadecimal") << "&HFF" << 255.0;
    QTest::newRow("hexadecimal small letters") << "&hff" << 255.0;
    // Hex of up to four digits is taken as a signed 16-bit value, so &HFFFF is -1, while five
    // digits widen to 32 bits.
    QTest::newRow("hex four digits is 16-bit") << "&HFFFF" << -1.0;
    QTest::newRow("hex five digits is 32-bit") << "&H10000" << 65536.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("negative fraction") << "-3.5" << -3.5;
    // Blanks inside the number are skipped, so " 1 2 3" reads as 123.
    QTest::newRow("blanks inside") << " 1 2 3" << 123.0;
    QTest::newRow("exponent") << "1.5E2x" << 150.0;
    // D marks an exponent just as E does, so 2D3 is 2000.
    QTest::newRow("D exponent") << "2D3" << 2000.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("point digits") << ".5" << 0.5;
    QTest::newRow("print format") << " 255 " << 255.0;
    // Only &H marks hex, so "0x1F" stops at the x after reading 0.
    QTest::newRow("not C hex") << "0x1F" << 0.0;
    QTest::newRow("not infinity") << "inf" << 0.0;
    // An exponent marker with no digits after it is ignored, leaving 3.
    QTest::newRow("exponent without digits") << "3e" << 3.0;
}

void TestVb::val()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(vb::Val(text), expected);
}

void TestVb::hex_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0.0 << "0";
    QTest::newRow("15") << 15.0 << "F";
    QTest::newRow("255") << 255.0 << "FF";
    QTest::newRow("colour") << double(0x80FF) << "80FF";
    // A negative value in 16-bit range prints as four digits of its two's complement, so -1 gives
    // FFFF, while -2147483648 + 15 prints all eight digits of its 32-bit form.
    QTest::newRow("-1 in 16 bits") << -1.0 << "FFFF";
    QTest::newRow("system colour code") << double(-2147483648.0 + 15) << "8000000F";
    // Hex rounds its argument first: 254.5 goes to the even 254, which is FE.
    QTest::newRow("rounded half to even") << 254.5 << "FE";
}

void TestVb::hex()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(vb::Hex(value), expected);
}

void TestVb::str_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("str");
    QTest::addColumn<QString>("cstr");
    // Str reserves a leading space for the sign of a non-negative number and drops the 0 before a
    // point, while CStr does neither.
    QTest::newRow("255") << 255.0 << " 255"
                         << "255";
    QTest::newRow("0") << 0.0 << " 0"
                       << "0";
    QTest::newRow("-3") << -3.0 << "-3"
                        << "-3";
    QTest::newRow("half") << 0.5 << " .5"
                          << "0.5";
    QTest::newRow("minus half") << -0.5 << "-.5"
                                << "-0.5";
    QTest::newRow("colour") << 16777215.0 << " 16777215"
                            << "16777215";
}

void TestVb::str()
{
    QFETCH(double, value);
    QFETCH(QString, str);
    QFETCH(QString, cstr);
    QCOMPARE(vb::Str(value), str);
    QCOMPARE(vb::CStr(value), cstr);
}

void TestVb::resumeNextSkipsOnlyTheFailingStatement()
{
    QStringList ran;
    {
        vb::ResumeNext trap;
        // trap returns true when the statement finished and false when it raised a vb::Error.
        QVERIFY(trap([&] { ran << "first"; }));
        // The failing statement stops at its error, so "never" is not added, and the trap still
        // runs the next statement.
        QVERIFY(!trap([&] {
            vb::CInt(40000);
            ran << "never";
        }));
        // Inside the trap, Err() holds the number of the last trapped error.
        QCOMPARE(vb::Err().Number, int32_t(vb::ErrOverflow));
        QVERIFY(trap([&] { ran << "third"; }));
    }
    QCOMPARE(ran, QStringList({"first", "third"}));
    // Err() is back to 0 once the trap's scope has ended.
    QCOMPARE(vb::Err().Number, 0);
}

void TestVb::resumeNextLeavesOtherErrorsAlone()
{
    vb::ResumeNext trap;
    // Only runtime errors are skipped: a fault of another kind still surfaces.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, trap([] { throw std::logic_error("bug"); }));
    // And statements outside the trap are not covered by it.
    QVERIFY_THROWS_EXCEPTION(vb::Error, vb::CInt(1e6));
}

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // Returns an empty array when the file cannot be opened, so a missing file compares as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // On failure, QVERIFY returns only from this helper; the calling test carries on but is marked
    // as failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

void TestVb::fileRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("colours.cps");
    int n = vb::FreeFile();
    vb::Open(path, vb::OpenMode::Output, n);
    // PrintNumber writes a number the way Print does: a sign space for a non-negative value, then
    // a trailing space and CR LF.
    vb::PrintNumber(n, 255);
    vb::PrintNumber(n, 0);
    vb::PrintNumber(n, -2147483648.0 + 5);
    vb::Close(n);
    QCOMPARE(ReadAll(path), QByteArray(" 255 \r\n 0 \r\n-2147483643 \r\n"));

    n = vb::FreeFile();
    vb::Open(path, vb::OpenMode::Input, n);
    // LineInput returns each line without its ending, and Val reads the number past the spaces.
    QCOMPARE(vb::Val(vb::LineInput(n)), 255.0);
    QCOMPARE(vb::Val(vb::LineInput(n)), 0.0);
    QCOMPARE(vb::Val(vb::LineInput(n)), -2147483643.0);
    // Consuming the last line makes EndOfFile true, with no further read needed.
    QVERIFY(vb::EndOfFile(n));
    vb::Close(n);
}

void TestVb::lineEndingsAndMissingNumbers()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mixed.txt");
    // CR LF, a lone LF and a lone CR each end a line, and a last line with no ending is still
    // read.
    WriteAll(path, "1\r\nred\n3\r4");
    const int n = vb::FreeFile();
    vb::Open(path, vb::OpenMode::Input, n);
    const QStringList expected{"1", "red", "3", "4"};
    for (const QString& line : expected)
        QCOMPARE(vb::LineInput(n), line);
    QVERIFY(vb::EndOfFile(n));
    vb::Close(n);
    // A line that holds no number reads as 0.
    QCOMPARE(vb::Val("red"), 0.0);
}

void TestVb::readingPastTheEnd()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("one.txt");
    WriteAll(path, " 7 \r\n");
    const int n = vb::FreeFile();
    vb::Open(path, vb::OpenMode::Input, n);
    QCOMPARE(vb::LineInput(n), QStringLiteral(" 7 "));
    try {
        // The second read finds no more lines and must raise ErrPastEndOfFile.
        vb::LineInput(n);
        QFAIL("read past the end did not raise");
    } catch (const vb::Error& e) {
        QCOMPARE(e.number(), int32_t(vb::ErrPastEndOfFile));
    }
    vb::Close(n);
}

// What stands at `path` once `kind` is made there.
void MakeInPlace(const QString& kind, const QString& path)
{
    // encodeName gives the local 8-bit form of the name that the POSIX calls below take.
    const QByteArray name = QFile::encodeName(path);
    // An empty or unknown kind makes nothing, so the name stays missing.
    if (kind == "file" || kind == "unreadable file") {
        WriteAll(path, " 7 \r\n");
        // Clearing every permission bit leaves the file unreadable even for its owner.
        if (kind == "unreadable file")
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    } else if (kind == "folder") {
        QCOMPARE(::mkdir(name.constData(), 0700), 0);
    } else if (kind == "FIFO") {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == "device") {
        // A symbolic link to a character device; opening it by name follows the link.
        QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
    } else if (kind == "dangling link") {
        // A link whose target does not exist.
        QCOMPARE(::symlink("gone", name.constData()), 0);
    } else if (kind == "socket") {
        // Left bound for the process's life: a socket file without a
        // listener is refused the same way.
        const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The name must fit in sun_path with room to spare, so the zeroed address keeps a
        // terminating zero after it.
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        memcpy(address.sun_path, name.constData(), size_t(name.size()));
        QCOMPARE(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        QCOMPARE(::listen(listening, 1), 0);
    }
}

void TestVb::onlyARegularFileIsOpened_data()
{
    QTest::addColumn<QString>("kind"); // what stands at the name
    QTest::addColumn<int>("opening");
    QTest::addColumn<int>("openError"); // vb::Open's for Input, 0 for none
    using vb::FileOpening;
    // The opening column is the FileOpening result that OpenRegularFile should give.
    QTest::newRow("regular file") << "file" << int(FileOpening::Opened) << 0;
    QTest::newRow("nothing") << "" << int(FileOpening::Missing) << int(vb::ErrFileNotFound);
    QTest::newRow("dangling link") << "dangling link" << int(FileOpening::Missing) << int(vb::ErrFileNotFound);
    QTest::newRow("folder") << "folder" << int(FileOpening::Folder) << int(vb::ErrPathFileAccess);
    QTest::newRow("FIFO without a writer") << "FIFO" << int(FileOpening::NotAFile) << int(vb::ErrPathFileAccess);
    QTest::newRow("socket") << "socket" << int(FileOpening::NotAFile) << int(vb::ErrPathFileAccess);
    QTest::newRow("device") << "device" << int(FileOpening::NotAFile) << int(vb::ErrPathFileAccess);
    QTest::newRow("unreadable file") << "unreadable file" << int(FileOpening::Denied) << int(vb::ErrPathFileAccess);
}

// Nothing but a regular file is opened or waited on: a FIFO with no writer
// would hold open() for good, a device would read without end.
void TestVb::onlyARegularFileIsOpened()
{
    QFETCH(QString, kind);
    QFETCH(int, opening);
    QFETCH(int, openError);
    QTemporaryDir dir;
    const QString path = dir.filePath("lastcolor.cps");
    MakeInPlace(kind, path);
    // A failed QVERIFY inside MakeInPlace only left that helper, so the test stops here instead.
    if (QTest::currentTestFailed())
        return;
    const WithoutReadOverride unprivileged;
    if (kind == "unreadable file")
        QVERIFY2(!QFile(path).open(QIODevice::ReadOnly), "the test can still read the file");

    QFile file;
    // OpenRegularFile reports what stands at the name and opens the QFile only for a regular file.
    QCOMPARE(int(vb::OpenRegularFile(file, path)), opening);
    QCOMPARE(file.isOpen(), opening == int(vb::FileOpening::Opened));
    if (file.isOpen())
        QCOMPARE(file.readAll(), QByteArray(" 7 \r\n"));

    const int n = vb::FreeFile();
    try {
        // For every kind but a regular file, vb::Open for Input raises the row's error instead of
        // opening; an openError of 0 means it must succeed and read the line.
        vb::Open(path, vb::OpenMode::Input, n);
        QCOMPARE(vb::LineInput(n), QStringLiteral(" 7 "));
        vb::Close(n);
        QCOMPARE(0, openError);
    } catch (const vb::Error& e) {
        QCOMPARE(e.number(), openError);
    }
    // Whether Open failed or the file was closed, the number must be free again.
    QCOMPARE(vb::FreeFile(), n);
}

void TestVb::inputOfAMissingFile()
{
    QTemporaryDir dir;
    const int n = vb::FreeFile();
    try {
        vb::Open(dir.filePath("absent.cps"), vb::OpenMode::Input, n);
        QFAIL("opening a missing file did not raise");
    } catch (const vb::Error& e) {
        QCOMPARE(e.number(), int32_t(vb::ErrFileNotFound));
        QCOMPARE(e.description(), QStringLiteral("File not found"));
    }
    QCOMPARE(vb::FreeFile(), n); // the number was not taken
}

void TestVb::freeFileNumbers()
{
    QTemporaryDir dir;
    const int first = vb::FreeFile();
    vb::Open(dir.filePath("a"), vb::OpenMode::Output, first);
    const int second = vb::FreeFile();
    // FreeFile gives the next number while the first is taken, and the first one again once it is
    // closed.
    QCOMPARE(second, first + 1);
    // Opening a number that is already in use raises.
    QVERIFY_THROWS_EXCEPTION(vb::Error, vb::Open(dir.filePath("b"), vb::OpenMode::Output, first));
    vb::Close(first);
    QCOMPARE(vb::FreeFile(), first);
    // Closing or reading a number that is not open raises.
    QVERIFY_THROWS_EXCEPTION(vb::Error, vb::Close(first));
    QVERIFY_THROWS_EXCEPTION(vb::Error, vb::LineInput(first));
}

void TestVb::outputReplacesTheFileOnlyWhenClosed()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("last.cps");
    WriteAll(path, " 1 \r\n");
    const int n = vb::FreeFile();
    // Output writes aside and leaves the old file in place until Close.
    vb::Open(path, vb::OpenMode::Output, n);
    vb::PrintNumber(n, 2);
    QCOMPARE(ReadAll(path), QByteArray(" 1 \r\n")); // the old file stands while writing
    vb::Close(n);
    QCOMPARE(ReadAll(path), QByteArray(" 2 \r\n"));
    // After Close only the target file remains; nothing written aside is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"last.cps"});
}

void TestVb::outputIntoAMissingFolder()
{
    QTemporaryDir dir;
    // An Output name inside a folder that does not exist raises at Open.
    QVERIFY_THROWS_EXCEPTION(vb::Error, vb::Open(dir.filePath("no/such/file"), vb::OpenMode::Output, vb::FreeFile()));
}

void TestVb::aFailedWriteKeepsTheOldFile_data()
{
    // limit: the size no file may grow past; lines: the numbers printed.
    QTest::addColumn<int>("limit");
    QTest::addColumn<QList<double>>("lines");
    QTest::addColumn<int>("error");
    // A limit of 0 lets no byte be written at all.
    QTest::newRow("nothing fits") << 0 << QList<double>{16777215} << int(vb::ErrDiskFull);
    // " 16777215 \r\n" is 12 bytes, far more than the 3 allowed.
    QTest::newRow("the only line cut short") << 3 << QList<double>{16777215} << int(vb::ErrDiskFull);
    // 225 lines of " 255 \r\n" at 7 bytes each make 1575 bytes, far past 40.
    QTest::newRow("the last of many lines cut") << 40 << QList<double>(225, 255) << int(vb::ErrDiskFull);
    // " 255 \r\n" takes 7 of the 13 bytes, and " 1234 \r\n" brings the total to 15.
    QTest::newRow("a line ends just past the limit") << 13 << QList<double>{255, 1234} << int(vb::ErrDiskFull);
}

void TestVb::aFailedWriteKeepsTheOldFile()
{
    QFETCH(int, limit);
    QFETCH(QList<double>, lines);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("usercolors.cps");
    const QByteArray old = " 1 \r\n 2 \r\n 3 \r\n";
    WriteAll(path, old);

    // Holds the first error number seen, whether a print raised it or Close did.
    int raised = 0;
    {
        // While full is in scope, no file may grow past limit bytes.
        const FileSizeLimit full{rlim_t(limit)};
        // As the palette's writer does: every statement is tried, a failed one skipped.
        vb::ResumeNext trap;
        const int n = vb::FreeFile();
        trap([&] { vb::Open(path, vb::OpenMode::Output, n); });
        for (double value : lines) {
            // The error may appear on a print or only when Close writes out, so both are trapped
            // and the first one seen is kept.
            if (!trap([&] { vb::PrintNumber(n, value); }) && !raised)
                raised = vb::Err().Number;
        }
        if (!trap([&] { vb::Close(n); }) && !raised)
            raised = vb::Err().Number;
    }
    QCOMPARE(raised, error);
    // The old contents must survive whatever was written aside.
    QCOMPARE(ReadAll(path), old);
    // Hidden files are listed too, so a leftover of any kind fails the check.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"usercolors.cps"});

    // The same through the one call for whole files.
    {
        const FileSizeLimit full{rlim_t(limit)};
        int why = 0;
        // One byte more than the limit must fail, with why set to the errno EFBIG.
        QVERIFY(!vb::WriteFileWhole(path, QByteArray(limit + 1, 'x'), &why));
        QCOMPARE(why, EFBIG);
    }
    QCOMPARE(ReadAll(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"usercolors.cps"});
}

void TestVb::aWholeWriteKeepsThePermissions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.bmp");
    WriteAll(path, "old");
    const auto kept = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(path, kept));
    // The whole write replaces the contents but keeps the old file's permission bits.
    QVERIFY(vb::WriteFileWhole(path, "new"));
    QCOMPARE(ReadAll(path), QByteArray("new"));
    QCOMPARE(QFile::permissions(path) & QFileDevice::Permissions(0x7077), kept); // owner, group, others
    // An empty array creates a new, empty file.
    QVERIFY(vb::WriteFileWhole(dir.filePath("fresh.bmp"), {}));
    QCOMPARE(ReadAll(dir.filePath("fresh.bmp")), QByteArray());
    // A missing folder makes the write fail and return false, without raising.
    QVERIFY(!vb::WriteFileWhole(dir.filePath("no/such/folder.bmp"), "x"));
}

void TestVb::overlongLines_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("ending");
    QTest::addColumn<bool>("readable");
    // A line of exactly kLongestLine characters is the longest that LineInput returns.
    const QByteArray longest(vb::kLongestLine, '7');
    QTest::newRow("the longest line, LF") << longest << QByteArray("\n") << true;
    QTest::newRow("the longest line, CR LF") << longest << QByteArray("\r\n") << true;
    // One character more raises, whatever the ending.
    QTest::newRow("one more, CR") << longest + ' ' << QByteArray("\r") << false;
    // Spaces count towards the limit, so a blank line of 5 * kLongestLine + 3 characters also
    // raises.
    QTest::newRow("a blank line after many chunks")
        << QByteArray(5 * vb::kLongestLine + 3, ' ') << QByteArray("\r\n") << false;
    for (int chunk : {4, 16, 64}) {
        // chunk * 1024 - 1 spaces put the CR at the last byte of a 4, 16 or 64 KiB block and the
        // LF at the first byte of the next, and the pair must still end one line.
        QTest::addRow("CR LF split at %d KiB", chunk)
            << QByteArray(chunk * 1024 - 1, ' ') << QByteArray("\r\n") << true;
    }
}

void TestVb::overlongLines()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, ending);
    QFETCH(bool, readable);
    QTemporaryDir dir;
    const QString path = dir.filePath("long.cps");
    WriteAll(path, first + ending + " 42 \r\n");
    const int n = vb::FreeFile();
    vb::Open(path, vb::OpenMode::Input, n);
    if (readable) {
        // The line is compared as bytes, since the file holds only ASCII.
        QCOMPARE(vb::LineInput(n).toLatin1(), first);
    } else {
        try {
            vb::LineInput(n);
            QFAIL("an overlong line was returned");
        } catch (const vb::Error& e) {
            // An overlong line raises ErrOutOfStringSpace instead of returning a cut line.
            QCOMPARE(e.number(), int32_t(vb::ErrOutOfStringSpace));
        }
    }
    // The next line is read from its start, whatever came before.
    QCOMPARE(vb::LineInput(n), QStringLiteral(" 42 "));
    QVERIFY(vb::EndOfFile(n));
    vb::Close(n);
}

void TestVb::programFile_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected");
    // A relative name may start with either slash and use either separator inside.
    QTest::newRow("slash") << "/usercolors.cps"
                           << "/opt/tint/usercolors.cps";
    QTest::newRow("backslash") << "\\PantoneConv.mdb"
                               << "/opt/tint/PantoneConv.mdb";
    QTest::newRow("backslash folders") << "\\Capture\\TempRect.bmp"
                                       << "/opt/tint/Capture/TempRect.bmp";
    QTest::newRow("slash folders") << "/Images/Help/x.jpg"
                                   << "/opt/tint/Images/Help/x.jpg";
}

void TestVb::programFile()
{
    QFETCH(QString, relative);
    QFETCH(QString, expected);
    // A trailing slash on the set path is dropped, so joining adds exactly one.
    vb::App::SetPath("/opt/tint/");
    QCOMPARE(vb::App::Path(), QStringLiteral("/opt/tint"));
    QCOMPARE(vb::ProgramFile(relative), expected);
    // An empty path restores the default, the application's own folder, so later rows and tests
    // are unaffected.
    vb::App::SetPath({});
    QCOMPARE(vb::App::Path(), QCoreApplication::applicationDirPath());
}

QTEST_GUILESS_MAIN(TestVb)
#include "tst_vb.moc"
