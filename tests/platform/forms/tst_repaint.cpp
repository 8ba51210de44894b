// What the screen shows of a control after it changed is what Qt's own
// Windows style draws for the control in its new state, painted whole: the
// scroll bar repaints only where its thumb was and is, text boxes copy their
// frames, labels fill their own background inside their border, a caption
// over a changed swatch draws its text only where the repaint meets it, and
// none may leave a stale or different pixel.

#include "ControlsTesting.h"
#include "OnScreen.h"

#include "forms/Label.h"
#include "forms/ScrollBar.h"
#include "forms/TextBox.h"

#include <QPaintEvent>
#include <QStyleFactory>

#include <functional>

namespace {

using MakeControl = std::function<QWidget*(forms::Form&)>;
using ChangeControl = std::function<void(QWidget&)>;

MakeControl Bar(Qt::Orientation orientation, int min, int max, int value)
{
    return [=](forms::Form& form) -> QWidget* {
        forms::ScrollBar* bar = orientation == Qt::Horizontal
            ? static_cast<forms::ScrollBar*>(new forms::HScrollBar(&form))
            : new forms::VScrollBar(&form);
        orientation == Qt::Horizontal ? bar->Move(150, 150, 3375, 180) : bar->Move(150, 150, 180, 1500);
        bar->SetMin(min);
        bar->SetMax(max);
        bar->SetValue(value);
        return bar;
    };
}

ChangeControl BarTo(int value)
{
    return [=](QWidget& bar) { static_cast<forms::ScrollBar&>(bar).SetValue(value); };
}

MakeControl Box(const std::function<void(forms::TextBox&)>& setUp)
{
    return [=](forms::Form& form) -> QWidget* {
        auto* box = new forms::TextBox(&form);
        box->Move(150, 150, 1455, 300);
        box->SetText(QStringLiteral("0x00FF8000"));
        setUp(*box);
        return box;
    };
}

MakeControl Swatch(const QString& caption)
{
    return [=](forms::Form& form) -> QWidget* {
        auto* swatch = new forms::Label(&form);
        swatch->Move(150, 150, 825, 345);
        swatch->SetBorderStyle(1);
        swatch->SetCaption(caption);
        return swatch;
    };
}

ChangeControl Recolour(int32_t colour)
{
    return [=](QWidget& label) { static_cast<forms::Label&>(label).SetBackColor(colour); };
}

ChangeControl WriteText(const QString& text)
{
    return [=](QWidget& box) { static_cast<forms::TextBox&>(box).SetText(text); };
}

// The control as the plain Windows style paints it whole.
QImage PaintedWhole(const MakeControl& make, const ChangeControl& change)
{
    static QStyle* const plain = QStyleFactory::create(QStringLiteral("Windows"));
    forms::Form form;
    QWidget* control = make(form);
    control->setStyle(plain);
    change(*control);
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The union of what the control was asked to paint.
class PaintedArea : public QObject {
public:
    explicit PaintedArea(QWidget& control) { control.installEventFilter(this); }
    QRegion area;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            area += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(MakeControl)
Q_DECLARE_METATYPE(ChangeControl)

class TestRepaint : public QObject {
    Q_OBJECT

private slots:
    void theScreenShowsTheWholeControl_data();
    void theScreenShowsTheWholeControl();
    void aCaptionOverARecolouredSwatchShowsWhole_data();
    void aCaptionOverARecolouredSwatchShowsWhole();
};

void TestRepaint::theScreenShowsTheWholeControl_data()
{
    QTest::addColumn<MakeControl>("make");
    QTest::addColumn<ChangeControl>("change");
    // The most of the control's pixels the change may repaint; a whole
    // control (1) must be repainted whole.
    QTest::addColumn<double>("share");
    // The two places of the thumb, not the track between them.
    QTest::newRow("thumb along the track") << Bar(Qt::Horizontal, 0, 100, 40) << BarTo(60) << 0.25;
    QTest::newRow("thumb along a vertical track") << Bar(Qt::Vertical, 0, 100, 40) << BarTo(60) << 0.25;
    QTest::newRow("thumb along a backwards track") << Bar(Qt::Horizontal, 100, 0, 40) << BarTo(60) << 0.25;
    QTest::newRow("thumb a step along") << Bar(Qt::Horizontal, 0, 100, 40) << BarTo(41) << 0.25;
    QTest::newRow("thumb to the end") << Bar(Qt::Horizontal, 0, 100, 40) << BarTo(100) << 1.0;
    QTest::newRow("thumb from the start") << Bar(Qt::Horizontal, 0, 100, 0) << BarTo(50) << 1.0;
    // Inside the border.
    QTest::newRow("recoloured swatch") << Swatch({}) << Recolour(0x0080FF) << 0.8;
    QTest::newRow("recoloured label") << Swatch("New") << Recolour(0xFF8000) << 0.8;
    QTest::newRow("new text") << Box([](forms::TextBox&) {}) << WriteText("0x0000FF80") << 1.0;
    QTest::newRow("coloured box") << Box([](forms::TextBox& box) {
        box.SetBackColor(0x0080FF);
        box.SetForeColor(0xFF0000);
    }) << WriteText("&H80FF00") << 1.0;
    QTest::newRow("box without a border")
        << Box([](forms::TextBox& box) { box.SetBorderStyle(0); }) << WriteText("#FF8000") << 1.0;
    QTest::newRow("disabled box") << Box([](forms::TextBox& box) { box.SetEnabled(false); })
                                  << WriteText("RGB(1, 2, 3)") << 1.0;
    QTest::newRow("locked box") << Box([](forms::TextBox& box) { box.SetLocked(true); }) << WriteText("16744448")
                                << 1.0;
    QTest::newRow("text wider than the box")
        << Box([](forms::TextBox& box) { box.SetAlignment(forms::vbRightJustify); })
        << WriteText("COLOR_BTNHIGHLIGHT, COLOR_3DHILIGHT, COLOR_3DHIGHLIGHT") << 1.0;
}

void TestRepaint::theScreenShowsTheWholeControl()
{
    QFETCH(MakeControl, make);
    QFETCH(ChangeControl, change);
    QFETCH(double, share);
    forms::Form form;
    form.Move(0, 0, 5000, 3000);
    QWidget* control = make(form);
    // Unfocused, as the controls a picker move rewrites are: the twin
    // painted whole cannot take the focus.
    control->setFocusPolicy(Qt::NoFocus);
    QVERIFY(ShowActive(form));
    const QImage before = OnScreen(*control);

    PaintedArea painted(*control);
    change(*control);
    const QImage whole = PaintedWhole(make, change);
    QVERIFY(whole != before);
    QTRY_COMPARE(OnScreen(*control), whole);
    if (share == 1.0) {
        QCOMPARE(painted.area, QRegion(control->rect()));
    } else {
        qint64 pixels = 0;
        for (const QRect& rect : painted.area)
            pixels += qint64(rect.width()) * rect.height();
        QVERIFY2(
            pixels <= share * control->width() * control->height(),
            qPrintable(
                QStringLiteral("%1 of %2 pixels repainted").arg(pixels).arg(control->width() * control->height())));
    }
}

void TestRepaint::aCaptionOverARecolouredSwatchShowsWhole_data()
{
    // The caption's rows that lie over the swatch.
    QTest::addColumn<int>("overlap");
    QTest::newRow("over the border and a row inside") << 3;
    QTest::newRow("through the caption's letters") << 9;
}

// The caption repaints where the swatch beneath it changed: the screen shows
// both as a twin window, never shown, painted whole.
void TestRepaint::aCaptionOverARecolouredSwatchShowsWhole()
{
    QFETCH(int, overlap);
    const auto make = [overlap](forms::Form& form, int32_t colour) {
        form.Move(0, 0, 5000, 3000);
        auto* swatch = new forms::Label(&form);
        swatch->Move(150, 150, 825, 345);
        swatch->SetBorderStyle(1);
        swatch->SetBackColor(colour);
        auto* caption = new forms::Label(&form);
        caption->Move(150, 150 + 345 - overlap * 15, 825, 180);
        caption->SetCaption(QStringLiteral("Old"));
        caption->SetBackStyle(0);
        return swatch;
    };
    const QRect area(10, 10, 55, 23 + 12 - overlap);
    forms::Form form;
    forms::Label* swatch = make(form, 0x00FFFFFF);
    QVERIFY(ShowActive(form));
    const QImage before = OnScreen(form, area);

    swatch->SetBackColor(0x0080FF);
    forms::Form twin;
    make(twin, 0x0080FF);
    const QImage whole = twin.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(whole != before);
    QTRY_COMPARE(OnScreen(form, area), whole);
}

QTEST_MAIN(TestRepaint)
#include "tst_repaint.moc"
