#include "Label.h"

#include "Fonts.h"
#include "vb/Error.h"
#include "win32/Colours.h"

namespace forms {

Label::Label(QWidget* container)
    : StaticControl(container)
    , mBackColor(win32::SystemColour(win32::COLOR_BTNFACE))
    , mForeColor(win32::SystemColour(win32::COLOR_BTNTEXT))
    , mAlignment(vbLeftJustify)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setRoleColour(QPalette::Window, mBackColor, false);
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
    setAutoFillBackground(style == vbOpaque);
}

void Label::SetBackColor(int32_t colour)
{
    mBackColor = colour;
    setRoleColour(QPalette::Window, colour, false);
}

void Label::SetForeColor(int32_t colour)
{
    mForeColor = colour;
    setRoleColour(QPalette::WindowText, colour, true);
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
