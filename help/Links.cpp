/*
 * Keeps the links page's five web addresses and opens one only after IsWebLink finds it word for
 * word in that list and it parses strictly as an http or https URL.
 */
#include "Links.h"

#include <QDesktopServices>
#include <QUrl>

#include <algorithm>

namespace help {

const std::array<QString, 5>& WebLinks()
{
    static const std::array<QString, 5> links{
        QStringLiteral("https://en.wikipedia.org/wiki/Color_theory"),
        QStringLiteral("https://en.wikipedia.org/wiki/Web_colors"),
        QStringLiteral("https://en.wikipedia.org/wiki/Color_psychology"),
        QStringLiteral("https://en.wikipedia.org/wiki/Color_management"),
        QStringLiteral("https://www.w3.org/TR/css-color-4/"),
    };
    return links;
}

bool IsWebLink(const QString& address)
{
    const auto& links = WebLinks();
    // The exact string match comes first, so an address outside the list is never parsed.
    if (std::find(links.begin(), links.end(), address) == links.end())
        return false;
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

bool OpenWebLink(const QString& address)
{
    // Through the desktop's URL handler, never a shell: the address is never
    // part of a command line.
    if (!IsWebLink(address))
        return false;
    // The address is parsed again in the same strict mode that IsWebLink has just accepted.
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
    return true;
}

} // namespace help
