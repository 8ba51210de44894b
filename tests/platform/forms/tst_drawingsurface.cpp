/*
 * Checks DrawingSurface against pixel-exact expectations; the surface holds a picture, an image
 * drawn over it, a device context and a scale. Most tests build Surface, a 40 x 30 pixel-scaled
 * surface whose picture is Gradient. They draw with PSet, Line, LineBox, Circle, Print,
 * PaintPicture or win32 calls through hDC(), then compare Image() with Picture() pixel by pixel to
 * find what changed. Data functions pass drawings and pixel reads as std::function values, which
 * Q_DECLARE_METATYPE lets QTest columns carry. Further tests cover scale conversion, font mapping,
 * resizing, invalid property values, and LoadPicture's results and error numbers for each kind of
 * file.
 */
#include "DibFixture.h"
#include "Metafile.h"
#include "WithoutReadOverride.h"

#include "forms/DrawingSurface.h"
#include "forms/Fonts.h"
#include "forms/Picture.h"
#include "vb/Error.h"
#include "win32/Gdi.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <sys/stat.h>

using forms::DrawingSurface;

using Drawing = std::function<void(DrawingSurface&)>;
Q_DECLARE_METATYPE(Drawing)

namespace {

// At 15 twips to the pixel, as the twips rows use, this is 600 x 450 twips, so x 600 or y 450
// falls just outside.
constexpr QSize SurfaceSize(40, 30);

// Every pixel a different colour, so a pixel drawn twice or not at all shows.
QImage Gradient(const QSize& size)
{
    // On the 40 x 30 surface each channel stays in range: red reaches 39 * 6 = 234, green 29 * 8 =
    // 232 and blue 0x80 + 68. Red follows x and green follows y, so every pixel differs.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 6, y * 8, 0x80 + x + y));
    return image;
}

// A pixel-scaled surface over the gradient picture.
struct Surface {
    DrawingSurface surface;

    // The default is pixel scale; rows that pass vbTwips work in units of which 15 make a pixel.
    explicit Surface(int scaleMode = forms::vbPixels)
    {
        surface.ResizeSurface(SurfaceSize);
        surface.SetScaleMode(scaleMode);
        surface.SetPicture(Gradient(SurfaceSize));
    }
    // Image() holds what has been drawn, while Picture() stays the gradient, so comparing the two
    // shows which pixels a drawing changed.
    QRgb at(int x, int y) const { return surface.Image().pixel(x, y); }
    QRgb original(int x, int y) const { return surface.Picture().pixel(x, y); }
    bool untouched(int x, int y) const { return at(x, y) == original(x, y); }
    // Counts every pixel that differs, so a test can demand that a drawing touched exactly n
    // pixels and none elsewhere.
    int changedPixels() const
    {
        int changed = 0;
        for (int y = 0; y < SurfaceSize.height(); ++y)
            for (int x = 0; x < SurfaceSize.width(); ++x)
                changed += untouched(x, y) ? 0 : 1;
        return changed;
    }
};

// Colours use the 0x00BBGGRR order of Windows colour values, hence red in the low byte;
// win32::ToQRgb turns them into Qt's order for comparison with the image.
constexpr int32_t Red = 0x000000FF;
constexpr int32_t Blue = 0x00FF0000;
constexpr int32_t Green = 0x0000FF00;

} // namespace

class TestDrawingSurface : public QObject {
    Q_OBJECT

private slots:
    void psetThenPoint_data();
    void psetThenPoint();
    void pointOutside_data();
    void pointOutside();
    void invertTwiceRestores_data();
    void invertTwiceRestores();
    void lineLeavesTheEndPointOut_data();
    void lineLeavesTheEndPointOut();
    void lineBoxIncludesBothCorners_data();
    void lineBoxIncludesBothCorners();
    void circleOutlineAndFill_data();
    void circleOutlineAndFill();
    void circleLandsTheSameWhereverDrawnBefore_data();
    void circleLandsTheSameWhereverDrawnBefore();
    void clsRestoresThePicture();
    void newPictureClearsTheDrawing();
    void aGroundMadeAheadIsWhatTheSurfacePaints_data();
    void aGroundMadeAheadIsWhatTheSurfacePaints();
    void resizeKeepsWhatWasDrawn_data();
    void resizeKeepsWhatWasDrawn();
    void resizedBackgroundShowsTheLastOne_data();
    void resizedBackgroundShowsTheLastOne();
    void paintPictureScales();
    void printWritesAndMovesDown();
    void textSizeFollowsScale();
    void scaleModeKeepsThePosition();
    void windowsFontsMapToMetricCompatibles_data();
    void windowsFontsMapToMetricCompatibles();
    void deviceContextFollowsProperties();
    void blitShowsThroughPoint_data();
    void blitShowsThroughPoint();
    void invalidPropertyValues_data();
    void invalidPropertyValues();
    void loadPicture_data();
    void loadPicture();
    void loadPictureErrors_data();
    void loadPictureErrors();
    void aFifoInAPicturesPlaceIsAnInvalidPicture();
    void aGifImageWithColoursOfItsOwnIsFramedInThem();
    void aFileThatMayNotBeReadIsPermissionDenied();
    void aMetafileIsPlayed();
};

void TestDrawingSurface::psetThenPoint_data()
{
    QTest::addColumn<int>("scaleMode");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QPoint>("pixel");
    using win32::SystemColour;
    QTest::newRow("red") << int(forms::vbPixels) << QPointF(3, 4) << Red << QPoint(3, 4);
    QTest::newRow("blue") << int(forms::vbPixels) << QPointF(0, 0) << Blue << QPoint(0, 0);
    QTest::newRow("mixed") << int(forms::vbPixels) << QPointF(39, 29) << 0x00123456 << QPoint(39, 29);
    QTest::newRow("system button face") << int(forms::vbPixels) << QPointF(5, 6) << SystemColour(win32::COLOR_BTNFACE)
                                        << QPoint(5, 6);
    QTest::newRow("system button text") << int(forms::vbPixels) << QPointF(7, 1) << SystemColour(win32::COLOR_BTNTEXT)
                                        << QPoint(7, 1);
    QTest::newRow("system highlight") << int(forms::vbPixels) << QPointF(8, 2) << SystemColour(win32::COLOR_HIGHLIGHT)
                                      << QPoint(8, 2);
    // Positions round half to even: 2.5 goes to 2 and 3.5 to 4.
    QTest::newRow("pixels, 2.5 to even") << int(forms::vbPixels) << QPointF(2.5, 3.5) << Green << QPoint(2, 4);
    // In twips a pixel is 15 units, so (150, 75) is pixel (10, 5).
    QTest::newRow("twips") << int(forms::vbTwips) << QPointF(150, 75) << Red << QPoint(10, 5);
    QTest::newRow("twips, system colour")
        << int(forms::vbTwips) << QPointF(300, 435) << SystemColour(win32::COLOR_3DDKSHADOW) << QPoint(20, 29);
    // 22.5 / 15 = 1.5 and 37.5 / 15 = 2.5 both round to the even 2; on the next row, 82 / 15 ≈
    // 5.47 and 98 / 15 ≈ 6.53 round to 5 and 7.
    QTest::newRow("twips, 1.5 pixels to even") << int(forms::vbTwips) << QPointF(22.5, 37.5) << Blue << QPoint(2, 2);
    QTest::newRow("twips, between pixels") << int(forms::vbTwips) << QPointF(82, 98) << Green << QPoint(5, 7);
}

void TestDrawingSurface::psetThenPoint()
{
    QFETCH(int, scaleMode);
    QFETCH(QPointF, at);
    QFETCH(int, colour);
    QFETCH(QPoint, pixel);
    Surface s(scaleMode);
    s.surface.PSet(at.x(), at.y(), colour);

    // Exactly one pixel takes the colour, even when the position falls between pixels.
    QCOMPARE(s.at(pixel.x(), pixel.y()), win32::ToQRgb(colour));
    QCOMPARE(s.changedPixels(), 1);
    // SystemColour values are negative and carry the system colour index in their low byte; Point
    // returns the colour the index resolves to, which is read here through GetSysColor.
    const int32_t shown = colour < 0 ? win32::GetSysColor(colour & 0xFF) : colour;
    QCOMPARE(s.surface.Point(at.x(), at.y()), shown);
    // PSet moves the current position to the point exactly as given, in scale units and unrounded.
    QCOMPARE(s.surface.CurrentX(), at.x());
    QCOMPARE(s.surface.CurrentY(), at.y());
}

void TestDrawingSurface::pointOutside_data()
{
    QTest::addColumn<int>("scaleMode");
    QTest::addColumn<QPointF>("at");
    QTest::newRow("left") << int(forms::vbPixels) << QPointF(-1, 0);
    QTest::newRow("above") << int(forms::vbPixels) << QPointF(0, -1);
    QTest::newRow("right") << int(forms::vbPixels) << QPointF(40, 0);
    QTest::newRow("below") << int(forms::vbPixels) << QPointF(0, 30);
    QTest::newRow("twips right") << int(forms::vbTwips) << QPointF(600, 0);
    QTest::newRow("twips below") << int(forms::vbTwips) << QPointF(0, 450);
}

void TestDrawingSurface::pointOutside()
{
    QFETCH(int, scaleMode);
    QFETCH(QPointF, at);
    Surface s(scaleMode);
    // A read past any edge returns -1, not a colour and not an error.
    QCOMPARE(s.surface.Point(at.x(), at.y()), -1);
}

void TestDrawingSurface::invertTwiceRestores_data()
{
    QTest::addColumn<Drawing>("draw");
    QTest::addColumn<int>("pixels"); // how many one drawing inverts; -1: not pinned down
    // Wraps a drawing so that it runs after SetDrawWidth(w).
    const auto width = [](int w, Drawing draw) {
        return Drawing([w, draw](DrawingSurface& s) {
            s.SetDrawWidth(w);
            draw(s);
        });
    };
    QTest::newRow("PSet") << Drawing([](DrawingSurface& s) { s.PSet(5, 5, Red); }) << 1;
    QTest::newRow("PSet width 3") << width(3, [](DrawingSurface& s) { s.PSet(5, 5, Red); }) << -1;
    // Line leaves its end point out: 2 to 12 inverts 10 pixels, the diagonal to (12, 20) steps
    // through 17 rows at one pixel each, and the line from (30, 25) to (4, 9) steps through 26
    // columns.
    QTest::newRow("Line across") << Drawing([](DrawingSurface& s) { s.Line(2, 3, 12, 3, Red); }) << 10;
    QTest::newRow("Line diagonal") << Drawing([](DrawingSurface& s) { s.Line(2, 3, 12, 20, Red); }) << 17;
    QTest::newRow("Line back and up") << Drawing([](DrawingSurface& s) { s.Line(30, 25, 4, 9, Red); }) << 26;
    QTest::newRow("Line width 2") << width(2, [](DrawingSurface& s) { s.Line(2, 3, 30, 20, Red); }) << -1;
    QTest::newRow("Line dashed") << Drawing([](DrawingSurface& s) {
        s.SetDrawStyle(forms::vbDash);
        s.Line(1, 1, 38, 1, Red);
    }) << -1;
    // The box from (5, 5) to (14, 12) includes both corners, making it 10 x 8 pixels: an outline
    // of 2 * 10 + 2 * 8 - 4 = 32 and a fill of 80.
    QTest::newRow("LineBox") << Drawing([](DrawingSurface& s) { s.LineBox(5, 5, 14, 12, Red); }) << 32;
    QTest::newRow("LineBox filled") << Drawing([](DrawingSurface& s) { s.LineBox(5, 5, 14, 12, Red, true); }) << 80;
    // A solid fill style fills the inside even without the filled flag, giving the same 80.
    QTest::newRow("LineBox over a solid fill") << Drawing([](DrawingSurface& s) {
        s.SetFillStyle(forms::vbFSSolid);
        s.LineBox(5, 5, 14, 12, Red);
    }) << 80;
    // Width 3 widens the outline by one pixel on each side: 12 x 10 = 120 pixels, less the 6 x 4 =
    // 24 still inside.
    QTest::newRow("LineBox width 3") << width(3, [](DrawingSurface& s) { s.LineBox(5, 5, 14, 12, Red); }) << 96;
    QTest::newRow("Circle radius 5") << Drawing([](DrawingSurface& s) { s.Circle(20, 15, 5, Red); }) << -1;
    QTest::newRow("Circle filled") << Drawing([](DrawingSurface& s) {
        s.SetFillStyle(forms::vbFSSolid);
        s.Circle(20, 15, 5, Red);
    }) << -1;
}

void TestDrawingSurface::invertTwiceRestores()
{
    QFETCH(Drawing, draw);
    QFETCH(int, pixels);
    Surface s;
    // In invert mode each touched pixel is flipped whatever colour is passed, so drawing the same
    // thing a second time must give back the picture.
    s.surface.SetDrawMode(forms::vbInvert);

    draw(s.surface);
    int inverted = 0;
    for (int y = 0; y < SurfaceSize.height(); ++y) {
        for (int x = 0; x < SurfaceSize.width(); ++x) {
            if (s.untouched(x, y))
                continue;
            // Each changed pixel must be the exact bitwise inverse of the picture's pixel in its
            // 24 colour bits.
            QCOMPARE(s.at(x, y), s.original(x, y) ^ 0x00FFFFFFu);
            ++inverted;
        }
    }
    // A drawing that changed nothing would pass the restore check trivially.
    QVERIFY(inverted > 0);
    // The fixed counts also catch a pixel inverted twice in one drawing, which would look
    // untouched.
    if (pixels >= 0)
        QCOMPARE(inverted, pixels);

    draw(s.surface);
    QCOMPARE(s.surface.Image(), s.surface.Picture());
}

void TestDrawingSurface::lineLeavesTheEndPointOut_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<QPoint>>("drawn");
    QTest::newRow("right") << QPoint(2, 5) << QPoint(8, 5)
                           << QList<QPoint>{{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}};
    QTest::newRow("left") << QPoint(8, 5) << QPoint(2, 5)
                          << QList<QPoint>{{8, 5}, {7, 5}, {6, 5}, {5, 5}, {4, 5}, {3, 5}};
    QTest::newRow("down") << QPoint(4, 1) << QPoint(4, 6) << QList<QPoint>{{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}};
    QTest::newRow("diagonal") << QPoint(1, 1) << QPoint(6, 6) << QList<QPoint>{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
}

void TestDrawingSurface::lineLeavesTheEndPointOut()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QPoint>, drawn);
    Surface s;
    s.surface.Line(from.x(), from.y(), to.x(), to.y(), Red);
    for (const QPoint& p : drawn)
        QCOMPARE(s.at(p.x(), p.y()), win32::ToQRgb(Red));
    // The end point stays untouched, yet the current position moves onto it.
    QVERIFY(s.untouched(to.x(), to.y()));
    QCOMPARE(s.changedPixels(), drawn.size());
    QCOMPARE(s.surface.CurrentX(), double(to.x()));
    QCOMPARE(s.surface.CurrentY(), double(to.y()));
}

void TestDrawingSurface::lineBoxIncludesBothCorners_data()
{
    QTest::addColumn<QPoint>("corner1");
    QTest::addColumn<QPoint>("corner2");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<int>("inside"); // colour value inside the outline; -1 untouched
    QTest::newRow("B, transparent fill") << QPoint(3, 4) << QPoint(10, 9) << false << int(forms::vbFSTransparent) << -1;
    QTest::newRow("B, solid fill") << QPoint(3, 4) << QPoint(10, 9) << false << int(forms::vbFSSolid) << Blue;
    QTest::newRow("BF") << QPoint(3, 4) << QPoint(10, 9) << true << int(forms::vbFSTransparent) << Red;
    QTest::newRow("BF over a solid fill") << QPoint(3, 4) << QPoint(10, 9) << true << int(forms::vbFSSolid) << Red;
    // Corners given in either order draw the same box, but the current position still ends on the
    // second corner as given.
    QTest::newRow("B, corners swapped") << QPoint(10, 9) << QPoint(3, 4) << false << int(forms::vbFSTransparent) << -1;
}

void TestDrawingSurface::lineBoxIncludesBothCorners()
{
    QFETCH(QPoint, corner1);
    QFETCH(QPoint, corner2);
    QFETCH(bool, filled);
    QFETCH(int, fillStyle);
    QFETCH(int, inside);
    Surface s;
    s.surface.SetFillColor(Blue);
    s.surface.SetFillStyle(fillStyle);
    s.surface.LineBox(corner1.x(), corner1.y(), corner2.x(), corner2.y(), Red, filled);

    // Both corners are inclusive, giving 8 x 6 pixels from (3, 4) to (10, 9); the outline is the
    // one-pixel ring that adjusted(1, 1, -1, -1) strips off.
    const QRect box(QPoint(3, 4), QPoint(10, 9));
    for (int y = 0; y < SurfaceSize.height(); ++y) {
        for (int x = 0; x < SurfaceSize.width(); ++x) {
            const bool onOutline = box.contains(x, y) && !box.adjusted(1, 1, -1, -1).contains(x, y);
            // The position names the failing pixel in the failure message.
            const QString where = QStringLiteral("at (%1, %2)").arg(x).arg(y);
            if (onOutline)
                QVERIFY2(s.at(x, y) == win32::ToQRgb(Red), qPrintable(where));
            else if (!box.contains(x, y) || inside < 0)
                QVERIFY2(s.untouched(x, y), qPrintable(where));
            else
                QVERIFY2(s.at(x, y) == win32::ToQRgb(inside), qPrintable(where));
        }
    }
    QCOMPARE(s.surface.CurrentX(), double(corner2.x()));
    QCOMPARE(s.surface.CurrentY(), double(corner2.y()));
}

void TestDrawingSurface::circleOutlineAndFill_data()
{
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<int>("centre"); // colour value at the centre; -1 untouched
    QTest::newRow("transparent") << int(forms::vbFSTransparent) << -1;
    QTest::newRow("solid") << int(forms::vbFSSolid) << Blue;
}

void TestDrawingSurface::circleOutlineAndFill()
{
    QFETCH(int, fillStyle);
    QFETCH(int, centre);
    Surface s;
    s.surface.SetFillColor(Blue);
    s.surface.SetFillStyle(fillStyle);
    // With radius 5 around (20, 15), the outline passes through (15, 15), (25, 15), (20, 10) and
    // (20, 20); the points one pixel further out, and (16, 11) off the diagonal, must stay
    // untouched.
    s.surface.Circle(20, 15, 5, Red);

    for (const QPoint& onCircle : {QPoint(15, 15), QPoint(25, 15), QPoint(20, 10), QPoint(20, 20)})
        QCOMPARE(s.at(onCircle.x(), onCircle.y()), win32::ToQRgb(Red));
    for (const QPoint& outside : {QPoint(14, 15), QPoint(26, 15), QPoint(20, 9), QPoint(20, 21), QPoint(16, 11)})
        QVERIFY(s.untouched(outside.x(), outside.y()));
    if (centre < 0)
        QVERIFY(s.untouched(20, 15));
    else
        QCOMPARE(s.at(20, 15), win32::ToQRgb(centre));
    // Circle leaves the current position at the centre's x.
    QCOMPARE(s.surface.CurrentX(), 20.0);
}

void TestDrawingSurface::circleLandsTheSameWhereverDrawnBefore_data()
{
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<int>("fillStyle");
    QTest::newRow("both inside") << QPoint(8, 8) << QPoint(30, 20) << int(forms::vbFSTransparent);
    QTest::newRow("filled") << QPoint(8, 8) << QPoint(30, 20) << int(forms::vbFSSolid);
    QTest::newRow("cut by the left edge") << QPoint(20, 15) << QPoint(2, 15) << int(forms::vbFSTransparent);
    QTest::newRow("cut by the top edge") << QPoint(20, 15) << QPoint(20, 1) << int(forms::vbFSSolid);
    QTest::newRow("cut at the bottom right") << QPoint(10, 10) << QPoint(38, 28) << int(forms::vbFSSolid);
    QTest::newRow("cross-hatched") << QPoint(9, 9) << QPoint(27, 18) << 6; // vbCross
}

// Circles of one size drawn one after the other, in invert mode, cut by an
// edge or not: each marks the pixels it marks when drawn alone, whole, on a
// surface larger by a whole number of fill patterns.
void TestDrawingSurface::circleLandsTheSameWhereverDrawnBefore()
{
    QFETCH(QPoint, first);
    QFETCH(QPoint, second);
    QFETCH(int, fillStyle);
    // The pixels the circles changed, over the test surface's area.
    const auto marked = [fillStyle](const QList<QPoint>& centres, int margin) {
        // With radius 6 and a margin of 16, a centre such as (2, 15) lands at (18, 31) and the
        // whole circle fits on a 72 x 62 surface; a margin of 0 gives the test surface itself,
        // where the edge cuts the circle.
        const QSize size = SurfaceSize.grownBy(QMargins(margin, margin, margin, margin));
        DrawingSurface surface;
        surface.ResizeSurface(size);
        surface.SetScaleMode(forms::vbPixels);
        surface.SetPicture(Gradient(size));
        // R2_NOT inverts every pixel drawn, so any pixel the circle touches differs from the
        // picture and gets listed.
        surface.SetDrawMode(win32::R2_NOT);
        surface.SetFillColor(Blue);
        surface.SetFillStyle(fillStyle);
        for (const QPoint& centre : centres)
            surface.Circle(centre.x() + margin, centre.y() + margin, 6, Red);
        QList<QPoint> pixels;
        // Only the 40 x 30 area of the test surface is read, offset by the margin, and points come
        // out in row order, y then x.
        for (int y = 0; y < SurfaceSize.height(); ++y)
            for (int x = 0; x < SurfaceSize.width(); ++x)
                if (surface.Image().pixel(x + margin, y + margin) != surface.Picture().pixel(x + margin, y + margin))
                    pixels << QPoint(x, y);
        return pixels;
    };
    // In every row the two centres lie more than twice the radius apart, so the circles share no
    // pixel and neither cancels the other's inversion; their two lists can simply be joined.
    QList<QPoint> alone = marked({first}, 16) + marked({second}, 16);
    // Sorting into marked's own y-then-x order lets the joined list compare equal as a set.
    std::sort(alone.begin(), alone.end(),
              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    QCOMPARE(marked({first, second}, 0), alone);
    // Both drawing orders must match, so neither circle depends on what was drawn before it.
    QCOMPARE(marked({second, first}, 0), alone);
}

void TestDrawingSurface::clsRestoresThePicture()
{
    DrawingSurface surface;
    surface.SetScaleMode(forms::vbPixels);
    surface.ResizeSurface(SurfaceSize);
    surface.SetBackColor(Green);
    // The picture is smaller than the 40 x 30 surface, so after Cls the back colour shows beyond
    // its 25 x 20.
    const QImage picture = Gradient(QSize(25, 20));
    surface.SetPicture(picture);
    // The drawing covers everything in red and the position is moved, so Cls must undo both.
    surface.LineBox(0, 0, 39, 29, Red, true);
    surface.SetCurrentX(12);
    surface.SetCurrentY(7);

    surface.Cls();
    for (int y = 0; y < SurfaceSize.height(); ++y)
        for (int x = 0; x < SurfaceSize.width(); ++x)
            QCOMPARE(surface.Image().pixel(x, y),
                     picture.rect().contains(x, y) ? picture.pixel(x, y) : win32::ToQRgb(Green));
    QCOMPARE(surface.CurrentX(), 0.0);
    QCOMPARE(surface.CurrentY(), 0.0);
}

void TestDrawingSurface::newPictureClearsTheDrawing()
{
    Surface s;
    s.surface.LineBox(0, 0, 39, 29, Red, true);
    const QImage next = Gradient(SurfaceSize).mirrored(true, false);
    s.surface.SetPicture(next);
    // SetPicture alone discards the drawing: the image becomes exactly the new picture.
    QCOMPARE(s.surface.Image(), next);
}

void TestDrawingSurface::aGroundMadeAheadIsWhatTheSurfacePaints_data()
{
    QTest::addColumn<QSize>("groundSize");
    QTest::addColumn<int32_t>("groundColour");
    QTest::addColumn<bool>("taken");
    QTest::newRow("made for the surface") << SurfaceSize << Green << true;
    // A ground one pixel wider, of another colour, or without an image must be refused, but the
    // surface must still paint the same result on its own.
    QTest::newRow("for another size") << SurfaceSize + QSize(1, 0) << Green << false;
    QTest::newRow("for another back colour") << SurfaceSize << Blue << false;
    QTest::newRow("without an image") << QSize() << Green << false;
}

// A ground is taken only where it shows what the surface would paint itself,
// and the surface then draws and clears as over its own.
void TestDrawingSurface::aGroundMadeAheadIsWhatTheSurfacePaints()
{
    QFETCH(QSize, groundSize);
    QFETCH(int32_t, groundColour);
    QFETCH(bool, taken);
    const QImage picture = Gradient(QSize(25, 20));
    // own is set up the usual way, by back colour and picture, as the reference result.
    DrawingSurface own;
    own.SetScaleMode(forms::vbPixels);
    own.ResizeSurface(SurfaceSize);
    own.SetBackColor(Green);
    own.SetPicture(picture);
    DrawingSurface surface;
    surface.SetScaleMode(forms::vbPixels);
    surface.ResizeSurface(SurfaceSize);
    surface.SetBackColor(Green);
    // The dot and the position are set before the ground arrives, so the checks show that
    // SetPicture clears both.
    surface.PSet(3, 3, Red);
    surface.SetCurrentX(12);
    const uint64_t clears = surface.ClearCount();

    // Without a valid size, the Ground gets an empty image in place of a painted one.
    forms::Ground ground = groundSize.isValid() ? forms::PaintGround(picture, groundSize, groundColour)
                                                : forms::Ground{picture, QImage(), groundColour};
    // The cache keys match only when the surface holds the ground's own image data rather than a
    // repaint, which is how taken is checked.
    const qint64 groundKey = ground.image.cacheKey();
    surface.SetPicture(std::move(ground));
    QCOMPARE(surface.Image().cacheKey() == groundKey, taken);
    QCOMPARE(surface.Image(), own.Image());
    // Taking a ground must count as exactly one clear.
    QCOMPARE(surface.ClearCount(), clears + 1);
    QCOMPARE(surface.CurrentX(), 0.0);

    // Drawing and Cls afterwards must behave as over a ground the surface made itself.
    surface.PSet(30, 25, Red);
    QCOMPARE(surface.Point(30, 25), Red);
    surface.Cls();
    QCOMPARE(surface.Image(), own.Image());
}

void TestDrawingSurface::resizeKeepsWhatWasDrawn_data()
{
    QTest::addColumn<Drawing>("draw");
    QTest::newRow("background only") << Drawing([](DrawingSurface&) {});
    QTest::newRow("a dot") << Drawing([](DrawingSurface& s) { s.PSet(30, 25, Red); });
    QTest::newRow("a dot both sizes keep") << Drawing([](DrawingSurface& s) { s.PSet(5, 5, Red); });
    // This draws through the device context rather than the surface's methods, to show such pixels
    // survive resizing too.
    QTest::newRow("a blit through the device context") << Drawing([](DrawingSurface& s) {
        const Dib dib(3, 2, true, DistinctColour);
        win32::StretchDIBits(s.hDC(), 35, 20, 3, 2, 0, 0, 3, 2, dib.bits.data(), &dib.info, win32::DIB_RGB_COLORS,
                             win32::SRCCOPY);
    });
    // After Cls, only the background is left to keep.
    QTest::newRow("drawn, then cleared") << Drawing([](DrawingSurface& s) {
        s.PSet(30, 25, Red);
        s.Cls();
    });
}

void TestDrawingSurface::resizeKeepsWhatWasDrawn()
{
    QFETCH(Drawing, draw);
    DrawingSurface surface;
    surface.SetScaleMode(forms::vbPixels);
    surface.ResizeSurface(SurfaceSize);
    surface.SetBackColor(Green);
    surface.SetPicture(Gradient(QSize(25, 20)));
    draw(surface);
    const QImage before = surface.Image();

    // Growing by 20 x 10 keeps the old 40 x 30 area and fills the new area with the back colour.
    surface.ResizeSurface(SurfaceSize + QSize(20, 10));
    QCOMPARE(surface.Image().copy(QRect(QPoint(0, 0), SurfaceSize)), before);
    for (const QPoint& beyond : {QPoint(SurfaceSize.width() + 5, 3), QPoint(3, SurfaceSize.height() + 5)})
        QCOMPARE(surface.Image().pixel(beyond), win32::ToQRgb(Green));
    // Shrinking to 30 x 20 crops the image: the dot at (30, 25) and the blit at (35, 20) fall
    // outside, while (5, 5) stays.
    surface.ResizeSurface(SurfaceSize - QSize(10, 10));
    QCOMPARE(surface.Image(), before.copy(QRect(QPoint(0, 0), SurfaceSize - QSize(10, 10))));
}

using PixelRead = std::function<int32_t(DrawingSurface&, int x, int y)>;

void TestDrawingSurface::resizedBackgroundShowsTheLastOne_data()
{
    QTest::addColumn<PixelRead>("read");
    QTest::newRow("Point") << PixelRead([](DrawingSurface& s, int x, int y) { return s.Point(x, y); });
    QTest::newRow("the kept image") << PixelRead(
        [](DrawingSurface& s, int x, int y) { return win32::FromQRgb(s.Image().pixel(x, y)); });
    QTest::newRow("the device context") << PixelRead(
        [](DrawingSurface& s, int x, int y) { return win32::GetPixel(s.hDC(), x, y); });
    QTest::newRow("after drawing elsewhere") << PixelRead([](DrawingSurface& s, int x, int y) {
        // The read comes after an unrelated PSet, so the background must hold whether or not
        // anything has been drawn.
        s.PSet(0, 0, Red);
        return s.Point(x, y);
    });
}

// Background colour and picture changes between resizes, with nothing drawn,
// all show in the surface read after them.
void TestDrawingSurface::resizedBackgroundShowsTheLastOne()
{
    QFETCH(PixelRead, read);
    DrawingSurface surface;
    surface.SetScaleMode(forms::vbPixels);
    surface.ResizeSurface(SurfaceSize);
    surface.SetBackColor(Green);
    // The size, colour and picture set here are all overtaken: Blue and the 10 x 10 picture come
    // last.
    surface.ResizeSurface(SurfaceSize * 2);
    surface.SetPicture(Gradient(QSize(10, 10)));
    surface.SetBackColor(Blue);
    surface.ResizeSurface(SurfaceSize + QSize(20, 0));
    // In pixel scale ScaleWidth is the width in pixels: 40 + 20 = 60.
    QCOMPARE(surface.ScaleWidth(), double(SurfaceSize.width() + 20));
    QCOMPARE(read(surface, 5, 5), win32::FromQRgb(Gradient(QSize(10, 10)).pixel(5, 5)));
    // (50, 20) lies past the old 40-pixel width and past the picture, so it shows the last back
    // colour.
    QCOMPARE(read(surface, SurfaceSize.width() + 10, 20), Blue);
}

void TestDrawingSurface::paintPictureScales()
{
    Surface s(forms::vbTwips);
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, win32::ToQRgb(Red));
    picture.setPixel(1, 0, win32::ToQRgb(Green));
    picture.setPixel(0, 1, win32::ToQRgb(Blue));
    picture.setPixel(1, 1, win32::ToQRgb(0));
    s.surface.PaintPicture(picture, 75, 150, 60, 60); // at (5, 10), 4 x 4 pixels

    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            QCOMPARE(s.at(5 + x, 10 + y), picture.pixel(x / 2, y / 2));
    // 16 changed pixels means nothing was drawn outside the 4 x 4 target.
    QCOMPARE(s.changedPixels(), 16);
}

void TestDrawingSurface::printWritesAndMovesDown()
{
    Surface s;
    s.surface.SetForeColor(0);
    s.surface.SetCurrentX(10);
    s.surface.SetCurrentY(5);
    s.surface.Print(QStringLiteral("Hg"));

    // The text box starts at the current position; rounding the measured width and height up keeps
    // fractional sizes inside it.
    const QRect textBox(10, 5, qCeil(s.surface.TextWidth(QStringLiteral("Hg"))),
                        qCeil(s.surface.TextHeight(QStringLiteral("Hg"))));
    int inked = 0;
    for (int y = 0; y < SurfaceSize.height(); ++y) {
        for (int x = 0; x < SurfaceSize.width(); ++x) {
            if (s.untouched(x, y))
                continue;
            QVERIFY2(textBox.contains(x, y), qPrintable(QStringLiteral("ink at (%1, %2)").arg(x).arg(y)));
            ++inked;
        }
    }
    // More than 10 inked pixels shows the text was drawn, not just a dot.
    QVERIFY(inked > 10);
    // After Print the position goes back to x 0, one text height lower.
    QCOMPARE(s.surface.CurrentX(), 0.0);
    QCOMPARE(s.surface.CurrentY(), 5 + s.surface.TextHeight(QStringLiteral("Hg")));
}

void TestDrawingSurface::textSizeFollowsScale()
{
    DrawingSurface surface;
    surface.SetScaleMode(forms::vbPixels);
    const QString text = QStringLiteral("Colour 123");
    const double width = surface.TextWidth(text);
    const double height = surface.TextHeight(text);
    QVERIFY(width > height);
    // The height must equal Qt's metrics for the font that forms::WindowsFont maps the surface's
    // font name and size to.
    QCOMPARE(height, double(QFontMetrics(forms::WindowsFont(surface.FontName(), surface.FontSize(), false)).height()));
    surface.SetScaleMode(forms::vbTwips);
    // A pixel is 15 twips, so width and height scale by exactly 15.
    QCOMPARE(surface.TextWidth(text), width * 15);
    QCOMPARE(surface.TextHeight(text), height * 15);
    surface.SetFontSize(16.5);
    // A larger font size must raise the height, compared here in twips.
    QVERIFY(surface.TextHeight(text) > height * 15);
}

void TestDrawingSurface::scaleModeKeepsThePosition()
{
    DrawingSurface surface;
    surface.ResizeSurface(SurfaceSize);
    // These are set before any scale mode is chosen and are taken as twips: 157.5 / 15 = 10.5 and
    // 300 / 15 = 20 pixels.
    surface.SetCurrentX(157.5);
    surface.SetCurrentY(300);
    surface.SetScaleMode(forms::vbPixels);
    QCOMPARE(surface.CurrentX(), 10.5);
    QCOMPARE(surface.CurrentY(), 20.0);
    // ScaleWidth follows the mode: 40 pixels, or 40 * 15 = 600 twips.
    QCOMPARE(surface.ScaleWidth(), 40.0);
    surface.SetScaleMode(forms::vbTwips);
    // Back in twips the position reads 157.5 again, with nothing lost to rounding on the way.
    QCOMPARE(surface.CurrentX(), 157.5);
    QCOMPARE(surface.ScaleWidth(), 600.0);
}

void TestDrawingSurface::windowsFontsMapToMetricCompatibles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("pixelSize");
    // Pixel sizes are points times 96 / 72, rounded: 8.25 gives 11, 8 gives 10.67 and so 11, 6.75
    // gives 9, and 9.75 gives 13.
    QTest::newRow("MS Sans Serif 8.25") << "MS Sans Serif" << 8.25 << false << 11;
    QTest::newRow("MS Sans Serif 8 bold") << "MS Sans Serif" << 8.0 << true << 11;
    QTest::newRow("Small Fonts 6.75") << "Small Fonts" << 6.75 << false << 9;
    QTest::newRow("Small Fonts 6") << "Small Fonts" << 6.0 << false << 8;
    QTest::newRow("Arial 12 bold") << "Arial" << 12.0 << true << 16;
    QTest::newRow("Tahoma 9.75") << "Tahoma" << 9.75 << false << 13;
}

void TestDrawingSurface::windowsFontsMapToMetricCompatibles()
{
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(int, pixelSize);
    const QFont font = forms::WindowsFont(name, points, bold);
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    // QFontInfo reports the family actually matched, so the test fails if that font cannot be
    // found.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
}

void TestDrawingSurface::deviceContextFollowsProperties()
{
    Surface s;
    s.surface.SetForeColor(Red);
    s.surface.SetFillColor(Blue);
    s.surface.SetFillStyle(forms::vbFSSolid);
    const win32::HDC dc = s.surface.hDC();
    // GDI's Rectangle leaves out the right and bottom edges, so the outline from (2, 2) to (8, 8)
    // runs over pixels 2 to 7 with the blue fill inside.
    win32::Rectangle(dc, 2, 2, 8, 8);
    QCOMPARE(s.surface.Point(2, 2), Red);
    QCOMPARE(s.surface.Point(7, 7), Red);
    QCOMPARE(s.surface.Point(4, 4), Blue);

    s.surface.SetFillStyle(forms::vbFSTransparent);
    // The 3-wide pen is centred on the outline, so the corner at (20, 10) spreads to (19, 9) and
    // (21, 11), while with a transparent fill the middle stays untouched.
    s.surface.SetDrawWidth(3);
    win32::Rectangle(dc, 20, 10, 30, 20);
    QCOMPARE(s.surface.Point(19, 9), Red);
    QCOMPARE(s.surface.Point(21, 11), Red);
    QVERIFY(s.untouched(24, 14));

    // Invert mode applies to drawing through hDC too: the outline pixel is inverted, while (3,
    // 21), inside a transparent fill, is not.
    s.surface.SetDrawMode(forms::vbInvert);
    s.surface.SetDrawWidth(1);
    win32::Rectangle(dc, 2, 20, 6, 24);
    QCOMPARE(s.at(2, 20), s.original(2, 20) ^ 0x00FFFFFFu);
    QVERIFY(s.untouched(3, 21));
}

void TestDrawingSurface::blitShowsThroughPoint_data()
{
    QTest::addColumn<int>("scaleMode");
    QTest::addColumn<QSize>("destSize");
    QTest::addColumn<QPoint>("firstColumnBottomRow"); // pixel of the image's first column, bottom row
    QTest::addColumn<QPoint>("lastColumnTopRow");
    // All blits are at (10, 10) of a 3x2 image.
    QTest::newRow("pixels, upright") << int(forms::vbPixels) << QSize(3, 2) << QPoint(10, 11) << QPoint(12, 10);
    QTest::newRow("pixels, mirrored") << int(forms::vbPixels) << QSize(-3, -2) << QPoint(10, 9) << QPoint(8, 10);
    QTest::newRow("twips, width mirrored") << int(forms::vbTwips) << QSize(-3, 2) << QPoint(10, 11) << QPoint(8, 10);
    QTest::newRow("twips, height mirrored") << int(forms::vbTwips) << QSize(3, -2) << QPoint(10, 9) << QPoint(12, 10);
}

void TestDrawingSurface::blitShowsThroughPoint()
{
    QFETCH(int, scaleMode);
    QFETCH(QSize, destSize);
    QFETCH(QPoint, firstColumnBottomRow);
    QFETCH(QPoint, lastColumnTopRow);
    Surface s(scaleMode);
    const Dib dib(3, 2, true, DistinctColour);
    // StretchDIBits works in device pixels whatever the scale mode, and a negative destination
    // size mirrors the image along that axis.
    win32::StretchDIBits(s.surface.hDC(), 10, 10, destSize.width(), destSize.height(), 0, 0, 3, 2, dib.bits.data(),
                         &dib.info, win32::DIB_RGB_COLORS, win32::SRCCOPY);

    // Point takes scale units, so in twips the pixel positions are multiplied by 15.
    const double unit = scaleMode == forms::vbTwips ? 15 : 1;
    const auto pointAt = [&](const QPoint& pixel) { return s.surface.Point(pixel.x() * unit, pixel.y() * unit); };
    QCOMPARE(pointAt(firstColumnBottomRow), win32::FromQRgb(DistinctColour(0, 0)));
    QCOMPARE(pointAt(lastColumnTopRow), win32::FromQRgb(DistinctColour(2, 1)));
    // 3 x 2 = 6 changed pixels means the blit landed nowhere else.
    QCOMPARE(s.changedPixels(), 6);
}

void TestDrawingSurface::invalidPropertyValues_data()
{
    QTest::addColumn<Drawing>("set");
    // Each value must be rejected with ErrInvalidProperty rather than accepted and adjusted.
    QTest::newRow("DrawWidth 0") << Drawing([](DrawingSurface& s) { s.SetDrawWidth(0); });
    QTest::newRow("DrawMode 17") << Drawing([](DrawingSurface& s) { s.SetDrawMode(17); });
    QTest::newRow("DrawStyle 7") << Drawing([](DrawingSurface& s) { s.SetDrawStyle(7); });
    QTest::newRow("FillStyle 8") << Drawing([](DrawingSurface& s) { s.SetFillStyle(8); });
    QTest::newRow("ScaleMode 2") << Drawing([](DrawingSurface& s) { s.SetScaleMode(2); });
}

void TestDrawingSurface::invalidPropertyValues()
{
    QFETCH(Drawing, set);
    DrawingSurface surface;
    try {
        set(surface);
        QFAIL("no error raised");
    } catch (const vb::Error& error) {
        QCOMPARE(error.number(), int(vb::ErrInvalidProperty));
    }
}

void TestDrawingSurface::loadPicture_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("lossless");
    QTest::newRow("PNG") << "png"
                         << "picture.png" << true;
    QTest::newRow("BMP") << "bmp"
                         << "picture.bmp" << true;
    QTest::newRow("ICO") << "ico"
                         << "picture.ico" << true;
    QTest::newRow("JPEG") << "jpg"
                          << "picture.jpg" << false;
    // The content decides where the name misleads.
    QTest::newRow("PNG named .jpg") << "png"
                                    << "picture.jpg" << true;
    QTest::newRow("JPEG named .bmp") << "jpg"
                                     << "picture.bmp" << false;
    QTest::newRow("BMP named .PNG") << "bmp"
                                    << "picture.PNG" << true;
    QTest::newRow("PNG without suffix") << "png"
                                        << "picture" << true;
}

void TestDrawingSurface::loadPicture()
{
    QFETCH(QString, format);
    QFETCH(QString, fileName);
    QFETCH(bool, lossless);
    QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    const QImage original = Gradient(QSize(32, 32));
    // The file is written in the row's format under the row's name, so the name can disagree with
    // the content.
    QVERIFY(original.save(path, format.toLatin1()));

    const QImage loaded = forms::LoadPicture(path);
    // JPEG is lossy, so its rows compare only the size; the other formats must match pixel for
    // pixel once converted to the gradient's RGB32.
    QCOMPARE(loaded.size(), original.size());
    if (lossless)
        QCOMPARE(loaded.convertToFormat(QImage::Format_RGB32), original);
}

void TestDrawingSurface::loadPictureErrors_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<int>("error");
    QTest::newRow("missing") << QByteArray() << int(vb::ErrFileNotFound);
    QTest::newRow("not a picture") << QByteArray("these are not the pixels you are looking for")
                                   << int(vb::ErrInvalidPicture);
    // Ten bytes: the PNG signature and nothing readable after it.
    QTest::newRow("cut-off PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << int(vb::ErrInvalidPicture);
    const QByteArray metafile = FilledRectangles(QSize(40, 30), {{QRect(0, 0, 40, 30), 0x0000FF}});
    // The first 40 bytes of a valid metafile from FilledRectangles.
    QTest::newRow("cut-off metafile") << metafile.left(40) << int(vb::ErrInvalidPicture);
    // 32767 units at one to the inch: 3 million pixels a side at 96 dots per inch.
    QByteArray huge = metafile;
    for (const int at : {10, 12}) {
        huge[at] = char(0xFF);
        huge[at + 1] = char(0x7F);
    }
    huge[14] = 1;
    huge[15] = 0;
    // The check value is recomputed as the XOR of the first ten little-endian 16-bit words and
    // stored at bytes 20 and 21, so the patched header still checks out and the failure comes from
    // the size alone.
    quint16 checksum = 0;
    for (int at = 0; at < 20; at += 2)
        checksum ^= qFromLittleEndian<quint16>(huge.constData() + at);
    qToLittleEndian(checksum, huge.data() + 20);
    QTest::newRow("metafile too large to play") << huge << int(vb::ErrInvalidPicture);
}

void TestDrawingSurface::loadPictureErrors()
{
    QFETCH(QByteArray, content);
    QFETCH(int, error);
    QTemporaryDir folder;
    // Every row uses a PNG name, so the content alone decides the error.
    const QString path = folder.filePath(QStringLiteral("picture.png"));
    // Empty content writes no file at all, which gives ErrFileNotFound.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    try {
        forms::LoadPicture(path);
        QFAIL("no error raised");
    } catch (const vb::Error& raised) {
        QCOMPARE(raised.number(), error);
    }
}

// A 3 x 3 screen with a table of red and green, its background the second
// colour; its one image, the middle pixel, has a table of its own (blue,
// white and 14 blacks) and is blue. Around it, the background: the second
// colour of the image's table, as Qt reads it, never what the memory held.
void TestDrawingSurface::aGifImageWithColoursOfItsOwnIsFramedInThem()
{
    QByteArray gif = QByteArray("GIF89a")
        + QByteArray::fromHex("030003008001"
                              "00"
                              "ff0000"
                              "00ff00");
    gif += QByteArray::fromHex("2c"
                               "0100"
                               "0100"
                               "0100"
                               "0100"
                               "83")
        + QByteArray::fromHex("0000ff"
                              "ffffff");
    gif += QByteArray(14 * 3, '\0')
        + QByteArray::fromHex("02"
                              "024401"
                              "00"
                              "3b");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("framed.gif"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(gif);
    // The file is closed before loading so that all of it is on disk.
    file.close();
    // Freed memory of the size of the image's table, for the reader to get.
    for (int i = 0; i < 64; ++i)
        std::fill_n(std::make_unique<QRgb[]>(17).get(), 17, qRgb(1, 2, 3));

    // Converting to RGB32 makes the pixels compare as colours, whatever format the reader returns.
    const QImage loaded = forms::LoadPicture(path).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(loaded.size(), QSize(3, 3));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            QCOMPARE(QColor(loaded.pixel(x, y)), QColor(x == 1 && y == 1 ? Qt::blue : Qt::white));
    }
}

void TestDrawingSurface::aFifoInAPicturesPlaceIsAnInvalidPicture()
{
    // Read as a damaged picture, never waited on for a writer; its size is
    // none.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pipe.png"));
    // A named pipe under a picture's name; mode 0600 lets its owner read and write it.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    try {
        forms::LoadPicture(path);
        QFAIL("no error raised");
    } catch (const vb::Error& raised) {
        QCOMPARE(raised.number(), int(vb::ErrInvalidPicture));
    }
    // The two lighter readers report the same file by an invalid size and a null image rather than
    // by raising.
    QVERIFY(!forms::ReadPictureSize(path).isValid());
    QVERIFY(forms::ReadPicture(path).isNull());
}

void TestDrawingSurface::aFileThatMayNotBeReadIsPermissionDenied()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("locked.png"));
    QVERIFY(Gradient(QSize(8, 8)).save(path));
    // The file is left with no permissions at all.
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    const WithoutReadOverride unprivileged;
    QFile file(path);
    // This is checked first, so a run that can still read the file fails here with a clear message
    // instead of passing through LoadPicture.
    QVERIFY2(!file.open(QIODevice::ReadOnly), "the test can still read the file");
    try {
        forms::LoadPicture(path);
        QFAIL("no error raised");
    } catch (const vb::Error& raised) {
        QCOMPARE(raised.number(), int(vb::ErrPermissionDenied));
        // The description must match as well as the number.
        QCOMPARE(raised.description(), QStringLiteral("Permission denied"));
    }
}

void TestDrawingSurface::aMetafileIsPlayed()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("halves.wmf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Colours use the 0x00BBGGRR order, so 0x0000FF is red in the left half and 0xFF0000 is blue
    // in the right, as the qRgb checks read them.
    file.write(FilledRectangles(QSize(80, 40), {{QRect(0, 0, 40, 40), 0x0000FF}, {QRect(40, 0, 40, 40), 0xFF0000}}));
    file.close();

    const QImage played = forms::LoadPicture(path);
    // The played image takes the metafile's own 80 x 40 size.
    QCOMPARE(played.size(), QSize(80, 40));
    QCOMPARE(played.pixel(10, 20), qRgb(255, 0, 0));
    QCOMPARE(played.pixel(70, 20), qRgb(0, 0, 255));
}

QTEST_MAIN(TestDrawingSurface)
#include "tst_drawingsurface.moc"
