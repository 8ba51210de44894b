#include "Application.h"

#include "MsgBox.h"
#include "Picture.h"
#include "Style.h"
#include "vb/App.h"
#include "vb/Error.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QImageReader>
#include <QResizeEvent>
#include <QWidget>
#include <QWindow>

#include <malloc.h>
#include <sys/mman.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

namespace forms {

namespace {

bool gEnding = false;
int gExitCode = 0;

// Fontconfig reads its configuration on first use, and Qt lists the
// system's fonts the first time it matches one: the first text of a window
// would wait for both. Both are read beside the rest of the program's start,
// once the application object stands: fontconfig reads the environment,
// which Qt's start may still change, and getenv beside setenv can crash.
std::jthread& FontReader()
{
    static std::jthread reader;
    return reader;
}

// Qt's accessibility bridge connects to the session bus when the first
// control is given a text, and waits for the bus's answer there. The
// connection is opened beside the rest of the start instead; the bridge then
// takes the one already made.
std::jthread& BusOpener()
{
    static std::jthread opener;
    return opener;
}

} // namespace

// The first touch of each fresh page of memory costs the system a fault, and
// the start makes many megabytes of it: the window's surfaces, the decoded
// pictures, the Pantone rows. Blocks up to twice the window's surface come
// from the heap (kept when freed, so reused), and the heap's first megabytes
// are backed by huge pages where the system allows them: a fault per 2 MiB
// instead of per 4 KiB. Larger blocks, a progressive JPEG's coefficients or a
// whole photo, get mappings of their own, which go back to the system when
// freed. In the heap of the worker thread that decodes them they would stay
// for the whole run: a worker's heap gives back only a free top of the trim
// threshold's size, and malloc_trim leaves that top alone.
void PrepareHeap()
{
#ifndef __SANITIZE_ADDRESS__
    constexpr size_t kLargestFromHeap = size_t(2) << 20;
    constexpr size_t kPrepared = size_t(16) << 20;
    constexpr uintptr_t kHugePage = uintptr_t(2) << 20;
    // Above the prepared block, so that freeing it leaves it to the heap.
    mallopt(M_TRIM_THRESHOLD, int(2 * kPrepared));
    mallopt(M_MMAP_THRESHOLD, int(2 * kPrepared));
    void* block = std::malloc(kPrepared);
    if (block) {
        const auto start = reinterpret_cast<uintptr_t>(block);
        const uintptr_t begin = (start + kHugePage - 1) & ~(kHugePage - 1);
        const uintptr_t end = (start + kPrepared) & ~(kHugePage - 1);
        if (end > begin)
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
        std::free(block);
    }
    mallopt(M_MMAP_THRESHOLD, int(kLargestFromHeap));
#endif
}

namespace {

// The display Qt's X11 platform connects to: the -display argument's, else
// DISPLAY's; empty when neither names one.
QByteArray DisplayName(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-display") == 0)
            return argv[i + 1];
    }
    return qgetenv("DISPLAY");
}

bool DrawsOnX()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return platform.isEmpty() || platform.startsWith("xcb");
}

bool Reachable(const QByteArray& display)
{
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
}

// A window that another program resized past the largest size of its widget
// (without a window manager any X client can). Qt would give the widget that
// size and paint it through a backing store as large: 1.6 GB at 20000 x 20000.
bool ResizedPastItsWidget(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::Resize || !event->spontaneous() || !receiver->isWindowType())
        return false;
    auto* window = static_cast<QWindow*>(receiver);
    const QWidget* widget = window->handle() ? QWidget::find(window->winId()) : nullptr;
    if (!widget)
        return false;
    const QSize size = static_cast<QResizeEvent*>(event)->size();
    const QSize largest = widget->maximumSize();
    return size.width() > largest.width() || size.height() > largest.height();
}

} // namespace

void RequireDisplay(int argc, char** argv)
{
    if (!DrawsOnX())
        return;
    const QByteArray display = DisplayName(argc, argv);
    if (!display.isEmpty() && Reachable(display))
        return;
    const QByteArray why = display.isEmpty() ? QByteArray("DISPLAY is not set")
                                             : "the display " + display + " cannot be reached";
    std::fprintf(stderr, "%s: needs an X display (DISPLAY); %s.\n", program_invocation_short_name, why.constData());
    std::exit(1);
}

void InitApplication()
{
    PrepareHeap();
    // A write past the file-size limit (RLIMIT_FSIZE) fails with EFBIG and
    // takes the path a full disk takes, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QImageReader::setAllocationLimit(kPictureLimitMiB);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    // A paint into a shared-memory backing store first waits for the X server
    // to have read the last one, a round trip each time; the window's repaints
    // are small and many, so they go to the server through its socket.
    qputenv("QT_XCB_NO_MITSHM", "1");
    // Qt's own event loop: GLib's does more at each wake-up for the same
    // system calls, and the swatch's timer wakes the program 100 times a second.
    qputenv("QT_NO_GLIB", "1");
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    // The classic controls: flat bevels, cheap to repaint on every picker move.
    QApplication::setStyle(new ClassicStyle);
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    FontReader() = std::jthread([] { QFontDatabase::families(); });
    BusOpener() = std::jthread([] { QDBusConnection::sessionBus(); });
}

Application::~Application()
{
    for (std::jthread* helper : {&FontReader(), &BusOpener()})
        if (helper->joinable())
            helper->join();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // The widget keeps its size, and the window shows it at the top left.
    if (ResizedPastItsWidget(receiver, event))
        return true;
    try {
        return QApplication::notify(receiver, event);
    } catch (const vb::Error& e) {
        Untrapped(e.number(), e.description());
    } catch (const std::bad_alloc&) {
        Untrapped(7, QStringLiteral("Out of memory"));
    } catch (const vb::EndProgram&) {
        EndProgram(0);
    }
    return true;
}

void Application::Untrapped(int32_t number, const QString& description)
{
    // One box: nothing runs behind it, and a second error only ends sooner.
    if (!gEnding) {
        gEnding = true;
        gExitCode = kRuntimeErrorExit;
        MsgBox(QStringLiteral("Run-time error '%1':\n\n%2").arg(number).arg(description), vbCritical);
    }
    EndProgram(kRuntimeErrorExit);
}

void Application::EndProgram(int exitCode)
{
    if (!gEnding) {
        gEnding = true;
        gExitCode = exitCode;
    }
    // Leaves every running loop, the nested ones of modal boxes too.
    QCoreApplication::exit(gExitCode);
}

int Application::Run() { return gEnding ? gExitCode : exec(); }

bool Application::Ending() { return gEnding; }

} // namespace forms
