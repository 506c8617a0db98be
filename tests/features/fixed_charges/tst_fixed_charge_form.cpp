// The fixed charge form's state against the stand-in: the start values (new, edit with unknown keys, suggestion),
// the checks of the four fields, the exact body (nulls kept, "status" only when editing), the choice lists, and
// the save with its answers: created, updated, 404 web-only, 422 message, 401 ending the session, a refusal in a
// 200, a time-out.

#include "core/app_session.h"
#include "features/fixed_charges/fixed_charge_form_state.h"
#include "features/fixed_charges/fixed_charge_looks.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Creating posts to this path; an update puts to it with the id appended, as in /3.
const QString kFormChargesPath = u"/api/mobile/fixed-charges"_s;

// Unlike a page that loads on construction, the form gets its context only in start(), which
// leaves room to set a charge, a suggestion or suppliers first. These have to be set before it, as
// the start values are applied there.
struct FormFixture : PageFixture<FixedChargeFormState> {
    // A second name for the base's state, not a second form; the base is constructed first, so the
    // reference has something to bind to.
    std::unique_ptr<FixedChargeFormState>& form = state;

    using PageFixture::PageFixture;
    /** Gives the form its context, its inputs set: the start values apply and the choice lists load. */
    void start() { form->setContext(&context); }
    /** Opens the form and waits for its choice lists (three, or two when suppliers were given). */
    bool open(int lists)
    {
        // Listens before start(), so that no list can be missed however early it arrives.
        QSignalSpy loaded(form.get(), &FixedChargeFormState::choicesLoaded);
        start();
        // wait() returns at the next signal, so the count is looked at again after each one; at
        // worst 50 waits of 200 ms give up after 10 seconds.
        for (int i = 0; i < 50 && loaded.count() < lists; ++i)
            loaded.wait(200);
        return loaded.count() >= lists;
    }
    /** Submits and waits for the save to end (finished, or back to editing). */
    bool save()
    {
        QSignalSpy finished(form.get(), &FixedChargeFormState::finished);
        form->submit();
        // submit() enters the saving state at once or not at all, so false here means that no save
        // was started, for example because a field is invalid.
        if (!form->saving())
            return false;
        // A success emits finished, but a failure only goes back to editing. The wait is therefore
        // cut into slices of 100 ms, after each of which saving() is looked at again, for 10
        // seconds at most.
        for (int i = 0; i < 100 && form->saving() && finished.isEmpty(); ++i)
            finished.wait(100);
        // True says only that the save has ended. Whether it succeeded is for the caller to check,
        // with its own spy or with submitError().
        return !form->saving() || !finished.isEmpty();
    }
};

// A stored charge that the form cannot take over as it is: two values outside its choices and one
// payment type no longer in the list.
FixedCharge formCharge()
{
    FixedCharge charge;
    charge.id = 3;
    charge.name = u"Internet et téléphonie"_s;
    charge.amount = 1234.5;
    charge.frequency = u"weekly"_s; // not a key of the form
    charge.status = u"archived"_s; // neither
    charge.dayOfMonth = 12;
    charge.supplierId = 202;
    charge.paymentTypeId = 999; // no longer offered
    charge.startDate = QDateTime(QDate(2025, 6, 12), QTime(0, 0));
    return charge;
}

} // namespace

class TestFixedChargeForm : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    QObject m_toastHost;
    int m_prefs = 0;

    // createAndUpdate() takes two files from this, one for each of its forms.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    void init()
    {
        m_backend.clearFaults();
        // suppliersGivenAreNotReloaded() expects no supplier request at all, so those of earlier
        // forms must be gone.
        m_backend.clearRequests();
    }

    void newFormStartsEmptyAndLoadsItsLists()
    {
        FormFixture f(m_backend, prefsPath());
        // The three lists are suppliers, payment types and bank accounts.
        QVERIFY(f.open(3));
        QVERIFY(!f.form->isEdit());
        QCOMPARE(f.form->frequency(), u"monthly"_s);
        QCOMPARE(f.form->category(), QString());
        QCOMPARE(f.form->supplierItems().size(), 12); // "Sélectionner un fournisseur" and the eleven not archived
        QCOMPARE(f.form->supplierItems().first().toMap().value(u"label"_s), u"Sélectionner un fournisseur"_s);
        QVERIFY(f.form->paymentTypeItems().size() > 1);
        QVERIFY(f.form->bankAccountItems().size() > 1);
        // Entry 0 is not a bank account but the empty choice, so the first account is at 1; the
        // size check above makes that index valid.
        QCOMPARE(f.form->bankAccountItems().at(1).toMap().value(u"label"_s).toString().contains(u" · "_s), true);
        // validate() both returns the verdict and fills the error texts read below. The day is
        // optional, so leaving it empty gives no error.
        QVERIFY(!f.form->validate());
        QCOMPARE(f.form->nameError(), u"Le libellé est requis."_s);
        QCOMPARE(f.form->amountError(), u"Le montant doit être supérieur ou égal à 0,01."_s);
        QCOMPARE(f.form->dayError(), QString());
    }

    void suppliersGivenAreNotReloaded()
    {
        FormFixture f(m_backend, prefsPath());
        Supplier one;
        one.id = 201;
        one.company = u"Papeterie Collignon"_s;
        // Given before the form is opened: the supplier request would otherwise already be on its
        // way.
        f.form->setSuppliers({ one });
        QVERIFY(f.open(2));
        // The given supplier and the "none" choice that the form puts in front.
        QCOMPARE(f.form->supplierItems().size(), 2);
        QVERIFY(m_backend.requestsTo(u"GET"_s, u"/api/mobile/suppliers"_s).isEmpty());
    }

    void validation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QStringList>("errors"); // name, amount, day, end
        const QStringList none { QString(), QString(), QString(), QString() };
        const QString amountError = u"Le montant doit être supérieur ou égal à 0,01."_s;
        QTest::newRow("comma decimal") << u"Loyer"_s << u"1234,56"_s << u""_s << QDate() << QDate() << none;
        // A dot as thousands separator is refused, with the same message as an amount that is too
        // small, rather than read as some other number.
        QTest::newRow("grouped is unreadable") << u"Loyer"_s << u"1.234,56"_s << u""_s << QDate() << QDate()
                                               << QStringList { QString(), amountError, QString(), QString() };
        QTest::newRow("0,001 too small") << u"Loyer"_s << u"0,001"_s << u""_s << QDate() << QDate()
                                         << QStringList { QString(), amountError, QString(), QString() };
        QTest::newRow("day 0") << u"Loyer"_s << u"10"_s << u"0"_s << QDate() << QDate()
                               << QStringList { QString(), QString(), u"Jour entre 1 et 31."_s, QString() };
        QTest::newRow("day 32") << u"Loyer"_s << u"10"_s << u"32"_s << QDate() << QDate()
                                << QStringList { QString(), QString(), u"Jour entre 1 et 31."_s, QString() };
        // The upper limit itself is accepted, and the blanks around it are trimmed first.
        QTest::newRow("day 31") << u"Loyer"_s << u"10"_s << u" 31 "_s << QDate() << QDate() << none;
        QTest::newRow("same start and end") << u"Loyer"_s << u"10"_s << u""_s << QDate(2025, 3, 1) << QDate(2025, 3, 1) << none;
        // One day too early is enough for the error; the row above shows that an equal date is
        // still accepted.
        QTest::newRow("end before start") << u"Loyer"_s << u"10"_s << u""_s << QDate(2025, 3, 1) << QDate(2025, 2, 28)
                                          << QStringList { QString(), QString(), QString(),
                                                 u"La date de fin doit être postérieure ou égale à la date de début."_s };
        // One character over the limit of 255.
        QTest::newRow("256 characters") << QString(256, u'x') << u"10"_s << u""_s << QDate() << QDate()
                                        << QStringList { u"255 caractères maximum."_s, QString(), QString(), QString() };
        // The name is trimmed before it is checked, so blanks count as empty.
        QTest::newRow("spaces only") << u"   "_s << u"10"_s << u""_s << QDate() << QDate()
                                     << QStringList { u"Le libellé est requis."_s, QString(), QString(), QString() };
    }
    void validation()
    {
        QFETCH(QString, name);
        QFETCH(QString, amount);
        QFETCH(QString, day);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QStringList, errors);
        // Without context or fixture: the checks are local, need no answer from the backend and do
        // not wait for the choice lists.
        FixedChargeFormState form;
        form.setProperty("name", name);
        form.setProperty("amountText", amount);
        form.setProperty("dayText", day);
        // An invalid QDate in a row stands for a field left alone, so the setter is not called at
        // all.
        if (start.isValid())
            form.setStartDateValue(start);
        if (end.isValid())
            form.setEndDateValue(end);
        // Ties the verdict to the texts both ways: a row with an error must be refused, and a row
        // without one must be accepted.
        QCOMPARE(form.validate(), errors == QStringList({ QString(), QString(), QString(), QString() }));
        QCOMPARE(QStringList({ form.nameError(), form.amountError(), form.dayError(), form.endDateError() }), errors);
    }

    void newBodyKeepsNullsWithoutStatus()
    {
        FormFixture f(m_backend, prefsPath());
        FixedChargeFormState& form = *f.form;
        // start() instead of open(): the body is built from the fields, so the choice lists need
        // not have arrived.
        f.start();
        form.setProperty("name", u"  Loyer bureau "_s);
        form.setProperty("amountText", u"1234,56"_s);
        const QJsonObject body = form.payload();
        // QJsonObject keeps its keys sorted, so the compact text is stable and can be compared
        // whole. That catches a missing null or an extra key, which single lookups would miss.
        // "1234,56" becomes the number 1234.56, and the name loses its outer blanks.
        QCOMPARE(QJsonDocument(body).toJson(QJsonDocument::Compact),
            QByteArray(
                R"({"amount":1234.56,"bank_account_id":null,"category":null,"day_of_month":null,"description":null,"end_date":null,"frequency":"monthly",)"
                R"("name":"Loyer bureau","payment_type_id":null,"start_date":null,"supplier_id":null})"));
    }

    void editStartsFromTheCharge()
    {
        FormFixture f(m_backend, prefsPath());
        FixedChargeFormState& form = *f.form;
        form.setCharge(formCharge());
        f.start();
        QVERIFY(form.isEdit());
        QCOMPARE(form.property("name").toString(), u"Internet et téléphonie"_s);
        // Two decimals, a comma and no grouping, the form that validation() shows to be readable
        // again; a grouped "1.234,50" would be refused on saving.
        QCOMPARE(form.property("amountText").toString(), u"1234,50"_s);
        QCOMPARE(form.property("dayText").toString(), u"12"_s);
        // "weekly" and "archived" are not offered by the form, so they fall back to its defaults,
        // and the body sends those in place of the stored values.
        QCOMPARE(form.frequency(), u"monthly"_s);
        QCOMPARE(form.status(), u"active"_s);
        const QJsonObject body = form.payload();
        QCOMPARE(body.value(u"status"_s).toString(), u"active"_s);
        QCOMPARE(body.value(u"frequency"_s).toString(), u"monthly"_s);
        QCOMPARE(body.value(u"payment_type_id"_s).toInteger(), 999); // kept though no longer offered
        // Only the date is sent, without the time of the stored value.
        QCOMPARE(body.value(u"start_date"_s).toString(), u"2025-06-12"_s);
        QCOMPARE(body.value(u"day_of_month"_s).toInteger(), 12);
        // "Sélectionner un fournisseur" sends a null supplier.
        form.setSupplierIdValue(0);
        QVERIFY(form.payload().value(u"supplier_id"_s).isNull());
        QVERIFY(form.payload().contains(u"supplier_id"_s));
    }

    void suggestionPrefill_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expectedFrequency");
        QTest::addColumn<QString>("expectedAmount");
        QTest::addColumn<QString>("expectedCategory");
        QTest::addColumn<QString>("description");
        QTest::newRow("bank, quarterly") << u"quarterly"_s << 735.0 << u"software"_s << u"bank"_s << u"quarterly"_s << u"735,00"_s << u"software"_s
                                         << u"Détection intelligente · Banque · 6× · 88%"_s;
        // An amount of 0 leaves the field empty instead of showing "0,00", so the user has to
        // enter one. A missing category becomes "other", whereas a blank new form has none.
        QTest::newRow("weekly, no amount, no category") << u"weekly"_s << 0.0 << QString() << u"documents"_s << u"monthly"_s << QString() << u"other"_s
                                                        << u"Détection intelligente · Factures · 6× · 88%"_s;
    }
    void suggestionPrefill()
    {
        QFETCH(QString, frequency);
        QFETCH(double, amount);
        QFETCH(QString, category);
        QFETCH(QString, source);
        QFETCH(QString, expectedFrequency);
        QFETCH(QString, expectedAmount);
        QFETCH(QString, expectedCategory);
        QFETCH(QString, description);
        FixedChargeSuggestion s;
        s.name = u"Ardenne Télécom"_s;
        s.supplierId = 9999; // outside the list: sent unchanged
        s.frequency = frequency;
        s.amount = amount;
        // An empty column means a suggestion without a category, so the field is left untouched
        // rather than set to an empty text.
        if (!category.isEmpty())
            s.category = category;
        s.source = source;
        s.occurrences = 6;
        s.confidence = 88;
        s.firstDate = u"2025-12-01"_s;
        FormFixture f(m_backend, prefsPath());
        FixedChargeFormState& form = *f.form;
        form.setSuggestion(s);
        f.start();
        // A suggestion fills in a new charge and edits nothing, which is why the body below has no
        // "status".
        QVERIFY(!form.isEdit());
        QCOMPARE(form.frequency(), expectedFrequency);
        QCOMPARE(form.property("amountText").toString(), expectedAmount);
        QCOMPARE(form.category(), expectedCategory);
        QCOMPARE(form.property("description").toString(), description);
        const QJsonObject body = form.payload();
        QCOMPARE(body.value(u"supplier_id"_s).toInteger(), 9999);
        // The first date detected becomes the start date, passed on as the same text.
        QCOMPARE(body.value(u"start_date"_s).toString(), u"2025-12-01"_s);
        QVERIFY(!body.contains(u"status"_s));
    }

    void createAndUpdate()
    {
        FormFixture f(m_backend, prefsPath());
        QVERIFY(f.open(3));
        f.form->setProperty("name", u"Hébergement de test"_s);
        f.form->setProperty("amountText", u"24,20"_s);
        // A spy of the test's own, because the one inside save() ends with that call.
        QSignalSpy finished(f.form.get(), &FixedChargeFormState::finished);
        QVERIFY(f.save());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(lastToastMessage(), u"Charge fixe créée."_s);
        const RecordedRequest sent = m_backend.requestsTo(u"POST"_s, kFormChargesPath).last();
        // Read from the request as the backend received it, so the check covers what was really
        // sent and not only payload().
        QVERIFY(!QJsonDocument::fromJson(sent.body).object().contains(u"status"_s));

        FormFixture edit(m_backend, prefsPath());
        // The id 3 of this charge turns the save into a PUT to /3.
        edit.form->setCharge(formCharge());
        QVERIFY(edit.open(3));
        QSignalSpy updated(edit.form.get(), &FixedChargeFormState::finished);
        QVERIFY(edit.save());
        QCOMPARE(updated.count(), 1);
        QCOMPARE(QJsonDocument::fromJson(m_backend.requestsTo(u"PUT"_s, kFormChargesPath + u"/3"_s).last().body).object().value(u"status"_s).toString(),
            u"active"_s);
    }

    // The backend's message is shown for a 422 and for a refusal in a 200. A 404 gets a fixed text
    // whatever its message, a refusal without one gets the general text, and unreadable JSON has a
    // text of its own.
    void saveFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::newRow("404 web-only") << 404 << QByteArray(R"({"message":"Not found"})") << kFcWebOnly() + u" (route absente de l'API mobile)."_s;
        QTest::newRow("422 message") << 422 << QByteArray(R"({"message":"Le fournisseur est introuvable."})") << u"Le fournisseur est introuvable."_s;
        QTest::newRow("refusal in a 200") << 200 << QByteArray(R"({"success":false,"message":"Doublon"})") << u"Doublon"_s;
        QTest::newRow("refusal without message") << 200 << QByteArray(R"({"success":false})") << u"Erreur lors de la création de la charge fixe."_s;
        QTest::newRow("malformed") << 200 << QByteArray("{oops") << u"La réponse du serveur est illisible."_s;
    }
    void saveFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        // Set on POST only, so the requests that fill the choice lists are still answered as
        // usual.
        m_backend.setFault(u"POST"_s, kFormChargesPath, Fault::raw(status, body));
        FormFixture f(m_backend, prefsPath());
        QVERIFY(f.open(3));
        f.form->setProperty("name", u"Loyer"_s);
        f.form->setProperty("amountText", u"950"_s);
        QSignalSpy finished(f.form.get(), &FixedChargeFormState::finished);
        QVERIFY(f.save());
        // save() returned true because the form went back to editing; finished must stay silent,
        // as it tells that the charge was saved.
        QCOMPARE(finished.count(), 0);
        QCOMPARE(f.form->submitError(), error);
        QVERIFY(f.session.state() == SessionState::signedIn);
        // Everything typed stays for another try.
        QCOMPARE(f.form->property("name").toString(), u"Loyer"_s);
    }

    void saveTimeOut()
    {
        // The late answer writes nothing: the backend outlives this test.
        m_backend.setFault(u"POST"_s, kFormChargesPath, Fault { .status = 200, .body = "{}", .delayMs = TestLimits::beyond(300ms) });
        FormFixture f(m_backend, prefsPath(), 300ms);
        // The choice lists are not awaited, since a save does not depend on them.
        f.start();
        f.form->setProperty("name", u"Loyer"_s);
        f.form->setProperty("amountText", u"950"_s);
        QVERIFY(f.save());
        // No answer means no message to show, so the text is the same as for a refusal without
        // one.
        QCOMPARE(f.form->submitError(), u"Erreur lors de la création de la charge fixe."_s);
    }

    void unauthorizedSaveExpiresTheSession()
    {
        m_backend.setFault(u"POST"_s, kFormChargesPath, Fault::unauthorized());
        FormFixture f(m_backend, prefsPath());
        QVERIFY(f.open(3));
        f.form->setProperty("name", u"Loyer"_s);
        f.form->setProperty("amountText", u"950"_s);
        // The save ends for the form as well; it is not left in the saving state while the session
        // closes.
        QVERIFY(f.save());
        QTRY_VERIFY(f.session.state() == SessionState::signedOut);
    }

    void fmt()
    {
        QCOMPARE(FixedChargeFormState::fmt(1234.5), u"1234,50"_s);
        // Both decimals are written even when the second is zero, and the separator is a comma.
        QCOMPARE(FixedChargeFormState::fmt(0.1), u"0,10"_s);
    }
};

ORVANTIS_TEST_MAIN(TestFixedChargeForm)
#include "tst_fixed_charge_form.moc"
