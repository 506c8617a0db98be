#pragma once

#include "data/models/app_version.h"
#include "data/repositories/base_repository.h"

#include <QList>
#include <QString>
#include <qcorotask.h>

#include <optional>

/**
 * The release notes. Besides the shared client it owns a public one on the API base URL without its
 * trailing "/mobile", which never carries a token.
 */
class ChangelogRepository : public BaseRepository {
public:
    explicit ChangelogRepository(ApiClient& client);

    /** The public base URL: the first match of "/mobile/?$" removed from the shared one. */
    [[nodiscard]] static QString publicBaseUrl(const QString& apiBaseUrl);

    [[nodiscard]] ApiClient& publicClient() { return m_publicClient; }

    /** GET "/app-versions" on the public client with "platform" = "web" and the locale (left out when none):
     *  the releases under "versions", else "data", in the answer's order. */
    QCoro::Task<QList<AppVersion>> versions(std::optional<QString> locale);

private:
    ApiClient m_publicClient;
};
