#include "auth_state_fixture.h"
#include "features/auth/auth_terms.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace TermsTest {
const QString kTermsPath = u"/api/legal/terms_of_sale"_s;
}
using namespace TermsTest;

/** The terms of sale: HTML to plain text, and the dialog's download against the stand-in backend. */
class TestAuthTerms : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QNetworkAccessManager m_network;
    QTemporaryDir m_dir;

    struct Fixture : SignedOutPageContext {
        AuthTermsState state;
        Fixture(QNetworkAccessManager* network, const QString& base, const QString& prefsPath)
            : SignedOutPageContext(network, base, prefsPath)
        {
            client.setToken(u"a-session-token"_s);
            state.setContext(&context);
        }
        bool settled()
        {
            return QTest::qWaitFor([this] { return state.status() != AuthTermsState::Loading; }, 5000);
        }
    };
    std::unique_ptr<Fixture> make() { return std::make_unique<Fixture>(&m_network, m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void plainText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("line break") << u"un<br>deux<BR/>trois< br />quatre"_s << u"un\ndeux\ntrois\nquatre"_s;
        QTest::newRow("two paragraphs") << u"<p>Premier</p><p>Second</p>"_s << u"Premier\n\nSecond"_s;
        QTest::newRow("list of two items") << u"<ul><li>Un</li><li class=\"x\">Deux</li></ul>"_s << u"• Un\n\n• Deux"_s;
        QTest::newRow("heading and division") << u"<H2>Titre</H2><div>Corps</ div >"_s << u"Titre\n\nCorps"_s;
        QTest::newRow("escaped less-than") << u"a &amp;lt; b"_s << u"a < b"_s;
        QTest::newRow("entities") << u"l&#39;&eacute;t&eacute;&nbsp;&quot;x&quot; &rsquo; &gt; &amp;"_s << u"l'été \"x\" ’ > &"_s;
        QTest::newRow("other entity kept") << u"&copy; 2026"_s << u"&copy; 2026"_s;
        QTest::newRow("four paragraph ends") << u"A</p></p></p></p>B"_s << u"A\n\nB"_s;
        QTest::newRow("leading and trailing blanks") << u"<p></p>\n <p>Texte</p><br>"_s << u"Texte"_s;
        QTest::newRow("other tags dropped") << u"<strong>Gras</strong> et <a href=\"x\">lien</a>"_s << u"Gras et lien"_s;
    }
    void plainText()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(htmlToPlainText(html), text);
    }

    void downloadsTheFrenchTermsWithoutToken()
    {
        auto f = make();
        f->state.load();
        QCOMPARE(f->state.status(), AuthTermsState::Loading);
        QVERIFY(f->settled());
        QCOMPARE(f->state.status(), AuthTermsState::Ready);
        QVERIFY(f->state.text().startsWith(u"Conditions générales de vente\n\nLes abonnements Orvantis"_s));
        QVERIFY(!f->state.text().contains(u'<'));
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"GET"_s, kTermsPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().queryValue(u"locale"), u"fr"_s);
        QVERIFY(sent.first().header(u"authorization").isEmpty());
        QCOMPARE(sent.first().header(u"accept"), u"application/json"_s);
    }

    // What the body shows for the answers the public API may give.
    void answerShapes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text"); // empty: the error line
        QTest::newRow("content at the top") << 200 << QByteArray(R"({"content":"<p>Texte</p>"})") << u"Texte"_s;
        QTest::newRow("content inside legal") << 200 << QByteArray(R"({"legal":{"content":"<p>Texte</p>"}})") << u"Texte"_s;
        QTest::newRow("legal not an object") << 200 << QByteArray(R"({"legal":"x","content":"Texte"})") << u"Texte"_s;
        QTest::newRow("a list") << 200 << QByteArray(R"([{"content":"Texte"}])") << QString();
        QTest::newRow("content null") << 200 << QByteArray(R"({"legal":{"content":null}})") << QString();
        QTest::newRow("only tags") << 200 << QByteArray(R"({"content":"<p> </p>"})") << QString();
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << QString();
        QTest::newRow("server error") << 500 << QByteArray(R"({"message":"Erreur"})") << QString();
        QTest::newRow("not found") << 404 << QByteArray(R"({"message":"Document introuvable."})") << QString();
    }
    void answerShapes()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        m_backend.setFault(u"GET"_s, kTermsPath, Fault::raw(status, body));
        auto f = make();
        f->state.load();
        QVERIFY(f->settled());
        QCOMPARE(f->state.status(), text.isEmpty() ? AuthTermsState::Failed : AuthTermsState::Ready);
        QCOMPARE(f->state.text(), text);
    }

    void aStatusOfFourHundredFailsWithItsCode()
    {
        m_backend.setFault(u"GET"_s, kTermsPath, Fault::raw(403, R"({"message":"Interdit"})"));
        bool failed = false;
        auto run = [&]() -> QCoro::Task<> {
            try {
                co_await fetchTermsOfSale(&m_network, m_backend.origin() + u"/api"_s);
            } catch (const ApiException& error) {
                failed = error.message() == u"HTTP 403"_s;
            }
        };
        auto task = run();
        QTRY_VERIFY(failed);
    }

    void slowOrUnreachableEndsInTheErrorLine()
    {
        m_backend.setFault(u"GET"_s, kTermsPath, Fault::delay(TestLimits::beyond(std::chrono::milliseconds(300))));
        auto f = make();
        f->state.setTimeLimit(300);
        f->state.load();
        QVERIFY(f->settled());
        QCOMPARE(f->state.status(), AuthTermsState::Failed);

        Fixture unreachable(&m_network, u"http://127.0.0.1:1/api/mobile"_s, m_dir.filePath(u"prefs2.ini"_s));
        unreachable.state.load();
        QVERIFY(unreachable.settled());
        QCOMPARE(unreachable.state.status(), AuthTermsState::Failed);
    }

    // Opening the dialog again downloads afresh; an earlier, slower answer is dropped.
    void aNewLoadReplacesTheOldOne()
    {
        m_backend.setFault(u"GET"_s, kTermsPath, Fault { .status = 200, .body = R"({"content":"Ancien"})", .delayMs = 600, .times = 1 });
        auto f = make();
        f->state.load();
        QTest::qWait(100);
        f->state.load();
        QVERIFY(f->settled());
        QCOMPARE(f->state.status(), AuthTermsState::Ready);
        QVERIFY(f->state.text().startsWith(u"Conditions générales de vente"_s));
        QTest::qWait(700);
        QVERIFY(f->state.text().startsWith(u"Conditions générales de vente"_s));
    }
};

ORVANTIS_TEST_MAIN(TestAuthTerms)
#include "tst_auth_terms.moc"
