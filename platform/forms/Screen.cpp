#include "Screen.h"

#include "DrawingSurface.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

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

} // namespace

ScreenObject Screen;

double ScreenObject::Width() const { return QGuiApplication::primaryScreen()->geometry().width() * TwipsPerPixel; }

double ScreenObject::Height() const { return QGuiApplication::primaryScreen()->geometry().height() * TwipsPerPixel; }

double ScreenObject::TwipsPerPixelX() const { return TwipsPerPixel; }

double ScreenObject::TwipsPerPixelY() const { return TwipsPerPixel; }

void ScreenObject::SetMousePointer(int pointer)
{
    if (pointer == mMousePointer)
        return;
    if (pointer == vbDefault)
        QGuiApplication::restoreOverrideCursor();
    else if (mMousePointer == vbDefault)
        QGuiApplication::setOverrideCursor(QCursor(Shape(pointer)));
    else
        QGuiApplication::changeOverrideCursor(QCursor(Shape(pointer)));
    mMousePointer = pointer;
}

} // namespace forms
