#pragma once
// The viewer's zoom rules: sizes in twips, zoom values in percent.

#include <cstdint>

namespace viewer {

// The viewport the shown image is cut to, and the zoom bar's maximum.
constexpr double ViewportWidth = 4125;
constexpr double ViewportHeight = 3490;
constexpr int16_t ZoomMaximum = 500;
// How large the zoomed picture may grow.
constexpr double ZoomedLimit = 32000;

// `size` at `zoom` percent.
constexpr double Zoomed(int16_t zoom, double size) { return zoom / 100.0 * size; }

// The part of a zoomed size that the viewport shows.
constexpr double Shown(double zoomed, double viewport) { return zoomed > viewport ? viewport : zoomed; }

// The scroll range over what the viewport does not show, rounded half to even.
int16_t ScrollMaximum(double zoomed, double shown);

// The zoom bar's maximum once `size` (one side of the unzoomed picture) is
// taken into account: lowered so that the zoomed side stays within the limit
// (the rounding may pass it by a few twips). It may fall below the bar's
// minimum, which a picture wider than 640000 twips takes it to, but not to 0,
// which a side over 6,400,000 twips would round to: the zoom divides by it.
int16_t LimitedMaximum(int16_t maximum, double size);

} // namespace viewer
