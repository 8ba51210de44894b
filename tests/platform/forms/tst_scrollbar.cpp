/*
 * Tests a forms scroll bar's events: written Value, Max and Min, clicks on its parts, thumb drags
 * and arrow keys. Each test counts the Change and Scroll calls on a BarFixture, which holds one
 * horizontal and one vertical bar on a form. The two bars share the same range, a small change of
 * 1 and a large change of 10. Centre asks the bar's style where a sub-control lies, so a click
 * lands on the arrow, page area or thumb for the current value. Tests that click or press keys
 * show the form and wait for it to be exposed first.
 */
#include "ControlsTesting.h"

#include "forms/ScrollBar.h"
#include "vb/Error.h"

#include <QStyleOptionSlider>

namespace {

// changes and scrolls count the Change and Scroll calls. valuesSeen keeps the Value read inside
// each Change, so a test can tell the value at the time Change ran from the value left afterwards.
struct BarFixture {
    forms::Form form;
    forms::HScrollBar horizontal{&form};
    forms::VScrollBar vertical{&form};
    int changes = 0;
    int scrolls = 0;
    QList<int> valuesSeen;

    // The handlers are attached only after range and value are written, so the setup writes never
    // count as changes.
    BarFixture(int min, int max, int value)
    {
        horizontal.Move(150, 150, 3000, 255);
        // The vertical bar starts at 3450, past the end of the horizontal one (150 + 3000), so a
        // click on one bar never lands on the other.
        vertical.Move(3450, 150, 255, 3000);
        for (forms::ScrollBar* bar :
             {static_cast<forms::ScrollBar*>(&horizontal), static_cast<forms::ScrollBar*>(&vertical)}) {
            bar->SetMin(min);
            bar->SetMax(max);
            bar->SetValue(value);
            bar->SetSmallChange(1);
            bar->SetLargeChange(10);
            // Each handler captures its own bar, so valuesSeen records the value of the bar that
            // raised Change.
            bar->Change = [this, bar] {
                ++changes;
                valuesSeen << bar->Value();
            };
            bar->Scroll = [this] { ++scrolls; };
        }
    }
};

// Builds a slider option from the bar's range, position, steps and orientation, so the style
// computes the part's rectangle as the bar is laid out for its current value.
QPoint Centre(forms::ScrollBar& bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    // The state flag is set as well as the orientation field, because a style may read either one.
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar).center();
}

} // namespace

class TestScrollBar : public QObject {
    Q_OBJECT

private slots:
    void writingRaisesChangeWhenTheValueChanges_data();
    void writingRaisesChangeWhenTheValueChanges();
    void valueOutsideTheRangeIsRefused();
    void userClicksRaiseChange_data();
    void userClicksRaiseChange();
    void draggingRaisesScrollThenChange_data();
    void draggingRaisesScrollThenChange();
    void arrowKeysFollowTheArrow_data();
    void arrowKeysFollowTheArrow();
};

// The small change is 1, so from 50 the right and down keys give 51 and the left and up keys give
// 49.
void TestScrollBar::arrowKeysFollowTheArrow_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    QTest::newRow("right") << false << int(Qt::Key_Right) << 51;
    QTest::newRow("left") << false << int(Qt::Key_Left) << 49;
    QTest::newRow("down") << true << int(Qt::Key_Down) << 51;
    QTest::newRow("up") << true << int(Qt::Key_Up) << 49;
}

void TestScrollBar::arrowKeysFollowTheArrow()
{
    QFETCH(bool, vertical);
    QFETCH(int, key);
    QFETCH(int, value);
    BarFixture f(0, 100, 50);
    forms::ScrollBar& bar = vertical ? static_cast<forms::ScrollBar&>(f.vertical) : f.horizontal;
    f.form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    QTest::keyClick(&bar, Qt::Key(key));
    QCOMPARE(bar.Value(), value);
    // One key press must raise exactly one Change.
    QCOMPARE(f.changes, 1);
}

// Worked rows: with value 200, lowering Max to 100 clamps the value to 100 and raises Change once.
// Max -20 under Min 0 moves a value of 10 to 0, but raises nothing when the value is already 0. On
// the backwards bar 500..5, a Min of 300 pulls a value of 400 to 300.
void TestScrollBar::writingRaisesChangeWhenTheValueChanges_data()
{
    QTest::addColumn<QList<int>>("range"); // min, max, value before
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("changes");
    QTest::newRow("a new value") << QList<int>{0, 255, 10} << "Value" << 20 << 20 << 1;
    QTest::newRow("the same value") << QList<int>{0, 255, 10} << "Value" << 10 << 10 << 0;
    QTest::newRow("Max below Value") << QList<int>{0, 255, 200} << "Max" << 100 << 100 << 1;
    QTest::newRow("Max lowered past nothing") << QList<int>{0, 255, 10} << "Max" << 100 << 10 << 0;
    QTest::newRow("Min above Value") << QList<int>{0, 255, 10} << "Min" << 30 << 30 << 1;
    QTest::newRow("Max below Min") << QList<int>{0, 255, 10} << "Max" << -20 << 0 << 1;
    QTest::newRow("Max below Min, Value inside") << QList<int>{0, 255, 0} << "Max" << -20 << 0 << 0;
    QTest::newRow("a backwards bar's value") << QList<int>{500, 5, 100} << "Value" << 400 << 400 << 1;
    QTest::newRow("a backwards bar's Min below Value") << QList<int>{500, 5, 400} << "Min" << 300 << 300 << 1;
}

void TestScrollBar::writingRaisesChangeWhenTheValueChanges()
{
    QFETCH(QList<int>, range);
    QFETCH(QString, property);
    QFETCH(int, setting);
    QFETCH(int, value);
    QFETCH(int, changes);
    BarFixture f(range[0], range[1], range[2]);
    forms::ScrollBar& bar = f.horizontal;
    if (property == "Value")
        bar.SetValue(setting);
    else if (property == "Max")
        bar.SetMax(setting);
    else
        bar.SetMin(setting);
    QCOMPARE(bar.Value(), value);
    QCOMPARE(f.changes, changes);
    // The one value seen inside Change equals the final value, so Value already holds the new
    // number when Change runs.
    if (changes)
        QCOMPARE(f.valuesSeen, QList<int>{value});
    // Writing a property never counts as scrolling.
    QCOMPARE(f.scrolls, 0);
}

// The bar runs backwards from 500 to 5. Writes of 501 and 4 lie just outside either end, and a Max
// of 40000 and a LargeChange of 0 are also refused. Each must throw vb::Error and leave the value
// at 100 with no Change raised.
void TestScrollBar::valueOutsideTheRangeIsRefused()
{
    BarFixture f(500, 5, 100);
    QVERIFY_THROWS_EXCEPTION(vb::Error, f.horizontal.SetValue(501));
    QVERIFY_THROWS_EXCEPTION(vb::Error, f.horizontal.SetValue(4));
    QVERIFY_THROWS_EXCEPTION(vb::Error, f.horizontal.SetMax(40000));
    QVERIFY_THROWS_EXCEPTION(vb::Error, f.horizontal.SetLargeChange(0));
    QCOMPARE(f.horizontal.Value(), 100);
    QCOMPARE(f.changes, 0);
}

void TestScrollBar::userClicksRaiseChange_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QList<int>>("range");
    // The sub-control is carried as an int and cast back to QStyle::SubControl when the click is
    // made.
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("value");
    const int addLine = QStyle::SC_ScrollBarAddLine;
    const int subLine = QStyle::SC_ScrollBarSubLine;
    const int addPage = QStyle::SC_ScrollBarAddPage;
    QTest::newRow("right arrow") << false << QList<int>{0, 100, 50} << addLine << 51;
    QTest::newRow("left arrow") << false << QList<int>{0, 100, 50} << subLine << 49;
    QTest::newRow("right of the thumb") << false << QList<int>{0, 100, 50} << addPage << 60;
    QTest::newRow("down arrow") << true << QList<int>{0, 100, 50} << addLine << 51;
    // On a backwards bar the same parts move the value the other way: the add-line arrow gives 49
    // instead of 51, and the add-page area gives 40 instead of 60.
    QTest::newRow("right arrow, backwards bar") << false << QList<int>{100, 0, 50} << addLine << 49;
    QTest::newRow("right of the thumb, backwards bar") << false << QList<int>{100, 0, 50} << addPage << 40;
}

void TestScrollBar::userClicksRaiseChange()
{
    QFETCH(bool, vertical);
    QFETCH(QList<int>, range);
    QFETCH(int, part);
    QFETCH(int, value);
    BarFixture f(range[0], range[1], range[2]);
    forms::ScrollBar& bar = vertical ? static_cast<forms::ScrollBar&>(f.vertical) : f.horizontal;
    f.form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    // The click lands at the centre of the part's rectangle, as computed by Centre for the bar's
    // current state.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, Centre(bar, QStyle::SubControl(part)));
    QCOMPARE(bar.Value(), value);
    QCOMPARE(f.changes, 1);
    QCOMPARE(f.valuesSeen, QList<int>{value});
    QCOMPARE(f.scrolls, 0);
}

void TestScrollBar::draggingRaisesScrollThenChange_data()
{
    QTest::addColumn<QList<int>>("range");
    QTest::addColumn<bool>("back"); // dragged back where it started before the release
    QTest::addColumn<int>("changes");
    QTest::newRow("dragged on") << QList<int>{0, 100, 20} << false << 1;
    // A thumb dragged away and back before the release ends on its old value, so no Change is
    // expected.
    QTest::newRow("dragged back") << QList<int>{0, 100, 20} << true << 0;
    QTest::newRow("dragged on, backwards bar") << QList<int>{100, 0, 80} << false << 1;
}

void TestScrollBar::draggingRaisesScrollThenChange()
{
    QFETCH(QList<int>, range);
    QFETCH(bool, back);
    QFETCH(int, changes);
    BarFixture f(range[0], range[1], range[2]);
    forms::ScrollBar& bar = f.horizontal;
    f.form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    const QPoint start = Centre(bar, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(&bar, Qt::LeftButton, {}, start);
    // Six moves of 10 pixels carry the thumb 60 pixels right. While the button is held, only
    // Scroll may be raised.
    for (int dx = 10; dx <= 60; dx += 10)
        QTest::mouseMove(&bar, start + QPoint(dx, 0));
    QVERIFY(f.scrolls >= 1);
    QCOMPARE(f.changes, 0);
    const int dragged = bar.Value();
    // Moving right raises the value on a forward bar and lowers it on a backwards bar.
    QVERIFY(range[1] > range[0] ? dragged > range[2] : dragged < range[2]);
    if (back)
        QTest::mouseMove(&bar, start);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, back ? start : start + QPoint(60, 0));
    QCOMPARE(f.changes, changes);
    // Releasing on the start point restores the starting value; otherwise the value stays where
    // the drag left it.
    QCOMPARE(bar.Value(), back ? range[2] : dragged);
}

QTEST_MAIN(TestScrollBar)
#include "tst_scrollbar.moc"
