#pragma once

#include "data/models/integration.h"
#include "data/repositories/base_repository.h"

#include <QString>
#include <qcorotask.h>

/**
 * The catalogue of integrations and the pinning of one to the sidebar. Both live one path level above the mobile
 * API ("/../integrations" from a base ending in "/api/mobile" reaches "/api/integrations"), with the same token.
 * Holds nothing between calls.
 */
class IntegrationsRepository : public BaseRepository {
public:
    explicit IntegrationsRepository(ApiClient& client);

    /** GET "/../integrations" with "locale": the language code. */
    QCoro::Task<IntegrationsCatalog> catalog(QString locale);
    /** POST "/../integrations/<slug>/pin" with "{}", the slug as one path segment; whether it is pinned now (false when the answer does not say);
     *  an answer with "success" false fails with its message. */
    QCoro::Task<bool> togglePin(QString slug);
};
