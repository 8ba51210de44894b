/*
 * Fits pictures to their slots and stacks the strip's slots and captions, each under the one
 * above.
 */
#include "Thumbnails.h"

namespace viewer {

QSizeF FitThumbnail(double width, double height, QSizeF box)
{
    if (width <= 0 || height <= 0)
        return box;
    // For example, 300 x 400 in a 1000 x 800 box gives t = 0.75 and a size of 600 x 800.
    const double t = width / height;
    if (height < width)
        return {box.width(), box.width() / t};
    return {t * box.height(), box.height()};
}

void LayOutStrip(std::array<StripSlot, SlotCount>& strip)
{
    constexpr double Gap = 20;
    for (StripSlot& slot : strip)
        slot.captionTop = slot.iconHeight + slot.iconTop + Gap;
    // The second slot counts from 60 twips, not from the first slot's top.
    strip[1].iconTop = strip[0].iconHeight + 60 + Gap + strip[0].captionHeight + Gap;
    // Each caption top is taken from its slot's top before this pass moves that slot, so a change
    // travels down one slot per pass.
    for (int i = 1; i <= SlotCount - 2; ++i)
        strip[i + 1].iconTop = strip[i].captionHeight + strip[i].captionTop + Gap;
}

} // namespace viewer
