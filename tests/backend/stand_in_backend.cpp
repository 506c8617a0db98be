#include "stand_in_backend.h"

#include "backend_router.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QUrl>

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

Q_LOGGING_CATEGORY(lcBackend, "orvantis.backend", QtWarningMsg)

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Form decoding of a query's key or value: "+" is a space, then UTF-8 percent-encoding.
QString formDecoded(QByteArray text)
{
    text.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

QList<std::pair<QString, QString>> parseQuery(const QByteArray& rawQuery)
{
    QList<std::pair<QString, QString>> query;
    for (const QByteArray& piece : rawQuery.split('&')) {
        if (piece.isEmpty())
            continue;
        const qsizetype equals = piece.indexOf('=');
        if (equals < 0)
            query.append({ formDecoded(piece), QString() });
        else
            query.append({ formDecoded(piece.left(equals)), formDecoded(piece.mid(equals + 1)) });
    }
    return query;
}

// The parameters of a header value such as `form-data; name="file"; filename="a.pdf"`, names lower-cased.
QHash<QByteArray, QByteArray> headerParameters(const QByteArray& value)
{
    QHash<QByteArray, QByteArray> parameters;
    qsizetype i = value.indexOf(';');
    while (i >= 0 && i < value.size()) {
        ++i; // past ';'
        const qsizetype equals = value.indexOf('=', i);
        if (equals < 0)
            break;
        const QByteArray name = value.mid(i, equals - i).trimmed().toLower();
        i = equals + 1;
        while (i < value.size() && value.at(i) == ' ')
            ++i;
        QByteArray parameter;
        if (i < value.size() && value.at(i) == '"') {
            for (++i; i < value.size() && value.at(i) != '"'; ++i) {
                if (value.at(i) == '\\' && i + 1 < value.size())
                    ++i;
                parameter.append(value.at(i));
            }
            i = value.indexOf(';', i);
        } else {
            const qsizetype end = value.indexOf(';', i);
            parameter = value.mid(i, end < 0 ? -1 : end - i).trimmed();
            i = end;
        }
        parameters.insert(name, parameter);
    }
    return parameters;
}

QList<RecordedPart> parseMultipart(const QByteArray& body, const QByteArray& contentType)
{
    QList<RecordedPart> parts;
    const QByteArray boundary = headerParameters(contentType).value("boundary");
    if (boundary.isEmpty())
        return parts;
    const QByteArray delimiter = "--" + boundary;
    const QByteArray separator = "\r\n" + delimiter;
    qsizetype position = body.startsWith(delimiter) ? 0 : body.indexOf(separator);
    if (position < 0)
        return parts;
    if (position > 0)
        position += 2;
    while (true) {
        position += delimiter.size();
        if (body.mid(position, 2) == "--")
            break; // the closing delimiter
        const qsizetype lineEnd = body.indexOf("\r\n", position);
        if (lineEnd < 0)
            break;
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", lineEnd);
        if (headersEnd < 0)
            break;
        const qsizetype next = body.indexOf(separator, headersEnd + 4);
        if (next < 0)
            break;
        RecordedPart part;
        const QByteArray headers = headersEnd > lineEnd ? body.mid(lineEnd + 2, headersEnd - lineEnd - 2) : QByteArray();
        for (const QByteArray& line : headers.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-type") {
                part.contentType = QString::fromUtf8(value);
            } else if (name == "content-disposition") {
                const auto parameters = headerParameters(value);
                part.name = QString::fromUtf8(parameters.value("name"));
                part.fileName = QString::fromUtf8(parameters.value("filename"));
                const QByteArray extended = parameters.value("filename*");
                if (extended.startsWith("UTF-8''") || extended.startsWith("utf-8''"))
                    part.fileName = QString::fromUtf8(QByteArray::fromPercentEncoding(extended.mid(7)));
            }
        }
        part.content = body.mid(headersEnd + 4, next - headersEnd - 4);
        parts.append(part);
        position = next + 2;
    }
    return parts;
}

RecordedRequest recordOf(const httplib::Request& request, QByteArray body)
{
    RecordedRequest record;
    record.method = fromUtf8(request.method);
    const QByteArray target = QByteArray::fromStdString(request.target);
    const qsizetype question = target.indexOf('?');
    record.path = QString::fromUtf8(question < 0 ? target : target.left(question));
    if (question >= 0) {
        record.rawQuery = QString::fromUtf8(target.mid(question + 1));
        record.query = parseQuery(target.mid(question + 1));
    }
    for (const auto& [name, value] : request.headers) {
        // The HTTP library adds the connection's addresses as headers of its own.
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT")
            continue;
        record.headers.append({ fromUtf8(name).toLower(), fromUtf8(value) });
    }
    const QByteArray contentType = QByteArray::fromStdString(request.get_header_value("Content-Type"));
    if (contentType.trimmed().toLower().startsWith("multipart/form-data"))
        record.parts = parseMultipart(body, contentType);
    record.body = std::move(body);
    return record;
}

/**
 * The server's workers, started as requests need them: most tests send one request at a time, and a fixed pool
 * started sixteen threads (each with its stack to map and unmap) for every backend a test case starts.
 * Up to `maxWorkers` requests are served at once; more wait for a worker.
 */
class OnDemandWorkers final : public httplib::TaskQueue {
public:
    static constexpr std::size_t maxWorkers = 32;

    ~OnDemandWorkers() override { shutdown(); }

    void enqueue(std::function<void()> job) override
    {
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
            // A job is a connection: its request read, answered (after a fault's delay, seconds) and closed. A job
            // queued behind another waits all that time, so every queued job needs an idle worker of its own. A
            // worker woken for an earlier job counts as idle until it takes it: compare with every queued job.
            if (m_jobs.size() > m_idle && m_workers.size() < maxWorkers)
                m_workers.emplace_back([this] { work(); });
        }
        m_wake.notify_one();
    }

    void shutdown() override
    {
        {
            std::lock_guard lock(m_mutex);
            m_shutdown = true;
        }
        m_wake.notify_all();
        for (std::thread& worker : m_workers) {
            if (worker.joinable())
                worker.join();
        }
    }

private:
    void work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            m_wake.wait(lock, [this] { return m_shutdown || !m_jobs.empty(); });
            --m_idle;
            // As the library's own pool does: the jobs queued before the shutdown are still served.
            if (m_jobs.empty())
                return;
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_workers;
    std::size_t m_idle = 0;
    bool m_shutdown = false;
};

/**
 * The routes, made once for the process and shared by every backend a test starts: a route is a pattern and a
 * handler of its own data, so nothing of one backend stays in it, and its patterns are compiled once.
 */
const BackendRouter& sharedRouter()
{
    static const BackendRouter router = [] {
        BackendRouter routes;
        registerBackendRoutes(routes);
        return routes;
    }();
    return router;
}

} // namespace

Fault Fault::json(int status, const QJsonValue& body)
{
    return Fault { .status = status, .body = jsonBytes(body) };
}

Fault Fault::raw(int status, QByteArray bytes, QByteArray contentType)
{
    return Fault { .status = status, .body = std::move(bytes), .contentType = std::move(contentType) };
}

Fault Fault::delay(int ms)
{
    return Fault { .delayMs = ms, .passThrough = true };
}

Fault Fault::late(int ms)
{
    return Fault { .delayMs = ms, .passThrough = true, .answerFirst = true };
}

Fault Fault::unauthorized()
{
    return json(401, QJsonObject { { u"message"_s, u"Unauthenticated."_s } });
}

Fault Fault::drop()
{
    return Fault { .dropped = true };
}

StandInBackend::StandInBackend()
    : m_data(&m_mutex)
    , m_router(&sharedRouter())
{
}

StandInBackend::~StandInBackend()
{
    stop();
}

quint16 StandInBackend::start(quint16 port)
{
    stop();
    auto server = std::make_unique<httplib::Server>();
    server->new_task_queue = [] { return new OnDemandWorkers(); };
    // One request per connection: the client never meets a connection that the server is closing, and
    // stop() does not wait for idle connections to time out.
    server->set_keep_alive_max_count(1);
    // A loaded machine can leave a large upload's socket without new bytes for seconds; the library's 5 s
    // limit would cut it off and the test would see a failure the client did not cause.
    server->set_read_timeout(30, 0);
    // The library's own socket options add SO_REUSEPORT, with which a second backend would share a busy port
    // silently; binding must fail instead.
    server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    const auto plain
        = [this](const httplib::Request& request, httplib::Response& response) { handle(request, response, QByteArray::fromStdString(request.body)); };
    const auto reading = [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
        // Without a length or a chunked encoding the request has no body (the library would wait for the connection to close).
        if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
            handle(request, response, QByteArray());
            return;
        }
        // The library would parse a multipart form into its own map and drop the raw bytes; while it reads,
        // it is shown a neutral content type, so that the body arrives whole. The request object is the
        // library's own, not a constant one.
        auto& headers = const_cast<httplib::Headers&>(request.headers);
        const auto contentType = headers.find("Content-Type");
        std::string original;
        if (contentType != headers.end()) {
            original = contentType->second;
            contentType->second = "application/octet-stream";
        }
        QByteArray body;
        const bool read = reader([&body](const char* data, size_t size) {
            body.append(data, qsizetype(size));
            return true;
        });
        if (contentType != headers.end())
            contentType->second = original;
        if (!read) {
            response.status = 400;
            return;
        }
        handle(request, response, std::move(body));
    };
    // Every method and path reaches handle(): the library's pre-routing hook runs before the body is read,
    // so recording, faults and routes all sit behind these catch-all handlers.
    server->Get(".*", plain);
    server->Options(".*", plain);
    server->Post(".*", reading);
    server->Post(".*", plain);
    server->Put(".*", reading);
    server->Put(".*", plain);
    server->Patch(".*", reading);
    server->Patch(".*", plain);
    server->Delete(".*", reading);
    server->Delete(".*", plain);

    int bound = -1;
    if (port == 0)
        bound = server->bind_to_any_port("127.0.0.1");
    else if (server->bind_to_port("127.0.0.1", port))
        bound = port;
    if (bound <= 0 || bound > 65535)
        return 0;

    m_stopping = false;
    m_server = std::move(server);
    m_port = quint16(bound);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    m_thread = std::thread([server = m_server.get(), finished] {
        server->listen_after_bind();
        *finished = true;
    });
    while (!m_server->is_running() && !*finished)
        std::this_thread::sleep_for(1ms);
    if (!m_server->is_running()) {
        stop();
        return 0;
    }
    return m_port;
}

void StandInBackend::stop()
{
    if (!m_server)
        return;
    m_stopping = true;
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
    m_server.reset();
    m_stopping = false;
}

quint16 StandInBackend::port() const
{
    return m_port;
}

QString StandInBackend::origin() const
{
    return u"http://127.0.0.1:%1"_s.arg(m_port);
}

QString StandInBackend::apiBaseUrl() const
{
    return origin() + BackendRouter::apiPrefix;
}

void StandInBackend::setFault(const QString& method, const QString& path, Fault fault)
{
    QMutexLocker lock(&m_mutex);
    const QString verb = method.toUpper();
    m_faults.removeIf([&](const FaultEntry& entry) {
        return entry.method == verb && entry.path == path && entry.fault.queryKey == fault.queryKey && entry.fault.queryValue == fault.queryValue;
    });
    if (fault.times != 0)
        m_faults.append(FaultEntry { verb, path, std::move(fault) });
}

void StandInBackend::clearFaults()
{
    QMutexLocker lock(&m_mutex);
    m_faults.clear();
}

void StandInBackend::delayWrites(int ms)
{
    QMutexLocker lock(&m_mutex);
    m_writeDelay = ms;
}

QList<RecordedRequest> StandInBackend::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

QList<RecordedRequest> StandInBackend::requestsTo(const QString& method, const QString& path) const
{
    QMutexLocker lock(&m_mutex);
    QList<RecordedRequest> matching;
    for (const RecordedRequest& request : m_requests) {
        if ((method == "*"_L1 || request.method.compare(method, Qt::CaseInsensitive) == 0) && (request.path == path || request.decodedPath() == path))
            matching.append(request);
    }
    return matching;
}

void StandInBackend::clearRequests()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

QString StandInBackend::issueToken(qint64 userId)
{
    return m_data.issueToken(userId);
}

void StandInBackend::revokeTokens()
{
    m_data.revokeTokens();
}

void StandInBackend::serveFile(const QString& path, QByteArray bytes, QByteArray contentType)
{
    QMutexLocker lock(&m_mutex);
    m_files.insert(path, StaticFile { std::move(bytes), std::move(contentType) });
}

DemoData& StandInBackend::data()
{
    return m_data;
}

std::optional<Fault> StandInBackend::takeFault(const RecordedRequest& request)
{
    // Called with the mutex held. A fault for the exact path wins over one for a prefix ("/api/mobile/*"), and then one
    // for the exact method over one for any method.
    const QString decoded = request.decodedPath();
    const auto find = [&](bool prefix) {
        qsizetype found = -1;
        for (qsizetype i = 0; i < m_faults.size(); ++i) {
            const FaultEntry& entry = m_faults.at(i);
            if (prefix) {
                if (!entry.path.endsWith(u'*'))
                    continue;
                const QStringView start = QStringView(entry.path).chopped(1);
                if (!request.path.startsWith(start) && !decoded.startsWith(start))
                    continue;
            } else if (entry.path != request.path && entry.path != decoded) {
                continue;
            }
            if (!entry.fault.queryKey.isEmpty() && request.queryValue(entry.fault.queryKey) != entry.fault.queryValue)
                continue;
            if (entry.method == request.method)
                return i;
            if (entry.method == "*"_L1 && found < 0)
                found = i;
        }
        return found;
    };
    qsizetype found = find(false);
    if (found < 0)
        found = find(true);
    if (found < 0)
        return std::nullopt;
    Fault fault = m_faults.at(found).fault;
    if (fault.times > 0 && --m_faults[found].fault.times == 0)
        m_faults.removeAt(found);
    return fault;
}

void StandInBackend::wait(int ms) const
{
    // In small steps, so that stop() cuts a long delay short.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!m_stopping && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(5ms, until - std::chrono::steady_clock::now()));
}

QList<RecordedRequest> StandInBackend::unservedRequests() const
{
    QMutexLocker lock(&m_mutex);
    QList<RecordedRequest> unserved;
    for (const RecordedRequest& request : m_requests) {
        const bool file = m_files.contains(request.path) && (request.method == "GET"_L1 || request.method == "HEAD"_L1);
        if (!file && !m_router->serves(request))
            unserved.append(request);
    }
    return unserved;
}

void StandInBackend::keepAnsweredTexts(bool keep)
{
    QMutexLocker lock(&m_mutex);
    m_keepAnsweredTexts = keep;
}

QSet<QString> StandInBackend::answeredTexts() const
{
    QMutexLocker lock(&m_mutex);
    return m_answeredTexts;
}

void StandInBackend::gatherAnsweredTexts(const QByteArray& body)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_keepAnsweredTexts)
            return;
    }
    QSet<QString> texts;
    const std::function<void(const QJsonValue&)> gather = [&](const QJsonValue& value) {
        if (value.isString()) {
            if (const QString text = value.toString().trimmed(); !text.isEmpty() && text.size() < 400)
                texts.insert(text);
        } else if (value.isArray()) {
            for (const QJsonValue& item : value.toArray())
                gather(item);
        } else if (value.isObject()) {
            const QJsonObject object = value.toObject();
            for (auto it = object.begin(); it != object.end(); ++it)
                gather(it.value());
        }
    };
    const QJsonDocument document = QJsonDocument::fromJson(body);
    gather(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()));
    QMutexLocker lock(&m_mutex);
    m_answeredTexts.unite(texts);
}

void StandInBackend::handle(const httplib::Request& request, httplib::Response& response, QByteArray body)
{
    const RecordedRequest record = recordOf(request, std::move(body));
    // Answers go out uncompressed: when the client accepts it, the library compresses JSON with Brotli at its
    // highest quality, which took most of the processor time of a test against a long list. The request object is
    // the library's own, not a constant one; the recorded request keeps the header.
    const_cast<httplib::Headers&>(request.headers).erase("Accept-Encoding");
    std::optional<Fault> fault;
    {
        QMutexLocker lock(&m_mutex);
        m_requests.append(record);
        fault = takeFault(record);
        const bool write = record.method != "GET"_L1 && record.method != "HEAD"_L1 && record.method != "OPTIONS"_L1;
        if (!fault && write && m_writeDelay > 0)
            fault = Fault::delay(m_writeDelay);
    }
    const auto routed = [&]() -> Reply {
        QMutexLocker lock(&m_mutex);
        const auto file = m_files.constFind(record.path);
        if (file != m_files.cend() && (record.method == "GET"_L1 || record.method == "HEAD"_L1))
            return Reply { 200, file->bytes, file->contentType };
        return m_router->dispatch(record, m_data);
    };
    const bool answerFirst = fault && fault->passThrough && fault->answerFirst;
    Reply reply;
    if (answerFirst)
        reply = routed();
    if (fault && fault->delayMs > 0)
        wait(fault->delayMs);

    if (fault && fault->dropped) {
        // A body announced and never sent: the library closes the connection when its provider gives up.
        response.set_content_provider(1, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
        qCInfo(lcBackend).noquote() << record.method << record.path << "dropped";
        return;
    }
    if (fault && !fault->passThrough)
        reply = Reply { fault->status, fault->body, fault->contentType };
    else if (!answerFirst)
        reply = routed();

    if (reply.contentType.startsWith("application/json"))
        gatherAnsweredTexts(reply.body);
    response.status = reply.status;
    if (reply.contentType.isEmpty())
        response.body = reply.body.toStdString();
    else
        response.set_content(reply.body.toStdString(), reply.contentType.toStdString());
    qCInfo(lcBackend).noquote() << record.method << record.path << reply.status;
}
