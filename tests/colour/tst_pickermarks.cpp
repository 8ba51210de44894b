// The marker, the slider arrows and the sunken edges, on the form's surface.

#include "PickerTestForm.h"

#include "colour/PickerMarks.h"
#include "forms/Application.h"

#include <cmath>

// The program calls this before its QApplication exists; so does this test.
[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

using Drawing = std::function<void(PickerTestForm&)>;

constexpr int32_t Background = RGB(1, 2, 3);

// Every pixel its own colour, so that a pixel inverted twice or left out shows.
QImage DistinctPicture(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8)));
    return picture;
}

struct Change {
    QPoint at;
    bool inverted;
};

// The pixels that differ from `before`, and whether each is its inverse.
QList<Change> Changes(const PickerTestForm& form, const QImage& before)
{
    QList<Change> changes;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const int32_t was = win32::FromQRgb(before.pixel(x, y));
            const int32_t is = form.Point(x, y);
            if (is != was)
                changes.append({QPoint(x, y), is == (was ^ 0xFFFFFF)});
        }
    return changes;
}

bool Inverted(const PickerTestForm& form, const QImage& before, int x, int y)
{
    return form.Point(x, y) == (win32::FromQRgb(before.pixel(x, y)) ^ 0xFFFFFF);
}

// Drawing state unlike the one the marks need, so that a mark that does not
// set its own shows it.
void SetForeignDrawingState(PickerTestForm& form)
{
    form.SetForeColor(RGB(0, 0, 255));
    form.SetFillColor(RGB(255, 0, 0));
    form.SetDrawMode(forms::vbCopyPen);
    form.SetFillStyle(forms::vbFSSolid);
    form.SetDrawWidth(3);
    form.SetDrawStyle(forms::vbDot);
}

class UpdateRequestCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++count;
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(Drawing)
Q_DECLARE_METATYPE(win32::RECT)

class TestPickerMarks : public QObject {
    Q_OBJECT

private slots:
    void edgesDrawOnlyTheirRing_data();
    void edgesDrawOnlyTheirRing();
    void edgesShowOnScreen_data();
    void edgesShowOnScreen();
    void markerDrawnTwiceLeavesSurfaceAsItWas_data();
    void markerDrawnTwiceLeavesSurfaceAsItWas();
    void arrowsDrawnTwiceLeaveSurfaceAsItWas_data();
    void arrowsDrawnTwiceLeaveSurfaceAsItWas();

private:
    void addEdgeRows();
};

void TestPickerMarks::addEdgeRows()
{
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<win32::RECT>("edge");
    // Neither is symmetric around what it frames: the slider's runs three
    // below its last row, the field's three beyond its last column and row.
    QTest::newRow("slider edge") << Drawing([](PickerTestForm&) { DrawSliderEdge(); }) << win32::RECT{404, 9, 421, 268};
    QTest::newRow("field frame") << Drawing([](PickerTestForm& form) { DrawSelFrameOn(form); })
                                 << win32::RECT{137, 9, 396, 268};
}

void TestPickerMarks::edgesDrawOnlyTheirRing_data() { addEdgeRows(); }

void TestPickerMarks::edgesDrawOnlyTheirRing()
{
    QFETCH(Drawing, drawing);
    QFETCH(win32::RECT, edge);
    PickerTestForm form;
    form.SetBackColor(Background);
    QVERIFY(Background != win32::SystemColour(win32::COLOR_BTNSHADOW));
    QVERIFY(Background != win32::SystemColour(win32::COLOR_BTNHIGHLIGHT));
    const QImage expected = WithSunkenEdge(form.Image(), edge);
    drawing(form);
    const QString changed = ChangedOutside(form, QRect(), expected);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void TestPickerMarks::edgesShowOnScreen_data() { addEdgeRows(); }

// Drawing through hDC alone does not repaint the window.
void TestPickerMarks::edgesShowOnScreen()
{
    QFETCH(Drawing, drawing);
    PickerTestForm form;
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    UpdateRequestCounter updates;
    form.installEventFilter(&updates);
    drawing(form);
    QCoreApplication::processEvents();
    QVERIFY(updates.count > 0);
}

void TestPickerMarks::markerDrawnTwiceLeavesSurfaceAsItWas_data()
{
    QTest::addColumn<QPoint>("centre");
    QTest::newRow("inside the field") << QPoint(200, 100);
    QTest::newRow("field's top-left corner") << QPoint(138, 10);
    QTest::newRow("field's bottom-right corner") << QPoint(393, 265);
    QTest::newRow("partly off the surface") << QPoint(2, 3);
}

void TestPickerMarks::markerDrawnTwiceLeavesSurfaceAsItWas()
{
    QFETCH(QPoint, centre);
    PickerTestForm form;
    form.SetPicture(DistinctPicture(form.Image().size()));
    SetForeignDrawingState(form);
    gPickerX = centre.x();
    gPickerY = centre.y();
    const QImage before = form.Image();

    DrawPickerOn(form);
    const QList<Change> changes = Changes(form, before);
    QVERIFY(changes.size() >= 12);
    for (const Change& change : changes) {
        QVERIFY2(change.inverted,
                 qPrintable(QStringLiteral("(%1, %2) not inverted").arg(change.at.x()).arg(change.at.y())));
        // An outline of radius 5, one pixel wide: not filled, not wider.
        const double distance = std::hypot(change.at.x() - centre.x(), change.at.y() - centre.y());
        QVERIFY2(
            distance >= 4 && distance <= 6,
            qPrintable(
                QStringLiteral("(%1, %2) is %3 from the centre").arg(change.at.x()).arg(change.at.y()).arg(distance)));
    }
    QCOMPARE(form.DrawMode(), int{forms::vbInvert});
    QCOMPARE(form.FillStyle(), int{forms::vbFSTransparent});
    QCOMPARE(form.DrawWidth(), 1);
    QCOMPARE(form.DrawStyle(), int{forms::vbSolid});

    DrawPickerOn(form);
    QVERIFY(Changes(form, before).isEmpty());
}

void TestPickerMarks::arrowsDrawnTwiceLeaveSurfaceAsItWas_data()
{
    QTest::addColumn<int>("y");
    QTest::newRow("top row") << 10;
    QTest::newRow("middle") << 137;
    QTest::newRow("bottom row") << 265;
}

void TestPickerMarks::arrowsDrawnTwiceLeaveSurfaceAsItWas()
{
    QFETCH(int, y);
    PickerTestForm form;
    form.SetPicture(DistinctPicture(form.Image().size()));
    SetForeignDrawingState(form);
    const QImage before = form.Image();

    DrawSliderArrows(static_cast<int16_t>(y));
    // Lines 2 wide from x = 422 to 425 and from 403 to 400; a wider or a
    // displaced line reaches beyond these boxes.
    const QRect right(421, y - 1, 6, 3);
    const QRect left(399, y - 1, 6, 3);
    for (int x = 422; x <= 425; ++x)
        QVERIFY2(Inverted(form, before, x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    for (int x = 400; x <= 403; ++x)
        QVERIFY2(Inverted(form, before, x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    bool thickerThanOne = false;
    for (const Change& change : Changes(form, before)) {
        QVERIFY(change.inverted);
        QVERIFY2(right.contains(change.at) || left.contains(change.at),
                 qPrintable(QStringLiteral("(%1, %2) changed").arg(change.at.x()).arg(change.at.y())));
        thickerThanOne |= change.at.y() != y;
    }
    QVERIFY(thickerThanOne);
    QCOMPARE(form.DrawMode(), int{forms::vbInvert});
    QCOMPARE(form.DrawWidth(), 1);

    DrawSliderArrows(static_cast<int16_t>(y));
    QVERIFY(Changes(form, before).isEmpty());
}

QTEST_MAIN(TestPickerMarks)
#include "tst_pickermarks.moc"
