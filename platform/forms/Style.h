#pragma once
// The classic controls' look: Qt's Windows style, with the sunken frame of a
// text box drawn once for each size, state and palette and copied from then
// on. A picker move rewrites a dozen and a half text boxes, and the frame's
// bevel lines cost more to draw than the text.

#include <QHash>
#include <QImage>
#include <QProxyStyle>

namespace forms {

class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

    // Everything of a frame's option that its pixels can depend on.
    struct FrameKey {
        QSize size;
        int state;
        int lineWidth;
        int midLineWidth;
        int features;
        int shape;
        int direction;
        qint64 palette;

        bool operator==(const FrameKey&) const = default;
    };

private:
    const QImage& textBoxFrame(const QStyleOption& option, const QWidget* widget) const;

    mutable QHash<FrameKey, QImage> mTextBoxFrames;
};

size_t qHash(const ClassicStyle::FrameKey& key, size_t seed = 0);

} // namespace forms
