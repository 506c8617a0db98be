#include "service_holders.h"

PrefsHolder::PrefsHolder(Prefs& prefs, QObject* parent)
    : QObject(parent)
    , m_prefs(&prefs)
{
}

RepositoriesHolder::RepositoriesHolder(Repositories& repositories, QObject* parent)
    : QObject(parent)
    , m_repositories(&repositories)
{
}

UrlOpenerHolder::UrlOpenerHolder(UrlOpener& opener, QObject* parent)
    : QObject(parent)
    , m_opener(&opener)
{
}

#include "moc_service_holders.cpp"
