#pragma once

// What the repository tests of the ledger areas (transactions, dashboard, to-do, VAT, supporting documents) share: a
// stand-in backend with a fresh data set, a client signed in as the first demo user, and the request checks.

#include "await.h"
#include "stand_in_backend.h"

#include "core/api_client.h"
#include "core/api_exception.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>

namespace LedgerTest {

using QueryPairs = QList<std::pair<QString, QString>>;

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
    QString path; // below the API prefix, as sent
    QueryPairs query;
    QByteArray body; // compact JSON; empty for no body
};

template <class T> void run(QCoro::Task<T> task)
{
    (void)await(std::move(task));
}

/** A backend with the demo data, a client with the token of user 1 and the repository under test. */
template <class Repository> class Harness {
public:
    void start()
    {
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
        m_client = std::make_unique<ApiClient>(&m_network, m_backend->apiBaseUrl());
        m_client->setToken(m_backend->issueToken(1));
        m_repository = std::make_unique<Repository>(*m_client);
    }
    void stop()
    {
        m_repository.reset();
        m_client.reset();
        m_backend.reset();
    }

    Repository& repository() { return *m_repository; }
    StandInBackend& backend() { return *m_backend; }

    RecordedRequest lastRequest() const
    {
        const QList<RecordedRequest> requests = m_backend->requests();
        if (requests.isEmpty())
            qFatal("no request recorded");
        return requests.last();
    }
    void answerRaw(const QString& method, const QString& path, const QByteArray& body, int status = 200)
    {
        m_backend->setFault(method, kApi + path, Fault::raw(status, body));
    }
    /** The signed-in user now works in the given shop. */
    void switchShop(qint64 shopId) { m_backend->data().update(QStringLiteral("users"), 1, QJsonObject { { QStringLiteral("default_shop_id"), shopId } }); }

    template <class T> ApiException failure(QCoro::Task<T> task)
    {
        try {
            (void)await(std::move(task));
        } catch (const ApiException& error) {
            return error;
        }
        qFatal("no exception");
    }

    /** Runs one case and checks the one request it sent: method, path, query pairs in order and the compact body. */
    void check(const RequestCase<Repository>& testCase)
    {
        try {
            testCase.call(repository());
        } catch (const ApiException&) {
            // The stand-in may refuse the call; only the request matters here.
        }
        const QList<RecordedRequest> sent = m_backend->requests();
        QCOMPARE(sent.size(), 1);
        const RecordedRequest& request = sent.first();
        QCOMPARE(request.method, testCase.method);
        QCOMPARE(request.path, kApi + testCase.path);
        QCOMPARE(request.query, testCase.query);
        QCOMPARE(request.rawQuery.isEmpty(), testCase.query.isEmpty());
        if (testCase.body.isEmpty())
            QVERIFY2(request.body.isEmpty(), request.body.constData());
        else
            QCOMPARE(compact(request.json()), testCase.body);
    }

private:
    std::unique_ptr<StandInBackend> m_backend;
    QNetworkAccessManager m_network;
    std::unique_ptr<ApiClient> m_client;
    std::unique_ptr<Repository> m_repository;
};

} // namespace LedgerTest
