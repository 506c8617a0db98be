// The link modal's state against the stand-in: the group and document type filters and what they fetch, the settled
// mark, links that keep the modal open or close it, refusals and a 401, a stale answer, and uploads (an oversized
// file refused before it is read, base names only, the close after a batch that fully succeeded).

#include "answered_dialogs.h"
#include "await.h"
#include "core/app_session.h"
#include "features/bank/bank_link_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString kLinkOptionsPath = u"/api/mobile/bank-sync/link-options"_s;
const QString kLinkManualPath = u"/api/mobile/bank-sync/link-manual"_s;
const QString kLinkAttachPath = u"/api/mobile/bank-sync/attach-file"_s;

// Builds one candidate. The total and remaining texts are fixed and meant for display, while
// remaining_value is the number that decides whether a document is settled. A candidate may thus
// read "35,00 €" and still count as paid when its value is 0.
QJsonObject bankLinkCandidateJson(qint64 id, const QString& label, const QJsonValue& remainingValue, bool match = false)
{
    return QJsonObject { { u"id"_s, id }, { u"label"_s, label }, { u"type"_s, u"Facture"_s }, { u"party"_s, u"Dupont"_s }, { u"date"_s, u"2026-11-02"_s },
        { u"total"_s, u"100,00 €"_s }, { u"remaining"_s, u"35,00 €"_s }, { u"remaining_value"_s, remainingValue }, { u"match"_s, match },
        { u"color"_s, u"bg-amber-100 text-amber-700"_s }, { u"icon"_s, u"ri-shopping-cart-line"_s } };
}

// Wraps the candidates in a successful answer with one list per group. The tx block describes the
// bank line itself and is what the modal's summary is made from.
QJsonObject bankLinkAnswer(const QJsonArray& documents, const QJsonArray& credits = {}, const QJsonArray& transactions = {})
{
    return QJsonObject { { u"success"_s, true },
        { u"tx"_s,
            QJsonObject {
                { u"date"_s, u"2026-11-05"_s }, { u"amount"_s, u"-100,00 €"_s }, { u"counterpart"_s, u"Dupont"_s }, { u"remaining"_s, u"100,00 €"_s } } },
        { u"documents"_s, documents }, { u"credits"_s, credits }, { u"transactions"_s, transactions } };
}

// Holds one case per rule: a matching document that still owes, a settled document, a credit at 0
// and a transaction with a null value. The ids differ across the groups, so keys such as
// "documents-2" and "credits-3" are easy to follow.
QJsonObject bankLinkFullAnswer()
{
    return bankLinkAnswer(QJsonArray { bankLinkCandidateJson(1, u"F-001"_s, 35, true), bankLinkCandidateJson(2, u"F-002"_s, 0) },
        QJsonArray { bankLinkCandidateJson(3, u"Prêt"_s, 0) }, QJsonArray { bankLinkCandidateJson(4, u"Remboursement"_s, QJsonValue()) });
}

struct BankLinkFixture : PageFixture<BankLinkState> {
    BankLinkFlag flag;
    BankLinkFixture(StandInBackend& backend, const QString& prefsPath, const QString& group = u"all"_s)
        : PageFixture(backend, prefsPath)
    {
        state->setLineId(42);
        state->setInitialGroup(group);
        state->setFlag(&flag);
        state->setContext(&context);
    }
    [[nodiscard]] QStringList sectionKeys() const
    {
        QStringList keys;
        for (const QVariant& section : state->sections())
            keys.append(section.toMap().value(u"key"_s).toString());
        return keys;
    }
    // Finds a shown candidate by its key, which is the group and the id joined by a dash. An empty
    // map means that it is not on screen, either because it was not in the answer or because its
    // group is filtered out.
    [[nodiscard]] QVariantMap item(const QString& key) const
    {
        for (const QVariant& section : state->sections())
            for (const QVariant& item : section.toMap().value(u"items"_s).toList())
                if (item.toMap().value(u"key"_s).toString() == key)
                    return item.toMap();
        return {};
    }
};

// Flattens the upload list to "name:state" texts in list order, so one comparison covers the
// names, the outcomes and the order.
QStringList bankLinkUploadStates(const BankLinkState& state)
{
    QStringList states;
    for (const QVariant& upload : state.uploads())
        states.append(upload.toMap().value(u"name"_s).toString() + u':' + upload.toMap().value(u"state"_s).toString());
    return states;
}

} // namespace

/** The link modal of one bank line. */
class TestBankLink : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    AnsweredDialogs m_dialogs;
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    [[nodiscard]] static QString lastToast()
    {
        const auto entries = ZvToasts::instance()->toasts()->entries();
        return entries.isEmpty() ? QString() : entries.last().message;
    }
    // Writes a PDF header and then sets the exact size, header included. The file is closed when
    // the function returns, so the upload can open it. An empty path means that it could not be
    // created.
    [[nodiscard]] QString writeFile(const QString& name, qint64 size)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write("%PDF-1.4\n");
        file.resize(size); // sparse: a large file costs no disk
        return file.fileName();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        // Each fixture fetches its candidates, so a full answer is ready by default. Tests that
        // need another one set their own fault before building the fixture or before the next
        // fetch.
        m_backend.setFault(u"GET"_s, kLinkOptionsPath, Fault::json(200, bankLinkFullAnswer()));
    }

    // A document is settled when less than a cent remains, which absorbs rounding: 0.009 counts as
    // paid and 0.02 does not. The rule is for documents, so a credit at 0 can still be linked.
    void settledDocuments_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QJsonValue>("remaining");
        QTest::addColumn<bool>("settled");
        QTest::newRow("document paid") << u"documents"_s << QJsonValue(0) << true;
        QTest::newRow("document under a cent") << u"documents"_s << QJsonValue(0.009) << true;
        QTest::newRow("document still owing") << u"documents"_s << QJsonValue(0.02) << false;
        // A default QJsonValue is null and not undefined, so the key is sent with a null value. An
        // unknown remainder must not pass for zero, or the document could no longer be linked.
        QTest::newRow("document without a value") << u"documents"_s << QJsonValue() << false;
        QTest::newRow("credit paid keeps its link") << u"credits"_s << QJsonValue(0) << false;
    }
    void settledDocuments()
    {
        QFETCH(QString, group);
        QFETCH(QJsonValue, remaining);
        QFETCH(bool, settled);
        QJsonObject candidate { { u"id"_s, 1 } };
        if (!remaining.isUndefined())
            candidate.insert(u"remaining_value"_s, remaining);
        QCOMPARE(bankLinkSettled(group, candidate), settled);
    }

    // The icon is found from a part of the name, so the "2" in the cart's name does not matter. A
    // name with no known part gets the fallback icon instead of none.
    void iconsByNamePart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("codepoint");
        QTest::newRow("cart") << u"ri-shopping-cart-2-line"_s << 0xF07Au;
        QTest::newRow("credit note") << u"ri-arrow-go-back-line"_s << 0xF2EAu;
        QTest::newRow("offset") << u"ri-arrow-left-right-line"_s << 0xF362u;
        QTest::newRow("unknown") << u"ri-bank-line"_s << 0xF15Cu;
    }
    void iconsByNamePart()
    {
        QFETCH(QString, name);
        QFETCH(uint, codepoint);
        QCOMPARE(uint(bankLinkIcon(name).codepoint), codepoint);
    }

    void groupsFilterTheAnswerAtHand()
    {
        // The answer holds all three groups, but the modal opens on transactions, so the other two
        // must be held back from the start.
        BankLinkFixture f(m_backend, prefsPath(), u"transactions"_s);
        QTRY_VERIFY(f.state->answered());
        QCOMPARE(f.sectionKeys(), QStringList { u"transactions"_s });
        // The document type filter makes sense only where documents are listed: it is hidden for
        // transactions and comes back with the "all" group.
        QVERIFY(!f.state->showsDocTypes());
        QCOMPARE(f.state->summary(), u"2026-11-05 · -100,00 € · Dupont · restant 100,00 €"_s);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kLinkOptionsPath).size(), 1);
        f.state->setGroup(u"all"_s);
        // The extra parentheses keep the commas inside the braces from being read as separators
        // between the macro's arguments.
        QCOMPARE(f.sectionKeys(), (QStringList { u"documents"_s, u"credits"_s, u"transactions"_s }));
        QVERIFY(f.state->showsDocTypes());
        // Settled documents show "Soldé"; a paid credit keeps its link.
        QVERIFY(f.item(u"documents-2"_s).value(u"settled"_s).toBool());
        QVERIFY(!f.item(u"credits-3"_s).value(u"settled"_s).toBool());
        QVERIFY(f.item(u"documents-1"_s).value(u"match"_s).toBool());
        QCOMPARE(f.item(u"documents-1"_s).value(u"meta"_s).toString(), u"Facture · Dupont · 2026-11-02"_s);
        QCOMPARE(f.item(u"documents-1"_s).value(u"remaining"_s).toString(), u"restant 35,00 €"_s);
        // Still one request: changing the group filters the candidates already held and does not
        // go back to the backend.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kLinkOptionsPath).size(), 1);
    }

    void typeAndSearchFetchAgain()
    {
        BankLinkFixture f(m_backend, prefsPath());
        QTRY_VERIFY(f.state->answered());
        // The whole query is compared here, which shows that a document type of 0 and an empty
        // search are left out and not sent as empty parameters.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kLinkOptionsPath).last().rawQuery, u"tx=42"_s);
        f.state->setDocType(2);
        // The counts include the fetch made on opening, so the type change brings the second
        // request and the search the third.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kLinkOptionsPath).size(), 2);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kLinkOptionsPath).last().queryValue(u"dt"), u"2"_s);
        f.state->setSearch(u"F-00"_s);
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kLinkOptionsPath).size(), 3);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kLinkOptionsPath).last().queryValue(u"q"), u"F-00"_s);
        f.state->setDocType(0);
        f.state->setSearch(QString());
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kLinkOptionsPath).size(), 5);
        // Those two fetches run side by side and may reach the backend in either order: one of them asks for the lot.
        const auto requests = m_backend.requestsTo(u"GET"_s, kLinkOptionsPath);
        const QStringList lastTwo { requests.at(3).rawQuery, requests.at(4).rawQuery };
        QVERIFY2(lastTwo.contains(u"tx=42"_s), qPrintable(lastTwo.join(u", "_s)));
    }

    // A group without candidates gets no section, not even an empty one with its title. The
    // loading mark must still go out, or the modal would seem to wait for ever.
    void emptyAnswerShowsNoSection()
    {
        m_backend.setFault(u"GET"_s, kLinkOptionsPath, Fault::json(200, bankLinkAnswer({})));
        BankLinkFixture f(m_backend, prefsPath());
        QTRY_VERIFY(f.state->answered());
        QVERIFY(f.state->sections().isEmpty());
        QVERIFY(!f.state->loading());
    }

    void onlyTheNewestFetchApplies()
    {
        // "old" answers at 300 ms while "new", started after it, still runs until 1500 ms: nothing ever shows "old"'s answer.
        Fault slow = Fault::json(200, bankLinkAnswer(QJsonArray { bankLinkCandidateJson(9, u"Ancienne"_s, 10) }));
        slow.delayMs = 300;
        // The fault answers only requests whose q is "old", so the two searches can have different
        // delays on the same route.
        slow.queryKey = u"q"_s;
        slow.queryValue = u"old"_s;
        BankLinkFixture f(m_backend, prefsPath());
        QTRY_VERIFY(f.state->answered());
        m_backend.clearFaults(); // the answer of every query, set by init, would come first
        m_backend.setFault(u"GET"_s, kLinkOptionsPath, slow);
        // Once set, this stays set, and it is checked at each change signal. A stale answer shown
        // for a moment is thus caught even though the final state would look right.
        bool staleShown = false;
        QObject::connect(f.state.get(), &BankLinkState::changed, f.state.get(), [&] { staleShown = staleShown || !f.item(u"documents-9"_s).isEmpty(); });
        f.state->setSearch(u"old"_s);
        // The old search must have reached the backend before the new one starts. Otherwise it
        // might never be sent, and there would be no late answer to ignore.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kLinkOptionsPath).size(), 2);
        Fault newest = Fault::json(200, bankLinkAnswer(QJsonArray { bankLinkCandidateJson(5, u"Nouvelle"_s, 10) }));
        // The old answer lands at 300 ms and this one about 1500 ms after its own request, which
        // leaves a gap of more than a second in which a stale result would show.
        newest.delayMs = 1500;
        newest.queryKey = u"q"_s;
        newest.queryValue = u"new"_s;
        m_backend.setFault(u"GET"_s, kLinkOptionsPath, newest);
        f.state->setSearch(u"new"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!f.item(u"documents-5"_s).isEmpty(), 10000);
        QVERIFY(!staleShown);
        QVERIFY(!f.state->loading());
    }

    void linkAnswers_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("target");
        // The same answer serves the first two rows, so the group alone explains why one keeps the
        // modal open and the other closes it.
        const QJsonObject partly { { u"success"_s, true }, { u"message"_s, u"Transaction liée."_s }, { u"remaining"_s, 35 } };
        // With 35 left on the line the modal stays open for another document, and its own toast
        // gives the remainder in place of the backend's message.
        QTest::newRow("document leaving 35") << u"documents"_s << partly << false << true
                                             << u"Pièce liée · reste %1 à justifier, liez une autre pièce"_s.arg(opsMoney(35)) << u"document"_s;
        QTest::newRow("credit closes whatever remains") << u"credits"_s << partly << true << true << u"Transaction liée."_s << u"credit"_s;
        // An answer without a remaining amount counts as nothing left to link, and one without a
        // message falls back to the state's own short text.
        QTest::newRow("offset without a message") << u"transactions"_s << QJsonObject { { u"success"_s, true } } << true << true << u"Pièce liée"_s
                                                  << u"transaction"_s;
        // A refusal keeps the modal open and leaves the flag alone, so the page behind is not told
        // of a change that did not happen.
        QTest::newRow("refused") << u"documents"_s << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Déjà justifiée"_s } } << false << false
                                 << u"Déjà justifiée"_s << u"document"_s;
    }
    void linkAnswers()
    {
        QFETCH(QString, group);
        QFETCH(QJsonObject, answer);
        QFETCH(bool, closes);
        QFETCH(bool, changed);
        QFETCH(QString, toast);
        QFETCH(QString, target);
        m_backend.setFault(u"POST"_s, kLinkManualPath, Fault::json(200, answer));
        BankLinkFixture f(m_backend, prefsPath());
        // The opening fetch has to be done first, so that the request count at the end is 1
        // without a refetch and 2 with one.
        QTRY_VERIFY(f.state->answered());
        QSignalSpy closed(f.state.get(), &BankLinkState::closeRequested);
        await(f.state->linkTask(group, 7));
        QCOMPARE(closed.count(), closes ? 1 : 0);
        QCOMPARE(f.flag.value, changed);
        // The mark of a running link is kept per group and id. It must be lifted after a refusal
        // too, or that candidate would stay busy.
        QVERIFY(!f.state->isLinking(group + u"-7"_s));
        QTRY_COMPARE(lastToast(), toast);
        const QJsonObject body = m_backend.requestsTo(u"POST"_s, kLinkManualPath).last().json();
        // The plural group name of the modal becomes the singular type the backend expects, for
        // example "credits" to "credit".
        QCOMPARE(body.value(u"target_type"_s).toString(), target);
        QCOMPARE(body.value(u"target_id"_s).toInteger(), 7);
        QCOMPARE(body.value(u"tx_id"_s).toInteger(), 42);
        // Only a partial document link fetches the candidates again.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kLinkOptionsPath).size(), !closes && changed ? 2 : 1);
    }

    void unauthorisedLinkExpiresTheSession()
    {
        m_backend.setFault(u"POST"_s, kLinkManualPath, Fault::unauthorized());
        BankLinkFixture f(m_backend, prefsPath());
        // The link is made without waiting for the candidates, since it needs only the line, the
        // group and the id.
        await(f.state->linkTask(u"documents"_s, 7));
        QTRY_VERIFY(!(f.session.state() == SessionState::signedIn));
        QVERIFY(!f.flag.value);
    }

    void oneFailedUploadOfThree()
    {
        m_backend.setFault(u"POST"_s, kLinkAttachPath, Fault::json(200, QJsonObject { { u"success"_s, true } }));
        BankLinkFixture f(m_backend, prefsPath());
        QSignalSpy closed(f.state.get(), &BankLinkState::closeRequested);
        // The middle file is one byte over the limit, the smallest size that must be refused. It
        // stands between two good ones to show that a failure does not stop the files after it.
        const QStringList paths { writeFile(u"a.pdf"_s, 2048), writeFile(u"big.pdf"_s, kBankLinkMaxUploadBytes + 1), writeFile(u"c.png"_s, 512) };
        await(f.state->uploadPaths(paths));
        QCOMPARE(bankLinkUploadStates(*f.state), (QStringList { u"a.pdf:done"_s, u"big.pdf:failed"_s, u"c.png:done"_s }));
        // Two of the three files went through, so something has changed on the line and the flag
        // is set despite the failure.
        QVERIFY(f.flag.value);
        QCOMPARE(lastToast(), u"Fichier trop volumineux (20 Mo maximum)"_s);
        // The oversized file never left; the others went under their base names.
        QStringList sent;
        for (const RecordedRequest& request : m_backend.requestsTo(u"POST"_s, kLinkAttachPath))
            for (const RecordedPart& part : request.parts)
                if (part.name == u"file"_s)
                    sent.append(part.fileName);
        // Sorting makes the check independent of the order in which the uploads reached the
        // backend.
        sent.sort();
        QCOMPARE(sent, (QStringList { u"a.pdf"_s, u"c.png"_s }));
        // One failed file is enough to keep the modal open, so the user can see which one it was.
        QCOMPARE(closed.count(), 0);

        // A later batch that fully succeeds closes the modal a moment after its toast.
        await(f.state->uploadPaths({ writeFile(u"d.jpg"_s, 100) }));
        QCOMPARE(lastToast(), u"Pièce(s) importée(s) et liée(s)"_s);
        // The spy waits for a signal still to come, so this passes only if the close follows the
        // end of the upload. The failure in the earlier batch does not hold it back.
        QVERIFY(closed.wait(5000));
    }

    void refusedUploadIsAFailure()
    {
        // The status is 200, but success is false in the body, and that decides. The upload is
        // listed as failed, the flag stays unset and the backend's reason is shown.
        m_backend.setFault(u"POST"_s, kLinkAttachPath, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Format refusé"_s } }));
        BankLinkFixture f(m_backend, prefsPath());
        await(f.state->uploadPaths({ writeFile(u"a.pdf"_s, 100) }));
        QCOMPARE(bankLinkUploadStates(*f.state), QStringList { u"a.pdf:failed"_s });
        QVERIFY(!f.flag.value);
        QCOMPARE(lastToast(), u"Format refusé"_s);
    }
};

ORVANTIS_TEST_MAIN(TestBankLink)
#include "tst_bank_link.moc"
