#pragma once
// The help pages' hot spots: transparent image controls over the controls of
// each page's screenshot, and what a pointer event on each one does.

#include "Topics.h"

#include <span>

namespace help {

enum class HotEvent { None, Move, Click, Release };

// OwnPage writes into its own page; HandOver leaves for the hub page and
// writes into it; PageChange shows another page; None has no handler.
enum class HotKind { None, OwnPage, HandOver, PageChange };

struct HotRect {
    int left, top, width, height; // twips in the page's picture box
};

struct HotSpot {
    Page page;
    int image; // the number of its image control, Image1 and so on
    HotRect rect;
    const char* control; // the main window's control it lies over, or the area drawn on it:
                         // "picker field", "slider", "palette boxes"
    HotEvent event;
    HotKind kind;
    const char* picture; // from "Images/Help"; null writes none
    const char* explanation; // null writes none
    const char* tipTitle; // null shows no tip
    bool startsTimer; // the tip starts its scroll
    Page target; // the page a page change shows
    const char* toolTip; // of the image control; null for none
};

// Every page's hot spots; an image control acting on two events has a row for each.
std::span<const HotSpot> HotSpots();

} // namespace help
