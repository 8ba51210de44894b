// Every help page's hot spot, mapped from its page's picture onto the main
// window, lies over the control it explains.

#include "ProgramFolder.h"

#include "app/Database.h"
#include "colour/Mod_Color.h"
#include "forms/Application.h"
#include "help/HotSpots.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

// Every helper reaches the window through frmChart::Get, so each measurement is taken on the
// window that initTestCase shows and waits for.
frmChart& Chart() { return frmChart::Get(); }

// The pages' pictures show the window with its frame and caption at 0.749
// of its size: client pixels from picture twips.
QRectF ClientRect(const help::HotRect& r)
{
    // Positions take the offset after scaling. A left of 1125 twips gives 1125 / 11.25 - 3 = 97
    // pixels, and a top of 1125 twips gives 100 - 22 = 78 pixels.
    const auto x = [](double twips) { return twips / 11.25 - 3; };
    const auto y = [](double twips) { return twips / 11.25 - 22; };
    // Both corners go through the same lambdas, so the offsets cancel in the size and only the
    // scale remains. A width of 225 twips becomes 20 pixels.
    return QRectF(QPointF(x(r.left), y(r.top)), QPointF(x(r.left + r.width), y(r.top + r.height)));
}

// A win32 RECT's Right and Bottom lie just past the area, while QRect's two-point constructor
// includes both corners. Left 10 with Right 20 therefore gives a width of 10, not 11.
QRect FromWin32(const win32::RECT& r) { return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)); }

// mapTo turns the control's origin into frmChart coordinates through any parent widgets; the size
// is used unchanged.
QRect Placed(QWidget* control) { return QRect(control->mapTo(&Chart(), QPoint(0, 0)), control->size()); }

// The window's control or drawn area by the name a hot spot gives; empty for none.
QRect ControlRect(const QString& name)
{
    frmChart& c = Chart();
    // Three names are drawn areas rather than widgets, so their places come from the global
    // rectangles and not from a widget.
    if (name == QLatin1String("picker field"))
        return FromWin32(gPickerRect);
    if (name == QLatin1String("slider"))
        return FromWin32(gSliderRect);
    // united gives the bounding rectangle, so boxes 1 and 224, at opposite corners, span the whole
    // grid.
    if (name == QLatin1String("palette boxes"))
        return FromWin32(gSwatchRect[1]).united(FromWin32(gSwatchRect[224]));
    // This matches a word followed by a single digit in parentheses, such as "txtRGB(2)". A
    // two-digit index does not match, so it reaches the table below, finds no entry and yields an
    // empty rectangle.
    const QRegularExpressionMatch indexed = QRegularExpression(QStringLiteral("^(\\w+)\\((\\d)\\)$")).match(name);
    if (indexed.hasMatch()) {
        const QString array = indexed.captured(1);
        const int i = indexed.captured(2).toInt();
        if (array == QLatin1String("txtColor"))
            return Placed(c.txtColor[i]);
        if (array == QLatin1String("hsbRGB"))
            return Placed(c.hsbRGB[i]);
        if (array == QLatin1String("txtRGB"))
            return Placed(c.txtRGB[i]);
        // An array name not handled here gives an empty rectangle, which the QVERIFY2 in
        // liesOverItsControl reports together with the image number.
        return {};
    }
    // Every other control the pages name is a direct member of the window.
    QWidget* named = nullptr;
    const std::pair<const char*, QWidget*> controls[] = {
        {"Drive", c.Drive},
        {"Folder", c.Folder},
        {"FileList", c.FileList},
        {"cboSysColors", c.cboSysColors},
        {"imageLoad", c.imageLoad},
        {"imgSave", c.imgSave},
        {"imgCopy", c.imgCopy},
        {"imgPrint", c.imgPrint},
        {"chkHex", c.chkHex},
        {"hsbShade", c.hsbShade},
        {"fraQBColors", c.fraQBColors},
        {"optH", c.optH},
        {"optS", c.optS},
        {"optB", c.optB},
        {"chkWeb", c.chkWeb},
        {"txtH", c.txtH},
        {"txtS", c.txtS},
        {"txtB", c.txtB},
        {"Text1", c.Text1},
        {"Text2", c.Text2},
        {"Text3", c.Text3},
        {"txtCyan", c.txtCyan},
        {"txtMagenta", c.txtMagenta},
        {"txtYellow", c.txtYellow},
        {"txtK", c.txtK},
        {"lblSelColor", c.lblSelColor},
        {"Label2", c.Label2},
        {"lblSpyColor", c.lblSpyColor},
        {"cboPantone", c.cboPantone},
        {"lblPantone", c.lblPantone},
        {"imgCapture", c.imgCapture},
        {"imgRect", c.imgRect},
        {"imgPicker", c.imgPicker},
        {"imgPreset", c.imgPreset},
        {"imgHelp", c.imgHelp},
        {"imgHide", c.imgHide},
        {"imgExit", c.imgExit},
        {"cmbPreset", c.cmbPreset},
        {"lblADDColor", c.lblADDColor},
        {"imgADD", c.imgADD},
        {"HMove", c.HMove},
        {"VMove", c.VMove},
        {"ScaleBar", c.ScaleBar},
        {"ScaleMeter", c.ScaleMeter},
        {"Picture1", c.Picture1},
        {"Picture2", c.Picture2},
        {"IconScroll", c.IconScroll},
        {"lblInfo", c.lblInfo},
    };
    // The loop does not stop at a match, so a name listed twice resolves to its last entry. Names
    // are compared case-sensitively.
    for (const auto& [known, control] : controls) {
        if (name == QLatin1String(known))
            named = control;
    }
    return named ? Placed(named) : QRect();
}

// How far `point` lies outside `rect`, in pixels; 0 inside.
double Outside(QPointF point, const QRectF& rect)
{
    // Each axis takes the largest of the distance before the near edge, zero, and the distance
    // past the far edge. For a left of 10, a right of 20 and x = 25, dx is 5. The result is the
    // larger axis distance, not the straight-line distance.
    const double dx = std::max({rect.left() - point.x(), 0.0, point.x() - rect.right()});
    const double dy = std::max({rect.top() - point.y(), 0.0, point.y() - rect.bottom()});
    return std::max(dx, dy);
}

// The fit's residual: the mapped pictures place a control within this of where it is.
constexpr double kResidual = 3.0;
// The least part of the smaller rectangle's area that the overlap must cover.
constexpr double kMostOf = 0.6;

} // namespace

// Registering help::Page lets it serve as a QTest data column for addColumn and QFETCH.
Q_DECLARE_METATYPE(help::Page)

class TestHotSpotGeometry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void liesOverItsControl_data();
    void liesOverItsControl();

private:
    QTemporaryDir mDir;
};

void TestHotSpotGeometry::initTestCase()
{
    QVERIFY(mDir.isValid());
    // The program folder is copied into the temporary directory, and SetPath points the program
    // there before the database is connected and the window shown.
    QVERIFY(CopyProgramFolder(PROGRAM_DIR, mDir.path()));
    vb::App::SetPath(mDir.path());
    ConnectDatabase();
    Chart().Show();
    // Waiting for exposure lets the widget positions and sizes that Placed reads settle first.
    QVERIFY(QTest::qWaitForWindowExposed(&Chart()));
}

void TestHotSpotGeometry::liesOverItsControl_data()
{
    QTest::addColumn<help::Page>("page");
    QTest::newRow("hub") << help::Page::Help1;
    QTest::newRow("image viewer") << help::Page::Help2;
    QTest::newRow("safe palette") << help::Page::Help3;
    QTest::newRow("custom palette") << help::Page::Help4;
}

void TestHotSpotGeometry::liesOverItsControl()
{
    QFETCH(help::Page, page);
    QStringList misplaced;
    int checked = 0;
    for (const help::HotSpot& spot : help::HotSpots()) {
        if (spot.page != page)
            continue;
        const QString name = QLatin1String(spot.control);
        const QRectF control = ControlRect(name);
        QVERIFY2(!control.isEmpty(), qPrintable(QStringLiteral("Image%1 over %2").arg(spot.image).arg(name)));
        const QRectF mapped = ClientRect(spot.rect);
        // Its centre on the control (within the fit's residual), and the two
        // sharing most of the smaller one: the pictures frame each control
        // with a margin of their own.
        const QRectF common = mapped.intersected(control);
        // The overlap is divided by the smaller area, so a small hot spot lying wholly inside a
        // large control scores 1. With a hot spot of 20 x 10 and a control of 40 x 40 overlapping
        // 15 x 10, the share is 150 / 200 = 0.75, which passes. Rectangles that do not meet give
        // an empty intersection and a share of 0.
        const double shared = common.width() * common.height()
            / std::min(mapped.width() * mapped.height(), control.width() * control.height());
        // Failures are collected rather than failing at once, so the final message lists every
        // misplaced hot spot on the page.
        if (Outside(mapped.center(), control) > kResidual || shared < kMostOf)
            misplaced << QStringLiteral(
                             "Image%1 over %2: shares %11, hot spot (%3, %4) %5 x %6, control (%7, %8) %9 x %10")
                             .arg(spot.image)
                             .arg(name)
                             .arg(mapped.x(), 0, 'f', 1)
                             .arg(mapped.y(), 0, 'f', 1)
                             .arg(mapped.width(), 0, 'f', 1)
                             .arg(mapped.height(), 0, 'f', 1)
                             .arg(control.x())
                             .arg(control.y())
                             .arg(control.width())
                             .arg(control.height())
                             .arg(shared, 0, 'f', 2);
        ++checked;
    }
    // Each page must yield more than 30 hot spots, so a filtered-out or short HotSpots() list
    // cannot pass with nothing checked.
    QVERIFY(checked > 30);
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestHotSpotGeometry)
#include "tst_hotspotgeometry.moc"
