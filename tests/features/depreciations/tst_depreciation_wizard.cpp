// The depreciation wizard against the stand-in: the first search, the latest search winning, the excluded purchases,
// the line amounts read exactly (quantity 0, "12,5", discounts, a negative total), choosing a document and a line,
// the prefill rules, the checks of the cost and description, the body with and without a document and line, and
// the create answers (created, refused in a 200, 422, 401).

#include "await.h"
#include "core/app_session.h"
#include "features/depreciations/depreciation_wizard_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The purchases list. The lines of one document are found under the same path, as in "/18/lines",
// so a fault on one of the two addresses leaves the other alone.
const QString kDocumentsPath = u"/api/mobile/documents"_s;

// Two ways to begin: start() returns at once, for tests that do not care about the search, and
// open() waits until the first search has ended. Inputs such as setExcluded() and setPrefill()
// come before either, because they are applied when the context is given.
struct WizardFixture : PageFixture<DepreciationWizardState> {
    using PageFixture::PageFixture;
    /** Gives the context, its inputs set: the prefill applies and the first search runs. */
    void start() { state->setContext(&context); }
    /** Gives the context and waits for the first search. */
    bool open() { return openUntil(&DepreciationWizardState::searched); }
    // Shows the options as the user reads them, in list order.
    QStringList labels() const
    {
        QStringList out;
        for (const DepDocOption& o : state->options())
            out.append(o.label());
        return out;
    }
};

// Builds a line as the server could send it. The id may be missing, and `raw` holds fields of the
// JSON that have no member set here, such as "amount", which readLines() prefers to the sale
// price.
DocumentLine wizardLine(std::optional<qint64> id, const QString& title, double quantity, double price, double discount, const QJsonObject& raw = {})
{
    DocumentLine line;
    line.id = id;
    line.productName = title;
    line.quantity = quantity;
    line.salePrice = price;
    line.discount = discount;
    line.raw = raw;
    return line;
}

} // namespace

// Most tests follow the wizard's own path: search, choose a document, perhaps a line, fill in the
// form, save, then look at the recorded POST body or the last toast. The rules for lines and
// options are tested directly through readLines() and readOptions(), without a fixture.
class TestDepreciationWizard : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Only serves as the host the toasts are attached to, so that messages can be read without a
    // window.
    QObject m_toastHost;
    int m_prefs = 0;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        // The toasts are one shared instance for the whole process, so the host is attached once,
        // before any test reads the last message.
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    // Undone while m_toastHost still exists, since the shared toasts outlive this object's
    // members.
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    void init()
    {
        m_backend.clearFaults();
        // Requests are cleared as well as faults, so a lookup with last() finds a request of the
        // current test.
        m_backend.clearRequests();
    }

    void firstSearchListsThePurchasesNotDepreciated()
    {
        WizardFixture f(m_backend, prefsPath());
        // Given before open(), so the very first list already leaves these purchases out.
        f.state->setExcluded({ 18, 21 });
        QVERIFY(f.open());
        const RecordedRequest sent = m_backend.requestsTo(u"GET"_s, kDocumentsPath).last();
        // The raw text is compared whole, so the order of the parameters counts, and no "search"
        // key may appear while nothing has been typed.
        QCOMPARE(sent.rawQuery, u"document_type_id=7&limit=20&offset=0"_s);
        // Without this check an empty list would pass the loop below without testing anything.
        QVERIFY(!f.labels().isEmpty());
        for (const DepDocOption& o : f.state->options()) {
            QVERIFY(o.id != 18 && o.id != 21);
            QVERIFY(o.amount >= 0);
        }
        QCOMPARE(f.state->step(), 1);
    }

    void latestSearchWins()
    {
        WizardFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // The first search is slow: the second answers first, and the first is then dropped.
        m_backend.setFault(u"GET"_s, kDocumentsPath,
            Fault { .status = 200, .delayMs = 800, .passThrough = true, .times = 1, .queryKey = u"search"_s, .queryValue = u"AT-26"_s });
        // Created after open(), so the first search of the wizard is not counted.
        QSignalSpy searched(f.state.get(), &DepreciationWizardState::searched);
        // Neither task is awaited, which leaves both requests under way at the same time.
        f.state->searchTask(u"AT-26"_s);
        f.state->searchTask(u"HY/2026"_s);
        QVERIFY(searched.wait(10000));
        // 1500 ms is longer than the 800 ms delay, so the old answer has had time to arrive. It
        // must not emit the signal a second time.
        QVERIFY(!searched.wait(1500));
        QVERIFY(!f.labels().isEmpty());
        for (const QString& label : f.labels())
            QVERIFY2(label.startsWith(u"HY/2026"_s), qPrintable(label));
    }

    void failedSearchShowsNothing()
    {
        WizardFixture f(m_backend, prefsPath());
        m_backend.setFault(u"GET"_s, kDocumentsPath, Fault::json(500, QJsonObject {}));
        // The search reports its end on a failure too; otherwise open() would run into its time
        // limit.
        QVERIFY(f.open());
        QVERIFY(f.state->options().isEmpty());
        // The busy flag must drop on failure as well, or the page would seem to search for ever.
        QVERIFY(!f.state->searching());
    }

    // "amounts" holds the amount of each line that can be chosen, "total" the sum over all lines.
    // The two differ on purpose in the last rows.
    void lineAmounts_data()
    {
        QTest::addColumn<QList<DocumentLine>>("lines");
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<QString>("total");
        // A quantity of 0 would make the line worth nothing; taken as 1 it gives 1 × 249.99.
        QTest::newRow("quantity 0 counts as 1") << QList<DocumentLine> { wizardLine(1, u"Écran"_s, 0, 249.99, 0) } << QList<double> { 249.99 } << u"249.99"_s;
        // The raw amount wins over the sale price of 99, and its comma is read as a decimal point:
        // 4 × 12.5 = 50.00.
        QTest::newRow("amount text with a comma") << QList<DocumentLine> { wizardLine(1, u"Vis"_s, 4, 99, 0, { { u"amount"_s, u"12,5"_s } }) }
                                                  << QList<double> { 50.0 } << u"50.00"_s;
        // An amount that is present but cannot be read gives 0; the sale price of 99 is not used
        // in its place.
        QTest::newRow("amount unreadable") << QList<DocumentLine> { wizardLine(1, u"Vis"_s, 4, 99, 0, { { u"amount"_s, u"n/a"_s } }) } << QList<double> { 0.0 }
                                           << u"0.00"_s;
        // The discount is a percentage: 3 × 0.1 = 0.3, less 10 %, is 0.27.
        QTest::newRow("discount") << QList<DocumentLine> { wizardLine(1, u"Bureau"_s, 3, 0.1, 10) } << QList<double> { 0.27 } << u"0.27"_s;
        // The option shows 1200 without its sign, but the total keeps it: 1000 - 1200 = -200.
        QTest::newRow("a credit line") << QList<DocumentLine> { wizardLine(1, u"Machine"_s, 1, 1000, 0), wizardLine(2, u"Reprise"_s, -1, 1200, 0) }
                                       << QList<double> { 1000.0, 1200.0 } << u"-200.00"_s;
        // A line without an id cannot be chosen, so only the 85 is offered, yet its 15 still
        // counts in the document's total: 15 + 85 = 100.
        QTest::newRow("a line without id counts") << QList<DocumentLine> { wizardLine(std::nullopt, u"Port"_s, 1, 15, 0), wizardLine(3, u"Caisse"_s, 1, 85, 0) }
                                                  << QList<double> { 85.0 } << u"100.00"_s;
    }
    void lineAmounts()
    {
        QFETCH(QList<DocumentLine>, lines);
        QFETCH(QList<double>, amounts);
        QFETCH(QString, total);
        // One pass gives both results, the options and the exact sum, so they always come from the
        // same lines.
        const auto [options, sum] = DepreciationWizardState::readLines(lines);
        QList<double> read;
        for (const DepLineOption& o : options)
            read.append(o.amount);
        QCOMPARE(read, amounts);
        // Compared as text with two decimals, which also checks the sign and the trailing zeros.
        QCOMPARE(sum.toFixed(2), total);
    }

    void lineLabels()
    {
        // A title of spaces counts as missing, and the trimmed description takes its place. The
        // second line has neither, so its id makes the label.
        DocumentLine described = wizardLine(5, u"  "_s, 1, 1, 0);
        described.description = u"  Description seule "_s;
        const auto [options, sum] = DepreciationWizardState::readLines({ described, wizardLine(6, QString(), 1, 1, 0) });
        QCOMPARE(options.at(0).label, u"Description seule"_s);
        QCOMPARE(options.at(1).label, u"Ligne #6"_s);
    }

    void optionsOfASearch()
    {
        // One document without a number and one with it. The first must be named after its id,
        // "Doc #4", so that it can still be told apart in the list.
        DocumentSummary numbered;
        numbered.id = 4;
        // A negative total is offered as a positive cost: -350.5 becomes 350.5.
        numbered.total = -350.5;
        numbered.customerName = u"  Client "_s;
        numbered.raw = QJsonObject { { u"notes"_s, u"Écran de l'accueil"_s } };
        DocumentSummary bare;
        bare.id = 9;
        bare.documentNumber = u"F-9"_s;
        // The name after the number comes from the customer name in one document and from the
        // company in the other, trimmed in both.
        bare.company = u" Fournisseur "_s;
        // The excluded id 7 matches neither document, so both stay; the last check excludes both
        // and must give an empty list.
        const QList<DepDocOption> options = DepreciationWizardState::readOptions({ numbered, bare }, { 7 });
        QCOMPARE(options.at(0).number, u"Doc #4"_s);
        QCOMPARE(options.at(0).label(), u"Doc #4 · Client"_s);
        QCOMPARE(options.at(0).amount, 350.5);
        QCOMPARE(options.at(0).notes, std::optional<QString>(u"Écran de l'accueil"_s));
        QCOMPARE(options.at(1).label(), u"F-9 · Fournisseur"_s);
        QCOMPARE(DepreciationWizardState::readOptions({ numbered, bare }, { 4, 9 }).size(), 0);
    }

    // Goes through the whole path: choose the purchase, take its total as the cost, narrow it to
    // one line, go back to the whole document, choose the line again and save.
    void choosingADocumentAndALine()
    {
        // The lines are worth 10 × 14.9 = 149 and 2 × 62 less 50 % = 62, so the document comes to
        // 211.
        m_backend.setFault(u"GET"_s, kDocumentsPath + u"/18/lines"_s,
            Fault::json(200,
                QJsonObject { { u"data"_s,
                    QJsonArray { QJsonObject { { u"id"_s, 1026 }, { u"product_name"_s, u"Papier"_s }, { u"quantity"_s, 10 }, { u"sale_price"_s, 14.9 } },
                        QJsonObject { { u"id"_s, 1027 }, { u"product_name"_s, u"Cartouches"_s }, { u"quantity"_s, 2 }, { u"sale_price"_s, 62 },
                            { u"discount"_s, 50 } } } } }));
        WizardFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QSignalSpy lines(f.state.get(), &DepreciationWizardState::linesLoaded);
        f.state->selectDoc(18);
        // Both checks run before any answer can arrive: the lines section has to appear while it
        // is still loading.
        QVERIFY(f.state->linesLoading());
        QVERIFY(f.state->showLines());
        QVERIFY(lines.wait(10000));
        QCOMPARE(f.state->lines().size(), 2);
        QCOMPARE(f.state->docTotal(), 211.0);
        // The cost field is filled with the total, written with a point and two decimals.
        QCOMPARE(f.state->property("costText").toString(), u"211.00"_s);
        QVERIFY(!f.state->property("name").toString().isEmpty()); // the purchase's notes, supplier or label
        // Emptied first, so the name found after selectLine() can only come from the line.
        f.state->setProperty("name", QString());
        f.state->selectLine(1027);
        QCOMPARE(f.state->property("costText").toString(), u"62.00"_s);
        QCOMPARE(f.state->property("name").toString(), u"Cartouches"_s);
        // An empty variant means no line: the cost goes back from the line's 62.00 to the
        // document's 211.00.
        f.state->selectLine(QVariant());
        QCOMPARE(f.state->property("costText").toString(), u"211.00"_s);
        f.state->selectLine(1027);
        // Typed again with a comma, to show that the body carries a number and not the text of the
        // field.
        f.state->setProperty("costText", u"62,00"_s);
        m_backend.clearRequests();
        QSignalSpy finished(f.state.get(), &DepreciationWizardState::finished);
        f.state->save();
        QVERIFY(finished.wait(10000));
        const QJsonObject body = QJsonDocument::fromJson(m_backend.requestsTo(u"POST"_s, u"/api/mobile/depreciations"_s).last().body).object();
        QCOMPARE(body.value(u"document_id"_s).toInteger(), 18);
        QCOMPARE(body.value(u"document_line_id"_s).toInteger(), 1027);
        QCOMPARE(body.value(u"acquisition_cost"_s).toDouble(), 62.0);
        // The residual value was never filled in and is sent as 0, while the untouched notes are
        // left out of the body altogether.
        QCOMPARE(body.value(u"residual_value"_s).toDouble(), 0.0);
        QVERIFY(!body.contains(u"notes"_s));
        QCOMPARE(lastToastMessage(), u"Amortissement créé avec succès"_s);
    }

    void aStaleLinesAnswerIsIgnored()
    {
        // Only the lines of document 18 are late; those of 19 answer at normal speed, so the
        // answers arrive in the opposite order to the choices.
        m_backend.setFault(u"GET"_s, kDocumentsPath + u"/18/lines"_s, Fault::delay(800));
        WizardFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QSignalSpy lines(f.state.get(), &DepreciationWizardState::linesLoaded);
        f.state->selectDoc(18);
        f.state->selectDoc(19);
        QVERIFY(lines.wait(10000));
        // Waits past the 800 ms delay: the lines of 18 arrive now, when 19 is already selected,
        // and must not be reported.
        QVERIFY(!lines.wait(1500));
        QCOMPARE(f.state->selectedDocIdValue().toLongLong(), 19);
        QCOMPARE(lines.count(), 1);
    }

    void prefillRules_data()
    {
        QTest::addColumn<std::optional<qint64>>("documentId");
        QTest::addColumn<QString>("category");
        QTest::addColumn<qint64>("life");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("expectedCategory");
        QTest::addColumn<int>("expectedLife");
        // A prefill with a document has nothing left to search for, so the wizard opens on step 2.
        // A known category and a life above 0 are kept.
        QTest::newRow("with a document") << std::optional<qint64>(21) << u"equipment"_s << qint64(6) << 2 << u"equipment"_s << 6;
        // Without a document the wizard opens on step 1. The unknown "boat" and the life of 0 are
        // replaced by the defaults, it_equipment and 5 years.
        QTest::newRow("without document, unknown category, life 0") << std::optional<qint64>() << u"boat"_s << qint64(0) << 1 << u"it_equipment"_s << 5;
    }
    void prefillRules()
    {
        QFETCH(std::optional<qint64>, documentId);
        QFETCH(QString, category);
        QFETCH(qint64, life);
        QFETCH(int, step);
        QFETCH(QString, expectedCategory);
        QFETCH(int, expectedLife);
        DepreciationPrefill prefill;
        prefill.documentId = documentId;
        prefill.documentLabel = u"HY/2026/1187 · Imprimerie Hayoit"_s;
        prefill.name = u"Massicot"_s;
        prefill.acquisitionCost = 1850.5;
        prefill.date = QDateTime(QDate(2026, 11, 4), QTime(0, 0));
        prefill.category = category;
        prefill.usefulLifeYears = life;
        WizardFixture f(m_backend, prefsPath());
        DepreciationWizardState& wizard = *f.state;
        // Has to come before start(), which is when the prefill is applied to the form.
        wizard.setPrefill(prefill);
        f.start();
        QCOMPARE(wizard.step(), step);
        QCOMPARE(wizard.category(), expectedCategory);
        QCOMPARE(wizard.usefulLifeYears(), expectedLife);
        // The label is kept in both rows, even in the one without a document id.
        QCOMPARE(wizard.docLabel(), u"HY/2026/1187 · Imprimerie Hayoit"_s);
        QCOMPARE(wizard.property("costText").toString(), u"1850.50"_s);
        QCOMPARE(wizard.draft().acquisitionDate.date(), QDate(2026, 11, 4));
        // The prefill has a single date, and it fills both the acquisition date and the start of
        // the depreciation.
        QCOMPARE(wizard.draft().startDate.date(), QDate(2026, 11, 4));
        QCOMPARE(wizard.draft().documentId, documentId);
        QStringList choices;
        for (const QVariant& c : wizard.lifeChoices())
            choices.append(c.toMap().value(u"label"_s).toString());
        // The six years of the prefill must be among the choices, in their place between 5 and 7,
        // or the form could not show the value it holds.
        if (expectedLife == 6)
            QCOMPARE(choices,
                QStringList({ u"3 ans"_s, u"4 ans"_s, u"5 ans"_s, u"6 ans"_s, u"7 ans"_s, u"10 ans"_s, u"15 ans"_s, u"20 ans"_s, u"25 ans"_s, u"33 ans"_s }));
    }

    void checks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("error");
        const QString costError = u"Indiquez le coût d'acquisition (HT)."_s;
        QTest::newRow("no description") << u"  "_s << u"100"_s << u"La description du bien est obligatoire."_s;
        // A text with both a point and a comma is refused instead of being guessed at.
        QTest::newRow("grouped cost unreadable") << u"Écran"_s << u"1.234,56"_s << costError;
        QTest::newRow("0") << u"Écran"_s << u"0"_s << costError;
        // Above zero but less than one cent, so it is refused just like 0; costsAccepted() shows
        // that 0,01 goes through.
        QTest::newRow("0,001") << u"Écran"_s << u"0,001"_s << costError;
        QTest::newRow("empty") << u"Écran"_s << QString() << costError;
    }
    void checks()
    {
        QFETCH(QString, name);
        QFETCH(QString, cost);
        QFETCH(QString, error);
        WizardFixture f(m_backend, prefsPath());
        // Does not wait for the search: the checks depend only on the form.
        f.start();
        f.state->setProperty("name", name);
        f.state->setProperty("costText", cost);
        m_backend.clearRequests();
        // The task is awaited to its end, so the error is set and any request would already be
        // recorded when the checks run.
        await(f.state->saveTask());
        QCOMPARE(f.state->saveError(), error);
        // The checks must stop the save before anything is sent.
        QVERIFY(m_backend.requestsTo(u"POST"_s, u"/api/mobile/depreciations"_s).isEmpty());
    }

    void costsAccepted_data()
    {
        QTest::addColumn<QString>("cost");
        QTest::addColumn<double>("sent");
        QTest::newRow("comma") << u"1234,56"_s << 1234.56;
        QTest::newRow("point") << u"1234.56"_s << 1234.56;
        QTest::newRow("0,01") << u"0,01"_s << 0.01;
    }
    void costsAccepted()
    {
        QFETCH(QString, cost);
        QFETCH(double, sent);
        WizardFixture f(m_backend, prefsPath());
        f.start();
        // Manual entry means no purchase is linked, so neither document_id nor document_line_id
        // may appear in the body.
        f.state->setManual(true);
        f.state->setProperty("name", u"  Écran  "_s);
        f.state->setProperty("costText", cost);
        // A residual value that cannot be read does not stop the save, unlike the cost: it is sent
        // as 0.
        f.state->setProperty("residualText", u"abc"_s);
        // Notes made only of spaces count as none, and the key is left out.
        f.state->setProperty("notes", u"  "_s);
        m_backend.clearRequests();
        await(f.state->saveTask());
        QCOMPARE(f.state->saveError(), QString());
        const QJsonObject body = QJsonDocument::fromJson(m_backend.requestsTo(u"POST"_s, u"/api/mobile/depreciations"_s).last().body).object();
        // QCOMPARE compares doubles with a small tolerance, so 1234.56 does not depend on the last
        // bit after its way through JSON.
        QCOMPARE(body.value(u"acquisition_cost"_s).toDouble(), sent);
        QCOMPARE(body.value(u"name"_s).toString(), u"Écran"_s);
        QCOMPARE(body.value(u"residual_value"_s).toDouble(), 0.0);
        // Category, method and life were never touched here: these are the values a new form
        // starts with.
        QCOMPARE(body.value(u"category"_s).toString(), u"it_equipment"_s);
        QCOMPARE(body.value(u"depreciation_method"_s).toString(), u"linear"_s);
        QCOMPARE(body.value(u"useful_life_years"_s).toInt(), 5);
        QVERIFY(!body.contains(u"document_id"_s));
        QVERIFY(!body.contains(u"document_line_id"_s));
        QVERIFY(!body.contains(u"notes"_s));
    }

    void manualDropsTheDocument()
    {
        DepreciationPrefill prefill;
        prefill.documentId = 21;
        prefill.documentLabel = u"HY"_s;
        WizardFixture f(m_backend, prefsPath());
        DepreciationWizardState& wizard = *f.state;
        wizard.setPrefill(prefill);
        f.start();
        QCOMPARE(wizard.draft().documentId, std::optional<qint64>(21));
        // Switching to manual entry after a prefill must clear the document id, or the asset would
        // be saved against a purchase the user has turned away from.
        wizard.setManual(true);
        QCOMPARE(wizard.draft().documentId, std::nullopt);
    }

    void createFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("toast");
        // The refusal text may come under "message" or, as in the next row, under "error". Either
        // one marks a failure in spite of the status 200.
        QTest::newRow("refusal in a 200") << 200 << QByteArray(R"({"success":false,"message":"Bien déjà amorti"})") << u"Bien déjà amorti"_s;
        QTest::newRow("error key in a 200") << 200 << QByteArray(R"({"error":"Quota atteint"})") << u"Quota atteint"_s;
        QTest::newRow("422") << 422 << QByteArray(R"({"message":"La durée est invalide."})") << u"La durée est invalide."_s;
        // Even a 201 is not believed when its body cannot be read; as the server gives no usable
        // text, a fixed message is shown.
        QTest::newRow("malformed") << 201 << QByteArray("{") << u"La réponse du serveur est illisible."_s;
    }
    void createFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        m_backend.setFault(u"POST"_s, u"/api/mobile/depreciations"_s, Fault::raw(status, body));
        WizardFixture f(m_backend, prefsPath());
        f.start();
        f.state->setProperty("name", u"Écran"_s);
        f.state->setProperty("costText", u"100"_s);
        QSignalSpy finished(f.state.get(), &DepreciationWizardState::finished);
        await(f.state->saveTask());
        // finished stands for a successful create, so it must not be emitted here.
        QCOMPARE(finished.count(), 0);
        // The flag has to drop so that the user can try again, with the name typed earlier still
        // in the form.
        QVERIFY(!f.state->saving());
        QCOMPARE(lastToastMessage(), toast);
        QCOMPARE(f.state->property("name").toString(), u"Écran"_s);
    }

    void unauthorizedCreateExpires()
    {
        m_backend.setFault(u"POST"_s, u"/api/mobile/depreciations"_s, Fault::unauthorized());
        WizardFixture f(m_backend, prefsPath());
        f.start();
        f.state->setProperty("name", u"Écran"_s);
        f.state->setProperty("costText", u"100"_s);
        await(f.state->saveTask());
        // Polled, since the session may end after the save task has finished.
        QTRY_VERIFY(f.session.state() == SessionState::signedOut);
    }
};

ORVANTIS_TEST_MAIN(TestDepreciationWizard)
#include "tst_depreciation_wizard.moc"
