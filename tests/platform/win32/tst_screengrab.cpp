// Screen contexts read from the X server, memory contexts and their bitmaps,
// and picture objects that own a bitmap.

#include "win32/Bitmaps.h"
#include "win32/Ole.h"
#include "win32/ScreenGrab.h"

#include "ScreenPattern.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace win32;

namespace {

// The block of `source` copied by a memory context into a new bitmap.
QImage Copied(HDC source, const QRect& block)
{
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateCompatibleBitmap(source, block.width(), block.height());
    // The stock bitmap is kept so it can be selected back in: a bitmap still selected into a
    // context cannot be deleted, as selectedBitmapsLiveOn checks.
    HBITMAP stock = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, block.width(), block.height(), source, block.x(), block.y(), SRCCOPY);
    SelectObject(memory, stock);
    DeleteDC(memory);
    // Pixels are read only once the bitmap is out of every context, and before it is deleted.
    QImage pixels = BitmapPixels(bitmap);
    DeleteObject(bitmap);
    return pixels;
}

} // namespace

class TestScreenGrab : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { mWindow.reset(); }
    void desktopBlocks_data();
    void desktopBlocks();
    void windowContextsStartAtTheWindow_data();
    void windowContextsStartAtTheWindow();
    void selectedBitmapsLiveOn();
    void picturesOwnTheirBitmap_data();
    void picturesOwnTheirBitmap();
    void badPictureRequests_data();
    void badPictureRequests();

private:
    std::unique_ptr<PatternWindow> mWindow;
    QRect mPlace; // the pattern window on the screen
};

void TestScreenGrab::initTestCase()
{
    mWindow = std::make_unique<PatternWindow>();
    // Frameless and bypassing the window manager, so the window shows where setGeometry puts it,
    // with nothing drawn around it.
    mWindow->setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    mWindow->setGeometry(37, 23, 211, 97);
    mWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWindow.get()));
    QTest::qWait(100);
    // Taken from where the window actually landed, in global coordinates; every block below is
    // placed relative to it.
    mPlace = QRect(mWindow->mapToGlobal(QPoint(0, 0)), mWindow->size());
}

// Blocks of the desktop against the pattern window and against Qt's own grab.
void TestScreenGrab::desktopBlocks_data()
{
    QTest::addColumn<QRect>("block"); // relative to the pattern window
    QTest::newRow("the window exactly") << QRect(0, 0, 211, 97);
    QTest::newRow("inside, odd offset") << QRect(13, 7, 50, 31);
    // Reaches past the right and bottom edges of the 211 x 97 window, so part of the block shows
    // whatever lies beside it.
    QTest::newRow("straddling its corner") << QRect(180, 80, 60, 40);
    QTest::newRow("one pixel") << QRect(200, 90, 1, 1);
}

void TestScreenGrab::desktopBlocks()
{
    QFETCH(QRect, block);
    const QRect onScreen = block.translated(mPlace.topLeft());
    HDC screen = GetDC(GetDesktopWindow());
    QVERIFY(screen);
    const QImage grabbed = Copied(screen, onScreen);
    // ReleaseDC reports 1 when the context was released.
    QCOMPARE(ReleaseDC(GetDesktopWindow(), screen), 1);
    // Qt's own grab of the same screen area checks the whole block, including the part outside the
    // window.
    const QImage qtGrab = QGuiApplication::primaryScreen()
                              ->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(Difference(grabbed, qtGrab), QString());
    // Only the part inside the window can be checked against the pattern. For (180, 80, 60, 40)
    // that part is (180, 80, 31, 17) in window coordinates, found at (0, 0) in the grabbed image.
    const QRect inWindow = block.intersected(QRect(QPoint(0, 0), mPlace.size()));
    QCOMPARE(Difference(grabbed.copy(inWindow.translated(-block.topLeft())), Pattern(mPlace.size()).copy(inWindow)),
             QString());
}

// A block that starts off the screen: what lies on it lands where it
// belongs; the rest of the bitmap stays black.
void TestScreenGrab::windowContextsStartAtTheWindow_data()
{
    QTest::addColumn<bool>("client");
    QTest::newRow("client area") << true;
    QTest::newRow("whole window") << false;
}

void TestScreenGrab::windowContextsStartAtTheWindow()
{
    QFETCH(bool, client);
    const XWindow window = mWindow->winId();
    // GetDC gives the client area and GetWindowDC the whole window. With no frame, both start at
    // the window's own top-left and cover mPlace.
    HDC dc = client ? GetDC(window) : GetWindowDC(window);
    QVERIFY(dc);
    QCOMPARE(ScreenArea(dc), mPlace);
    // Coordinates on a window's context count from the window, so (5, 4) here is the pattern's (5,
    // 4).
    const QImage grabbed = Copied(dc, QRect(5, 4, 40, 30));
    ReleaseDC(window, dc);
    QCOMPARE(Difference(grabbed, Pattern(mPlace.size()).copy(5, 4, 40, 30)), QString());

    HDC desktop = GetDC(GetDesktopWindow());
    // The block starts 10 columns left of and 6 rows above the screen's origin. Its first 10
    // columns and 6 rows lie off the screen and stay black, while (10, 6) onward holds the
    // screen's (0, 0, 20, 14).
    const QImage corner = Copied(desktop, QRect(-10, -6, 30, 20));
    ReleaseDC(GetDesktopWindow(), desktop);
    QCOMPARE(corner.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(corner.pixel(9, 5), qRgb(0, 0, 0));
    const QImage screenCorner =
        QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 20, 14).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(Difference(corner.copy(10, 6, 20, 14), screenCorner), QString());
}

// A bitmap cannot be deleted while selected; deleting its context gives it
// back whole.
void TestScreenGrab::selectedBitmapsLiveOn()
{
    HDC desktop = GetDC(GetDesktopWindow());
    HDC memory = CreateCompatibleDC(desktop);
    HBITMAP bitmap = CreateCompatibleBitmap(desktop, 30, 20);
    SelectObject(memory, bitmap);
    // Copies from the window at offset (3, 2), which is checked against the pattern after the
    // context is gone.
    BitBlt(memory, 0, 0, 30, 20, desktop, mPlace.x() + 3, mPlace.y() + 2, SRCCOPY);
    ReleaseDC(GetDesktopWindow(), desktop);
    // Refused while the bitmap is still selected into memory.
    QCOMPARE(DeleteObject(bitmap), 0);
    HDC other = CreateCompatibleDC(nullptr);
    // A bitmap can be selected into only one context at a time, so the second selection fails and
    // returns null.
    QCOMPARE(SelectObject(other, bitmap), nullptr); // selected elsewhere
    DeleteDC(other);
    // Deleting the context succeeds once; a second call on the same handle fails.
    QCOMPARE(DeleteDC(memory), 1);
    QCOMPARE(DeleteDC(memory), 0);
    // The bitmap outlives its context with the copied pixels intact.
    QCOMPARE(Difference(BitmapPixels(bitmap), Pattern(mPlace.size()).copy(3, 2, 30, 20)), QString());
    // Now free, the bitmap deletes once, after which the handle is gone.
    QCOMPARE(DeleteObject(bitmap), 1);
    QCOMPARE(DeleteObject(bitmap), 0);
}

void TestScreenGrab::picturesOwnTheirBitmap_data()
{
    QTest::addColumn<bool>("owns");
    QTest::newRow("owning") << true;
    QTest::newRow("not owning") << false;
}

void TestScreenGrab::picturesOwnTheirBitmap()
{
    QFETCH(bool, owns);
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 4, 3);
    HPALETTE palette = CreatePalette(std::make_unique<LOGPALETTE>().get());
    PICTDESC desc{sizeof(PICTDESC), PICTYPE_BITMAP, bitmap, palette, 0};
    std::unique_ptr<IPicture> picture;
    // owns is the picture's own-flag; with it, the picture takes the bitmap and the palette along
    // with it.
    QCOMPARE(OleCreatePictureIndirect(&desc, IID_IDispatch, owns, picture), S_OK);
    QVERIFY(picture);
    // Pixels are read while the picture lives; resetting it then releases whatever it owns.
    const QImage pixels = picture->Pixels();
    picture.reset();
    QCOMPARE(pixels.size(), QSize(4, 3));
    // An owning picture has already deleted both, so DeleteObject fails. Otherwise both still
    // belong to the caller and delete once.
    QCOMPARE(DeleteObject(bitmap), owns ? 0 : 1);
    QCOMPARE(DeleteObject(static_cast<HGDIOBJ>(palette)), owns ? 0 : 1);
}

void TestScreenGrab::badPictureRequests_data()
{
    QTest::addColumn<UINT>("size");
    QTest::addColumn<UINT>("type");
    QTest::addColumn<bool>("dispatch");
    QTest::addColumn<HRESULT>("result");
    QTest::newRow("32-bit record size") << UINT(20) << PICTYPE_BITMAP << true << E_INVALIDARG;
    QTest::newRow("not a bitmap") << UINT(sizeof(PICTDESC)) << UINT(3) << true << E_INVALIDARG;
    QTest::newRow("other interface") << UINT(sizeof(PICTDESC)) << PICTYPE_BITMAP << false << E_NOINTERFACE;
}

void TestScreenGrab::badPictureRequests()
{
    QFETCH(UINT, size);
    QFETCH(UINT, type);
    QFETCH(bool, dispatch);
    QFETCH(HRESULT, result);
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 2, 2);
    PICTDESC desc{size, type, bitmap, nullptr, 0};
    // Any interface other than IID_IDispatch is refused with E_NOINTERFACE.
    const GUID unknown = {0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
    std::unique_ptr<IPicture> picture;
    // Ownership is asked for, yet a failed request takes nothing.
    QCOMPARE(OleCreatePictureIndirect(&desc, dispatch ? IID_IDispatch : unknown, 1, picture), result);
    QVERIFY(!picture);
    QCOMPARE(DeleteObject(bitmap), 1); // still the caller's
}

QTEST_MAIN(TestScreenGrab)
#include "tst_screengrab.moc"
