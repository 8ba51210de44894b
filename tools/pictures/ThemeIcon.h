#pragma once

// An icon of a freedesktop icon theme, drawn from the theme's own SVG file.

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

class ThemeIcon {
public:
    // Reads <themeFolder>/24x24/actions/<name>.svg; throws std::runtime_error if it is missing
    // or not SVG.
    static ThemeIcon load(const QString& themeFolder, const QString& name);

    // Draws the icon's 16-pixel glyph grid onto `glyph`, its text-coloured parts in `ink`;
    // parts with colours of their own keep them.
    void paint(QPainter& painter, const QRectF& glyph, const QColor& ink) const;

private:
    explicit ThemeIcon(QByteArray svg);
    QByteArray inked(const QColor& ink) const;

    QByteArray m_svg;
};
