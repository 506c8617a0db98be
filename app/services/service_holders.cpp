/*
 * Keeps a borrowed pointer: the opener must outlive the holder.
 */
#include "service_holders.h"

UrlOpenerHolder::UrlOpenerHolder(UrlOpener& opener, QObject* parent)
    : QObject(parent)
    , m_opener(&opener)
{
}

#include "moc_service_holders.cpp"
