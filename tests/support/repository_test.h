#pragma once

// What the repository tests share: a stand-in backend with a fresh data set, a client signed in as a demo
// user, the repository (or repositories) under test on that client, and the checks of the request sent.
// Header only: a test that includes it links orvantis_backend_lib.

#include "await.h"
#include "stand_in_backend.h"
#include "time_limits.h"

#include "core/api_client.h"
#include "core/api_exception.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace RepositoryTest {

/** Midnight, local time, of that day: the dates the repositories' ranges are given. */
inline QDateTime day(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

using QueryPairs = QList<std::pair<QString, QString>>;

/** Where the mobile API lives on the stand-in backend; the paths of RequestCase rows are below it. */
inline const QString kApi = QStringLiteral("/api/mobile");

inline QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

/** One repository call and the request it must send. */
template <class Repository> struct RequestCase {
    const char* name;
    std::function<void(Repository&)> call;
    QString method;
    QString path; // below the API prefix, as sent (percent-encoded)
    QueryPairs query;
    QByteArray body; // compact JSON; empty for no body
};

/** What a check of a case asks beyond the shared checks of its request. */
template <class Target> struct RequestCheck {
    /** The call must take the stand-in's answer: a refusal fails the case. By default the stand-in may refuse, only the request matters. */
    bool callSucceeds = false;
    /** The call may send more requests after the one checked (a write that reads the state again); by default it sends one. */
    bool followUpsAllowed = false;
    /** Further checks of the one request sent, run once the shared ones have passed. */
    std::function<void(const RecordedRequest& sent, const RequestCase<Target>& testCase)> also;
};

/** A further check (RequestCheck::also): the request carries the client's bearer token. */
template <class Target> void carriesBearerToken(const RecordedRequest& request, const RequestCase<Target>&)
{
    QCOMPARE(request.header(u"authorization").left(7), QStringLiteral("Bearer "));
}

/** The rows of a `requests_data` slot: one a case, named after it, with its index in the "index" column. */
template <class Target> void addRequestRows(const QList<RequestCase<Target>>& cases)
{
    QTest::addColumn<int>("index");
    for (qsizetype i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).name) << int(i);
}

/** The case of the current row (see addRequestRows). */
template <class Target> RequestCase<Target> requestRow(const QList<RequestCase<Target>>& cases)
{
    QFETCH(int, index);
    return cases.at(index);
}

/** Awaits a task and drops its result. */
template <class T> void run(QCoro::Task<T> task)
{
    (void)await(std::move(task));
}

/** The ApiException a task fails with; the test stops when it does not fail so. */
template <class T> ApiException failure(QCoro::Task<T> task)
{
    try {
        (void)await(std::move(task));
    } catch (const ApiException& error) {
        return error;
    }
    qFatal("no ApiException");
}

/** The stand-in backend with the demo data and a client carrying the token of a demo user. */
class Backend {
public:
    Backend() = default;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
    virtual ~Backend() = default;

    /** Starts a fresh backend and signs the client in as `userId` (none: no token); the client has the tests' generous time limits. */
    void startBackend(std::optional<qint64> userId = 1)
    {
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
        m_client = std::make_unique<ApiClient>(&m_network, m_backend->apiBaseUrl());
        m_client->setTimeLimits(TestLimits::all(TestLimits::generous));
        if (userId)
            m_client->setToken(m_backend->issueToken(*userId));
    }
    void stopBackend()
    {
        m_client.reset();
        m_backend.reset();
    }

    StandInBackend& backend() { return *m_backend; }
    ApiClient& client() { return *m_client; }
    QNetworkAccessManager& network() { return m_network; }

    RecordedRequest lastRequest() const
    {
        const QList<RecordedRequest> requests = m_backend->requests();
        if (requests.isEmpty())
            qFatal("no request recorded");
        return requests.last();
    }
    /** How many requests reached the path below the API prefix with the method. */
    [[nodiscard]] qsizetype countOf(const QString& method, const QString& path) const { return m_backend->requestsTo(method, kApi + path).size(); }

    /** The next requests to the path below the API prefix get this body and status instead of the route's answer. */
    void answerRaw(const QString& method, const QString& path, const QByteArray& body, int status = 200)
    {
        m_backend->setFault(method, kApi + path, Fault::raw(status, body));
    }
    void answerWith(const QString& method, const QString& path, const QJsonObject& body, int status = 200) { answerRaw(method, path, compact(body), status); }

    /** The signed-in user (user 1 unless told) now works in the given shop. */
    void switchShop(qint64 shopId, qint64 userId = 1)
    {
        m_backend->data().update(QStringLiteral("users"), userId, QJsonObject { { QStringLiteral("default_shop_id"), shopId } });
    }

    template <class T> ApiException failure(QCoro::Task<T> task) { return RepositoryTest::failure(std::move(task)); }

    /** Runs one case and checks the (first) request it sent: method, path, query pairs in order and the compact body. */
    template <class Target> void check(Target& target, const RequestCase<Target>& testCase, const RequestCheck<Target>& options = {})
    {
        m_backend->clearRequests();
        try {
            testCase.call(target);
        } catch (const ApiException& error) {
            QVERIFY2(!options.callSucceeds, qPrintable(error.message()));
        }
        const QList<RecordedRequest> sent = m_backend->requests();
        if (options.followUpsAllowed)
            QVERIFY(!sent.isEmpty());
        else
            QCOMPARE(sent.size(), 1);
        const RecordedRequest& request = sent.first();
        QCOMPARE(request.method, testCase.method);
        QCOMPARE(request.path, kApi + testCase.path);
        QCOMPARE(request.query, testCase.query);
        QCOMPARE(request.rawQuery.isEmpty(), testCase.query.isEmpty());
        if (testCase.body.isEmpty())
            QVERIFY2(request.body.isEmpty(), request.body.constData());
        else {
            QVERIFY2(!request.body.isEmpty(), "no body sent"); // an empty body would read as {}
            QCOMPARE(compact(request.json()), testCase.body);
        }
        if (options.also)
            options.also(request, testCase);
    }
    /** Checks the case of the current row of a `requests` slot on the target. */
    template <class Target> void checkRow(Target& target, const QList<RequestCase<Target>>& cases, const RequestCheck<Target>& options = {})
    {
        check(target, requestRow(cases), options);
    }

private:
    QNetworkAccessManager m_network;
    std::unique_ptr<StandInBackend> m_backend;
    std::unique_ptr<ApiClient> m_client;
};

/** The backend and one repository built on its client. */
template <class Repository> class Harness : public Backend {
public:
    void start(std::optional<qint64> userId = 1)
    {
        startBackend(userId);
        m_repository = std::make_unique<Repository>(client());
    }
    void stop()
    {
        m_repository.reset();
        stopBackend();
    }

    Repository& repository() { return *m_repository; }
    void check(const RequestCase<Repository>& testCase, const RequestCheck<Repository>& options = {}) { Backend::check(repository(), testCase, options); }
    /** Checks the case of the current row of a `requests` slot. */
    void checkRow(const QList<RequestCase<Repository>>& cases, const RequestCheck<Repository>& options = {}) { check(requestRow(cases), options); }

private:
    std::unique_ptr<Repository> m_repository;
};

} // namespace RepositoryTest
