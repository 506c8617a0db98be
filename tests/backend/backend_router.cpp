/*
 * Builds the replies of an HTTP backend, and finds the route that answers a request. Routes are
 * gathered first in one ordered table; dispatch() then walks it, fills a RouteContext with the
 * path's groups, the token and the user, and hands that to the handler. Handlers read the shared
 * DemoData through the context's helpers, which narrow the rows to the user's current shop, and
 * cut long lists with PageSlice. Order matters when registering: of two routes that take the same
 * method and path, the earlier one answers.
 */
#include "backend_router.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

// QJsonDocument takes only an object or an array at its root, so a scalar needs a detour: 5 is
// written as "[5]" and cut back to "5". An undefined value comes out as null.
QByteArray jsonBytes(const QJsonValue& value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    // A scalar: written inside a list, whose brackets are then dropped.
    const QByteArray wrapped = QJsonDocument(QJsonArray { value.isUndefined() ? QJsonValue() : value }).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

Reply Reply::json(int status, const QJsonValue& body)
{
    return Reply { status, jsonBytes(body), "application/json" };
}

Reply Reply::bytes(int status, QByteArray body, QByteArray contentType)
{
    return Reply { status, std::move(body), std::move(contentType) };
}

Reply Reply::error(int status, const QString& message, const QString& code)
{
    QJsonObject body { { u"message"_s, message } };
    if (!code.isEmpty())
        body.insert(u"code"_s, code);
    return json(status, body);
}

Reply Reply::notFound()
{
    return error(404, u"Not found."_s);
}

Reply Reply::unauthenticated()
{
    return error(401, u"Unauthenticated."_s);
}

QByteArray onePagePdf(const QByteArray& contentStream, bool winAnsiEncoding)
{
    // The position in this list gives the object number, the first being 1. The references written
    // inside ("2 0 R", "5 0 R") count on that order, so an object inserted in the middle shifts
    // them.
    const QList<QByteArray> objects {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>",
        "<< /Length " + QByteArray::number(contentStream.size()) + " >>\nstream\n" + contentStream + "\nendstream",
        winAnsiEncoding ? "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
                        : "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so that it points at the object's "N 0 obj" line.
        // The first offset is 9, the length of the header line.
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The table counts the free entry 0 as well, hence the + 1: five objects give "0 6". Each
    // entry must be exactly 20 bytes long, which is why offsets are padded to ten digits and a
    // space stands before the line end.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

qint64 RouteContext::argId(qsizetype index) const
{
    bool ok = false;
    // An index past the captured groups reads as an empty string, which fails to parse and so also
    // gives 0.
    const qint64 id = args.value(index).toLongLong(&ok);
    return ok ? id : 0;
}

qint64 RouteContext::currentShopId() const
{
    const QJsonObject user = data.user(userId);
    const qint64 shopId = user.value(u"default_shop_id"_s).toInteger();
    if (shopId != 0)
        return shopId;
    // DemoData::user() lists the shops in the order of the user's shop ids, so that order decides
    // which one is the fallback.
    const QJsonArray shops = user.value(u"shops"_s).toArray();
    return shops.isEmpty() ? 0 : shops.first().toObject().value(u"id"_s).toInteger();
}

qint64 RouteContext::queryNumber(QStringView key, qint64 fallback) const
{
    bool ok = false;
    const qint64 number = request.queryValue(key).trimmed().toLongLong(&ok);
    // "0", "-3" and "abc" all give the fallback, as does an absent key.
    return ok && number > 0 ? number : fallback;
}

QList<QJsonObject> RouteContext::shopRecords(const QString& key) const
{
    const qint64 shopId = currentShopId();
    QList<QJsonObject> out;
    for (const QJsonValue& value : data.list(key)) {
        const QJsonObject record = value.toObject();
        if (record.value(u"shop_id"_s).toInteger() == shopId)
            out.append(record);
    }
    return out;
}

QJsonObject RouteContext::shopRecord(const QString& key, qint64 id) const
{
    const QJsonObject record = data.record(key, id);
    // A record of another shop looks the same to the handler as one that does not exist.
    if (record.isEmpty() || record.value(u"shop_id"_s).toInteger() != currentShopId())
        return {};
    return record;
}

PageSlice PageSlice::of(qint64 total, qint64 page, qint64 perPage)
{
    // The fields are set in order of need: the last page comes from the corrected total and page
    // size, the offsets from the bounded page.
    PageSlice slice;
    slice.total = std::max<qint64>(0, total);
    slice.perPage = std::max<qint64>(1, perPage);
    // Division rounded up: 21 rows by 10 give (21 + 9) / 10 = 3 pages. No rows still give one
    // page.
    slice.lastPage = std::max<qint64>(1, (slice.total + slice.perPage - 1) / slice.perPage);
    // Past the last page the page is empty; the bound keeps the offsets in range.
    slice.page = std::clamp<qint64>(page, 1, slice.lastPage + 1);
    // With 21 rows by 10, page 3 covers rows 20 to 20 (end 21). Page 4 starts at 30 while its end
    // stays 21, so rows() writes nothing.
    slice.first = (slice.page - 1) * slice.perPage;
    slice.end = std::min(slice.total, slice.first + slice.perPage);
    return slice;
}

QJsonObject PageSlice::meta() const
{
    return QJsonObject { { u"current_page"_s, page }, { u"per_page"_s, perPage }, { u"last_page"_s, lastPage }, { u"total"_s, total } };
}

void BackendRouter::get(const QString& pattern, Handler handler, Access access)
{
    // Like the other shorthands, this puts the prefix before the pattern: "/customers" is stored
    // as "/api/mobile/customers".
    add(u"GET"_s, apiPrefix + pattern, std::move(handler), access);
}

void BackendRouter::post(const QString& pattern, Handler handler, Access access)
{
    add(u"POST"_s, apiPrefix + pattern, std::move(handler), access);
}

void BackendRouter::put(const QString& pattern, Handler handler, Access access)
{
    add(u"PUT"_s, apiPrefix + pattern, std::move(handler), access);
}

void BackendRouter::patch(const QString& pattern, Handler handler, Access access)
{
    add(u"PATCH"_s, apiPrefix + pattern, std::move(handler), access);
}

void BackendRouter::del(const QString& pattern, Handler handler, Access access)
{
    add(u"DELETE"_s, apiPrefix + pattern, std::move(handler), access);
}

void BackendRouter::add(const QString& method, const QString& pattern, Handler handler, Access access)
{
    // Anchoring makes the pattern cover the whole path, so "/customers" does not take
    // "/customers/5". It wraps the pattern in a group that captures nothing, which leaves the
    // numbering of the handler's arguments alone.
    QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    if (!expression.isValid())
        qFatal("stand-in backend: route pattern %s is invalid: %s", qPrintable(pattern), qPrintable(expression.errorString()));
    // The method is stored in capitals because the lookups compare it exactly.
    m_routes.append(Route { method.toUpper(), pattern, std::move(expression), std::move(handler), access });
}

bool BackendRouter::serves(const RecordedRequest& request) const
{
    const QString method = request.method == "HEAD"_L1 ? u"GET"_s : request.method;
    return std::any_of(
        m_routes.cbegin(), m_routes.cend(), [&](const Route& route) { return route.method == method && route.pattern.match(request.path).hasMatch(); });
}

QList<BackendRouter::RouteKey> BackendRouter::routes() const
{
    QList<RouteKey> out;
    out.reserve(m_routes.size());
    for (const Route& route : m_routes)
        out.append({ route.method, route.source });
    return out;
}

std::optional<BackendRouter::RouteKey> BackendRouter::routeOf(const RecordedRequest& request) const
{
    // The same method rule, order and match as in dispatch(); a change to one has to be made in
    // the other, or this names a route that does not answer.
    const QString method = request.method == "HEAD"_L1 ? u"GET"_s : request.method;
    for (const Route& route : m_routes) {
        if (route.method == method && route.pattern.match(request.path).hasMatch())
            return RouteKey { route.method, route.source };
    }
    return std::nullopt;
}

Reply BackendRouter::dispatch(const RecordedRequest& request, DemoData& data) const
{
    const QString method = request.method == "HEAD"_L1 ? u"GET"_s : request.method;
    bool pathKnown = false;
    for (const Route& route : m_routes) {
        // Matched against the path as received, so that an encoded "/" stays inside its segment.
        const QRegularExpressionMatch match = route.pattern.match(request.path);
        if (!match.hasMatch())
            continue;
        if (route.method != method) {
            // The search goes on, since a later route may have the same path with the right
            // method. The flag only matters once the table is exhausted.
            pathKnown = true;
            continue;
        }
        RouteContext context { request, {}, data };
        // Group 0 is the whole match, so the arguments start at group 1, which becomes args[0].
        // Decoding comes after matching: "a%2Fb" matches as one segment and reaches the handler as
        // "a/b".
        for (int i = 1; i <= route.pattern.captureCount(); ++i)
            context.args.append(QUrl::fromPercentEncoding(match.captured(i).toUtf8()));
        const QString authorization = request.header(u"authorization");
        // The scheme is accepted in any letter case; 7 is the length of "Bearer " with its space.
        if (authorization.startsWith("Bearer "_L1, Qt::CaseInsensitive))
            context.token = authorization.mid(7).trimmed();
        // Public routes see the token as presented but keep user 0, even when the token is a valid
        // one.
        if (route.access == Access::Authenticated) {
            context.userId = context.token.isEmpty() ? 0 : data.tokenUser(context.token);
            if (context.userId == 0)
                return Reply::unauthenticated();
        }
        // The first full match settles the answer, whatever its status: a 404 from the handler
        // does not lead to a later route.
        return route.handler(context);
    }
    return pathKnown ? Reply::error(405, u"Method not allowed."_s) : Reply::notFound();
}
