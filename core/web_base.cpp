/*
 * Serves the build's address unless a process-wide override is set.
 */
#include "core/web_base.h"

#include "build_config.h"

namespace {
QString& overridden()
{
    static QString url;
    return url;
}
}

namespace WebBase {

QString url()
{
    QString base = overridden().isEmpty() ? QString::fromUtf8(ORVANTIS_WEB_BASE_URL) : overridden();
    // Repeated trailing slashes all go, an override's included.
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

void overrideForTests(const QString& url)
{
    overridden() = url;
}

}
