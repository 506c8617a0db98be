#include "auth_web.h"

#include "app/app_services.h"
#include "build_config.h"
#include "core/platform/url_opener.h"

using namespace Qt::StringLiterals;

namespace {
UrlOpener* s_opener = nullptr;

UrlOpener* opener()
{
    if (s_opener)
        return s_opener;
    AppServices* services = AppServices::instance();
    return services ? &services->urlOpener() : nullptr;
}
}

QUrl AuthWeb::webUrl(const QString& path)
{
    QString base = QStringLiteral(ORVANTIS_WEB_BASE_URL);
    while (base.endsWith(u'/'))
        base.chop(1);
    return QUrl(base + (path.startsWith(u'/') ? path : u'/' + path));
}

bool AuthWeb::openWebUrl(const QUrl& url)
{
    UrlOpener* target = opener();
    try {
        return target && target->openExternal(url);
    } catch (...) {
        return false;
    }
}

bool AuthWeb::openWebPath(const QString& path)
{
    return openWebUrl(webUrl(path));
}

void AuthWeb::setUrlOpener(UrlOpener* opener)
{
    s_opener = opener;
}

#include "moc_auth_web.cpp"
