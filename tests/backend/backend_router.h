#pragma once

#include "demo_data.h"
#include "recorded_request.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/** The JSON text of any JSON value (scalars included), compact. */
[[nodiscard]] QByteArray jsonBytes(const QJsonValue& value);

/** A one-page A4 PDF whose page draws `contentStream` in Helvetica (font /F1), WinAnsi-encoded when told. */
[[nodiscard]] QByteArray onePagePdf(const QByteArray& contentStream, bool winAnsiEncoding = false);

/** An answer of a route: status, body and content type. */
struct Reply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";

    [[nodiscard]] static Reply json(int status, const QJsonValue& body);
    [[nodiscard]] static Reply json(const QJsonValue& body) { return json(200, body); }
    [[nodiscard]] static Reply bytes(int status, QByteArray body, QByteArray contentType);
    // {"message": message} with "code" when one is given.
    [[nodiscard]] static Reply error(int status, const QString& message, const QString& code = {});
    [[nodiscard]] static Reply notFound(); // 404 {"message": "Not found."}
    [[nodiscard]] static Reply unauthenticated(); // 401 {"message": "Unauthenticated."}
};

/** What a route handler is given: the request, its path's captured groups, the data set and the signed-in user. */
struct RouteContext {
    const RecordedRequest& request;
    QStringList args {}; // the pattern's captured groups, percent-decoded
    DemoData& data;
    qint64 userId = 0; // the token's user on authenticated routes, 0 on public ones
    QString token {}; // the bearer token presented, when there is one

    [[nodiscard]] qint64 argId(qsizetype index) const; // a captured group as an integer, 0 when it is not one
    [[nodiscard]] qint64 currentShopId() const; // the signed-in user's default shop, else their first; 0 when none
    [[nodiscard]] QJsonObject body() const { return request.json(); }
    /** A positive whole number of the query, else `fallback`. */
    [[nodiscard]] qint64 queryNumber(QStringView key, qint64 fallback) const;
    /** The rows of a collection that belong to the current shop (their "shop_id"). */
    [[nodiscard]] QList<QJsonObject> shopRecords(const QString& key) const;
    /** The record of a collection when it belongs to the current shop; empty otherwise (the route answers 404). */
    [[nodiscard]] QJsonObject shopRecord(const QString& key, qint64 id) const;
};

/** Where one page of a list lies, and what the answer's "meta" block says of it. */
struct PageSlice {
    qint64 page = 1; // at most lastPage + 1: a page past the end is empty
    qint64 perPage = 1;
    qint64 total = 0;
    qint64 lastPage = 1;
    qint64 first = 0; // the page holds the rows first .. end - 1
    qint64 end = 0;

    /** Page `page` (1 when below) of `total` rows, `perPage` (at least 1) to a page. */
    [[nodiscard]] static PageSlice of(qint64 total, qint64 page, qint64 perPage);
    /** "current_page", "per_page", "last_page" and "total". */
    [[nodiscard]] QJsonObject meta() const;
    /** The page's rows of `all`, each written by `write`. */
    template <class Write> [[nodiscard]] QJsonArray rows(const QList<QJsonObject>& all, Write write) const
    {
        QJsonArray out;
        for (qint64 i = first; i < end && i < all.size(); ++i)
            out.append(write(all.at(i)));
        return out;
    }
    [[nodiscard]] QJsonArray rows(const QList<QJsonObject>& all) const
    {
        return rows(all, [](const QJsonObject& row) { return row; });
    }
};

/** The stand-in backend's routes: one table that every area's routes file fills, and the dispatch of a request to them. */
class BackendRouter {
public:
    enum class Access { Authenticated, Public };
    using Handler = std::function<Reply(RouteContext&)>;

    static constexpr QStringView apiPrefix = u"/api/mobile";

    // A route on the API: `pattern` is a regular expression of the path below "/api/mobile"
    // (for example "/customers/(\\d+)"), matched against the whole path as received.
    void get(const QString& pattern, Handler handler, Access access = Access::Authenticated);
    void post(const QString& pattern, Handler handler, Access access = Access::Authenticated);
    void put(const QString& pattern, Handler handler, Access access = Access::Authenticated);
    void patch(const QString& pattern, Handler handler, Access access = Access::Authenticated);
    void del(const QString& pattern, Handler handler, Access access = Access::Authenticated);
    // A route anywhere: `pattern` matches the whole path from its first "/".
    void add(const QString& method, const QString& pattern, Handler handler, Access access);

    // The answer of the first route whose method and pattern match; authenticated routes answer 401
    // without a valid "Authorization: Bearer <token>"; 405 when only the method differs, 404 when no pattern matches.
    [[nodiscard]] Reply dispatch(const RecordedRequest& request, DemoData& data) const;
    // Whether a route takes the request's method and path (whatever it then answers).
    [[nodiscard]] bool serves(const RecordedRequest& request) const;

    /** A route as registered: its method and the whole path's pattern (the API's prefix included). */
    struct RouteKey {
        QString method;
        QString pattern;
    };
    /** Every route, in the order they are tried. */
    [[nodiscard]] QList<RouteKey> routes() const;
    /** The route that takes the request's method and path (the first, as dispatch tries them); none when no route does. */
    [[nodiscard]] std::optional<RouteKey> routeOf(const RecordedRequest& request) const;

private:
    struct Route {
        QString method;
        QString source; // the pattern as given
        QRegularExpression pattern;
        Handler handler;
        Access access;
    };
    QList<Route> m_routes;
};

/** Fills the router with the routes of every area (backend_routes.cpp holds the list). */
void registerBackendRoutes(BackendRouter& router);
