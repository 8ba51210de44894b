/*
 * Holds one theme icon's SVG text, checked once on loading, and draws it with QSvgRenderer after
 * replacing the colour of its ColorScheme-Text class with the caller's ink. paint scales the
 * icon's 24-pixel canvas so that its central 16-pixel glyph area lands on the requested rectangle.
 */
#include "ThemeIcon.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <stdexcept>
#include <utility>

namespace {

// The theme's 24-pixel icons keep their glyph within the central 16 pixels.
constexpr qreal kCanvas = 24;
constexpr qreal kGlyph = 16;

} // namespace

ThemeIcon::ThemeIcon(QByteArray svg)
    : m_svg(std::move(svg))
{
}

ThemeIcon ThemeIcon::load(const QString& themeFolder, const QString& name)
{
    const QString path = QStringLiteral("%1/24x24/actions/%2.svg").arg(themeFolder, name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("icon %1 not found: %2").arg(name, path).toStdString());
    QByteArray svg = file.readAll();
    if (!QSvgRenderer(svg).isValid())
        throw std::runtime_error(QStringLiteral("icon %1 is not valid SVG: %2").arg(name, path).toStdString());
    return ThemeIcon(std::move(svg));
}

// The theme colours its monochrome parts through the stylesheet class ColorScheme-Text.
QByteArray ThemeIcon::inked(const QColor& ink) const
{
    // Captures everything up to the colour value so the replacement keeps it and swaps only the
    // six hex digits; when nothing matches, the SVG comes back unchanged.
    static const QRegularExpression textColour(
        QStringLiteral(R"((\.ColorScheme-Text\s*\{\s*color:\s*)#[0-9a-fA-F]{6})"));
    QString svg = QString::fromUtf8(m_svg);
    svg.replace(textColour, QStringLiteral("\\1") + ink.name());
    return svg.toUtf8();
}

void ThemeIcon::paint(QPainter& painter, const QRectF& glyph, const QColor& ink) const
{
    QSvgRenderer renderer(inked(ink));
    const qreal scale = glyph.width() / kGlyph;
    // The canvas's 4-unit border, scaled: a 21.76-wide glyph gives scale 1.36 and margin 5.44, so
    // the icon is rendered into a 32.64-wide square.
    const qreal margin = (kCanvas - kGlyph) / 2 * scale;
    renderer.render(&painter, glyph.adjusted(-margin, -margin, margin, margin));
}
