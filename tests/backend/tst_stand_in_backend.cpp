#include "generated_data.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <httplib.h>

using namespace Qt::StringLiterals;

namespace {

// A request without an answer, a body that is not JSON and JSON that is not an object all give an
// empty object, so a later value() reads as an empty text, 0 or false.
QJsonObject jsonOf(const httplib::Result& result)
{
    return result ? QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object() : QJsonObject();
}

httplib::Headers bearer(const QString& token)
{
    return { { "Authorization", "Bearer " + token.toStdString() } };
}

} // namespace

/** The stand-in backend itself: its session routes, faults, recording and static files. */
class TestStandInBackend : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;

    // A new client for each call, as the port is known only after start(). Encoding is off so that
    // paths go out as the tests write them, with their own escapes such as %2F and the + of a
    // query.
    httplib::Client client() const
    {
        httplib::Client client("127.0.0.1", m_backend.port());
        client.set_url_encode(false);
        return client;
    }
    httplib::Result postJson(const std::string& path, const QByteArray& body, const httplib::Headers& headers = {}) const
    {
        return client().Post(path.c_str(), headers, body.toStdString(), "application/json");
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    // Qt Test runs this before each test function and again before each data row, so counts of
    // recorded requests start from 0 and a fault left by a failed test does not reach the next
    // one.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void login_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message"); // the e-mail of the signed-in user on success
        QTest::addColumn<QString>("code");

        const QString email = DemoData::userEmail();
        const QString password = DemoData::userPassword();
        auto body
            = [](std::initializer_list<std::pair<QString, QJsonValue>> fields) { return QJsonDocument(QJsonObject(fields)).toJson(QJsonDocument::Compact); };
        QTest::newRow("demo user") << body({ { u"email"_s, email }, { u"password"_s, password } }) << 200 << email << QString();
        // The address is matched without regard to case or surrounding blanks, and the answer
        // gives the stored form, not the one typed.
        QTest::newRow("e-mail in other case, with blanks")
            << body({ { u"email"_s, QString(u"  "_s + email.toUpper()) }, { u"password"_s, password } }) << 200 << email << QString();
        // This account needs a code along with its password; the next row sends the same
        // credentials without it and gets 403, not the 422 of wrong credentials.
        QTest::newRow("second user, with a second factor")
            << body({ { u"email"_s, u"lucas.peeters@orvantis.test"_s }, { u"password"_s, u"lucas-orvantis"_s }, { u"code"_s, u"246810"_s } }) << 200
            << u"lucas.peeters@orvantis.test"_s << QString();
        QTest::newRow("second user, password alone") << body({ { u"email"_s, u"lucas.peeters@orvantis.test"_s }, { u"password"_s, u"lucas-orvantis"_s } })
                                                     << 403 << u"Un code de vérification à deux facteurs est requis."_s << QString();
        QTest::newRow("demo account") << body({ { u"email"_s, DemoData::demoEmail() }, { u"password"_s, DemoData::demoPassword() } }) << 200
                                      << DemoData::demoEmail() << QString();
        // A wrong password, another user's password and an unknown e-mail share one status, text
        // and code, so the answer does not tell whether the address exists.
        const QString refused = u"Ces identifiants ne correspondent pas à nos enregistrements."_s;
        QTest::newRow("wrong password") << body({ { u"email"_s, email }, { u"password"_s, QString(password + u"x"_s) } }) << 422 << refused
                                        << u"invalid_credentials"_s;
        QTest::newRow("another user's password") << body({ { u"email"_s, email }, { u"password"_s, u"lucas-orvantis"_s } }) << 422 << refused
                                                 << u"invalid_credentials"_s;
        QTest::newRow("unknown e-mail") << body({ { u"email"_s, u"nobody@orvantis.test"_s }, { u"password"_s, password } }) << 422 << refused
                                        << u"invalid_credentials"_s;
        QTest::newRow("no e-mail") << body({ { u"password"_s, password } }) << 422 << u"Le champ adresse e-mail est obligatoire."_s << QString();
        QTest::newRow("blank password") << body({ { u"email"_s, email }, { u"password"_s, u""_s } }) << 422 << u"Le champ mot de passe est obligatoire."_s
                                        << QString();
        QTest::newRow("password not a text") << body({ { u"email"_s, email }, { u"password"_s, 12 } }) << 422 << u"Le champ mot de passe est obligatoire."_s
                                             << QString();
        // With a body that cannot be parsed both fields count as missing. The message names the
        // first and counts the rest: 2 errors give "et 1 erreur en plus".
        QTest::newRow("not JSON") << QByteArray("email=a") << 422 << u"Le champ adresse e-mail est obligatoire. (et 1 erreur en plus)"_s << QString();
    }
    void login()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QString, code);

        const auto result = postJson("/api/mobile/login", body);
        QVERIFY(result);
        QCOMPARE(result->status, status);
        const QJsonObject answer = jsonOf(result);
        if (status == 200) {
            QVERIFY(!answer.value(u"token"_s).toString().isEmpty());
            QCOMPARE(answer.value(u"user"_s).toObject().value(u"email"_s).toString(), message);
        } else {
            QVERIFY(!answer.contains(u"token"_s));
            QCOMPARE(answer.value(u"message"_s).toString(), message);
            QCOMPARE(answer.value(u"code"_s).toString(), code);
        }
    }

    void tokensOpenAndCloseTheSession()
    {
        auto me = [this](const QString& token) { return client().Get("/api/mobile/me", token.isNull() ? httplib::Headers() : bearer(token)); };
        QCOMPARE(me(QString())->status, 401);
        QCOMPARE(jsonOf(me(QString())).value(u"message"_s).toString(), u"Unauthenticated."_s);
        QCOMPARE(me(u"1|forged"_s)->status, 401);

        const QByteArray credentials
            = QJsonDocument(QJsonObject { { u"email"_s, DemoData::userEmail() }, { u"password"_s, DemoData::userPassword() } }).toJson();
        const QString token = jsonOf(postJson("/api/mobile/login", credentials)).value(u"token"_s).toString();
        const QString other = jsonOf(postJson("/api/mobile/login", credentials)).value(u"token"_s).toString();
        QVERIFY(token != other);

        const auto answer = me(token);
        QCOMPARE(answer->status, 200);
        const QJsonObject user = jsonOf(answer).value(u"user"_s).toObject();
        QCOMPARE(user.value(u"email"_s).toString(), DemoData::userEmail());
        QCOMPARE(user.value(u"language_id"_s).toInt(), 2);
        const QJsonArray shops = user.value(u"shops"_s).toArray();
        QCOMPARE(shops.size(), 2);
        QCOMPARE(shops.at(0).toObject().value(u"id"_s).toInt(), user.value(u"default_shop_id"_s).toInt());
        QVERIFY(!user.contains(u"shop_ids"_s));

        // Changes to the data set show in the answers.
        QVERIFY(m_backend.data().update(u"users"_s, 1, QJsonObject { { u"first_name"_s, u"Jeanne"_s } }));
        // The token was issued before the change, so the route reads the current data, not a copy
        // taken at login. The new name stays in the shared backend for the tests that follow.
        QCOMPARE(jsonOf(me(token)).value(u"user"_s).toObject().value(u"first_name"_s).toString(), u"Jeanne"_s);

        const auto logout = postJson("/api/mobile/logout", "{}", bearer(token));
        QCOMPARE(logout->status, 200);
        QCOMPARE(jsonOf(logout), (QJsonObject { { u"success"_s, true }, { u"message"_s, u"Déconnecté."_s } }));
        QCOMPARE(me(token)->status, 401);
        QCOMPARE(me(other)->status, 200); // only the token that signed out is revoked
        QCOMPARE(postJson("/api/mobile/logout", "{}")->status, 401);

        const QString issued = m_backend.issueToken(2);
        QCOMPARE(jsonOf(me(issued)).value(u"user"_s).toObject().value(u"first_name"_s).toString(), u"Lucas"_s);
        // Ends sessions of both kinds: the token issued directly for user 2 and the one that login
        // gave, which had outlived the other's logout.
        m_backend.revokeTokens();
        QCOMPARE(me(issued)->status, 401);
        QCOMPARE(me(other)->status, 401);
    }

    // The run command's figures add up, whatever the day: the unpaid invoices a share of the turnover of a couple of months,
    // the VAT collected of the quarter within the rates (6 % to 21 %) of its net turnover, a previous month with a profit.
    void runCommandFiguresAddUp_data()
    {
        // The second date lies early in a year, so the three months before it (January 2027,
        // December and November 2026) reach into the previous one.
        QTest::addColumn<QDate>("today");
        QTest::newRow("end of a quarter") << QDate(2026, 12, 30);
        QTest::newRow("middle of a quarter") << QDate(2027, 2, 15);
    }
    void runCommandFiguresAddUp()
    {
        QFETCH(QDate, today);
        StandInBackend backend;
        addRunCommandData(backend.data(), today);
        QVERIFY(backend.start() > 0);
        httplib::Client http("127.0.0.1", backend.port());
        const httplib::Headers headers = bearer(backend.issueToken());
        // A failed request gives an empty object, whose figures read as 0; the checks below for
        // values above 0 then fail instead of passing on nothing.
        const auto stats = [&](QDate start, QDate end) {
            const std::string path = "/api/mobile/dashboard/financials?start_date=" + start.toString(Qt::ISODate).toStdString()
                + "&end_date=" + end.toString(Qt::ISODate).toStdString();
            return jsonOf(http.Get(path.c_str(), headers)).value(u"stats"_s).toObject();
        };
        const QDate month(today.year(), today.month(), 1);
        double turnover = 0; // sales incl. VAT of the three months before this one
        for (int back = 1; back <= 3; ++back)
            turnover += stats(month.addMonths(-back), month.addDays(-1).addMonths(1 - back)).value(u"total_sales_ttc"_s).toDouble();
        const double unpaid = jsonOf(http.Get("/api/mobile/dashboard/unpaid-invoices", headers)).value(u"total"_s).toDouble();
        QVERIFY2(unpaid > 0 && unpaid < turnover, qPrintable(u"unpaid %1, three months' sales %2"_s.arg(unpaid).arg(turnover)));

        // Integer division finds the first month of the quarter: December gives (12 - 1) / 3 * 3 +
        // 1 = 10, February gives (2 - 1) / 3 * 3 + 1 = 1.
        const QDate quarter(today.year(), (today.month() - 1) / 3 * 3 + 1, 1);
        const QJsonObject sold = stats(quarter, today);
        // Credits come off the sales before the VAT is compared with them: a net of 1000 allows a
        // collected VAT of 60 to 210.
        const double net = sold.value(u"total_sales_ht"_s).toDouble() - sold.value(u"total_credits_ht"_s).toDouble();
        const double collected = jsonOf(http.Get("/api/mobile/dashboard", headers)).value(u"vat"_s).toObject().value(u"collected"_s).toDouble();
        QVERIFY2(net > 0 && collected >= 0.06 * net && collected <= 0.21 * net, qPrintable(u"VAT %1 of %2"_s.arg(collected).arg(net)));

        // The day before the first of this month is the last of the previous one, whatever its
        // length: for 30 December 2026 the range is 1 to 30 November.
        const double previous = stats(month.addMonths(-1), month.addDays(-1)).value(u"profit_ht"_s).toDouble();
        QVERIFY2(previous > 0, qPrintable(u"previous month's profit %1"_s.arg(previous)));
    }

    // The bank balance is what the listed accounts add up to, an overdrawn one included, wherever it is given.
    void bankBalanceIsTheAccountsSum_data()
    {
        // The two expected totals differ by 412.80, the amount by which the run command's data
        // lowers the balance.
        QTest::addColumn<bool>("runCommand");
        QTest::addColumn<double>("balance");
        QTest::newRow("tests' data set") << false << 18432.57;
        QTest::newRow("run command's, with an overdrawn account") << true << 18019.77;
    }
    void bankBalanceIsTheAccountsSum()
    {
        QFETCH(bool, runCommand);
        QFETCH(double, balance);
        StandInBackend backend;
        if (runCommand)
            addRunCommandData(backend.data(), QDate(2026, 12, 30));
        QVERIFY(backend.start() > 0);
        httplib::Client http("127.0.0.1", backend.port());
        const httplib::Headers headers = bearer(backend.issueToken());
        const QJsonObject status = jsonOf(http.Get("/api/mobile/bank-sync/status", headers));
        double sum = 0;
        for (const QJsonValue& account : status.value(u"accounts"_s).toArray())
            sum += account.toObject().value(u"balance"_s).toDouble();
        // Adding doubles can leave a tiny remainder, so the sum is brought to whole cents first:
        // 18432.5700001 becomes 1843257 and then 18432.57.
        QCOMPARE(std::round(sum * 100) / 100, balance);
        // The same figure has to come back from three more places: the status answer's own total,
        // the dashboard's treasury and the transaction list's meta.
        QCOMPARE(status.value(u"balance_total"_s).toDouble(), balance);
        const QJsonObject treasury = jsonOf(http.Get("/api/mobile/dashboard", headers)).value(u"treasury"_s).toObject();
        QCOMPARE(treasury.value(u"bank"_s).toDouble(), balance);
        const QJsonObject meta = jsonOf(http.Get("/api/mobile/transactions", headers)).value(u"meta"_s).toObject();
        QCOMPARE(meta.value(u"bank_balance_total"_s).toDouble(), balance);
    }

    void unknownPathsAndMethods()
    {
        // None of these requests carries a token, yet they get 404 or 405 and not 401: path and
        // method are judged before the session.
        const auto missing = client().Get("/api/mobile/nowhere");
        QCOMPARE(missing->status, 404);
        QCOMPARE(jsonOf(missing), (QJsonObject { { u"message"_s, u"Not found."_s } }));
        QCOMPARE(client().Get("/api/mobile/me/extra")->status, 404);
        QCOMPARE(client().Delete("/api/mobile/me")->status, 405);
    }

    void picturesTheDataNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("a bank account's logo") << u"/storage/banks/icons/bnp-paribas-fortis.png"_s << 200;
        QTest::newRow("a generated bank account's logo") << u"/storage/banks/icons/ing-belgique.png"_s << 200;
        QTest::newRow("a bank of the catalogue") << u"/storage/banks/argenta.png"_s << 200;
        QTest::newRow("a payment type") << u"/images/payment-types/bancontact.svg"_s << 200;
        QTest::newRow("a social insurance counter") << u"/images/counters/partena.png"_s << 200;
        QTest::newRow("a flag") << u"/images/flags/be.svg"_s << 200;
        // The last two rows use paths shaped like the valid ones: a picture is served for a name
        // found in the data, not for whatever name is asked in the right folder.
        QTest::newRow("a flag no fixture names") << u"/images/flags/xx.svg"_s << 404;
        QTest::newRow("a bank no fixture names") << u"/storage/banks/icons/nowhere.png"_s << 404;
    }

    void picturesTheDataNames()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        const auto answer = client().Get(path.toStdString());
        QVERIFY(answer);
        QCOMPARE(answer->status, status);
        if (status != 200)
            return;
        const QByteArray body = QByteArray::fromStdString(answer->body);
        if (path.endsWith(u".svg"_s)) {
            QCOMPARE(answer->get_header_value("Content-Type"), std::string("image/svg+xml"));
            QVERIFY(body.startsWith("<svg "));
        } else {
            QCOMPARE(answer->get_header_value("Content-Type"), std::string("image/png"));
            // Decoding checks more than the header does: bytes that are not a PNG give a null
            // image, whose size is 0 x 0.
            QCOMPARE(QImage::fromData(body, "PNG").size(), QSize(96, 96));
        }
    }

    void faultsAnswerInPlaceOfTheRoutes()
    {
        const QString token = m_backend.issueToken();

        // Bytes that are not UTF-8, exactly as given, on a routed path.
        m_backend.setFault(u"POST"_s, u"/api/mobile/login"_s, Fault::raw(200, QByteArray("{\"a\":\"\xff\xfe\"}"), "application/json"));
        const auto raw = postJson("/api/mobile/login", "{}");
        QCOMPARE(QByteArray::fromStdString(raw->body), QByteArray("{\"a\":\"\xff\xfe\"}"));
        QCOMPARE(raw->get_header_value("Content-Type"), std::string("application/json"));

        // An unrouted path, any method; an exact method wins over "*".
        m_backend.setFault(u"*"_s, u"/storage/docs/F-7.pdf"_s, Fault::raw(200, "%PDF-1.7", "application/pdf"));
        // Set after the "*" fault on the same path, it does not replace it, since the methods
        // differ; DELETE gets the 403 while GET and POST still get the PDF.
        m_backend.setFault(u"DELETE"_s, u"/storage/docs/F-7.pdf"_s, Fault::json(403, QJsonObject { { u"message"_s, u"Interdit"_s } }));
        QCOMPARE(client().Get("/storage/docs/F-7.pdf")->body, std::string("%PDF-1.7"));
        QCOMPARE(client().Post("/storage/docs/F-7.pdf", "", "text/plain")->status, 200);
        QCOMPARE(client().Delete("/storage/docs/F-7.pdf")->status, 403);
        QCOMPARE(client().Get("/storage/docs/F-8.pdf")->status, 404);

        // A path matches as sent or decoded.
        m_backend.setFault(u"GET"_s, u"/api/mobile/tags/a%2Fb"_s, Fault::json(200, QJsonValue(u"encoded"_s)));
        m_backend.setFault(u"GET"_s, u"/api/mobile/tags/é"_s, Fault::json(200, QJsonValue()));
        // This request matches as sent: decoded, its path would be tags/a/b. The next one matches
        // decoded, as %C3%A9 is é in UTF-8. Both bodies are bare JSON values, a text with its
        // quotes and null.
        QCOMPARE(client().Get("/api/mobile/tags/a%2Fb")->body, std::string("\"encoded\""));
        QCOMPARE(client().Get("/api/mobile/tags/%C3%A9")->body, std::string("null"));

        // A path ending in "*" is every path below it; an exact path's fault (a pass-through here) wins over it.
        m_backend.setFault(u"GET"_s, u"/api/mobile/m*"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        m_backend.setFault(u"GET"_s, u"/api/mobile/me"_s, Fault::delay(0));
        QCOMPARE(client().Get("/api/mobile/messenger/tickets", bearer(token))->status, 500);
        // The * also stands for nothing at all: the path that stops right before it is taken too.
        QCOMPARE(client().Get("/api/mobile/m", bearer(token))->status, 500);
        QCOMPARE(client().Get("/api/mobile/me", bearer(token))->status, 200);
        QCOMPARE(client().Get("/api/mobile/tags", bearer(token))->status, 200);
        m_backend.clearFaults();

        // `times` counts the requests served, then the route answers again.
        Fault twice = Fault::unauthorized();
        // With 2, the first two requests get 401 although the token is valid, and the third
        // reaches the route and gets 200.
        twice.times = 2;
        m_backend.setFault(u"GET"_s, u"/api/mobile/me"_s, twice);
        QCOMPARE(client().Get("/api/mobile/me", bearer(token))->status, 401);
        QCOMPARE(client().Get("/api/mobile/me", bearer(token))->status, 401);
        QCOMPARE(client().Get("/api/mobile/me", bearer(token))->status, 200);

        m_backend.clearFaults();
        QCOMPARE(client().Get("/storage/docs/F-7.pdf")->status, 404);
        // Four requests: the GET, POST and DELETE answered by faults, and the GET after
        // clearFaults() that got 404. Clearing faults leaves the record alone, and the request for
        // F-8 is another path.
        QCOMPARE(m_backend.requestsTo(u"*"_s, u"/storage/docs/F-7.pdf"_s).size(), 4);
    }

    void delays_data()
    {
        QTest::addColumn<bool>("passThrough");
        QTest::addColumn<int>("status");
        QTest::newRow("then the route") << true << 200;
        QTest::newRow("then the fault's answer") << false << 503;
    }
    void delays()
    {
        QFETCH(bool, passThrough);
        QFETCH(int, status);
        Fault fault = passThrough ? Fault::delay(300) : Fault::json(503, QJsonObject { { u"message"_s, u"Maintenance"_s } });
        fault.delayMs = 300;
        m_backend.setFault(u"GET"_s, u"/api/mobile/me"_s, fault);
        QElapsedTimer clock;
        clock.start();
        const auto answer = client().Get("/api/mobile/me", bearer(m_backend.issueToken()));
        // Ten milliseconds of slack allow for a wait and a clock that do not agree exactly.
        QVERIFY(clock.elapsed() >= 290);
        QCOMPARE(answer->status, status);
        QCOMPARE(jsonOf(answer).contains(u"user"_s), passThrough);
        // The request was recorded as it arrived, before the delay.
        QCOMPARE(m_backend.requests().size(), 1);
    }

    void aClientThatGivesUpLeavesTheServerServing()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/slow"_s, Fault::delay(300));
        httplib::Client impatient("127.0.0.1", m_backend.port());
        // 0 s and 50000 µs make 50 ms, well under the 300 ms of the fault, so the read gives up
        // first.
        impatient.set_read_timeout(0, 50000);
        QVERIFY(!impatient.Get("/api/mobile/slow"));
        // Counted from the moment the client gave up, about 50 ms in, these 400 ms end after the
        // 300 ms delay has run out.
        QTest::qWait(400); // the late answer meets a closed connection
        QCOMPARE(client().Get("/api/mobile/me")->status, 401);
    }

    void aBusyPortIsRefused()
    {
        StandInBackend second;
        QCOMPARE(second.start(m_backend.port()), quint16(0));
    }

    void stopCutsADelayShort()
    {
        StandInBackend backend;
        QVERIFY(backend.start() > 0);
        backend.setFault(u"*"_s, u"/slow"_s, Fault::delay(30000));
        // Get() blocks until it is answered, closed or timed out, so it needs a thread of its own.
        // The port is copied, which leaves the thread no tie to the backend object.
        std::thread request([port = backend.port()] { httplib::Client("127.0.0.1", port).Get("/slow"); });
        // A request is recorded before its delay begins, so once it is seen here stop() meets it
        // arrived and still unanswered.
        QTRY_COMPARE(backend.requests().size(), 1);
        QElapsedTimer clock;
        clock.start();
        backend.stop();
        request.join();
        // Answers in progress finish before stop() returns, so waiting out the fault would take
        // about 30 s; staying under 10 s shows that the wait was cut.
        QVERIFY(clock.elapsed() < 10000);
    }

    void requestsAreRecorded()
    {
        httplib::Headers headers { { "X-Shop-Id", "2" }, { "Accept", "application/json" } };
        // The query packs the odd cases together: a key given twice, + for a blank, escaped UTF-8,
        // a key without = and a value without a key. They must come back in the order sent,
        // repeats included. Here it only matters that an answer came, not its status, as requests
        // are recorded either way.
        QVERIFY(client().Get("/api/mobile/customers/a%2Fb?b=2&a=x+y&a=%C3%A9t%C3%A9&flag&=v", headers));
        QVERIFY(client().Put("/api/mobile/customers/7", "{\"name\":\"Café\"}", "application/json; charset=utf-8"));

        const auto requests = m_backend.requests();
        QCOMPARE(requests.size(), 2);
        const RecordedRequest& get = requests[0];
        QCOMPARE(get.method, u"GET"_s);
        QCOMPARE(get.path, u"/api/mobile/customers/a%2Fb"_s);
        QCOMPARE(get.rawQuery, u"b=2&a=x+y&a=%C3%A9t%C3%A9&flag&=v"_s);
        const QList<std::pair<QString, QString>> query { { u"b"_s, u"2"_s }, { u"a"_s, u"x y"_s }, { u"a"_s, u"été"_s }, { u"flag"_s, QString() },
            { QString(), u"v"_s } };
        QCOMPARE(get.query, query);
        // Of the two values of a, the first one sent is returned: x y, not été.
        QCOMPARE(get.queryValue(u"a"), u"x y"_s);
        // Sent as X-Shop-Id, recorded in lower case and found under either spelling.
        QCOMPARE(get.header(u"X-Shop-Id"), u"2"_s);
        QVERIFY(get.hasHeader(u"x-shop-id"));
        QVERIFY(!get.hasHeader(u"authorization"));
        QVERIFY(get.body.isEmpty());
        for (const auto& [name, value] : get.headers) {
            QCOMPARE(name, name.toLower());
            // cpp-httplib adds entries such as REMOTE_ADDR to the headers it hands over; the
            // underscore tells them from the names sent here.
            QVERIFY2(!name.contains(u'_'), qPrintable(name)); // no addresses of the connection
        }

        const RecordedRequest& put = requests[1];
        QCOMPARE(put.method, u"PUT"_s);
        QCOMPARE(put.header(u"content-type"), u"application/json; charset=utf-8"_s);
        QCOMPARE(put.json().value(u"name"_s).toString(), u"Café"_s);
        // The method is compared without regard to case, and in the next line the path sent as
        // a%2Fb is found decoded as a/b.
        QCOMPARE(m_backend.requestsTo(u"put"_s, u"/api/mobile/customers/7"_s).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/customers/a/b"_s).size(), 1);
        QVERIFY(m_backend.requestsTo(u"GET"_s, u"/api/mobile/customers/7"_s).isEmpty());
    }

    void multipartPartsAreRecordedInOrder()
    {
        // The values are name, content, file name and content type. The file's content holds a
        // line break followed by dashes, much like the start of a boundary, and a NUL byte, at
        // which a string built without a length would end.
        const httplib::MultipartFormDataItems items {
            { "kind", "purchase", "", "" },
            { "file", std::string("%PDF\r\n--\0\xff", 9), "facture été.pdf", "application/octet-stream" },
            { "note", "", "", "text/plain" },
        };
        QVERIFY(client().Post("/api/mobile/upload", items));
        // value(0) gives an empty record when nothing was recorded, so the checks fail rather than
        // read past the list's end.
        const RecordedRequest request = m_backend.requestsTo(u"POST"_s, u"/api/mobile/upload"_s).value(0);
        QVERIFY(request.header(u"content-type").startsWith(u"multipart/form-data; boundary="_s));
        QVERIFY(request.body.contains("Content-Disposition: form-data; name=\"kind\""));
        QCOMPARE(request.parts.size(), 3);
        QCOMPARE(request.parts[0].name, u"kind"_s);
        QVERIFY(request.parts[0].fileName.isEmpty());
        QVERIFY(request.parts[0].contentType.isEmpty());
        QCOMPARE(request.parts[0].content, QByteArray("purchase"));
        QCOMPARE(request.parts[1].name, u"file"_s);
        QCOMPARE(request.parts[1].fileName, u"facture été.pdf"_s);
        QCOMPARE(request.parts[1].contentType, u"application/octet-stream"_s);
        QCOMPARE(request.parts[1].content, QByteArray("%PDF\r\n--\0\xff", 9));
        QCOMPARE(request.parts[2].name, u"note"_s);
        QCOMPARE(request.parts[2].contentType, u"text/plain"_s);
        QVERIFY(request.parts[2].content.isEmpty());
    }

    void qtNetworkRequests()
    {
        // The shapes the application's own HTTP client sends: a multipart form with its quoted boundary, a bodiless DELETE.
        QNetworkAccessManager network;
        auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart file;
        file.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="file"; filename="ticket.jpg")"_L1);
        file.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream"_L1);
        file.setBody(QByteArray("\xff\xd8\xff\xe0", 4));
        form->append(file);
        QHttpPart field;
        field.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="kind")"_L1);
        field.setBody("expense");
        form->append(field);
        const QUrl upload(m_backend.apiBaseUrl() + u"/no-such-area/upload"_s);
        QNetworkReply* posted = network.post(QNetworkRequest(upload), form);
        // The form must live until the request has been sent. As a child of the reply it does, and
        // it is deleted along with it.
        form->setParent(posted);
        QNetworkReply* deleted = network.deleteResource(QNetworkRequest(QUrl(m_backend.apiBaseUrl() + u"/no-such-area/3"_s)));
        // The macro runs the event loop, which QNetworkAccessManager needs to make progress; a
        // blocking wait would leave both replies unfinished.
        QTRY_VERIFY(posted->isFinished() && deleted->isFinished());
        // No route takes either path, hence the 404, but the form is still split into its parts
        // and recorded.
        QCOMPARE(posted->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
        QCOMPARE(deleted->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
        posted->deleteLater();
        deleted->deleteLater();

        const RecordedRequest sent = m_backend.requestsTo(u"POST"_s, u"/api/mobile/no-such-area/upload"_s).value(0);
        QCOMPARE(sent.parts.size(), 2);
        QCOMPARE(sent.parts[0].fileName, u"ticket.jpg"_s);
        QCOMPARE(sent.parts[0].content, QByteArray("\xff\xd8\xff\xe0", 4));
        QCOMPARE(sent.parts[1].name, u"kind"_s);
        QCOMPARE(sent.parts[1].content, QByteArray("expense"));
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, u"/api/mobile/no-such-area/3"_s).size(), 1);
    }

    void servedFiles()
    {
        // The length 11 is 8 characters, a line break and two bytes that are not valid UTF-8; they
        // must come back unchanged, and no token is needed to fetch them.
        m_backend.serveFile(u"/storage/documents/F-2024-0042.pdf"_s, QByteArray("%PDF-1.4\n\xe2\xe3", 11), "application/pdf");
        const auto answer = client().Get("/storage/documents/F-2024-0042.pdf");
        QCOMPARE(answer->status, 200);
        QCOMPARE(QByteArray::fromStdString(answer->body), QByteArray("%PDF-1.4\n\xe2\xe3", 11));
        QCOMPARE(answer->get_header_value("Content-Type"), std::string("application/pdf"));
    }
};

// The class with Q_OBJECT is declared in this source and not in a header, so moc's output has to
// be included after it; without it the meta-object would be undefined.
ORVANTIS_TEST_MAIN_CORE(TestStandInBackend)
#include "tst_stand_in_backend.moc"
