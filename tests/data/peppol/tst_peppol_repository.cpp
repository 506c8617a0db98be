/*
 * Drives the e-invoicing and OCR repositories through the harness client and checks the request
 * each call sends, the record it returns and the exception a failure becomes. Before each test
 * init starts a backend and builds both repositories on its client; cleanup undoes this in
 * reverse. Some tests use the backend's own data, where a write shows up in later reads and in its
 * stored records. Others plant a raw answer for one method and path, to fix the JSON shape or the
 * error under test.
 */
#include "data/repositories/ocr_repository.h"
#include "data/repositories/peppol_repository.h"

#include "repository_test.h"
#include "test_env.h"

#include <QJsonArray>

#include <memory>

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_peppol_repository_cases {

namespace {

/** The two repositories of the e-invoicing and reading area, on one client. */
struct Repos {
    // References only: the test class owns both repositories, so a Repos must not be kept past
    // cleanup.
    PeppolRepository& peppol;
    OcrRepository& ocr;
};

/** Each call with the first request it must send (a write may read the settings again after it). */
QList<RequestCase<Repos>> requestCases()
{
    // A row holds a label, the call, then the expected method, path, query pairs and body. Calls
    // without arguments to send still post "{}", markAs repeats its value under both state and
    // status, and setAutoImport(false, true) has to send false for both keys.
    return {
        { "stats", [](Repos& r) { run(r.peppol.stats()); }, u"GET"_s, u"/peppol/stats"_s, {}, {} },
        { "outbox without query", [](Repos& r) { run(r.peppol.outbox()); }, u"GET"_s, u"/peppol/outbox"_s, { { u"per_page"_s, u"500"_s } }, {} },
        { "inbox filter all",
            [](Repos& r) {
                // The default per_page of 500 is sent ahead of the caller's own filter.
                run(r.peppol.inbox(ApiQuery { { u"filter"_s, u"all"_s } }));
            },
            u"GET"_s, u"/peppol/inbox"_s, { { u"per_page"_s, u"500"_s }, { u"filter"_s, u"all"_s } }, {} },
        { "inbox per_page replaced in place",
            [](Repos& r) {
                // The caller's 50 takes the place of the default 500 and keeps its position:
                // although passed after filter, per_page is still expected first, and it appears
                // once.
                run(r.peppol.inbox(ApiQuery { { u"filter"_s, u"all"_s }, { u"per_page"_s, 50 } }));
            },
            u"GET"_s, u"/peppol/inbox"_s, { { u"per_page"_s, u"50"_s }, { u"filter"_s, u"all"_s } }, {} },
        { "outbox search, null dropped",
            [](Repos& r) {
                // The null status must vanish from the query instead of going out as an empty
                // parameter, which leaves per_page, filter and search. The spaces in the search
                // text are expected back unchanged once the query is decoded.
                run(r.peppol.outbox(ApiQuery { { u"filter"_s, u"all"_s }, { u"search"_s, u"Van den Broeck"_s }, { u"status"_s, QVariant() } }));
            },
            u"GET"_s, u"/peppol/outbox"_s, { { u"per_page"_s, u"500"_s }, { u"filter"_s, u"all"_s }, { u"search"_s, u"Van den Broeck"_s } }, {} },
        { "inboxItem", [](Repos& r) { run(r.peppol.inboxItem(404)); }, u"GET"_s, u"/peppol/inbox/404"_s, {}, {} },
        { "outboxItem", [](Repos& r) { run(r.peppol.outboxItem(301)); }, u"GET"_s, u"/peppol/outbox/301"_s, {}, {} },
        { "events", [](Repos& r) { run(r.peppol.events(301)); }, u"GET"_s, u"/peppol/documents/301/events"_s, {}, {} },
        { "inboxPdf", [](Repos& r) { run(r.peppol.inboxPdf(404)); }, u"GET"_s, u"/peppol/inbox/404/pdf"_s, {}, {} },
        { "importInbox sends an empty object", [](Repos& r) { run(r.peppol.importInbox(403)); }, u"POST"_s, u"/peppol/inbox/403/import"_s, {}, "{}" },
        { "importAll", [](Repos& r) { run(r.peppol.importAll()); }, u"POST"_s, u"/peppol/inbox/import-all"_s, {}, "{}" },
        { "markAs refused", [](Repos& r) { run(r.peppol.markAs(405, u"refused"_s)); }, u"POST"_s, u"/peppol/documents/405/mark-as"_s, {},
            R"({"state":"refused","status":"refused"})" },
        { "settings", [](Repos& r) { run(r.peppol.settings()); }, u"GET"_s, u"/peppol/settings"_s, {}, {} },
        { "setAutoImport off forces notify off", [](Repos& r) { run(r.peppol.setAutoImport(false, true)); }, u"POST"_s, u"/peppol/auto-import"_s, {},
            R"({"auto_import_peppol":false,"auto_import_peppol_notify_email":false})" },
        { "setAutoImport on with notify", [](Repos& r) { run(r.peppol.setAutoImport(true, true)); }, u"POST"_s, u"/peppol/auto-import"_s, {},
            R"({"auto_import_peppol":true,"auto_import_peppol_notify_email":true})" },
        { "setAutoImport on without notify", [](Repos& r) { run(r.peppol.setAutoImport(true, false)); }, u"POST"_s, u"/peppol/auto-import"_s, {},
            R"({"auto_import_peppol":true,"auto_import_peppol_notify_email":false})" },
        { "requestRegistration", [](Repos& r) { run(r.peppol.requestRegistration()); }, u"POST"_s, u"/peppol/request"_s, {}, "{}" },
        { "deleteRequest", [](Repos& r) { run(r.peppol.deleteRequest()); }, u"POST"_s, u"/peppol/request/delete"_s, {}, R"({"reason_type":"other"})" },
        { "createDocument passes the body unchanged",
            [](Repos& r) {
                // QJsonValue() is a null, and the supplier_id key has to reach the backend as null
                // rather than be dropped. The expected text lists its keys alphabetically because
                // QJsonObject keeps them sorted, whatever the order used here.
                run(r.ocr.createDocument(QJsonObject { { u"document_type_id"_s, 7 }, { u"supplier"_s, u"Imprimerie Hayoit SRL"_s },
                    { u"supplier_id"_s, QJsonValue() }, { u"lines"_s, QJsonArray { QJsonObject { { u"unit_price"_s, 165 } } } } }));
            },
            u"POST"_s, u"/documents/create-from-ocr"_s, {},
            R"({"document_type_id":7,"lines":[{"unit_price":165}],"supplier":"Imprimerie Hayoit SRL","supplier_id":null})" },
    };
}

/** A part as the stand-in must receive it: name, file name (empty for a text part), content. */
struct ExpectedPart {
    QString name;
    QString fileName;
    QByteArray content;
};
using ExpectedParts = QList<ExpectedPart>;

} // namespace

} // namespace tst_peppol_repository_cases
// The macro specialises a Qt template and must stand at global scope, so the namespace is closed
// before it and reopened after. It lets a list of parts serve as a test data column.
Q_DECLARE_METATYPE(tst_peppol_repository_cases::ExpectedParts)
namespace tst_peppol_repository_cases {

/** The Peppol and OCR repositories against the stand-in backend: the exact requests, the answers read back, the failures. */
class TstPeppolRepository : public QObject {
    Q_OBJECT

private:
    // Declared before the repositories so that it is destroyed after them, as members go in
    // reverse order and both repositories are built on its client.
    Backend m_harness;
    // Held by pointer because each test gets a new pair from init; both pointers are empty outside
    // the span from init to cleanup.
    std::unique_ptr<PeppolRepository> m_peppol;
    std::unique_ptr<OcrRepository> m_ocr;

    // Valid between init and cleanup only, since it dereferences the pointer.
    PeppolRepository& peppol() { return *m_peppol; }
    OcrRepository& ocr() { return *m_ocr; }

    // Reduces a page to its ids in the order received, so that one comparison checks which rows
    // came, how many and in what order.
    static QList<qint64> idsOf(const QList<PeppolDocument>& items)
    {
        QList<qint64> out;
        for (const PeppolDocument& item : items)
            out.append(item.id);
        return out;
    }

private Q_SLOTS:
    // A fresh data set for every test: the writes of one never show in another.
    void init()
    {
        // The backend is started before the client is handed to the repositories that will talk to
        // it.
        m_harness.startBackend();
        m_peppol = std::make_unique<PeppolRepository>(m_harness.client());
        m_ocr = std::make_unique<OcrRepository>(m_harness.client());
    }
    void cleanup()
    {
        // Reverse order of init: the repositories are dropped while the harness they use is still
        // running.
        m_ocr.reset();
        m_peppol.reset();
        m_harness.stopBackend();
    }

    // ---- the requests ----

    void requests_data() { addRequestRows(requestCases()); }
    void requests()
    {
        // The list of cases is built a second time here; taking it from the same function as the
        // row names keeps the two in step.
        Repos repos { peppol(), ocr() };
        // Follow-ups are allowed for setAutoImport, whose POST can be followed by a GET of the
        // settings when the answer does not contain them.
        m_harness.checkRow(repos, requestCases(), { .followUpsAllowed = true, .also = carriesBearerToken<Repos> });
    }

    // File uploads are compared part by part instead of as a JSON body, so they have their own
    // table. The variant number picks the call in the slot below and must stay in step with its
    // branches.
    void multipartRequests_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("path");
        QTest::addColumn<ExpectedParts>("parts");
        // The bytes include a line break followed by two dashes, as a multipart delimiter starts,
        // then a zero byte and 0xFF. The explicit length of 14 counts 8 for the header text, 2 for
        // the line break, 2 for the dashes and 2 for the last bytes; without it the array would
        // end at the zero byte.
        const QByteArray pdf("%PDF-1.4\r\n--\0\xff", 14);
        // The space and the accents check that the file name survives its encoding in the part
        // header.
        QTest::newRow("registration with a file only") << 0 << u"/peppol/request"_s << ExpectedParts { { u"file"_s, u"statuts été.pdf"_s, pdf } };
        QTest::newRow("upload alone") << 1 << u"/ocr/upload"_s << ExpectedParts { { u"file"_s, u"facture-hayoit.pdf"_s, pdf } };
        QTest::newRow("upload with the chosen type") << 2 << u"/ocr/upload"_s
                                                     << ExpectedParts { { u"file"_s, u"facture-hayoit.pdf"_s, pdf },
                                                            { u"document_type_id"_s, QString(), "7" } };
    }
    void multipartRequests()
    {
        QFETCH(int, variant);
        QFETCH(QString, path);
        QFETCH(ExpectedParts, parts);
        // Must be the same bytes as in the data function, since the received content is compared
        // with those.
        const QByteArray pdf("%PDF-1.4\r\n--\0\xff", 14);
        // The outcome of the call does not matter here, so a refusal by the backend is swallowed.
        // A call that failed before sending anything would still be caught by the count of
        // requests below.
        try {
            if (variant == 0)
                run(peppol().requestRegistrationWithFile(pdf, u"statuts été.pdf"_s));
            else if (variant == 1)
                run(ocr().upload(pdf, u"facture-hayoit.pdf"_s));
            else
                run(ocr().upload(pdf, u"facture-hayoit.pdf"_s, QMap<QString, QString> { { u"document_type_id"_s, u"7"_s } }));
        } catch (const ApiException&) {
        }
        const QList<RecordedRequest> sent = m_harness.backend().requests();
        QCOMPARE(sent.size(), 1);
        const RecordedRequest& request = sent.first();
        QCOMPARE(request.method, u"POST"_s);
        QCOMPARE(request.path, kApi + path);
        // Compares the start only, because the boundary parameter follows the media type.
        QVERIFY(request.header(u"content-type").startsWith("multipart/form-data"_L1));
        // Checks the seven characters of the scheme, "Bearer " with its space, and leaves the
        // token itself out.
        QCOMPARE(request.header(u"authorization").left(7), u"Bearer "_s);
        // QCOMPARE leaves the function when it fails, so equal sizes here keep the indexes in the
        // loop within range. Parts are matched by position, which makes their order part of the
        // check.
        QCOMPARE(request.parts.size(), parts.size());
        for (qsizetype i = 0; i < parts.size(); ++i) {
            QCOMPARE(request.parts.at(i).name, parts.at(i).name);
            QCOMPARE(request.parts.at(i).fileName, parts.at(i).fileName);
            QCOMPARE(request.parts.at(i).content, parts.at(i).content);
        }
    }

    // ---- the boxes ----

    void boxesReadTheBackend()
    {
        const Paginated<PeppolDocument> inbox = await(peppol().inbox(ApiQuery { { u"filter"_s, u"all"_s } }));
        // The ids are not in numeric order: the rows must stay as the backend sent them. The
        // index-based checks below rely on this order, with 406 at index 2, 405 at index 3 and 401
        // at index 4.
        QCOMPARE(idsOf(inbox.items), QList<qint64>({ 404, 403, 406, 405, 401, 402 }));
        QCOMPARE(inbox.total, 6);
        // Six rows fit well within the default page of 500, so no further page is announced.
        QVERIFY(!inbox.hasMore);
        const PeppolDocument hayoit = inbox.items.first();
        QCOMPARE(hayoit.partyName, std::optional<QString>(u"Imprimerie Hayoit SRL"_s));
        QCOMPARE(hayoit.partyIdentifier, std::optional<QString>(u"0208:0443289703"_s));
        QCOMPARE(hayoit.documentNumber, std::optional<QString>(u"HY/2026/1302"_s));
        QCOMPARE(hayoit.total, std::optional<double>(508.2));
        QCOMPARE(hayoit.totalHt, std::optional<double>(420.0));
        QVERIFY(!hayoit.imported);
        QCOMPARE(inbox.items.at(4).documentId, std::optional<qint64>(21)); // imported as purchase 21
        QVERIFY(inbox.items.at(4).imported);
        QVERIFY(!inbox.items.at(3).hasPdf);
        // A credit note keeps its negative sign in total; it is not turned into a positive amount.
        const PeppolDocument creditNote = inbox.items.at(2);
        QCOMPARE(creditNote.documentType, std::optional<QString>(u"credit_note"_s));
        QCOMPARE(creditNote.total, std::optional<double>(-96.8));

        const Paginated<PeppolDocument> searched = await(peppol().inbox(ApiQuery { { u"filter"_s, u"all"_s }, { u"search"_s, u"hayoit"_s } }));
        // The lower-case search text still finds 404, whose party name is written with a capital.
        QCOMPARE(idsOf(searched.items), QList<qint64>({ 404, 401 }));

        const Paginated<PeppolDocument> outbox = await(peppol().outbox(ApiQuery { { u"filter"_s, u"all"_s } }));
        QCOMPARE(idsOf(outbox.items), QList<qint64>({ 303, 302, 301 }));
        QCOMPARE(outbox.items.last().partyName, std::optional<QString>(u"Boulangerie Lemaire SRL"_s));
        // Here documentId on a sent e-invoice points to the shop's own sales record; in the inbox
        // above it points to the purchase created by an import.
        QCOMPARE(outbox.items.last().documentId, std::optional<qint64>(1));
        QCOMPARE(outbox.items.last().direction, std::optional<QString>(u"outgoing"_s));

        // The other shop has its own, smaller boxes.
        m_harness.switchShop(2);
        QCOMPARE(idsOf(await(peppol().inbox()).items), QList<qint64>({ 411 }));
        QCOMPARE(idsOf(await(peppol().outbox()).items), QList<qint64>({ 311 }));
    }

    // The rows are looked for under peppolDocuments, then documents, then data, and last under the
    // first key that holds a list. A null does not stop the search: in the second row it is passed
    // over and id 2 is read, while the data list with id 3 is ignored.
    void boxAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("peppolDocuments first") << QByteArray(R"({"peppolDocuments":[{"id":1}],"documents":[{"id":2}],"data":[{"id":3}]})")
                                               << QList<qint64> { 1 };
        QTest::newRow("documents next") << QByteArray(R"({"peppolDocuments":null,"documents":[{"id":2}],"data":[{"id":3}]})") << QList<qint64> { 2 };
        QTest::newRow("data only") << QByteArray(R"({"data":[{"id":3},{"id":4}]})") << QList<qint64> { 3, 4 };
        // The list may sit one level deeper, in a page object with its own data key.
        QTest::newRow("object holding a data list") << QByteArray(R"({"peppolDocuments":{"data":[{"id":5}],"total":1}})") << QList<qint64> { 5 };
        // The success flag is not a list, so the search goes on to rows.
        QTest::newRow("first list value") << QByteArray(R"({"success":true,"rows":[{"id":6}]})") << QList<qint64> { 6 };
        // Text and numbers among the rows are left out without failing the page, and the remaining
        // rows keep their order: 7, then 8.
        QTest::newRow("unreadable rows skipped") << QByteArray(R"({"data":[{"id":7},"x",3,{"id":8}]})") << QList<qint64> { 7, 8 };
        QTest::newRow("bare list") << QByteArray(R"([{"id":9}])") << QList<qint64> { 9 };
        // An answer without any list is an empty box, not an error.
        QTest::newRow("no rows") << QByteArray(R"({"message":"ok"})") << QList<qint64> {};
    }
    void boxAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QList<qint64>, expected);
        // Both boxes get the same answer, as they must accept the same shapes.
        m_harness.answerRaw(u"GET"_s, u"/peppol/outbox"_s, answer);
        m_harness.answerRaw(u"GET"_s, u"/peppol/inbox"_s, answer);
        QCOMPARE(idsOf(await(peppol().outbox()).items), expected);
        QCOMPARE(idsOf(await(peppol().inbox()).items), expected);
    }

    // A single e-invoice may come wrapped under one of several keys or not at all. In each shape
    // invoice_number has to end up in documentNumber.
    void itemAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("under document") << QByteArray(R"({"success":true,"document":{"id":404,"invoice_number":"HY/2026/1302"}})");
        QTest::newRow("under data") << QByteArray(R"({"data":{"id":404,"invoice_number":"HY/2026/1302"}})");
        QTest::newRow("under peppolDocument only") << QByteArray(R"({"success":true,"peppolDocument":{"id":404,"invoice_number":"HY/2026/1302"}})");
        // The data key holds a list here, not an object, so it must not be taken for the wrapper;
        // the top-level object is the e-invoice itself.
        QTest::newRow("at the top level") << QByteArray(R"({"id":404,"invoice_number":"HY/2026/1302","data":[1]})");
    }
    void itemAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        m_harness.answerRaw(u"GET"_s, u"/peppol/inbox/404"_s, answer);
        m_harness.answerRaw(u"GET"_s, u"/peppol/outbox/404"_s, answer);
        // Asks for the same id in both boxes, so one set of checks covers both paths.
        for (const PeppolDocument& item : { await(peppol().inboxItem(404)), await(peppol().outboxItem(404)) }) {
            QCOMPARE(item.id, 404);
            QCOMPARE(item.documentNumber, std::optional<QString>(u"HY/2026/1302"_s));
        }
    }

    void itemsAndHistoryFromTheBackend()
    {
        const PeppolDocument received = await(peppol().inboxItem(403));
        QCOMPARE(received.partyName, std::optional<QString>(u"Ardenne Télécom SA"_s));
        // The invoice lines are read from the raw answer.
        QCOMPARE(received.raw.value(u"lines"_s).toArray().size(), 1);
        const PeppolDocument sent = await(peppol().outboxItem(302));
        QCOMPARE(sent.documentNumber, std::optional<QString>(u"FAC-2026-006"_s));
        QCOMPARE(sent.status, std::optional<QString>(u"accepted"_s));

        // Events are returned as plain JSON objects in the backend's order, which the list of
        // types below checks.
        const QList<QJsonObject> history = await(peppol().events(302));
        QStringList types;
        for (const QJsonObject& event : history)
            types.append(event.value(u"type"_s).toString());
        QCOMPARE(types, QStringList({ u"sent"_s, u"delivered"_s, u"accepted"_s }));

        // A received e-invoice is not in the outbox, nor one of the other shop in the inbox.
        QCOMPARE(m_harness.failure(peppol().outboxItem(403)).statusCode(), 404);
        QCOMPARE(m_harness.failure(peppol().inboxItem(411)).code(), std::optional<QString>(u"peppol_document_not_found"_s));

        // A bare list answer is read (the client wraps it under "data").
        m_harness.answerRaw(u"GET"_s, u"/peppol/documents/302/events"_s, R"([{"type":"sent"},"x",{"type":"paid"}])");
        // Two of the three entries are objects; the text "x" is dropped from the history.
        QCOMPARE(await(peppol().events(302)).size(), 2);
    }

    // The download gives back raw bytes instead of a record, and its failures are reported
    // differently from those of the other calls.
    void inboxPdf()
    {
        const QByteArray pdf = await(peppol().inboxPdf(404));
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.contains("HY/2026/1302"));

        // An e-invoice without a PDF: the download fails with the client's own message, whatever the server said.
        const ApiException missing = m_harness.failure(peppol().inboxPdf(405));
        QCOMPARE(missing.statusCode(), 404);
        QCOMPARE(missing.message(), u"Téléchargement impossible."_s);
        QCOMPARE(missing.code(), std::nullopt);

        // A success without a body is returned as it is.
        m_harness.backend().setFault(u"GET"_s, kApi + u"/peppol/inbox/404/pdf"_s, Fault::raw(200, QByteArray(), "application/pdf"));
        QCOMPARE(await(peppol().inboxPdf(404)), QByteArray());
    }

    // ---- imports, states, statistics ----

    void importsAndStatistics()
    {
        // The steps build on each other and must stay in this order. Two e-invoices are pending at
        // first; importing 403 leaves one, importAll takes that one, and the recent imports grow
        // from 2 to 4.
        PeppolStats stats = await(peppol().stats());
        QCOMPARE(stats.pendingImport, 2);
        QCOMPARE(stats.usage.incomingPending, 2);
        QCOMPARE(stats.recentImported.size(), 2);

        const ApiAck imported = await(peppol().importInbox(403));
        QVERIFY(imported.success);
        QVERIFY(imported.id().has_value());
        // The id in the acknowledgement is that of the purchase just created, so the stored record
        // can be looked up directly to check the supplier, the type and the number.
        const QJsonObject purchase = m_harness.backend().data().record(u"documents"_s, *imported.id());
        QCOMPARE(purchase.value(u"supplier_id"_s).toInteger(), 202);
        QCOMPARE(purchase.value(u"type_slug"_s).toString(), u"purchases"_s);
        QCOMPARE(purchase.value(u"document_number"_s).toString(), u"AT-26-129544"_s);
        const PeppolDocument after = await(peppol().inboxItem(403));
        QVERIFY(after.imported);
        // The e-invoice now links to the same purchase as the one named in the acknowledgement.
        QCOMPARE(after.documentId, imported.id());

        // A second import is a refused acknowledgement, not an error.
        const ApiAck again = await(peppol().importInbox(403));
        QVERIFY(!again.success);
        QCOMPARE(again.message, u"Cette facture a déjà été importée."_s);

        const ApiAck all = await(peppol().importAll());
        QVERIFY(all.success);
        QCOMPARE(all.message, u"1 facture importée."_s);
        stats = await(peppol().stats());
        QCOMPARE(stats.pendingImport, 0);
        QCOMPARE(stats.recentImported.size(), 4);
        // The shop record carries its own pending counter, which has to drop to zero along with
        // the statistics.
        QCOMPARE(m_harness.backend().data().record(u"shops"_s, 1).value(u"peppol_pending_count"_s).toInteger(), 0);
        QCOMPARE(await(peppol().importAll()).message, u"Aucune facture en attente d'import."_s);
    }

    // E-invoice 302 starts as accepted. Moving it to paid is allowed, and the new state must show
    // both in the outbox and on the linked sales document.
    void markAsChangesTheState()
    {
        QVERIFY(await(peppol().markAs(302, u"paid"_s)).success);
        QCOMPARE(await(peppol().outboxItem(302)).status, std::optional<QString>(u"paid"_s));
        // The sent invoice's document follows.
        QCOMPARE(m_harness.backend().data().record(u"documents"_s, 6).value(u"peppol"_s).toObject().value(u"state"_s).toString(), u"paid"_s);

        // Going back from paid to delivered is refused with a 422, which reaches the caller as an
        // exception; a repeated import, by contrast, comes back as an acknowledgement with success
        // false.
        const ApiException refused = m_harness.failure(peppol().markAs(302, u"delivered"_s));
        QCOMPARE(refused.statusCode(), 422);
    }

    // ---- settings and registration ----

    void settingsAndAutoImport()
    {
        // Starts from a registered shop with both automatic import flags on, so that switching
        // them off below is a visible change.
        const PeppolSettings initial = await(peppol().settings());
        QVERIFY(initial.identity.has_value());
        QCOMPARE(initial.identity->value(u"identifier"_s).toString(), u"0712345630"_s);
        QVERIFY(!initial.pendingRequest.has_value());
        QVERIFY(initial.receptionEnabled);
        QVERIFY(initial.autoImport.enabled);
        QVERIFY(initial.autoImport.notifyEmail);

        // The stand-in acknowledges only: the settings come from a second request.
        m_harness.backend().clearRequests();
        // Notification is requested together with import off, yet both flags must come back off.
        const PeppolSettings off = await(peppol().setAutoImport(false, true));
        QVERIFY(!off.autoImport.enabled);
        QVERIFY(!off.autoImport.notifyEmail);
        QCOMPARE(m_harness.backend().requests().size(), 2);
        QCOMPARE(m_harness.backend().requests().at(1).method, u"GET"_s);
        QCOMPARE(m_harness.backend().requests().at(1).path, kApi + u"/peppol/settings"_s);
        QCOMPARE(m_harness.backend().data().record(u"shops"_s, 1).value(u"auto_import_peppol"_s).toBool(), false);

        // An answer with the settings is read at once.
        m_harness.backend().clearRequests();
        // The planted answer holds the settings themselves, so no second request is needed and the
        // count below is 1.
        m_harness.answerRaw(
            u"POST"_s, u"/peppol/auto-import"_s, R"({"success":true,"auto_import":{"enabled":true,"notify_email":false},"reception_enabled":true})");
        const PeppolSettings on = await(peppol().setAutoImport(true, false));
        QVERIFY(on.autoImport.enabled);
        // The planted answer has no identity, although the backend's settings do. Its absence
        // shows that the result was built from this answer and not from a new reading.
        QVERIFY(!on.identity.has_value());
        QCOMPARE(m_harness.backend().requests().size(), 1);

        // The change was accepted, but the settings cannot be read again: the operation fails.
        m_harness.backend().clearFaults();
        m_harness.answerRaw(u"GET"_s, u"/peppol/settings"_s, R"({"message":"Service indisponible."})", 503);
        QCOMPARE(m_harness.failure(peppol().setAutoImport(true, true)).statusCode(), 503);
    }

    // Follows one shop through the whole cycle: not registered, request sent, second request
    // refused, request deleted, then a new one. Each step relies on the state left by the one
    // before.
    void registrationOfAShopNotOnPeppol()
    {
        // Clearing the identity in the stored settings takes shop 1 off Peppol. The boxes then
        // answer 403, while the settings can still be read.
        m_harness.backend().data().update(u"peppol_settings"_s, 1, QJsonObject { { u"identity"_s, QJsonValue() } });
        const ApiException notActivated = m_harness.failure(peppol().inbox());
        QCOMPARE(notActivated.statusCode(), 403);
        QCOMPARE(notActivated.code(), std::optional<QString>(u"peppol_not_activated"_s));
        QVERIFY(!await(peppol().settings()).identity.has_value());

        const ApiAck requested = await(peppol().requestRegistrationWithFile("%PDF-1.4 statuts", u"statuts.pdf"_s));
        QVERIFY(requested.success);
        const PeppolSettings pending = await(peppol().settings());
        QVERIFY(pending.pendingRequest.has_value());
        // The name given with the uploaded file is what identifies it in the pending request.
        QCOMPARE(pending.pendingRequest->value(u"document_name"_s).toString(), u"statuts.pdf"_s);

        // While a request is pending another is refused with a 409, even one without a file.
        const ApiException twice = m_harness.failure(peppol().requestRegistration());
        QCOMPARE(twice.statusCode(), 409);
        QCOMPARE(twice.code(), std::optional<QString>(u"peppol_request_pending"_s));

        // Deleting works once; the second attempt finds nothing pending and is refused with its
        // own code.
        QVERIFY(await(peppol().deleteRequest()).success);
        QVERIFY(!await(peppol().settings()).pendingRequest.has_value());
        QCOMPARE(m_harness.failure(peppol().deleteRequest()).code(), std::optional<QString>(u"peppol_no_pending_request"_s));

        // Without a file, the same request.
        QVERIFY(await(peppol().requestRegistration()).success);
        // The key is present with an explicit null when no file was sent, as isNull() is false for
        // a missing key.
        QVERIFY(await(peppol().settings()).pendingRequest->value(u"document_name"_s).isNull());
    }

    // ---- the reading of files ----

    void uploadReadsTheAnswer()
    {
        // Besides the fields of the record, this test follows the upload into the backend through
        // the raw answer.
        const OcrFile file
            = await(ocr().upload("%PDF-1.4 facture", u"facture-hayoit-decembre.pdf"_s, QMap<QString, QString> { { u"document_type_id"_s, u"7"_s } }));
        QVERIFY(file.success);
        QVERIFY(file.id.has_value());
        QCOMPARE(file.name, u"facture-hayoit-decembre.pdf"_s);
        QVERIFY(file.url->endsWith(u"/facture-hayoit-decembre.pdf"_s));
        // The raw answer lists the reading jobs. The job_id of the first one leads to the stored
        // record that holds the extracted supplier name.
        const QJsonObject job = file.raw.value(u"jobs"_s).toArray().first().toObject();
        QVERIFY(job.value(u"job_id"_s).toInteger() > 0);
        QVERIFY(!job.value(u"is_duplicate"_s).toBool());
        const QJsonObject stored = m_harness.backend().data().record(u"ocr_jobs"_s, job.value(u"job_id"_s).toInteger());
        QCOMPARE(stored.value(u"result"_s).toObject().value(u"gptData"_s).toObject().value(u"fournisseur_nom"_s).toString(), u"Imprimerie Hayoit SRL"_s);

        // The same bytes again, and a reading that repeats a document of the shop, are flagged as duplicates.
        const OcrFile again = await(ocr().upload("%PDF-1.4 facture", u"copie.pdf"_s));
        QVERIFY(again.raw.value(u"jobs"_s).toArray().first().toObject().value(u"is_duplicate"_s).toBool());
        const OcrFile hosting = await(ocr().upload("%PDF-1.4 hosting", u"wallonie-hosting.pdf"_s));
        // This warning concerns the document that was read, not the file: it names document 24,
        // which the shop already has.
        QCOMPARE(hosting.raw.value(u"duplicate_warning"_s).toObject().value(u"document_id"_s).toInteger(), 24);
    }

    void refusedUploadsAreAnswers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty file") << QByteArray() << u"vide.pdf"_s << u"Le fichier est vide."_s;
        QTest::newRow("unsupported format") << QByteArray("PK\x03\x04") << u"archive.zip"_s
                                            << u"Format non pris en charge : envoyez un PDF ou une image (JPEG, PNG)."_s;
    }
    // A refused file comes back as a normal record with success false, so await has to return
    // here; an exception would fail the test. The reason is available as message and also under
    // error in the raw answer.
    void refusedUploadsAreAnswers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fileName);
        QFETCH(QString, message);
        const OcrFile file = await(ocr().upload(bytes, fileName));
        QVERIFY(!file.success);
        QCOMPARE(file.message, std::optional<QString>(message));
        QCOMPARE(file.raw.value(u"error"_s).toString(), message);
    }

    // Covers the way from an uploaded file to a purchase, then the two refusals that can follow.
    void createDocumentFromAReading()
    {
        const OcrFile file = await(ocr().upload("%PDF-1.4 affiches", u"hayoit-affiches.pdf"_s));
        // The cloud_file_id ties the purchase to the upload above. With supplier_id null, the
        // backend has to find the supplier from the other fields, and the single entry in lines
        // must become one item of the document.
        const QJsonObject body {
            { u"document_type_id"_s, 7 },
            { u"document_number"_s, u"HY/2026/1345"_s },
            { u"date"_s, u"2026-12-12"_s },
            { u"due_date"_s, u"2027-01-11"_s },
            { u"description"_s, u"Affiches de l'exposition de janvier"_s },
            { u"cloud_file_id"_s, *file.id },
            { u"party_kind"_s, u"supplier"_s },
            { u"lines"_s,
                QJsonArray { QJsonObject {
                    { u"description"_s, u"Impression affiches A2 (50 ex.)"_s }, { u"quantity"_s, 1 }, { u"unit_price"_s, 165 }, { u"tax_rate"_s, 21 } } } },
            { u"supplier"_s, u"Imprimerie Hayoit SRL"_s },
            { u"supplier_id"_s, QJsonValue() },
            { u"supplier_vat"_s, u"BE0443289703"_s },
            { u"purchase_category_id"_s, QJsonValue() },
        };
        const ApiAck created = await(ocr().createDocument(body));
        QVERIFY(created.success);
        QVERIFY(created.id().has_value());
        const QJsonObject document = m_harness.backend().data().record(u"documents"_s, *created.id());
        QCOMPARE(document.value(u"supplier_id"_s).toInteger(), 203); // matched by name
        QCOMPARE(document.value(u"items"_s).toArray().size(), 1);
        // The uploaded file now points to the purchase it produced, and sending the same body
        // again is refused as already imported.
        QCOMPARE(m_harness.backend().data().record(u"ocr_files"_s, *file.id).value(u"document_id"_s).toInteger(), *created.id());

        // The same reading a second time is refused; a body without a supplier is invalid.
        QCOMPARE(m_harness.failure(ocr().createDocument(body)).code(), std::optional<QString>(u"ocr_file_already_imported"_s));
        // The file reference is removed so that the refusal for an imported file cannot hide the
        // supplier check. The supplier is two spaces rather than empty, which must count as
        // missing and give a 422.
        QJsonObject noSupplier = body;
        noSupplier.remove(u"cloud_file_id"_s);
        noSupplier.insert(u"supplier"_s, u"  "_s);
        QCOMPARE(m_harness.failure(ocr().createDocument(noSupplier)).statusCode(), 422);
    }

    // ---- failures reach the caller unchanged ----

    void faultsPropagate_data()
    {
        // Each row pairs an operation number with the method and path that operation requests. The
        // three must agree: with a wrong path the planted failure would not be met and the call
        // would get the backend's usual answer.
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("operation");
        QTest::newRow("stats") << u"GET"_s << u"/peppol/stats"_s << 0;
        QTest::newRow("inbox") << u"GET"_s << u"/peppol/inbox"_s << 1;
        QTest::newRow("outboxItem") << u"GET"_s << u"/peppol/outbox/301"_s << 2;
        QTest::newRow("events") << u"GET"_s << u"/peppol/documents/301/events"_s << 3;
        QTest::newRow("importInbox") << u"POST"_s << u"/peppol/inbox/403/import"_s << 4;
        QTest::newRow("markAs") << u"POST"_s << u"/peppol/documents/301/mark-as"_s << 5;
        QTest::newRow("setAutoImport") << u"POST"_s << u"/peppol/auto-import"_s << 6;
        QTest::newRow("requestRegistrationWithFile") << u"POST"_s << u"/peppol/request"_s << 7;
        QTest::newRow("upload") << u"POST"_s << u"/ocr/upload"_s << 8;
        QTest::newRow("createDocument") << u"POST"_s << u"/documents/create-from-ocr"_s << 9;
    }
    void faultsPropagate()
    {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(int, operation);
        // The planted answer carries a status, a message and a code, so that each can be checked
        // on the exception.
        m_harness.answerRaw(method, path, R"({"message":"Service Peppol indisponible.","code":"peppol_down"})", 502);
        // Called on the spot, which lets the switch choose the call while error stays const. The
        // operations return different result types, but failure gives an ApiException for all of
        // them.
        const auto error = [&]() -> ApiException {
            switch (operation) {
            case 0:
                return m_harness.failure(peppol().stats());
            case 1:
                return m_harness.failure(peppol().inbox());
            case 2:
                return m_harness.failure(peppol().outboxItem(301));
            case 3:
                return m_harness.failure(peppol().events(301));
            case 4:
                return m_harness.failure(peppol().importInbox(403));
            case 5:
                return m_harness.failure(peppol().markAs(301, u"paid"_s));
            // The POST itself fails here, so the settings must not be read afterwards; the single
            // request expected at the end holds for this case too.
            case 6:
                return m_harness.failure(peppol().setAutoImport(true, true));
            case 7:
                return m_harness.failure(peppol().requestRegistrationWithFile("x", u"x.pdf"_s));
            case 8:
                return m_harness.failure(ocr().upload("x", u"x.pdf"_s));
            // Stands for operation 9, the last row of the table.
            default:
                return m_harness.failure(ocr().createDocument(QJsonObject { { u"document_type_id"_s, 7 } }));
            }
        }();
        QCOMPARE(error.statusCode(), 502);
        QCOMPARE(error.message(), u"Service Peppol indisponible."_s);
        QCOMPARE(error.code(), std::optional<QString>(u"peppol_down"_s));
        // Nothing is retried.
        QCOMPARE(m_harness.backend().requests().size(), 1);
    }
};

} // namespace tst_peppol_repository_cases
using tst_peppol_repository_cases::TstPeppolRepository;

// The moc output follows for the class defined in this .cpp file, and the using declaration above
// makes its name visible to the macro at global scope.
ORVANTIS_TEST_MAIN_CORE(TstPeppolRepository)
#include "tst_peppol_repository.moc"
