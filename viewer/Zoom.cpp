/*
 * Converts zoomed sizes to scroll ranges, and caps the zoom so the zoomed picture stays within
 * ZoomedLimit.
 */
#include "Zoom.h"

#include "vb/Numbers.h"

#include <algorithm>

namespace viewer {

int16_t ScrollMaximum(double zoomed, double shown) { return vb::CInt(zoomed - shown); }

int16_t LimitedMaximum(int16_t maximum, double size)
{
    if (maximum / 100.0 * size <= ZoomedLimit)
        return maximum;
    return std::max<int16_t>(1, vb::CInt(ZoomedLimit / size * 100));
}

} // namespace viewer
