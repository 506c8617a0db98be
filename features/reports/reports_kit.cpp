/*
 * Gives QML static helpers that forward to ReportsShared and ReportsPageState and keep no state.
 */
#include "reports_kit.h"

#include "build_config.h"
#include "core/web_base.h"
#include "reports_page_state.h"
#include "reports_shared.h"

#include <QUrl>

QString ReportsKit::pct(double value)
{
    return ReportsShared::pct(value);
}

QString ReportsKit::num(double value)
{
    return ReportsShared::num(value);
}

QString ReportsKit::webOnly()
{
    return ReportsShared::webOnly();
}

QVariantMap ReportsKit::paymentIcon(const QString& label)
{
    return ReportsPageState::paymentIcon(label);
}

QString ReportsKit::webHost()
{
    const QUrl url(WebBase::url());
    // A setting written without a scheme parses as a path with an empty host, so it is returned
    // whole.
    return url.host().isEmpty() ? WebBase::url() : url.host();
}

#include "moc_reports_kit.cpp"
