#pragma once
// The help frame's topic list: its entries in order and what choosing each does.

#include <QString>

#include <span>

namespace help {

// The windows that share the right side of the help frame.
enum class Page { None, Help1, Help2, Help3, Help4, Info };

enum class TipAction { Leave, Hide, Show };

struct Topic {
    const char* entry; // the text in the list, blanks included
    Page page; // made visible, the others hidden; None hides all
    const char* picture; // into the page's picture, from "Images/Help"; null leaves it
    const char* explanation; // into the page's explanation; null leaves it
    bool prompt; // the prompt picture shown, else hidden
    TipAction tip;
    const char* tipTitle; // for TipAction::Show
};

std::span<const Topic> Topics();

// The first topic whose entry equals `text` exactly; null for none.
const Topic* FindTopic(const QString& text);

} // namespace help
