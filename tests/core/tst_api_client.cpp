#include "await.h"
#include "core/api_client.h"
#include "core/api_path.h"
#include "raw_http_server.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "time_limits.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <cstring>

// Lets uri_data() use an optional query as a column, so that a row can tell no query from an empty
// one. The macro belongs outside any namespace.
Q_DECLARE_METATYPE(std::optional<ApiQuery>)

namespace {

/** A reply that ends as it is told: a status, the error Qt gives with it, a body. */
class CannedReply : public QNetworkReply {
public:
    // Everything the client may read is in place when the constructor returns; only the ending is
    // left to the event loop.
    CannedReply(const QNetworkRequest& request, int status, NetworkError error, QByteArray body, QObject* parent)
        : QNetworkReply(parent)
        , m_body(std::move(body))
    {
        setRequest(request);
        setUrl(request.url());
        // Set even when an error follows, so that the client sees a status and an error together
        // and has to choose between them.
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        // A QIODevice gives out no data until it is open for reading.
        open(QIODevice::ReadOnly);
        // Queued because the caller connects to the signals only once it holds the reply. Emitted
        // from the constructor, they would reach nobody and the call would never end.
        QMetaObject::invokeMethod(
            this,
            [this, error] {
                // The error is set and announced before the reply finishes, so that whoever
                // handles finished() can already read it.
                if (error != NoError) {
                    setError(error, QStringLiteral("canned"));
                    Q_EMIT errorOccurred(error);
                }
                setFinished(true);
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
    }
    // QNetworkReply requires this method. There is no transfer to stop, as the whole body is
    // already in memory.
    void abort() override { }
    // Adds the bytes not yet handed out to those QIODevice has already taken into its own buffer.
    // Without the second part, buffered data would seem to be gone.
    qint64 bytesAvailable() const override { return m_body.size() - m_read + QNetworkReply::bytesAvailable(); }

protected:
    // Copies at most `most` bytes from where the last call stopped. With a body of 11 bytes and
    // `most` at 4, three calls give 4, 4 and 3.
    qint64 readData(char* data, qint64 most) override
    {
        const qint64 count = std::min<qint64>(most, m_body.size() - m_read);
        std::memcpy(data, m_body.constData() + m_read, size_t(count));
        m_read += count;
        return count;
    }

private:
    QByteArray m_body;
    // Never passes the size of the body, since each step is cut to what is left; the count given
    // to memcpy relies on that.
    qint64 m_read = 0;
};

/** A network whose every request gets the same canned reply. */
class CannedNetwork : public QNetworkAccessManager {
public:
    // Set these three before the call: createRequest() copies them into the reply, so a later
    // change affects only later requests.
    int status = 200;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;

protected:
    // Ignores the operation and the upload body, so no verb reaches a socket. The reply is a child
    // of this network and is deleted with it at the latest.
    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override { return new CannedReply(request, status, error, body, this); }
};

} // namespace

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

/** The API client: address building, headers, bodies, decoding, limits, against the stand-in backend. */
class TestApiClient : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QNetworkAccessManager m_network;

    // No token and an empty token are different cases: without a token no Authorization header is
    // sent, while an empty one still sends the header.
    ApiClient makeClient(std::optional<QString> token = std::nullopt)
    {
        ApiClient client(&m_network, m_backend.apiBaseUrl());
        client.setToken(std::move(token));
        return client;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // The rows fix these rules. Below 400, a JSON object is returned as it is and any other JSON
    // value is wrapped under "data"; a body that cannot be read throws with the answer's own
    // status. From 400 on it always throws, with the body's message if that is text, and otherwise
    // with a general text that names the status.
    void decode_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expected"); // JSON of the result, or empty when it throws
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("code"); // "<none>" when absent

        // The expected text is "{}" and not empty, so decode() takes this row as a success with an
        // empty object.
        QTest::newRow("empty 200") << 200 << QByteArray() << QByteArray("{}") << QString() << QString();
        QTest::newRow("empty 500") << 500 << QByteArray() << QByteArray() << u"Erreur serveur (500)"_s << u"<none>"_s;
        QTest::newRow("list wrapped") << 200 << QByteArray("[1,2]") << QByteArray(R"({"data":[1,2]})") << QString() << QString();
        QTest::newRow("null wrapped") << 200 << QByteArray("null") << QByteArray(R"({"data":null})") << QString() << QString();
        QTest::newRow("text wrapped") << 200 << QByteArray(R"("ok")") << QByteArray(R"({"data":"ok"})") << QString() << QString();
        QTest::newRow("3xx is success") << 302 << QByteArray(R"({"a":1})") << QByteArray(R"({"a":1})") << QString() << QString();
        const QString unreadable = u"La réponse du serveur est illisible."_s;
        // A success status does not save an unreadable body: the exception carries status 200, and
        // the text differs from the one used for server errors.
        QTest::newRow("not json 200") << 200 << QByteArray("<html>") << QByteArray() << unreadable << u"<none>"_s;
        // The first item is complete, but nothing of a cut-off list may be returned as if it were
        // the whole list.
        QTest::newRow("cut-off json 200") << 200 << QByteArray(R"({"data":[{"id":1},)") << QByteArray() << unreadable << u"<none>"_s;
        QTest::newRow("not utf8 200") << 200 << QByteArray("{\"a\":\"\xff\xfe\"}") << QByteArray() << unreadable << u"<none>"_s;
        // Each value is valid alone, but a JSON text holds exactly one, so the first must not be
        // taken and the rest dropped.
        QTest::newRow("two values 201") << 201 << QByteArray("1, 2") << QByteArray() << unreadable << u"<none>"_s;
        QTest::newRow("blank 200") << 200 << QByteArray(" \r\n") << QByteArray("{}") << QString() << QString();
        const QString redirected = u"Le serveur a renvoyé vers une autre adresse (302) sans réponse."_s;
        QTest::newRow("not json 302") << 302 << QByteArray("<html>moved</html>") << QByteArray() << redirected << u"<none>"_s;
        // An empty body is a success at 200 but not at 302, where it means that the server only
        // pointed elsewhere. The blank rows for 200 and 307 repeat the difference with white
        // space.
        QTest::newRow("empty 302") << 302 << QByteArray() << QByteArray() << redirected << u"<none>"_s;
        QTest::newRow("blank 307") << 307 << QByteArray("\r\n") << QByteArray() << u"Le serveur a renvoyé vers une autre adresse (307) sans réponse."_s
                                   << u"<none>"_s;
        // JSON allows a tab between tokens but not raw inside a text, where it must be written as
        // \t. This row and the next are refused for that reason; the one after them shows the
        // permitted forms.
        QTest::newRow("raw tab in a text") << 200 << QByteArray("{\"name\":\"Marie\tTesteuse\"}") << QByteArray() << unreadable << u"<none>"_s;
        QTest::newRow("raw line break in a key") << 200 << QByteArray("{\"na\nme\":1}") << QByteArray() << unreadable << u"<none>"_s;
        QTest::newRow("escaped tab and white space between tokens")
            << 200 << QByteArray("{\t\"name\" :\r\n \"a\\tb\\\"\"}") << QByteArray("{\"name\":\"a\\tb\\\"\"}") << QString() << QString();
        // An empty text is still a message and is kept. Null or a list is not text, so the next
        // two rows fall back to the general message.
        QTest::newRow("empty message kept") << 422 << QByteArray(R"({"message":""})") << QByteArray() << QString() << u"<none>"_s;
        QTest::newRow("null message falls back") << 404 << QByteArray(R"({"message":null})") << QByteArray() << u"Erreur serveur (404)"_s << u"<none>"_s;
        QTest::newRow("list message falls back") << 400 << QByteArray(R"({"message":["a"]})") << QByteArray() << u"Erreur serveur (400)"_s << u"<none>"_s;
        // A numeric code is turned into text, 42 into "42", so callers compare one type only. A
        // null code counts as absent.
        QTest::newRow("numeric code") << 403 << QByteArray(R"({"message":"Non","code":42})") << QByteArray() << u"Non"_s << u"42"_s;
        QTest::newRow("text code") << 409 << QByteArray(R"({"message":"Déjà","code":"dup"})") << QByteArray() << u"Déjà"_s << u"dup"_s;
        QTest::newRow("null code") << 409 << QByteArray(R"({"message":"x","code":null})") << QByteArray() << u"x"_s << u"<none>"_s;
        QTest::newRow("not utf8 500") << 500 << QByteArray("\xc3\x28") << QByteArray() << u"Erreur serveur (500)"_s << u"<none>"_s;
        // 1e999 does not fit in a double. The answer is refused as a whole instead of returning a
        // number that the backend did not send.
        QTest::newRow("huge number") << 200 << QByteArray(R"({"n":1e999})") << QByteArray() << unreadable << u"<none>"_s;
    }
    void decode()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expected);
        QFETCH(QString, message);
        QFETCH(QString, code);
        if (!expected.isEmpty()) {
            const QJsonObject result = ApiClient::decode(status, body);
            QCOMPARE(QJsonDocument(result).toJson(QJsonDocument::Compact), expected);
            return;
        }
        try {
            (void)ApiClient::decode(status, body);
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), status);
            QCOMPARE(error.message(), message);
            // The marker makes an absent code differ from an empty one, which a plain text
            // comparison would treat alike.
            QCOMPARE(error.code().value_or(u"<none>"_s), code);
        }
    }

    void uri_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<std::optional<ApiQuery>>("query");
        QTest::addColumn<QString>("expected");
        const QString base = u"https://api.example.test/api/mobile"_s;
        QTest::newRow("plain") << base << u"/documents"_s << std::optional<ApiQuery>() << u"https://api.example.test/api/mobile/documents"_s;
        // Pairs keep the order they were given in, b before a, and are not sorted. A real keeps
        // its fraction, so 1.0 stays "1.0", and a null value is sent as the word null.
        QTest::newRow("typed values") << base << u"/x"_s
                                      << std::optional<ApiQuery>(ApiQuery { { u"b"_s, false }, { u"a"_s, 1.0 }, { u"n"_s, 12 }, { u"z"_s, QVariant() } })
                                      << u"https://api.example.test/api/mobile/x?b=false&a=1.0&n=12&z=null"_s;
        // Form encoding writes a blank as +, so a real + has to become %2B to be told apart. The é
        // goes out as its two UTF-8 bytes, %C3%A9.
        QTest::newRow("form encoding") << base << u"/x"_s << std::optional<ApiQuery>(ApiQuery { { u"q"_s, u"a b&c=d/é+"_s } })
                                       << u"https://api.example.test/api/mobile/x?q=a+b%26c%3Dd%2F%C3%A9%2B"_s;
        // A list becomes one value in the form [1, a], with a blank after the comma and no quotes
        // around the text, and is then encoded like any other value.
        QTest::newRow("list value") << base << u"/x"_s << std::optional<ApiQuery>(ApiQuery { { u"ids"_s, QJsonArray { 1, u"a"_s } } })
                                    << u"https://api.example.test/api/mobile/x?ids=%5B1%2C+a%5D"_s;
        // Dot segments written in the path itself are resolved: from /api/mobile, the two dots
        // remove "mobile" and leave /api/integrations.
        QTest::newRow("one level up") << base << u"/../integrations"_s << std::optional<ApiQuery>() << u"https://api.example.test/api/integrations"_s;
        // An empty query leaves no question mark behind, so the address equals the one built
        // without a query.
        QTest::newRow("empty query map") << base << u"/x"_s << std::optional<ApiQuery>(ApiQuery {}) << u"https://api.example.test/api/mobile/x"_s;
        // pathSegment() encodes the slashes, so the two dots inside the value are no segment of
        // their own and nothing is resolved. The percent sign becomes %25, which keeps the value
        // from being decoded twice.
        QTest::newRow("encoded segment stays one") << base << u"/tags/"_s + pathSegment(u"a/../b?c#d%"_s) << std::optional<ApiQuery>()
                                                   << u"https://api.example.test/api/mobile/tags/a%2F..%2Fb%3Fc%23d%25"_s;
    }
    void uri()
    {
        QFETCH(QString, base);
        QFETCH(QString, path);
        QFETCH(std::optional<ApiQuery>, query);
        QFETCH(QString, expected);
        ApiClient client(&m_network, base);
        // Compared in fully encoded form, as other forms of QUrl text may decode characters and
        // hide a difference.
        QCOMPARE(client.uri(path, query).toString(QUrl::FullyEncoded), expected);
    }

    // Encoding cannot help with these values. A dot is an unreserved character, so even %2E may be
    // read as a dot and resolved away, and an empty segment would turn the address of one item
    // into that of its parent.
    void dotSegmentsAreRefused_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("empty") << QString();
        QTest::newRow("dot") << u"."_s;
        QTest::newRow("dot dot") << u".."_s;
    }
    void dotSegmentsAreRefused()
    {
        QFETCH(QString, value);
        QVERIFY_THROWS_EXCEPTION(InvalidPathSegment, (void)pathSegment(value));
    }

    void authorizationHeader_data()
    {
        QTest::addColumn<std::optional<QString>>("token");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("value");
        QTest::newRow("absent") << std::optional<QString>() << false << QString();
        // Trailing blanks of a header value do not survive HTTP parsing: the sent form is checked below.
        QTest::newRow("empty") << std::optional<QString>(QString()) << true << u"Bearer"_s;
        QTest::newRow("set") << std::optional<QString>(u"abc"_s) << true << u"Bearer abc"_s;
    }
    void authorizationHeader()
    {
        QFETCH(std::optional<QString>, token);
        QFETCH(bool, present);
        QFETCH(QString, value);
        // The star matches any method, since the probe is read with GET and uploaded to with POST.
        m_backend.setFault(u"*"_s, u"/api/mobile/probe"_s, Fault::json(200, QJsonObject {}));
        ApiClient client = makeClient(token);
        await(client.get(u"/probe"_s));
        await(client.getBytes(u"/probe"_s));
        await(client.postFile(u"/probe"_s, "x", u"file"_s, u"a.txt"_s));
        // jsonRequest() only builds the request, so the header can be seen before HTTP trims it:
        // an empty token gives "Bearer " with its blank here and "Bearer" at the backend.
        QCOMPARE(client.jsonRequest(client.uri(u"/probe"_s)).hasRawHeader("Authorization"), present);
        if (present)
            QCOMPARE(client.jsonRequest(client.uri(u"/probe"_s)).rawHeader("Authorization"), "Bearer " + token->toUtf8());
        const auto requests = m_backend.requests();
        // One request each for the JSON call, the download and the upload, which must all treat
        // the token alike. The requests built above were never sent and do not count.
        QCOMPARE(requests.size(), 3);
        for (const auto& request : requests) {
            QCOMPARE(request.hasHeader(u"authorization"), present);
            QCOMPARE(request.header(u"authorization"), value);
        }
    }

    void jsonCallsSendTheirBodies()
    {
        m_backend.setFault(u"*"_s, u"/api/mobile/probe"_s, Fault::json(200, QJsonObject { { u"ok"_s, true } }));
        ApiClient client = makeClient(u"t"_s);
        QCOMPARE(await(client.get(u"/probe"_s, ApiQuery { { u"page"_s, 2 } })).value(u"ok"_s), QJsonValue(true));
        // A POST without a body still sends an empty object, as the "{}" check below shows; GET
        // and DELETE send no body at all.
        await(client.post(u"/probe"_s));
        await(client.post(u"/probe"_s, QJsonObject { { u"name"_s, u"Café"_s } }));
        await(client.put(u"/probe"_s, QJsonObject { { u"n"_s, 1 } }));
        await(client.deleteResource(u"/probe"_s));

        const auto requests = m_backend.requests();
        QCOMPARE(requests.size(), 5);
        QCOMPARE(requests[0].method, u"GET"_s);
        QCOMPARE(requests[0].rawQuery, u"page=2"_s);
        QCOMPARE(requests[0].header(u"accept"), u"application/json"_s);
        // The GET names a content type although it has no body, and without a charset. The POST
        // below adds charset=utf-8, and "Café" checks that text outside ASCII arrives unchanged.
        QCOMPARE(requests[0].header(u"content-type"), u"application/json"_s);
        QVERIFY(requests[0].body.isEmpty());
        QCOMPARE(requests[1].method, u"POST"_s);
        QCOMPARE(requests[1].body, QByteArray("{}"));
        QCOMPARE(requests[1].header(u"content-type"), u"application/json; charset=utf-8"_s);
        QCOMPARE(requests[2].json().value(u"name"_s).toString(), u"Café"_s);
        QCOMPARE(requests[3].method, u"PUT"_s);
        QCOMPARE(requests[3].json().value(u"n"_s).toInt(), 1);
        QCOMPARE(requests[4].method, u"DELETE"_s);
        QVERIFY(requests[4].body.isEmpty());
    }

    // Follows the "empty 500" row of decode_data() through a whole exchange, to show that the
    // status and the general message survive the trip through Qt and the awaited task.
    void errorAnswersThrow()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/broken"_s, Fault::raw(500, QByteArray()));
        ApiClient client = makeClient();
        try {
            await(client.get(u"/broken"_s));
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 500);
            QCOMPARE(error.message(), u"Erreur serveur (500)"_s);
            QVERIFY(!error.code());
        }
    }

    void multipartUpload()
    {
        m_backend.setFault(u"POST"_s, u"/api/mobile/upload"_s, Fault::json(201, QJsonObject { { u"id"_s, 9 } }));
        ApiClient client = makeClient(u"t"_s);
        // The file name holds quotes and a line break. Sent raw, a quote would end the name early,
        // and the line break would start a header line of its own, X-Evil. The checks below expect
        // neither character in the received name, its beginning kept, and no such header.
        const QJsonObject answer = await(client.postFile(u"/upload"_s, QByteArray("%PDF-1.4 bytes"), u"file"_s, u"facture \"2024\"\r\nX-Evil: 1.pdf"_s,
            QMap<QString, QString> { { u"kind"_s, u"purchase"_s } }));
        QCOMPARE(answer.value(u"id"_s).toInt(), 9);
        const auto requests = m_backend.requestsTo(u"POST"_s, u"/api/mobile/upload"_s);
        QCOMPARE(requests.size(), 1);
        const RecordedRequest& request = requests.first();
        QCOMPARE(request.header(u"accept"), u"application/json"_s);
        QVERIFY(request.header(u"content-type").startsWith(u"multipart/form-data; boundary="_s));
        // The file comes first and the extra fields after it; the checks by index depend on that
        // order.
        QCOMPARE(request.parts.size(), 2);
        QCOMPARE(request.parts[0].name, u"file"_s);
        QCOMPARE(request.parts[0].contentType, u"application/octet-stream"_s);
        QCOMPARE(request.parts[0].content, QByteArray("%PDF-1.4 bytes"));
        QVERIFY(!request.parts[0].fileName.contains(u'\n'));
        QVERIFY(!request.parts[0].fileName.contains(u'"'));
        QVERIFY(request.parts[0].fileName.startsWith(u"facture "_s));
        QCOMPARE(request.parts[1].name, u"kind"_s);
        QCOMPARE(request.parts[1].content, QByteArray("purchase"));
        QVERIFY(!request.hasHeader(u"x-evil"));
    }

    void bytes()
    {
        // The length is given because the data begins with a zero byte, where a plain C string
        // would end. The 0xff shows that the bytes are not treated as text on the way.
        m_backend.setFault(u"GET"_s, u"/api/mobile/file"_s, Fault::raw(200, QByteArray("\x00\x01\xff", 3), "application/pdf"));
        m_backend.setFault(u"GET"_s, u"/api/mobile/missing"_s, Fault::json(404, QJsonObject { { u"message"_s, u"Not here"_s } }));
        ApiClient client = makeClient();
        QCOMPARE(await(client.getBytes(u"/file"_s)), QByteArray("\x00\x01\xff", 3));
        try {
            await(client.getBytes(u"/missing"_s));
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 404);
            // A failed download gives its own fixed message and no code: the backend's "Not here"
            // is not passed on, unlike in the JSON calls.
            QCOMPARE(error.message(), u"Téléchargement impossible."_s);
            QVERIFY(!error.code());
        }
    }

    void lateAnswersTimeOut_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("get") << u"get"_s;
        QTest::newRow("post") << u"post"_s;
        QTest::newRow("bytes") << u"bytes"_s;
        QTest::newRow("upload") << u"upload"_s;
    }
    void lateAnswersTimeOut()
    {
        QFETCH(QString, call);
        // The answer is planned far beyond the 300 ms limit, so a call that returns normally can
        // only mean that the limit was not applied. Each kind of call has a row of its own.
        m_backend.setFault(u"*"_s, u"/api/mobile/slow"_s, Fault { .status = 200, .body = "{}", .delayMs = TestLimits::beyond(300ms) });
        ApiClient client = makeClient();
        client.setTimeLimits({ 300ms, 300ms, 300ms });
        QElapsedTimer clock;
        clock.start();
        try {
            if (call == "get"_L1)
                await(client.get(u"/slow"_s));
            else if (call == "post"_L1)
                await(client.post(u"/slow"_s));
            else if (call == "bytes"_L1)
                await(client.getBytes(u"/slow"_s));
            else
                await(client.postFile(u"/slow"_s, "x", u"file"_s, u"a"_s));
            QFAIL("no exception");
        } catch (const ApiTimeoutException&) {
        } catch (const std::exception& other) {
            QFAIL(other.what());
        }
        // Ten times the limit and half the answer's delay: the limit cut the exchange, however late its timer fired.
        QVERIFY2(clock.elapsed() < 3000, "the limit did not cut the exchange");
    }

    void networkFailureIsNotAnApiException()
    {
        StandInBackend closed;
        // Starting and stopping a backend yields a port on which nothing listens any more, so the
        // connection is refused without any wait.
        const quint16 port = closed.start();
        closed.stop();
        ApiClient client(&m_network, u"http://127.0.0.1:%1/api/mobile"_s.arg(port));
        QVERIFY_THROWS_EXCEPTION(ApiNetworkException, await(client.get(u"/me"_s)));
    }

    // Answers that arrive whole over a raw socket: any status, header and body.
    void sentAtMostOnceWhenTheConnectionDrops_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::newRow("POST") << QByteArray("POST");
        QTest::newRow("PUT") << QByteArray("PUT");
        QTest::newRow("GET") << QByteArray("GET");
        QTest::newRow("DELETE") << QByteArray("DELETE");
        QTest::newRow("upload") << QByteArray("upload");
    }
    void sentAtMostOnceWhenTheConnectionDrops()
    {
        QFETCH(QByteArray, verb);
        // The server reads the whole request, then closes the connection without an answer.
        RawHttpServer server([](const RawHttpRequest&) { return QByteArray(); });
        ApiClient client(&m_network, server.baseUrl() + u"/api/mobile"_s);
        const QJsonObject body { { u"email"_s, u"a@b.test"_s } };
        // Returns the client's task without being a coroutine itself. The body is captured by
        // reference and outlives the call, as the task is awaited inside this test.
        const auto call = [&]() -> QCoro::Task<QJsonObject> {
            if (verb == "POST")
                return client.post(u"/login"_s, body);
            if (verb == "PUT")
                return client.put(u"/profile"_s, body);
            if (verb == "DELETE")
                return client.deleteResource(u"/api-keys/4"_s);
            if (verb == "upload")
                return client.postFile(u"/ocr/scan"_s, QByteArray("%PDF-1.4"), u"file"_s, u"scan.pdf"_s);
            return client.get(u"/me"_s);
        };
        QVERIFY_THROWS_EXCEPTION(ApiNetworkException, await(call()));
        // The server had read the request when the connection dropped, so it may have acted on it.
        // Sending a POST again could do the work twice, which is why one request is the limit,
        // here for every verb.
        QCOMPARE(server.requests().size(), 1);
    }

    void redirectsAreReturnedNotFollowed()
    {
        // Listens on another loopback address, so the redirect leads to a different host and not
        // just to another path.
        RawHttpServer elsewhere([](const RawHttpRequest&) { return RawHttpServer::answer(200, "OK", R"({"elsewhere":true})"); }, QHostAddress(u"127.0.0.2"_s));
        const QByteArray location = elsewhere.baseUrl().toUtf8() + "/steal";
        RawHttpServer server([&](const RawHttpRequest&) { return RawHttpServer::answer(302, "Found", R"({"moved":true})", "Location: " + location + "\r\n"); });
        ApiClient client(&m_network, server.baseUrl() + u"/api/mobile"_s);
        client.setToken(u"secret-token"_s);
        const QJsonObject answer = await(client.post(u"/login"_s, QJsonObject()));
        // A redirect with a JSON body is handed to the caller like any other answer, in line with
        // the "3xx is success" row of decode_data().
        QCOMPARE(answer, (QJsonObject { { u"moved"_s, true } }));
        QCOMPARE(await(client.getBytes(u"/documents/1/pdf"_s)), QByteArray(R"({"moved":true})"));
        QCOMPARE(server.requests().size(), 2);
        // Nothing at all may arrive here, and so the token set above does not leave the configured
        // host either.
        QVERIFY(elsewhere.requests().isEmpty());
    }

    // Qt handles 401 and 407 as authentication challenges of its own, so they take another route
    // through the network classes than 404 and 503. The client must report all four alike.
    void everyFailureStatusIsAnApiException_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("401") << 401 << QByteArray("Unauthorized");
        QTest::newRow("407") << 407 << QByteArray("Proxy Authentication Required");
        QTest::newRow("404") << 404 << QByteArray("Not Found");
        QTest::newRow("503") << 503 << QByteArray("Service Unavailable");
    }
    void everyFailureStatusIsAnApiException()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reason);
        RawHttpServer server([&](const RawHttpRequest&) { return RawHttpServer::answer(status, reason, R"({"message":"Proxy"})"); });
        ApiClient client(&m_network, server.baseUrl() + u"/api/mobile"_s);
        try {
            (void)await(client.get(u"/me"_s));
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), status);
            QCOMPARE(error.message(), u"Proxy"_s);
        }
    }

    // The server announces 400 bytes and closes after a few. The exchange itself failed, so a
    // network exception is expected and not the "unreadable" ApiException that decode() would give
    // for the same fragment.
    void cutOffSuccessIsAFailure()
    {
        // The length announced, part of the body sent, then the connection closed.
        RawHttpServer server([](const RawHttpRequest&) {
            return QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 400\r\n\r\n{\"data\":[{\"id\":1},{\"id\"");
        });
        ApiClient client(&m_network, server.baseUrl() + u"/api/mobile"_s);
        QVERIFY_THROWS_EXCEPTION(ApiNetworkException, await(client.get(u"/notifications"_s)));
    }

    // However Qt ends an exchange: any error beside a success status is a failed exchange, never an empty success; a
    // failure status is the backend's answer whatever the error beside it.
    void errorsBesideASuccessAreFailures_data()
    {
        QTest::addColumn<int>("status");
        // Carried as a plain int and turned back into Qt's enum when the network is set up.
        QTest::addColumn<int>("error");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("200, nothing wrong") << 200 << int(QNetworkReply::NoError) << QByteArray(R"({"data":[]})") << u"answer"_s;
        // The empty body is the point here: decode() would make an empty object of it at status
        // 200, so the error has to be looked at before the body.
        QTest::newRow("200, closed mid-answer") << 200 << int(QNetworkReply::RemoteHostClosedError) << QByteArray() << u"network"_s;
        QTest::newRow("200, protocol failure") << 200 << int(QNetworkReply::ProtocolFailure) << QByteArray() << u"network"_s;
        QTest::newRow("200, unknown content error") << 200 << int(QNetworkReply::UnknownContentError) << QByteArray() << u"network"_s;
        // 302 lies on the success side of the line, so an error beside it is a failed exchange
        // too.
        QTest::newRow("302, protocol failure") << 302 << int(QNetworkReply::ProtocolFailure) << QByteArray() << u"network"_s;
        // The same error as in the 200 row above, but here the backend has given a failure status
        // and a message, and those reach the caller.
        QTest::newRow("500, closed mid-answer") << 500 << int(QNetworkReply::RemoteHostClosedError) << QByteArray(R"({"message":"Panne"})") << u"api"_s;
        QTest::newRow("404, content not found") << 404 << int(QNetworkReply::ContentNotFoundError) << QByteArray(R"({"message":"Panne"})") << u"api"_s;
    }
    void errorsBesideASuccessAreFailures()
    {
        QFETCH(int, status);
        QFETCH(int, error);
        QFETCH(QByteArray, body);
        QFETCH(QString, outcome);
        CannedNetwork network;
        network.status = status;
        network.error = QNetworkReply::NetworkError(error);
        network.body = body;
        // No connection to this address is ever opened, because CannedNetwork answers by itself.
        ApiClient client(&network, u"http://127.0.0.1:9/api/mobile"_s);
        try {
            const QJsonObject answer = await(client.get(u"/transactions"_s));
            // Every way out compares its own name with the expected outcome, so ending in the
            // wrong branch fails the row even when no other check would.
            QCOMPARE(u"answer"_s, outcome);
            QCOMPARE(answer, QJsonDocument::fromJson(body).object());
        } catch (const ApiNetworkException& failure) {
            QCOMPARE(u"network"_s, outcome);
            QCOMPARE(int(failure.error()), error);
        } catch (const ApiException& failure) {
            QCOMPARE(u"api"_s, outcome);
            QCOMPARE(failure.statusCode(), status);
            QCOMPARE(failure.message(), u"Panne"_s);
        }
    }

    /** Callers of the same shared read while it is on its way get its answer; what may change the answer starts another.
     *  An answer kept for a while serves the callers that accept one until it is too old or anything else is sent. */
    void sharedReadsInFlight_data()
    {
        QTest::addColumn<QString>("between"); // what happens between the two reads
        QTest::addColumn<int>("firstKeep"); // ms each read accepts a kept answer for
        QTest::addColumn<int>("secondKeep");
        QTest::addColumn<qsizetype>("sent");
        // The second call joins the first while that is still on its way. The next three rows each
        // change something that rules this out: the query, the token, or data at the backend
        // through a write.
        QTest::newRow("nothing: one request") << u"nothing"_s << 0 << 0 << qsizetype(1);
        QTest::newRow("another query") << u"query"_s << 0 << 0 << qsizetype(2);
        QTest::newRow("another token") << u"token"_s << 0 << 0 << qsizetype(2);
        QTest::newRow("a write") << u"post"_s << 0 << 0 << qsizetype(2);
        QTest::newRow("the first read done: no answer kept") << u"await"_s << 0 << 0 << qsizetype(2);
        QTest::newRow("the first read done, kept: served again") << u"await"_s << 60000 << 60000 << qsizetype(1);
        QTest::newRow("kept, but the second wants a new answer") << u"await"_s << 60000 << 0 << qsizetype(2);
        // The first caller's 0 does not keep its answer from being stored. The time says how old
        // an answer that caller accepts, not how long its own answer is kept.
        QTest::newRow("the first read wanted a new answer: kept all the same") << u"await"_s << 0 << 60000 << qsizetype(1);
        QTest::newRow("kept, then a write") << u"await-post"_s << 60000 << 60000 << qsizetype(2);
        QTest::newRow("kept, then another token") << u"await-token"_s << 60000 << 60000 << qsizetype(2);
        // The second read accepts answers up to 30 ms old, and the test waits until the kept one
        // is older.
        QTest::newRow("kept answer too old") << u"await-expire"_s << 0 << 30 << qsizetype(2);
    }
    void sharedReadsInFlight()
    {
        QFETCH(QString, between);
        QFETCH(int, firstKeep);
        QFETCH(int, secondKeep);
        QFETCH(qsizetype, sent);
        const QJsonObject body { { u"data"_s, QJsonArray { QJsonObject { { u"id"_s, 1 } } } } };
        m_backend.setFault(u"GET"_s, u"/api/mobile/notifications"_s, Fault::json(200, body));
        m_backend.setFault(u"POST"_s, u"/api/mobile/notifications/read-all"_s, Fault::json(200, QJsonObject()));
        ApiClient client = makeClient(u"t1"_s);
        // A QCoro task starts running when it is called, so this read is already on its way before
        // anything awaits it. The rows without "await" depend on that.
        QCoro::Task<QJsonObject> first = client.getShared(u"/notifications"_s, std::nullopt, std::chrono::milliseconds(firstKeep));
        // The name of a step has two parts: the beginning decides whether the first read is
        // finished beforehand, the end selects what follows. "await-token" does both, while plain
        // "await" matches none of the branches below.
        const bool awaitFirst = between.startsWith("await"_L1);
        QJsonObject firstAnswer;
        if (awaitFirst)
            firstAnswer = await(std::move(first));
        // Started after the answer has arrived, so the answer is at least as old as this clock
        // shows.
        QElapsedTimer answered;
        answered.start();
        std::optional<ApiQuery> query;
        if (between == "query"_L1)
            query = ApiQuery { { u"page"_s, 2 } };
        else if (between.endsWith("token"_L1))
            client.setToken(u"t2"_s);
        else if (between.endsWith("post"_L1))
            await(client.post(u"/notifications/read-all"_s));
        else if (between.endsWith("expire"_L1))
            QTRY_VERIFY(answered.elapsed() > secondKeep);
        QCoro::Task<QJsonObject> second = client.getShared(u"/notifications"_s, query, std::chrono::milliseconds(secondKeep));
        if (!awaitFirst)
            firstAnswer = await(std::move(first));
        // The first caller gets its own answer even when the token changed or a write went out
        // while it was waiting.
        QCOMPARE(firstAnswer, body);
        QCOMPARE(await(std::move(second)), body);
        // Requests are counted by path whatever their query, so the read with page=2 counts as the
        // second one.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/notifications"_s).size(), sent);
    }

    /** A failed read is never kept: the next caller asks again. */
    void sharedReadFailureIsNotKept()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/notifications"_s, Fault::json(503, QJsonObject { { u"message"_s, u"Maintenance"_s } }));
        ApiClient client = makeClient();
        QVERIFY_THROWS_EXCEPTION(ApiException, await(client.getShared(u"/notifications"_s, std::nullopt, std::chrono::minutes(1))));
        // Replaces the failure. With a minute's keep on both calls, a stored failure would come
        // back here instead of this list.
        m_backend.setFault(u"GET"_s, u"/api/mobile/notifications"_s, Fault::json(200, QJsonObject { { u"data"_s, QJsonArray() } }));
        QCOMPARE(await(client.getShared(u"/notifications"_s, std::nullopt, std::chrono::minutes(1))).value(u"data"_s), QJsonValue(QJsonArray()));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/notifications"_s).size(), 2);
    }

    void sharedReadFailureReachesEveryCaller()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/notifications"_s, Fault::json(503, QJsonObject { { u"message"_s, u"Maintenance"_s } }));
        ApiClient client = makeClient();
        QCoro::Task<QJsonObject> first = client.getShared(u"/notifications"_s);
        QCoro::Task<QJsonObject> second = client.getShared(u"/notifications"_s);
        // Goes through pointers because a task can be moved but not copied, and a braced list
        // would need copies.
        for (QCoro::Task<QJsonObject>* task : { &first, &second }) {
            try {
                await(std::move(*task));
                QFAIL("no exception");
            } catch (const ApiException& error) {
                QCOMPARE(error.statusCode(), 503);
                QCOMPARE(error.message(), u"Maintenance"_s);
            }
        }
        // One request served both callers, and each of them still received the exception with its
        // status and message.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/notifications"_s).size(), 1);
    }

    void pathSegmentsReachTheBackendWhole()
    {
        // The planted path is written in encoded form, so it is hit only if the segment reaches
        // the backend still encoded. Decoded on the way, it would split at the slashes and lose
        // everything from the question mark on.
        m_backend.setFault(u"GET"_s, u"/api/mobile/tags/a%2F..%2Fb%3Fc%23d"_s, Fault::json(200, QJsonObject { { u"hit"_s, true } }));
        ApiClient client = makeClient();
        const QJsonObject answer = await(client.get(u"/tags/"_s + pathSegment(u"a/../b?c#d"_s)));
        QCOMPARE(answer.value(u"hit"_s), QJsonValue(true));
        QCOMPARE(m_backend.requests().first().path, u"/api/mobile/tags/a%2F..%2Fb%3Fc%23d"_s);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestApiClient)
#include "tst_api_client.moc"
