#include "Label.h"

#include "Fonts.h"
#include "vb/Error.h"
#include "win32/Colours.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include <utility>

namespace forms {

namespace {

// The bounds of the pixels that are not fully transparent.
QRect CoveredRect(const QImage& image)
{
    QRect covered;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0)
                covered |= QRect(x, y, 1, 1);
    }
    return covered;
}

} // namespace

Label::Label(QWidget* container)
    : StaticControl(container)
    , mBackColor(win32::SystemColour(win32::COLOR_BTNFACE))
    , mForeColor(win32::SystemColour(win32::COLOR_BTNTEXT))
    , mAlignment(vbLeftJustify)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_OpaquePaintEvent, mOpaque);
}

void Label::SetCaption(const QString& caption)
{
    setText(caption);
    fitCaption();
}

void Label::SetBackStyle(int style)
{
    if (style != vbTransparent && style != vbOpaque)
        vb::Raise(vb::ErrInvalidProperty);
    mOpaque = style == vbOpaque;
    setAttribute(Qt::WA_OpaquePaintEvent, mOpaque);
    update();
}

void Label::SetBackColor(int32_t colour)
{
    if (colour == mBackColor)
        return;
    mBackColor = colour;
    // The border keeps its colours.
    if (mOpaque)
        update(contentsRect());
}

void Label::SetForeColor(int32_t colour)
{
    mForeColor = colour;
    setRoleColour(QPalette::WindowText, colour, true);
}

// The background is filled here, not from the palette: a new palette makes
// Qt work out again which of the window's controls are opaque, and the New
// Color label changes colour on every picker move. A swatch, which has no
// caption, draws its frame without laying out an empty text; so does a
// repaint that misses the caption, as where the Old caption overlaps the New
// Color swatch.
void Label::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (mOpaque)
        painter.fillRect(rect(), QColor(win32::ToQRgb(mBackColor)));
    if (text().isEmpty() || (event->region() != QRegion(rect()) && !event->region().intersects(captionInk()))) {
        drawFrame(&painter);
        return;
    }
    painter.end();
    QLabel::paintEvent(event);
}

// The pixels QLabel's caption covers, drawn as QLabel draws it on a label
// without a frame; a frame indents the caption, and the whole label counts.
QRect Label::captionInk() const
{
    if (frameWidth() != 0)
        return rect();
    const int flags = QStyle::visualAlignment(layoutDirection(), alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    InkKey key{text(), font(), size(), flags, isEnabled(), style()};
    if (key == mInkKey)
        return mInk;
    QImage drawn(size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setFont(font());
    style()->drawItemText(&painter, rect(), flags, palette(), isEnabled(), text(), foregroundRole());
    painter.end();
    mInkKey = std::move(key);
    mInk = CoveredRect(drawn);
    return mInk;
}

void Label::SetBorderStyle(int style)
{
    if (style != 0 && style != 1)
        vb::Raise(vb::ErrInvalidProperty);
    setFrameStyle(style == 1 ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame);
    fitCaption();
}

void Label::SetAlignment(int alignment)
{
    setAlignment(HorizontalAlignment(alignment) | Qt::AlignTop);
    mAlignment = alignment;
}

void Label::SetAutoSize(bool autoSize)
{
    mAutoSize = autoSize;
    fitCaption();
}

void Label::SetWordWrap(bool wrap)
{
    setWordWrap(wrap);
    fitCaption();
}

void Label::SetFont(const QString& name, double points, bool bold)
{
    setFont(WindowsFont(name, points, bold));
    fitCaption();
}

void Label::SetFontUnderline(bool underline)
{
    QFont underlined = font();
    underlined.setUnderline(underline);
    setFont(underlined);
    fitCaption();
}

void Label::fitCaption()
{
    if (!mAutoSize)
        return;
    if (wordWrap())
        resize(width(), heightForWidth(width()));
    else
        resize(sizeHint());
}

} // namespace forms
