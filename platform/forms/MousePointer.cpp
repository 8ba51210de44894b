#include "MousePointer.h"

#include "Picture.h"
#include "PictureFile.h"
#include "vb/Error.h"

#include <QPixmap>
#include <QWidget>
#include <QtEndian>

#include <utility>

namespace forms {

namespace {

std::optional<Qt::CursorShape> Shape(int pointer)
{
    switch (pointer) {
    case vbArrow: return Qt::ArrowCursor;
    case vbCrosshair: return Qt::CrossCursor;
    case vbIbeam: return Qt::IBeamCursor;
    case vbSizeNS: return Qt::SizeVerCursor;
    case vbSizeWE: return Qt::SizeHorCursor;
    case vbHourglass: return Qt::WaitCursor;
    case vbSizeAll: return Qt::SizeAllCursor;
    default: return std::nullopt;
    }
}

// A .cur file starts with a 6-byte directory header (type 2 for cursors) and
// then 16-byte entries; the first entry's hot spot sits at bytes 10 to 13.
constexpr int CursorType = 2;
constexpr int HeaderBytes = 6 + 16;

QPoint HotSpot(const QString& path)
{
    const QByteArray header = PictureFile::Open(path)->read(HeaderBytes);
    const auto word = [&header](int offset) { return qFromLittleEndian<quint16>(header.constData() + offset); };
    if (header.size() < HeaderBytes || word(2) != CursorType)
        vb::Raise(vb::ErrInvalidPicture);
    return QPoint(word(10), word(12));
}

} // namespace

MousePointerSetting::MousePointerSetting(QWidget& widget)
    : mWidget(widget)
{
    if (widget.testAttribute(Qt::WA_SetCursor))
        mOwn = widget.cursor();
}

void MousePointerSetting::SetPointer(int pointer)
{
    if (pointer != vbDefault && pointer != vbCustom && !Shape(pointer))
        vb::Raise(vb::ErrInvalidProperty);
    // Setting a picture cursor again makes the X server build it again.
    if (pointer == mPointer)
        return;
    mPointer = pointer;
    apply();
}

void MousePointerSetting::SetIcon(const QCursor& icon)
{
    mIcon = icon;
    apply();
}

void MousePointerSetting::apply() const
{
    if (const auto shape = Shape(mPointer))
        mWidget.setCursor(*shape);
    else if (mPointer == vbCustom && mIcon)
        mWidget.setCursor(*mIcon);
    else if (mOwn)
        mWidget.setCursor(*mOwn);
    else
        mWidget.unsetCursor();
}

CursorPicture ReadCursorFile(const QString& path)
{
    QImage image = LoadPicture(path);
    const QPoint hotSpot = HotSpot(path);
    // The X server refuses a cursor whose hot spot lies off its picture.
    if (!image.rect().contains(hotSpot))
        vb::Raise(vb::ErrInvalidPicture);
    return {std::move(image), hotSpot};
}

QCursor MakeCursor(const CursorPicture& picture)
{
    return QCursor(QPixmap::fromImage(picture.image), picture.hotSpot.x(), picture.hotSpot.y());
}

QCursor LoadCursorFile(const QString& path) { return MakeCursor(ReadCursorFile(path)); }

} // namespace forms
