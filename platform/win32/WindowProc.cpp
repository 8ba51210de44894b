/*
 * Keeps each window's replaced procedure in a map keyed by its handle. A window without an entry
 * uses DefWindowProcA, so only changed windows are stored. SetWindowLongA swaps entries and
 * returns the previous procedure for chaining through CallWindowProcA. DispatchWindowMessage calls
 * the procedure at once, and PostMessageA queues the same call on the Qt event loop.
 */
#include "WindowProc.h"

#include <QPointer>
#include <QWidget>

#include <unordered_map>

namespace win32 {

namespace {

std::unordered_map<HWND, WNDPROC>& Procedures()
{
    static std::unordered_map<HWND, WNDPROC> procedures;
    return procedures;
}

WNDPROC ProcedureOf(HWND window)
{
    const auto found = Procedures().find(window);
    // Never null: a window that is absent falls back to DefWindowProcA.
    return found == Procedures().end() ? &DefWindowProcA : found->second;
}

} // namespace

LRESULT DefWindowProcA(HWND, UINT, WPARAM, LPARAM) { return 0; }

WNDPROC SetWindowLongA(HWND window, int index, WNDPROC procedure)
{
    if (index != GWL_WNDPROC || !window)
        return nullptr;
    const WNDPROC before = ProcedureOf(window);
    // Setting DefWindowProcA or null removes the entry instead of storing it, so the map holds
    // only replaced procedures.
    if (procedure == &DefWindowProcA || !procedure)
        Procedures().erase(window);
    else
        Procedures()[window] = procedure;
    return before;
}

LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return (procedure ? procedure : &DefWindowProcA)(window, message, wParam, lParam);
}

LRESULT DispatchWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = ProcedureOf(window)(window, message, wParam, lParam);
    // The entry goes only after the procedure has run, so a later widget at the same address
    // starts with DefWindowProcA.
    if (message == WM_NCDESTROY)
        Procedures().erase(window);
    return result;
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!window)
        return 0;
    QPointer<QWidget> to = window;
    QMetaObject::invokeMethod(
        window,
        [to, message, wParam, lParam] {
            // A widget destroyed before the queued call runs leaves the QPointer null, and the
            // message is dropped.
            if (to)
                DispatchWindowMessage(to, message, wParam, lParam);
        },
        Qt::QueuedConnection);
    return 1;
}

BOOL SetForegroundWindow(HWND window)
{
    if (!window || !window->isVisible())
        return 0;
    window->raise();
    window->activateWindow();
    return 1;
}

} // namespace win32
