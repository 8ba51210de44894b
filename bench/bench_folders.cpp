// A big folder, from the lists' side and from the user's:
// - the folder list and the file list made in a folder of 100,000 pictures
//   (and in an empty one) as the main window makes them, from the current
//   folder and with the viewer's pattern, until the file list's first paint;
// - the real program started in folders of 10,000 and 100,000 pictures, to its
//   window mapped on the X server of $DISPLAY, beside a start in an empty
//   folder;
// each against one listing of the big folder (readdir and a sort of the
// names) measured in the same run. The starts vary with the machine's load;
// interleaved, the folders meet the same load.
//
//   xvfb-run -a bench_folders --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
//   (add --benchmark_enable_random_interleaving=true)
//
// What was measured on the way (medians, 100,000 files, on a machine under a
// load of 15 to 70): three reads of the folder with a stat per entry and the
// entries laid out one by one took the lists 2.8 s; one shared read without
// the stats, the pattern matched without fnmatch (whose wide conversion cost
// 270 ms in a UTF-8 locale) and the entries of uniform size, 180 to 270 ms;
// with the names packed into two blocks instead of one allocation each (the
// freeing alone took 22 ms), 95 to 125 ms.

#include "forms/Application.h"
#include "forms/DirListBox.h"
#include "forms/FileListBox.h"
#include "forms/Form.h"

#include "MedianReporter.h"
#include "ProgramStart.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr double BigFolderGoalTimesListing = 2.5;
constexpr double TenThousandGoalMs = 30;
constexpr int Subfolders = 12;

// A folder of `files` empty pictures, named as cameras and scanners name
// them, in the three kinds the viewer lists and in both cases, beside a few
// subfolders; made once per process.
QString FolderOf(int files)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto& folder = folders[files];
    if (folder)
        return folder->path();
    folder = std::make_unique<QTemporaryDir>();
    const QByteArray root = QFile::encodeName(folder->path());
    static const char* const Forms[] = {"/IMG_%06d.JPG", "/photo %06d.jpg", "/scan%06d.bmp", "/Anim-%06d.GIF"};
    for (int i = 0; i < files; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, Forms[i % 4], i);
        ::close(::open((root + name).constData(), O_WRONLY | O_CREAT, 0600));
    }
    for (int i = 0; i < (files ? Subfolders : 0); ++i)
        QDir(folder->path()).mkdir(QStringLiteral("Album %1").arg(i));
    return folder->path();
}

// The floor: the folder's names read once and sorted, as
// `find -maxdepth 1 -printf '%f\n' | sort` gives them.
void BM_OneListing(benchmark::State& state)
{
    const QByteArray folder = QFile::encodeName(FolderOf(int(state.range(0))));
    for (auto _ : state) {
        std::vector<std::string> names;
        DIR* dir = ::opendir(folder.constData());
        while (const dirent* entry = ::readdir(dir))
            names.emplace_back(entry->d_name);
        ::closedir(dir);
        std::sort(names.begin(), names.end());
        benchmark::DoNotOptimize(names.data());
    }
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// The lists as the main window makes them in its current folder, shown until
// the file list has painted once.
void BM_FillLists(benchmark::State& state)
{
    QTemporaryDir empty;
    const QString here = QDir::currentPath();
    QDir::setCurrent(state.range(0) ? FolderOf(int(state.range(0))) : empty.path());
    int listed = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        forms::Form form;
        forms::DirListBox folders(&form);
        folders.Move(60, 360, 1860, 1890);
        forms::FileListBox files(&form, QStringLiteral("*.jpg;*.bmp;*.gif"));
        files.Move(45, 2235, 1875, 1845);
        PaintCounter painted;
        files.viewport()->installEventFilter(&painted);
        form.Show();
        while (painted.paints == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        listed = files.ListCount() + folders.ListCount();
    }
    QDir::setCurrent(here);
    state.counters["entries"] = listed;
}

// The windows the X server maps, told as they are mapped.
class MappedWindows {
public:
    MappedWindows()
        : mConnection(xcb_connect(nullptr, nullptr))
        , mRoot(xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data->root)
        , mPidAtom(Atom("_NET_WM_PID"))
    {
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(mConnection, mRoot, XCB_CW_EVENT_MASK, &events);
        xcb_flush(mConnection);
    }
    ~MappedWindows() { xcb_disconnect(mConnection); }

    // Whether a window of process `pid` titled "Tintovane" was mapped within
    // `ms` milliseconds.
    bool waitForProgramWindow(qint64 pid, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            pollfd readable{xcb_get_file_descriptor(mConnection), POLLIN, 0};
            if (::poll(&readable, 1, int(ms - clock.elapsed())) <= 0)
                continue;
            while (xcb_generic_event_t* event = xcb_poll_for_event(mConnection)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
                std::free(event);
                if (mapped && Pid(window) == pid && Property(window, XCB_ATOM_WM_NAME).contains("Tintovane"))
                    return true;
            }
        }
        return false;
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            mConnection, xcb_intern_atom(mConnection, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    // Of any type.
    QByteArray Property(xcb_window_t window, xcb_atom_t property)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            mConnection, xcb_get_property(mConnection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr);
        QByteArray value;
        if (reply)
            value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    }

    qint64 Pid(xcb_window_t window)
    {
        const QByteArray pid = Property(window, mPidAtom);
        return pid.size() == sizeof(uint32_t) ? *reinterpret_cast<const uint32_t*>(pid.constData()) : -1;
    }

    xcb_connection_t* mConnection;
    xcb_window_t mRoot;
    xcb_atom_t mPidAtom;
};

// Milliseconds from the launch in `folder` to the mapped window; negative
// when it was not mapped within 30 s.
double StartIn(const QString& folder)
{
    bench::ProgramStart program(folder);
    MappedWindows windows;
    program.Start();
    const bool mapped = program.Process().waitForStarted()
        && windows.waitForProgramWindow(program.Process().processId(), 30000);
    return mapped ? program.MsSinceStart() : -1;
}

void BM_StartToWindow(benchmark::State& state)
{
    QTemporaryDir empty;
    const QString folder = state.range(0) ? FolderOf(int(state.range(0))) : empty.path();
    for (auto _ : state) {
        const double ms = StartIn(folder);
        if (ms < 0) {
            state.SkipWithError("the window was not mapped");
            break;
        }
        state.SetIterationTime(ms / 1000);
    }
}

BENCHMARK(BM_OneListing)->ArgName("files")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillLists)
    ->ArgName("files")
    ->Arg(0)
    ->Arg(100000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToWindow)
    ->ArgName("files")
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

class GoalReporter : public bench::MedianReporter {
public:
    void Finalize() override
    {
        const auto ms = [this](const char* name) { return Time(name); };
        const double listing = ms("BM_OneListing/files:100000");
        if (!(listing > 0))
            return;
        std::printf("one listing of 100,000 names              %7.1f ms\n", listing);
        const double goal = BigFolderGoalTimesListing * listing;
        Compare("lists filled, 100,000 files over none", ms("BM_FillLists/files:100000"), ms("BM_FillLists/files:0"),
                goal);
        Compare("start, 100,000 files over none", ms("BM_StartToWindow/files:100000"), ms("BM_StartToWindow/files:0"),
                goal);
        Compare("start, 10,000 files over none", ms("BM_StartToWindow/files:10000"), ms("BM_StartToWindow/files:0"),
                TenThousandGoalMs);
    }

private:
    static void Compare(const char* what, double big, double none, double goalMs)
    {
        const double extra = big - none;
        if (std::isnan(extra))
            return;
        std::printf("%-42s %7.1f ms (goal %.1f ms): %s\n", what, extra, goalMs,
                    extra <= goalMs ? "goal met" : "GOAL NOT MET");
    }
};

} // namespace

int main(int argc, char** argv)
{
    forms::InitApplication();
    QApplication application(argc, argv);
    // Made before any timing starts.
    for (const int files : {10000, 100000})
        FolderOf(files);
    GoalReporter reporter;
    return bench::RunBenchmarks(argc, argv, reporter);
}
