#include "auth_web.h"

#include "build_config.h"
#include "core/platform/url_opener.h"

using namespace Qt::StringLiterals;

namespace {

QUrl joined(QString base, const QString& path)
{
    while (base.endsWith(u'/'))
        base.chop(1);
    return QUrl(base + (path.startsWith(u'/') ? path : u'/' + path));
}

} // namespace

QUrl AuthWeb::webUrl(const QString& path)
{
    return joined(QStringLiteral(ORVANTIS_WEB_BASE_URL), path);
}

QUrl AuthWeb::siteUrl(const QString& path)
{
    return joined(QStringLiteral(ORVANTIS_SITE_BASE_URL), path);
}

bool AuthWeb::openWebUrl(UrlOpenerHolder* opener, const QUrl& url)
{
    return opener && openWebUrl(opener->opener(), url);
}

bool AuthWeb::openWebUrl(UrlOpener& opener, const QUrl& url)
{
    try {
        return opener.openExternal(url);
    } catch (...) {
        return false;
    }
}

bool AuthWeb::openWebAddress(UrlOpenerHolder* opener, const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return false;
    return openWebUrl(opener, url);
}

bool AuthWeb::openWebPath(UrlOpenerHolder* opener, const QString& path)
{
    return openWebUrl(opener, webUrl(path));
}

bool AuthWeb::openTermsOfSale(UrlOpenerHolder* opener)
{
    return openWebUrl(opener, siteUrl(QString(termsOfSalePath)));
}

#include "moc_auth_web.cpp"
