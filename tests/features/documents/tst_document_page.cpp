#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/documents/page/document_page_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/** The document page's state on the stand-in, signed in as the first demo user on their first shop. */
struct DocumentPageFixture : PageFixture<DocumentPageState> {
    DocumentPageFixture(StandInBackend& backend, const QString& prefsPath, const QString& type, const QString& id, const QJsonObject& user = {})
        // Time limits well above what a loaded machine takes to list a thousand documents: no test here is about them.
        : PageFixture(backend, prefsPath, { .user = user })
    {
        // Type and id are set while the page has no context, so both are in place when the context
        // starts the first load.
        state->setTypeSlug(type);
        state->setIdText(id);
    }
    /** Gives the page its context, which starts it, and waits for the document and then the navigation rows and the party. */
    bool open()
    {
        // The spy exists before the page starts, so an auxLoaded emitted while openUntil() is
        // still waiting is counted too.
        QSignalSpy aux(state.get(), &DocumentPageState::auxLoaded);
        if (!openUntil(&DocumentPageState::loaded, std::chrono::seconds(20)))
            return false;
        // A failed load leaves no detail, and nothing more is waited for. With a detail, the count
        // is checked first because wait() only sees emissions that come after it is called.
        return !state->hasDetail() || aux.count() > 0 || aux.wait(20000);
    }
};

} // namespace

/** The document page's state against the stand-in: loading by id and token, failures, stale answers, navigation, cards. */
class TestDocumentPage : public QObject {
    Q_OBJECT

private:
    // One backend serves all tests, and records inserted or updated by one test are still there
    // for the next.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Numbers the preference files, so that pages opened within one test, as in navigationBar(),
    // share no stored settings.
    int m_prefs = 0;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    QString documentPath(qint64 id) { return u"/api/mobile/documents/"_s + QString::number(id); }

private Q_SLOTS:
    // When this check fails, Qt Test runs none of the test functions, so no page is opened against
    // a backend that did not start.
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    void init()
    {
        // init() runs before each test function and each data row, so the request counts below
        // start from zero and no fault carries over.
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // By id the type is listed once afterwards; by token the list that found it serves the navigation bar too.
    void loadsByIdOrToken_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("expected");
        // The first two rows reach the same document, 3, once by number and once by token, so both
        // routes must give the same result.
        QTest::newRow("invoice by id") << u"invoices"_s << u"3"_s << qint64(3);
        QTest::newRow("invoice by token") << u"invoices"_s << u"9f330d0060e5e6d1c81446a5"_s << qint64(3);
        QTest::newRow("quote by token") << u"estimates"_s << u"b2a62406a50bdafd416ecaf5"_s << qint64(12);
        QTest::newRow("purchase by id") << u"purchases"_s << u"18"_s << qint64(18);
    }
    void loadsByIdOrToken()
    {
        QFETCH(QString, type);
        QFETCH(QString, id);
        QFETCH(qint64, expected);
        DocumentPageFixture f(m_backend, prefsPath(), type, id);
        // Loading is reported even before the page has its context, so there is no moment at which
        // it is idle with neither document nor error.
        QVERIFY(f.state->loading());
        QVERIFY(!f.state->hasDetail());
        QVERIFY(f.open());
        QVERIFY(!f.state->loading());
        QVERIFY2(!f.state->hasError(), qPrintable(f.state->error()));
        QCOMPARE(f.state->detail()->id, expected);
        // One list request in both routes: by token, a second one would mean the rows already
        // fetched for the lookup were thrown away and asked for again.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents"_s).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, documentPath(expected)).size(), 1);
        QVERIFY(f.state->siblingCount() > 0);
        QVERIFY(f.state->positionText() != u"-"_s);
        QCOMPARE(f.state->shopId(), std::optional<qint64>(1));
        // The rows mix sales and purchase documents, so either kind of party will do here;
        // failingPartyRecord() looks at the supplier side by itself.
        QVERIFY(f.state->customer().has_value() || f.state->supplier().has_value());
        QVERIFY(f.state->partySince().has_value());
    }

    void failures_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown token") << u"no-such-token"_s << u"Document introuvable."_s;
        // An empty message means the text is not compared; the row then only requires that there
        // is an error.
        QTest::newRow("unknown id") << u"999999"_s << QString();
    }
    void failures()
    {
        QFETCH(QString, id);
        QFETCH(QString, message);
        DocumentPageFixture f(m_backend, prefsPath(), u"invoices"_s, id);
        // open() succeeds for a failed load as well: loaded is emitted with the error set, and
        // without a detail the wait for the rows and the party is skipped.
        QVERIFY(f.open());
        QVERIFY(!f.state->loading());
        QVERIFY(f.state->hasError());
        QVERIFY(!f.state->hasDetail());
        if (!message.isEmpty())
            QCOMPARE(f.state->error(), message);
        // A document that cannot be found is the page's own error and leaves the session alone,
        // unlike the unauthorized answer further down.
        QCOMPARE(f.session.state(), SessionState::signedIn);
    }

    void unreadableAnswerIsAnError()
    {
        // The status is 200, so the error can only come from a body that does not read as a
        // document, not from the HTTP code.
        m_backend.setFault(u"GET"_s, documentPath(3), Fault::raw(200, "<html>oops</html>", "text/html"));
        DocumentPageFixture f(m_backend, prefsPath(), u"invoices"_s, u"3"_s);
        QVERIFY(f.open());
        QVERIFY(f.state->hasError());
        QVERIFY(!f.state->hasDetail());
    }

    void unauthorizedExpiresTheSession()
    {
        m_backend.setFault(u"GET"_s, documentPath(3), Fault::unauthorized());
        DocumentPageFixture f(m_backend, prefsPath(), u"invoices"_s, u"3"_s);
        QVERIFY(f.open());
        QVERIFY(f.state->hasError());
        // Polls instead of comparing once, because the session may change state after the page has
        // already reported its failed load.
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
    }

    // A reload started while a slower earlier load is still out wins, whichever answer arrives last.
    void staleLoadIsDropped()
    {
        Fault slow = Fault::json(200, QJsonObject { { u"document"_s, QJsonObject { { u"id"_s, 3 }, { u"document_number"_s, u"STALE"_s } } } });
        slow.delayMs = 700;
        // The fault serves one request only: the first load gets the late STALE answer, the reload
        // gets the stored document at once.
        slow.times = 1;
        m_backend.setFault(u"GET"_s, documentPath(3), slow);
        DocumentPageFixture f(m_backend, prefsPath(), u"invoices"_s, u"3"_s);
        QSignalSpy loaded(f.state.get(), &DocumentPageState::loaded);
        // The context is set directly, as open() would wait for a load to end and the reload has
        // to start before that.
        f.state->setContext(&f.context);
        // Gives the first request time to reach the backend and use up the one-time fault;
        // otherwise the reload could be the one that is delayed.
        QTest::qWait(100);
        f.state->changed();
        QVERIFY(loaded.wait(3000));
        QCOMPARE(f.state->detail()->documentNumber, u"FAC-2026-003"_s);
        // The first answer is due 700 ms after its request. The 100 ms before the reload and these
        // 900 ms add up to at least 1000, so it has arrived by the checks below.
        QTest::qWait(900);
        // The late answer must not only leave the document as it is but also emit no second
        // loaded, or listeners would react to a load that was dropped.
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(f.state->detail()->documentNumber, u"FAC-2026-003"_s);
    }

    // A silent reload keeps the document on screen; when it fails the error replaces it, a later success brings it back.
    void silentReload()
    {
        DocumentPageFixture f(m_backend, prefsPath(), u"invoices"_s, u"3"_s);
        QVERIFY(f.open());
        // Created after open(), so that the waits below end on the reloads and not on the first
        // load.
        QSignalSpy loaded(f.state.get(), &DocumentPageState::loaded);
        m_backend.setFault(u"GET"_s, documentPath(3), Fault::json(500, QJsonObject { { u"message"_s, u"Serveur indisponible"_s } }));
        f.state->changed();
        // Checked right after changed(), before any answer can be handled: a silent reload never
        // raises the loading flag.
        QVERIFY(!f.state->loading());
        QVERIFY(loaded.wait(3000));
        QCOMPARE(f.state->error(), u"Serveur indisponible"_s);
        // The state keeps the earlier detail beside the error, so code that reads it must check
        // hasError() and not take hasDetail() as a sign of success.
        QVERIFY(f.state->hasDetail());
        m_backend.clearFaults();
        f.state->changed();
        QVERIFY(loaded.wait(3000));
        QVERIFY(!f.state->hasError());
        QVERIFY(!f.state->loading());
    }

    // Another id in the location loads again (not silently); the zoom stays.
    void anotherIdReloadsKeepingTheZoom()
    {
        DocumentPageFixture f(m_backend, prefsPath(), u"invoices"_s, u"3"_s);
        QVERIFY(f.open());
        f.state->zoomIn();
        QSignalSpy loaded(f.state.get(), &DocumentPageState::loaded);
        f.state->setIdText(u"4"_s);
        // The flag goes up within setIdText() itself, which is what sets this load apart from the
        // silent one started by changed().
        QVERIFY(f.state->loading());
        QVERIFY(loaded.wait(3000));
        QCOMPARE(f.state->detail()->id, qint64(4));
        // One zoomIn() from 100 gives 125, and the new document does not set it back.
        QCOMPARE(f.state->zoom(), 125);
    }

    void zoomSteps()
    {
        // A bare state without context or backend is enough, as zooming needs neither.
        DocumentPageState state;
        QCOMPARE(state.zoom(), 100);
        state.zoomIn();
        state.zoomIn();
        state.zoomIn();
        // Steps are 25 wide: three from 100 give 175.
        QCOMPARE(state.zoom(), 175);
        state.zoomIn();
        state.zoomIn();
        // Five steps would reach 225, but the zoom stops at 200.
        QCOMPARE(state.zoom(), 200);
        state.chooseZoom(50);
        state.zoomOut();
        // 50 is the lower end, so zooming out from there changes nothing.
        QCOMPARE(state.zoom(), 50);
        // An invalid value, as from a chooser with nothing selected, falls back to 100 and not to
        // the 0 that QVariant would convert to.
        state.chooseZoom(QVariant());
        QCOMPARE(state.zoom(), 100);
    }

    // The position counts from the end of the backend's order; the first row has no next, the last no previous.
    void navigationBar()
    {
        // This page only supplies the backend's order, so the expectations below hold whatever ids
        // the list contains.
        DocumentPageFixture probe(m_backend, prefsPath(), u"invoices"_s, u"3"_s);
        QVERIFY(probe.open());
        const QList<DocumentSummary> rows = probe.state->siblings();
        // With three rows or more, the neighbour of each end is a row other than the opposite end,
        // so a mix-up of the two would show.
        QVERIFY(rows.size() >= 3);
        const qint64 firstId = rows.first().id;
        const qint64 lastId = rows.last().id;

        DocumentPageFixture first(m_backend, prefsPath(), u"invoices"_s, QString::number(firstId));
        QVERIFY(first.open());
        // With n rows the first shows n and the last shows 1. Previous therefore moves down the
        // list, from index 0 to index 1, and next moves up it.
        QCOMPARE(first.state->positionText(), QString::number(rows.size()));
        QVERIFY(first.state->nextPath().isEmpty());
        QCOMPARE(first.state->previousPath(), u"/documents/invoices/"_s + QString::number(rows.at(1).id));
        QCOMPARE(first.state->previousNumber(), rows.at(1).documentNumber);

        DocumentPageFixture last(m_backend, prefsPath(), u"invoices"_s, QString::number(lastId));
        QVERIFY(last.open());
        QCOMPARE(last.state->positionText(), u"1"_s);
        QVERIFY(last.state->previousPath().isEmpty());
        QCOMPARE(last.state->nextPath(), u"/documents/invoices/"_s + QString::number(rows.at(rows.size() - 2).id));
    }

    // Without a shop id on the document's row the user's shop is taken; a failing list leaves the bar empty.
    void shopIdAndFailingList()
    {
        // Only the list path fails; the document itself has a longer path and still loads.
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } }));
        DocumentPageFixture f(m_backend, prefsPath(), u"invoices"_s, u"3"_s, QJsonObject { { u"id"_s, 1 }, { u"shop_id"_s, u"7"_s } });
        // auxLoaded still comes when the list fails, otherwise open() would run into its time
        // limit and return false.
        QVERIFY(f.open());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->siblingCount(), 0);
        QCOMPARE(f.state->positionText(), u"-"_s);
        QVERIFY(f.state->previousPath().isEmpty() && f.state->nextPath().isEmpty());
        // No row was listed to give a shop, and the user's shop_id, sent here as the text "7",
        // does not count as one either: the result is no value, not 7.
        QVERIFY(!f.state->shopId().has_value());
        // The party is fetched independently of the list and arrives although the list failed.
        QVERIFY(f.state->customer().has_value());
    }

    // A failing party record leaves the party card with what the document carries.
    void failingPartyRecord()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/suppliers/201"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } }));
        DocumentPageFixture f(m_backend, prefsPath(), u"purchases"_s, u"18"_s);
        QVERIFY(f.open());
        QVERIFY(!f.state->supplier().has_value());
        const QVariantMap party = f.state->party();
        QVERIFY(party.value(u"supplierMode"_s).toBool());
        QCOMPARE(party.value(u"since"_s).toString(), u"Fournisseur depuis -"_s);
        // The supplier's record never arrived, so the 201 in this path can only come from the
        // document.
        QCOMPARE(party.value(u"recordPath"_s).toString(), u"/suppliers/201"_s);
    }

    // The party card's address is built from the parts the party has: a missing part leaves no separator behind.
    void partyAddressFromItsParts_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QString>("address");
        const QJsonValue none = QJsonValue::Null;
        QTest::newRow("whole") << QJsonObject {} << u"Grote Markt 3\n2000 Antwerpen, Belgique"_s;
        // A city of one space counts as missing, like null. Both zip and postal_code are cleared
        // here so that neither can fill in for the other.
        QTest::newRow("country alone") << QJsonObject { { u"address"_s, none }, { u"city"_s, u" "_s }, { u"zip"_s, none }, { u"postal_code"_s, none } }
                                       << u"Belgique"_s;
        QTest::newRow("city and country") << QJsonObject { { u"address"_s, u""_s }, { u"zip"_s, none }, { u"postal_code"_s, none } }
                                          << u"Antwerpen, Belgique"_s;
        QTest::newRow("street alone") << QJsonObject { { u"city"_s, none }, { u"zip"_s, none }, { u"postal_code"_s, none }, { u"country"_s, none },
            { u"country_id"_s, none } }
                                      << u"Grote Markt 3"_s;
    }
    void partyAddressFromItsParts()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(QString, address);
        const QJsonObject original = m_backend.data().record(u"customers"_s, 102);
        // A failing QCOMPARE returns from the function at once; the guard restores the customer
        // even then, so the next row starts from the full address.
        const auto restore = qScopeGuard([&] { m_backend.data().update(u"customers"_s, 102, original); });
        QVERIFY(m_backend.data().update(u"customers"_s, 102, changes));
        DocumentPageFixture f(m_backend, prefsPath(), u"invoices"_s, u"3"_s);
        QVERIFY(f.open());
        QCOMPARE(f.state->party().value(u"address"_s).toString(), address);
    }

    // What the cards show of a document: the accounting block read leniently, the e-mail log, the sheet's numbers.
    void cardsOfOneDocument()
    {
        // Works on a copy of document 1 under its own id and token, which leaves the stored
        // original untouched for other tests.
        QJsonObject document = m_backend.data().record(u"documents"_s, 1);
        document.insert(u"id"_s, 60001);
        document.insert(u"token"_s, u"cards-token"_s);
        document.insert(u"items"_s,
            QJsonArray {
                QJsonObject {
                    { u"product_name"_s, u"A"_s }, { u"quantity"_s, 1.5 }, { u"sale_price"_s, 10.0 }, { u"discount"_s, 0.0 }, { u"tax_rate"_s, 5.5 } },
                QJsonObject { { u"product_name"_s, u"B"_s }, { u"quantity"_s, 3 }, { u"sale_price"_s, 10.0 }, { u"discount"_s, 150.0 }, { u"tax_rate"_s, 21 } },
                QJsonObject { { u"product_name"_s, u"C"_s }, { u"quantity"_s, 3 }, { u"sale_price"_s, 10.0 }, { u"discount"_s, -10.0 }, { u"tax_rate"_s, 21 } },
            });
        document.insert(u"email_logs"_s,
            QJsonArray {
                QJsonObject { { u"email"_s, u"a@example.com"_s }, { u"date"_s, u"2026-03-05T09:07:00"_s } },
                QJsonObject { { u"status"_s, u"opened"_s } },
                QJsonObject { { u"to"_s, u"b@example.com"_s }, { u"opened_at"_s, u"2026-03-06T10:00:00"_s }, { u"status"_s, u"delivered"_s } },
            });
        QJsonArray sends;
        for (int i = 0; i < 5; ++i)
            sends.append(QJsonObject { { u"integration"_s, u"Box%1"_s.arg(i) }, { u"to"_s, u"x"_s } });
        // The flags come in the wrong JSON types on purpose: the text "true", the number 1 and the
        // text "yes". The checks below expect each to read as false, since only a real boolean
        // counts.
        document.insert(u"accounting"_s,
            QJsonObject { { u"verified"_s, u"true"_s },
                { u"winauditor"_s,
                    QJsonObject { { u"connected"_s, true },
                        { u"link"_s, QJsonObject { { u"journal"_s, u"VEN"_s }, { u"number"_s, 12 }, { u"account"_s, u"700000"_s } } } } },
                { u"brisquel"_s, QJsonObject { { u"locked"_s, 1 } } }, { u"sends"_s, sends },
                { u"bank"_s, QJsonObject { { u"transactions"_s, 2 }, { u"paid"_s, 10.5 }, { u"remaining"_s, 4 }, { u"is_paid"_s, u"yes"_s } } } });
        m_backend.data().insert(u"documents"_s, document);
        DocumentPageFixture f(m_backend, prefsPath(), u"invoices"_s, u"60001"_s);
        // The testers are attached before the page opens, so they follow the models through the
        // first fill and the later removal; in QtTest mode a broken model rule fails the test.
        QAbstractItemModelTester emailTester(f.state->emailRows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester paymentTester(f.state->transactionRows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.open());
        QVERIFY(!f.state->hasError());

        const QVariantList lines = f.state->sheet().value(u"lines"_s).toList();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0).toMap().value(u"quantity"_s).toString(), u"1,5"_s);
        QCOMPARE(lines.at(0).toMap().value(u"vat"_s).toString(), u"5,5 %"_s);
        QCOMPARE(lines.at(1).toMap().value(u"quantity"_s).toString(), u"3"_s);
        // A discount of 150 % on 3 x 10 would give -15; the line total stops at 0.
        QCOMPARE(lines.at(1).toMap().value(u"total"_s).toString(), DocumentsCommon::fmtMoney(0));
        // A discount of -10 % would raise 30 to 33; it is ignored and the total stays 30.
        QCOMPARE(lines.at(2).toMap().value(u"total"_s).toString(), DocumentsCommon::fmtMoney(30));

        const QVariantList emails = f.state->emailRows()->values();
        QCOMPARE(emails.size(), 3);
        QCOMPARE(emails.at(0).toMap().value(u"to"_s).toString(), u"a@example.com"_s);
        QCOMPARE(emails.at(0).toMap().value(u"moment"_s).toString(), u"05/03/2026 09:07"_s);
        // An entry without a status is shown as sent.
        QCOMPARE(emails.at(0).toMap().value(u"status"_s).toString(), u"sent"_s);
        QCOMPARE(emails.at(1).toMap().value(u"to"_s).toString(), u"-"_s);
        QCOMPARE(emails.at(1).toMap().value(u"moment"_s).toString(), u"-"_s);
        // The second entry counts by its status opened, the third by its opened_at although its
        // status says delivered; the first has neither.
        QCOMPARE(f.state->openedEmails(), 2);

        const QVariantMap accounting = f.state->accounting();
        QVERIFY(!accounting.value(u"verified"_s).toBool());
        QVERIFY(accounting.value(u"hasLink"_s).toBool());
        QCOMPARE(accounting.value(u"entry"_s).toString(), u"VEN 12"_s);
        QVERIFY(accounting.value(u"hasAccount"_s).toBool());
        QVERIFY(!accounting.value(u"hasOwnAccount"_s).toBool());
        QVERIFY(!accounting.value(u"locked"_s).toBool());
        QVERIFY(!accounting.value(u"booked"_s).toBool());
        // Five sends were stored, and the card keeps three.
        QCOMPARE(accounting.value(u"sends"_s).toStringList().size(), 3);
        QCOMPARE(accounting.value(u"payments"_s).toInt(), 2);
        QVERIFY(!accounting.value(u"isPaid"_s).toBool());
        QCOMPARE(accounting.value(u"balanceText"_s).toString(), DocumentsCommon::fmtMoney(4));

        // A silent reload that finds the first e-mail gone: the log's rows follow.
        QVERIFY(m_backend.data().update(u"documents"_s, 60001,
            QJsonObject {
                { u"email_logs"_s, QJsonArray { document.value(u"email_logs"_s).toArray().at(1), document.value(u"email_logs"_s).toArray().at(2) } } }));
        QSignalSpy loaded(f.state.get(), &DocumentPageState::loaded);
        f.state->load(true);
        QVERIFY(loaded.wait(20000));
        QCOMPARE(f.state->emailRows()->count(), 2);
        // The former second entry, which has no address, has moved up to row 0.
        QCOMPARE(f.state->emailRows()->get(0).toMap().value(u"to"_s).toString(), u"-"_s);
        // Still two, because the removed entry was not among the opened ones.
        QCOMPARE(f.state->openedEmails(), 2);
    }

    // Without the backend's reconciliation summary the bank tiles show the document's own payments, and follow a new one.
    void accountingWithoutBlock()
    {
        const QJsonObject before = m_backend.data().record(u"documents"_s, 8);
        DocumentPageFixture f(m_backend, prefsPath(), u"invoices"_s, u"8"_s);
        QVERIFY(f.open());
        const double total = f.state->detailValue().value<DocumentDetail>().totals.total;
        // The payment of 500 below must leave a balance, or the last comparison would not show a
        // partly paid invoice.
        QVERIFY(total > 500);
        QVariantMap accounting = f.state->accounting();
        QVERIFY(!accounting.value(u"verified"_s).toBool());
        QVERIFY(!accounting.value(u"connected"_s).toBool());
        QVERIFY(!accounting.value(u"booked"_s).toBool());
        QVERIFY(accounting.value(u"sends"_s).toStringList().isEmpty());
        QCOMPARE(accounting.value(u"payments"_s).toInt(), 0);
        QCOMPARE(accounting.value(u"paidText"_s).toString(), DocumentsCommon::fmtMoney(0));
        QVERIFY(!accounting.value(u"isPaid"_s).toBool());
        QCOMPARE(accounting.value(u"balanceText"_s).toString(), DocumentsCommon::fmtMoney(total));

        // The payment goes straight through the repository, so the page shows it only after the
        // silent load below.
        const ApiAck ack = await(f.repositories.documents.addPayment(8, 500, QDate::currentDate(), 1, QString()));
        QVERIFY(ack.success);
        QSignalSpy loaded(f.state.get(), &DocumentPageState::loaded);
        f.state->load(true);
        QVERIFY(loaded.wait(20000));
        accounting = f.state->accounting();
        QCOMPARE(accounting.value(u"payments"_s).toInt(), 1);
        QCOMPARE(accounting.value(u"paidText"_s).toString(), DocumentsCommon::fmtMoney(500));
        QCOMPARE(accounting.value(u"balanceText"_s).toString(), DocumentsCommon::fmtMoney(total - 500));
        QVERIFY(m_backend.data().update(u"documents"_s, 8, before));
    }

    // Must stay last: it adds a thousand documents to the first shop's credit notes.
    void tokenPastTheFirstThousandRows()
    {
        // The copies keep everything of document 14 but id, number and token, so they land in the
        // same credit note list.
        const QJsonObject model = m_backend.data().record(u"documents"_s, 14);
        QString lastToken;
        qint64 lastId = 0;
        for (int i = 0; i < 1010; ++i) {
            QJsonObject copy = model;
            lastId = 50001 + i;
            copy.insert(u"id"_s, lastId);
            copy.insert(u"document_number"_s, u"NC-BULK-%1"_s.arg(i));
            lastToken = u"bulk-token-%1"_s.arg(i);
            copy.insert(u"token"_s, lastToken);
            m_backend.data().insert(u"documents"_s, copy);
        }
        // The stand-in lists in its own order; take a token that is not on the first page.
        DocumentPageFixture probe(m_backend, prefsPath(), u"credit-notes"_s, u"14"_s);
        QVERIFY(probe.open());
        // The list holds at least 1011 rows, document 14 and its 1010 copies, but the page takes a
        // single listing of 1000 for its bar.
        QCOMPARE(probe.state->siblingCount(), 1000);
        QSet<QString> firstPage;
        for (const DocumentSummary& row : probe.state->siblings())
            firstPage.insert(row.token.value_or(QString()));
        QString token;
        qint64 expected = 0;
        // A page of 1000 rows cannot hold all 1010 copies, so at least ten are left out; the loop
        // stops at the first of them. The id follows from the index as above: i = 1000 gives
        // 51001.
        for (int i = 0; i < 1010 && token.isEmpty(); ++i) {
            if (!firstPage.contains(u"bulk-token-%1"_s.arg(i))) {
                token = u"bulk-token-%1"_s.arg(i);
                expected = 50001 + i;
            }
        }
        if (!firstPage.contains(u"32f56c189b852da338ed71a5"_s) && token.isEmpty()) {
            token = u"32f56c189b852da338ed71a5"_s;
            expected = 14;
        }
        QVERIFY(!token.isEmpty());
        // Drops the requests of the first page, so that the count below covers the token lookup
        // alone.
        m_backend.clearRequests();
        DocumentPageFixture f(m_backend, prefsPath(), u"credit-notes"_s, token);
        QVERIFY(f.open());
        QVERIFY2(!f.state->hasError(), qPrintable(f.state->error()));
        QCOMPARE(f.state->detail()->id, expected);
        const auto lists = m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents"_s);
        // The lookup reads the first thousand rows, misses the token, and asks again from offset
        // 1000. A third request would mean the bar had listed the type once more.
        QCOMPARE(lists.size(), 2);
        QCOMPARE(lists.at(1).queryValue(u"offset"), u"1000"_s);
        // The bar lists the first thousand rows, which do not hold this one.
        QCOMPARE(f.state->positionText(), u"-"_s);
        QVERIFY(f.state->previousPath().isEmpty() && f.state->nextPath().isEmpty());
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
ORVANTIS_TEST_MAIN(TestDocumentPage)
#include "tst_document_page.moc"
