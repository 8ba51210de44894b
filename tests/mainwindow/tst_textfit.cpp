// Every text of the main window fits the control that shows it, at the
// window's design sizes: captions, the texts the code boxes and fields take
// for any colour, the Pantone names in their label, the list entries in
// their drop-down lists, and the text each combo box shows at rest. No
// control of a bordered frame lies over the frame's border.

#include "ProgramFolder.h"

#include "app/Database.h"
#include "forms/Application.h"
#include "frmChartProbe.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"
#include "win32/Colours.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QtTest>

// Runs forms::InitApplication during static initialisation, before main. initTestCase then copies
// the program folder into a temporary folder, points vb::App at it, connects the database and
// shows the main window once; every test after that measures that live window. The width a text
// needs comes from the control's own font metrics or size hint. The room it has comes from the
// style's content rectangles, so the checks follow whatever style is in use. A failure names the
// control by its class and its position in the window.
[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

frmChart& Chart() { return frmChart::Get(); }

// Gives the class name and the top-left corner in window coordinates, e.g. "QLabel at 12,40", so a
// message points at one control even among many of the same class.
QString Named(const QWidget* control)
{
    return QString::fromLatin1(control->metaObject()->className()) + QStringLiteral(" at ")
        + QString::number(control->mapTo(control->window(), QPoint()).x()) + QLatin1Char(',')
        + QString::number(control->mapTo(control->window(), QPoint()).y());
}

// The width a text box leaves its text: inside its frame and Qt's margin.
int TextRoom(const forms::TextBox& box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    // Frame width is only passed when the box draws a frame, so a frameless box gets its whole
    // rectangle as contents.
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QMargins margins = box.textMargins();
    // Two pixels come off each side beyond the text margins, e.g. a 100-pixel contents rectangle
    // with no margins leaves 96.
    constexpr int QtHorizontalMargin = 2;
    return box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box).width() - margins.left()
        - margins.right() - 2 * QtHorizontalMargin;
}

// The width a closed combo box leaves the text it shows.
int ShownRoom(const forms::ComboBox& combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.rect = combo.rect();
    option.editable = combo.isEditable();
    option.frame = true;
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                      &combo);
    // The label is drawn a pixel in from each side of the field.
    return field.width() - (combo.isEditable() ? 2 * 2 : 2);
}

// Measures in the control's own font, so a bold or larger font is measured as it is drawn.
int TextWidth(const QWidget& control, const QString& text) { return control.fontMetrics().horizontalAdvance(text); }

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void captionsFit();
    void codeBoxesAndFieldsFitEveryColour_data();
    void codeBoxesAndFieldsFitEveryColour();
    void pantoneNamesFitTheirLabel();
    void listEntriesFitTheirLists();
    void comboBoxesShowTheirTextAtRest();
    void nothingLiesOverAFramesBorder();

private:
    QTemporaryDir mDir;
};

void TestTextFit::initTestCase()
{
    QVERIFY(CopyProgramFolder(PROGRAM_DIR, mDir.path()));
    vb::App::SetPath(mDir.path());
    ConnectDatabase();
    Chart().Show();
    QVERIFY(QTest::qWaitForWindowExposed(&Chart()));
}

void TestTextFit::captionsFit()
{
    int checked = 0;
    QStringList cut;
    for (QWidget* control : Chart().findChildren<QWidget*>()) {
        QString text;
        int needed = 0;
        // Room starts as the whole width; for buttons it is narrowed below to the contents
        // rectangle.
        int room = control->width();
        // Labels that wrap are skipped, and so is any control that is neither a label nor a
        // button, because its text stays empty.
        if (auto* label = qobject_cast<forms::Label*>(control); label && !label->WordWrap()) {
            text = label->Caption();
            // A label sizes itself to its text, frame and indent included.
            needed = label->sizeHint().width();
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            text = button->text();
            // The text of an option or check button is drawn beside its indicator.
            QStyleOptionButton option;
            option.initFrom(button);
            option.rect = button->rect();
            option.text = text;
            // Only radio buttons are told apart; every other button, push buttons included, takes
            // the check box contents rectangle.
            const auto part = qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                  : QStyle::SE_CheckBoxContents;
            needed = TextWidth(*button, text);
            room = button->style()->subElementRect(part, &option, button).width();
        }
        // Controls without text are neither checked nor counted.
        if (text.isEmpty())
            continue;
        ++checked;
        if (needed > room)
            cut << QStringLiteral("\"%1\" (%2): needs %3 of %4 pixels").arg(text, Named(control)).arg(needed).arg(room);
        // A font line taller than the control means the lower part of the text is clipped,
        // whatever the width.
        if (control->fontMetrics().height() > control->height())
            cut << QStringLiteral("\"%1\" (%2) is cut below").arg(text, Named(control));
    }
    // The test fails unless more than 20 texts were measured, so a search that finds almost
    // nothing cannot pass.
    QVERIFY(checked > 20);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestTextFit::codeBoxesAndFieldsFitEveryColour_data()
{
    QTest::addColumn<int>("colour");
    for (int i = 0; i <= 24; ++i)
        QTest::newRow(qPrintable(QStringLiteral("system colour %1").arg(i))) << int(win32::SystemColour(i));
    // Wide digits and letters of every notation.
    QTest::newRow("white") << 0xFFFFFF;
    QTest::newRow("DDDDDD") << 0xDDDDDD;
    QTest::newRow("808080") << 0x808080;
    QTest::newRow("black") << 0;
}

void TestTextFit::codeBoxesAndFieldsFitEveryColour()
{
    QFETCH(int, colour);
    // Each colour is checked twice, with chkHex unchecked and then checked, because the two
    // notations write different texts.
    for (const bool hex : {false, true}) {
        Chart().chkHex->SetValue(hex ? forms::vbChecked : forms::vbUnchecked);
        // A negative colour is taken as a system colour: its low byte chooses the entry in
        // cboSysColors. Any other colour is set and shown directly.
        if (colour < 0) {
            Chart().cboSysColors->SetListIndex(colour & 0xFF);
        } else {
            frmChartProbe(Chart()).SetColor(colour);
            frmChartProbe(Chart()).ShowColor();
        }
        // Boxes are read only after WriteColorCodes, so each one holds the codes for this colour
        // and notation.
        frmChartProbe(Chart()).WriteColorCodes();
        for (forms::TextBox* box : Chart().findChildren<forms::TextBox*>()) {
            if (box == Chart().txtColor[2]) // never shown
                continue;
            const int needed = TextWidth(*box, box->Text());
            // TextRoom is computed a second time only for the failure message.
            QVERIFY2(needed <= TextRoom(*box),
                     qPrintable(QStringLiteral("\"%1\" (%2): needs %3 of %4 pixels")
                                    .arg(box->Text(), Named(box))
                                    .arg(needed)
                                    .arg(TextRoom(*box))));
        }
    }
    // The box is left unchecked after the loop, whatever the last pass set.
    Chart().chkHex->SetValue(forms::vbUnchecked);
}

void TestTextFit::pantoneNamesFitTheirLabel()
{
    forms::Label* label = Chart().lblPantone;
    // The caption at rest is checked along with the names, and it is put back at the end so later
    // tests see the label as it was.
    const QString rest = label->Caption();
    QStringList names{rest};
    for (int i = 0; i < Chart().cboPantone->ListCount(); ++i)
        names << Chart().cboPantone->List(i);
    // More than one name means the Pantone list gave at least one entry.
    QVERIFY(names.size() > 1);
    for (const QString& name : names) {
        label->SetCaption(name);
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
    }
    label->SetCaption(rest);
}

void TestTextFit::listEntriesFitTheirLists()
{
    for (forms::ComboBox* combo : {Chart().cboSysColors, Chart().cmbPreset, Chart().cboPantone}) {
        QVERIFY(combo->ListCount() > 1);
        // A hidden combo is shown just long enough to open its popup, then its visibility is
        // restored. Each popup is closed before the next one opens.
        const bool shown = combo->isVisible();
        combo->setVisible(true);
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        QTRY_VERIFY(list->isVisible());
        // sizeHintForColumn(0) is the widest entry as the view would draw it; the viewport width
        // is the popup's inner room.
        QVERIFY2(list->sizeHintForColumn(0) <= list->viewport()->width(),
                 qPrintable(QStringLiteral("%1: entries need %2 of %3 pixels")
                                .arg(Named(combo))
                                .arg(list->sizeHintForColumn(0))
                                .arg(list->viewport()->width())));
        combo->hidePopup();
        QTRY_VERIFY(!list->isVisible());
        combo->setVisible(shown);
    }
}

void TestTextFit::comboBoxesShowTheirTextAtRest()
{
    // The system colour list at load (white's entry), the palette chooser's
    // two entries, and the Pantone prompt.
    const std::pair<forms::ComboBox*, QString> shown[] = {
        {Chart().cboSysColors, Chart().cboSysColors->List(win32::COLOR_WINDOW)},
        {Chart().cmbPreset, Chart().cmbPreset->List(0)},
        {Chart().cmbPreset, Chart().cmbPreset->List(1)},
        {Chart().cboPantone, QStringLiteral("Pantone Colors")},
    };
    for (const auto& [combo, text] : shown) {
        // An empty text would pass the width check with nothing to measure, so it fails here
        // instead.
        QVERIFY(!text.isEmpty());
        QVERIFY2(TextWidth(*combo, text) <= ShownRoom(*combo),
                 qPrintable(QStringLiteral("\"%1\" (%2): needs %3 of %4 pixels")
                                .arg(text, Named(combo))
                                .arg(TextWidth(*combo, text))
                                .arg(ShownRoom(*combo))));
    }
}

void TestTextFit::nothingLiesOverAFramesBorder()
{
    for (forms::Frame* frame : Chart().findChildren<forms::Frame*>()) {
        // A frame with border style 0 has no border to overlap and is skipped.
        if (frame->BorderStyle() == 0)
            continue;
        // Inside the two-pixel border, and below a caption.
        QRect inside = frame->rect().adjusted(2, 2, -2, -2);
        // In a captioned frame the inside starts one font line down, e.g. at 16 for a 16-pixel
        // line, in place of the 2-pixel top.
        if (!frame->Caption().isEmpty())
            inside.setTop(frame->fontMetrics().height());
        // Only direct children are checked. Frames nested inside frames are found by the outer
        // search, so their own children are checked against them.
        for (QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(
                inside.contains(control->geometry()),
                qPrintable(
                    QStringLiteral("%1 lies over the border of the frame at %2").arg(Named(control), Named(frame))));
        }
    }
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
