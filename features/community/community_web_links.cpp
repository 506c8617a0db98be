/*
 * Gives QML two static helpers for web-only views, one making a path into a full web address, the
 * other passing on the notice.
 */
#include "community_web_links.h"

#include "app/shell/shell_links.h"
#include "community_membership.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QString CommunityWebLinks::webUrl(const QString& path)
{
    return ShellLinks::webPageUrl(ShellLinks::webBaseUrl(), path).toString();
}

void CommunityWebLinks::webOnlyToast(PageContext* context, const QString& label)
{
    communityWebOnlyToast(context, label);
}

#include "moc_community_web_links.cpp"
