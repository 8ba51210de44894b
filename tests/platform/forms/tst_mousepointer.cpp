/*
 * Tests the MousePointer and MouseIcon properties and loading cursor files. Built-in pointer
 * values must map to Qt cursor shapes on both a form and a label. vbDefault must restore a
 * control's own cursor, and invalid values must raise ErrInvalidProperty without changing the
 * property. vbCustom takes its picture from MouseIcon. LoadCursorFile must return the hot spot and
 * picture stored in a file, and raise vb errors on files it cannot use. The helpers build cursor
 * bytes from Qt's ICO output, write them into a temporary folder, and turn a thrown vb::Error into
 * its number.
 */
#include "ControlsTesting.h"

#include "forms/Label.h"
#include "forms/MousePointer.h"
#include "forms/TextBox.h"
#include "vb/Error.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// A 32 x 32 cursor file: Qt writes the icon, and the directory is made a
// cursor's, whose entry holds the hot spot where an icon's holds its planes
// and bit count.
QByteArray CursorFile(QPoint hotSpot)
{
    // A solid 32 x 32 picture, so cursorFileHotSpot can check one pixel near the centre for red.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(QColor(Qt::red));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "ICO");
    QByteArray bytes = buffer.data();
    // In the ICO/CUR header, the 16-bit field at offset 2 is the type: 1 for an icon, 2 for a
    // cursor. cursorFileErrors writes 1 back to get an icon.
    qToLittleEndian<quint16>(2, bytes.data() + 2);
    // The 6-byte header plus the entry's width, height, colour count and reserved bytes put the
    // two 16-bit fields at offsets 10 and 12. Being 16 bits wide, they can hold a value such as
    // 524.
    qToLittleEndian<quint16>(hotSpot.x(), bytes.data() + 10);
    qToLittleEndian<quint16>(hotSpot.y(), bytes.data() + 12);
    return bytes;
}

QString Written(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    // If the file cannot be opened, nothing is written but the path is still returned.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// Returns the number of a thrown vb::Error, or 0 when the statement completes; any other exception
// passes through.
int ErrorOf(const std::function<void()>& statement)
{
    try {
        statement();
    } catch (const vb::Error& error) {
        return error.number();
    }
    return 0;
}

} // namespace

class TestMousePointer : public QObject {
    Q_OBJECT

private slots:
    void pointerShapes_data();
    void pointerShapes();
    void defaultGivesTheControlItsOwn();
    void customPointerShowsTheMouseIcon();
    void cursorFileHotSpot_data();
    void cursorFileHotSpot();
    void cursorFileErrors();
};

void TestMousePointer::pointerShapes_data()
{
    QTest::addColumn<bool>("onForm");
    QTest::addColumn<int>("pointer");
    QTest::addColumn<int>("shape");
    // Each vb constant is paired with the Qt shape it must produce; the loop below tests every
    // pair on a label and on the form, giving fourteen rows named by side and constant.
    const std::pair<int, Qt::CursorShape> shapes[] = {
        {forms::vbArrow, Qt::ArrowCursor},    {forms::vbCrosshair, Qt::CrossCursor},
        {forms::vbIbeam, Qt::IBeamCursor},    {forms::vbSizeNS, Qt::SizeVerCursor},
        {forms::vbSizeWE, Qt::SizeHorCursor}, {forms::vbHourglass, Qt::WaitCursor},
        {forms::vbSizeAll, Qt::SizeAllCursor}};
    for (bool onForm : {false, true}) {
        for (const auto& [pointer, shape] : shapes)
            QTest::addRow("%s %d", onForm ? "form" : "label", pointer) << onForm << pointer << int(shape);
    }
}

void TestMousePointer::pointerShapes()
{
    QFETCH(bool, onForm);
    QFETCH(int, pointer);
    QFETCH(int, shape);
    forms::Form form;
    forms::Label label(&form);
    // The cursor check reads this reference, so it inspects the same widget that the row set the
    // pointer on.
    QWidget& widget = onForm ? static_cast<QWidget&>(form) : label;
    if (onForm)
        form.SetMousePointer(pointer);
    else
        label.SetMousePointer(pointer);
    QCOMPARE(onForm ? form.MousePointer() : label.MousePointer(), pointer);
    QCOMPARE(int(widget.cursor().shape()), shape);
}

void TestMousePointer::defaultGivesTheControlItsOwn()
{
    forms::Form form;
    forms::TextBox box(&form);
    box.SetMousePointer(forms::vbSizeAll);
    // Setting vbDefault removes the vbSizeAll cursor and lets the text box show its own I-beam.
    box.SetMousePointer(forms::vbDefault);
    QCOMPARE(box.cursor().shape(), Qt::IBeamCursor);
    // Both bad values throw, and the last check shows that a rejected set keeps the earlier
    // vbDefault.
    QCOMPARE(ErrorOf([&box] { box.SetMousePointer(4); }), int(vb::ErrInvalidProperty));
    QCOMPARE(ErrorOf([&form] { form.SetMousePointer(100); }), int(vb::ErrInvalidProperty));
    QCOMPARE(box.MousePointer(), int(forms::vbDefault));
}

void TestMousePointer::customPointerShowsTheMouseIcon()
{
    forms::Form form;
    forms::Label label(&form);
    // With no icon yet, vbCustom sets no cursor on the label at all, as the WA_SetCursor check
    // shows.
    label.SetMousePointer(forms::vbCustom); // no icon yet: the default
    QVERIFY(!label.testAttribute(Qt::WA_SetCursor));
    QPixmap dropper(16, 16);
    dropper.fill(Qt::black);
    // While the pointer is vbCustom, setting the icon applies it at once, hot spot (1, 14)
    // included.
    label.SetMouseIcon(QCursor(dropper, 1, 14));
    QCOMPARE(label.cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(label.cursor().hotSpot(), QPoint(1, 14));
    // A built-in value replaces the bitmap cursor.
    label.SetMousePointer(forms::vbArrow);
    QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
}

void TestMousePointer::cursorFileHotSpot_data()
{
    QTest::addColumn<QPoint>("hotSpot");
    QTest::newRow("top left") << QPoint(0, 0);
    QTest::newRow("a dropper's tip") << QPoint(2, 29);
    // (31, 31) is the last pixel of the 32 x 32 picture, the largest hot spot that must load.
    QTest::newRow("bottom right") << QPoint(31, 31);
}

void TestMousePointer::cursorFileHotSpot()
{
    QFETCH(QPoint, hotSpot);
    QTemporaryDir folder;
    const QCursor cursor = forms::LoadCursorFile(Written(folder, QStringLiteral("picker.cur"), CursorFile(hotSpot)));
    QCOMPARE(cursor.hotSpot(), hotSpot);
    const QImage image = cursor.pixmap().toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    QCOMPARE(image.pixelColor(16, 16), QColor(Qt::red));
}

void TestMousePointer::cursorFileErrors()
{
    QTemporaryDir folder;
    QByteArray icon = CursorFile(QPoint(1, 1));
    // Setting the type to 1 turns a valid image into an icon file, which must be refused as
    // ErrInvalidPicture despite its .ico content.
    qToLittleEndian<quint16>(1, icon.data() + 2);
    const QString iconPath = Written(folder, QStringLiteral("picker.ico"), icon);
    const QString textPath = Written(folder, QStringLiteral("notes.cur"), "not a cursor");
    QCOMPARE(ErrorOf([&] { forms::LoadCursorFile(folder.filePath(QStringLiteral("none.cur"))); }),
             int(vb::ErrFileNotFound));
    QCOMPARE(ErrorOf([&] { forms::LoadCursorFile(iconPath); }), int(vb::ErrInvalidPicture));
    QCOMPARE(ErrorOf([&] { forms::LoadCursorFile(textPath); }), int(vb::ErrInvalidPicture));
    // A hot spot off the 32 x 32 picture, which the X server would refuse.
    for (const QPoint off : {QPoint(32, 0), QPoint(0, 32), QPoint(524, 1)}) {
        // Each iteration overwrites the same file, so each load reads only the current hot spot.
        const QString path = Written(folder, QStringLiteral("off.cur"), CursorFile(off));
        QCOMPARE(ErrorOf([&] { forms::LoadCursorFile(path); }), int(vb::ErrInvalidPicture));
    }
}

QTEST_MAIN(TestMousePointer)
#include "tst_mousepointer.moc"
