/*
 * Reads the release notes through a second client that takes over the shared client's network
 * object and time limits. Its base URL is derived once, in the constructor.
 */
#include "data/repositories/changelog_repository.h"

#include "data/models/json_helpers.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

ChangelogRepository::ChangelogRepository(ApiClient& client)
    : BaseRepository(client)
    , m_publicClient(client.network(), publicBaseUrl(client.baseUrl()))
{
    m_publicClient.setTimeLimits(client.timeLimits());
}

QString ChangelogRepository::publicBaseUrl(const QString& apiBaseUrl)
{
    static const QRegularExpression trailingMobile(u"/mobile/?$"_s);
    QString url = apiBaseUrl;
    // The pattern is anchored at the end: "host/api/mobile/" becomes "host/api", while
    // "host/mobile/v2" stays as it is.
    const QRegularExpressionMatch match = trailingMobile.match(url);
    if (match.hasMatch())
        url.remove(match.capturedStart(), match.capturedLength());
    return url;
}

QCoro::Task<QList<AppVersion>> ChangelogRepository::versions(std::optional<QString> locale)
{
    // Without a locale the value is an invalid QVariant, which clean drops.
    const ApiQuery query = clean(ApiQuery { { u"platform"_s, u"web"_s }, { u"locale"_s, locale ? QVariant(*locale) : QVariant() } });
    const QJsonObject answer = co_await m_publicClient.get(u"/app-versions"_s, query);
    co_return JsonHelpers::readRows<AppVersion>(rows(answer, { u"versions"_s, u"data"_s }), AppVersion::fromJson);
}
