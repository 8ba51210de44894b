#pragma once
// The tips of the help frame's tip panel, named by their titles.

#include <QString>

#include <span>

namespace help {

struct Tip {
    const char* title;
    const char* picture; // in the program's "Images/Help" folder
    int height; // of the tip's picture box, in pixels
    bool hotSpotsStart; // whether the help pages' hot spots start its scroll
};

std::span<const Tip> Tips();

// Null for a title that names no tip.
const Tip* FindTip(const QString& title);

} // namespace help
