/*
 * Filters addresses by scheme before handing them to the desktop, with openUrl as the one step a
 * subclass supplies.
 */
#include "core/platform/url_opener.h"

#include <QDesktopServices>

using namespace Qt::StringLiterals;

bool isWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http"_L1 || scheme == "https"_L1) && !url.host().isEmpty();
}

bool isContactUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // These schemes have no host, so the path must hold the recipient or number: a bare "mailto:"
    // is refused.
    return url.isValid() && (scheme == "mailto"_L1 || scheme == "tel"_L1) && !url.path().trimmed().isEmpty();
}

bool UrlOpener::openAddress(const QUrl& url)
{
    if (!isWebUrl(url) && !isContactUrl(url))
        return false;
    return openUrl(url);
}

bool UrlOpener::openExternal(const QUrl& url)
{
    if (!isWebUrl(url))
        return false;
    return openUrl(url);
}

bool UrlOpener::openLocalFile(const QString& path)
{
    // Skips the scheme checks, which would refuse a file URL.
    return openUrl(QUrl::fromLocalFile(path));
}

bool DesktopUrlOpener::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
