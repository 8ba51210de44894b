#pragma once
// What the X server shows of a window, read back from the screen.

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

// The screen's pixels over `area` of `widget` (in its coordinates).
inline QImage OnScreen(const QWidget& widget, const QRect& area)
{
    const QPoint origin = widget.mapToGlobal(area.topLeft());
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, origin.x(), origin.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline QImage OnScreen(const QWidget& widget) { return OnScreen(widget, widget.rect()); }
