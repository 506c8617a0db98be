/*
 * Exercises the documents repository in both directions: the HTTP request that an operation sends,
 * and the values it makes of the answer. A table pairs calls with their expected method, path,
 * query and body, and the base class template takes that table as a parameter. The other slots
 * await operations against a backend with demo documents, or first replace the answer of one route
 * through the harness to try unusual shapes and failures. Writes change what later reads in the
 * same slot return, so the order of calls matters there. The expected counts and numbers hold only
 * if each slot starts from the same demo data.
 */
#include "data/repositories/documents_repository.h"

#include "test_env.h"
#include "tests/data/repository_test_case.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_documents_repository_cases {

namespace {

using R = DocumentsRepository;

// Each row gives a name, the call, the method, the path, the query pairs and the body. Paths leave
// out the kApi prefix, which listQuery has to add for its own comparison. GET and DELETE rows
// expect no body, while a POST with nothing to say expects an empty object, not an empty body.
QList<RequestCase<R>> requestCases()
{
    // Two rules are easy to miss among these rows. A missing and an empty search text both leave
    // the q parameter out. A text placed in the path is percent-encoded, so a/b?c must arrive as
    // a%2Fb%3Fc: unencoded, its slash would add a segment and its question mark would start the
    // query.
    return {
        { "lines", [](R& r) { run(r.lines(3)); }, u"GET"_s, u"/documents/3/lines"_s, {}, {} },
        { "transactions", [](R& r) { run(r.transactions(3)); }, u"GET"_s, u"/documents/3/transactions"_s, {}, {} },
        { "trash", [](R& r) { run(r.trash()); }, u"GET"_s, u"/documents/trash"_s, {}, {} },
        { "editData", [](R& r) { run(r.editData(3)); }, u"GET"_s, u"/documents/3/edit"_s, {}, {} },
        { "reviewData", [](R& r) { run(r.reviewData(22)); }, u"GET"_s, u"/documents/22/review"_s, {}, {} },
        { "reminderData", [](R& r) { run(r.reminderData(5)); }, u"GET"_s, u"/documents/5/reminder"_s, {}, {} },
        { "nextNumber", [](R& r) { run(r.nextNumber(2)); }, u"GET"_s, u"/documents/next-number/2"_s, {}, {} },
        { "templates", [](R& r) { run(r.templates()); }, u"GET"_s, u"/document-templates"_s, {}, {} },
        { "lineAttributes", [](R& r) { run(r.lineAttributes()); }, u"GET"_s, u"/document-line-attributes"_s, {}, {} },
        { "purchaseCreditCandidates without text", [](R& r) { run(r.purchaseCreditCandidates(24)); }, u"GET"_s, u"/documents/24/purchase-link/search"_s, {},
            {} },
        { "purchaseCreditCandidates empty text", [](R& r) { run(r.purchaseCreditCandidates(24, u""_s)); }, u"GET"_s, u"/documents/24/purchase-link/search"_s,
            {}, {} },
        { "purchaseCreditCandidates with text", [](R& r) { run(r.purchaseCreditCandidates(24, u"HY/NC"_s)); }, u"GET"_s,
            u"/documents/24/purchase-link/search"_s, { { u"q"_s, u"HY/NC"_s } }, {} },
        { "purchaseCreditLinks", [](R& r) { run(r.purchaseCreditLinks(21)); }, u"GET"_s, u"/documents/21/purchase-link"_s, {}, {} },
        { "creditOffsets", [](R& r) { run(r.creditOffsets(4)); }, u"GET"_s, u"/document-actions/4/credit-offsets"_s, {}, {} },
        { "emailPreview",
            [](R& r) {
                // Several ids travel as one parameter joined by commas, 8,12, not as a repeated
                // parameter.
                run(r.emailPreview({ 8, 12 }));
            },
            u"GET"_s, u"/document-actions/email-preview"_s, { { u"ids"_s, u"8,12"_s } }, {} },
        { "sendEmailData", [](R& r) { run(r.sendEmailData(u"invoices"_s, 1, u"4f1c9b2e7a6d"_s)); }, u"GET"_s,
            u"/documents/invoices/send-email/1/4f1c9b2e7a6d"_s, {}, {} },
        { "sendEmailData escapes", [](R& r) { run(r.sendEmailData(u"credit-notes"_s, 2, u"a/b?c"_s)); }, u"GET"_s,
            u"/documents/credit-notes/send-email/2/a%2Fb%3Fc"_s, {}, {} },
        { "signaturePdf", [](R& r) { run(r.signaturePdf(11)); }, u"GET"_s, u"/documents/11/signature/pdf"_s, {}, {} },
        { "exportXml", [](R& r) { run(r.exportXml(3)); }, u"GET"_s, u"/document-actions/3/xml"_s, {}, {} },
        { "templatePreview", [](R& r) { run(r.templatePreview(2)); }, u"GET"_s, u"/document-templates/2/preview"_s, {}, {} },
        { "downloadZip",
            [](R& r) {
                // The ids keep the order of the call, and the format follows as a second query
                // parameter.
                run(r.downloadZip({ 3, 7, 9 }, u"pdf"_s));
            },
            u"GET"_s, u"/document-actions/zip"_s, { { u"ids"_s, u"3,7,9"_s }, { u"format"_s, u"pdf"_s } }, {} },
        { "reviewDone", [](R& r) { run(r.reviewDone(24)); }, u"POST"_s, u"/documents/24/review-done"_s, {}, "{}" },
        { "sendPeppol", [](R& r) { run(r.sendPeppol(8)); }, u"POST"_s, u"/documents/8/peppol/send"_s, {}, "{}" },
        { "toggleSubmitted", [](R& r) { run(r.toggleSubmitted(8)); }, u"POST"_s, u"/documents/8/toggle-submitted"_s, {}, "{}" },
        { "restore", [](R& r) { run(r.restore(25)); }, u"POST"_s, u"/documents/25/restore"_s, {}, "{}" },
        { "duplicateApprove", [](R& r) { run(r.duplicateApprove(22)); }, u"POST"_s, u"/documents/22/duplicate-approve"_s, {}, "{}" },
        { "duplicateReject", [](R& r) { run(r.duplicateReject(22)); }, u"POST"_s, u"/documents/22/duplicate-reject"_s, {}, "{}" },
        { "duplicateMerge",
            [](R& r) {
                // The caller's object is sent as the whole body, without a wrapper around it.
                run(r.duplicateMerge(22, QJsonObject { { u"fields"_s, QJsonArray { u"notes"_s } } }));
            },
            u"POST"_s, u"/documents/22/duplicate-merge"_s, {}, R"({"fields":["notes"]})" },
        { "requestSignature",
            [](R& r) {
                // QJsonValue() is a JSON null, and the expected body keeps it. A null among the
                // extras of addPayment has another meaning: there it removes the key.
                run(r.requestSignature(12, QJsonObject { { u"email"_s, u"nadia@jardins-partages.be"_s }, { u"message"_s, QJsonValue() } }));
            },
            u"POST"_s, u"/documents/12/signature/request"_s, {}, R"({"email":"nadia@jardins-partages.be","message":null})" },
        { "sendReminder",
            [](R& r) {
                // The call names type first, yet the expected text starts with channel, because
                // QJsonObject writes its keys sorted. Expected bodies must therefore list their
                // keys in alphabetical order.
                run(r.sendReminder(5, QJsonObject { { u"type"_s, u"polite"_s }, { u"channel"_s, u"email"_s } }));
            },
            u"POST"_s, u"/documents/5/reminder"_s, {}, R"({"channel":"email","type":"polite"})" },
        { "linkPurchase", [](R& r) { run(r.linkPurchase(24, 23)); }, u"POST"_s, u"/documents/24/purchase-link/23"_s, {}, "{}" },
        { "unlinkPurchaseCredit", [](R& r) { run(r.unlinkPurchaseCredit(21, 23)); }, u"DELETE"_s, u"/documents/21/purchase-link/23"_s, {}, {} },
        { "listAction without body", [](R& r) { run(r.listAction(10, u"mark-sent"_s)); }, u"POST"_s, u"/document-actions/10/mark-sent"_s, {}, "{}" },
        { "listAction convert",
            [](R& r) {
                // The action becomes the last path segment and the optional object becomes the
                // body; the mark-sent row shows the same call with an empty object when none is
                // given.
                run(r.listAction(13, u"convert"_s, QJsonObject { { u"target"_s, u"invoices"_s }, { u"target_type_id"_s, 2 } }));
            },
            u"POST"_s, u"/document-actions/13/convert"_s, {}, R"({"target":"invoices","target_type_id":2})" },
        { "forceDelete",
            [](R& r) {
                run(r.forceDelete({ 25, 26 }));
            },
            u"POST"_s, u"/document-actions/force-delete"_s, {}, R"({"ids":[25,26]})" },
        { "sendEmails",
            [](R& r) {
                run(r.sendEmails({ 8, 12 }));
            },
            u"POST"_s, u"/document-actions/send-email"_s, {}, R"({"ids":[8,12]})" },
        { "exportByPeriod",
            [](R& r) {
                run(r.exportByPeriod(QJsonObject { { u"start_date"_s, u"2026-10-01"_s }, { u"end_date"_s, u"2026-12-31"_s } }));
            },
            u"POST"_s, u"/documents/export-by-period"_s, {}, R"({"end_date":"2026-12-31","start_date":"2026-10-01"})" },
        { "selectTemplate", [](R& r) { run(r.selectTemplate(3)); }, u"POST"_s, u"/document-templates/select"_s, {}, R"({"template_id":3})" },
        { "addPayment", [](R& r) { run(r.addPayment(5, 244.5, QDate(2026, 12, 15), 2, u"Premier versement"_s)); }, u"POST"_s, u"/documents/5/transactions"_s,
            {}, R"({"amount_paid":244.5,"date":"2026-12-15","payment_type_id":2,"reason":"Premier versement"})" },
        { "addPayment empty reason and extras",
            [](R& r) {
                // The extras are applied over the named arguments. The date 2026-12-14 replaces
                // the 2026-12-15 of the call, the null removes payment type 3, and the empty
                // reason is left out of the body. The amount 100.0 is written as 100.
                run(r.addPayment(5, 100.0, QDate(2026, 12, 15), 3, QString(),
                    QJsonObject { { u"reference"_s, u"+++090/1234/56789+++"_s }, { u"time"_s, u"10:30"_s }, { u"date"_s, u"2026-12-14"_s },
                        { u"payment_type_id"_s, QJsonValue() } }));
            },
            u"POST"_s, u"/documents/5/transactions"_s, {}, R"({"amount_paid":100,"date":"2026-12-14","reference":"+++090/1234/56789+++","time":"10:30"})" },
        { "bulkSubmitPreflight",
            [](R& r) {
                // The bulk submission routes take their list under document_ids, whereas
                // force-delete and send-email use ids. The two names are not interchangeable in
                // the expected bodies.
                run(r.bulkSubmitPreflight({ 1, 8, 10 }));
            },
            u"POST"_s, u"/documents/bulk-submit-preflight"_s, {}, R"({"document_ids":[1,8,10]})" },
        { "bulkToggleSubmitted without cut-off",
            [](R& r) {
                // Without a cut-off the key is absent rather than null, and submit is sent as true
                // although the call does not mention it.
                run(r.bulkToggleSubmitted({ 8, 10 }));
            },
            u"POST"_s, u"/documents/bulk-toggle-submitted"_s, {}, R"({"document_ids":[8,10],"submit":true})" },
        { "bulkToggleSubmitted with cut-off", [](R& r) { run(r.bulkToggleSubmitted({ 8 }, u"2026-09-30"_s)); }, u"POST"_s,
            u"/documents/bulk-toggle-submitted"_s, {}, R"({"cutoff_date":"2026-09-30","document_ids":[8],"submit":true})" },
        { "reviewFx preview", [](R& r) { run(r.reviewFx(24, u"USD"_s)); }, u"POST"_s, u"/documents/24/review-fx"_s, {}, R"({"apply":false,"currency":"USD"})" },
        { "reviewFx apply", [](R& r) { run(r.reviewFx(24, u"USD"_s, true)); }, u"POST"_s, u"/documents/24/review-fx"_s, {},
            R"({"apply":true,"currency":"USD"})" },
        { "create",
            [](R& r) {
                // The nested lines and the null notes pass through unchanged; the repository adds
                // nothing to the body it is given.
                run(r.create(QJsonObject { { u"document_type_id"_s, 2 }, { u"customer_id"_s, 101 }, { u"notes"_s, QJsonValue() },
                    { u"lines"_s, QJsonArray { QJsonObject { { u"product_name"_s, u"Logo"_s }, { u"sale_price"_s, 850 } } } } }));
            },
            u"POST"_s, u"/documents"_s, {}, R"({"customer_id":101,"document_type_id":2,"lines":[{"product_name":"Logo","sale_price":850}],"notes":null})" },
        { "update",
            [](R& r) {
                // A null is sent as a null, which differs from leaving the key out: the body
                // carries just the keys the caller chose.
                run(r.update(10, QJsonObject { { u"notes"_s, u"Payable à 15 jours."_s }, { u"due_date"_s, QJsonValue() } }));
            },
            u"PUT"_s, u"/documents/10"_s, {}, R"({"due_date":null,"notes":"Payable à 15 jours."})" },
        { "updateLine",
            [](R& r) {
                // The path takes the id of the line, not that of its document.
                run(r.updateLine(1005, QJsonObject { { u"description"_s, u"<p>Cinq pages.</p>"_s } }));
            },
            u"PUT"_s, u"/document-lines/1005"_s, {}, R"({"description":"<p>Cinq pages.</p>"})" },
        { "remove", [](R& r) { run(r.remove(10)); }, u"DELETE"_s, u"/documents/10"_s, {}, {} },
        { "show", [](R& r) { run(r.show(3)); }, u"GET"_s, u"/documents/3"_s, {}, {} },
    };
}

} // namespace

/** The documents repository against the stand-in backend: the exact requests, the answers read back, the failures. */
class TstDocumentsRepository : public RequestTableTestCase<R, requestCases> {
    Q_OBJECT

    QStringList numbersOf(const QList<DocumentSummary>& items) const
    {
        // Reducing a page to its document numbers lets one comparison check the count, the order
        // and the identity of the rows.
        QStringList out;
        for (const DocumentSummary& item : items)
            out.append(item.documentNumber);
        return out;
    }

    // Besides comparing each request with its table row, the harness runs carriesBearerToken as an
    // extra check on every row.
    void checkRow() override { m_harness.checkRow(requestCases(), { .also = carriesBearerToken<R> }); }

private Q_SLOTS:
    // ---- list ----

    void listQuery_data()
    {
        // The row holds an index into the list of options built in listQuery, so a row added here
        // needs its options at the same position there.
        QTest::addColumn<int>("variant");
        QTest::addColumn<QueryPairs>("expected");
        QTest::newRow("type and limit only") << 0 << QueryPairs { { u"document_type_id"_s, u"2"_s }, { u"limit"_s, u"1000"_s } };
        // An empty search is dropped, but one made of blanks is sent as typed: the text is not
        // trimmed.
        QTest::newRow("empty search dropped") << 1 << QueryPairs { { u"document_type_id"_s, u"2"_s } };
        QTest::newRow("blank search kept") << 2 << QueryPairs { { u"search"_s, u"  "_s } };
        QTest::newRow("every filter in order") << 3
                                               << QueryPairs { { u"document_type_id"_s, u"2"_s }, { u"search"_s, u"Lemaire"_s }, { u"limit"_s, u"20"_s },
                                                      { u"offset"_s, u"40"_s }, { u"status"_s, u"paid"_s }, { u"from"_s, u"2026-10-01"_s },
                                                      { u"to"_s, u"2026-12-31"_s } };
        // Trace of the extra pairs: limit 5 takes the place of 1000, the invalid status removes
        // paid, and the two keys not set before, start_date and tag_ids, are added at the end.
        QTest::newRow("extra wins, adds after, null removes")
            << 4 << QueryPairs { { u"document_type_id"_s, u"7"_s }, { u"limit"_s, u"5"_s }, { u"start_date"_s, u"2026-10-01"_s }, { u"tag_ids"_s, u"1,2"_s } };
        QTest::newRow("nothing") << 5 << QueryPairs {};
    }
    void listQuery()
    {
        QFETCH(int, variant);
        QFETCH(QueryPairs, expected);
        // The period uses times close to midnight on purpose, 23:30 and 00:00, since the query
        // holds dates alone. A conversion to another time zone would shift one of them to a
        // neighbouring day: local midnight of 31 December, one hour ahead of UTC, is still 30
        // December there.
        const QList<DocumentsRepository::ListOptions> variants {
            { .documentTypeId = 2, .limit = 1000 },
            { .documentTypeId = 2, .search = u""_s },
            { .search = u"  "_s },
            { .documentTypeId = 2,
                .search = u"Lemaire"_s,
                .limit = 20,
                .offset = 40,
                .status = u"paid"_s,
                .from = QDateTime(QDate(2026, 10, 1), QTime(23, 30)),
                .to = QDateTime(QDate(2026, 12, 31), QTime(0, 0)) },
            { .documentTypeId = 7,
                .limit = 1000,
                .status = u"paid"_s,
                .extra = ApiQuery { { u"limit"_s, 5 }, { u"status"_s, QVariant() }, { u"start_date"_s, u"2026-10-01"_s }, { u"tag_ids"_s, u"1,2"_s } } },
            {},
        };
        (void)await(repository().list(variants.at(variant)));
        // The answer of the call is ignored; only the request the harness recorded matters. The
        // await must come first, or there would be no request to read.
        const RecordedRequest request = m_harness.lastRequest();
        QCOMPARE(request.method, u"GET"_s);
        QCOMPARE(request.path, kApi + u"/documents"_s);
        QCOMPARE(request.query, expected);
    }

    void listReadsTheBackend()
    {
        // The total counts every match, not the rows of the page: 3 rows out of 10, so more
        // remain.
        const Paginated<DocumentSummary> page = await(repository().list({ .documentTypeId = 2, .limit = 3, .offset = 0 }));
        QCOMPARE(numbersOf(page.items), QStringList({ u"FAC-2026-010"_s, u"FAC-2026-009"_s, u"FAC-2026-008"_s }));
        QCOMPARE(page.total, 10);
        QVERIFY(page.hasMore);
        // The raw answer stays available on the page, for parts such as these counts that sit
        // outside the rows.
        QCOMPARE(page.raw.value(u"source_counts"_s).toObject().value(u"all"_s).toInt(), 10);
        const DocumentSummary first = page.items.first();
        QCOMPARE(first.partyName(), u"Garage Delvaux SA"_s);
        QCOMPARE(first.total, 1778.7);
        QCOMPARE(first.remaining, 1778.7);
        QCOMPARE(first.shopId, std::optional<qint64>(1));

        // The last page: nothing more after it.
        const Paginated<DocumentSummary> last = await(repository().list({ .documentTypeId = 2, .limit = 3, .offset = 9 }));
        // Offset 9 plus one row reaches the total of 10, so hasMore turns false although the page
        // is shorter than its limit.
        QCOMPARE(numbersOf(last.items), QStringList({ u"FAC-2026-001"_s }));
        QVERIFY(!last.hasMore);

        // Filters of the documents list: a party, a period, a status, tags, a search.
        const Paginated<DocumentSummary> filtered = await(repository().list(
            { .documentTypeId = 2, .status = u"paid"_s, .extra = ApiQuery { { u"start_date"_s, u"2026-09-01"_s }, { u"end_date"_s, u"2026-10-31"_s } } }));
        // The period goes through the extra pairs start_date and end_date here, not through the
        // from and to options, which have query names of their own.
        QCOMPARE(numbersOf(filtered.items), QStringList({ u"FAC-2026-004"_s, u"FAC-2026-002"_s, u"FAC-2026-001"_s }));
        // No document type is given, so the tag filter is the only restriction.
        const Paginated<DocumentSummary> tagged = await(repository().list({ .extra = ApiQuery { { u"tag_ids"_s, u"2"_s } } }));
        QCOMPARE(numbersOf(tagged.items), QStringList({ u"FAC-2026-008"_s, u"FAC-2026-003"_s }));
        const Paginated<DocumentSummary> searched = await(repository().list({ .search = u"hayoit"_s }));
        QCOMPARE(searched.items.size(), 3);
    }

    void listAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("expected");
        // The rows of a page may sit under different keys or be the answer itself. Entries that
        // are not objects are skipped, so the bare list with an "x" in the middle gives A and C.
        // An answer with no list at all, or with no body, is an empty page and not an error.
        QTest::newRow("rows under documents") << QByteArray(R"({"documents":[{"document_number":"A"},{"document_number":"B"}]})")
                                              << QStringList { u"A"_s, u"B"_s };
        QTest::newRow("data list inside data") << QByteArray(R"({"data":{"data":[{"document_number":"A"}],"total":1}})") << QStringList { u"A"_s };
        QTest::newRow("bare list") << QByteArray(R"([{"document_number":"A"},"x",{"document_number":"C"}])") << QStringList { u"A"_s, u"C"_s };
        QTest::newRow("no rows") << QByteArray(R"({"message":"ok"})") << QStringList {};
        QTest::newRow("empty body") << QByteArray() << QStringList {};
        // Here rows comes before archived in the text, but after it in alphabetical order. A
        // parsed QJsonObject sorts its keys and would offer archived first, so the choice has to
        // follow the order of the answer's text.
        QTest::newRow("first list as the server wrote it")
            << QByteArray(R"({"rows":[{"document_number":"R"}],"archived":[{"document_number":"X"}]})") << QStringList { u"R"_s };
    }
    void listAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, expected);
        // The replacement must be in place before the call, and it covers this method and path
        // only.
        m_harness.answerRaw(u"GET"_s, u"/documents"_s, answer);
        const Paginated<DocumentSummary> page = await(repository().list());
        QCOMPARE(numbersOf(page.items), expected);
    }

    void cutOffListIsAFailure()
    {
        // Not an empty page: the list page keeps its rows or shows its error.
        m_harness.answerRaw(u"GET"_s, u"/documents"_s, QByteArray("{\"data\":[{\"document_number\":\"A\"},{\"docu"));
        // The answer stops in the middle of its second row. Keeping the readable first row would
        // pass off a partial list as complete, so the whole answer is refused.
        try {
            await(repository().list());
            // Reached only when the call returned normally, so an accepted answer fails the test.
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.message(), u"La réponse du serveur est illisible."_s);
        }
    }

    // ---- show, create, update, delete ----

    void showAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // The same document comes wrapped in document, wrapped in data and without a wrapper; the
        // checks are shared because all three must read alike. The total lies at the top level of
        // the document and ends up in the totals of the record.
        QTest::newRow("under document") << QByteArray(R"({"success":true,"document":{"id":3,"document_number":"FAC-2026-003","total":121}})");
        QTest::newRow("under data") << QByteArray(R"({"data":{"id":3,"document_number":"FAC-2026-003","total":121}})");
        QTest::newRow("bare") << QByteArray(R"({"id":3,"document_number":"FAC-2026-003","total":121})");
    }
    void showAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        m_harness.answerRaw(u"GET"_s, u"/documents/3"_s, answer);
        const DocumentDetail detail = await(repository().show(3));
        QCOMPARE(detail.id, 3);
        QCOMPARE(detail.documentNumber, u"FAC-2026-003"_s);
        QCOMPARE(detail.totals.total, 121.0);
    }

    void showReadsTheBackend()
    {
        const DocumentDetail detail = await(repository().show(3));
        QCOMPARE(detail.documentNumber, u"FAC-2026-003"_s);
        QCOMPARE(detail.typeId, std::optional<qint64>(2));
        // The amounts agree with each other: 21 percent of 1900 is 399, which makes 2299, and the
        // 1000 already paid leaves 1299.
        QCOMPARE(detail.totals.totalHt, 1900.0);
        QCOMPARE(detail.totals.totalTax, 399.0);
        QCOMPARE(detail.totals.total, 2299.0);
        QCOMPARE(detail.totals.totalPaid, 1000.0);
        QCOMPARE(detail.totals.remaining, 1299.0);
        QVERIFY(!detail.isPaid());
        QCOMPARE(detail.lines.size(), 2);
        QVERIFY(detail.customer.has_value());
        QCOMPARE(detail.customer->companyIdentification, std::optional<QString>(u"BE0678341289"_s));
        // This check also protects the next line: when it fails the slot returns, so first() is
        // not called on an empty list.
        QCOMPARE(detail.transactions.size(), 1);
        QCOMPARE(detail.transactions.first().paymentType->name, u"Virement bancaire"_s);

        // A purchase has a supplier in place of a customer, and the record leaves the other party
        // empty.
        const DocumentDetail purchase = await(repository().show(18));
        QVERIFY(!purchase.customer.has_value());
        QCOMPARE(purchase.supplier->name, u"Papeterie Collignon"_s);
        QVERIFY(purchase.isPaid());
    }

    void showUnknownAndEmpty()
    {
        try {
            (void)await(repository().show(31)); // a document of the other shop
            QFAIL("no exception");
        } catch (const ApiException& error) {
            // The status, the message and the code of the refusal all reach the caller through the
            // exception.
            QCOMPARE(error.statusCode(), 404);
            QCOMPARE(error.message(), u"Document introuvable."_s);
            QCOMPARE(error.code(), std::optional<QString>(u"document_not_found"_s));
        }
        // An empty body is treated differently from a missing document: it gives a record of
        // defaults with id 0, not an exception. The replaced answer applies from here on, so it
        // comes after the first call.
        m_harness.answerRaw(u"GET"_s, u"/documents/3"_s, QByteArray());
        const DocumentDetail empty = await(repository().show(3));
        QCOMPARE(empty.id, 0);
        QVERIFY(empty.lines.isEmpty());
    }

    void createChangeDelete()
    {
        // One line gives its price as sale_price and the other as unit_price with a discount, so
        // both names are tried in a single document.
        const QJsonObject body {
            { u"document_type_id"_s, 2 },
            { u"customer_id"_s, 104 },
            { u"date"_s, u"2026-12-15"_s },
            { u"due_date"_s, u"2027-01-14"_s },
            { u"notes"_s, QJsonValue() },
            { u"lines"_s,
                QJsonArray {
                    QJsonObject { { u"product_name"_s, u"Retouche photo"_s }, { u"quantity"_s, 10 }, { u"sale_price"_s, 12.5 }, { u"tax_rate"_s, 21 } },
                    QJsonObject { { u"product_name"_s, u"Consultance graphique"_s }, { u"quantity"_s, 1.5 }, { u"unit_price"_s, 75 }, { u"tax_rate"_s, 21 },
                        { u"discount"_s, 10 } } } },
        };
        const ApiAck created = await(repository().create(body));
        QVERIFY(created.success);
        QVERIFY(created.id().has_value());
        // The id is an optional, dereferenced only after the check above has confirmed it. The
        // rest of the slot works on this new document.
        const qint64 id = *created.id();
        // The body must arrive just as it was built: the null notes are not dropped and unit_price
        // is not renamed.
        QCOMPARE(m_harness.lastRequest().json(), body);

        const DocumentDetail detail = await(repository().show(id));
        QCOMPARE(detail.documentNumber, u"FAC-2026-011"_s);
        QCOMPARE(detail.status, u"created"_s);
        // The first line is 10 times 12.5, or 125. The second is 1.5 times 75, or 112.5, less 10
        // percent, which gives 101.25.
        QCOMPARE(detail.totals.totalHt, 226.25); // 125 + 101.25
        // The tax is rounded line by line: 21 percent of 101.25 is 21.2625, counted as 21.26.
        // Added to the net 226.25, the sum of 47.51 gives the total below.
        QCOMPARE(detail.totals.totalTax, 47.51); // 26.25 + 21.26
        QCOMPARE(detail.totals.total, 273.76);
        QCOMPARE(detail.customer->name, u"Julie Lambert"_s);

        const ApiAck changed = await(repository().update(id, QJsonObject { { u"notes"_s, u"Photos du mariage."_s } }));
        QVERIFY(changed.success);
        const DocumentDetail again = await(repository().show(id));
        QCOMPARE(again.notes, std::optional<QString>(u"Photos du mariage."_s));
        // The update sent only the notes, so the lines must survive it.
        QCOMPARE(again.lines.size(), 2);

        // The line id is taken from the document read back, since the backend assigned it.
        const qint64 lineId = *again.lines.first().id;
        QVERIFY(await(repository().updateLine(lineId, QJsonObject { { u"description"_s, u"<p>Dix photos retouchées.</p>"_s } })).success);
        // The change is confirmed through a separate read, so the acknowledgement alone is not
        // taken as proof.
        const QList<DocumentLine> lines = await(repository().lines(id));
        QCOMPARE(lines.first().description, std::optional<QString>(u"<p>Dix photos retouchées.</p>"_s));

        // Removing a document moves it to the trash, which the checks below confirm from both
        // sides: it appears in the trash, and the list falls back to its 10 documents.
        const ApiAck removed = await(repository().remove(id));
        QVERIFY(removed.success);
        QCOMPARE(removed.message, u"Document déplacé dans la corbeille."_s);
        QList<qint64> trashed;
        for (const TrashedDocument& document : await(repository().trash()))
            trashed.append(document.id);
        QVERIFY(trashed.contains(id));
        const Paginated<DocumentSummary> page = await(repository().list({ .documentTypeId = 2 }));
        QCOMPARE(page.total, 10);
    }

    void writeAcknowledgements()
    {
        // A refusal inside a successful answer is a result, not an error.
        m_harness.answerWith(u"POST"_s, u"/documents"_s, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Numéro déjà utilisé."_s } });
        // The call returns normally with success set to false, so callers have to look at the flag
        // as well as catch exceptions.
        const ApiAck refused = await(repository().create(QJsonObject { { u"document_type_id"_s, 2 } }));
        QVERIFY(!refused.success);
        QCOMPARE(refused.message, u"Numéro déjà utilisé."_s);

        // The new id may sit inside data; id() finds it there, and the optional makes a missing id
        // distinct from a real one.
        m_harness.answerWith(u"POST"_s, u"/documents"_s, QJsonObject { { u"success"_s, true }, { u"data"_s, QJsonObject { { u"id"_s, 77 } } } });
        QCOMPARE(await(repository().create(QJsonObject {})).id(), std::optional<qint64>(77));

        // A write answered without a body counts as done, since there is no refusal in it.
        m_harness.answerRaw(u"PUT"_s, u"/documents/10"_s, QByteArray());
        QVERIFY(await(repository().update(10, QJsonObject {})).success);
    }

    void writeFailures_data()
    {
        // The variant picks a call in the switch of writeFailures, so the numbers here and the
        // case labels there must agree. The status and message are what the exception must carry.
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("create without lines") << 0 << 422 << u"Le document doit contenir au moins une ligne."_s;
        QTest::newRow("delete refused") << 1 << 403 << u"Cette facture a été transmise via Peppol et ne peut plus être supprimée."_s;
        QTest::newRow("update a cancelled document") << 2 << 403 << u"Ce document ne peut plus être modifié."_s;
        QTest::newRow("payment above what is due") << 3 << 422 << u"Le montant dépasse le solde restant dû (544,50 €)."_s;
        QTest::newRow("unknown action") << 4 << 404 << u"Action inconnue."_s;
        // With no body there is no message to pass on, so the text is a general one that includes
        // the status code.
        QTest::newRow("server error on delete") << 5 << 500 << u"Erreur serveur (500)"_s;
    }
    void writeFailures()
    {
        QFETCH(int, variant);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Only this variant needs a prepared answer; the other failures come from the rules of the
        // backend itself.
        if (variant == 5)
            m_harness.answerRaw(u"DELETE"_s, u"/documents/10"_s, QByteArray(), 500);
        try {
            switch (variant) {
            case 0:
                (void)await(repository().create(QJsonObject { { u"document_type_id"_s, 2 }, { u"customer_id"_s, 101 } }));
                break;
            case 1:
                (void)await(repository().remove(1));
                break;
            case 2:
                (void)await(repository().update(7, QJsonObject { { u"notes"_s, u"x"_s } }));
                break;
            // Document 5 has 544.50 left to pay, so 600 is more than is due. The message quotes
            // the remaining amount, which ties this row to the demo data.
            case 3:
                (void)await(repository().addPayment(5, 600.0, QDate(2026, 12, 15), 2, QString()));
                break;
            case 4:
                (void)await(repository().listAction(10, u"archive"_s));
                break;
            // The last variant, 5, lands here and meets the 500 answer set up above.
            default:
                (void)await(repository().remove(10));
                break;
            }
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), status);
            QCOMPARE(error.message(), message);
        }
    }

    void actionThatIsNoSegmentSendsNothing()
    {
        // Neither text can stand as one path segment: two dots mean the parent folder, which would
        // turn the route into another one, and an empty text leaves a gap between the slashes. The
        // exception is raised before anything is sent.
        QVERIFY_THROWS_EXCEPTION(InvalidPathSegment, (void)await(repository().listAction(10, u".."_s)));
        QVERIFY_THROWS_EXCEPTION(InvalidPathSegment, (void)await(repository().sendEmailData(u"invoices"_s, 1, u""_s)));
        // The empty request list proves that both calls stopped on this side. It also requires
        // that no other request comes earlier in this slot.
        QVERIFY(backend().requests().isEmpty());
    }

    // ---- every other operation: the answers read back ----

    void readingOperations()
    {
        const QList<DocumentLine> lines = await(repository().lines(3));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(1).productName, u"Consultance graphique"_s);
        QCOMPARE(lines.at(1).quantity, 6.0);

        const QList<Transaction> payments = await(repository().transactions(6));
        QCOMPARE(payments.size(), 2);
        // The two payments are checked by their sum, so their individual amounts are left open.
        QCOMPARE(payments.at(0).amountPaid + payments.at(1).amountPaid, 450.0);
        QCOMPARE(payments.at(1).paymentType->slug, u"payconiq"_s);

        const QList<TrashedDocument> trash = await(repository().trash());
        QCOMPARE(trash.size(), 2);

        const DocumentEditData edit = await(repository().editData(3));
        // The edit data brings the document together with the lists a form needs: its lines, the
        // clients to choose from and the line attributes.
        QCOMPARE(edit.id(), 3);
        QCOMPARE(edit.lines.size(), 2);
        QCOMPARE(edit.customerId(), std::optional<qint64>(102));
        QCOMPARE(edit.clients.size(), 6);
        QCOMPARE(edit.attributes.size(), 8);

        const QJsonObject review = await(repository().reviewData(22));
        // Document 22 is marked as a duplicate of 21, the pair that writingOperations later
        // merges.
        QCOMPARE(review.value(u"data"_s).toObject().value(u"duplicate_of"_s).toObject().value(u"id"_s).toInt(), 21);

        const DocumentReminderData reminder = await(repository().reminderData(5));
        QCOMPARE(reminder.documentNumber, u"FAC-2026-005"_s);
        // The remaining amount is the same 544.50 that limits the payment in writeFailures.
        QCOMPARE(reminder.remaining, 544.5);
        QCOMPARE(reminder.reminderCount, 2);
        QCOMPARE(reminder.templates.size(), 3);
        QCOMPARE(reminder.smsTemplates.size(), 2);
        // The text message arrives with the document number already filled in, so no placeholder
        // is left for the caller to replace.
        QVERIFY(reminder.smsTemplates.first().body.contains(u"FAC-2026-005"_s));

        // Numbers run per calendar year: the demo documents are of 2026.
        const bool demoYear = QDate::currentDate().year() == 2026;
        // In 2026 the highest invoice number is 010, so 011 follows. In another year the series
        // starts again: in 2027 the expected number would be FAC-2027-001.
        QCOMPARE(await(repository().nextNumber(2)), demoYear ? u"FAC-2026-011"_s : u"FAC-%1-001"_s.arg(QDate::currentDate().year()));
        // The quote in the trash is DEV-2026-004, which is why the next number is 005 and not 004
        // again.
        if (demoYear)
            QCOMPARE(await(repository().nextNumber(6)), u"DEV-2026-005"_s); // the trashed quote keeps its number
        QCOMPARE(await(repository().nextNumber(7)), QString()); // a purchase takes its supplier's number

        const QList<DocumentLineAttribute> attributes = await(repository().lineAttributes());
        QCOMPARE(attributes.size(), 8);

        const QList<QJsonObject> candidates = await(repository().purchaseCreditCandidates(24));
        QCOMPARE(candidates.size(), 1);
        QCOMPARE(candidates.first().value(u"document_number"_s).toString(), u"HY/NC/2026/044"_s);
        // A search without a match is an empty list, not an exception.
        QCOMPARE(await(repository().purchaseCreditCandidates(24, u"introuvable"_s)).size(), 0);

        const QJsonObject links = await(repository().purchaseCreditLinks(21));
        QCOMPARE(links.value(u"links"_s).toArray().size(), 1);

        const QList<QJsonObject> offsets = await(repository().creditOffsets(4));
        QCOMPARE(offsets.size(), 1);
        QCOMPARE(offsets.first().value(u"document_number"_s).toString(), u"NC-2026-001"_s);

        const QList<QJsonObject> preview = await(repository().emailPreview({ 8, 12 }));
        QCOMPARE(preview.size(), 2);
        // Document 12 is refused in the preview already; the same pair of ids gives one failure
        // when the e-mails are sent in writingOperations.
        QCOMPARE(preview.at(1).value(u"can_send"_s).toBool(), false);
    }

    void readingShapes_data()
    {
        // The meaning of the expected column depends on the path: a document number as text, the
        // number of rows kept, or the compact text of the object returned.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("number under data") << u"/documents/next-number/2"_s << QByteArray(R"({"data":"FAC-2026-099"})") << u"FAC-2026-099"_s;
        // A number is turned into text, and it wins over data, which holds something else here.
        QTest::newRow("numeric number") << u"/documents/next-number/2"_s << QByteArray(R"({"number":12,"data":"x"})") << u"12"_s;
        // A null number is passed over, then next_number is taken before data is considered.
        QTest::newRow("next_number before data") << u"/documents/next-number/2"_s << QByteArray(R"({"number":null,"next_number":"NC-7","data":"x"})")
                                                 << u"NC-7"_s;
        QTest::newRow("no number") << u"/documents/next-number/2"_s << QByteArray(R"({"message":"ok"})") << QString();
        // The answer is a single JSON text with no object around it, and is accepted as the number
        // itself.
        QTest::newRow("bare text") << u"/documents/next-number/2"_s << QByteArray(R"("REC-2026-002")") << u"REC-2026-002"_s;
        // Unlike the documents list, this reader does not look for a list nested in a second data
        // key, so the row inside is not counted.
        QTest::newRow("candidates not a list") << u"/documents/24/purchase-link/search"_s << QByteArray(R"({"data":{"data":[{"id":1}]}})") << u"0"_s;
        QTest::newRow("candidates skip non-objects") << u"/documents/24/purchase-link/search"_s << QByteArray(R"({"data":[{"id":1},2,[3]]})") << u"1"_s;
        QTest::newRow("offsets not a list") << u"/document-actions/4/credit-offsets"_s << QByteArray(R"({"data":"none"})") << u"0"_s;
        QTest::newRow("preview data not an object") << u"/document-actions/email-preview"_s << QByteArray(R"({"data":[{"id":1}]})") << u"0"_s;
        QTest::newRow("preview documents not a list") << u"/document-actions/email-preview"_s << QByteArray(R"({"data":{"documents":{"id":1}}})") << u"0"_s;
        // A list where an object is expected gives an empty object, so callers can look up links
        // without checking the type first.
        QTest::newRow("links not an object") << u"/documents/21/purchase-link"_s << QByteArray(R"({"data":[1,2]})") << u"{}"_s;
    }
    void readingShapes()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, answer);
        QFETCH(QString, expected);
        // The answer is bound to this exact path, so the ids in the calls below have to match
        // those in the rows, such as 24 for the search and 21 for the links.
        m_harness.answerRaw(u"GET"_s, path, answer);
        QString actual;
        // The path of the row selects the operation to call. A path that matches none of the tests
        // falls through to purchaseCreditLinks.
        if (path.startsWith("/documents/next-number"_L1))
            actual = await(repository().nextNumber(2));
        else if (path.endsWith("/search"_L1))
            actual = QString::number(await(repository().purchaseCreditCandidates(24)).size());
        else if (path.endsWith("/credit-offsets"_L1))
            actual = QString::number(await(repository().creditOffsets(4)).size());
        else if (path.endsWith("/email-preview"_L1))
            actual = QString::number(await(repository().emailPreview({ 1 })).size());
        else
            actual = QString::fromUtf8(compact(await(repository().purchaseCreditLinks(21))));
        QCOMPARE(actual, expected);
    }

    void templatesMarkTheSelectedOne_data()
    {
        QTest::addColumn<QByteArray>("answer"); // empty: the stand-in's own answer
        QTest::addColumn<QList<bool>>("selected");
        QTest::newRow("stand-in") << QByteArray() << QList<bool> { false, true, false, false };
        // Ids are compared by value and not by JSON type: the selected "3" matches both the number
        // 3 and the text "3". A row without an id is not selected.
        QTest::newRow("selected id as text, rows under data")
            << QByteArray(R"({"selected_id":"3","data":[{"id":1},{"id":3},{"id":"3"},{"name":"sans id"}]})") << QList<bool> { false, true, true, false };
        QTest::newRow("no selected id keeps the rows' own flags")
            << QByteArray(R"({"templates":[{"id":1,"is_selected":true},{"id":2}]})") << QList<bool> { true, false };
        // The selected id only adds a mark. Row 2 changes from false to true, while row 1 keeps
        // its own true flag, so two templates can be marked at once.
        QTest::newRow("selected id replaces a row's false flag")
            << QByteArray(R"({"selected_id":2,"templates":[{"id":1,"is_selected":true},{"id":2,"is_selected":false}]})") << QList<bool> { true, true };
    }
    void templatesMarkTheSelectedOne()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QList<bool>, selected);
        // With an empty answer nothing is replaced, and the backend answers with its own
        // templates, the second of which is selected.
        if (!answer.isEmpty())
            m_harness.answerRaw(u"GET"_s, u"/document-templates"_s, answer);
        QList<bool> actual;
        for (const DocumentTemplate& documentTemplate : await(repository().templates()))
            actual.append(documentTemplate.isSelected);
        QCOMPARE(actual, selected);
    }

    void byteDownloads()
    {
        // Downloads come back as plain bytes, not as JSON, so the checks look at the marks that
        // open each format; a PDF starts with %PDF-.
        QVERIFY(await(repository().signaturePdf(11)).startsWith("%PDF-"));
        QVERIFY(await(repository().templatePreview(2)).startsWith("%PDF-"));
        QVERIFY(await(repository().exportXml(3)).contains("<cbc:ID>FAC-2026-003</cbc:ID>"));
        const QByteArray zip = await(repository().downloadZip({ 3, 7, 9 }, u"pdf"_s));
        // These four bytes open the first file entry of a ZIP archive.
        QVERIFY(zip.startsWith("PK\x03\x04"));
        // File names are stored uncompressed in a ZIP archive, so the name can be found without
        // unpacking it.
        QVERIFY(zip.contains("FAC-2026-007.pdf"));
        try {
            (void)await(repository().signaturePdf(12)); // not signed
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 404);
            QCOMPARE(error.message(), u"Téléchargement impossible."_s);
        }
    }

    void writingOperations()
    {
        // Payments: the status follows what remains due.
        QVERIFY(await(repository().addPayment(5, 244.5, QDate(2026, 12, 15), 2, u"Premier versement"_s)).success);
        // The steps depend on one another: document 5 owes 544.50, this payment of 244.50 leaves
        // 300, and the next payment clears exactly that amount.
        QCOMPARE(await(repository().show(5)).status, u"partial_paid"_s);
        const ApiAck paid = await(repository().addPayment(5, 300.0, QDate(2026, 12, 15), 3, QString(), QJsonObject { { u"time"_s, u"10:30"_s } }));
        QCOMPARE(paid.message, u"Paiement enregistré."_s);
        const DocumentDetail settled = await(repository().show(5));
        // Both ways of being paid now hold: nothing remains due, and the status has changed.
        QVERIFY(settled.isPaid());
        QCOMPARE(settled.status, u"paid"_s);
        QCOMPARE(settled.transactions.size(), 2);

        // Sending.
        const QString token = await(repository().show(10)).raw.value(u"token"_s).toString();
        QVERIFY(!token.isEmpty());
        const ApiAck mailed = ApiAck::fromJson(await(repository().sendEmailData(u"invoices"_s, 1, token)));
        QVERIFY(mailed.success);
        // The send-email route is a GET, yet it changes the document: its status is now sent.
        QCOMPARE(await(repository().show(10)).status, u"sent"_s);
        QVERIFY(await(repository().sendPeppol(8)).success);
        const DocumentDetail peppol = await(repository().show(8));
        QCOMPARE(peppol.peppol.state, std::optional<QString>(u"sent"_s));
        // Once sent through Peppol a document can no longer be deleted, and the flag has to
        // reflect this on the next read.
        QVERIFY(!peppol.canDelete);
        const ApiAck mails = await(repository().sendEmails({ 8, 12 }));
        // Document 12 cannot be sent, as the preview in readingOperations shows. The call still
        // returns an answer, which counts the failure instead of raising it.
        QCOMPARE(mails.raw.value(u"failed_count"_s).toInt(), 1);

        // Conversions.
        const ApiAck converted = await(repository().listAction(13, u"convert"_s, QJsonObject { { u"target"_s, u"invoices"_s }, { u"target_type_id"_s, 2 } }));
        QVERIFY(converted.success);
        // The conversion creates a new document, whose id comes from the acknowledgement; document
        // 13 itself is not the one read here.
        const DocumentDetail invoice = await(repository().show(*converted.id()));
        QCOMPARE(invoice.typeSlug, std::optional<QString>(u"invoices"_s));
        QCOMPARE(invoice.totals.total, 605.0);
        const ApiAck credit = await(repository().listAction(9, u"credit-note"_s));
        // The new credit note is found again among the offsets of the invoice it was made from, by
        // the same id.
        QCOMPARE(await(repository().creditOffsets(9)).first().value(u"id"_s).toInteger(), *credit.id());
        QVERIFY(await(repository().listAction(12, u"cancel"_s)).success);
        QCOMPARE(await(repository().show(12)).status, u"cancelled"_s);

        // Trash.
        QVERIFY(await(repository().restore(25)).success);
        QCOMPARE(await(repository().show(25)).documentNumber, u"DEV-2026-004"_s);
        QVERIFY(await(repository().forceDelete({ 26 })).success);
        // The trash held two documents: 25 was restored and 26 deleted for good, so none is left.
        QCOMPARE(await(repository().trash()).size(), 0);

        // Duplicates, review, links, submission.
        QVERIFY(await(repository().duplicateMerge(22, QJsonObject { { u"fields"_s, QJsonArray { u"notes"_s } } })).success);
        // The merge keeps document 21, the original, and copies to it the field named in the
        // request; the notes come from duplicate 22.
        QCOMPARE(await(repository().show(21)).notes, std::optional<QString>(u"Reçu une seconde fois par e-mail."_s));
        QVERIFY(await(repository().reviewDone(24)).success);
        QVERIFY(await(repository().linkPurchase(24, 23)).success);
        // Purchase credit 23 was already linked to document 21, so linking it to 24 makes two.
        // This must be checked before the next line removes the first link.
        QCOMPARE(await(repository().purchaseCreditLinks(23)).value(u"links"_s).toArray().size(), 2);
        QVERIFY(await(repository().unlinkPurchaseCredit(21, 23)).success);
        QVERIFY(await(repository().toggleSubmitted(10)).success);
        QVERIFY(await(repository().show(10)).raw.value(u"submitted_to_fiduciary"_s).toBool());
        QVERIFY(await(repository().requestSignature(13, QJsonObject { { u"email"_s, u"julie.lambert@skynet.be"_s } })).success);
        QVERIFY(await(repository().sendReminder(6, QJsonObject { { u"type"_s, u"polite"_s } })).success);
        QCOMPARE(await(repository().reminderData(6)).reminderCount, 1);
        QVERIFY(await(repository().selectTemplate(3)).success);
        // Rows are counted from 0, so index 2 is the third template.
        QCOMPARE(await(repository().templates()).at(2).isSelected, true);
        QVERIFY(await(repository().exportByPeriod(QJsonObject { { u"start_date"_s, u"2026-10-01"_s }, { u"end_date"_s, u"2026-12-31"_s } })).success);
    }

    void answerObjects()
    {
        // The check before submission returns one entry per document asked for, three here, next
        // to the totals by outcome.
        const QJsonObject preflight = await(repository().bulkSubmitPreflight({ 1, 8, 10 }));
        const QJsonObject counts = preflight.value(u"counts"_s).toObject();
        QCOMPARE(counts.value(u"already_sent"_s).toInt(), 1);
        QCOMPARE(counts.value(u"blocked_peppol"_s).toInt(), 2);
        QCOMPARE(preflight.value(u"per_doc"_s).toArray().size(), 3);
        QVERIFY(preflight.value(u"vat_cutoff"_s).isString());

        // A partial failure is part of a normal answer: two documents go through and one is
        // refused, without an exception. Callers need to read both counts.
        const QJsonObject submitted = await(repository().bulkToggleSubmitted({ 8, 10, 1 }));
        QCOMPARE(submitted.value(u"sent_count"_s).toInt(), 2);
        QCOMPARE(submitted.value(u"failed_count"_s).toInt(), 1);

        const QJsonObject fxPreview = await(repository().reviewFx(24, u"USD"_s));
        // The converted total is only proposed here, since the call leaves out its last argument
        // and apply is sent as false.
        QCOMPARE(fxPreview.value(u"converted_total"_s).toDouble(), 160.3);
        QCOMPARE(await(repository().show(24)).totals.total, 174.24); // a preview changes nothing
        const QJsonObject fxApplied = await(repository().reviewFx(24, u"USD"_s, true));
        QVERIFY(fxApplied.value(u"success"_s).toBool());
        // The document takes the previewed amount only after the call with apply set to true, so
        // the read above and this one must stay on either side of it.
        QCOMPARE(await(repository().show(24)).totals.total, 160.3);
    }
};

} // namespace tst_documents_repository_cases
using tst_documents_repository_cases::TstDocumentsRepository;

// As Q_OBJECT is used in a source file, the moc output has to be included at the end, after the
// class is complete.
ORVANTIS_TEST_MAIN_CORE(TstDocumentsRepository)
#include "tst_documents_repository.moc"
