// The link forms against the stand-in: the first search at opening, one search 400 ms after the field's report
// (none for the reports it replaced), a slow older answer never replacing a newer one, the chosen result kept, the
// link sent with its id, and a 401 ending the session.

#include "answered_dialogs.h"
#include "core/app_session.h"
#include "features/social_contributions/sc_link_form_state.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Fault)

namespace {

const QString kBase = u"/api/mobile/social-contributions"_s;

struct LinkFixture : TestPageContext {
    std::unique_ptr<ScLinkFormState> state = std::make_unique<ScLinkFormState>();
    using TestPageContext::TestPageContext;
    // Opens the form and waits for the opening search to end. The spy is attached before
    // setContext, because that call starts the search. False means no answer came within 10 s.
    bool start(const QString& kind)
    {
        state->setKind(kind);
        state->setInstallmentId(8);
        QSignalSpy searched(state.get(), &ScLinkFormState::searched);
        state->setContext(&context);
        return searched.wait(10000);
    }
};

} // namespace

class TestScLinkForm : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    AnsweredDialogs m_dialogs;

    // Gives each fixture its own settings file, so nothing stored by one row is read by the next.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dialogs.attach()); }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
    }
    void cleanup() { m_backend.reset(); }

    void searchesAndLinks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("searchPath");
        QTest::addColumn<QString>("linkPath");
        QTest::addColumn<QString>("key");
        QTest::newRow("transaction") << u"transaction"_s << kBase + u"/transactions/search"_s << kBase + u"/installments/8/link-transaction"_s
                                     << u"transaction_id"_s;
        QTest::newRow("document") << u"document"_s << kBase + u"/documents/search"_s << kBase + u"/installments/8/link-document"_s << u"document_id"_s;
    }
    void searchesAndLinks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, searchPath);
        QFETCH(QString, linkPath);
        QFETCH(QString, key);
        LinkFixture f(*m_backend, prefsPath());
        QVERIFY(f.start(kind));
        QCOMPARE(m_backend->requestsTo(u"GET"_s, searchPath).size(), 1);
        QVERIFY(m_backend->requestsTo(u"GET"_s, searchPath).first().queryValue(u"q").isEmpty());
        QVERIFY(!f.state->results().isEmpty());
        const qint64 chosen = f.state->results().first().toMap().value(u"id"_s).toLongLong();
        // Chosen before the burst on purpose: the later check on chosenIdValue shows that a new
        // result list does not drop the choice.
        f.state->choose(chosen);
        // A burst of reports: one search, for the last text.
        QSignalSpy searched(f.state.get(), &ScLinkFormState::searched);
        f.state->searchTyped(u"a"_s);
        f.state->searchTyped(u"ab"_s);
        QVERIFY(searched.wait(10000));
        // One search from the opening plus one for the burst makes 2; a third would mean that "a"
        // was sent as well.
        QCOMPARE(m_backend->requestsTo(u"GET"_s, searchPath).size(), 2);
        QCOMPARE(m_backend->requestsTo(u"GET"_s, searchPath).last().queryValue(u"q"), u"ab"_s);
        QCOMPARE(f.state->chosenIdValue(), chosen);
        QSignalSpy linked(f.state.get(), &ScLinkFormState::linked);
        f.state->link();
        QVERIFY(linked.wait(10000));
        const QList<RecordedRequest> sent = m_backend->requestsTo(u"POST"_s, linkPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QJsonDocument::fromJson(sent.first().body).object().value(key).toInteger(), chosen);
    }

    void aSlowOlderSearchNeverWins()
    {
        LinkFixture f(*m_backend, prefsPath());
        QVERIFY(f.start(u"document"_s));
        const QString path = kBase + u"/documents/search"_s;
        m_backend->setFault(u"GET"_s, path, Fault::late(800));
        QSignalSpy searched(f.state.get(), &ScLinkFormState::searched);
        f.state->searchTask(u"old"_s);
        m_backend->clearFaults();
        // An empty list makes the newer answer recognisable, since an ordinary document search
        // returns entries.
        m_backend->setFault(u"GET"_s, path, Fault::json(200, QJsonObject { { u"documents"_s, QJsonArray {} } }));
        f.state->searchTask(u"new"_s);
        QVERIFY(searched.wait(10000));
        QVERIFY(f.state->results().isEmpty());
        // 1500 ms outlasts the 800 ms delay, so an older answer that was still applied would show
        // up here as a second signal.
        QVERIFY(!searched.wait(1500));
        QCOMPARE(searched.size(), 1);
        QVERIFY(f.state->results().isEmpty());
    }

    void unauthorizedEndsTheSession()
    {
        m_backend->setFault(u"GET"_s, kBase + u"/transactions/search"_s, Fault::unauthorized());
        LinkFixture f(*m_backend, prefsPath());
        // The context is set directly instead of through start(), as this test waits for the
        // session to end and not for a search result. No kind is set, so it relies on the form's
        // initial kind using the transaction search.
        f.state->setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }
};

ORVANTIS_TEST_MAIN(TestScLinkForm)
#include "tst_sc_link_form.moc"
