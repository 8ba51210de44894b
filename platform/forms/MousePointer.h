#pragma once
// The MousePointer and MouseIcon properties of forms and controls, and cursor
// files loaded as custom pointers.

#include "Screen.h"

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>

class QWidget;

namespace forms {

// The further pointers beside vbDefault, vbCrosshair and vbHourglass (Screen.h).
enum MousePointerShapes : int {
    vbArrow = 1,
    vbIbeam = 3,
    vbSizeNS = 7,
    vbSizeWE = 9,
    vbSizeAll = 15,
    vbCustom = 99, // the MouseIcon
};

// One widget's pointer: vbDefault gives the widget its own (an I-beam over a
// text box, the arrow elsewhere); vbCustom shows the MouseIcon, or the
// default while there is none.
class MousePointerSetting {
public:
    // `widget` is constructed, with any pointer of its own.
    explicit MousePointerSetting(QWidget& widget);

    int Pointer() const { return mPointer; }
    // Raises error 380 for a pointer not listed above.
    void SetPointer(int pointer);
    void SetIcon(const QCursor& icon);

private:
    void apply() const;

    QWidget& mWidget;
    std::optional<QCursor> mOwn;
    int mPointer = vbDefault;
    std::optional<QCursor> mIcon;
};

// The picture and hot spot of a Windows .cur file, which any thread may read.
// Raises error 53 when there is no such file and 481 when it holds no cursor
// or names a hot spot off its picture.
struct CursorPicture {
    QImage image;
    QPoint hotSpot;
};
CursorPicture ReadCursorFile(const QString& path);
QCursor MakeCursor(const CursorPicture& picture);

// The cursor in a Windows .cur file, with the hot spot the file names; errors
// as ReadCursorFile.
QCursor LoadCursorFile(const QString& path);

} // namespace forms
