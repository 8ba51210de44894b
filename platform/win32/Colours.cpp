#include "Colours.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace win32 {

namespace {

// Where a system colour comes from: a palette role, or (NoRole) the classic
// Windows value for the elements a desktop palette has no role for.
struct SysColourSource {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    QRgb classic;
};

constexpr QPalette::ColorGroup Active = QPalette::Active;

constexpr SysColourSource Classic(int r, int g, int b) { return {Active, QPalette::NoRole, qRgb(r, g, b)}; }
constexpr SysColourSource Role(QPalette::ColorRole role, QPalette::ColorGroup group = Active)
{
    return {group, role, 0};
}

constexpr std::array<SysColourSource, 25> SysColourSources = {{
    Classic(212, 208, 200), // COLOR_SCROLLBAR
    Classic(58, 110, 165), // COLOR_BACKGROUND
    Role(QPalette::Highlight), // COLOR_ACTIVECAPTION
    Classic(128, 128, 128), // COLOR_INACTIVECAPTION
    Role(QPalette::Window), // COLOR_MENU
    Role(QPalette::Base), // COLOR_WINDOW
    Classic(0, 0, 0), // COLOR_WINDOWFRAME
    Role(QPalette::WindowText), // COLOR_MENUTEXT
    Role(QPalette::Text), // COLOR_WINDOWTEXT
    Role(QPalette::HighlightedText), // COLOR_CAPTIONTEXT
    Classic(212, 208, 200), // COLOR_ACTIVEBORDER
    Classic(212, 208, 200), // COLOR_INACTIVEBORDER
    Role(QPalette::Dark), // COLOR_APPWORKSPACE
    Role(QPalette::Highlight), // COLOR_HIGHLIGHT
    Role(QPalette::HighlightedText), // COLOR_HIGHLIGHTTEXT
    Role(QPalette::Button), // COLOR_BTNFACE
    Role(QPalette::Dark), // COLOR_BTNSHADOW
    Role(QPalette::Text, QPalette::Disabled), // COLOR_GRAYTEXT
    Role(QPalette::ButtonText), // COLOR_BTNTEXT
    Classic(212, 208, 200), // COLOR_INACTIVECAPTIONTEXT
    Role(QPalette::Light), // COLOR_BTNHIGHLIGHT
    Role(QPalette::Shadow), // COLOR_3DDKSHADOW
    Role(QPalette::Midlight), // COLOR_3DLIGHT
    Role(QPalette::ToolTipText), // COLOR_INFOTEXT
    Role(QPalette::ToolTipBase), // COLOR_INFOBK
}};

} // namespace

int32_t GetSysColor(int index)
{
    if (index < 0 || index >= static_cast<int>(SysColourSources.size()))
        return 0;
    const SysColourSource& source = SysColourSources[index];
    if (source.role == QPalette::NoRole)
        return FromQRgb(source.classic);
    return FromQRgb(QGuiApplication::palette().color(source.group, source.role).rgb());
}

QRgb ToQRgb(int32_t colour)
{
    const auto bits = static_cast<uint32_t>(colour);
    const uint32_t value = (bits & 0x80000000u)
        ? static_cast<uint32_t>(GetSysColor(static_cast<int>(bits & 0x7FFFFFFFu)))
        : bits;
    return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int32_t FromQRgb(QRgb rgb) { return static_cast<int32_t>(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16)); }

} // namespace win32
