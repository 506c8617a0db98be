#include "auth_web.h"

#include "app/app_services.h"
#include "build_config.h"
#include "core/platform/url_opener.h"

using namespace Qt::StringLiterals;

QUrl AuthWeb::webUrl(const QString& path)
{
    QString base = QStringLiteral(ORVANTIS_WEB_BASE_URL);
    while (base.endsWith(u'/'))
        base.chop(1);
    return QUrl(base + (path.startsWith(u'/') ? path : u'/' + path));
}

bool AuthWeb::openWebUrl(UrlOpenerHolder* opener, const QUrl& url)
{
    try {
        return opener && opener->opener().openExternal(url);
    } catch (...) {
        return false;
    }
}

bool AuthWeb::openWebPath(UrlOpenerHolder* opener, const QString& path)
{
    return openWebUrl(opener, webUrl(path));
}

#include "moc_auth_web.cpp"
