/*
 * Tests popup menus. A fixture builds a form whose menu holds five items in different states, and
 * every item but the separator logs its Click. The test shows the form and puts the pointer over
 * it, then posts a lambda before calling forms::PopupMenu. The lambda records where the open menu
 * sits and what it lists, then clicks the chosen item or presses Escape. After PopupMenu returns,
 * the log shows whether the Click ran before the return, and the checked marks are compared.
 */
#include "ControlsTesting.h"

#include "forms/Menu.h"

#include <QMenu>

namespace {

// A form's hidden menu: Copy, a separator, a checked item, a disabled one
// and one not shown.
struct MenuFixture {
    // The form must be declared first: members are built in declaration order, the menu takes
    // &form, and each item takes the menu.
    forms::Form form;
    forms::Menu menu{&form};
    forms::MenuItem copy{menu, QStringLiteral("&Copy")};
    // Shown lists this entry as a separator, so the caption "-" makes a separator rather than an
    // item.
    forms::MenuItem line{menu, QStringLiteral("-")};
    forms::MenuItem web{menu, QStringLiteral("&Web colours")};
    forms::MenuItem print{menu, QStringLiteral("&Print")};
    forms::MenuItem hidden{menu, QStringLiteral("&Hidden")};
    EventLog log;

    MenuFixture()
    {
        web.SetChecked(true);
        print.SetEnabled(false);
        hidden.SetVisible(false);
        // The separator gets no handler. Each other item's Click is set to what log.note returns
        // for its caption plus " Click", which the test expects to find in log.entries once that
        // item is chosen.
        for (forms::MenuItem* item : {&copy, &web, &print, &hidden})
            item->Click = log.note(item->Caption() + QStringLiteral(" Click"));
    }
};

// What the open menu shows, as "&Copy", "-", "[x] &Web colours", "(&Print)".
QStringList Shown(const QMenu& menu)
{
    QStringList shown;
    for (const QAction* action : menu.actions()) {
        // Hidden actions are left out, so the "&Hidden" item never appears in the list.
        if (!action->isVisible())
            continue;
        QString text = action->isSeparator() ? QStringLiteral("-") : action->text();
        if (action->isChecked())
            text.prepend(QStringLiteral("[x] "));
        // The parentheses wrap any "[x] " prefix already added, so a checked, disabled item reads
        // "([x] caption)".
        if (!action->isEnabled())
            text = QLatin1Char('(') + text + QLatin1Char(')');
        shown << text;
    }
    return shown;
}

} // namespace

class TestMenu : public QObject {
    Q_OBJECT

private slots:
    void popupMenuRunsTheChosenClick_data();
    void popupMenuRunsTheChosenClick();
};

void TestMenu::popupMenuRunsTheChosenClick_data()
{
    QTest::addColumn<QString>("choose"); // a caption, or empty to press Escape
    QTest::addColumn<QStringList>("log");
    QTest::newRow("Copy") << "&Copy" << QStringList{"&Copy Click", "returned"};
    QTest::newRow("the checked item") << "&Web colours" << QStringList{"&Web colours Click", "returned"};
    // With no item chosen, only the test's own "returned" entry is expected.
    QTest::newRow("closed by Escape") << "" << QStringList{"returned"};
}

void TestMenu::popupMenuRunsTheChosenClick()
{
    QFETCH(QString, choose);
    QFETCH(QStringList, log);
    MenuFixture f;
    QVERIFY(ShowActive(f.form));
    const QPoint pointer = f.form.mapToGlobal(QPoint(40, 30));
    QCursor::setPos(pointer);
    // The cursor may not move at once, so the test waits until its reported position matches; the
    // menu is then expected to open exactly at the pointer.
    QTRY_COMPARE(QCursor::pos(), pointer);

    QPoint shownAt;
    QStringList shown;
    // Runs once the menu is up, inside PopupMenu.
    QMetaObject::invokeMethod(
        &f.form,
        [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // If no popup is active, the lambda does nothing and leaves shown empty, so the
            // comparisons below fail rather than dereferencing null.
            if (!menu)
                return;
            shownAt = menu->pos();
            shown = Shown(*menu);
            if (choose.isEmpty()) {
                QTest::keyClick(menu, Qt::Key_Escape);
                return;
            }
            for (QAction* action : menu->actions()) {
                // The comparison uses the raw caption, ampersand included, for example "&Copy".
                if (action->text() == choose) {
                    const QPoint on = menu->actionGeometry(action).center();
                    // The pointer is moved onto the item before the click so the menu first makes
                    // it the active item.
                    QTest::mouseMove(menu, on);
                    QTest::mouseClick(menu, Qt::LeftButton, {}, on);
                }
            }
        },
        Qt::QueuedConnection);
    forms::PopupMenu(f.menu);
    // Because this is appended after PopupMenu returns, a Click entry that comes before it shows
    // the handler ran before PopupMenu returned.
    f.log.entries << QStringLiteral("returned");

    QCOMPARE(shownAt, pointer);
    QCOMPARE(shown, (QStringList{"&Copy", "-", "[x] &Web colours", "(&Print)"}));
    QCOMPARE(f.log.entries, log);
    QVERIFY(!QApplication::activePopupWidget());
    // Clicking the checked item leaves it checked, so clicking does not toggle the mark.
    QVERIFY(f.web.Checked()); // choosing it leaves the mark to the program
    QVERIFY(!f.copy.Checked());
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
