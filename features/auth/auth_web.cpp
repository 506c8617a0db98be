/*
 * Builds addresses on the web front end and the public site and hands them to the system browser.
 * The overloads taking a PageContext answer false on a null context and otherwise go through its
 * UrlOpener. The opening calls end in openWebUrl on the opener, where any exception becomes false.
 */
#include "auth_web.h"

#include "app/pages/page_context.h"
#include "build_config.h"
#include "core/platform/url_opener.h"
#include "core/web_base.h"

using namespace Qt::StringLiterals;

namespace {

// Leaves exactly one slash at the seam: base "host//" with "login" gives "host/login", and an
// empty path gives "host/".
QUrl joined(QString base, const QString& path)
{
    while (base.endsWith(u'/'))
        base.chop(1);
    return QUrl(base + (path.startsWith(u'/') ? path : u'/' + path));
}

} // namespace

QUrl AuthWeb::webUrl(const QString& path)
{
    return joined(WebBase::url(), path);
}

QUrl AuthWeb::siteUrl(const QString& path)
{
    return joined(QStringLiteral(ORVANTIS_SITE_BASE_URL), path);
}

bool AuthWeb::openWebUrl(PageContext* context, const QUrl& url)
{
    return context && openWebUrl(context->urlOpener(), url);
}

bool AuthWeb::openWebUrl(UrlOpener& opener, const QUrl& url)
{
    try {
        return opener.openExternal(url);
    } catch (...) {
        return false;
    }
}

bool AuthWeb::openWebAddress(PageContext* context, const QString& address)
{
    return context && openWebAddress(context->urlOpener(), address);
}

bool AuthWeb::openWebAddress(UrlOpener& opener, const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // Text without a scheme, such as "login/page", can parse as a valid URL, so relative ones are
    // refused separately.
    if (!url.isValid() || url.isRelative())
        return false;
    return openWebUrl(opener, url);
}

bool AuthWeb::openWebPath(PageContext* context, const QString& path)
{
    return openWebUrl(context, webUrl(path));
}

bool AuthWeb::openTermsOfSale(PageContext* context)
{
    return context && openTermsOfSale(context->urlOpener());
}

bool AuthWeb::openTermsOfSale(UrlOpener& opener)
{
    return openWebUrl(opener, siteUrl(QString(termsOfSalePath)));
}

#include "moc_auth_web.cpp"
