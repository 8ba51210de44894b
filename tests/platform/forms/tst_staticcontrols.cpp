/*
 * Tests the static forms controls (Label, Image, Frame and PictureBox, with TextBox and
 * ShapeControl in the stacking rows) for placement in the container's units, mouse events reported
 * in twips, auto sizing, back style, picture stretching, deferred picture reading, and which
 * control a click reaches. Colours are kept as int32_t values and turned into QRgb with
 * win32::ToQRgb for every pixel comparison. MouseLog turns mouse handlers into text lines, so a
 * whole event sequence can be compared at once. The eventFilter records the first widget a press
 * reaches; stacking resets it before each click. Tests that grab pixels show the form and wait for
 * it to be exposed first.
 */
#include "ControlsTesting.h"

#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "win32/Colours.h"

namespace {

// The three colours differ from one another, so a grabbed pixel tells whether it came from the
// form, a control's background or a caption.
constexpr int32_t Red = 0x000000FF;
constexpr int32_t Blue = 0x00FF0000;
constexpr int32_t Yellow = 0x0000FFFF;

// Mouse events as "Down 1 0 150 60": event, button, shift, X, Y.
struct MouseLog {
    QStringList entries;

    // Returns a MouseEvent handler that appends one line per call. X and Y are floats formatted by
    // arg, so whole values print without decimals, as in "150" rather than "150.0".
    forms::MouseEvent note(const QString& event)
    {
        return [this, event](int Button, int Shift, float X, float Y) {
            entries << QStringLiteral("%1 %2 %3 %4 %5").arg(event).arg(Button).arg(Shift).arg(X).arg(Y);
        };
    }
};

// Builds a 2 x 1 picture with a different colour in each pixel, so a test can check that the left
// colour shows at the top left and the right colour at the bottom right.
QImage TwoColours(int32_t left, int32_t right)
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, win32::ToQRgb(left));
    picture.setPixel(1, 0, win32::ToQRgb(right));
    return picture;
}

} // namespace

class TestStaticControls : public QObject {
    Q_OBJECT

private slots:
    void placedInTheContainersUnits_data();
    void placedInTheContainersUnits();
    void labelMouse_data();
    void labelMouse();
    void labelAutoSize();
    void labelBackStyle_data();
    void labelBackStyle();
    void imageStretch_data();
    void imageStretch();
    void frameMouseOnItsOwnBackground();
    void stacking_data();
    void stacking();

protected:
    // Keeps only the first widget a press reaches, so a press passed on to another filtered widget
    // cannot overwrite it. It returns false, so the control still receives the press.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && !mPressed)
            mPressed = qobject_cast<QWidget*>(watched);
        return false;
    }

private:
    QWidget* mPressed = nullptr;
    void fractionsOfTwipsAreKept_data();
    void fractionsOfTwipsAreKept();
    void pictureBoxAutoSize_data();
    void pictureBoxAutoSize();
    void deferredPictureReadWhenShown();
};

// Worked rows: on a twips form, 150, 300, 1500 and 450 give 10, 20, 100 and 30 pixels, at 15 twips
// per pixel. A frame places its children in twips even on a pixel form. A pixel picture box with a
// border shifts its children by 2 pixels each way.
void TestStaticControls::placedInTheContainersUnits_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRectF>("move"); // in the container's units
    QTest::addColumn<QRect>("geometry"); // pixels in the container widget
    QTest::newRow("twips form") << "twips form" << QRectF(150, 300, 1500, 450) << QRect(10, 20, 100, 30);
    QTest::newRow("pixel form") << "pixel form" << QRectF(10, 20, 100, 30) << QRect(10, 20, 100, 30);
    QTest::newRow("frame on a pixel form") << "frame" << QRectF(150, 300, 1500, 450) << QRect(10, 20, 100, 30);
    QTest::newRow("pixel picture box inside its border")
        << "picture box" << QRectF(10, 20, 100, 30) << QRect(12, 22, 100, 30);
}

void TestStaticControls::placedInTheContainersUnits()
{
    QFETCH(QString, container);
    QFETCH(QRectF, move);
    QFETCH(QRect, geometry);
    forms::Form form;
    form.Move(0, 0, 6000, 6000);
    // The scale mode is set before the frame and picture box are moved, so their 30, 30, 300, 300
    // is read in the form's units.
    form.SetScaleMode(container == "twips form" ? forms::vbTwips : forms::vbPixels);
    forms::Frame frame(&form);
    frame.Move(30, 30, 300, 300);
    forms::PictureBox box(&form);
    box.Move(30, 30, 300, 300);
    box.SetScaleMode(forms::vbPixels);
    QWidget* parent = container == "frame" ? static_cast<QWidget*>(&frame)
        : container == "picture box"       ? static_cast<QWidget*>(&box)
                                           : &form;
    forms::Label label(parent);
    forms::TextBox text(parent);
    for (forms::Control* control : {static_cast<forms::Control*>(&label), static_cast<forms::Control*>(&text)}) {
        // Each control must read back exactly the numbers it was moved to, in the container's
        // units.
        control->Move(move.x(), move.y(), move.width(), move.height());
        QCOMPARE(control->Left(), move.x());
        QCOMPARE(control->Top(), move.y());
        QCOMPARE(control->Width(), move.width());
        QCOMPARE(control->Height(), move.height());
    }
    QCOMPARE(label.geometry(), geometry);
    QCOMPARE(text.geometry(), geometry);
    // A two-argument Move changes only the position, so the pixel size must stay the same.
    text.Move(0, 0); // keeping its size
    QCOMPARE(text.Left(), 0.0);
    QCOMPARE(text.size(), geometry.size());
}

// The label is 1500 x 300 twips (100 x 20 pixels), and a press at pixel (10, 5) reports 150, 75. A
// right click raises no Click. In a double click the second press raises DblClick, not Down. A
// release at pixel -10 reports X -150 and raises no Click.
void TestStaticControls::labelMouse_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("click") << "click" << QStringList{"Down 1 0 150 75", "Up 1 0 150 75", "Click"};
    QTest::newRow("right click") << "right" << QStringList{"Down 2 0 150 75", "Up 2 0 150 75"};
    QTest::newRow("double click") << "double"
                                  << QStringList{"Down 1 0 150 75", "Up 1 0 150 75", "Click", "DblClick",
                                                 "Up 1 0 150 75"};
    QTest::newRow("released outside") << "outside" << QStringList{"Down 1 0 150 75", "Up 1 0 -150 75"};
}

void TestStaticControls::labelMouse()
{
    QFETCH(QString, gesture);
    QFETCH(QStringList, log);
    forms::Form form;
    forms::Label label(&form);
    label.Move(300, 300, 1500, 300);
    MouseLog events;
    label.MouseDown = events.note(QStringLiteral("Down"));
    label.MouseUp = events.note(QStringLiteral("Up"));
    label.Click = [&events] { events.entries << QStringLiteral("Click"); };
    label.DblClick = [&events] { events.entries << QStringLiteral("DblClick"); };
    const QPoint at(10, 5);
    if (gesture == "click") {
        QTest::mouseClick(&label, Qt::LeftButton, {}, at);
    } else if (gesture == "right") {
        QTest::mouseClick(&label, Qt::RightButton, {}, at);
    } else if (gesture == "double") {
        // What a widget receives: Qt turns the second press into the double click.
        QTest::mouseClick(&label, Qt::LeftButton, {}, at);
        QTest::mouseDClick(&label, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&label, Qt::LeftButton, {}, at);
    } else {
        QTest::mousePress(&label, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(-10, 5));
    }
    QCOMPARE(events.entries, log);
}

// 300 twips are 20 pixels. With AutoSize on, the label takes its size hint, then widens for a
// longer caption while keeping its height. With word wrap, a width of 600 twips stays at 40 pixels
// and the label grows downward to more than three lines.
void TestStaticControls::labelAutoSize()
{
    forms::Form form;
    forms::Label label(&form);
    label.Move(0, 0, 300, 300);
    label.SetCaption(QStringLiteral("Files"));
    QCOMPARE(label.size(), QSize(20, 20)); // not sized until AutoSize
    label.SetAutoSize(true);
    const QSize fitted = label.size();
    QCOMPARE(fitted, label.sizeHint());
    label.SetCaption(QStringLiteral("1234 Files"));
    QVERIFY(label.width() > fitted.width());
    QCOMPARE(label.height(), fitted.height());

    label.SetWordWrap(true);
    label.Move(0, 0, 600, 300);
    label.SetCaption(QStringLiteral("A caption far too long for one line of forty pixels"));
    QCOMPARE(label.width(), 40);
    QVERIFY(label.height() > 3 * fitted.height());
}

void TestStaticControls::labelBackStyle_data()
{
    QTest::addColumn<int>("backStyle");
    QTest::addColumn<int32_t>("shows");
    QTest::newRow("transparent") << int(forms::vbTransparent) << Red;
    QTest::newRow("opaque") << int(forms::vbOpaque) << Blue;
}

// The label spans pixels 10 to 70 (150 and 900 twips). Pixel (30, 50) lies inside it, below the
// caption, and shows the form's red only when the label is transparent. Pixel (5, 5) lies outside
// the label.
void TestStaticControls::labelBackStyle()
{
    QFETCH(int, backStyle);
    QFETCH(int32_t, shows);
    forms::Form form;
    form.Move(0, 0, 1500, 1500);
    form.SetBackColor(Red);
    forms::Label label(&form);
    label.Move(150, 150, 900, 900);
    label.SetBackColor(Blue);
    label.SetForeColor(Yellow);
    label.SetBackStyle(backStyle);
    label.SetCaption(QStringLiteral("WWWW"));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage shown = form.grab().toImage();
    QCOMPARE(label.BackStyle(), backStyle);
    // Below the caption's line, inside the label.
    QCOMPARE(shown.pixel(30, 50), win32::ToQRgb(shows));
    QCOMPARE(shown.pixel(5, 5), win32::ToQRgb(Red));
    // The caption is drawn in ForeColor at the label's top left.
    bool captionDrawn = false;
    // Searches the label's top-left area for at least one caption pixel in the fore colour.
    for (int y = 10; y < 25 && !captionDrawn; ++y) {
        for (int x = 10; x < 70 && !captionDrawn; ++x)
            captionDrawn = shown.pixel(x, y) == win32::ToQRgb(Yellow);
    }
    QVERIFY(captionDrawn);
}

void TestStaticControls::imageStretch_data()
{
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QSize>("size");
    QTest::newRow("the picture's size") << false << QSize(2, 1);
    QTest::newRow("stretched") << true << QSize(40, 20);
}

// The image is 600 x 300 twips (40 x 20 pixels). Unstretched, it shrinks to the 2 x 1 picture;
// stretched, it keeps its size. Either way, Picture() still returns the 2 x 1 original.
void TestStaticControls::imageStretch()
{
    QFETCH(bool, stretch);
    QFETCH(QSize, size);
    forms::Form form;
    forms::Image image(&form);
    image.Move(150, 150, 600, 300);
    image.SetStretch(stretch);
    image.SetPicture(TwoColours(Red, Blue));
    QCOMPARE(image.size(), size);
    QCOMPARE(image.Picture().size(), QSize(2, 1));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage shown = image.grab().toImage();
    QCOMPARE(shown.pixel(0, 0), win32::ToQRgb(Red));
    QCOMPARE(shown.pixel(size.width() - 1, size.height() - 1), win32::ToQRgb(Blue));
}

// The frame's MouseDown and MouseMove are expected to fire only for presses on the frame itself.
// Presses and moves on the child label add no entries.
void TestStaticControls::frameMouseOnItsOwnBackground()
{
    forms::Form form;
    forms::Frame frame(&form);
    frame.Move(150, 150, 3000, 1500);
    frame.SetCaption(QStringLiteral("QB Colors"));
    forms::Label label(&frame);
    label.Move(150, 450, 1500, 300); // twips from the frame's corner
    QCOMPARE(label.geometry(), QRect(10, 30, 100, 20));
    MouseLog events;
    frame.MouseDown = events.note(QStringLiteral("Down"));
    frame.MouseMove = events.note(QStringLiteral("Move"));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(&label, QPoint(6, 6));
    QCOMPARE(events.entries, QStringList{});
    // Pixel (150, 60) in the frame is reported in twips as 2250, 900, with button 2 for the right
    // button.
    QTest::mousePress(&frame, Qt::RightButton, {}, QPoint(150, 60));
    QCOMPARE(events.entries, QStringList{"Down 2 0 2250 900"});
}

void TestStaticControls::fractionsOfTwipsAreKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("image") << "image";
    QTest::newRow("picture box") << "picture box";
}

void TestStaticControls::fractionsOfTwipsAreKept()
{
    QFETCH(QString, kind);
    forms::Form form;
    form.Move(0, 0, 6000, 6000);
    forms::PictureBox container(&form); // twips, no border
    container.Move(0, 0, 4500, 4500);
    container.SetBorderStyle(forms::vbBSNone);
    forms::Image image(&container);
    forms::PictureBox box(&container);
    QWidget* widget = kind == "image" ? static_cast<QWidget*>(&image) : &box;
    // Moves whichever control the row names, in the container's twips.
    const auto place = [&](double l, double t, double w, double h) {
        kind == "image" ? image.Move(l, t, w, h) : box.Move(l, t, w, h);
    };
    const auto read = [&] {
        return kind == "image" ? QRectF(image.Left(), image.Top(), image.Width(), image.Height())
                               : QRectF(box.Left(), box.Top(), box.Width(), box.Height());
    };
    // 228 x 640.9 twips stand on 15 x 43 pixels, and read back as given.
    place(7.5, 1497.5, 228, 640.9);
    QCOMPARE(widget->geometry(), QRect(0, 100, 15, 43));
    QCOMPARE(read(), QRectF(7.5, 1497.5, 228, 640.9));
    // Moved by other means, the control reads its pixels.
    widget->resize(20, 10);
    QCOMPARE(read(), QRectF(0, 1500, 300, 150));
}

void TestStaticControls::pictureBoxAutoSize_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<QSizeF>("size"); // twips
    // The 300 x 200 pixel picture is 4500 x 3000 twips. The sunken border adds 60 twips (4 pixels)
    // each way. Without AutoSize the box keeps its 1500 x 1500.
    QTest::newRow("with its sunken border") << int(forms::vbFixedSingle) << true << QSizeF(4560, 3060);
    QTest::newRow("without a border") << int(forms::vbBSNone) << true << QSizeF(4500, 3000);
    QTest::newRow("not sizing itself") << int(forms::vbFixedSingle) << false << QSizeF(1500, 1500);
}

void TestStaticControls::pictureBoxAutoSize()
{
    QFETCH(int, border);
    QFETCH(bool, autoSize);
    QFETCH(QSizeF, size);
    forms::Form form;
    form.Move(0, 0, 9000, 9000);
    form.SetScaleMode(forms::vbTwips);
    forms::PictureBox box(&form);
    box.Move(150, 150, 1500, 1500);
    box.SetBorderStyle(border);
    box.SetAutoSize(autoSize);
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::green);
    box.SetPicture(picture);
    QCOMPARE(QSizeF(box.Width(), box.Height()), size);
    QCOMPARE(box.Left(), 150.0);
    if (autoSize)
        QCOMPARE(box.Image().size(), picture.size());
}

void TestStaticControls::deferredPictureReadWhenShown()
{
    forms::Form form;
    forms::Image shown(&form);
    forms::Image replaced(&form);
    for (forms::Image* image : {&shown, &replaced}) {
        image->Move(150, 150, 600, 300);
        image->SetStretch(true);
    }
    // reads counts every call to the reader, so the test can show when a deferred picture is read.
    int reads = 0;
    const auto reader = [&reads] {
        ++reads;
        return TwoColours(Red, Blue);
    };
    shown.SetDeferredPicture(QSize(2, 1), reader);
    replaced.SetDeferredPicture(QSize(2, 1), reader);
    // replaced has its deferred picture overwritten and is then hidden, so only shown is expected
    // to call the reader once the form appears.
    replaced.SetPicture(TwoColours(Yellow, Yellow));
    replaced.setVisible(false);
    QCOMPARE(reads, 0);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(reads, 1);
    const QImage grabbed = shown.grab().toImage();
    QCOMPARE(grabbed.pixel(0, 0), win32::ToQRgb(Red));
    QCOMPARE(shown.Picture().size(), QSize(2, 1));
    QCOMPARE(replaced.Picture().pixel(0, 0), win32::ToQRgb(Yellow));
    QCOMPARE(reads, 1);
    // Not stretched, a deferred picture sizes the control before it is read.
    forms::Image sized(&form);
    // Without stretching, the control takes the given 30 x 20 size at once, without calling the
    // reader.
    sized.SetDeferredPicture(QSize(30, 20), reader);
    QCOMPARE(sized.size(), QSize(30, 20));
    QCOMPARE(reads, 1);
    // An awaited picture is not read to be painted, only when asked for.
    forms::Image awaited(&form);
    awaited.Move(150, 600, 600, 300);
    awaited.SetStretch(true);
    awaited.SetAwaitedPicture(QSize(2, 1), reader);
    awaited.setVisible(true);
    // A repaint of an awaited picture does not read it. The first call to Picture() reads it,
    // which brings the count to 2.
    awaited.repaint();
    QCOMPARE(reads, 1);
    QCOMPARE(awaited.Picture().pixel(0, 0), win32::ToQRgb(Red));
    QCOMPARE(reads, 2);
}

QTEST_MAIN(TestStaticControls)
#include "tst_staticcontrols.moc"

void TestStaticControls::stacking_data()
{
    // Controls made in this order, all over one spot; which one a click there
    // reaches. "hidden" ones are made hidden.
    QTest::addColumn<QStringList>("made");
    // clicked is the index, in the made list, of the control expected to receive the press. Labels
    // and images lie under text boxes, frames and picture boxes whatever the order they were made
    // in. Among labels, the later one is on top, and a label lies above a shape.
    QTest::addColumn<int>("clicked");
    QTest::newRow("a label made after a text box lies under it") << QStringList{"text box", "label"} << 0;
    QTest::newRow("a label made before a text box") << QStringList{"label", "text box"} << 1;
    QTest::newRow("an image made after a frame") << QStringList{"frame", "image"} << 0;
    QTest::newRow("an image made after a picture box") << QStringList{"picture box", "image"} << 0;
    QTest::newRow("the later of two labels is on top") << QStringList{"label", "label"} << 1;
    QTest::newRow("an image after a label, both under a text box") << QStringList{"label", "text box", "image"} << 1;
    QTest::newRow("a label made after a shape") << QStringList{"shape", "label"} << 1;
    QTest::newRow("a hidden text box takes no click") << QStringList{"label", "hidden text box"} << 0;
}

void TestStaticControls::stacking()
{
    QFETCH(QStringList, made);
    QFETCH(int, clicked);
    forms::Form form;
    form.Move(0, 0, 3000, 3000);
    std::vector<QWidget*> controls;
    for (const QString& kind : made) {
        QWidget* widget = nullptr;
        if (kind == "label")
            widget = new forms::Label(&form);
        else if (kind == "image")
            widget = new forms::Image(&form);
        else if (kind == "shape")
            widget = new forms::ShapeControl(&form);
        else if (kind.endsWith("text box"))
            widget = new forms::TextBox(&form);
        else if (kind == "frame")
            widget = new forms::Frame(&form);
        else if (kind == "picture box")
            widget = new forms::PictureBox(&form);
        QVERIFY(widget);
        // Every control gets the same pixel rectangle, so the click point at (60, 50) lies inside
        // all of them.
        widget->setGeometry(20, 20, 100, 60);
        widget->setVisible(!kind.startsWith("hidden"));
        controls.push_back(widget);
    }
    QVERIFY(ShowActive(form));
    QWidget* reached = nullptr;
    for (QWidget* widget : controls)
        widget->installEventFilter(this);
    // mPressed persists across rows and only records while null, so it is cleared here. Otherwise
    // a pointer from an earlier row's destroyed form would block the recording.
    mPressed = nullptr;
    // The click goes through the window, so Qt picks the widget under the point as it does for
    // real input.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(60, 50));
    reached = mPressed;
    QCOMPARE(reached, controls[clicked]);
}
