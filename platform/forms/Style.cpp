#include "Style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>

namespace forms {

namespace {

// Frames of this many kinds are kept; more means palettes keep changing, and
// the cache starts again.
constexpr qsizetype kMostFrames = 64;

// A copy lands on the same pixels as the drawing only on an unscaled,
// untransformed, plainly blended painter.
bool CopiesExactly(const QPainter& painter)
{
    return painter.device() && painter.device()->devicePixelRatio() == 1.0
        && painter.deviceTransform().type() <= QTransform::TxTranslate
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1.0;
}

} // namespace

size_t qHash(const ClassicStyle::FrameKey& key, size_t seed)
{
    return qHashMulti(seed, key.size.width(), key.size.height(), key.state, key.lineWidth, key.midLineWidth,
                      key.features, key.shape, key.direction, key.palette);
}

ClassicStyle::ClassicStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows")))
{
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (element == PE_FrameLineEdit && qstyleoption_cast<const QStyleOptionFrame*>(option) && CopiesExactly(*painter))
        painter->drawImage(option->rect.topLeft(), textBoxFrame(*option, widget));
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

const QImage& ClassicStyle::textBoxFrame(const QStyleOption& option, const QWidget* widget) const
{
    const auto& shown = *qstyleoption_cast<const QStyleOptionFrame*>(&option);
    // Palettes of the same cache key hold the same colours.
    const FrameKey key{shown.rect.size(),   int(shown.state),      shown.lineWidth,      shown.midLineWidth,
                       int(shown.features), int(shown.frameShape), int(shown.direction), shown.palette.cacheKey()};
    if (const auto found = mTextBoxFrames.constFind(key); found != mTextBoxFrames.cend())
        return *found;
    if (mTextBoxFrames.size() >= kMostFrames)
        mTextBoxFrames.clear();
    QStyleOptionFrame frame = shown;
    QImage image(frame.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    frame.rect.moveTopLeft(QPoint(0, 0));
    QPainter painter(&image);
    baseStyle()->drawPrimitive(PE_FrameLineEdit, &frame, &painter, widget);
    painter.end();
    return *mTextBoxFrames.insert(key, image);
}

} // namespace forms
