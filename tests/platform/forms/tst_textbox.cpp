/*
 * Drives a forms::TextBox on a form through Qt Test key, mouse, clipboard and menu events, then
 * checks which handlers it raises, in what order, and what text, selection, palette and font it
 * ends up with. Each test builds a fresh TextBoxFixture, whose EventLog records each Change raise
 * as a string. Tests that watch other events install their own handlers. They clear the log after
 * setup, so only the action under test is compared. Data-driven cases pair a _data function that
 * lays out rows with a body that fetches the columns and runs once per row.
 */
#include "ControlsTesting.h"

#include "forms/Keys.h"
#include "forms/TextBox.h"
#include "vb/Error.h"
#include "win32/Colours.h"

#include <QClipboard>
#include <QMenu>

namespace {

// A text box on a form, logging its events.
struct TextBoxFixture {
    // The form is declared before the box, so it already exists when the box is built with it as
    // parent, and it is destroyed after the box.
    forms::Form form;
    forms::TextBox box{&form};
    EventLog log;

    TextBoxFixture()
    {
        // Places and sizes the box so that clicks at small pixel offsets, and at its centre in the
        // menu test, land on it.
        box.Move(150, 150, 3000, 300);
        // Every test sees each Change raise as one "Change" entry, unless it replaces this
        // handler.
        box.Change = log.note(QStringLiteral("Change"));
    }
};

} // namespace

// QTEST_MAIN runs each private slot as one test case, and a slot with a _data twin runs once per
// row of that twin.
class TestTextBox : public QObject {
    Q_OBJECT

private slots:
    void settingTextRaisesChangeOnARealChange_data();
    void settingTextRaisesChangeOnARealChange();
    void changeHandlerPlacesTheCaret();
    void typing_data();
    void typing();
    void maxLengthLimitsTypingOnly_data();
    void maxLengthLimitsTypingOnly();
    void maxLengthCutsAPaste_data();
    void maxLengthCutsAPaste();
    void selection();
    void lockedBoxTakesNoTypingButCopies();
    void mouseEventsInTwips();
    void disabledBoxIsGreyed();
    void textIsSetUnkerned_data();
    void textIsSetUnkerned();
};

void TestTextBox::settingTextRaisesChangeOnARealChange_data()
{
    // The changes column is how many Change raises the second write must cause.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("changes");
    QTest::newRow("new text") << "12"
                              << "255" << 1;
    QTest::newRow("the same text") << "255"
                                   << "255" << 0;
    QTest::newRow("emptied") << "255"
                             << "" << 1;
    QTest::newRow("empty again") << ""
                                 << "" << 0;
}

void TestTextBox::settingTextRaisesChangeOnARealChange()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, changes);
    TextBoxFixture f;
    // The first write only sets up the starting text; any Change it raises is cleared from the log
    // below.
    f.box.SetText(before);
    QString seen;
    // Replaces the fixture's handler so that it also captures Text() at the moment Change runs.
    f.box.Change = [&] {
        f.log.entries << QStringLiteral("Change");
        seen = f.box.Text();
    };
    f.log.entries.clear();
    f.box.SetText(after);
    // Writing the same text again, including empty over empty, must raise nothing.
    QCOMPARE(f.log.entries.size(), changes);
    QCOMPARE(f.box.Text(), after);
    if (changes)
        QCOMPARE(seen, after); // raised inside the writer, with the new text in place
}

void TestTextBox::changeHandlerPlacesTheCaret()
{
    TextBoxFixture f;
    // The handler moves the caret to the end of the text just written, which is 7 characters for
    // "#FF8000".
    f.box.Change = [&f] { f.box.SetSelStart(f.box.Text().size()); };
    f.box.SetText(QStringLiteral("#FF8000"));
    QCOMPARE(f.box.SelStart(), 7);
    // With no handler, a new SetText leaves the caret at 0, which shows that the 7 above came from
    // the handler.
    f.box.Change = nullptr;
    f.box.SetText(QStringLiteral("#000000"));
    QCOMPARE(f.box.SelStart(), 0);
}

void TestTextBox::typing_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("keyDownZero");
    QTest::addColumn<int>("keyPressTo"); // -1: left as it is
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("after");

    const int none = Qt::NoModifier;
    // Each key with the text the X server gives it.
    QTest::newRow("a letter") << "ab" << 2 << int(Qt::Key_C) << "c" << none << false << -1
                              << QStringList{"KeyDown 67 0", "KeyPress 99", "Change", "KeyUp 67 0"} << "abc";
    // With Shift held, the Shift key gives its own KeyDown 16 and KeyUp 16. Shift reads 1 while it
    // is held and 0 on its own release, and KeyPress gets 67 for the capital.
    QTest::newRow("a capital") << "" << 0 << int(Qt::Key_C) << "C" << int(Qt::ShiftModifier) << false << -1
                               << QStringList{"KeyDown 16 1", "KeyDown 67 1", "KeyPress 67",
                                              "Change",       "KeyUp 67 1",   "KeyUp 16 0"}
                               << "C";
    // KeyPress replaces KeyAscii 99 with 'C' (67), so the capital is inserted instead of the typed
    // letter.
    QTest::newRow("KeyPress changes the character")
        << "ab" << 2 << int(Qt::Key_C) << "c" << none << false << int('C')
        << QStringList{"KeyDown 67 0", "KeyPress 99", "Change", "KeyUp 67 0"} << "abC";
    // KeyAscii set to 0 swallows the character, so no Change is raised and the text stays "ab".
    QTest::newRow("KeyPress drops the character") << "ab" << 2 << int(Qt::Key_C) << "c" << none << false << 0
                                                  << QStringList{"KeyDown 67 0", "KeyPress 99", "KeyUp 67 0"} << "ab";
    // KeyAscii 8 acts as Backspace at caret 2 and removes "b".
    QTest::newRow("KeyPress turns it into Backspace")
        << "ab" << 2 << int(Qt::Key_C) << "c" << none << false << 8
        << QStringList{"KeyDown 67 0", "KeyPress 99", "Change", "KeyUp 67 0"} << "a";
    QTest::newRow("a digit") << "" << 0 << int(Qt::Key_7) << "7" << none << false << -1
                             << QStringList{"KeyDown 55 0", "KeyPress 55", "Change", "KeyUp 55 0"} << "7";
    // A keypad digit reports KeyCode 103 to KeyDown and KeyUp, but the plain character 55 to
    // KeyPress.
    QTest::newRow("a keypad digit") << "" << 0 << int(Qt::Key_7) << "7" << int(Qt::KeypadModifier) << false << -1
                                    << QStringList{"KeyDown 103 0", "KeyPress 55", "Change", "KeyUp 103 0"} << "7";
    QTest::newRow("Backspace is a character") << "ab" << 2 << int(Qt::Key_Backspace) << "\b" << none << false << -1
                                              << QStringList{"KeyDown 8 0", "KeyPress 8", "Change", "KeyUp 8 0"} << "a";
    // Delete raises no KeyPress but still edits: at caret 0 it removes "a" and raises Change.
    QTest::newRow("Delete types nothing") << "ab" << 0 << int(Qt::Key_Delete) << "\x7f" << none << false << -1
                                          << QStringList{"KeyDown 46 0", "Change", "KeyUp 46 0"} << "b";
    // Setting KeyCode to 0 in KeyDown cancels Delete's edit, so neither Change nor a text change
    // follows.
    QTest::newRow("KeyCode 0 keeps Delete from acting") << "ab" << 0 << int(Qt::Key_Delete) << "\x7f" << none << true
                                                        << -1 << QStringList{"KeyDown 46 0", "KeyUp 46 0"} << "ab";
    // Zeroing KeyCode does not stop a printable key; KeyPress and the insertion still happen.
    QTest::newRow("KeyCode 0 leaves a character to KeyPress")
        << "" << 0 << int(Qt::Key_C) << "c" << none << true << -1
        << QStringList{"KeyDown 67 0", "KeyPress 99", "Change", "KeyUp 67 0"} << "c";
    QTest::newRow("an arrow moves the caret only") << "ab" << 2 << int(Qt::Key_Left) << "" << none << false << -1
                                                   << QStringList{"KeyDown 37 0", "KeyUp 37 0"} << "ab";
    // Enter reaches KeyPress as 13 but inserts nothing, so no Change is raised.
    QTest::newRow("Enter") << "ab" << 2 << int(Qt::Key_Return) << "\r" << none << false << -1
                           << QStringList{"KeyDown 13 0", "KeyPress 13", "KeyUp 13 0"} << "ab";
}

void TestTextBox::typing()
{
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(bool, keyDownZero);
    QFETCH(int, keyPressTo);
    QFETCH(QStringList, log);
    QFETCH(QString, after);
    TextBoxFixture f;
    f.box.SetText(before);
    f.box.SetSelStart(caret);
    f.log.entries.clear();
    // KeyCode is passed by reference, so writing 0 here is what the box sees after the handler
    // returns.
    f.box.KeyDown = [&](int& KeyCode, int Shift) {
        f.log.entries << QStringLiteral("KeyDown %1 %2").arg(KeyCode).arg(Shift);
        if (keyDownZero)
            KeyCode = 0;
    };
    f.box.KeyPress = [&](int& KeyAscii) {
        f.log.entries << QStringLiteral("KeyPress %1").arg(KeyAscii);
        // A value of -1 leaves KeyAscii alone; any other value replaces it before the box acts on
        // it.
        if (keyPressTo >= 0)
            KeyAscii = keyPressTo;
    };
    f.box.KeyUp = [&](int& KeyCode, int Shift) {
        f.log.entries << QStringLiteral("KeyUp %1 %2").arg(KeyCode).arg(Shift);
    };

    // One click sends both the press and the release, with the given text as the event's
    // character.
    QTest::sendKeyEvent(QTest::Click, &f.box, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.log.entries, log);
    QCOMPARE(f.box.Text(), after);
}

void TestTextBox::maxLengthLimitsTypingOnly_data()
{
    QTest::addColumn<QString>("before"); // set from code
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("after");
    // Five clicks against a limit of 3 leave three letters.
    QTest::newRow("typing stops at the limit") << "" << false << int(Qt::Key_A) << 5 << "aaa";
    // Key 0 with count 0 sends nothing, so only the code write is checked, and it keeps all six
    // characters even though that is past the limit.
    QTest::newRow("text from code passes it") << "abcdef" << false << 0 << 0 << "abcdef";
    QTest::newRow("a long text takes no typing") << "abcdef" << false << int(Qt::Key_G) << 1 << "abcdef";
    // A text already over the limit refuses another character, but Backspace still removes one.
    QTest::newRow("Backspace shortens a long text") << "abcdef" << false << int(Qt::Key_Backspace) << 1 << "abcde";
    // With all three characters selected, a typed key replaces them, so the length stays within
    // the limit.
    QTest::newRow("typing over a selection") << "abc" << true << int(Qt::Key_X) << 1 << "x";
}

void TestTextBox::maxLengthLimitsTypingOnly()
{
    QFETCH(QString, before);
    QFETCH(bool, selectAll);
    QFETCH(int, key);
    QFETCH(int, count);
    QFETCH(QString, after);
    TextBoxFixture f;
    // The limit is set before the text, so the 6-character rows show that writes from code ignore
    // it.
    f.box.SetMaxLength(3);
    f.box.SetText(before);
    // Putting the caret at the end makes typed keys append and Backspace remove the last
    // character.
    f.box.SetSelStart(before.size());
    if (selectAll) {
        f.box.SetSelStart(0);
        f.box.SetSelLength(before.size());
    }
    for (int i = 0; i < count; ++i)
        QTest::keyClick(&f.box, Qt::Key(key));
    QCOMPARE(f.box.Text(), after);
    QCOMPARE(f.box.MaxLength(), 3);
}

void TestTextBox::maxLengthCutsAPaste_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("byKeys"); // else the menu's Paste
    QTest::addColumn<QString>("after");
    QTest::newRow("into an empty box") << 3 << "" << 0 << 0 << "99999" << true << "999";
    QTest::newRow("through the menu") << 3 << "" << 0 << 0 << "99999" << false << "999";
    // Room is the limit minus the text kept outside the selection: 3 - 1 = 2. So "23" goes in
    // before the caret and "1" follows, giving "231".
    QTest::newRow("before the caret's tail") << 3 << "1" << 0 << 0 << "2345" << true << "231";
    // Selecting "12" of "123" keeps only "3", so room is 2 and "45" replaces the selection, giving
    // "453".
    QTest::newRow("over a selection") << 3 << "123" << 0 << 2 << "4567" << false << "453";
    // With no room the paste is dropped whole and no Change is raised.
    QTest::newRow("a full box takes none") << 3 << "123" << 3 << 0 << "4" << true << "123";
    QTest::newRow("what fits passes whole") << 3 << "1" << 1 << 0 << "23" << true << "123";
    // A limit of 0 means no limit at all.
    QTest::newRow("no limit") << 0 << "" << 0 << 0 << "99999" << true << "99999";
}

void TestTextBox::maxLengthCutsAPaste()
{
    QFETCH(int, maxLength);
    QFETCH(QString, before);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, pasted);
    QFETCH(bool, byKeys);
    QFETCH(QString, after);
    TextBoxFixture f;
    f.box.SetMaxLength(maxLength);
    f.box.SetText(before);
    f.box.SetSelStart(selStart);
    f.box.SetSelLength(selLength);
    int changes = 0;
    // Counts Change raises; a paste that alters the text must raise it exactly once.
    f.box.Change = [&] { ++changes; };
    // Both routes take what they paste from the system clipboard.
    QApplication::clipboard()->setText(pasted);
    if (byKeys)
        QTest::keyClick(&f.box, Qt::Key_V, Qt::ControlModifier);
    else
        f.box.paste();
    QCOMPARE(f.box.Text(), after);
    QCOMPARE(changes, after == before ? 0 : 1);
}

void TestTextBox::selection()
{
    TextBoxFixture f;
    f.box.SetText(QStringLiteral("hello world"));
    f.box.SetSelStart(6);
    QCOMPARE(f.box.SelLength(), 0);
    f.box.SetSelLength(50); // as far as the text goes
    QCOMPARE(f.box.SelStart(), 6);
    // The length is clamped to what lies after SelStart: 11 - 6 = 5.
    QCOMPARE(f.box.SelLength(), 5);
    QCOMPARE(f.box.SelText(), QStringLiteral("world"));

    f.log.entries.clear();
    f.box.SetSelText(QStringLiteral("there"));
    QCOMPARE(f.box.Text(), QStringLiteral("hello there"));
    // Replacing the selection is one text change, so exactly one Change is logged.
    QCOMPARE(f.log.entries.size(), 1);
    // The caret ends after the inserted text (6 + 5 = 11), with nothing selected.
    QCOMPARE(f.box.SelStart(), 11);
    QCOMPARE(f.box.SelLength(), 0);

    // A start past the end is clamped to the text length, while a negative start raises a
    // vb::Error.
    f.box.SetSelStart(99);
    QCOMPARE(f.box.SelStart(), 11);
    QVERIFY_THROWS_EXCEPTION(vb::Error, f.box.SetSelStart(-1));
}

void TestTextBox::lockedBoxTakesNoTypingButCopies()
{
    TextBoxFixture f;
    // Locked is set before the text, so the code write that follows shows that Locked does not
    // block writes from code.
    f.box.SetLocked(true);
    f.box.SetText(QStringLiteral("#FF8000 orange"));
    int keyPresses = 0;
    f.box.KeyPress = [&keyPresses](int&) { ++keyPresses; };
    // The form is shown and made active before any events are sent; the test stops if that fails.
    QVERIFY(ShowActive(f.form));
    QTest::keyClick(&f.box, Qt::Key_X);
    QCOMPARE(f.box.Text(), QStringLiteral("#FF8000 orange"));
    // KeyPress is still raised for the key, but the locked box does not insert it.
    QCOMPARE(keyPresses, 1);

    // Clearing the clipboard first means the check below can only pass if Copy wrote to it.
    QGuiApplication::clipboard()->clear();
    f.box.SetSelStart(0);
    f.box.SetSelLength(7);
    // A right click in the box, through the window as the desktop sends it.
    QTest::mouseClick(f.form.windowHandle(), Qt::RightButton, {}, f.box.geometry().center());
    // The right click opens the box's context menu as the active popup.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* copy = nullptr;
    for (QAction* action : menu->actions()) {
        // Actions are matched by the start of their text, mnemonic ampersand included.
        if (action->text().startsWith(QStringLiteral("&Copy")))
            copy = action;
    }
    QVERIFY(copy);
    // Copy must stay enabled on a locked box, because copying does not edit.
    QVERIFY(copy->isEnabled());
    const QPoint onCopy = menu->actionGeometry(copy).center();
    QTest::mouseMove(menu, onCopy);
    QTest::mouseClick(menu, Qt::LeftButton, {}, onCopy);
    // The menu closes once the action is triggered, so waiting for that ensures the copy has run.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#FF8000"));
    QCOMPARE(f.box.Text(), QStringLiteral("#FF8000 orange"));
}

void TestTextBox::mouseEventsInTwips()
{
    TextBoxFixture f;
    QStringList calls;
    const auto record = [&calls](const QString& name) {
        // Builds one handler per event name; it logs the button, shift state and position exactly
        // as received.
        return [&calls, name](int Button, int Shift, float X, float Y) {
            calls << QStringLiteral("%1 %2 %3 %4 %5").arg(name).arg(Button).arg(Shift).arg(X).arg(Y);
        };
    };
    f.box.MouseDown = record("Down");
    f.box.MouseMove = record("Move");
    f.box.MouseUp = record("Up");
    QTest::mousePress(&f.box, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 4));
    QTest::mouseMove(&f.box, QPoint(12, 5));
    QTest::mouseRelease(&f.box, Qt::LeftButton, Qt::ShiftModifier, QPoint(12, 5));
    // Positions arrive in twips at 15 per pixel: (10, 4) becomes 150, 60 and (12, 5) becomes 180,
    // 75. Button 1 is the left button, and Shift is 0 on the move because that event is sent
    // without modifiers.
    QCOMPARE(calls, (QStringList{"Down 1 1 150 60", "Move 1 0 180 75", "Up 1 1 180 75"}));
}

void TestTextBox::disabledBoxIsGreyed()
{
    TextBoxFixture f;
    constexpr int32_t Blue = 0x00FF0000;
    f.box.SetForeColor(Blue);
    f.box.SetBackColor(win32::SystemColour(win32::COLOR_INFOBK));
    QCOMPARE(f.box.ForeColor(), Blue);
    // The chosen colours must reach the active palette's Text and Base roles after conversion by
    // win32::ToQRgb.
    QCOMPARE(f.box.palette().color(QPalette::Active, QPalette::Text).rgb(), win32::ToQRgb(Blue));
    QCOMPARE(f.box.palette().color(QPalette::Active, QPalette::Base).rgb(), win32::ToQRgb(f.box.BackColor()));
    f.box.SetEnabled(false);
    QVERIFY(!f.box.Enabled());
    // Disabling must give the disabled Text role a colour other than the chosen fore colour, so
    // the box looks greyed.
    QVERIFY(f.box.palette().color(QPalette::Disabled, QPalette::Text).rgb() != win32::ToQRgb(Blue));
}

void TestTextBox::textIsSetUnkerned_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("pair");
    // The pairs Liberation Sans kerns.
    QTest::newRow("digits") << QString() << "11";
    QTest::newRow("capitals") << QString() << "AV";
    QTest::newRow("digits in a font set later") << "Small Fonts"
                                                << "11";
}

// Edit controls do not kern: digits keep one width, so codes line up.
void TestTextBox::textIsSetUnkerned()
{
    QFETCH(QString, face);
    QFETCH(QString, pair);
    TextBoxFixture f;
    // An empty face keeps the box's default font; otherwise SetFont installs a new one, which must
    // still have kerning off.
    if (!face.isEmpty())
        f.box.SetFont(face, 6.75, false);
    const QFontMetricsF metrics(f.box.font());
    // Without kerning, the pair's advance equals the sum of each character's advance.
    QCOMPARE(metrics.horizontalAdvance(pair),
             metrics.horizontalAdvance(pair.left(1)) + metrics.horizontalAdvance(pair.mid(1)));
    // A copy with kerning switched on must measure differently; otherwise the first check would
    // also pass for a font that never kerns the pair.
    QFont kerned = f.box.font();
    kerned.setKerning(true);
    kerned.setStyleStrategy(QFont::PreferDefault);
    QVERIFY(QFontMetricsF(kerned).horizontalAdvance(pair)
            != metrics.horizontalAdvance(pair)); // the pair is kerned at all
}

QTEST_MAIN(TestTextBox)
#include "tst_textbox.moc"
