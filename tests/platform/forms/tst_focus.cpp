/*
 * Tests how the forms library moves the keyboard focus between controls. It covers the Validate
 * step that a text box runs before the focus leaves it, tab order by TabIndex, TabStop, how option
 * buttons become set when they take the focus, and which control a form focuses when first shown.
 * ValidatingForm lays out one control of each kind and gives them handlers that write named
 * entries into its EventLog. Each test drives the form with QTest keys or clicks, then compares
 * the logged sequence, the focused widget and the control values with what the row expects.
 */
#include "ControlsTesting.h"

#include "forms/CheckBox.h"
#include "forms/ComboBox.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/MsgBox.h"
#include "forms/OptionButton.h"
#include "forms/PictureBox.h"
#include "forms/ScrollBar.h"
#include "forms/TextBox.h"

#include <QMessageBox>

namespace {

// A text box that validates, and controls of each kind to move to.
class ValidatingForm : public forms::Form {
public:
    forms::TextBox entry{this};
    forms::TextBox other{this};
    forms::CheckBox check{this};
    forms::OptionButton option{this};
    forms::HScrollBar bar{this};
    forms::TextBox quiet{this}; // causes no validation
    forms::Label label{this};
    forms::Image image{this};
    forms::PictureBox picture{this};
    forms::ComboBox combo{this};
    EventLog log;
    // Copied into Cancel by entry's Validate handler, so setting it true keeps the focus in entry.
    bool refuse = false;

    ValidatingForm()
    {
        // Sizes are in twips: at 15 twips a pixel this gives a 400 by 200 pixel client area, with
        // its bottom-right corner left free of controls.
        Move(0, 0, 6000, 3000);
        entry.Move(150, 150, 1500, 300);
        other.Move(150, 600, 1500, 300);
        check.Move(150, 1050, 1500, 300);
        option.Move(150, 1500, 1500, 300);
        bar.Move(150, 1950, 1500, 255);
        quiet.Move(2250, 150, 1500, 300);
        label.Move(2250, 600, 1500, 300);
        image.Move(2250, 1050, 600, 600);
        image.SetStretch(true);
        picture.Move(3900, 150, 1500, 900);
        combo.Move(3900, 1200, 1500, 315);
        combo.AddItem(QStringLiteral("one"));
        check.SetCaption(QStringLiteral("Check"));
        option.SetCaption(QStringLiteral("Option"));
        label.SetCaption(QStringLiteral("Label"));
        // With this off, leaving entry for quiet skips entry's Validate: the matching row logs
        // only LostFocus and GotFocus even though refuse is set.
        quiet.SetCausesValidation(false);

        // Validate is logged before the decision, so a refused move shows only "entry Validate",
        // with no LostFocus and no handler on the target.
        entry.Validate = [this](bool& Cancel) {
            log.entries << QStringLiteral("entry Validate");
            Cancel = refuse;
        };
        entry.LostFocus = log.note(QStringLiteral("entry LostFocus"));
        other.GotFocus = log.note(QStringLiteral("other GotFocus"));
        check.GotFocus = log.note(QStringLiteral("check GotFocus"));
        check.Click = log.note(QStringLiteral("check Click"));
        option.GotFocus = log.note(QStringLiteral("option GotFocus"));
        option.Click = log.note(QStringLiteral("option Click"));
        bar.GotFocus = log.note(QStringLiteral("bar GotFocus"));
        bar.Change = log.note(QStringLiteral("bar Change"));
        quiet.GotFocus = log.note(QStringLiteral("quiet GotFocus"));
        label.Click = log.note(QStringLiteral("label Click"));
        image.Click = log.note(QStringLiteral("image Click"));
        // The picture box is checked by its MouseDown entry rather than a GotFocus entry; an
        // accepted click logs it after entry's LostFocus.
        picture.MouseDown = [this](int, int, float, float) { log.entries << QStringLiteral("picture MouseDown"); };
        combo.GotFocus = log.note(QStringLiteral("combo GotFocus"));
    }

    // Maps a data row's name to the widget it stands for; "form" is the form itself, and an
    // unknown name yields nullptr.
    QWidget* named(const QString& name)
    {
        const std::pair<const char*, QWidget*> widgets[] = {
            {"entry", &entry},     {"other", &other}, {"check", &check}, {"option", &option},
            {"bar", &bar},         {"quiet", &quiet}, {"label", &label}, {"image", &image},
            {"picture", &picture}, {"combo", &combo}, {"form", this}};
        for (const auto& [widgetName, widget] : widgets) {
            if (name == QLatin1String(widgetName))
                return widget;
        }
        return nullptr;
    }

    // The focus starts in `entry`, with nothing logged.
    bool startInEntry()
    {
        // Fails the start if the helper cannot show the form as the active window.
        if (!ShowActive(*this))
            return false;
        entry.SetFocus();
        // Cleared after the focus is placed, so events raised by showing and by SetFocus are not
        // compared with a row's log.
        log.entries.clear();
        // The caller checks this result, so a test does not go on when entry failed to take the
        // focus.
        return QApplication::focusWidget() == &entry;
    }
};

// Somewhere on the widget that is not a control on it.
QPoint FreeSpot(QWidget* widget)
{
    // For a form this is the point 5 pixels in from its bottom-right corner, e.g. (395, 195) on
    // ValidatingForm's 400 by 200 pixel client area, where no control lies; for a control it is
    // its centre.
    return qobject_cast<forms::Form*>(widget) ? QPoint(widget->width() - 5, widget->height() - 5)
                                              : widget->rect().center();
}

// Replaces the control's GotFocus and LostFocus handlers with counters, dropping any handler set
// before; the lambdas capture this, so the counter must outlive the control's events.
class FocusCounter {
public:
    explicit FocusCounter(forms::FocusControl& control)
    {
        control.GotFocus = [this] { ++got; };
        control.LostFocus = [this] { ++lost; };
    }
    int got = 0;
    int lost = 0;
};

} // namespace

class TestFocus : public QObject {
    Q_OBJECT

private slots:
    void validateOnLeaving_data();
    void validateOnLeaving();
    void validateShowingAMessageBox();
    void tabOrderFollowsTabIndex();
    void tabStopFalseIsPassedByTab();
    void optionButtonTakingTheFocus_data();
    void optionButtonTakingTheFocus();
    void firstShowingFocusesTheLowestTabIndex_data();
    void firstShowingFocusesTheLowestTabIndex();
};

void TestFocus::validateOnLeaving_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("byTab"); // else by a click
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("focus");

    const QString validate = QStringLiteral("entry Validate");
    const QString lost = QStringLiteral("entry LostFocus");
    QTest::newRow("Tab, accepted") << "other" << true << false << QStringList{validate, lost, "other GotFocus"}
                                   << "other";
    QTest::newRow("Tab, refused") << "other" << true << true << QStringList{validate} << "entry";
    QTest::newRow("Tab to an option button, refused") << "option" << true << true << QStringList{validate} << "entry";
    QTest::newRow("click on a text box, refused") << "other" << false << true << QStringList{validate} << "entry";
    QTest::newRow("click on a check box, accepted")
        << "check" << false << false << QStringList{validate, lost, "check GotFocus", "check Click"} << "check";
    QTest::newRow("click on a check box, refused") << "check" << false << true << QStringList{validate} << "entry";
    QTest::newRow("click on an option button, accepted")
        << "option" << false << false << QStringList{validate, lost, "option GotFocus", "option Click"} << "option";
    QTest::newRow("click on an option button, refused")
        << "option" << false << true << QStringList{validate} << "entry";
    QTest::newRow("click on a scroll bar, refused") << "bar" << false << true << QStringList{validate} << "entry";
    QTest::newRow("click on a picture box, accepted")
        << "picture" << false << false << QStringList{validate, lost, "picture MouseDown"} << "picture";
    QTest::newRow("click on a picture box, refused") << "picture" << false << true << QStringList{validate} << "entry";
    QTest::newRow("click on a combo box, refused") << "combo" << false << true << QStringList{validate} << "entry";
    QTest::newRow("click on a control causing no validation")
        << "quiet" << false << true << QStringList{lost, "quiet GotFocus"} << "quiet";
    QTest::newRow("click on a label") << "label" << false << true << QStringList{"label Click"} << "entry";
    QTest::newRow("click on an image") << "image" << false << true << QStringList{"image Click"} << "entry";
    QTest::newRow("click on the form") << "form" << false << true << QStringList{} << "entry";
}

// Moves the focus out of entry by Tab or by a click on the target, then checks the logged events,
// where the focus ended up, and that a refused click changed no control's value.
void TestFocus::validateOnLeaving()
{
    QFETCH(QString, target);
    QFETCH(bool, byTab);
    QFETCH(bool, refuse);
    QFETCH(QStringList, log);
    QFETCH(QString, focus);
    ValidatingForm form;
    QWidget* widget = form.named(target);
    // Setting the target one past entry's TabIndex makes a single Tab from entry land on it.
    if (byTab)
        dynamic_cast<forms::FocusControl&>(*widget).SetTabIndex(form.entry.TabIndex() + 1);
    form.refuse = refuse;
    QVERIFY(form.startInEntry());

    if (byTab)
        QTest::keyClick(&form.entry, Qt::Key_Tab);
    else
        QTest::mouseClick(widget, Qt::LeftButton, {}, FreeSpot(widget));
    // Lets events posted during the focus change be delivered before the log is read.
    QCoreApplication::processEvents();

    QCOMPARE(form.log.entries, log);
    QCOMPARE(QApplication::focusWidget(), form.named(focus));
    // A refused click neither checks nor moves anything.
    QCOMPARE(form.check.Value(), log.contains("check Click") ? forms::vbChecked : forms::vbUnchecked);
    QCOMPARE(form.option.Value(), log.contains("option Click"));
    // No row expects the scroll bar to move, so its value must still be zero.
    QCOMPARE(form.bar.Value(), 0);
}

// Checks that a message box shown from Validate, and the return of activation to the form after it
// closes, raise no focus events on entry or on the click's target.
void TestFocus::validateShowingAMessageBox()
{
    ValidatingForm form;
    // Made before the handlers below and before startInEntry, so it counts every focus event on
    // other from the start.
    FocusCounter other(form.other);
    form.entry.Validate = [&form](bool& Cancel) {
        // Once the box is up it becomes the active window, as a window
        // manager makes it, and is closed by a click on its button.
        QMetaObject::invokeMethod(
            &form,
            [] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                QVERIFY(QTest::qWaitForWindowExposed(box));
                box->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(box));
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            },
            Qt::QueuedConnection);
        // Blocks in the box's modal loop until the queued click on OK closes it.
        forms::MsgBox(QStringLiteral("Not a number"), forms::vbExclamation);
        // The form is made active again, and Qt gives the focus back to the
        // control it last went to.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        Cancel = true;
    };
    // Replaces entry's LostFocus handler set by ValidatingForm, so this test counts rather than
    // logs.
    FocusCounter entry(form.entry);
    QVERIFY(form.startInEntry());
    // startInEntry's SetFocus may already have counted a GotFocus; resetting leaves only the click
    // and the message box to be counted.
    entry.got = 0;

    // The click on other starts entry's Validate, and with it the whole message box round trip.
    QTest::mouseClick(&form.other, Qt::LeftButton);

    QCOMPARE(QApplication::focusWidget(), &form.entry);
    QCOMPARE(entry.got, 0);
    QCOMPARE(entry.lost, 0);
    QCOMPARE(other.got, 0);
    QCOMPARE(other.lost, 0);
}

// Checks that TabIndex values follow creation order, that setting one shifts the rest, and that
// Tab visits controls in index order.
void TestFocus::tabOrderFollowsTabIndex()
{
    forms::Form form;
    forms::TextBox a(&form), b(&form), c(&form), d(&form);
    QCOMPARE((QList<int>{a.TabIndex(), b.TabIndex(), c.TabIndex(), d.TabIndex()}), (QList<int>{0, 1, 2, 3}));
    // Worked through: from a0 b1 c2 d3, moving c to 0 gives c0 a1 b2 d3; then moving a to 99 puts
    // it last, giving c0 b1 d2 a3.
    c.SetTabIndex(0);
    a.SetTabIndex(99); // past the end: the last place
    QCOMPARE((QList<int>{c.TabIndex(), b.TabIndex(), d.TabIndex(), a.TabIndex()}), (QList<int>{0, 1, 2, 3}));
    QVERIFY(ShowActive(form));
    // On showing, the focus goes to the lowest TabIndex.
    QCOMPARE(QApplication::focusWidget(), &c);

    QList<QWidget*> visited;
    // Four Tabs from c visit b, d and a, then wrap round to c.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    QCOMPARE(visited, (QList<QWidget*>{&b, &d, &a, &c}));
}

// A control with TabStop off is skipped by Tab but can still take the focus by a click.
void TestFocus::tabStopFalseIsPassedByTab()
{
    forms::Form form;
    forms::TextBox a(&form), b(&form), c(&form);
    b.Move(0, 600, 1500, 300);
    b.SetTabStop(false);
    QVERIFY(!b.TabStop());
    QVERIFY(ShowActive(form));
    QCOMPARE(QApplication::focusWidget(), &a);
    QTest::keyClick(&a, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &c);
    QTest::mouseClick(&b, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), &b);
}

// Each row names a way of moving the focus to an option button, which button should end up
// focused, and the order of that button's Click and GotFocus.
void TestFocus::optionButtonTakingTheFocus_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("Tab into the group") << "tab"
                                        << "first" << QStringList{"first GotFocus", "first Click"};
    QTest::newRow("SetFocus") << "setfocus"
                              << "second" << QStringList{"second GotFocus", "second Click"};
    QTest::newRow("click") << "click"
                           << "second" << QStringList{"second GotFocus", "second Click"};
    // Qt sets the button before it moves the focus there.
    QTest::newRow("arrow key from the first") << "arrow"
                                              << "second" << QStringList{"second Click", "second GotFocus"};
}

// However the button takes the focus, it becomes the set one of the two and raises Click once.
void TestFocus::optionButtonTakingTheFocus()
{
    QFETCH(QString, how);
    QFETCH(QString, focus);
    QFETCH(QStringList, log);
    forms::Form form;
    forms::TextBox entry(&form);
    forms::OptionButton first(&form), second(&form);
    entry.Move(0, 0, 1500, 300);
    first.Move(0, 450, 1500, 300);
    second.Move(0, 900, 1500, 300);
    QVERIFY(ShowActive(form));
    // For the arrow row, first is focused and set before the handlers are attached, so only the
    // arrow key's events are logged.
    if (how == "arrow") {
        first.SetFocus();
        QVERIFY(first.Value());
    }
    EventLog events;
    first.Click = events.note(QStringLiteral("first Click"));
    second.Click = events.note(QStringLiteral("second Click"));
    first.GotFocus = events.note(QStringLiteral("first GotFocus"));
    second.GotFocus = events.note(QStringLiteral("second GotFocus"));

    // Tab from entry reaches first, the next in creation order; the other ways aim at second.
    if (how == "tab")
        QTest::keyClick(&entry, Qt::Key_Tab);
    else if (how == "setfocus")
        second.SetFocus();
    else if (how == "click")
        QTest::mouseClick(&second, Qt::LeftButton);
    else
        QTest::keyClick(&first, Qt::Key_Down);

    // The row's focus column picks which button must be focused and set, and which must be clear.
    forms::OptionButton& focused = focus == "first" ? first : second;
    forms::OptionButton& other = focus == "first" ? second : first;
    QCOMPARE(QApplication::focusWidget(), &focused);
    QVERIFY(focused.Value());
    QVERIFY(!other.Value());
    QCOMPARE(events.entries, log);
}

// Each row gives whether the option button is put first in tab order, whether the text box is
// enabled, and whether the option button should get the first focus.
void TestFocus::firstShowingFocusesTheLowestTabIndex_data()
{
    QTest::addColumn<bool>("optionFirst");
    QTest::addColumn<bool>("textBoxEnabled");
    QTest::addColumn<bool>("optionFocused");
    QTest::newRow("an option button first") << true << true << true;
    QTest::newRow("a text box first") << false << true << false;
    QTest::newRow("a disabled text box first") << false << false << true;
}

// entry, created first, starts at TabIndex 0 unless the option is moved there. A disabled entry is
// passed over, so the option gets the focus even when entry is first. An option button focused on
// first showing is set and raises one Click.
void TestFocus::firstShowingFocusesTheLowestTabIndex()
{
    QFETCH(bool, optionFirst);
    QFETCH(bool, textBoxEnabled);
    QFETCH(bool, optionFocused);
    forms::Form form;
    forms::TextBox entry(&form);
    forms::OptionButton option(&form);
    entry.Move(0, 0, 1500, 300);
    option.Move(0, 450, 1500, 300);
    entry.SetEnabled(textBoxEnabled);
    if (optionFirst)
        option.SetTabIndex(0);
    int clicks = 0;
    option.Click = [&clicks] { ++clicks; };

    QVERIFY(ShowActive(form));
    // Waits for the focus, which can arrive after the form is shown.
    QTRY_VERIFY(QApplication::focusWidget());
    // The cast gives both branches of the conditional the same pointer type.
    QCOMPARE(QApplication::focusWidget(), optionFocused ? static_cast<QWidget*>(&option) : &entry);
    QCOMPARE(option.Value(), optionFocused);
    QCOMPARE(clicks, optionFocused ? 1 : 0);
}

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"
