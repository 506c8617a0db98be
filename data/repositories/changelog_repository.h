#pragma once

#include "data/repositories/base_repository.h"

#include <QString>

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

private:
    ApiClient m_publicClient;
};
