// The About view's credits: the colour by height, the line positions and the
// reading of the credits file.

#include "help/Credits.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Packs red into the low byte, green into the next and blue above it, the layout LineColour's
// results are compared in; Rgb(255, 0, 0) is 255.
int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

} // namespace

class TestCredits : public QObject {
    Q_OBJECT

private slots:
    void colourByHeight_data();
    void colourByHeight();
    void fadesMonotonically();
    void lineTop_data();
    void lineTop();
    void reading_data();
    void reading();
    void aMissingFileIsAnEmptyList();
    void aHugeLineIsCut();
    void atMostTheListsLength();
};

void TestCredits::colourByHeight_data()
{
    // The rows expect grey channels of 255 * y / 235 and blue of 255 * y / 25, each rounded and
    // capped at 255, with black at y 15 or less. At 220 grey is 238.7, so 239, with blue capped;
    // at 24 blue is 244.8, so 245.
    QTest::addColumn<float>("y");
    QTest::addColumn<int>("colour");
    QTest::newRow("far below the window") << 400.0f << Rgb(255, 255, 255);
    QTest::newRow("245 white") << 245.0f << Rgb(255, 255, 255);
    QTest::newRow("244 fading, every channel capped") << 244.0f << Rgb(255, 255, 255);
    QTest::newRow("235 grey reaches 255") << 235.0f << Rgb(255, 255, 255);
    QTest::newRow("220") << 220.0f << Rgb(239, 239, 255);
    QTest::newRow("100") << 100.0f << Rgb(109, 109, 255);
    QTest::newRow("25 blue reaches 255") << 25.0f << Rgb(27, 27, 255);
    QTest::newRow("24") << 24.0f << Rgb(26, 26, 245);
    QTest::newRow("16 the last fading row") << 16.0f << Rgb(17, 17, 163);
    // 255 / 25 * 15.5 = 158.1; 255 / 235 * 15.5 = 16.82
    QTest::newRow("15.5 between the rows") << 15.5f << Rgb(17, 17, 158);
    QTest::newRow("15 black") << 15.0f << 0;
    QTest::newRow("above the window") << -30.0f << 0;
    // 255 / 235 * 47 is a hair under 51
    QTest::newRow("47") << 47.0f << Rgb(51, 51, 255);
}

void TestCredits::colourByHeight()
{
    QFETCH(float, y);
    QFETCH(int, colour);
    QCOMPARE(credits::LineColour(y), colour);
}

void TestCredits::fadesMonotonically()
{
    // Rising through the window, no channel ever brightens.
    int32_t previous = credits::LineColour(300);
    // Steps y down one pixel at a time, the way a line rises. Each of the three bytes, taken by
    // shifts of 0, 8 and 16, is compared with its value one pixel lower.
    for (int y = 299; y >= -30; --y) {
        const int32_t colour = credits::LineColour(float(y));
        for (int shift : {0, 8, 16})
            QVERIFY2(((colour >> shift) & 0xFF) <= ((previous >> shift) & 0xFF), qPrintable(QString::number(y)));
        previous = colour;
    }
}

void TestCredits::lineTop_data()
{
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("creditTop");
    QTest::addColumn<float>("top");
    QTest::newRow("first line below a 220-pixel window") << 12.0 << 1 << 220 << 238.0f;
    QTest::newRow("lines 18 pixels apart") << 12.0 << 4 << 220 << 292.0f;
    QTest::newRow("risen past the top") << 12.0 << 2 << -80 << -44.0f;
    QTest::newRow("another font size") << 9.75 << 2 << 0 << 31.5f;
}

void TestCredits::lineTop()
{
    QFETCH(double, fontSize);
    QFETCH(int, line);
    QFETCH(int, creditTop);
    QFETCH(float, top);
    // QCOMPARE on floats allows a relative tolerance, so the top need not match to the last bit.
    QCOMPARE(credits::LineTop(fontSize, line, creditTop), top);
}

void TestCredits::reading_data()
{
    // The rows expect LF or CR LF ends to be removed, with a final end adding no empty row. Empty
    // lines inside the file and blanks at either end of a line are kept, and the text is read as
    // UTF-8.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("one line without an end") << QByteArray("Qt") << QStringList{"Qt"};
    QTest::newRow("CR LF ends") << QByteArray("Qt\r\nMDBTools\r\n") << QStringList{"Qt", "MDBTools"};
    QTest::newRow("empty lines are rows") << QByteArray("a\n\n\nb\n") << QStringList{"a", "", "", "b"};
    QTest::newRow("blanks kept") << QByteArray("  centred  \n") << QStringList{"  centred  "};
    QTest::newRow("UTF-8") << QByteArray("Tintovan\xc3\xa9\n") << QStringList{QStringLiteral("Tintovan\u00e9")};
    // Lines are cut to MaxLineLength characters; the rest of a line is passed over.
    const int cut = credits::MaxLineLength;
    const QString full(cut, QLatin1Char('a'));
    // A line of exactly MaxLineLength stays whole, and in every cut row the next line starts fresh
    // however much was passed over.
    QTest::newRow("a line of the longest length") << QByteArray(cut, 'a') + "\nb\n" << QStringList{full, "b"};
    QTest::newRow("one character more") << QByteArray(cut + 1, 'a') + "\nb\n" << QStringList{full, "b"};
    QTest::newRow("many times as long, CR LF") << QByteArray(5 * cut, 'a') + "\r\nb\r\n" << QStringList{full, "b"};
    QTest::newRow("the longest length, CR LF") << QByteArray(cut, 'a') + "\r\nb" << QStringList{full, "b"};
    QTest::newRow("a long last line without an end") << QByteArray(3 * cut + 7, 'a') << QStringList{full};
    // The character 0xE9 takes two bytes in UTF-8, so a cut counted in bytes would keep only half
    // as many characters.
    QTest::newRow("counted in characters, not bytes") << QByteArray("\xc3\xa9").repeated(cut + 3) + "\n"
                                                      << QStringList{QString(cut, QChar(0xe9))};
}

void TestCredits::reading()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, lines);
    // The folder and its file are removed when dir goes out of scope.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("credits.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    QCOMPARE(credits::ReadCredits(file.fileName()), lines);
}

void TestCredits::aMissingFileIsAnEmptyList()
{
    QTemporaryDir dir;
    QVERIFY(credits::ReadCredits(dir.filePath(QStringLiteral("credits.txt"))).isEmpty());
    // A folder in the file's place cannot be read either, nor a FIFO, which
    // is not waited on for a writer.
    QVERIFY(credits::ReadCredits(dir.path()).isEmpty());
    const QString fifo = dir.filePath(QStringLiteral("fifo.txt"));
    // The FIFO must really be made, with mode 0600, or the check below would prove nothing.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(credits::ReadCredits(fifo).isEmpty());
}

void TestCredits::aHugeLineIsCut()
{
    // 50 MB in one line: read in pieces and let go, never held whole.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("credits.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("first\n");
    const QByteArray chunk(1 << 20, 'W');
    for (int i = 0; i < 50; ++i)
        QCOMPARE(file.write(chunk), chunk.size());
    file.write("\nlast\n");
    file.close();
    // The line after the huge one is still read in full, so the reader finds that line's end after
    // cutting.
    QCOMPARE(credits::ReadCredits(file.fileName()),
             (QStringList{"first", QString(credits::MaxLineLength, QLatin1Char('W')), "last"}));
}

void TestCredits::atMostTheListsLength()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("credits.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Numbered lines let the first and last kept rows show that reading keeps file order and stops
    // after MaxLines, dropping the five beyond.
    for (int i = 1; i <= credits::MaxLines + 5; ++i)
        file.write(QByteArray::number(i) + '\n');
    file.close();
    const QStringList lines = credits::ReadCredits(file.fileName());
    QCOMPARE(lines.size(), credits::MaxLines);
    QCOMPARE(lines.first(), QStringLiteral("1"));
    QCOMPARE(lines.last(), QString::number(credits::MaxLines));
}

// No widget is made, so the test runs on a QCoreApplication.
QTEST_GUILESS_MAIN(TestCredits)
#include "tst_credits.moc"
