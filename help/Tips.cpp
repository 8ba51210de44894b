/*
 * Holds the tip table and finds a tip by its exact title, which is the text that topics and hot
 * spots pass to ShowTip.
 */
#include "Tips.h"

#include <array>

namespace help {

namespace {

constexpr std::array<Tip, 8> kTips{{
    {"System Colors", "tipSystem.jpg", 405, true},
    {"Common Formats", "tipFormat.jpg", 1205, true},
    {"CMYK Color", "tipCMYK.jpg", 605, true},
    {"Html Colors", "tipHTML.jpg", 755, false},
    {"Decimal Code", "tipDecimal.jpg", 805, true},
    {"Pantone Colors", "tipPantone.jpg", 755, false},
    {"Safe Pallette", "tipSafe.jpg", 805, true},
    {"Read Me File", "tipRead.jpg", 805, false},
}};

} // namespace

std::span<const Tip> Tips() { return kTips; }

const Tip* FindTip(const QString& title)
{
    for (const Tip& tip : kTips) {
        // The match is exact and case-sensitive, so a title must be spelled as it is in the table,
        // Pallette included.
        if (title == QLatin1String(tip.title))
            return &tip;
    }
    return nullptr;
}

} // namespace help
