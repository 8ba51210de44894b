// Where the installed program's windows go and how they leave the screen,
// seen from outside as another X client sees them, with real X input. It
// runs once on the bare X server and once under a window manager (openbox),
// which frames, places and minimises windows.

#include "ProgramFolder.h"
#include "XInput.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QString Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString Property(const QString& window, const QString& name)
{
    return Output(QStringLiteral("xprop"), {QStringLiteral("-id"), window, name});
}

bool UnderAWindowManager()
{
    return Output(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
        .contains(QLatin1String("window id"));
}

// The numbers of a property of numbers, in order, as xprop writes them
// (after "=", or after "#" for window ids).
QList<qint64> Numbers(const QString& property)
{
    QList<qint64> numbers;
    const QString values = property.section(QRegularExpression(QStringLiteral("[=#]")), 1);
    for (const QRegularExpressionMatch& number :
         QRegularExpression(QStringLiteral("0x[0-9a-f]+|\\d+")).globalMatch(values))
        numbers << number.captured().toLongLong(nullptr, 0);
    return numbers;
}

// A window as the screen shows it: its client area and the frame round it.
struct Placed {
    QRect client;
    QMargins frame; // none without a window manager
    bool viewable = false;
    QRect Outer() const { return client.marginsAdded(frame); }
};

Placed Place(const QString& window)
{
    const QString info = Output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    const auto field = [&](const QString& name) {
        return QRegularExpression(name + QStringLiteral(":\\s*(-?\\d+)")).match(info).captured(1).toInt();
    };
    Placed placed;
    placed.client = QRect(field(QStringLiteral("Absolute upper-left X")),
                          field(QStringLiteral("Absolute upper-left Y")), field(QStringLiteral("Width")),
                          field(QStringLiteral("Height")));
    placed.viewable = info.contains(QLatin1String("Map State: IsViewable"));
    const QList<qint64> extents = Numbers(Property(window, QStringLiteral("_NET_FRAME_EXTENTS")));
    if (extents.size() == 4) // left, right, top, bottom
        placed.frame = QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
    return placed;
}

// Taken in by the window manager's frame where there is one.
bool Settled(const QString& window)
{
    if (!UnderAWindowManager())
        return Place(window).viewable;
    const QString tree = Output(QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), window});
    const QRegularExpression onTheRoot(QStringLiteral("Parent window id: 0x[0-9a-f]+ \\(the root window\\)"));
    return Place(window).viewable && !Place(window).frame.isNull() && !onTheRoot.match(tree).hasMatch();
}

QString Text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QSize ScreenSize()
{
    const QStringList size = Xdotool({"getdisplaygeometry"}).split(' ');
    return QSize(size.value(0).toInt(), size.value(1).toInt());
}

// The whole window, its frame included, lies in the middle of the screen
// (to the pixel that twips round to).
void VerifyCentred(const Placed& placed)
{
    const QRect outer = placed.Outer();
    const QSize screen = ScreenSize();
    const QString seen = Text(outer) + " framed by " + Text(placed.client);
    QVERIFY2(qAbs(2 * outer.x() + outer.width() - screen.width()) <= 2, qPrintable(seen));
    QVERIFY2(qAbs(2 * outer.y() + outer.height() - screen.height()) <= 2, qPrintable(seen));
    QVERIFY2(outer.top() >= 0 && outer.left() >= 0, qPrintable(seen));
}

// What the window asks of the window manager: a fixed size and, among its
// buttons and actions, neither minimise nor maximise.
void VerifyFixedDialogBorder(const QString& window, const QSize& client)
{
    const QString hints = Property(window, QStringLiteral("WM_NORMAL_HINTS"));
    const QString size = QStringLiteral("%1 by %2").arg(client.width()).arg(client.height());
    QVERIFY2(hints.contains("program specified minimum size: " + size), qPrintable(hints));
    QVERIFY2(hints.contains("program specified maximum size: " + size), qPrintable(hints));
    const QList<qint64> motif = Numbers(Property(window, QStringLiteral("_MOTIF_WM_HINTS")));
    QCOMPARE(motif.size(), 5);
    constexpr qint64 kFunctionsGiven = 1, kDecorationsGiven = 2;
    constexpr qint64 kMinimiseFunction = 8, kMaximiseFunction = 16, kAllFunctions = 1;
    constexpr qint64 kMinimiseButton = 32, kMaximiseButton = 64, kAllDecorations = 1;
    QVERIFY(motif[0] & kFunctionsGiven);
    QCOMPARE(motif[1] & (kMinimiseFunction | kMaximiseFunction | kAllFunctions), 0);
    QVERIFY(motif[0] & kDecorationsGiven);
    QCOMPARE(motif[2] & (kMinimiseButton | kMaximiseButton | kAllDecorations), 0);
}

// The windows a window manager frames now (none without one).
QStringList ManagedWindows()
{
    QStringList windows;
    for (qint64 id : Numbers(Output(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST"})))
        windows << QString::number(id);
    return windows;
}

// The program's tray icon once its host has embedded it and shows it.
QString TrayIcon()
{
    const QString tree = Output(QStringLiteral("xwininfo"), {"-root", "-tree"});
    const QRegularExpression icon(QStringLiteral("(0x[0-9a-f]+) \"Tintovane\": \\(\"tintovane\" \"Tintovane\"\\)"));
    for (const QRegularExpressionMatch& found : icon.globalMatch(tree)) {
        const Placed placed = Place(found.captured(1));
        if (placed.viewable && placed.client.width() <= 64 && placed.client.height() <= 64)
            return found.captured(1);
    }
    return {};
}

constexpr int kHelpX = 599, kHelpY = 369;
constexpr QSize kMainClient(684, 394);
constexpr QSize kHelpClient(744, 456);

} // namespace

class TestWindowPlaces : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theMainWindowIsCentred();
    void theHelpFrameIsCentredWithItsTitleOnTheScreen();
    void aMinimisedWindowLeavesTheScreenForTheTray();

private:
    QString Shown(const QString& title) const;

    // Each case runs a copy of its own, in a folder of its own, with a
    // runtime folder of its own (the single-copy lock).
    std::unique_ptr<QTemporaryDir> mFolder;
    std::unique_ptr<QTemporaryDir> mRuntime;
    std::unique_ptr<QProcess> mProgram;
    QString mMain;
};

void TestWindowPlaces::init()
{
    mFolder = std::make_unique<QTemporaryDir>();
    mRuntime = std::make_unique<QTemporaryDir>();
    QFile::setPermissions(mRuntime->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(CopyProgramFolder(PROGRAM_DIR, mFolder->path()));
    const QString program = mFolder->filePath("tintovane");
    QVERIFY(QFile::copy(TINTOVANE, program));
    mProgram = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The test session's sound server, from the runtime folder of its own.
    const QString pulse = env.value("XDG_RUNTIME_DIR") + "/pulse/native";
    if (QFile::exists(pulse))
        env.insert("PULSE_SERVER", "unix:" + pulse);
    env.insert("XDG_RUNTIME_DIR", mRuntime->path());
    mProgram->setProcessEnvironment(env);
    mProgram->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mProgram->start(program);
    QTRY_VERIFY_WITH_TIMEOUT(!(mMain = Shown("^ Tintovane 2\\.1$")).isEmpty(), 20000);
    QTRY_VERIFY(Settled(mMain));
}

void TestWindowPlaces::cleanup()
{
    mProgram->kill();
    mProgram->waitForFinished(5000);
    mProgram.reset();
}

QString TestWindowPlaces::Shown(const QString& title) const
{
    return Xdotool(
               {"search", "--all", "--onlyvisible", "--pid", QString::number(mProgram->processId()), "--name", title})
        .section('\n', 0, 0);
}

void TestWindowPlaces::theMainWindowIsCentred()
{
    const Placed placed = Place(mMain);
    QCOMPARE(placed.client.size(), kMainClient);
    VerifyCentred(placed);
    VerifyFixedDialogBorder(mMain, kMainClient);
}

void TestWindowPlaces::theHelpFrameIsCentredWithItsTitleOnTheScreen()
{
    ClickToolButton(mMain, QPoint(kHelpX, kHelpY));
    QTest::qWait(500);
    // The Help button's menu: its second item, "Help".
    Xdotool({"key", "Down", "Down", "Return"});
    // The start box comes first, under the frame's title without its blank.
    QTRY_VERIFY_WITH_TIMEOUT(!Shown("^Tintovane Help$").isEmpty(), 10000);
    QTest::qWait(300);
    Xdotool({"key", "Return"});
    QString frame;
    QTRY_VERIFY_WITH_TIMEOUT(!(frame = Shown("^ Tintovane Help$")).isEmpty(), 10000);
    QTRY_VERIFY(Settled(frame));
    const Placed placed = Place(frame);
    QCOMPARE(placed.client.size(), kHelpClient);
    VerifyCentred(placed);
    VerifyFixedDialogBorder(frame, kHelpClient);
}

void TestWindowPlaces::aMinimisedWindowLeavesTheScreenForTheTray()
{
    if (!UnderAWindowManager())
        QSKIP("without a window manager nothing minimises a window");
    QProcess trayer;
    trayer.start("trayer",
                 {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "24", "--SetDockType",
                  "false", "--transparent", "false"});
    QVERIFY(trayer.waitForStarted(5000));
    const auto stopTrayer = qScopeGuard([&] {
        trayer.terminate();
        trayer.waitForFinished(5000);
    });
    QTRY_VERIFY_WITH_TIMEOUT(!Xdotool({"search", "--onlyvisible", "--class", "trayer"}).isEmpty(), 10000);
    QTest::qWait(500); // the tray's selection taken
    const QRect before = Place(mMain).Outer();
    QVERIFY(ManagedWindows().contains(mMain));

    QVERIFY(XdotoolSucceeded({"windowminimize", mMain}));
    // Nothing of it on the screen: no window of its own shown, none framed.
    QTRY_VERIFY_WITH_TIMEOUT(Shown("^ Tintovane 2\\.1$").isEmpty(), 10000);
    QTRY_VERIFY(!ManagedWindows().contains(mMain));
    const Placed gone = Place(mMain); // where the window still exists
    QVERIFY(!gone.viewable);
    QVERIFY(!Property(mMain, "WM_STATE").contains("window state: Normal"));
    QVERIFY(!Property(mMain, "WM_STATE").contains("window state: Iconic"));
    QTest::qWait(500);
    QVERIFY(Shown("^ Tintovane 2\\.1$").isEmpty());

    // The tray icon, once its host has embedded it: its menu's first item,
    // "Show Me", brings the window back where it was.
    QString icon;
    QTRY_VERIFY_WITH_TIMEOUT(!(icon = TrayIcon()).isEmpty(), 10000);
    const QPoint centre = Place(icon).client.center();
    Xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y())});
    QTest::qWait(300);
    Xdotool({"click", "3"});
    QTest::qWait(500);
    Xdotool({"key", "Down", "Return"});
    QString back;
    QTRY_VERIFY_WITH_TIMEOUT(!(back = Shown("^ Tintovane 2\\.1$")).isEmpty(), 10000);
    QTRY_VERIFY(Property(back, "WM_STATE").contains("window state: Normal") && Settled(back));
    QTRY_COMPARE(Text(Place(back).Outer()), Text(before));
    QVERIFY(ManagedWindows().contains(back));
}

QTEST_MAIN(TestWindowPlaces)
#include "tst_windowplaces.moc"
