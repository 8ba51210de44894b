// What the screen shows of a control after it changed is what Qt's own
// Windows style draws for the control in its new state, painted whole: the
// scroll bar repaints only its track, text boxes copy their frames, labels
// fill their own background, and none may leave a stale or different pixel.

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
};

void TestRepaint::theScreenShowsTheWholeControl_data()
{
    QTest::addColumn<MakeControl>("make");
    QTest::addColumn<ChangeControl>("change");
    // Whether the change repaints less than the whole control.
    QTest::addColumn<bool>("partly");
    QTest::newRow("thumb along the track") << Bar(Qt::Horizontal, 0, 100, 40) << BarTo(60) << true;
    QTest::newRow("thumb along a vertical track") << Bar(Qt::Vertical, 0, 100, 40) << BarTo(60) << true;
    QTest::newRow("thumb along a backwards track") << Bar(Qt::Horizontal, 100, 0, 40) << BarTo(60) << true;
    QTest::newRow("thumb to the end") << Bar(Qt::Horizontal, 0, 100, 40) << BarTo(100) << false;
    QTest::newRow("thumb from the start") << Bar(Qt::Horizontal, 0, 100, 0) << BarTo(50) << false;
    QTest::newRow("recoloured swatch") << Swatch({}) << Recolour(0x0080FF) << false;
    QTest::newRow("recoloured label") << Swatch("New") << Recolour(0xFF8000) << false;
    QTest::newRow("new text") << Box([](forms::TextBox&) {}) << WriteText("0x0000FF80") << false;
    QTest::newRow("coloured box") << Box([](forms::TextBox& box) {
        box.SetBackColor(0x0080FF);
        box.SetForeColor(0xFF0000);
    }) << WriteText("&H80FF00") << false;
    QTest::newRow("box without a border")
        << Box([](forms::TextBox& box) { box.SetBorderStyle(0); }) << WriteText("#FF8000") << false;
    QTest::newRow("disabled box") << Box([](forms::TextBox& box) { box.SetEnabled(false); })
                                  << WriteText("RGB(1, 2, 3)") << false;
    QTest::newRow("locked box") << Box([](forms::TextBox& box) { box.SetLocked(true); }) << WriteText("16744448")
                                << false;
    QTest::newRow("text wider than the box")
        << Box([](forms::TextBox& box) { box.SetAlignment(forms::vbRightJustify); })
        << WriteText("COLOR_BTNHIGHLIGHT, COLOR_3DHILIGHT, COLOR_3DHIGHLIGHT") << false;
}

void TestRepaint::theScreenShowsTheWholeControl()
{
    QFETCH(MakeControl, make);
    QFETCH(ChangeControl, change);
    QFETCH(bool, partly);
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
    QCOMPARE(painted.area != QRegion(control->rect()), partly);
}

QTEST_MAIN(TestRepaint)
#include "tst_repaint.moc"
