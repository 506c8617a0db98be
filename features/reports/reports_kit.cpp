#include "reports_kit.h"

#include "build_config.h"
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
    const QUrl url(QString::fromUtf8(ORVANTIS_WEB_BASE_URL));
    return url.host().isEmpty() ? QString::fromUtf8(ORVANTIS_WEB_BASE_URL) : url.host();
}

#include "moc_reports_kit.cpp"
