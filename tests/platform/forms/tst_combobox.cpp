/*
 * Checks how a combo box's ListIndex, Text and item list move together in its two styles, and
 * which changes raise Click, Change and DropDown. Most tests use ComboFixture, which builds a form
 * and a box of the given style holding "one", "two" and "three", with counters for Click and
 * Change. The tests then call setters directly, or send keys and mouse clicks. Tests that need
 * keyboard focus or the pop-up list first make the form the active window with ShowActive.
 */
#include "ControlsTesting.h"

#include "forms/ComboBox.h"
#include "vb/Error.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace {

struct ComboFixture {
    forms::Form form;
    // Members initialise in declaration order, so the form exists before the combo is built with
    // it as parent.
    forms::ComboBox combo{&form};
    int clicks = 0;
    int changes = 0;

    explicit ComboFixture(int style)
    {
        combo.Move(150, 150, 2400, 315);
        combo.SetStyle(style);
        for (const char* item : {"one", "two", "three"})
            combo.AddItem(QLatin1String(item));
        // The handlers are hooked only after the items are added, so the counters hold only what a
        // test does afterwards.
        combo.Click = [this] { ++clicks; };
        combo.Change = [this] { ++changes; };
    }
};

// This is the first data column of every style-driven test; each data function adds its further
// columns after it.
void AddStyleColumn() { QTest::addColumn<int>("style"); }

} // namespace

class TestComboBox : public QObject {
    Q_OBJECT

private slots:
    void addingItemsChoosesNone_data();
    void addingItemsChoosesNone();
    void addingItemsKeepsTheChoiceAndTheField_data();
    void addingItemsKeepsTheChoiceAndTheField();
    void everyListIndexSettingRaisesClick_data();
    void everyListIndexSettingRaisesClick();
    void settingTheFieldTextKeepsTheChoice();
    void listTextChoosesTheItemNamed();
    void arrowKeysChoose_data();
    void arrowKeysChoose();
    void choosingInTheDropDown_data();
    void choosingInTheDropDown();
    void editingTheFieldRaisesChange();
    void enterInTheFieldChoosesNothing_data();
    void enterInTheFieldChoosesNothing();
};

void TestComboBox::addingItemsChoosesNone_data()
{
    AddStyleColumn();
    QTest::newRow("drop-down combo") << int(forms::vbComboDropdown);
    QTest::newRow("drop-down list") << int(forms::vbComboDropdownList);
}

void TestComboBox::addingItemsChoosesNone()
{
    QFETCH(int, style);
    forms::Form form;
    forms::ComboBox combo(&form);
    combo.SetStyle(style);
    // Only the drop-down combo has a field that keeps free text, so for a drop-down list the
    // expected Text is empty.
    const QString typed = style == forms::vbComboDropdown ? QStringLiteral("typed") : QString();
    if (!typed.isEmpty())
        combo.SetText(typed);
    int clicks = 0;
    combo.Click = [&clicks] { ++clicks; };
    combo.AddItem(QStringLiteral("one"));
    combo.AddItem(QStringLiteral("two"));

    QCOMPARE(combo.Style(), style);
    QCOMPARE(combo.ListIndex(), -1);
    QCOMPARE(combo.Text(), typed);
    QCOMPARE(combo.ListCount(), 2);
    QCOMPARE(combo.List(1), QStringLiteral("two"));
    // Index 2 is past the two items and reads back as an empty string, not an error.
    QCOMPARE(combo.List(2), QString());
    QCOMPARE(clicks, 0);

    // An item is chosen first, so the checks show that Clear drops the choice and the text along
    // with the items.
    combo.SetListIndex(1);
    combo.Clear();
    QCOMPARE(combo.ListCount(), 0);
    QCOMPARE(combo.ListIndex(), -1);
    QCOMPARE(combo.Text(), QString());
}

void TestComboBox::addingItemsKeepsTheChoiceAndTheField_data()
{
    AddStyleColumn();
    QTest::addColumn<QString>("field");
    QTest::newRow("drop-down combo, a text typed") << int(forms::vbComboDropdown) << QStringLiteral("PMS 021");
    QTest::newRow("drop-down combo, the item's text") << int(forms::vbComboDropdown) << QString();
    QTest::newRow("drop-down list") << int(forms::vbComboDropdownList) << QString();
}

void TestComboBox::addingItemsKeepsTheChoiceAndTheField()
{
    QFETCH(int, style);
    QFETCH(QString, field);
    ComboFixture f(style);
    f.combo.SetListIndex(1);
    if (!field.isEmpty())
        f.combo.SetText(field);
    // With no field text set, the field shows the chosen item, "two".
    const QString shown = field.isEmpty() ? QStringLiteral("two") : field;
    f.combo.AddItems({QStringLiteral("four"), QStringLiteral("five")});
    // An empty list must add nothing, so the count stays at 5.
    f.combo.AddItems({});
    QCOMPARE(f.combo.ListCount(), 5);
    QCOMPARE(f.combo.List(0), QStringLiteral("one"));
    QCOMPARE(f.combo.List(4), QStringLiteral("five"));
    QCOMPARE(f.combo.ListIndex(), 1);
    QCOMPARE(f.combo.Text(), shown);
    // The single Click comes from SetListIndex(1); neither SetText in combo style nor AddItems
    // raises an event.
    QCOMPARE(f.clicks, 1);
    QCOMPARE(f.changes, 0);
}

void TestComboBox::everyListIndexSettingRaisesClick_data()
{
    AddStyleColumn();
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("text");
    const int list = forms::vbComboDropdownList;
    const int combo = forms::vbComboDropdown;
    // Setting the same index twice raises Click twice, and -1 raises none: "none" counts 0 with
    // empty text, and {2, -1, 2} counts 2.
    QTest::newRow("an index") << list << QList<int>{1} << 1 << "two";
    QTest::newRow("the same index again") << list << QList<int>{1, 1} << 2 << "two";
    QTest::newRow("none") << list << QList<int>{-1} << 0 << "";
    QTest::newRow("none between") << list << QList<int>{2, -1, 2} << 2 << "three";
    // In a drop-down combo, choosing an item puts its text in the field, and choosing index 0
    // again still raises Click.
    QTest::newRow("the field takes the item's text") << combo << QList<int>{0, 0} << 2 << "one";
}

void TestComboBox::everyListIndexSettingRaisesClick()
{
    QFETCH(int, style);
    QFETCH(QList<int>, indexes);
    QFETCH(int, clicks);
    QFETCH(QString, text);
    ComboFixture f(style);
    int indexSeen = -2;
    f.combo.Click = [&] {
        ++f.clicks;
        // The index read inside the handler shows it is stored before Click runs; the starting
        // value -2 means the handler never ran.
        indexSeen = f.combo.ListIndex();
    };
    for (int index : indexes)
        f.combo.SetListIndex(index);
    QCOMPARE(f.clicks, clicks);
    QCOMPARE(f.combo.ListIndex(), indexes.last());
    if (clicks)
        QCOMPARE(indexSeen, indexes.last());
    QCOMPARE(f.combo.Text(), text);
    QCOMPARE(f.changes, 0);
    // With three items the valid indexes are 0 to 2, so 3 must throw.
    QVERIFY_THROWS_EXCEPTION(vb::Error, f.combo.SetListIndex(3));
}

void TestComboBox::settingTheFieldTextKeepsTheChoice()
{
    ComboFixture f(forms::vbComboDropdown);
    f.combo.SetListIndex(1);
    f.combo.SetText(QStringLiteral("PMS 021"));
    QCOMPARE(f.combo.ListIndex(), 1);
    QCOMPARE(f.combo.Text(), QStringLiteral("PMS 021"));
    QCOMPARE(f.clicks, 1);
    QCOMPARE(f.changes, 0);
}

void TestComboBox::listTextChoosesTheItemNamed()
{
    ComboFixture f(forms::vbComboDropdownList);
    // In a drop-down list, Text names an item: "three" chooses index 2 and raises Click just as
    // SetListIndex would.
    f.combo.SetText(QStringLiteral("three"));
    QCOMPARE(f.combo.ListIndex(), 2);
    QCOMPARE(f.clicks, 1);
    try {
        f.combo.SetText(QStringLiteral("four"));
        QFAIL("no error for a text not in the list");
    } catch (const vb::Error& error) {
        QCOMPARE(error.number(), 383);
    }
    // The failed SetText leaves the earlier choice in place.
    QCOMPARE(f.combo.ListIndex(), 2);
}

void TestComboBox::arrowKeysChoose_data()
{
    AddStyleColumn();
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("clicks");
    const int list = forms::vbComboDropdownList;
    QTest::newRow("down") << list << 0 << int(Qt::Key_Down) << 1 << 1;
    QTest::newRow("up") << list << 2 << int(Qt::Key_Up) << 1 << 1;
    // At the last item Down has nowhere to go, so the index stays at 2 and no Click is raised.
    QTest::newRow("down at the last") << list << 2 << int(Qt::Key_Down) << 2 << 0;
    QTest::newRow("down in a drop-down combo") << int(forms::vbComboDropdown) << 0 << int(Qt::Key_Down) << 1 << 1;
}

void TestComboBox::arrowKeysChoose()
{
    QFETCH(int, style);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, index);
    QFETCH(int, clicks);
    ComboFixture f(style);
    f.combo.SetListIndex(start);
    // The Click from setting the start index is reset, so only the key's effect is counted.
    f.clicks = 0;
    QTest::keyClick(&f.combo, Qt::Key(key));
    QCOMPARE(f.combo.ListIndex(), index);
    QCOMPARE(f.clicks, clicks);
}

void TestComboBox::choosingInTheDropDown_data()
{
    AddStyleColumn();
    QTest::newRow("drop-down list") << int(forms::vbComboDropdownList);
    QTest::newRow("drop-down combo") << int(forms::vbComboDropdown);
}

void TestComboBox::choosingInTheDropDown()
{
    QFETCH(int, style);
    ComboFixture f(style);
    f.combo.SetListIndex(0);
    f.clicks = 0;
    EventLog log;
    f.combo.DropDown = log.note(QStringLiteral("DropDown"));
    f.combo.Click = log.note(QStringLiteral("Click"));
    QVERIFY(ShowActive(f.form));

    // The list button is at the right end of the box.
    QTest::mouseClick(&f.combo, Qt::LeftButton, {}, QPoint(f.combo.width() - 5, f.combo.height() / 2));
    // view() is the pop-up list; it opens asynchronously, which is why QTRY_VERIFY polls instead
    // of checking once.
    QAbstractItemView* list = f.combo.view();
    QTRY_VERIFY(list->isVisible());
    // DropDown is raised as the list opens, before anything is chosen, so at this point it is the
    // only entry.
    QCOMPARE(log.entries, QStringList{"DropDown"});
    // From index 0, Down moves the list's current row to 1 and Return accepts it, which closes the
    // list and raises one Click.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(log.entries, (QStringList{"DropDown", "Click"}));
    QCOMPARE(f.combo.ListIndex(), 1);
    QCOMPARE(f.combo.Text(), QStringLiteral("two"));
}

void TestComboBox::editingTheFieldRaisesChange()
{
    ComboFixture f(forms::vbComboDropdown);
    QLineEdit* field = f.combo.lineEdit();
    // A drop-down combo must have an editable line, and the keys are sent straight to it.
    QVERIFY(field);
    // No completion from the items: "t" stays "t", not "two".
    QTest::keyClicks(field, QStringLiteral("tw"));
    QCOMPARE(f.combo.Text(), QStringLiteral("tw"));
    // Each typed character raises one Change: one for "t" and one for "tw".
    QCOMPARE(f.changes, 2);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(f.combo.ListCount(), 3); // Enter adds no item
    QCOMPARE(f.combo.ListIndex(), -1);
    QCOMPARE(f.clicks, 0);
}

void TestComboBox::enterInTheFieldChoosesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a name in the list") << "two";
    QTest::newRow("a name of none") << "tw";
}

void TestComboBox::enterInTheFieldChoosesNothing()
{
    QFETCH(QString, text);
    ComboFixture f(forms::vbComboDropdown);
    QVERIFY(ShowActive(f.form));
    // Keyboard focus needs the active window that ShowActive waited for; without it the Return
    // below would not reach the field.
    f.combo.setFocus();
    QTest::keyClicks(f.combo.lineEdit(), text);
    // The key goes where the keyboard's would, to the widget with the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Even "two", which matches an item, chooses nothing on Enter: no Click, the index stays -1,
    // and the typed text is kept.
    QCOMPARE(f.clicks, 0);
    QCOMPARE(f.combo.ListIndex(), -1);
    QCOMPARE(f.combo.Text(), text);
}

QTEST_MAIN(TestComboBox)
#include "tst_combobox.moc"
