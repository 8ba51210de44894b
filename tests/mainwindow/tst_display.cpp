// What the shown main window repaints and keeps: a drag step repaints the
// marks that moved and the controls whose look changed, nothing else; a
// control written with what it shows paints nothing; the drawing survives
// being covered, hidden and resized from outside; no timer runs at rest in
// the picker view; a clear of the surface leaves no mark to come back.

#include "OnScreen.h"
#include "ProgramFolder.h"
#include "XInput.h"

#include "app/Database.h"
#include "colour/Mod_Color.h"
#include "forms/Application.h"
#include "forms/ScrollBar.h"
#include "forms/TextBox.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <functional>
#include <vector>

[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

frmChart& Chart() { return frmChart::Get(); }

QRgb Rgb(QRgb pixel) { return pixel & 0xFFFFFF; }

// Every paint event the window and its controls receive while it lives.
class PaintLog : public QObject {
public:
    PaintLog() { qApp->installEventFilter(this); }
    ~PaintLog() override { qApp->removeEventFilter(this); }
    QRegion form;
    QHash<QWidget*, int> controls;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == &Chart())
            form += static_cast<QPaintEvent*>(event)->region();
        else if (widget && Chart().isAncestorOf(widget))
            ++controls[widget];
        return false;
    }
};

// The text boxes and scroll bars whose content changed while it lives, even
// back to what it was or by less than a pixel of the thumb.
class WriteLog {
public:
    explicit WriteLog(QSet<QWidget*>& written)
    {
        watch(Chart().findChildren<forms::TextBox*>(), written);
        watch(Chart().findChildren<forms::ScrollBar*>(), written);
    }
    ~WriteLog()
    {
        for (const auto& restore : mRestores)
            restore();
    }

private:
    template <class Control>
    void watch(const QList<Control*>& controls, QSet<QWidget*>& written)
    {
        for (Control* control : controls) {
            mRestores.push_back([control, handler = control->Change] { control->Change = handler; });
            control->Change = [control, &written, handler = control->Change] {
                written.insert(control);
                if (handler)
                    handler();
            };
        }
    }

    std::vector<std::function<void()>> mRestores;
};

// Lets the queued repaints happen.
void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// How each shown control looks, drawn apart from the window (outside any log).
QHash<QWidget*, QImage> Looks()
{
    QHash<QWidget*, QImage> looks;
    for (QWidget* control : Chart().findChildren<QWidget*>())
        if (control->isVisible())
            looks.insert(control, control->grab().toImage());
    return looks;
}

// The surface pixels that differ, each widened by `margin` pixels.
QRegion ChangedPixels(const QImage& before, const QImage& after, int margin)
{
    QRegion changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (Rgb(before.pixel(x, y)) != Rgb(after.pixel(x, y)))
                changed += QRect(x - margin, y - margin, 2 * margin + 1, 2 * margin + 1);
    return changed;
}

QString Named(QWidget* control)
{
    QString text;
    if (auto* label = qobject_cast<QLabel*>(control))
        text = QStringLiteral(" \"%1\"").arg(label->text());
    return QStringLiteral("%1 at (%2, %3)%4 x%5")
        .arg(control->metaObject()->className())
        .arg(control->x())
        .arg(control->y())
        .arg(text)
        .arg(control->width());
}

void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(Chart().mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&Chart(), &event);
}

void ChooseMode(int16_t mode)
{
    frmChart& chart = Chart();
    forms::OptionButton* option = mode == PickerHue ? chart.optH : mode == PickerSaturation ? chart.optS : chart.optB;
    if (option->Value())
        chart.LoadMode(mode);
    else
        option->SetValue(true);
}

// The first pixel of `area` where the screen does not show the kept image.
QString ScreenDiffers(const QRect& area)
{
    const QImage screen = OnScreen(Chart(), area);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const QPoint at = area.topLeft() + QPoint(x, y);
            if (Rgb(screen.pixel(x, y)) != Rgb(Chart().Image().pixel(at)))
                return QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y());
        }
    return {};
}

// Resized by the X server at another client's request, as a window manager or
// the user would.
void ResizeFromOutside(QSize size)
{
    QVERIFY(XdotoolSucceeded({QStringLiteral("windowsize"), QString::number(Chart().winId()),
                              QString::number(size.width()), QString::number(size.height())}));
    QTRY_COMPARE(Chart().size(), size);
    Settle();
}

using Change = std::function<void()>;

} // namespace

Q_DECLARE_METATYPE(Change)

class TestDisplay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void onlyTheSwatchTimerRunsAtRest();
    void scrollerStopsOnlyWithTheViewClosed_data();
    void scrollerStopsOnlyWithTheViewClosed();
    void dragStepRepaintsWhatChanged_data();
    void dragStepRepaintsWhatChanged();
    void sameContentPaintsNothing_data();
    void sameContentPaintsNothing();
    void drawingSurvives_data();
    void drawingSurvives();
    void clearLeavesNoMarkToComeBack_data();
    void clearLeavesNoMarkToComeBack();
    void erasedFrameLeavesNoRing_data();
    void erasedFrameLeavesNoRing();

private:
    QTemporaryDir mDir;
    // A plain black window, put over the main window.
    QWidget mCover{nullptr, Qt::Window | Qt::FramelessWindowHint};
};

void TestDisplay::initTestCase()
{
    mCover.setStyleSheet(QStringLiteral("background: black"));
    QVERIFY(mDir.isValid());
    QVERIFY(CopyProgramFolder(PROGRAM_DIR, mDir.path()));
    QApplication::setApplicationName(QStringLiteral("Tintovane"));
    // A blinking caret would paint on its own.
    QApplication::setCursorFlashTime(0);
    vb::App::SetPath(mDir.path());
    ConnectDatabase();
    Chart().Show();
    QVERIFY(QTest::qWaitForWindowExposed(&Chart()));
}

void TestDisplay::init()
{
    QTRY_COMPARE(Chart().size(), QSize(684, 394));
    Settle();
}

// Runs first, while the window is as it started: the Pointer swatch's timer
// is the one that runs.
void TestDisplay::onlyTheSwatchTimerRunsAtRest()
{
    QTRY_VERIFY(!Chart().ReDrawTimer->isActive());
    QVERIFY(!Chart().ReDrawTimer->Enabled());
    for (const QTimer* timer : Chart().findChildren<QTimer*>()) {
        if (timer != Chart().Timer1)
            QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
    }
}

void TestDisplay::scrollerStopsOnlyWithTheViewClosed_data()
{
    QTest::addColumn<bool>("viewUp");
    QTest::addColumn<bool>("running");
    QTest::newRow("About view closed") << false << false;
    QTest::newRow("About view up") << true << true;
}

void TestDisplay::scrollerStopsOnlyWithTheViewClosed()
{
    QFETCH(bool, viewUp);
    QFETCH(bool, running);
    frmChart& chart = Chart();
    chart.picOut->SetVisible(viewUp);
    chart.ReDrawTimer->SetInterval(1);
    chart.ReDrawTimer->SetEnabled(true);
    QTest::qWait(50);
    QCOMPARE(chart.ReDrawTimer->Enabled(), running);
    QCOMPARE(chart.ReDrawTimer->isActive(), running);
    chart.picOut->SetVisible(false);
    QTRY_VERIFY(!chart.ReDrawTimer->isActive());
}

void TestDisplay::dragStepRepaintsWhatChanged_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("hue field") << int(PickerHue) << QPoint(200, 100) << QPoint(300, 200);
    QTest::newRow("saturation field") << int(PickerSaturation) << QPoint(200, 100) << QPoint(300, 200);
    QTest::newRow("brightness field") << int(PickerBrightness) << QPoint(200, 100) << QPoint(300, 200);
    QTest::newRow("hue slider") << int(PickerHue) << QPoint(410, 100) << QPoint(410, 150);
    QTest::newRow("saturation slider") << int(PickerSaturation) << QPoint(410, 100) << QPoint(410, 150);
    QTest::newRow("small hue field step") << int(PickerHue) << QPoint(200, 100) << QPoint(201, 100);
}

void TestDisplay::dragStepRepaintsWhatChanged()
{
    QFETCH(int, mode);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    frmChart& chart = Chart();
    ChooseMode(static_cast<int16_t>(mode));
    Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Settle();
    const QImage before = chart.Image().copy();
    const QHash<QWidget*, QImage> looksBefore = Looks();
    QRegion form;
    QHash<QWidget*, int> painted;
    QSet<QWidget*> written;
    {
        PaintLog log;
        const WriteLog writes(written);
        Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Settle();
        form = log.form;
        painted = log.controls;
    }
    const QHash<QWidget*, QImage> looksAfter = Looks();
    const QImage after = chart.Image().copy();
    Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    Settle();

    // Every control that looks different now was painted, and every other
    // one only beneath those; the window itself repainted only where its
    // drawing changed and beneath the controls that changed.
    const auto place = [&chart](QWidget* control) {
        return QRect(control->mapTo(&chart, QPoint(0, 0)), control->size());
    };
    // What lies under a changed control that does not paint all its pixels
    // shows through, and repaints with it; an opaque control hides it.
    QRegion seeThrough;
    QStringList wrong;
    for (auto it = looksAfter.begin(); it != looksAfter.end(); ++it) {
        const bool changed = looksBefore.value(it.key()) != it.value();
        const bool opaque = it.key()->testAttribute(Qt::WA_OpaquePaintEvent) || it.key()->autoFillBackground();
        if (changed && painted.contains(it.key()) && !opaque)
            seeThrough += place(it.key());
        else if (changed && !painted.contains(it.key()) && it.key()->children().isEmpty())
            wrong << Named(it.key()) + QStringLiteral(" changed but was not painted");
    }
    // A control over one that changed repaints where they overlap; a text
    // box or bar whose content changed repaints though it looks as before.
    const auto overChanged = [&](QWidget* control) {
        const QObjectList& stack = control->parentWidget()->children();
        for (qsizetype i = 0; i < stack.indexOf(control); ++i) {
            auto* below = qobject_cast<QWidget*>(stack[i]);
            if (below && below->isVisible() && below->geometry().intersects(control->geometry())
                && looksBefore.value(below) != looksAfter.value(below))
                return true;
        }
        return false;
    };
    for (QWidget* control : painted.keys())
        if (looksBefore.value(control) == looksAfter.value(control) && !seeThrough.intersects(place(control))
            && !overChanged(control) && !written.contains(control))
            wrong << Named(control) + QStringLiteral(" painted without a change");
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    const QRegion drawn = ChangedPixels(before, after, 0);
    QVERIFY(!drawn.isEmpty());
    const QRect missed = (drawn - form).boundingRect();
    QVERIFY2(missed.isEmpty(),
             qPrintable(QStringLiteral("drawn but not repainted: %1 x %2 at (%3, %4)")
                            .arg(missed.width())
                            .arg(missed.height())
                            .arg(missed.x())
                            .arg(missed.y())));
    // A shape repaints its bounding box: a marker's corners lie up to 8
    // pixels from the circle.
    const QRegion needless = form - ChangedPixels(before, after, 8) - seeThrough;
    QVERIFY2(needless.isEmpty(),
             qPrintable(QStringLiteral("repainted without a change: %1 pixels around (%2, %3)")
                            .arg(needless.boundingRect().width() * needless.boundingRect().height())
                            .arg(needless.boundingRect().x())
                            .arg(needless.boundingRect().y())));
}

void TestDisplay::sameContentPaintsNothing_data()
{
    QTest::addColumn<Change>("rewrite");
    frmChart& chart = Chart();
    QTest::newRow("text box text") << Change([&chart] { chart.Text1->SetText(chart.Text1->Text()); });
    QTest::newRow("code box colour") << Change(
        [&chart] { chart.txtColor[1]->SetForeColor(chart.txtColor[1]->ForeColor()); });
    QTest::newRow("swatch colour") << Change(
        [&chart] { chart.lblSelColor->SetBackColor(chart.lblSelColor->BackColor()); });
    QTest::newRow("label caption") << Change([&chart] { chart.lblPantone->SetCaption(chart.lblPantone->Caption()); });
    QTest::newRow("scroll bar value") << Change([&chart] { chart.hsbShade->SetValue(chart.hsbShade->Value()); });
    QTest::newRow("shown image") << Change([&chart] { chart.imgExit->SetVisible(true); });
}

void TestDisplay::sameContentPaintsNothing()
{
    QFETCH(Change, rewrite);
    PaintLog log;
    rewrite();
    Settle();
    QVERIFY(log.form.isEmpty());
    QStringList painted;
    for (QWidget* control : log.controls.keys())
        painted << Named(control);
    QVERIFY2(painted.isEmpty(), qPrintable(painted.join(QStringLiteral(", "))));
}

void TestDisplay::drawingSurvives_data()
{
    QTest::addColumn<Change>("away");
    QTest::addColumn<Change>("back");
    QWidget* cover = &mCover;
    QTest::newRow("covered by a window") << Change([cover] {
        cover->setGeometry(QRect(Chart().mapToGlobal(QPoint(0, 0)), Chart().size()));
        cover->show();
        QVERIFY(QTest::qWaitForWindowExposed(cover));
        Settle();
    }) << Change([cover] {
        cover->hide();
        Settle();
    });
    QTest::newRow("hidden") << Change([] { Chart().Hide(); }) << Change([] { Chart().Show(); });
    QTest::newRow("shrunk from outside") << Change([] { ResizeFromOutside(QSize(200, 120)); })
                                         << Change([] { ResizeFromOutside(QSize(684, 394)); });
}

void TestDisplay::drawingSurvives()
{
    QFETCH(Change, away);
    QFETCH(Change, back);
    frmChart& chart = Chart();
    ChooseMode(PickerHue);
    // Drawn with the runtime and through the device context, in the field and
    // beside it, as far from the top-left corner as the drawing goes.
    chart.SetDrawMode(forms::vbCopyPen);
    chart.LineBox(300, 200, 380, 250, 0x0000FF, true);
    chart.SetDrawWidth(3);
    chart.Line(140, 260, 420, 12, 0x00FF00);
    chart.SetDrawWidth(1);
    Settle();
    const QImage kept = chart.Image().copy();
    const QRect watched(136, 8, 292, 262);
    QCOMPARE(ScreenDiffers(watched), QString());

    away();
    back();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QTRY_COMPARE(ScreenDiffers(watched), QString());
    QVERIFY(chart.Image() == kept);
    ChooseMode(PickerHue);
}

void TestDisplay::clearLeavesNoMarkToComeBack_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("hue") << int(PickerHue);
    QTest::newRow("saturation") << int(PickerSaturation);
    QTest::newRow("brightness") << int(PickerBrightness);
}

// A system colour chosen in the list clears the surface before the picker is
// redrawn for it: the marker and arrows it cleared must not come back.
void TestDisplay::clearLeavesNoMarkToComeBack()
{
    QFETCH(int, mode);
    frmChart& chart = Chart();
    ChooseMode(static_cast<int16_t>(mode));
    // The marker at the field's corner, half of it outside the field.
    Send(QEvent::MouseButtonPress, QPoint(139, 11), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, QPoint(139, 11), Qt::LeftButton, Qt::NoButton);
    const int oldArrows = qRound(gSliderY);
    // The highlight colour: a strong blue in every palette Debian ships.
    chart.cboSysColors->SetListIndex(13);
    QVERIFY(qRound(gSliderY) != oldArrows || mode == PickerBrightness);

    // Outside the field with its frame, the slider with its edge and the
    // arrows where they stand now, the surface shows the background picture.
    const int arrows = qRound(gSliderY);
    const QRegion marked = QRegion(137, 9, 259, 259) + QRegion(404, 9, 17, 259) + QRegion(398, arrows - 2, 30, 5);
    const QImage& image = chart.Image();
    const QImage& background = chart.Picture();
    for (int y = 0; y < 300; ++y)
        for (int x = 100; x < 440; ++x)
            if (!marked.contains(QPoint(x, y)))
                QVERIFY2(Rgb(image.pixel(x, y)) == Rgb(background.pixel(x, y)),
                         qPrintable(QStringLiteral("a stray mark at (%1, %2)").arg(x).arg(y)));
    ChooseMode(PickerHue);
}

void TestDisplay::erasedFrameLeavesNoRing_data()
{
    QTest::addColumn<int>("list");
    QTest::newRow("custom palette") << 0;
    QTest::newRow("safe palette") << 1;
}

// Moving the selection frame from one palette box to the next erases the old
// frame in the window's back colour, which the picture shows there too.
void TestDisplay::erasedFrameLeavesNoRing()
{
    QFETCH(int, list);
    frmChart& chart = Chart();
    chart.cmdPreset_Click();
    chart.cmbPreset->SetListIndex(list);
    const int from = 40;
    const win32::RECT first = gSwatchRect[from];
    const win32::RECT next = gSwatchRect[from + 1];
    QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(first.Left + 7, first.Top + 7));
    QCOMPARE(gSafeIndex, from);
    QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(next.Left + 7, next.Top + 7));
    QCOMPARE(gSafeIndex, from + 1);

    // The erased ring: the three-pixel gap above, left of and below the first
    // box (its right side is the next box's frame now).
    const QImage& image = chart.Image();
    const QImage& background = chart.Picture();
    const auto far = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) > 3 || std::abs(qGreen(a) - qGreen(b)) > 3
            || std::abs(qBlue(a) - qBlue(b)) > 3;
    };
    for (int y = first.Top - 3; y < first.Bottom + 3; ++y)
        for (int x = first.Left - 3; x < first.Right; ++x)
            if (x < first.Left || y < first.Top || y >= first.Bottom)
                QVERIFY2(!far(image.pixel(x, y), background.pixel(x, y)),
                         qPrintable(QStringLiteral("(%1, %2) is #%3 on a picture of #%4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(Rgb(image.pixel(x, y)), 6, 16, QLatin1Char('0'))
                                        .arg(Rgb(background.pixel(x, y)), 6, 16, QLatin1Char('0'))));
    chart.cmdPreset_Click();
    QCOMPARE(chart.Mode, int32_t(ModePicker));
}

QTEST_MAIN(TestDisplay)
#include "tst_display.moc"
