/*
 * Builds the web addresses the shell opens and decides where a notification's link leads: to a
 * page of the application, to an outside address, or nowhere. The domain test compares whole host
 * labels, and the builders trim slashes so that parts join with exactly one.
 */
#include "shell_links.h"

#include "build_config.h"
#include "core/web_base.h"

using namespace Qt::StringLiterals;

namespace ShellLinks {

QString webBaseUrl()
{
    QString base = WebBase::url();
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

QString webDomain()
{
    return QUrl(webBaseUrl()).host();
}

bool hostInDomain(const QString& host, const QString& domain)
{
    if (host.isEmpty() || domain.isEmpty())
        return false;
    const QString h = host.toLower();
    const QString d = domain.toLower();
    // "evil-orvantis.test" must not pass for "orvantis.test": only the domain or a subdomain does.
    return h == d || h.endsWith(u'.' + d);
}

// Returns the target as constructed when the link is refused: empty text, an invalid URL, or a
// scheme other than http and https.
NotificationLinkTarget resolveNotificationLink(const QString& actionUrl, const QString& domain)
{
    NotificationLinkTarget target;
    const QString text = actionUrl.trimmed();
    if (text.isEmpty())
        return target;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return target;
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == "http"_L1 || scheme == "https"_L1;
    // Without a host and a scheme the text is a path of the application, which needs no domain
    // check.
    if (url.host().isEmpty()) {
        // A path of the application; a scheme without a host ("mailto:", "javascript:") is refused.
        if (!scheme.isEmpty())
            return target;
    } else if (!web) {
        return target;
    } else if (!hostInDomain(url.host(), domain)) {
        target.kind = NotificationLinkTarget::Kind::external;
        target.url = url;
        return target;
    }
    // Just the path is kept for a link inside the application: "/orders/5?tab=1" leads to
    // "/orders/5". A link to the bare domain opens the dashboard, and "orders/5" gains its leading
    // slash.
    QString path = url.path();
    if (path.isEmpty())
        path = u"/dashboard"_s;
    if (!path.startsWith(u'/'))
        path.prepend(u'/');
    target.kind = NotificationLinkTarget::Kind::inApp;
    target.path = path;
    return target;
}

QUrl webPageUrl(const QString& base, const QString& path, const QString& query)
{
    QString text = base;
    while (text.endsWith(u'/'))
        text.chop(1);
    // Takes the path with or without a leading slash: "orders" and "/orders" give the same
    // address.
    text += path.startsWith(u'/') ? path : u'/' + path;
    if (!query.isEmpty())
        text += u'?' + query;
    return QUrl(text);
}

// Gives nothing for a missing or blank path and returns a full web address as it is. Otherwise
// "/logos/a.png" and "logos/a.png" both become "/storage/logos/a.png" under the base.
std::optional<QUrl> storageUrl(const std::optional<QString>& path, const QString& base)
{
    if (!path || path->trimmed().isEmpty())
        return std::nullopt;
    const QString& p = *path;
    if (p.startsWith("http"_L1))
        return QUrl(p);
    QString rest = p;
    if (rest.startsWith(u'/'))
        rest.remove(0, 1);
    QString root = base;
    while (root.endsWith(u'/'))
        root.chop(1);
    return QUrl(root + "/storage/"_L1 + rest);
}

} // namespace ShellLinks
