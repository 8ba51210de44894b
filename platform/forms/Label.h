#pragma once
// A label: a caption drawn on its container, or on its own background.

#include "StaticControl.h"

#include <cstdint>

namespace forms {

enum BackStyleConstants : int { vbTransparent = 0, vbOpaque = 1 };

class Label : public StaticControl {
    Q_OBJECT

public:
    explicit Label(QWidget* container);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    // vbTransparent shows the container through the label; vbOpaque (the
    // default) fills it with BackColor.
    int BackStyle() const { return mOpaque ? vbOpaque : vbTransparent; }
    void SetBackStyle(int style);
    int32_t BackColor() const { return mBackColor; }
    void SetBackColor(int32_t colour);
    // The caption is greyed when the label is disabled.
    int32_t ForeColor() const { return mForeColor; }
    void SetForeColor(int32_t colour);
    // vbBSNone or vbFixedSingle (a sunken border).
    int BorderStyle() const { return frameShape() == QFrame::NoFrame ? 0 : 1; }
    void SetBorderStyle(int style);
    int Alignment() const { return mAlignment; }
    void SetAlignment(int alignment);
    // The label takes the size of its caption: with WordWrap, only its
    // height changes.
    bool AutoSize() const { return mAutoSize; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap(); }
    void SetWordWrap(bool wrap);
    void SetFont(const QString& name, double points, bool bold);
    bool FontUnderline() const { return font().underline(); }
    void SetFontUnderline(bool underline);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitCaption();
    QRect captionInk() const;

    // What the caption's pixels were found for.
    struct InkKey {
        QString text;
        QFont font;
        QSize size;
        int flags = 0;
        bool enabled = true;
        const QStyle* style = nullptr;
        bool operator==(const InkKey&) const = default;
    };

    int32_t mBackColor;
    int32_t mForeColor;
    int mAlignment;
    bool mOpaque = true;
    bool mAutoSize = false;
    mutable InkKey mInkKey;
    mutable QRect mInk;
};

} // namespace forms
