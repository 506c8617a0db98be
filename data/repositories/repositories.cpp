/*
 * Passes the shared client to the listed repositories, with the preferences going to the legal one
 * as well, and empties the cached lists on request.
 */
#include "data/repositories/repositories.h"

Repositories::Repositories(ApiClient& client, Prefs& prefs)
    : client(client)
    , auth(client)
    , documents(client)
    , customers(client)
    , suppliers(client)
    , products(client)
    , bank(client)
    , peppol(client)
    , messenger(client)
    , notifications(client)
    , settings(client)
    , sidebar(client)
    , reference(client)
    , changelog(client)
    , agenda(client)
    , ocr(client)
    , hr(client)
    , customerGroups(client)
    , storeLocations(client)
    , legal(client, prefs)
    , apiKeys(client)
    , tags(client)
    , stock(client)
{
}

void Repositories::clearCaches()
{
    // Shop data memoised in another repository has to be cleared here too.
    reference.clearCache();
    tags.clearShopCaches();
}
