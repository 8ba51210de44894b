#include "Screen.h"

#include "DrawingSurface.h"
#include "win32/ScreenGrab.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace forms {

namespace {

Qt::CursorShape Shape(int pointer)
{
    switch (pointer) {
    case vbCrosshair: return Qt::CrossCursor;
    case vbHourglass: return Qt::WaitCursor;
    default: return Qt::ArrowCursor;
    }
}

// The X server's screen as it is now, which a change of resolution resizes;
// Qt's view of it where there is no X display.
QSize ScreenPixels()
{
    const QSize size(win32::GetSystemMetrics(win32::SM_CXSCREEN), win32::GetSystemMetrics(win32::SM_CYSCREEN));
    return size.isEmpty() ? QGuiApplication::primaryScreen()->geometry().size() : size;
}

bool AnyWindowShown()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [](const QWindow* window) { return window->isVisible(); });
}

} // namespace

ScreenObject Screen;

double ScreenObject::Width() const { return ScreenPixels().width() * TwipsPerPixel; }

double ScreenObject::Height() const { return ScreenPixels().height() * TwipsPerPixel; }

double ScreenObject::TwipsPerPixelX() const { return TwipsPerPixel; }

double ScreenObject::TwipsPerPixelY() const { return TwipsPerPixel; }

// Applying a pointer sends the theme's cursor to the X server; the animated
// hourglass is read and sent frame by frame, and a window created while it is
// set waits for that before it maps.
void ScreenObject::SetMousePointer(int pointer)
{
    mMousePointer = pointer;
    if (AnyWindowShown()) {
        applyMousePointer();
    } else if (!mApplyPending) {
        mApplyPending = true;
        QTimer::singleShot(0, [this] {
            mApplyPending = false;
            applyMousePointer();
        });
    }
}

void ScreenObject::applyMousePointer()
{
    if (mMousePointer == mAppliedPointer)
        return;
    if (mMousePointer == vbDefault)
        QGuiApplication::restoreOverrideCursor();
    else if (mAppliedPointer == vbDefault)
        QGuiApplication::setOverrideCursor(QCursor(Shape(mMousePointer)));
    else
        QGuiApplication::changeOverrideCursor(QCursor(Shape(mMousePointer)));
    mAppliedPointer = mMousePointer;
}

} // namespace forms
