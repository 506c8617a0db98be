/*
 * Builds the web address of an application path and opens it.
 */
#include "community_directory_state.h"

#include "community_membership.h"

void CommunityDirectoryState::openOnWeb(const QString& path) const
{
    openUrl(communityWebUrl(path));
}

#include "moc_community_directory_state.cpp"
