#pragma once
// A single-line text box.

#include "Focus.h"

#include <QLineEdit>
#include <QSet>

#include <functional>

namespace forms {

class TextBox : public QLineEdit, public FocusControl {
    Q_OBJECT

public:
    explicit TextBox(QWidget* container);

    // Change is raised whenever the text changes: typed, pasted, or written
    // here (then only when it differs; the caret goes to the start).
    QString Text() const { return text(); }
    void SetText(const QString& text);
    // Read-only for the user; still selectable and copyable.
    bool Locked() const { return isReadOnly(); }
    void SetLocked(bool locked) { setReadOnly(locked); }
    // The most characters the user may type or paste (a paste is cut to the
    // room left); 0 for no limit. Text written here is not cut to it.
    int MaxLength() const { return mMaxLength; }
    void SetMaxLength(int length);

    // The selection, or the caret when nothing is selected. Setting SelStart
    // places the caret there and selects nothing; SelLength selects from
    // SelStart; SelText replaces the selection.
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const { return selectedText(); }
    void SetSelText(const QString& text) { insert(text); }

    int Alignment() const { return mAlignment; }
    void SetAlignment(int alignment);
    // vbBSNone or vbFixedSingle.
    int BorderStyle() const { return hasFrame() ? 1 : 0; }
    void SetBorderStyle(int style);
    // The text is greyed when the box is disabled, whatever ForeColor says.
    int32_t ForeColor() const { return mForeColor; }
    void SetForeColor(int32_t colour);
    int32_t BackColor() const { return mBackColor; }
    void SetBackColor(int32_t colour);
    void SetFont(const QString& name, double points, bool bold);

    // A key typing a character raises KeyDown, KeyPress, Change and KeyUp in
    // that order. KeyUp comes only for a key that went down here: Tab, which
    // moves the focus, raises nothing, and neither does the release of a key
    // pressed before the focus arrived. KeyPress setting KeyAscii to 0 drops the character; another
    // value types that character instead. KeyDown setting KeyCode to 0 keeps
    // a key that types nothing (Delete, the arrows) from acting.
    std::function<void()> Change;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void(int& KeyCode, int Shift)> KeyUp;
    std::function<void(bool& Cancel)> Validate;
    MouseEvent MouseDown;
    MouseEvent MouseMove;
    MouseEvent MouseUp;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void validate(bool& cancel) override;

private:
    void raiseChange();
    // Whether typing one more character would pass MaxLength.
    bool full() const;
    void typeInstead(char16_t keyAscii);
    friend class PasteLimit;

    int mMaxLength = 0;
    // The keys that went down here and are not yet released.
    QSet<int> mKeysDown;
    // The text before the edit under way, for cutting a paste.
    QString mTextBefore;
    // Set while code writes the text.
    bool mWriting = false;
    int mAlignment;
    int32_t mForeColor;
    int32_t mBackColor;
};

} // namespace forms
