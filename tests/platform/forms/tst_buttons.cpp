/*
 * Checks when check boxes and option buttons raise Click and what their Value holds, both when
 * code calls SetValue and when the mouse clicks them. Each test builds its own form and controls
 * and hooks Click with a lambda that counts or logs. It then drives SetValue or QTest mouse clicks
 * and compares the counts and values. Tests that click show the form first and wait for it to be
 * exposed, so the clicks reach a widget on screen.
 */
#include "ControlsTesting.h"

#include "forms/CheckBox.h"
#include "forms/Frame.h"
#include "forms/OptionButton.h"
#include "vb/Error.h"

class TestButtons : public QObject {
    Q_OBJECT

private slots:
    void checkBoxClickOnEveryValueChange_data();
    void checkBoxClickOnEveryValueChange();
    void checkBoxUserClick_data();
    void checkBoxUserClick();
    void optionButtonValue();
    void optionButtonsExcludeEachOtherInTheirContainer();
};

// Each row's values are set in turn on a new, unchecked box, and Click follows a change only: {1,
// 1} gives one Click, {0} gives none, and {1, 2, 0} changes the value every time, giving three.
void TestButtons::checkBoxClickOnEveryValueChange_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("clicks");
    QTest::newRow("checked") << QList<int>{1} << 1;
    QTest::newRow("checked twice") << QList<int>{1, 1} << 1;
    QTest::newRow("unchecked as it was") << QList<int>{0} << 0;
    QTest::newRow("grayed") << QList<int>{2} << 1;
    QTest::newRow("round the three") << QList<int>{1, 2, 0} << 3;
}

void TestButtons::checkBoxClickOnEveryValueChange()
{
    QFETCH(QList<int>, values);
    QFETCH(int, clicks);
    forms::Form form;
    forms::CheckBox box(&form);
    int seen = 0;
    QList<int> valuesSeen;
    box.Click = [&] {
        ++seen;
        // The value is read inside the handler, which shows it is already stored when Click runs.
        valuesSeen << box.Value();
    };
    for (int value : values)
        box.SetValue(value);
    QCOMPARE(seen, clicks);
    QCOMPARE(box.Value(), values.last());
    if (clicks)
        QCOMPARE(valuesSeen.last(), values.last());
    // 0, 1 and 2 are accepted, and 3 must throw.
    QVERIFY_THROWS_EXCEPTION(vb::Error, box.SetValue(3));
}

void TestButtons::checkBoxUserClick_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("checks") << int(forms::vbUnchecked) << int(forms::vbChecked);
    QTest::newRow("unchecks") << int(forms::vbChecked) << int(forms::vbUnchecked);
    QTest::newRow("checks a grayed box") << int(forms::vbGrayed) << int(forms::vbChecked);
}

void TestButtons::checkBoxUserClick()
{
    QFETCH(int, before);
    QFETCH(int, after);
    forms::Form form;
    forms::CheckBox box(&form);
    box.Move(150, 150, 1500, 300);
    box.SetCaption(QStringLiteral("Only web colors."));
    box.SetValue(before);
    int clicks = 0;
    box.Click = [&clicks] { ++clicks; };
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // x 8 clicks near the box's left end; the rows show that a click on a grayed box makes it
    // checked, not unchecked.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, box.height() / 2));
    QCOMPARE(box.Value(), after);
    QCOMPARE(clicks, 1);
}

void TestButtons::optionButtonValue()
{
    forms::Form form;
    forms::OptionButton h(&form), s(&form);
    int clicks = 0;
    h.Click = [&clicks] { ++clicks; };
    // Only h has a handler, and the second SetValue(true) on a button already set raises nothing.
    h.SetValue(true);
    QCOMPARE(clicks, 1);
    h.SetValue(true);
    QCOMPARE(clicks, 1);
    // h and s share the form as their container, so setting s clears h.
    s.SetValue(true);
    QVERIFY(!h.Value());
    s.SetValue(false); // leaves none set
    QVERIFY(!s.Value() && !h.Value());
    QCOMPARE(clicks, 1);
}

void TestButtons::optionButtonsExcludeEachOtherInTheirContainer()
{
    forms::Form form;
    forms::OptionButton h(&form), s(&form);
    forms::Frame frame(&form);
    forms::OptionButton web(&frame), all(&frame);
    h.Move(150, 150, 1200, 300);
    s.Move(150, 600, 1200, 300);
    frame.Move(1500, 150, 2000, 1200);
    web.Move(150, 300, 1500, 300);
    all.Move(150, 750, 1500, 300);
    EventLog log;
    // Each button gets a Click that appends its name, so the log shows which buttons raised Click
    // and in what order.
    for (auto [button, name] : {std::pair{&h, "h"}, {&s, "s"}, {&web, "web"}, {&all, "all"}})
        button->Click = log.note(QLatin1String(name));
    // These set one button in each container before the log is cleared, so their Clicks are
    // dropped; the frame is a second container, so h and web can both be set.
    h.SetValue(true);
    web.SetValue(true);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    log.entries.clear();

    QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(8, s.height() / 2));
    QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(8, s.height() / 2)); // set already: no Click
    // Clicking all clears web in the frame but leaves s on the form set, as the last comparison
    // shows.
    QTest::mouseClick(&all, Qt::LeftButton, {}, QPoint(8, all.height() / 2));
    QCOMPARE(log.entries, (QStringList{"s", "all"}));
    QCOMPARE((QList<bool>{h.Value(), s.Value(), web.Value(), all.Value()}), (QList<bool>{false, true, false, true}));
}

QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
