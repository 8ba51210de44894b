#pragma once
// The links page's web addresses, and the one way they are opened.

#include <QString>

#include <array>

namespace help {

// Web link 1 to web link 5, one per link label of the links page.
const std::array<QString, 5>& WebLinks();

// True only for one of the five addresses above, each an http or https
// address: nothing else ever reaches the desktop's URL handler.
bool IsWebLink(const QString& address);

// Hands a web link to the desktop's browser; any other address is refused.
// Returns whether it was handed over.
bool OpenWebLink(const QString& address);

} // namespace help
