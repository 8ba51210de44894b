#include "TextBox.h"

#include "Fonts.h"
#include "Keys.h"
#include "vb/Error.h"
#include "win32/Colours.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>

namespace forms {

namespace {

// A key that types a character reaches KeyPress: printable characters and
// the control characters (Backspace, Enter, Escape, Ctrl with a letter), not
// Delete.
bool TypesCharacter(const QString& typed)
{
    return typed.size() == 1 && typed.at(0) != QChar(0x7F) && (typed.at(0).isPrint() || typed.at(0).unicode() < 0x20);
}

// Edit controls set their text unkerned, as the system's own do. Qt then
// maps Latin text straight to glyphs instead of shaping it, which matters
// with a dozen and a half boxes rewritten on every picker move.
QFont Unkerned(QFont font)
{
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace

// Cuts what the user pastes (or drops) to the room that MaxLength leaves, as
// the edit control does: the text inserted ends at the caret, so its tail is
// dropped. Typing stops at MaxLength before it gets here; text written by
// code passes whole.
class PasteLimit : public QValidator {
public:
    explicit PasteLimit(TextBox& box)
        : QValidator(&box)
        , mBox(box)
    {
    }

    State validate(QString& text, int& caret) const override
    {
        const qsizetype grown = text.size() - mBox.mTextBefore.size();
        const qsizetype over = text.size() - mBox.mMaxLength;
        if (mBox.mWriting || mBox.mMaxLength == 0 || grown <= 0 || over <= 0)
            return Acceptable;
        const int cut = static_cast<int>(std::min({over, grown, qsizetype(caret)}));
        text.remove(caret - cut, cut);
        caret -= cut;
        return Acceptable;
    }

private:
    const TextBox& mBox;
};

TextBox::TextBox(QWidget* container)
    : QLineEdit(container)
    , FocusControl(this)
    , mAlignment(vbLeftJustify)
    , mForeColor(win32::SystemColour(win32::COLOR_WINDOWTEXT))
    , mBackColor(win32::SystemColour(win32::COLOR_WINDOW))
{
    setMouseTracking(true);
    // The panel fills the box, border or none: nothing beneath repaints with it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The text starts right inside the border; Qt's own two-pixel margin
    // would cut the longest system colour names.
    setTextMargins(-2, 0, -2, 0);
    setValidator(new PasteLimit(*this));
    setFont(Unkerned(font()));
    connect(this, &QLineEdit::textChanged, this, &TextBox::raiseChange);
}

void TextBox::SetText(const QString& text)
{
    if (text == this->text())
        return;
    {
        // Change comes after the caret has moved, so that a handler placing it keeps its place.
        const QSignalBlocker quiet(this);
        const QScopedValueRollback writing(mWriting, true);
        setText(text);
        setCursorPosition(0);
    }
    raiseChange();
}

void TextBox::SetMaxLength(int length)
{
    if (length < 0)
        vb::Raise(vb::ErrInvalidProperty);
    mMaxLength = length;
}

int TextBox::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void TextBox::SetSelStart(int start)
{
    if (start < 0)
        vb::Raise(vb::ErrInvalidProperty);
    setCursorPosition(std::min<int>(start, text().size()));
}

int TextBox::SelLength() const { return selectedText().size(); }

void TextBox::SetSelLength(int length)
{
    if (length < 0)
        vb::Raise(vb::ErrInvalidProperty);
    const int start = SelStart();
    setSelection(start, std::min<int>(length, text().size() - start));
}

void TextBox::SetAlignment(int alignment)
{
    setAlignment(HorizontalAlignment(alignment) | Qt::AlignVCenter);
    mAlignment = alignment;
}

void TextBox::SetBorderStyle(int style)
{
    if (style != 0 && style != 1)
        vb::Raise(vb::ErrInvalidProperty);
    setFrame(style == 1);
}

void TextBox::SetForeColor(int32_t colour)
{
    mForeColor = colour;
    setRoleColour(QPalette::Text, colour, true);
}

void TextBox::SetBackColor(int32_t colour)
{
    mBackColor = colour;
    setRoleColour(QPalette::Base, colour, false);
}

void TextBox::SetFont(const QString& name, double points, bool bold)
{
    setFont(Unkerned(WindowsFont(name, points, bold)));
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const int pressed = KeyCodeOf(*event);
    mKeysDown.insert(event->key());
    int keyCode = pressed;
    if (pressed && KeyDown)
        KeyDown(keyCode, ShiftBits(event->modifiers()));
    const QString typed = event->text();
    if (!TypesCharacter(typed)) {
        if (pressed == 0 || keyCode != 0)
            QLineEdit::keyPressEvent(event);
        return;
    }
    const char16_t original = typed.at(0).unicode();
    int keyAscii = original;
    if (KeyPress)
        KeyPress(keyAscii);
    if (keyAscii == 0)
        return;
    if (keyAscii != original)
        typeInstead(static_cast<char16_t>(keyAscii));
    else if (!(typed.at(0).isPrint() && full()))
        QLineEdit::keyPressEvent(event);
}

void TextBox::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats KeyDown and KeyPress, and raises KeyUp once.
    int keyCode = KeyCodeOf(*event);
    if (!event->isAutoRepeat() && mKeysDown.remove(event->key()) && keyCode && KeyUp)
        KeyUp(keyCode, ShiftBits(event->modifiers()));
    QLineEdit::keyReleaseEvent(event);
}

void TextBox::typeInstead(char16_t keyAscii)
{
    if (isReadOnly())
        return;
    if (keyAscii == vbKeyBack)
        backspace();
    else if (QChar(keyAscii).isPrint() && !full())
        insert(QString(QChar(keyAscii)));
}

bool TextBox::full() const
{
    return mMaxLength > 0 && !isReadOnly() && text().size() - selectedText().size() >= mMaxLength;
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    // Tabbing in leaves the selection as it was; Qt would select everything.
    QFocusEvent keepSelection(QEvent::FocusIn, Qt::OtherFocusReason);
    const bool tabbed = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QLineEdit::focusInEvent(tabbed ? &keepSelection : event);
    focusArrived();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    // Keys released elsewhere are gone for good; a new press starts afresh.
    mKeysDown.clear();
    QLineEdit::focusOutEvent(event);
    focusLeft(*event);
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    RaiseMouse(MouseDown, event->button(), *event);
}

void TextBox::mouseMoveEvent(QMouseEvent* event)
{
    QLineEdit::mouseMoveEvent(event);
    RaiseMouse(MouseMove, event->buttons(), *event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    RaiseMouse(MouseUp, event->button(), *event);
}

void TextBox::validate(bool& cancel)
{
    if (Validate)
        Validate(cancel);
}

void TextBox::raiseChange()
{
    mTextBefore = text();
    if (Change)
        Change();
}

} // namespace forms
