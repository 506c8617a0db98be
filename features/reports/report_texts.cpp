/*
 * Forwards the percentage and web-only texts to ReportsShared; webHost() falls back to the whole
 * WebBase::url() when QUrl finds no host.
 */
#include "report_texts.h"

#include "core/web_base.h"
#include "reports_shared.h"

#include <QUrl>

QString ReportTexts::pct(double value)
{
    return ReportsShared::pct(value);
}

QString ReportTexts::webOnly() const
{
    return ReportsShared::webOnly();
}

QString ReportTexts::webHost()
{
    const QUrl url(WebBase::url());
    return url.host().isEmpty() ? WebBase::url() : url.host();
}

#include "moc_report_texts.cpp"
