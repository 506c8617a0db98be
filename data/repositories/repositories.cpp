#include "data/repositories/repositories.h"

Repositories::Repositories(ApiClient& client, Prefs& prefs)
    : client(client)
    , auth(client)
    , documents(client)
    , bank(client)
    , notifications(client)
    , sidebar(client)
    , reference(client)
    , changelog(client)
    , legal(client, prefs)
{
}

void Repositories::clearCaches()
{
    reference.clearCache();
}
