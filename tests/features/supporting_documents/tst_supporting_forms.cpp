// The supporting documents' forms against the stand-in. Upload: the three field errors at once, the label a file
// proposes, the size refused before reading, an unreadable amount, what the store sends, store then link (a failed
// link retried alone, never a second store), refusals, web-only attachment with its file name, the progress. The
// picker: first search without a term, nearest amounts first, an overtaken search, failures. Linking and the
// current account form, with their refusals.

#include "answered_dialogs.h"
#include "core/app_session.h"
#include "features/supporting_documents/current_account_form.h"
#include "features/supporting_documents/supporting_link_form.h"
#include "features/supporting_documents/supporting_upload_form.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_supporting_forms {

const QString kStore = u"/api/mobile/supporting-documents"_s;
const QString kBankLines = u"/api/mobile/bank-sync/transactions"_s;
const QString kAttach = u"/api/mobile/bank-sync/attach-file"_s;
// Holds only for the first document stored on a fresh backend, which `init` provides; a second
// store in the same test would need another path.
const QString kNewLink = u"/api/mobile/supporting-documents/806/link"_s; // the next document's id in the demo data

// Gives an empty string when there is no toast. The list belongs to a singleton that outlives each
// test, so an earlier test's message may still be the last one: to prove that no toast came, read
// this before the action and compare afterwards, as `accountForm` does.
QString lastToast()
{
    const auto entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

QString partText(const RecordedRequest& request, const QString& name)
{
    for (const RecordedPart& part : request.parts)
        if (part.name == name)
            return part.fileName.isEmpty() ? QString::fromUtf8(part.content) : part.fileName;
    return u"<none>"_s;
}

/** A candidate row as the picker gives it. */
QVariantMap candidate(qint64 id)
{
    return { { u"id"_s, id }, { u"amountText"_s, u"-10,00 €"_s } };
}

Fault bankLines(const QJsonArray& rows)
{
    return Fault::json(200, QJsonObject { { u"data"_s, rows }, { u"total"_s, rows.size() }, { u"current_page"_s, 1 }, { u"last_page"_s, 1 } });
}

// `remaining` is the amount without its sign: a line of -119.5 has 119.5 remaining.
QJsonObject line(qint64 id, double amount)
{
    return { { u"id"_s, id }, { u"amount"_s, amount }, { u"date"_s, u"2026-12-01"_s }, { u"bank_name"_s, u"Belfius"_s }, { u"remaining"_s, std::abs(amount) } };
}

class TestSupportingForms : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    QTemporaryDir m_dir;
    // Raised before each use, so paths run prefs1.ini, prefs2.ini and so on, and no context reads
    // preferences left by another.
    int m_prefs = 0;
    AnsweredDialogs m_dialogs; // hosts the toasts

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    StandInBackend& backend() { return *m_backend; }
    // Makes a file of the given size in the temporary directory and returns its path, or an empty
    // path if it can't be opened. Several tests reuse a name such as "r.pdf"; opening for writing
    // empties the earlier file first.
    QString file(const QString& name, qint64 size = 64)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        // At most 64 bytes are really written, whatever the size asked for; the resize below then
        // extends the file to its full length.
        f.write(QByteArray(std::min<qint64>(size, 64), 'x'));
        if (size > 64)
            f.resize(size); // sparse: nothing of it is written
        return path;
    }

    /** An upload form on the stand-in; its context starts the categories' load, which `start` waits for. */
    struct Upload : PageFixture<SupportingUploadFormState> {
        // Being a member, the spy is built after the base's `state` but before the constructor
        // body, so it is listening when `setContext` starts the load.
        QSignalSpy categoriesLoaded { state.get(), &SupportingUploadFormState::categoriesLoaded };
        Upload(StandInBackend& backend, const QString& prefs, bool documentsApi)
            : PageFixture(backend, prefs)
        {
            // The mode is set before the context, so the form already knows whether the documents
            // API is there when its loading begins.
            state->setDocumentsApiAvailable(documentsApi);
            state->setContext(&context);
        }
        // The count is looked at first because `wait` only sees signals still to come: if the
        // categories had already arrived, it would run to its time limit and fail.
        bool start() { return categoriesLoaded.count() > 0 || categoriesLoaded.wait(10000); }
        // True means that the submission finished, not that it succeeded: a form refused for
        // missing fields ends with `submitFinished` too. Tests tell the two apart with `saved`,
        // the errors and the requests.
        bool submit()
        {
            return settle(
                &SupportingUploadFormState::submitFinished, [this] { state->submit(); }, std::chrono::seconds(20));
        }
    };

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dialogs.attach()); }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Qt Test calls this before each data row as well as each plain test, so recorded requests,
    // faults and document ids start afresh every time.
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
    }
    // The forms are locals of the test functions, so they are gone before the backend they talk to
    // is destroyed.
    void cleanup() { m_backend.reset(); }

    void uploadRefusesMissingFieldsAtOnce()
    {
        Upload u(backend(), prefsPath(), true);
        QVERIFY(u.start());
        QVERIFY(!u.state->linkOn());
        // The link option starts off when the documents API is available; it has to be on for the
        // missing transaction to count as an error.
        u.state->setLinkOn(true);
        QVERIFY(u.submit());
        QCOMPARE(u.state->labelError(), u"Libellé requis"_s);
        QCOMPARE(u.state->fileError(), u"Fichier requis"_s);
        QCOMPARE(u.state->transactionError(), u"Choisissez une transaction"_s);
        QCOMPARE(backend().requestsTo(u"POST"_s, u"*"_s).size(), 0);
        // Typing clears the label error; picking clears the file error and names the label after the file.
        u.state->setLabel(u" "_s);
        // The label is still blank here: the error goes away on any edit, and the value is judged
        // again only at the next submission.
        QCOMPARE(u.state->labelError(), QString());
        u.state->setFile(file(u"ticket.jpg"_s));
        QCOMPARE(u.state->fileError(), QString());
        // The blank " " counts as no label, so "ticket.jpg" fills in "ticket". Once "Parking" has
        // been typed, picking "other.pdf" leaves it alone.
        QCOMPARE(u.state->label(), u"ticket"_s);
        u.state->setLabel(u"Parking"_s);
        u.state->setFile(file(u"other.pdf"_s));
        QCOMPARE(u.state->label(), u"Parking"_s);
        // Turning the option off clears the transaction error.
        u.state->setLinkOn(false);
        QCOMPARE(u.state->transactionError(), QString());
    }

    void pickingGoesThroughTheDialog()
    {
        Upload u(backend(), prefsPath(), true);
        AnsweredOpenDialog& dialog = u.openDialog;
        // The dialog has no answer yet, which stands for the user cancelling; the form must stay
        // without a file.
        u.state->pick(); // cancelled
        QVERIFY(!u.state->hasFile());
        dialog.answer = file(u"scan.final.PNG"_s);
        u.state->pick();
        QTRY_VERIFY(u.state->hasFile());
        QCOMPARE(u.state->fileName(), u"scan.final.PNG"_s);
        // Only the last suffix is dropped, so "scan.final.PNG" proposes "scan.final" and not
        // "scan".
        QCOMPARE(u.state->label(), u"scan.final"_s);
    }

    void aFileOver50MiBIsRefusedBeforeItIsRead()
    {
        // The categories aren't waited for here: the size check doesn't depend on them.
        Upload u(backend(), prefsPath(), true);
        u.state->setLabel(u"Gros fichier"_s);
        // One byte over the limit. The label is set beforehand so that the file is the only thing
        // left to refuse.
        u.state->setFile(file(u"big.pdf"_s, SupportingUploadFormState::kMaxBytes + 1));
        QVERIFY(u.submit());
        QCOMPARE(u.state->fileError(), u"Fichier trop volumineux (50 Mo max.)"_s);
        QVERIFY(!u.state->busy());
        QCOMPARE(backend().requestsTo(u"POST"_s, kStore).size(), 0);
    }

    void anUnreadableAmountIsNotSentAsZero()
    {
        Upload u(backend(), prefsPath(), true);
        u.state->setLabel(u"Reçu"_s);
        u.state->setFile(file(u"r.pdf"_s));
        u.state->setAmountText(u"1,2,3"_s);
        // For matching against bank lines, unreadable text counts as 0. Submitting must not reuse
        // that 0: "1,2,3" is an error on the field and no request leaves.
        QCOMPARE(u.state->amountToMatch(), 0.0);
        QVERIFY(u.submit());
        QCOMPARE(u.state->amountError(), u"Montant invalide."_s);
        QCOMPARE(backend().requestsTo(u"POST"_s, kStore).size(), 0);
        // A comma is accepted as the decimal separator, and the error goes as soon as the text is
        // edited.
        u.state->setAmountText(u"12,5"_s);
        QCOMPARE(u.state->amountError(), QString());
    }

    void whatTheStoreSends_data()
    {
        QTest::addColumn<QString>("amount");
        // A code rather than an id, as the ids are known only once the options are loaded: 0
        // leaves the field untouched, -1 picks the first real category, -2 picks it and then goes
        // back to "-".
        QTest::addColumn<qint64>("purchaseCategory");
        QTest::addColumn<QString>("sentAmount");
        QTest::addColumn<QString>("sentCategory");
        QTest::newRow("no amount, no purchase category") << QString() << qint64(0) << u"<none>"_s << u"<none>"_s;
        // "12,5" must leave as "12.50", with a point and two decimals. "first" is replaced by the
        // id of the first real category when the request is checked.
        QTest::newRow("12,5 and a purchase category") << u"12,5"_s << qint64(-1) << u"12.50"_s << u"first"_s;
        QTest::newRow("a purchase category set back to -") << u"8"_s << qint64(-2) << u"8.00"_s << u"<none>"_s;
    }
    void whatTheStoreSends()
    {
        QFETCH(QString, amount);
        QFETCH(qint64, purchaseCategory);
        QFETCH(QString, sentAmount);
        QFETCH(QString, sentCategory);
        Upload u(backend(), prefsPath(), true);
        QVERIFY(u.start());
        // Read after `start`, once the categories have loaded. Entry 0 is the "-" choice, so the
        // first real category is at index 1.
        const QVariantList options = u.state->purchaseCategoryOptions();
        QVERIFY(options.size() > 1);
        QCOMPARE(options.first().toMap().value(u"label"_s).toString(), u"-"_s);
        const qint64 firstId = options.at(1).toMap().value(u"value"_s).toLongLong();
        if (purchaseCategory != 0)
            u.state->setPurchaseCategoryIdValue(firstId);
        // Value 0 is the "-" choice. Coming back to it must leave the part out of the request,
        // rather than send 0 or the earlier id.
        if (purchaseCategory == -2)
            u.state->setPurchaseCategoryIdValue(0);
        // The spaces around the label are there to be trimmed: the request must carry "Amende
        // parking".
        u.state->setLabel(u"  Amende parking  "_s);
        u.state->setCategory(u"fine"_s);
        u.state->setCategory(QString()); // a null choice keeps the category
        u.state->setAmountText(amount);
        u.state->setCounterparty(u"Ville"_s);
        // Notes made only of spaces count as none, and their part is left out altogether.
        u.state->setNotes(u"   "_s);
        u.state->setDocumentDate(QDate(2026, 3, 4));
        u.state->setFile(file(u"amende.pdf"_s));
        QSignalSpy saved(u.state.get(), &SupportingUploadFormState::saved);
        QVERIFY(u.submit());
        QCOMPARE(saved.count(), 1);
        QCOMPARE(lastToast(), u"Justificatif enregistré."_s);
        const RecordedRequest sent = backend().requestsTo(u"POST"_s, kStore).first();
        QCOMPARE(partText(sent, u"label"_s), u"Amende parking"_s);
        QCOMPARE(partText(sent, u"category"_s), u"fine"_s);
        QCOMPARE(partText(sent, u"amount"_s), sentAmount);
        QCOMPARE(partText(sent, u"purchase_category_id"_s), sentCategory == "first"_L1 ? QString::number(firstId) : sentCategory);
        QCOMPARE(partText(sent, u"notes"_s), u"<none>"_s);
        QCOMPARE(partText(sent, u"doc_date"_s), u"2026-03-04"_s);
        QCOMPARE(partText(sent, u"file"_s), u"amende.pdf"_s);
        // The link option was never turned on, so the store must not be followed by a link
        // request.
        QCOMPARE(backend().requestsTo(u"POST"_s, kNewLink).size(), 0);
    }

    // The first submission stores the document, then fails to link it; the form keeps the fact in
    // `stored()`. The second one skips the store and sends the link again, which gives one store
    // request and two link requests in all. Storing again would create a duplicate document.
    void aFailedLinkIsRetriedAlone()
    {
        Upload u(backend(), prefsPath(), true);
        u.state->setLabel(u"Reçu"_s);
        u.state->setFile(file(u"r.pdf"_s));
        u.state->setLinkOn(true);
        u.state->choose(candidate(9004));
        // Keeps the highest progress seen over all `changed` signals, since the value may have
        // moved on by the time the submission ends. Starting at -1 makes the check fail if no
        // progress is ever reported.
        double progress = -1;
        connect(u.state.get(), &SupportingUploadFormState::changed, this, [&] { progress = std::max(progress, u.state->progress()); });
        backend().setFault(u"POST"_s, kNewLink, Fault::json(500, QJsonObject { { u"message"_s, u"Liaison impossible"_s } }));
        QSignalSpy saved(u.state.get(), &SupportingUploadFormState::saved);
        QVERIFY(u.submit());
        QCOMPARE(lastToast(), u"Liaison impossible"_s);
        QCOMPARE(saved.count(), 0);
        QVERIFY(!u.state->busy());
        QVERIFY(u.state->stored());
        QCOMPARE(progress, 1.0);
        backend().clearFaults();
        QVERIFY(u.submit());
        QCOMPARE(saved.count(), 1);
        QCOMPARE(backend().requestsTo(u"POST"_s, kStore).size(), 1); // stored once
        const QList<RecordedRequest> links = backend().requestsTo(u"POST"_s, kNewLink);
        QCOMPARE(links.size(), 2);
        const QJsonObject body = QJsonDocument::fromJson(links.last().body).object();
        // The classification was never chosen, so this is the form's default. A purchase carries
        // no current account, hence the missing key checked below.
        QCOMPARE(body.value(u"classification"_s).toString(), u"purchase"_s);
        QCOMPARE(body.value(u"tx_id"_s).toInteger(), 9004);
        QVERIFY(!body.contains(u"current_account_id"_s));
    }

    void linkingAfterTheStore_data()
    {
        QTest::addColumn<bool>("linkOn");
        QTest::addColumn<Fault>("storeAnswer");
        QTest::addColumn<int>("links");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("toast");
        QTest::newRow("option turned off after choosing") << false << Fault() << 0 << true << u"Justificatif enregistré."_s;
        // Without an id there is nothing to link to, yet the document is stored: the form still
        // emits `saved`, with a toast that doesn't mention a link.
        QTest::newRow("an answer without the record's id skips the link")
            << true << Fault::json(201, QJsonObject { { u"success"_s, true } }) << 0 << true << u"Pièce enregistrée."_s;
        // The HTTP status alone doesn't decide: a 200 with `success` false is a refusal and its
        // message becomes the toast.
        QTest::newRow("a refused store: an error, nothing closes")
            << true << Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Quota atteint"_s } }) << 0 << false << u"Quota atteint"_s;
        QTest::newRow("a 422") << true << Fault::json(422, QJsonObject { { u"message"_s, u"Le fichier est obligatoire."_s } }) << 0 << false
                               << u"Le fichier est obligatoire."_s;
    }
    void linkingAfterTheStore()
    {
        QFETCH(bool, linkOn);
        QFETCH(Fault, storeAnswer);
        QFETCH(int, links);
        QFETCH(bool, saved);
        QFETCH(QString, toast);
        if (!storeAnswer.body.isEmpty())
            backend().setFault(u"POST"_s, kStore, storeAnswer);
        Upload u(backend(), prefsPath(), true);
        u.state->setLabel(u"Reçu"_s);
        u.state->setFile(file(u"r.pdf"_s));
        u.state->setLinkOn(true);
        u.state->choose(candidate(9004));
        // The transaction is chosen while the option is on, then the row's value is applied. In
        // the first row a choice has therefore been made, and turning the option off must be
        // enough to prevent the link.
        u.state->setLinkOn(linkOn);
        QSignalSpy savedSpy(u.state.get(), &SupportingUploadFormState::saved);
        QVERIFY(u.submit());
        QCOMPARE(savedSpy.count() == 1, saved);
        QCOMPARE(lastToast(), toast);
        QCOMPARE(backend().requestsTo(u"POST"_s, kNewLink).size(), links);
        QVERIFY(!u.state->busy());
    }

    void webOnlyAttachesToTheBankLine()
    {
        Upload u(backend(), prefsPath(), false);
        QVERIFY(u.start());
        QVERIFY(u.state->fallback());
        QVERIFY(u.state->linkOn());
        // In this mode the file can only go onto a bank line, so linking is compulsory and the
        // call is ignored.
        u.state->setLinkOn(false); // no switch in web-only mode
        QVERIFY(u.state->linkOn());
        QCOMPARE(u.state->category(), u"other"_s);
        u.state->setLabel(u"Facture 03/2024"_s);
        // With the documents API, text like this would stop the submission, as "1,2,3" does; here
        // it must neither block it nor raise an error.
        u.state->setAmountText(u"abc"_s); // disabled there: never read
        u.state->setFile(file(u"scan.final.PNG"_s));
        // Everything but the transaction is filled in, so this attempt is refused for that reason
        // alone and sends nothing.
        QVERIFY(u.submit());
        QCOMPARE(u.state->transactionError(), u"Choisissez une transaction"_s);
        QCOMPARE(backend().requestsTo(u"POST"_s, kAttach).size(), 0);
        u.state->choose(candidate(9004));
        QCOMPARE(u.state->transactionError(), QString());
        QSignalSpy saved(u.state.get(), &SupportingUploadFormState::saved);
        QVERIFY(u.submit());
        QCOMPARE(saved.count(), 1);
        QCOMPARE(lastToast(), u"Fichier joint à la transaction."_s);
        const RecordedRequest sent = backend().requestsTo(u"POST"_s, kAttach).first();
        // The name sent is built from the label and the picked file's suffix, with its case kept.
        // The slash becomes a dash: "Facture 03/2024" and "scan.final.PNG" give "Facture
        // 03-2024.PNG".
        QCOMPARE(partText(sent, u"file"_s), u"Facture 03-2024.PNG"_s);
        QCOMPARE(partText(sent, u"tx_id"_s), u"9004"_s);
        QCOMPARE(backend().requestsTo(u"POST"_s, kStore).size(), 0);
    }

    void pickerSearches_data()
    {
        QTest::addColumn<QVariant>("amount");
        QTest::addColumn<QList<qint64>>("order");
        QTest::newRow("no amount: the backend's order") << QVariant() << QList<qint64> { 1, 2, 3 };
        QTest::newRow("120: nearest first") << QVariant(120.0) << QList<qint64> { 2, 1, 3 };
    }
    void pickerSearches()
    {
        QFETCH(QVariant, amount);
        QFETCH(QList<qint64>, order);
        backend().setFault(u"GET"_s, kBankLines, bankLines({ line(1, 150), line(2, -119.5), line(3, 10) }));
        TestPageContext c(backend(), prefsPath());
        SupportingTxPickerState picker;
        // Set before the context, because `setContext` starts the search whose results are to be
        // ordered.
        picker.setAmountValue(amount);
        QSignalSpy searched(&picker, &SupportingTxPickerState::searched);
        picker.setContext(&c.context); // the picker's opening: its first search, asked once, without a term
        QVERIFY(searched.wait(10000));
        QCOMPARE(backend().requestsTo(u"GET"_s, kBankLines).size(), 1);
        QVERIFY(!backend().requestsTo(u"GET"_s, kBankLines).first().rawQuery.contains(u"q="_s));
        QList<qint64> ids;
        for (const SupportingTxCandidate& c : picker.results())
            ids.append(c.id);
        QCOMPARE(ids, order);
        // The amount text starts with "+" just for amounts of zero or more. Both cases occur: 150
        // comes first in the backend's order, -119.5 when 120 is matched.
        QCOMPARE(picker.resultRows().at(0).toMap().value(u"amountText"_s).toString().startsWith(u'+'), picker.results().first().amount >= 0);
    }

    void anOvertakenSearchIsDropped()
    {
        TestPageContext c(backend(), prefsPath());
        SupportingTxPickerState picker;
        QSignalSpy searched(&picker, &SupportingTxPickerState::searched);
        picker.setContext(&c.context);
        QVERIFY(searched.wait(10000)); // the opening search
        // Forgets the opening search, so the count below covers only the two that follow.
        searched.clear();
        // The first answers at once, the later one late: the later one is what shows.
        Fault late = Fault::delay(600);
        // Limits the delay to the request whose `q` is "second"; the "Lemaire" request isn't held
        // back and is answered while the other is pending.
        late.queryKey = u"q"_s;
        late.queryValue = u"second"_s;
        backend().setFault(u"GET"_s, kBankLines, late);
        picker.search(u"Lemaire"_s);
        picker.search(u"second"_s);
        QVERIFY(searched.wait(10000));
        // Two searches, one signal: the answer for "Lemaire" must be dropped silently. If it were
        // shown, the wait above would end on it, about 600 ms too early.
        QCOMPARE(searched.count(), 1);
        // The opening search, "Lemaire" and "second": an overtaken search is still sent, only its
        // answer is ignored.
        QCOMPARE(backend().requestsTo(u"GET"_s, kBankLines).size(), 3);
        QVERIFY(picker.results().isEmpty()); // nothing matches "second"
    }

    void pickerFailures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("signedOut");
        QTest::newRow("500 with its message") << Fault::json(500, QJsonObject { { u"message"_s, u"Banque indisponible"_s } }) << u"Banque indisponible"_s
                                              << false;
        // The answer is held back longer than the 500 ms limit the test gives its context for this
        // row, so the request gives up first. There is then no server message and the picker shows
        // its own text.
        QTest::newRow("time-out") << Fault::delay(TestLimits::beyond(500ms)) << u"Recherche impossible."_s << false;
        // A refused session ends it and leaves no message in the picker.
        QTest::newRow("401") << Fault::unauthorized() << QString() << true;
    }
    void pickerFailures()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, error);
        QFETCH(bool, signedOut);
        // No query filter here, so the fault meets the opening search as well as the one for "x".
        backend().setFault(u"GET"_s, kBankLines, fault);
        // The short limit is kept for the delayed row; the others get a generous one, so that a
        // slow machine doesn't turn a 500 or a 401 into a time-out.
        TestPageContext c(backend(), prefsPath(), fault.delayMs > 0 ? 500ms : TestLimits::generous);
        SupportingTxPickerState picker;
        picker.setContext(&c.context);
        QSignalSpy searched(&picker, &SupportingTxPickerState::searched);
        picker.search(u"x"_s);
        QVERIFY(searched.wait(10000));
        QCOMPARE(picker.error(), error);
        // An ended session leaves the picker as it is (loading) while the router leaves it.
        QCOMPARE(picker.loading(), signedOut);
        QCOMPARE(c.session.state() == SessionState::signedOut, signedOut);
    }

    // The bodies are compared as exact text. That works because `QJsonObject` keeps its keys
    // sorted: `classification`, `current_account_id`, `tx_id`.
    void linkForm_data()
    {
        QTest::addColumn<QString>("classification");
        QTest::addColumn<qint64>("account");
        QTest::addColumn<Fault>("answer");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("body");
        // Account 901 is selected here too, but a purchase must not send it.
        QTest::newRow("purchase") << u"purchase"_s << qint64(901) << Fault() << true << u"Justificatif lié à la transaction."_s
                                  << uR"({"classification":"purchase","tx_id":9004})"_s;
        QTest::newRow("current account") << u"current_account"_s << qint64(901) << Fault() << true << u"Justificatif lié à la transaction."_s
                                         << uR"({"classification":"current_account","current_account_id":901,"tx_id":9004})"_s;
        // An account id of 0 means none was picked, so the key is left out instead of being sent
        // as 0. The answer has no message, and the toast is then "Transaction liée et classée.".
        QTest::newRow("current account without one: not sent")
            << u"current_account"_s << qint64(0) << Fault::json(200, QJsonObject { { u"success"_s, true } }) << true << u"Transaction liée et classée."_s
            << uR"({"classification":"current_account","tx_id":9004})"_s;
        QTest::newRow("refused in a 200") << u"purchase"_s << qint64(0)
                                          << Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Déjà justifiée"_s } }) << false
                                          << u"Déjà justifiée"_s << uR"({"classification":"purchase","tx_id":9004})"_s;
    }
    void linkForm()
    {
        QFETCH(QString, classification);
        QFETCH(qint64, account);
        QFETCH(Fault, answer);
        QFETCH(bool, linked);
        QFETCH(QString, toast);
        QFETCH(QString, body);
        const QString path = u"/api/mobile/supporting-documents/801/link"_s;
        if (!answer.body.isEmpty())
            backend().setFault(u"POST"_s, path, answer);
        TestPageContext c(backend(), prefsPath());
        SupportingLinkFormState form;
        SupportingDocument document;
        document.id = 801;
        form.setDocument(document);
        form.setContext(&c.context);
        QVERIFY(!form.canSubmit());
        // The check on the number of requests further down proves this call harmless: only the
        // later submission may be recorded.
        form.submit(); // nothing chosen: nothing sent
        form.choose(candidate(9004));
        QVERIFY(form.canSubmit());
        form.setAccountIdValue(account);
        form.setClassification(classification);
        QSignalSpy finished(&form, &SupportingLinkFormState::submitFinished);
        QSignalSpy linkedSpy(&form, &SupportingLinkFormState::linked);
        form.submit();
        // The form is busy as soon as `submit` returns, before any answer, which keeps a second
        // click from sending the link twice.
        QVERIFY(form.busy());
        QVERIFY(finished.wait(10000));
        QCOMPARE(linkedSpy.count() == 1, linked);
        QCOMPARE(lastToast(), toast);
        // After a success the form stays busy, so it can't be submitted again; after a refusal it
        // is released for another attempt.
        QCOMPARE(form.busy(), linked);
        const QList<RecordedRequest> sent = backend().requestsTo(u"POST"_s, path);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QString::fromUtf8(sent.first().body), body);
        // "Retirer" empties the choice.
        form.choose(QVariant());
        // A null choice brings the id back to 0, the value for "nothing chosen".
        QCOMPARE(form.chosenId(), 0);
    }

    void accountSelectsSearchPastEight_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("searchable");
        QTest::newRow("8") << 8 << false;
        QTest::newRow("9") << 9 << true;
    }
    void accountSelectsSearchPastEight()
    {
        QFETCH(int, count);
        QFETCH(bool, searchable);
        // Default accounts are enough, since only their number matters; no context or backend is
        // needed either.
        QList<CurrentAccount> accounts(count);
        SupportingLinkFormState form;
        form.setAccounts(accounts);
        QCOMPARE(form.accountsSearchable(), searchable);
        // The select offers one entry more than there are accounts.
        QCOMPARE(form.accountOptions().size(), count + 1);
    }

    void accountForm_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("counterparty");
        QTest::addColumn<Fault>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("toast");
        QTest::newRow("saved") << u" Gérant "_s << u" Camille "_s << Fault() << true << u"Compte courant créé."_s;
        QTest::newRow("blank counterparty refused") << u"Gérant"_s << u"   "_s << Fault() << false << QString();
        // Refused with no message in the answer, so the toast falls back to "Erreur".
        QTest::newRow("refused in a 200") << u"Gérant"_s << u"Camille"_s << Fault::json(200, QJsonObject { { u"success"_s, false } }) << false << u"Erreur"_s;
    }
    void accountForm()
    {
        QFETCH(QString, label);
        QFETCH(QString, counterparty);
        QFETCH(Fault, answer);
        QFETCH(bool, saved);
        QFETCH(QString, toast);
        const QString path = u"/api/mobile/supporting-documents/accounts"_s;
        if (!answer.body.isEmpty())
            backend().setFault(u"POST"_s, path, answer);
        TestPageContext c(backend(), prefsPath());
        CurrentAccountFormState form;
        form.setContext(&c.context);
        form.setLabel(label);
        form.setCounterparty(counterparty);
        form.setNotes(u"  "_s);
        // The blank counterparty must raise no toast; that row compares with this text, as an
        // earlier test may have left one.
        const QString before = lastToast();
        QSignalSpy finished(&form, &CurrentAccountFormState::submitFinished);
        QSignalSpy savedSpy(&form, &CurrentAccountFormState::saved);
        form.submit();
        // A field refused by the form itself can finish inside `submit`, before `wait` begins; the
        // count catches that case.
        QVERIFY(finished.count() > 0 || finished.wait(10000));
        QCOMPARE(savedSpy.count() == 1, saved);
        QCOMPARE(lastToast(), toast.isEmpty() ? before : toast);
        const QList<RecordedRequest> sent = backend().requestsTo(u"POST"_s, path);
        if (counterparty.trimmed().isEmpty()) {
            QCOMPARE(form.counterpartyError(), u"Contrepartie requise"_s);
            QCOMPARE(form.labelError(), QString());
            QCOMPARE(sent.size(), 0);
            // Nothing was sent, so there is no first request for the checks below to read.
            return;
        }
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(sent.first().body).object();
        QCOMPARE(body.value(u"label"_s).toString(), label.trimmed());
        QCOMPARE(body.value(u"counterparty_name"_s).toString(), counterparty.trimmed());
        // Blank notes may be left out or sent as null, but never as text.
        QVERIFY(!body.contains(u"notes"_s) || body.value(u"notes"_s).isNull());
        // As with the link form, a success leaves `saving` on and a refusal turns it off.
        QCOMPARE(form.saving(), saved);
    }
};

ORVANTIS_TEST_MAIN(TestSupportingForms)
} // namespace tst_supporting_forms
#include "tst_supporting_forms.moc"
