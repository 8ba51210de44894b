#include "Label.h"

#include "Fonts.h"
#include "vb/Error.h"
#include "win32/Colours.h"

#include <QPainter>

namespace forms {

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
    if (mOpaque)
        update();
}

void Label::SetForeColor(int32_t colour)
{
    mForeColor = colour;
    setRoleColour(QPalette::WindowText, colour, true);
}

// The background is filled here, not from the palette: a new palette makes
// Qt work out again which of the window's controls are opaque, and the New
// Color label changes colour on every picker move. A swatch, which has no
// caption, draws its frame without laying out an empty text.
void Label::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (mOpaque)
        painter.fillRect(rect(), QColor(win32::ToQRgb(mBackColor)));
    if (text().isEmpty()) {
        drawFrame(&painter);
        return;
    }
    painter.end();
    QLabel::paintEvent(event);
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
