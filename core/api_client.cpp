#include "core/api_client.h"

#include "core/http_exchange.h"
#include "core/i18n.h"
#include "core/json_key_order.h"
#include "core/json_values.h"
#include "core/off_thread.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QPromise>
#include <QStringDecoder>
#include <QUuid>
#include <qcorofuture.h>

using namespace Qt::StringLiterals;

ApiClient::ApiClient(QNetworkAccessManager* network, QString baseUrl)
    : m_network(network)
    , m_baseUrl(std::move(baseUrl))
{
}

QUrl ApiClient::uri(const QString& path, const std::optional<ApiQuery>& query) const
{
    QUrl url(m_baseUrl + path);
    url = url.adjusted(QUrl::NormalizePathSegments);
    if (query && !query->isEmpty())
        url.setQuery(query->toFormEncoded(), QUrl::StrictMode);
    else
        url.setQuery(QString());
    return url;
}

void ApiClient::setAuthorization(QNetworkRequest& request) const
{
    // The token goes to the API's own host and nowhere else.
    const QUrl base(m_baseUrl);
    if (m_token && request.url().host() == base.host() && request.url().port() == base.port())
        request.setRawHeader("Authorization", "Bearer " + m_token->toUtf8());
}

QNetworkRequest ApiClient::jsonRequest(const QUrl& url) const
{
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Content-Type", "application/json");
    setAuthorization(request);
    return request;
}

namespace {
// Whether a JSON text holds a raw control character inside a string: JSON requires those escaped, so such a text is
// not JSON, though Qt's parser takes it.
bool rawControlInString(const QByteArray& body)
{
    bool inString = false;
    bool escaped = false;
    for (const char c : body) {
        if (!inString) {
            inString = c == '"';
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x20)
            return true;
        if (escaped)
            escaped = false;
        else if (c == '\\')
            escaped = true;
        else if (c == '"')
            inString = false;
    }
    return false;
}
}

QJsonObject ApiClient::decode(int status, const QByteArray& body)
{
    QJsonObject result;
    bool readable = false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(body);
    if (!utf8.hasError() && !body.isEmpty()) {
        // Parsing inside a one-item list also accepts a bare text, number, boolean or null.
        QJsonParseError error {};
        const QJsonDocument document = QJsonDocument::fromJson('[' + body + ']', &error);
        if (error.error == QJsonParseError::NoError && document.array().size() == 1 && !rawControlInString(body)) {
            const QJsonValue value = document.array().first();
            readable = true;
            if (value.isObject()) {
                result = value.toObject();
                JsonKeyOrder::remember(result, body);
            } else
                result.insert("data"_L1, value);
        }
    }
    if (status < 400) {
        // An empty success is an empty object; a success whose body cannot be read is a failure,
        // never shown as if the backend had answered with no data.
        if (!readable && status >= 200 && status < 300 && !body.trimmed().isEmpty())
            throw ApiException(status, zvTr(u"La réponse du serveur est illisible."_s));
        // A redirect is not followed (see performExchange): one without a JSON answer (a captive portal, a proxy that
        // sends elsewhere) brought no data, and says so.
        if (!readable && status >= 300)
            throw ApiException(status, zvTr(u"Le serveur a renvoyé vers une autre adresse ({status}) sans réponse."_s, { { u"status"_s, status } }));
        return result;
    }

    const QJsonValue message = result.value("message"_L1);
    QString text400 = message.isString() ? message.toString() : zvTr(u"Erreur serveur ({status})"_s, { { u"status"_s, status } });
    std::optional<QString> code;
    const QJsonValue codeValue = result.value("code"_L1);
    if (!codeValue.isNull() && !codeValue.isUndefined())
        code = jsonTextForm(codeValue);
    throw ApiException(status, std::move(text400), std::move(code), std::move(result));
}

QCoro::Task<QJsonObject> ApiClient::sendJson(QByteArray verb, QString path, std::optional<ApiQuery> query, std::optional<QByteArray> body)
{
    if (verb != "GET") {
        m_sharedReads->byKey.clear();
        if (m_writeObserver)
            m_writeObserver();
    }
    HttpExchange exchange;
    exchange.request = jsonRequest(uri(path, query));
    if (body)
        exchange.request.setRawHeader("Content-Type", "application/json; charset=utf-8");
    exchange.verb = std::move(verb);
    exchange.body = body.value_or(QByteArray());
    exchange.limit = m_limits.json;
    const HttpAnswer answer = co_await performExchange(m_network, std::move(exchange));
    co_return decode(answer.status, answer.body);
}

QCoro::Task<QJsonObject> ApiClient::get(QString path, std::optional<ApiQuery> query)
{
    return sendJson("GET", std::move(path), std::move(query), std::nullopt);
}

QCoro::Task<QJsonObject> ApiClient::getShared(QString path, std::optional<ApiQuery> query, std::chrono::milliseconds keepFor)
{
    const QString key = uri(path, query).toString(QUrl::FullyEncoded) + u'\n' + m_token.value_or(u"\n"_s);
    if (const auto found = m_sharedReads->byKey.constFind(key); found != m_sharedReads->byKey.constEnd()) {
        if (!found->keptUntil)
            co_return co_await QFuture<QJsonObject>(found->answer);
        // An answer that came (keptUntil holds when): only for a caller that accepts one, and while it is young enough
        // for that caller.
        if (keepFor.count() > 0 && std::chrono::steady_clock::now() < *found->keptUntil + keepFor)
            co_return QFuture<QJsonObject>(found->answer).result();
        m_sharedReads->byKey.remove(key);
    }

    const std::weak_ptr<SharedReads> reads = m_sharedReads;
    const quint64 serial = ++m_sharedReads->lastSerial;
    QPromise<QJsonObject> promise;
    promise.start();
    m_sharedReads->byKey.insert(key, SharedRead { serial, promise.future(), std::nullopt });
    const auto settle = [&](bool keep) {
        // A write meanwhile may have let a newer read take the key: that one stays.
        const auto shared = reads.lock();
        const auto found = shared ? shared->byKey.find(key) : QHash<QString, SharedRead>::iterator();
        if (!shared || found == shared->byKey.end() || found->serial != serial)
            return;
        // A successful answer stays, with its time, for the callers that accept a recent one; a failure never does.
        if (keep)
            found->keptUntil = std::chrono::steady_clock::now();
        else
            shared->byKey.erase(found);
    };
    try {
        QJsonObject answer = co_await get(std::move(path), std::move(query));
        settle(true);
        promise.addResult(answer);
        promise.finish();
        co_return answer;
    } catch (...) {
        settle(false);
        promise.setException(std::current_exception());
        promise.finish();
        throw;
    }
}

QCoro::Task<QJsonObject> ApiClient::post(QString path, std::optional<QJsonObject> body)
{
    return sendJson("POST", std::move(path), std::nullopt, QJsonDocument(body.value_or(QJsonObject())).toJson(QJsonDocument::Compact));
}

QCoro::Task<QJsonObject> ApiClient::put(QString path, QJsonObject body)
{
    return sendJson("PUT", std::move(path), std::nullopt, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

QCoro::Task<QJsonObject> ApiClient::deleteResource(QString path)
{
    return sendJson("DELETE", std::move(path), std::nullopt, std::nullopt);
}

namespace {
// A form-data parameter value in quotes: a quote, CR or LF would end the header early, so they
// are percent-escaped as browsers do.
QByteArray quotedParameter(const QString& value)
{
    QByteArray bytes = value.toUtf8();
    bytes.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + bytes + '"';
}
}

QCoro::Task<QJsonObject> ApiClient::postFile(QString path, QByteArray bytes, QString fieldName, QString fileName, std::optional<QMap<QString, QString>> fields,
    std::function<void(qint64 sent, qint64 total)> progress)
{
    if (m_writeObserver)
        m_writeObserver();
    // The form is written here whole, so that it is sent as one body that cannot be sent twice. It copies the whole
    // file: that is done off the UI thread (tens of megabytes took over a second), in one allocation.
    const QByteArray boundary = "orvantis-" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QFuture<QByteArray> writing = runOffUiThread([bytes = std::move(bytes), boundary, fieldName, fileName, fields]() mutable {
        QList<std::pair<QByteArray, QByteArray>> parts;
        parts.append({ "Content-Disposition: form-data; name=" + quotedParameter(fieldName) + "; filename=" + quotedParameter(fileName)
                + "\r\nContent-Type: application/octet-stream",
            std::move(bytes) });
        if (fields) {
            for (auto it = fields->cbegin(); it != fields->cend(); ++it)
                parts.append({ "Content-Disposition: form-data; name=" + quotedParameter(it.key()), it.value().toUtf8() });
        }
        qsizetype size = boundary.size() + 8;
        for (const auto& [headers, body] : parts)
            size += boundary.size() + headers.size() + body.size() + 10;
        QByteArray form;
        form.reserve(size);
        for (auto& [headers, body] : parts) {
            form.append("--").append(boundary).append("\r\n").append(headers).append("\r\n\r\n").append(body).append("\r\n");
            body = QByteArray();
        }
        form.append("--").append(boundary).append("--\r\n");
        return form;
    });
    QByteArray form = co_await writing;

    m_sharedReads->byKey.clear();
    HttpExchange exchange;
    exchange.request = QNetworkRequest(uri(path));
    exchange.request.setRawHeader("Accept", "application/json");
    exchange.request.setRawHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
    setAuthorization(exchange.request);
    exchange.verb = "POST";
    exchange.body = std::move(form);
    exchange.limit = m_limits.upload;
    exchange.scope = LimitScope::UntilHeaders;
    exchange.uploadProgress = std::move(progress);
    const HttpAnswer answer = co_await performExchange(m_network, std::move(exchange));
    co_return decode(answer.status, answer.body);
}

QCoro::Task<QByteArray> ApiClient::getBytes(QString path, std::optional<ApiQuery> query)
{
    HttpExchange exchange;
    exchange.request = jsonRequest(uri(path, query));
    exchange.verb = "GET";
    exchange.limit = m_limits.bytes;
    exchange.readBodyOnFailure = false;
    const HttpAnswer answer = co_await performExchange(m_network, std::move(exchange));
    if (answer.status >= 400)
        throw ApiException(answer.status, zvTr(u"Téléchargement impossible."_s));
    co_return answer.body;
}
