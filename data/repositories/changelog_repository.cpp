#include "data/repositories/changelog_repository.h"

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
    const QRegularExpressionMatch match = trailingMobile.match(url);
    if (match.hasMatch())
        url.remove(match.capturedStart(), match.capturedLength());
    return url;
}
