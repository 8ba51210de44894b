#pragma once
// The thumbnail strip's rules: how a picture fits its slot and where the
// strip and their captions stand. Sizes and places in twips.

#include <QSizeF>

#include <array>

namespace viewer {

constexpr int SlotCount = 8;

// The slot of a picture `width` x `height` (any unit) in a box: a picture
// wider than high takes the box's width, any other its height, and keeps its
// proportions, so a picture only slightly wider than high ends taller than
// the box. A picture of no size takes the box.
QSizeF FitThumbnail(double width, double height, QSizeF box);

struct StripSlot {
    double iconTop;
    double iconHeight;
    double captionTop;
    double captionHeight;
};

// One pass of the strip's layout: each caption under its slot, each slot
// under the caption above. The first slot keeps its top. Run after each slot
// is filled, the strip ends laid out from the strip above.
void LayOutStrip(std::array<StripSlot, SlotCount>& strip);

} // namespace viewer
