/*
 * Resolves a notification to a path by trying record keys in its data and words in its type's slug
 * in a fixed order, with its link as the last resort; the first match wins. Data values are
 * percent-encoded before they join a path, while a link is checked for host and scheme and then
 * mapped by prefix. Nothing is stored between calls.
 */
#include "notification_target_path.h"

#include "app/shell/shell_links.h"

#include <QJsonValue>
#include <QUrl>

#include <array>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

/** A value's text form: a whole number in decimal digits, a text as it is. */
QString notificationValueText(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        // The bound keeps the cast to qint64 defined and stays under 2^53, where whole doubles are
        // exact. So 42.0 gives "42", while 1.5 takes the 17-digit form below.
        if (std::isfinite(number) && std::trunc(number) == number && std::abs(number) < 9.0e15)
            return QString::number(qint64(number));
        return QString::number(number, 'g', 17);
    }
    if (value.isString())
        return value.toString();
    return value.toVariant().toString();
}

/** The value under the key as one path segment; none when the key is absent or null (an empty text is present). */
std::optional<QString> notificationSegment(const QJsonObject& data, QLatin1StringView key)
{
    const QJsonValue value = data.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    // The encoding covers "/", "?" and "#" too: "a/b" becomes "a%2Fb" and cannot add a segment or
    // start a query.
    return QString::fromUtf8(QUrl::toPercentEncoding(notificationValueText(value)));
}

std::optional<QString> notificationUrlPath(const QString& actionUrl, const QString& serviceDomain)
{
    const QUrl url(actionUrl.trimmed(), QUrl::TolerantMode);
    if (!url.isValid())
        return std::nullopt;
    // A link without a host, such as "/profile", passes this test and is judged by its scheme and
    // path.
    if (!url.host().isEmpty() && !ShellLinks::hostInDomain(url.host(), serviceDomain))
        return std::nullopt;
    // A link with a scheme other than the web's, or a host-less one with a scheme, is no page of the service.
    if (!url.scheme().isEmpty() && url.scheme() != "http"_L1 && url.scheme() != "https"_L1)
        return std::nullopt;
    // Taking the path alone drops the link's query and fragment.
    const QString path = url.path(QUrl::FullyEncoded);
    static const std::array<std::pair<QLatin1StringView, QLatin1StringView>, 7> prefixes { {
        { "/documents"_L1, {} },
        { "/integrations"_L1, "/integrations"_L1 },
        { "/messenger"_L1, {} },
        { "/transactions"_L1, "/transactions/listing"_L1 },
        { "/settings"_L1, "/settings/shop/edit"_L1 },
        { "/profile"_L1, "/profile/edit"_L1 },
        { "/bank"_L1, "/bank-sync"_L1 },
    } };
    // An empty target keeps the link's own path: "/documents/7" stays as it is, while
    // "/settings/users" becomes "/settings/shop/edit".
    for (const auto& [prefix, target] : prefixes) {
        if (path.startsWith(prefix))
            return target.isEmpty() ? path : QString(target);
    }
    if (path.isEmpty() || path == "/"_L1)
        return std::nullopt;
    return path;
}

} // namespace

std::optional<QString> notificationTargetPath(const AppNotification& notification)
{
    return notificationTargetPath(notification, ShellLinks::webDomain());
}

std::optional<QString> notificationTargetPath(const AppNotification& notification, const QString& serviceDomain)
{
    const QJsonObject& data = notification.data;
    const QString slug = notification.type ? notification.type->slug : QString();
    // The order matters when several keys are present: data with both a document_id and a
    // ticket_id opens the document.
    if (const auto id = notificationSegment(data, "document_id"_L1))
        return u"/documents/"_s + *id;
    if (const auto id = notificationSegment(data, "invoice_id"_L1))
        return u"/documents/"_s + *id;
    // Here the key only has to be present; its value does not enter the path.
    if (notificationSegment(data, "ticket_id"_L1) || slug.startsWith("ticket"_L1))
        return u"/support"_s;
    if (const auto id = notificationSegment(data, "conversation_id"_L1))
        return u"/messenger/"_s + *id;
    if (const auto id = notificationSegment(data, "customer_id"_L1))
        return u"/customers/"_s + *id;
    if (const auto id = notificationSegment(data, "supplier_id"_L1))
        return u"/suppliers/"_s + *id;
    if (notificationSegment(data, "transaction_id"_L1) || slug.contains("payment"_L1))
        return u"/transactions/listing"_s;
    if (slug.contains("peppol"_L1))
        return u"/peppol/inbox"_s;
    if (notification.url && !notification.url->isEmpty())
        return notificationUrlPath(*notification.url, serviceDomain);
    return std::nullopt;
}
