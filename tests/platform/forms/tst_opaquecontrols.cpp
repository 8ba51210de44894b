// The controls that tell Qt they are opaque must paint every pixel of their
// rectangle: what lies beneath them is no longer repainted, so a pixel they
// leave shows whatever was there before.

#include "ControlsTesting.h"

#include "forms/ScrollBar.h"
#include "forms/TextBox.h"

#include <functional>

namespace {

using MakeControl = std::function<QWidget*(forms::Form&)>;

// The image is filled with this colour first. Any pixel still equal to it after rendering counts
// as unpainted, so a control that painted this exact colour would be miscounted.
constexpr QRgb Unpainted = 0xFFFF00FF;

// How many pixels of `control` its own painting leaves as they were.
int UnpaintedPixels(QWidget& control)
{
    // The fill colour is fully opaque, so premultiplying leaves its stored value unchanged for the
    // comparison.
    QImage image(control.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Unpainted);
    // Empty render flags mean neither DrawWindowBackground nor DrawChildren, so only the control's
    // own painting can change the image.
    control.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    int left = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            left += image.pixel(x, y) == Unpainted;
    return left;
}

} // namespace

// Registering the std::function type lets it be stored in a QTest data column and fetched with
// QFETCH.
Q_DECLARE_METATYPE(MakeControl)

class TestOpaqueControls : public QObject {
    Q_OBJECT

private slots:
    void paintsItsWholeRectangle_data();
    void paintsItsWholeRectangle();
};

void TestOpaqueControls::paintsItsWholeRectangle_data()
{
    QTest::addColumn<MakeControl>("make");
    // Each text box sits at (150, 150) twips and is 1455 by 300 twips, with the row's border,
    // enabled and locked settings.
    const auto textBox = [](int border, bool enabled, bool locked) {
        return MakeControl([=](forms::Form& form) -> QWidget* {
            auto* box = new forms::TextBox(&form);
            box->Move(150, 150, 1455, 300);
            box->SetBorderStyle(border);
            box->SetText(QStringLiteral("0x00FF8000"));
            box->SetEnabled(enabled);
            box->SetLocked(locked);
            return box;
        });
    };
    QTest::newRow("text box with a border") << textBox(1, true, false);
    QTest::newRow("text box without a border") << textBox(0, true, false);
    QTest::newRow("disabled text box") << textBox(1, false, false);
    QTest::newRow("locked text box") << textBox(1, true, true);
    const auto bar = [](Qt::Orientation orientation, int width, int height, bool enabled) {
        return MakeControl([=](forms::Form& form) -> QWidget* {
            // The cast gives both branches of the conditional the common type ScrollBar*, so
            // either bar goes through the same setup.
            forms::ScrollBar* bar = orientation == Qt::Horizontal
                ? static_cast<forms::ScrollBar*>(new forms::HScrollBar(&form))
                : new forms::VScrollBar(&form);
            bar->Move(150, 150, width, height);
            bar->SetMax(255);
            bar->SetValue(128);
            bar->SetEnabled(enabled);
            return bar;
        });
    };
    QTest::newRow("horizontal bar") << bar(Qt::Horizontal, 3375, 180, true);
    QTest::newRow("vertical bar") << bar(Qt::Vertical, 180, 1500, true);
    QTest::newRow("disabled bar") << bar(Qt::Horizontal, 3375, 180, false);
    // At 300 twips wide and 180 high, the bar is too short for both arrows at full size; the test
    // checks that the whole rectangle is still painted.
    QTest::newRow("bar shorter than its arrows") << bar(Qt::Horizontal, 300, 180, true);
}

void TestOpaqueControls::paintsItsWholeRectangle()
{
    QFETCH(MakeControl, make);
    forms::Form form;
    QWidget* control = make(form);
    // The test covers only controls that set this attribute and fails if one drops it, since only
    // those controls must paint every pixel.
    QVERIFY(control->testAttribute(Qt::WA_OpaquePaintEvent));
    QCOMPARE(UnpaintedPixels(*control), 0);
}

QTEST_MAIN(TestOpaqueControls)
#include "tst_opaquecontrols.moc"
