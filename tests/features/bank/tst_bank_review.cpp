// The review of detected pieces against the stand-in: lenient amounts and ids, the focus and its 1.8 s, a line that
// leaves once linked and the close after the last, a failed link's label, searches debounced per line where only the
// newest applies, the first 8 documents, and disabled links of settled documents.

#include "await.h"
#include "core/app_session.h"
#include "features/bank/bank_review_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/format/ops_format.h"

#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Suggested pieces are posted to the first path, documents picked by hand to the second, and
// searches read the third. The tests use the same constants to script answers and to count the
// requests that arrived.
const QString kReviewLinkPath = u"/api/mobile/bank-sync/review/link"_s;
const QString kReviewManualPath = u"/api/mobile/bank-sync/link-manual"_s;
const QString kReviewSearchPath = u"/api/mobile/bank-sync/link-options"_s;

QVariant bankReviewItemJson(qint64 lineId, bool withSuggestion = true)
{
    QJsonArray suggestions;
    if (withSuggestion)
        suggestions.append(QJsonObject { { u"document_id"_s, lineId * 10 }, { u"document_number"_s, u"F-%1"_s.arg(lineId) }, { u"type"_s, u"Facture"_s },
            { u"amount_ttc"_s, u"121,00"_s }, { u"suggested_amount"_s, 12.5 }, { u"reasons"_s, QJsonArray { u"Montant identique"_s, u"Contrepartie"_s } } });
    return QJsonObject {
        { u"tx"_s,
            QJsonObject { { u"id"_s, lineId }, { u"amount"_s, -12.5 }, { u"counterpart"_s, u"Dupont"_s }, { u"date"_s, u"2026-11-05"_s },
                { u"communication"_s, u"Facture F-1"_s } } },
        { u"suggestions"_s, suggestions }
    }.toVariantMap();
}

// Ids run from 1 to `count`, and the label is the prefix followed by the id, so "OLD" and "NEW"
// answers can be told apart. The displayed remaining text stays at ten euros whatever
// `remainingValue` is, so a test that varies the value shows that the number decides, not the
// text. Just the first document is marked as a match.
QJsonObject bankReviewDocuments(int count, const QJsonValue& remainingValue = 10, const QString& prefix = u"D"_s)
{
    QJsonArray documents;
    for (int i = 1; i <= count; ++i)
        documents.append(QJsonObject { { u"id"_s, i }, { u"label"_s, QString(prefix + QString::number(i)) }, { u"type"_s, u"Facture"_s },
            { u"party"_s, QString() }, { u"date"_s, u"2026-11-01"_s }, { u"total"_s, u"10,00 €"_s }, { u"remaining"_s, u"10,00 €"_s },
            { u"remaining_value"_s, remainingValue }, { u"match"_s, i == 1 } });
    return QJsonObject { { u"success"_s, true }, { u"documents"_s, documents } };
}

// Gives the review state its lines and its focused line before the context. `focus` is a line id,
// not an index, and an invalid QVariant means that no line is focused.
struct BankReviewFixture : PageFixture<BankReviewState> {
    BankReviewFixture(StandInBackend& backend, const QString& prefsPath, const QVariantList& items, const QVariant& focus = QVariant())
        : PageFixture(backend, prefsPath)
    {
        state->setItems(items);
        state->setFocusTx(focus);
        state->setContext(&context);
    }
    [[nodiscard]] BankReviewItem* row(int index) const { return state->itemRows().value(index); }
};

} // namespace

/** The review of detected pieces. */
class TestBankReview : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    // The counter rises before it is used, so the first fixture gets prefs1.ini, the next
    // prefs2.ini, and no fixture reads preferences written by an earlier one.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    // Qt Test calls this before each test function and again before each data row, so request
    // counts start at zero and an answer scripted for one row does not serve the next.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void readsAmountsLeniently_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<double>("amount");
        QTest::addColumn<qint64>("id");
        // The same value is read in two ways: 12.75 stays 12.75 as an amount but is cut to 12 as
        // an id. Text with a decimal comma is an amount but no id, so "1234,5" gives 1234.5 and 0.
        QTest::newRow("number") << QJsonValue(12.75) << 12.75 << qint64(12);
        QTest::newRow("comma text") << QJsonValue(u"0,00"_s) << 0.0 << qint64(0);
        QTest::newRow("decimal comma") << QJsonValue(u"1234,5"_s) << 1234.5 << qint64(0);
        QTest::newRow("integer text") << QJsonValue(u"15"_s) << 15.0 << qint64(15);
        QTest::newRow("unparsable") << QJsonValue(u"douze"_s) << 0.0 << qint64(0);
        // A boolean is not taken for a number: true gives 0 and not 1, just like a missing value.
        QTest::newRow("boolean") << QJsonValue(true) << 0.0 << qint64(0);
        QTest::newRow("missing") << QJsonValue() << 0.0 << qint64(0);
    }
    void readsAmountsLeniently()
    {
        QFETCH(QJsonValue, value);
        QFETCH(double, amount);
        QFETCH(qint64, id);
        // QCOMPARE allows doubles a small relative difference, while the ids on the next line must
        // be exactly equal.
        QCOMPARE(bankReviewAmount(value), amount);
        QCOMPARE(bankReviewId(value), id);
    }

    void emptyReviewStaysOpen()
    {
        BankReviewFixture f(m_backend, prefsPath(), {});
        QSignalSpy closed(f.state.get(), &BankReviewState::allLinked);
        QVERIFY(f.state->rows().isEmpty());
        QCOMPARE(closed.count(), 0);
    }

    void rowTexts()
    {
        // The second line comes without suggestions, to show the other placeholder next to the
        // first line's.
        BankReviewFixture f(m_backend, prefsPath(), { bankReviewItemJson(1), bankReviewItemJson(2, false) });
        BankReviewItem* first = f.row(0);
        // Expected amounts go through opsMoney, so this test checks which amount is shown and
        // leaves the money format itself to other tests.
        QCOMPARE(first->amountText(), opsMoney(-12.5));
        QVERIFY(!first->amountPositive());
        QCOMPARE(first->details(), u"2026-11-05 · Facture F-1"_s);
        const QVariantMap suggestion = first->suggestions().value(0).toMap();
        // The button offers the suggested 12.5, the part this line would pay, while the meta line
        // below shows the document's full 121, read from the text "121,00".
        QCOMPARE(suggestion.value(u"label"_s).toString(), u"Lier %1"_s.arg(opsMoney(12.5)));
        QCOMPARE(suggestion.value(u"meta"_s).toString(), u"Facture · %1"_s.arg(opsMoney(121)));
        QCOMPARE(suggestion.value(u"reasons"_s).toString(), u"Montant identique · Contrepartie"_s);
        QVERIFY(first->placeholder().startsWith(u"Autre pièce"_s));
        QVERIFY(f.row(1)->suggestions().isEmpty());
        QVERIFY(f.row(1)->placeholder().startsWith(u"Aucune pièce détectée"_s));
    }

    void focusLastsAMoment()
    {
        BankReviewFixture f(m_backend, prefsPath(), { bankReviewItemJson(1), bankReviewItemJson(2), bankReviewItemJson(3) }, 3);
        QCOMPARE(f.state->focusIndex(), 2);
        QVERIFY(f.row(2)->focused());
        QVERIFY(!f.row(0)->focused());
        // The focus ends by a timer after 1.8 s, so the test polls, with up to 5 s for a slow
        // machine.
        QTRY_VERIFY_WITH_TIMEOUT(!f.row(2)->focused(), 5000);
    }

    void linkingTheLastLineCloses()
    {
        BankReviewFixture f(m_backend, prefsPath(), { bankReviewItemJson(1), bankReviewItemJson(2) });
        m_backend.setFault(u"POST"_s, kReviewLinkPath, Fault::json(200, QJsonObject { { u"success"_s, true } }));
        QSignalSpy closed(f.state.get(), &BankReviewState::allLinked);
        // The row object may be deleted once its line has left the list. A QPointer turns null
        // then, where a plain pointer would dangle.
        QPointer<BankReviewItem> first = f.row(0);
        // The fade is short and polling could miss it, so each change signal is inspected and the
        // flag stays true once removing() was seen. The row is also the connection's context,
        // which ends the connection with the row.
        bool removingSeen = false;
        QObject::connect(first, &BankReviewItem::changed, first, [&] { removingSeen = removingSeen || first->removing(); });
        first->linkSuggestion(10);
        // The row fades out first, then leaves.
        QTRY_COMPARE(f.state->rows().size(), 1);
        QVERIFY(removingSeen);
        QCOMPARE(f.row(0)->lineId(), 2);
        // One line is still open, so the review must not close yet.
        QCOMPARE(closed.count(), 0);
        // The body carries the line's id, the suggested document's id and the amount as text with
        // a point and two decimals: the number 12.5 leaves as "12.50".
        const QJsonObject body = m_backend.requestsTo(u"POST"_s, kReviewLinkPath).last().json();
        QCOMPARE(body.value(u"tx_id"_s).toInteger(), 1);
        QCOMPARE(body.value(u"document_id"_s).toInteger(), 10);
        QCOMPARE(body.value(u"amount"_s).toString(), u"12.50"_s);
        f.row(0)->linkSuggestion(20);
        QTRY_VERIFY(f.state->rows().isEmpty());
        // Exactly one signal for the two links: none after the first, one when the list became
        // empty.
        QCOMPARE(closed.count(), 1);
    }

    void failedLinkLabelsItsButton_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("label");
        // A 200 alone does not mean that the link was made: `success` false counts as a failure,
        // and its message becomes the button's label. Without a message the label is "Erreur", as
        // the next row shows.
        QTest::newRow("refused in a 200") << 200 << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Déjà liée"_s } } << u"Déjà liée"_s;
        QTest::newRow("refusal without a message") << 200 << QJsonObject { { u"success"_s, false } } << u"Erreur"_s;
        QTest::newRow("backend error") << 422 << QJsonObject { { u"message"_s, u"Montant invalide"_s } } << u"Montant invalide"_s;
    }
    void failedLinkLabelsItsButton()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, label);
        BankReviewFixture f(m_backend, prefsPath(), { bankReviewItemJson(1) });
        m_backend.setFault(u"POST"_s, kReviewLinkPath, Fault::json(status, answer));
        BankReviewItem* item = f.row(0);
        // Awaiting the task means the answer has been handled when it returns, so the checks below
        // need no polling.
        await(item->linkSuggestionTask(10));
        // Running and error states are kept per button under a key, "sg" followed by the
        // document's id for a suggestion, so a failure labels just the button pressed.
        QCOMPARE(item->errorOf(u"sg10"_s), label);
        QCOMPARE(item->suggestions().value(0).toMap().value(u"label"_s).toString(), label);
        QVERIFY(!item->isRunning(u"sg10"_s));
        // A failed link leaves the line in the list and does not start its fade.
        QCOMPARE(f.state->rows().size(), 1);
        QVERIFY(!item->removing());
        // Pressing again clears the error while the call runs.
        Fault slow = Fault::delay(400);
        m_backend.setFault(u"POST"_s, kReviewLinkPath, slow);
        // The call is not awaited here. No event loop runs before the two checks below, so the
        // running flag must be set, and the old error cleared, before linkSuggestion returns.
        item->linkSuggestion(10);
        QVERIFY(item->isRunning(u"sg10"_s));
        QCOMPARE(item->errorOf(u"sg10"_s), QString());
        // Waiting for the delayed call also lets it end before the fixture is destroyed.
        QTRY_VERIFY_WITH_TIMEOUT(!item->isRunning(u"sg10"_s), 5000);
    }

    void unauthorisedLinkExpiresTheSession()
    {
        BankReviewFixture f(m_backend, prefsPath(), { bankReviewItemJson(1) });
        m_backend.setFault(u"POST"_s, kReviewManualPath, Fault::unauthorized());
        // Document 5 is linked by hand, not from a suggestion, so this goes through the second
        // path. The 401 must end the session, yet the line stays in the list because nothing was
        // linked.
        await(f.row(0)->linkDocumentTask(5));
        QTRY_VERIFY(!(f.session.state() == SessionState::signedIn));
        QCOMPARE(f.state->rows().size(), 1);
    }

    void searchIsDebouncedAndCapped()
    {
        BankReviewFixture f(m_backend, prefsPath(), { bankReviewItemJson(1) });
        // Ten documents are offered so that the cut to eight can be seen below.
        m_backend.setFault(u"GET"_s, kReviewSearchPath, Fault::json(200, bankReviewDocuments(10)));
        BankReviewItem* item = f.row(0);
        // The second text comes before the debounce of the first has run out, so a single request
        // leaves, with the newer text. Its trailing space is trimmed: "F-1 " is sent as "F-1".
        item->search(u"F"_s);
        item->search(u"F-1 "_s);
        QTRY_VERIFY(item->searched());
        const QList<RecordedRequest> searches = m_backend.requestsTo(u"GET"_s, kReviewSearchPath);
        QCOMPARE(searches.size(), 1);
        QCOMPARE(searches.first().queryValue(u"q"), u"F-1"_s);
        QCOMPARE(searches.first().queryValue(u"tx"), u"1"_s);
        QVERIFY(searches.first().queryValue(u"dt").isEmpty());
        QCOMPARE(item->documents().size(), 8);
        QVERIFY(item->documents().first().toMap().value(u"match"_s).toBool());
        // The documents' empty party leaves no gap or second separator: just the type and the date
        // are joined.
        QCOMPARE(item->documents().first().toMap().value(u"meta"_s).toString(), u"Facture · 2026-11-01"_s);
    }

    void settledDocumentsCannotBeLinked_data()
    {
        QTest::addColumn<QJsonValue>("remaining");
        QTest::addColumn<bool>("enabled");
        // A number and a text with a decimal comma must both be understood as zero. Comparing the
        // raw text "0,00" with 0 would leave a settled document enabled.
        QTest::newRow("zero") << QJsonValue(0) << false;
        QTest::newRow("zero as text") << QJsonValue(u"0,00"_s) << false;
        QTest::newRow("owing as text") << QJsonValue(u"4,50"_s) << true;
    }
    void settledDocumentsCannotBeLinked()
    {
        QFETCH(QJsonValue, remaining);
        QFETCH(bool, enabled);
        BankReviewFixture f(m_backend, prefsPath(), { bankReviewItemJson(1, false) });
        m_backend.setFault(u"GET"_s, kReviewSearchPath, Fault::json(200, bankReviewDocuments(1, remaining)));
        // Focusing the field starts a search without any text typed.
        f.row(0)->searchFocused();
        QTRY_VERIFY(f.row(0)->searched());
        QCOMPARE(f.row(0)->documents().first().toMap().value(u"enabled"_s).toBool(), enabled);
    }

    void onlyTheNewestSearchApplies()
    {
        BankReviewFixture f(m_backend, prefsPath(), { bankReviewItemJson(1) });
        m_backend.clearFaults();
        Fault slow = Fault::json(200, bankReviewDocuments(2, 10, u"OLD"_s));
        // The older answer takes 300 ms and the newer one 1500 ms, so the older arrives while the
        // newer search is still waiting, which is the moment when it could wrongly be shown.
        slow.delayMs = 300;
        slow.queryKey = u"q"_s;
        slow.queryValue = u"old"_s;
        m_backend.setFault(u"GET"_s, kReviewSearchPath, slow);
        BankReviewItem* item = f.row(0);
        // Checked at each change, because old results shown for a moment would be gone by the time
        // the final list is compared.
        bool staleShown = false;
        QObject::connect(item, &BankReviewItem::changed, item, [&] {
            for (const QVariant& document : item->documents())
                staleShown = staleShown || document.toMap().value(u"label"_s).toString().startsWith(u"OLD"_s);
        });
        item->search(u"old"_s);
        // The first search must really have been sent before the second is typed. Otherwise the
        // debounce would drop it and no late answer would exist.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kReviewSearchPath).size(), 1);
        Fault newest = Fault::json(200, bankReviewDocuments(3, 10, u"NEW"_s));
        newest.delayMs = 1500;
        newest.queryKey = u"q"_s;
        newest.queryValue = u"new"_s;
        m_backend.setFault(u"GET"_s, kReviewSearchPath, newest);
        item->search(u"new"_s);
        // The old answer holds two documents and the new one three, so a count of 3 can come from
        // the new answer alone.
        QTRY_COMPARE_WITH_TIMEOUT(item->documents().size(), 3, 10000);
        QVERIFY(!staleShown);
    }

    void refusedSearchKeepsTheResults()
    {
        BankReviewFixture f(m_backend, prefsPath(), { bankReviewItemJson(1) });
        m_backend.setFault(u"GET"_s, kReviewSearchPath, Fault::json(200, bankReviewDocuments(2)));
        BankReviewItem* item = f.row(0);
        // runSearch is awaited directly, so no debounce is involved and each answer has been
        // handled before the next one is scripted.
        await(item->runSearch());
        QCOMPARE(item->documents().size(), 2);
        m_backend.setFault(u"GET"_s, kReviewSearchPath, Fault::json(200, QJsonObject { { u"success"_s, false } }));
        await(item->runSearch());
        m_backend.setFault(u"GET"_s, kReviewSearchPath, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        await(item->runSearch());
        // Both kinds of failure, `success` false in a 200 and a plain 500, leave the two earlier
        // documents in place. Unlike a 401, neither ends the session.
        QCOMPARE(item->documents().size(), 2);
        QVERIFY(f.session.state() == SessionState::signedIn);
    }
};

ORVANTIS_TEST_MAIN(TestBankReview)
#include "tst_bank_review.moc"
