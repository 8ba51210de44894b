/*
 * Tests the win32 drawing and colour calls against plain QImage canvases. Most tests fill a canvas
 * with Background, wrap it in a DeviceContext, draw through the call under test, then build the
 * expected image separately from another Canvas and compare whole images, with Describe naming the
 * first differing pixel on failure. initTestCase runs first and installs DistinctPalette as the
 * application palette; the system-colour rows and the letters of the edge pictures both get their
 * colours through it. The StretchDIBits tests take their source from Dib and DistinctColour, so
 * each drawn pixel traces back to one source column and one row counted from the bottom.
 */
#include "DibFixture.h"

#include "win32/Gdi.h"

#include <QGuiApplication>
#include <QPalette>
#include <QtTest>

using namespace win32;

namespace {

// Marks every pixel a call should leave alone. Its blue is 0x55, while every DistinctColour value
// has blue 0x80, so the two can never be confused.
constexpr QRgb Background = qRgb(0x11, 0x99, 0x55);

// A canvas of Background, used both as the drawing target and as the base of each expected image.
QImage Canvas(int width, int height)
{
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Background);
    return canvas;
}

// A palette whose roles all differ, so each system colour shows where it came from.
QPalette DistinctPalette()
{
    // Active colours step with the role: role 0 gives (10, 200, 3) and role 1 gives (19, 193, 8).
    // Inactive is one flat colour and Disabled steps differently, so a system colour taken from
    // the wrong group or role shows up.
    QPalette palette;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = static_cast<QPalette::ColorRole>(role);
        palette.setColor(QPalette::Active, colourRole, QColor(10 + role * 9, 200 - role * 7, 3 + role * 5));
        palette.setColor(QPalette::Inactive, colourRole, QColor(1, 2, 3));
        palette.setColor(QPalette::Disabled, colourRole, QColor(20 + role * 3, 30, 250 - role * 4));
    }
    return palette;
}

// The expected value of a system colour taken from this role and group, in the colour-value form
// GetSysColor returns. Each call rebuilds the same palette that initTestCase installs.
int32_t ValueOf(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active)
{
    return FromQRgb(DistinctPalette().color(group, role).rgb());
}

// Edge fixtures are drawn as text: one letter per pixel.
QRgb EdgeColour(char letter)
{
    // Any other letter, including the '.' used in the pictures, gives Background.
    switch (letter) {
    case 'S': return ToQRgb(SystemColour(COLOR_BTNSHADOW));
    case 'H': return ToQRgb(SystemColour(COLOR_BTNHIGHLIGHT));
    case 'D': return ToQRgb(SystemColour(COLOR_3DDKSHADOW));
    case 'L': return ToQRgb(SystemColour(COLOR_3DLIGHT));
    default: return Background;
    }
}

QImage FromPicture(const QStringList& rows)
{
    // The width is taken from the first row, so all rows of a picture share one length.
    QImage image = Canvas(rows.first().size(), rows.size());
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            image.setPixel(x, y, EdgeColour(rows[y][x].toLatin1()));
    return image;
}

// Walks the expected image's size and returns the first mismatch, with both pixels in eight hex
// digits, or an empty string when nothing differs. It only feeds the failure message; the pass or
// fail comes from canvas == expected.
QString Describe(const QImage& actual, const QImage& expected)
{
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("first difference at (%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return {};
}

} // namespace

class TestWin32 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void systemColours_data();
    void systemColours();
    void colourValues_data();
    void colourValues();
    void stretchPlacesFirstColumnAndBottomRow_data();
    void stretchPlacesFirstColumnAndBottomRow();
    void stretchEnlargesByNearestNeighbour_data();
    void stretchEnlargesByNearestNeighbour();
    void stretchSkipsRowPadding();
    void stretchRefusesOtherFormats_data();
    void stretchRefusesOtherFormats();
    void getPixel_data();
    void getPixel();
    void rectangleCoversItsPixels_data();
    void rectangleCoversItsPixels();
    void drawEdge_data();
    void drawEdge();
    void palettesOnlyKeepHandles();
};

// Installed before any test runs: system colours and the edge letters resolve through this
// palette.
void TestWin32::initTestCase() { QGuiApplication::setPalette(DistinctPalette()); }

void TestWin32::systemColours_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    // Rows given as plain numbers do not follow the palette. The others follow their role in the
    // Active group, except disabled text, which comes from the Disabled group.
    QTest::newRow("0 scroll bar") << 0 << 0x00C8D0D4;
    QTest::newRow("1 desktop") << 1 << 0x00A56E3A;
    QTest::newRow("2 active title") << 2 << ValueOf(QPalette::Highlight);
    QTest::newRow("3 inactive title") << 3 << 0x00808080;
    QTest::newRow("4 menu") << 4 << ValueOf(QPalette::Window);
    QTest::newRow("5 window") << 5 << ValueOf(QPalette::Base);
    QTest::newRow("6 window frame") << 6 << 0;
    QTest::newRow("7 menu text") << 7 << ValueOf(QPalette::WindowText);
    QTest::newRow("8 window text") << 8 << ValueOf(QPalette::Text);
    QTest::newRow("9 title text") << 9 << ValueOf(QPalette::HighlightedText);
    QTest::newRow("10 active border") << 10 << 0x00C8D0D4;
    QTest::newRow("11 inactive border") << 11 << 0x00C8D0D4;
    QTest::newRow("12 workspace") << 12 << ValueOf(QPalette::Dark);
    QTest::newRow("13 highlight") << 13 << ValueOf(QPalette::Highlight);
    QTest::newRow("14 highlight text") << 14 << ValueOf(QPalette::HighlightedText);
    QTest::newRow("15 button face") << 15 << ValueOf(QPalette::Button);
    QTest::newRow("16 button shadow") << 16 << ValueOf(QPalette::Dark);
    QTest::newRow("17 disabled text") << 17 << ValueOf(QPalette::Text, QPalette::Disabled);
    QTest::newRow("18 button text") << 18 << ValueOf(QPalette::ButtonText);
    QTest::newRow("19 inactive title text") << 19 << 0x00C8D0D4;
    QTest::newRow("20 3-D highlight") << 20 << ValueOf(QPalette::Light);
    QTest::newRow("21 3-D dark shadow") << 21 << ValueOf(QPalette::Shadow);
    QTest::newRow("22 3-D light") << 22 << ValueOf(QPalette::Midlight);
    QTest::newRow("23 tool-tip text") << 23 << ValueOf(QPalette::ToolTipText);
    QTest::newRow("24 tool-tip background") << 24 << ValueOf(QPalette::ToolTipBase);
    // An index past the table, or a negative one, gives 0.
    QTest::newRow("25 none") << 25 << 0;
    QTest::newRow("-1 none") << -1 << 0;
}

void TestWin32::systemColours()
{
    QFETCH(int, index);
    QFETCH(int, expected);
    QCOMPARE(GetSysColor(index), expected);
}

void TestWin32::colourValues_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QRgb>("rgb");
    // Colour values keep red in the low byte and blue in the third: 0x00123456 is red 0x56, green
    // 0x34, blue 0x12.
    QTest::newRow("red in the low byte") << 0x000000FF << qRgb(255, 0, 0);
    QTest::newRow("green") << 0x0000FF00 << qRgb(0, 255, 0);
    QTest::newRow("blue in the high byte") << 0x00FF0000 << qRgb(0, 0, 255);
    QTest::newRow("mixed") << 0x00123456 << qRgb(0x56, 0x34, 0x12);
    // A system colour value converts to the colour its index has now, here the palette's button
    // colour.
    QTest::newRow("system button face") << SystemColour(COLOR_BTNFACE)
                                        << DistinctPalette().color(QPalette::Button).rgb();
    // The desktop colour does not follow the palette: the 0x00A56E3A in systemColours reads as red
    // 58, green 110, blue 165.
    QTest::newRow("system desktop") << SystemColour(COLOR_BACKGROUND) << qRgb(58, 110, 165);
}

void TestWin32::colourValues()
{
    QFETCH(int, value);
    QFETCH(QRgb, rgb);
    QCOMPARE(ToQRgb(value), rgb);
    // For a negative value, the round trip is checked against GetSysColor of the index in its low
    // byte rather than against the value itself. Plain values must come back unchanged.
    QCOMPARE(FromQRgb(rgb), value < 0 ? GetSysColor(value & 0xFF) : value);
}

void TestWin32::stretchPlacesFirstColumnAndBottomRow_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<bool>("bottomUp");
    QTest::addColumn<QSize>("canvasSize");
    QTest::addColumn<QPoint>("dest");
    QTest::addColumn<QSize>("destSize"); // signed extents
    // The count StretchDIBits must return. Rows clipped above or below the canvas are not counted;
    // columns clipped at the sides do not lower it.
    QTest::addColumn<int>("rowsCopied");

    const QSize small(3, 2);
    QTest::newRow("3x2 upright") << small << true << QSize(10, 8) << QPoint(2, 3) << QSize(3, 2) << 2;
    // A negative width runs the columns leftward from dest.x(), here at x 6, 5 and 4.
    QTest::newRow("3x2 width mirrored") << small << true << QSize(10, 8) << QPoint(6, 3) << QSize(-3, 2) << 2;
    QTest::newRow("3x2 height mirrored") << small << true << QSize(10, 8) << QPoint(2, 5) << QSize(3, -2) << 2;
    QTest::newRow("3x2 both mirrored") << small << true << QSize(10, 8) << QPoint(6, 5) << QSize(-3, -2) << 2;
    QTest::newRow("3x2 top-down") << small << false << QSize(10, 8) << QPoint(2, 3) << QSize(3, 2) << 2;
    QTest::newRow("3x2 top-down both mirrored") << small << false << QSize(10, 8) << QPoint(6, 5) << QSize(-3, -2) << 2;
    // The mirrored span ends at the canvas's origin: columns land at x 2, 1 and 0, and rows at y 0
    // and 1.
    QTest::newRow("3x2 at the origin, mirrored") << small << true << QSize(10, 8) << QPoint(2, 1) << QSize(-3, -2) << 2;
    // The top row would land at y -1, so only one row is copied, and the corner (-1, 0) reads as
    // CLR_INVALID.
    QTest::newRow("3x2 clipped left and top") << small << true << QSize(10, 8) << QPoint(-1, -1) << QSize(3, 2) << 1;
    // The first column falls at x 10, just off the 10-pixel-wide canvas; both rows still count.
    QTest::newRow("3x2 mirrored, clipped right") << small << true << QSize(10, 8) << QPoint(10, 3) << QSize(-3, 2) << 2;

    const QSize narrow(15, 256);
    QTest::newRow("15x256 upright") << narrow << true << QSize(40, 260) << QPoint(1, 2) << QSize(15, 256) << 256;
    QTest::newRow("15x256 both mirrored")
        << narrow << true << QSize(40, 260) << QPoint(30, 257) << QSize(-15, -256) << 256;
    QTest::newRow("15x256 top-down width mirrored")
        << narrow << false << QSize(40, 260) << QPoint(20, 0) << QSize(-15, 256) << 256;

    const QSize square(256, 256);
    QTest::newRow("256x256 upright") << square << true << QSize(260, 260) << QPoint(2, 2) << QSize(256, 256) << 256;
    QTest::newRow("256x256 height mirrored")
        << square << true << QSize(260, 260) << QPoint(0, 258) << QSize(256, -256) << 256;
    QTest::newRow("256x256 both mirrored")
        << square << true << QSize(260, 260) << QPoint(257, 257) << QSize(-256, -256) << 256;
    // A 200-row canvas takes only 200 of the 256 rows.
    QTest::newRow("256x256 clipped bottom")
        << square << true << QSize(260, 200) << QPoint(0, 0) << QSize(256, 256) << 200;
}

void TestWin32::stretchPlacesFirstColumnAndBottomRow()
{
    QFETCH(QSize, imageSize);
    QFETCH(bool, bottomUp);
    QFETCH(QSize, canvasSize);
    QFETCH(QPoint, dest);
    QFETCH(QSize, destSize);
    QFETCH(int, rowsCopied);

    // Every source pixel gets its own colour, so any misplaced pixel shows.
    const Dib dib(imageSize.width(), imageSize.height(), bottomUp, DistinctColour);
    QImage canvas = Canvas(canvasSize.width(), canvasSize.height());
    DeviceContext dc(canvas);
    const int copied = StretchDIBits(&dc, dest.x(), dest.y(), destSize.width(), destSize.height(), 0, 0,
                                     imageSize.width(), imageSize.height(), dib.bits.data(), &dib.info, DIB_RGB_COLORS,
                                     SRCCOPY);

    // The image's first column at dest.x(), running right (or left when the
    // width is negative); its bottom row at the bottom of the span for a
    // positive height, at the top of the span for a negative one.
    const int rows = std::abs(destSize.height());
    // For dest.y() 3 and height 2, the bottom row lands at 4 and the rows climb to 3. For dest.y()
    // 5 and height -2, the bottom row lands at 4 and the rows descend to 5.
    const int bottomRowY = destSize.height() > 0 ? dest.y() + rows - 1 : dest.y() - rows + 1;
    const int xStep = destSize.width() > 0 ? 1 : -1;
    const int yStep = destSize.height() > 0 ? -1 : 1;
    QImage expected = Canvas(canvasSize.width(), canvasSize.height());
    for (int column = 0; column < imageSize.width(); ++column) {
        for (int fromBottom = 0; fromBottom < imageSize.height(); ++fromBottom) {
            const QPoint at(dest.x() + xStep * column, bottomRowY + yStep * fromBottom);
            // Pixels outside the canvas are expected to be clipped, not wrapped.
            if (expected.rect().contains(at))
                expected.setPixel(at, DistinctColour(column, fromBottom));
        }
    }
    QVERIFY2(canvas == expected, qPrintable(Describe(canvas, expected)));
    QCOMPARE(copied, rowsCopied);
    // GetPixel at the spot of the source's first column and bottom row reads that pixel back as a
    // colour value, or CLR_INVALID when the spot is off the canvas.
    const QPoint corner(dest.x(), bottomRowY);
    QCOMPARE(GetPixel(&dc, corner.x(), corner.y()),
             canvas.rect().contains(corner) ? FromQRgb(DistinctColour(0, 0)) : CLR_INVALID);
}

void TestWin32::stretchEnlargesByNearestNeighbour_data()
{
    QTest::addColumn<QSize>("destSize");
    QTest::addColumn<QPoint>("dest");
    QTest::newRow("doubled") << QSize(6, 4) << QPoint(1, 1);
    // The mirrored span counts from (8, 6): columns run from 8 down to 3, and rows from 3 up to 6,
    // with the source's bottom row at y 3.
    QTest::newRow("doubled, mirrored") << QSize(-6, -4) << QPoint(8, 6);
    // Width tripled, height kept, so scaleY is 1.
    QTest::newRow("tripled width") << QSize(9, 2) << QPoint(0, 3);
}

void TestWin32::stretchEnlargesByNearestNeighbour()
{
    QFETCH(QSize, destSize);
    QFETCH(QPoint, dest);
    const Dib dib(3, 2, true, DistinctColour);
    QImage canvas = Canvas(12, 10);
    DeviceContext dc(canvas);
    StretchDIBits(&dc, dest.x(), dest.y(), destSize.width(), destSize.height(), 0, 0, 3, 2, dib.bits.data(), &dib.info,
                  DIB_RGB_COLORS, SRCCOPY);

    // Each source pixel becomes a block of scaleX x scaleY pixels.
    const int scaleX = std::abs(destSize.width()) / 3;
    const int scaleY = std::abs(destSize.height()) / 2;
    const int bottomRowY = destSize.height() > 0 ? dest.y() + std::abs(destSize.height()) - 1
                                                 : dest.y() - std::abs(destSize.height()) + 1;
    const int xStep = destSize.width() > 0 ? 1 : -1;
    const int yStep = destSize.height() > 0 ? -1 : 1;
    QImage expected = Canvas(12, 10);
    for (int i = 0; i < std::abs(destSize.width()); ++i)
        for (int j = 0; j < std::abs(destSize.height()); ++j)
            expected.setPixel(dest.x() + xStep * i, bottomRowY + yStep * j, DistinctColour(i / scaleX, j / scaleY));
    QVERIFY2(canvas == expected, qPrintable(Describe(canvas, expected)));
}

void TestWin32::stretchSkipsRowPadding()
{
    const Dib dib(15, 256, true, DistinctColour);
    // 15 pixels take 45 bytes, rounded up to 48, leaving three padding bytes per row.
    QCOMPARE(dib.stride, 48);
    // Wider than the image, so x 15 shows whether anything beyond the 15 source columns gets
    // drawn.
    QImage canvas = Canvas(20, 256);
    DeviceContext dc(canvas);
    QCOMPARE(StretchDIBits(&dc, 0, 0, 15, 256, 0, 0, 15, 256, dib.bits.data(), &dib.info, DIB_RGB_COLORS, SRCCOPY),
             256);
    for (int y = 0; y < canvas.height(); ++y) {
        QCOMPARE(canvas.pixel(15, y), Background);
        // The DIB is bottom-up and drawn upright, so canvas row y holds the source row 255 - y
        // counted from the bottom.
        QCOMPARE(canvas.pixel(14, y), DistinctColour(14, 255 - y));
        QCOMPARE(canvas.pixel(0, y), DistinctColour(0, 255 - y));
    }
}

void TestWin32::stretchRefusesOtherFormats_data()
{
    QTest::addColumn<int>("bitCount");
    QTest::addColumn<int>("compression");
    QTest::addColumn<uint>("rop");
    // Each row changes one thing from the 24-bit, uncompressed, SRCCOPY drawing the other tests
    // use; the last row uses another raster operation.
    QTest::newRow("32-bit") << 32 << 0 << uint(SRCCOPY);
    QTest::newRow("8-bit") << 8 << 0 << uint(SRCCOPY);
    QTest::newRow("compressed") << 24 << 1 << uint(SRCCOPY);
    QTest::newRow("not a copy") << 24 << 0 << 0x00EE0086u;
}

void TestWin32::stretchRefusesOtherFormats()
{
    QFETCH(int, bitCount);
    QFETCH(int, compression);
    QFETCH(uint, rop);
    // The header is changed after the bits are built, so the bytes themselves stay 24-bit data.
    Dib dib(3, 2, true, DistinctColour);
    dib.info.bmiHeader.biBitCount = static_cast<WORD>(bitCount);
    dib.info.bmiHeader.biCompression = static_cast<DWORD>(compression);
    QImage canvas = Canvas(8, 8);
    DeviceContext dc(canvas);
    // A refused call returns 0 and leaves every pixel as it was.
    QCOMPARE(StretchDIBits(&dc, 0, 0, 3, 2, 0, 0, 3, 2, dib.bits.data(), &dib.info, DIB_RGB_COLORS, rop), 0);
    QCOMPARE(canvas, Canvas(8, 8));
}

void TestWin32::getPixel_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("expected");
    // The qRgb(0x12, 0x34, 0x56) set below reads back with red in the low byte.
    QTest::newRow("the marked pixel, red low") << QPoint(2, 1) << 0x00563412;
    QTest::newRow("background") << QPoint(0, 0) << FromQRgb(Background);
    // (4, 3) is the last pixel of the 5 x 4 canvas; each row after it lies one step outside.
    QTest::newRow("last pixel") << QPoint(4, 3) << FromQRgb(Background);
    QTest::newRow("left of it") << QPoint(-1, 0) << CLR_INVALID;
    QTest::newRow("above it") << QPoint(0, -1) << CLR_INVALID;
    QTest::newRow("right of it") << QPoint(5, 0) << CLR_INVALID;
    QTest::newRow("below it") << QPoint(0, 4) << CLR_INVALID;
}

void TestWin32::getPixel()
{
    QFETCH(QPoint, at);
    QFETCH(int, expected);
    QImage canvas = Canvas(5, 4);
    canvas.setPixel(2, 1, qRgb(0x12, 0x34, 0x56));
    DeviceContext dc(canvas);
    QCOMPARE(GetPixel(&dc, at.x(), at.y()), expected);
}

void TestWin32::rectangleCoversItsPixels_data()
{
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<bool>("solidBrush");
    QTest::addColumn<QRect>("penBand"); // outer edge of the outline band
    QTest::addColumn<QRect>("inside"); // within the band: brush, or untouched
    // All of them draw Rectangle(3, 4, 12, 11).
    const QRect width1Band(QPoint(3, 4), QPoint(11, 10));
    const QRect width1Inside(QPoint(4, 5), QPoint(10, 9));
    // A 3-pixel pen spreads one pixel each way from the 1-pixel band, to x 2 to 12 and y 3 to 11.
    // Its band is three pixels thick, so the inside shrinks to x 5 to 9 and y 6 to 8.
    const QRect width3Band(QPoint(2, 3), QPoint(12, 11));
    const QRect width3Inside(QPoint(5, 6), QPoint(9, 8));
    QTest::newRow("width 1, solid") << 1 << true << width1Band << width1Inside;
    QTest::newRow("width 1, hollow") << 1 << false << width1Band << width1Inside;
    QTest::newRow("width 3, solid") << 3 << true << width3Band << width3Inside;
    QTest::newRow("width 3, hollow") << 3 << false << width3Band << width3Inside;
}

void TestWin32::rectangleCoversItsPixels()
{
    QFETCH(int, penWidth);
    QFETCH(bool, solidBrush);
    QFETCH(QRect, penBand);
    QFETCH(QRect, inside);
    // The pen is red and the brush blue, as colour values with red in the low byte.
    const int32_t penColour = 0x000000FF;
    const int32_t brushColour = 0x00FF0000;
    QImage canvas = Canvas(16, 16);
    DeviceContext dc(canvas);
    dc.pen = Pen{penColour, penWidth, PS_SOLID};
    dc.brush = Brush{brushColour, solidBrush ? Qt::SolidPattern : Qt::NoBrush};
    QVERIFY(Rectangle(&dc, 3, 4, 12, 11));

    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const QPoint at(x, y);
            // Inside is tested first because the band rectangle contains it. A pixel there is the
            // brush colour, or Background when hollow; a pixel on the band is the pen colour, and
            // anything else is Background.
            const QRgb expected = inside.contains(at) ? (solidBrush ? ToQRgb(brushColour) : Background)
                : penBand.contains(at)                ? ToQRgb(penColour)
                                                      : Background;
            QVERIFY2(canvas.pixel(at) == expected, qPrintable(QStringLiteral("at (%1, %2)").arg(x).arg(y)));
        }
    }
}

void TestWin32::drawEdge_data()
{
    QTest::addColumn<QRect>("rect"); // Left, Top, Right, Bottom as corners
    QTest::addColumn<uint>("edge");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QStringList>("picture");
    // S button shadow, H button highlight, D 3-D dark shadow, L 3-D light.
    const QRect rect(QPoint(2, 1), QPoint(8, 7));
    // Outer edge only: shadow along the top and left, highlight along the right and bottom, with
    // the highlight taking the top-right and bottom-left corners.
    QTest::newRow("sunken outer") << rect << BDR_SUNKENOUTER << BF_RECT
                                  << QStringList{
                                         "..........", "..SSSSSH..", "..S....H..", "..S....H..",
                                         "..S....H..", "..S....H..", "..HHHHHH..", "..........",
                                     };
    // EDGE_SUNKEN adds an inner ring one pixel in: dark shadow along the top and left, 3-D light
    // along the right and bottom.
    QTest::newRow("sunken") << rect << EDGE_SUNKEN << BF_RECT
                            << QStringList{
                                   "..........", "..SSSSSH..", "..SDDDLH..", "..SD..LH..",
                                   "..SD..LH..", "..SLLLLH..", "..HHHHHH..", "..........",
                               };
    // BF_SOFT swaps the top-left letters of the two rings, putting dark shadow outside and button
    // shadow inside.
    QTest::newRow("sunken soft") << rect << EDGE_SUNKEN << (BF_RECT | BF_SOFT)
                                 << QStringList{
                                        "..........", "..DDDDDH..", "..DSSSLH..", "..DS..LH..",
                                        "..DS..LH..", "..DLLLLH..", "..HHHHHH..", "..........",
                                    };
    // Without the right and bottom sides, the top and left stop one pixel short of where those
    // sides would be: the top row ends at x 6 and the left column at y 5.
    QTest::newRow("top and left only") << rect << EDGE_SUNKEN << (BF_TOP | BF_LEFT)
                                       << QStringList{
                                              "..........", "..SSSSS...", "..SDDD....", "..SD......",
                                              "..SD......", "..S.......", "..........", "..........",
                                          };
    // A rectangle one pixel wide shows only the highlight column.
    QTest::newRow("one column wide") << QRect(QPoint(2, 1), QPoint(3, 7)) << EDGE_SUNKEN << BF_RECT
                                     << QStringList{
                                            "..........", "..H.......", "..H.......", "..H.......",
                                            "..H.......", "..H.......", "..H.......", "..........",
                                        };
    // Partly off the canvas: RECT {-2, -2, 4, 3} spans x -2 to 3 and y -2 to 2, and only its
    // lower-right part lands on the canvas.
    QTest::newRow("over the corner") << QRect(QPoint(-2, -2), QPoint(4, 3)) << EDGE_SUNKEN << BF_RECT
                                     << QStringList{
                                            "..LH......", "LLLH......", "HHHH......", "..........",
                                            "..........", "..........", "..........", "..........",
                                        };
}

void TestWin32::drawEdge()
{
    QFETCH(QRect, rect);
    QFETCH(uint, edge);
    QFETCH(uint, flags);
    QFETCH(QStringList, picture);
    QImage canvas = Canvas(10, 8);
    DeviceContext dc(canvas);
    // QRect::right() and bottom() give back the corner points as passed, so the RECT holds exactly
    // the corners written in each row.
    RECT area{rect.left(), rect.top(), rect.right(), rect.bottom()};
    QVERIFY(DrawEdge(&dc, &area, edge, flags));
    const QImage expected = FromPicture(picture);
    QVERIFY2(canvas == expected, qPrintable(Describe(canvas, expected)));
}

void TestWin32::palettesOnlyKeepHandles()
{
    QImage canvas = Canvas(4, 4);
    canvas.setPixel(1, 1, qRgb(1, 2, 3));
    const QImage before = canvas;
    DeviceContext dc(canvas);

    // Each call makes a new handle.
    const HPALETTE first = CreateHalftonePalette(&dc);
    const HPALETTE second = CreateHalftonePalette(&dc);
    QVERIFY(first && second && first != second);
    // SelectPalette returns the palette selected before, which is null for a fresh context.
    QCOMPARE(SelectPalette(&dc, first, 0), HPALETTE(nullptr));
    RealizePalette(&dc);
    QCOMPARE(SelectPalette(&dc, second, 0), first);
    QCOMPARE(SelectPalette(&dc, nullptr, 0), second);

    // Each palette deletes once; a second delete, or a delete of a null handle, fails.
    QVERIFY(DeleteObject(first));
    QVERIFY(!DeleteObject(first));
    QVERIFY(DeleteObject(second));
    QVERIFY(!DeleteObject(nullptr));
    // None of the palette calls changed the canvas, including the marked pixel.
    QCOMPARE(canvas, before);
}

QTEST_MAIN(TestWin32)
#include "tst_win32.moc"
