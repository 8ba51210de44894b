/*
 * Holds every page's hot-spot rows in one constant table for HotSpots to hand out.
 */
#include "HotSpots.h"

namespace help {

namespace {

constexpr HotSpot kHotSpots[] = {
#include "HotSpots.inc"
};

} // namespace

std::span<const HotSpot> HotSpots() { return kHotSpots; }

} // namespace help
