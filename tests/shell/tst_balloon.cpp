// The balloon tool tip on a small form laid out in twips: a picture box with
// a window of its own and a label without one, reached by the real pointer.

#include "shell/clsToolTip.h"

#include "XInput.h"

#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QtTest>

#include <optional>

// Checks clsToolTip's balloon on a form laid out in twips, which holds a picture box and a
// windowless label, by moving the real pointer and watching when and where the tip window appears
// and which title icon it draws. This initializer runs forms::InitApplication during static
// initialization, before main and so before QTEST_MAIN builds the application. initTestCase builds
// the form once, and every test reuses it. Each test starts by parking the pointer near the form's
// bottom-right corner, away from both tools, so the tip starts hidden and a later move into a tool
// is a fresh entry.
[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

// Returns whether the mousemove command succeeded, not whether the pointer arrived; the 30 ms wait
// lets the resulting events reach the widgets before the caller checks. The parking calls ignore
// the result.
bool PointerTo(QPoint global)
{
    const bool ran = XdotoolSucceeded({"mousemove", QString::number(global.x()), QString::number(global.y())});
    QTest::qWait(30);
    return ran;
}

// The system's title icon of a kind (1 information, 2 warning, 3 error) as
// it looks on the tip's background.
QImage TitleIcon(int kind, const QWidget& tip)
{
    // Indexed by kind - 1, so kind must be 1 to 3; the caller in drawsItsTitlesIcon only loops
    // over that range.
    static constexpr QStyle::StandardPixmap kinds[] = {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning,
                                                       QStyle::SP_MessageBoxCritical};
    // Pre-filled with the tip's background colour so the icon's transparent pixels blend as they
    // would on the tip, which lets Find match the grabbed screen.
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(tip.palette().color(QPalette::ToolTipBase));
    QPainter painter(&icon);
    painter.drawPixmap(0, 0, tip.style()->standardIcon(kinds[kind - 1]).pixmap(16, 16));
    return icon;
}

// Where `part` shows in `image`, within a few levels per channel.
std::optional<QPoint> Find(const QImage& image, const QImage& part)
{
    // The tolerance of 3 levels per channel absorbs small colour differences between the icon
    // painted here and the pixels grabbed from the screen.
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3
            && std::abs(qBlue(a) - qBlue(b)) <= 3;
    };
    // Brute-force scan, row by row and left to right, returning the first match. The bounds stop
    // once the part no longer fits, so a part larger than the image yields nullopt.
    for (int y = 0; y + part.height() <= image.height(); ++y)
        for (int x = 0; x + part.width() <= image.width(); ++x) {
            bool same = true;
            for (int v = 0; same && v < part.height(); ++v)
                for (int u = 0; same && u < part.width(); ++u)
                    same = near(image.pixel(x + u, y + v), part.pixel(u, v));
            if (same)
                return QPoint(x, y);
        }
    return std::nullopt;
}

} // namespace

class TestBalloon : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsAfterItsDelayWhereItsFlagSays_data();
    void showsAfterItsDelayWhereItsFlagSays();
    void drawsItsTitlesIcon_data();
    void drawsItsTitlesIcon();

private:
    // Set once in initTestCase and shared by every test; the box and label are children of the
    // form.
    forms::Form* mForm = nullptr;
    forms::PictureBox* mBox = nullptr;
    forms::Label* mLabel = nullptr;
};

void TestBalloon::initTestCase()
{
    mForm = new forms::Form;
    // Left, top, width and height in twips, as the forms classes take them.
    mForm->Move(1500, 1500, 6000, 4500);
    mBox = new forms::PictureBox(mForm);
    mBox->Move(300, 300, 2400, 1200);
    mLabel = new forms::Label(mForm);
    mLabel->Move(3300, 2400, 1800, 600);
    mLabel->SetCaption(QStringLiteral("windowless"));
    mForm->Show();
    QVERIFY(QTest::qWaitForWindowExposed(mForm));
}

void TestBalloon::showsAfterItsDelayWhereItsFlagSays_data()
{
    QTest::addColumn<bool>("label"); // the windowless label, through SetHandle
    QTest::addColumn<bool>("centred");
    QTest::addColumn<int>("delay");
    QTest::newRow("picture box, centred, 1.5 s") << false << true << 1500;
    QTest::newRow("picture box, at the pointer, 1.5 s") << false << false << 1500;
    QTest::newRow("label, centred, 1.5 s") << true << true << 1500;
}

void TestBalloon::showsAfterItsDelayWhereItsFlagSays()
{
    QFETCH(bool, label);
    QFETCH(bool, centred);
    QFETCH(int, delay);
    // The cast gives both branches of the conditional the same pointer type.
    QWidget* control = label ? static_cast<QWidget*>(mLabel) : mBox;
    PointerTo(mForm->mapToGlobal(QPoint(mForm->width() - 5, mForm->height() - 5)));

    clsToolTip tip;
    // A fresh tip reports -1 until a delay is set.
    QCOMPARE(tip.DelayTime(), int16_t(-1));
    tip.SetDelayTime(int16_t(delay));
    // The label passes no window because it has none, so ToolWindow stays null until SetHandle
    // assigns the form.
    tip.CreateBalloon(control, label ? nullptr : mBox, QStringLiteral("Tip text"), win32::TTS_BALLOON, centred,
                      QStringLiteral("Title"), 1, QString(), QString());
    QVERIFY(tip.TipWindow());
    QCOMPARE(tip.ToolWindow(), label ? nullptr : static_cast<QWidget*>(mBox));

    // A label's area on the form; the box's whole client area, inside its border.
    const QRect tool = label ? QRect(control->mapToGlobal(QPoint(0, 0)), control->size())
                             : QRect(mBox->mapToGlobal(mBox->contentsRect().topLeft()), mBox->contentsRect().size());
    // A point 10 pixels inside the tool's top-left corner, used as the pointer's entry position.
    const QPoint at = tool.topLeft() + QPoint(10, 10);
    QVERIFY(PointerTo(at));
    if (label) {
        // The first mouse move adds the tool to the form; later ones do nothing.
        tip.SetHandle(mLabel);
        QCOMPARE(tip.ToolWindow(), static_cast<QWidget*>(mForm));
        tip.SetHandle(mLabel);
        QCOMPARE(tip.ToolWindow(), static_cast<QWidget*>(mForm));
    }
    QVERIFY(PointerTo(at + QPoint(2, 1)));
    // Past the system's half second, before the delay asked for.
    QTest::qWait(delay / 2);
    QVERIFY(!tip.TipWindow()->isVisible());
    // The upper bound is three times the delay, 4500 ms for the 1500 ms rows.
    QTRY_VERIFY_WITH_TIMEOUT(tip.TipWindow()->isVisible(), delay * 3);

    const QRect shown = tip.TipWindow()->frameGeometry();
    if (centred) {
        // A tolerance of one pixel allows for rounding of integer centres when the two widths
        // differ in parity.
        QVERIFY2(std::abs(shown.center().x() - tool.center().x()) <= 1,
                 qPrintable(QStringLiteral("%1 vs %2").arg(shown.center().x()).arg(tool.center().x())));
        // QRect::bottom is the last row inside the tool, so the tip's top sits on the very next
        // row.
        QCOMPARE(shown.top(), tool.bottom() + 1);
    } else {
        // The tip appears 20 pixels below the last pointer position: with at = (110, 210), the
        // tip's top-left is (112, 231).
        QCOMPARE(shown.topLeft(), at + QPoint(2, 1) + QPoint(0, 20));
    }
    // Leaving the tool takes it down.
    QVERIFY(PointerTo(mForm->mapToGlobal(QPoint(mForm->width() - 5, mForm->height() - 5))));
    QTRY_VERIFY(!tip.TipWindow()->isVisible());
    delete tip.TipWindow();
}

void TestBalloon::drawsItsTitlesIcon_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    // The last row expects no icon, because an icon is shown only together with a title.
    QTest::addColumn<int>("shown"); // the kind on the screen, 0 for none
    QTest::newRow("none") << "Title" << 0 << 0;
    QTest::newRow("information") << "Title" << 1 << 1;
    QTest::newRow("warning") << "Title" << 2 << 2;
    QTest::newRow("error") << "Title" << 3 << 3;
    QTest::newRow("an icon without a title") << "" << 1 << 0;
}

void TestBalloon::drawsItsTitlesIcon()
{
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(int, shown);
    PointerTo(mForm->mapToGlobal(QPoint(mForm->width() - 5, mForm->height() - 5)));
    clsToolTip tip;
    tip.SetDelayTime(100);
    tip.CreateBalloon(mBox, mBox, QStringLiteral("Tip text"), win32::TTS_BALLOON, false, title, icon, QString(),
                      QString());
    QVERIFY(PointerTo(mBox->mapToGlobal(mBox->contentsRect().center())));
    // The second, one-pixel move gives the tool pointer motion inside it, after entry, to start
    // the 100 ms delay.
    QVERIFY(PointerTo(mBox->mapToGlobal(mBox->contentsRect().center()) + QPoint(1, 1)));
    QTRY_VERIFY(tip.TipWindow()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(tip.TipWindow()));
    // Gives the exposed tip time to finish painting before the screen is grabbed.
    QTest::qWait(100);

    // The tip as the X server shows it.
    const QRect area = tip.TipWindow()->frameGeometry();
    // Window 0 grabs from the whole screen, so the rectangle is taken in the global coordinates of
    // frameGeometry.
    const QImage screen = QGuiApplication::primaryScreen()
                              ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    for (int kind = 1; kind <= 3; ++kind) {
        const std::optional<QPoint> at = Find(screen, TitleIcon(kind, *tip.TipWindow()));
        // Each kind must be found exactly when it is the expected one, so a row with 0 requires
        // that none of the three kinds appears.
        QVERIFY2(at.has_value() == (kind == shown), qPrintable(QStringLiteral("kind %1").arg(kind)));
        if (!at)
            continue;
        // Before the title, on its line.
        for (const QLabel* label : tip.TipWindow()->findChildren<QLabel*>()) {
            if (label->text() != title)
                continue;
            const QRect text = label->geometry();
            // The icon's right edge must lie at or before the title's left, and its 16 rows must
            // overlap the title's rows.
            QVERIFY(at->x() + 16 <= text.left());
            QVERIFY(at->y() < text.bottom() && at->y() + 16 > text.top());
        }
    }
    PointerTo(mForm->mapToGlobal(QPoint(mForm->width() - 5, mForm->height() - 5)));
    QTRY_VERIFY(!tip.TipWindow()->isVisible());
    delete tip.TipWindow();
}

QTEST_MAIN(TestBalloon)
#include "tst_balloon.moc"
