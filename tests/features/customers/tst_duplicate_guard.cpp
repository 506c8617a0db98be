#include "await.h"
#include "data/repositories/repositories.h"
#include "features/customers/shared/duplicate_guard/duplicate_check_controller.h"
#include "features/customers/shared/duplicate_guard/duplicate_guard.h"
#include "stand_in_backend.h"
#include "stand_in_session.h"
#include "test_env.h"

#include <QJsonArray>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_duplicate_guard {

// The request log and the faults are both looked up by method and path, so these must equal the
// paths the repositories call; with another spelling a count would be zero and a fault would not
// apply.
const QString kCustomers = u"/api/mobile/customers"_s;
const QString kSuppliers = u"/api/mobile/suppliers"_s;
const QString kShops = u"/api/mobile/vies/check-vat-in-shops"_s;

/** The repositories on the stand-in, signed in as the first demo user on the first shop. */
using Fixture = StandInSession;

// Turns a result into one text per match, in the order of the matches, such as "hard vat customer
// 12" or "info shop customer -" when there is no id. Comparing these lists therefore checks the
// order and the number of matches as well as their content.
QStringList describe(const DuplicateCheck& check)
{
    // Both tables are indexed by the integer value of the enumerator, so their order must follow
    // the enums. An enumerator added in the middle shifts the words, and one added at the end
    // reads past the table.
    static const char* reasons[] = { "vat", "email", "name", "otherKind", "shop" };
    static const char* severities[] = { "hard", "soft", "info" };
    QStringList out;
    for (const DuplicateMatch& m : check.matches)
        out.append(u"%1 %2 %3 %4"_s.arg(QLatin1String(severities[int(m.severity)]), QLatin1String(reasons[int(m.reason)]),
            m.kind == PartyKind::customer ? u"customer"_s : u"supplier"_s, m.id ? QString::number(*m.id) : u"-"_s));
    return out;
}

} // namespace tst_duplicate_guard

namespace dg = tst_duplicate_guard;

/** The duplicate search over every page of customers and suppliers, its messages, and the form's debounced controller. */
class TestDuplicateGuard : public QObject {
    Q_OBJECT

private:
    // Shared by the whole class. Tests may set faults freely, but a record they add or change
    // stays for the tests that follow.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    // The id the backend gave the customer on the last page; 0 until initTestCase has inserted it.
    qint64 m_lastPageCustomer = 0;

    // Gives a new file name at each call (prefs1.ini, prefs2.ini and so on), so that no session
    // starts from the settings another one saved.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() != 0);
        // The backend grants pages of 15 at most, whatever the guard asks for.
        m_backend.data().setValue(u"parties_max_per_page"_s, 15);
        // Enough customers on the first shop that the list runs over several pages; the last by name
        // carries a VAT number, e-mail and name of its own.
        for (int i = 0; i < 60; ++i) {
            // The number in the name is padded to two digits so that the order as text is also the
            // numeric order. With the 60 fillers and the customer below, 61 records at 15 a page
            // already need five pages.
            m_backend.data().insert(u"customers"_s,
                QJsonObject {
                    { u"shop_id"_s, 1 }, { u"name"_s, u"Yser Filler %1"_s.arg(i, 2, 10, QChar(u'0')) }, { u"company"_s, u"Yser Filler %1"_s.arg(i) } });
        }
        // The spellings are irregular on purpose: this number and the supplier's "be0999-888-777"
        // both reduce to BE0999888777, and the e-mail has capitals. A search that compared the raw
        // texts would miss them.
        m_lastPageCustomer = m_backend.data().insert(u"customers"_s,
            QJsonObject { { u"shop_id"_s, 1 }, { u"name"_s, u"Zénith Atelier Lumen"_s }, { u"company"_s, u"ATELIER LUMEN"_s },
                { u"customer_code"_s, u"C-001"_s }, { u"email"_s, u"Contact@Lumen.test"_s }, { u"company_identification"_s, u"BE 0999.888.777"_s } });
        // A supplier under the same id, with the same VAT number.
        m_backend.data().insert(u"suppliers"_s,
            QJsonObject { { u"id"_s, m_lastPageCustomer }, { u"shop_id"_s, 1 }, { u"name"_s, u"Lumen Fournitures"_s }, { u"company"_s, u"Lumen Fournitures"_s },
                { u"vat_number"_s, u"be0999-888-777"_s }, { u"email"_s, u"sophie@boulangerie-lemaire.be"_s } });
    }
    // Some tests set a fault without a limit on its uses, and it would otherwise go on answering
    // in the next test.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // The expected values show the rule: lower case, accents removed, punctuation turned into word
    // breaks, and one legal form dropped from the end or the start.
    void normalizeName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("trailing form") << u"Boulangerie du Parc SPRL"_s << u"boulangerie du parc"_s;
        QTest::newRow("leading form and accents") << u"SA Café Étoile"_s << u"cafe etoile"_s;
        // The form GmbH is not at either end, and the last word KG is not taken for a legal form,
        // so the words all stay; the ampersand is lost as a separator.
        QTest::newRow("last word no form") << u"Bäckerei Sonne GmbH & Co KG"_s << u"backerei sonne gmbh co kg"_s;
        // Removing the form here would leave an empty name, so a name that is nothing else keeps
        // it.
        QTest::newRow("form alone") << u"SPRL"_s << u"sprl"_s;
        // One form is removed and not two: NV goes from the end, and BV stays although it is a
        // form itself.
        QTest::newRow("two forms") << u"BV NV"_s << u"bv"_s;
        QTest::newRow("ligatures one letter") << u"Œuvre Ænéide"_s << u"ouvre aneide"_s;
        // The dots split the abbreviation into the words "s" and "a", neither of which is a legal
        // form, so this name does not equal "atelier lumen".
        QTest::newRow("dotted abbreviation kept") << u"Atelier Lumen S.A."_s << u"atelier lumen s a"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void normalizeName()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(DuplicatePartyGuard::normalizeName(text), expected);
    }

    // Spaces, dots, dashes, underscores and slashes are dropped and letters put in upper case, so
    // the two spellings meet in one key. A missing number gives an empty string, not an error.
    void normalizeVatAndEmail()
    {
        QCOMPARE(DuplicatePartyGuard::normalizeVat(u"be 0123.456.789"_s), u"BE0123456789"_s);
        QCOMPARE(DuplicatePartyGuard::normalizeVat(u"be0123-456_789/"_s), u"BE0123456789"_s);
        QCOMPARE(DuplicatePartyGuard::normalizeVat(std::nullopt), QString());
        QCOMPARE(DuplicatePartyGuard::normalizeEmail(u"  Anne@Example.TEST "_s), u"anne@example.test"_s);
    }

    // The options keep their defaults, under which a complete number does reach the shops route,
    // as eachNumberOnce shows. The empty log therefore means that the values were judged too short
    // before anything was sent.
    void nothingToCompareSendsNothing()
    {
        dg::Fixture f(m_backend, prefsPath());
        // Cleared again after the session is opened, so that a request made while opening it
        // cannot be counted as the guard's.
        m_backend.clearRequests();
        DuplicatePartyGuard guard(f.repositories);
        // 7 characters of VAT, no e-mail, a name of 2 characters once normalised.
        const DuplicateCheck check = await(guard.check(PartyKind::customer, u"Ab SPRL"_s, u"BE 01234"_s));
        QVERIFY(check.matches.isEmpty());
        QVERIFY(m_backend.requests().isEmpty());
    }

    // The expected lists are ordered: the match of the form's own kind comes before the one of the
    // other kind.
    void searches_data()
    {
        QTest::addColumn<int>("kind"); // 0 customer, 1 supplier
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("vat");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("excludeLast");
        QTest::addColumn<QStringList>("expected"); // "%last" stands for the customer on the last page
        // The customer matches by number and by e-mail but appears once, under the number, which
        // is the hard reason. The supplier with the same number is a soft match because it is of
        // the other kind.
        QTest::newRow("vat on the last page, same e-mail counted once") << 0 << QString() << u"BE0999888777"_s << u"contact@lumen.test"_s << false
                                                                        << QStringList { u"hard vat customer %last"_s, u"soft otherKind supplier %last"_s };
        // The excluded id applies to the form's own kind alone. The supplier has the same id as
        // the edited customer and must still be reported.
        QTest::newRow("editing itself: only the supplier of the same id")
            << 0 << QString() << u"be 0999.888.777"_s << QString() << true << QStringList { u"soft otherKind supplier %last"_s };
        // Normalising does not supply a country prefix, so 0999888777 and BE0999888777 are
        // different numbers.
        QTest::newRow("prefix differs") << 0 << QString() << u"0999888777"_s << QString() << false << QStringList {};
        QTest::newRow("e-mail") << 0 << QString() << QString() << u" CONTACT@lumen.test"_s << false << QStringList { u"soft email customer %last"_s };
        // "Atelier Lumen SA" becomes "atelier lumen", which equals the customer's company field
        // and not its name, "Zénith Atelier Lumen".
        QTest::newRow("name without legal form") << 0 << u"Atelier Lumen SA"_s << QString() << QString() << false
                                                 << QStringList { u"soft name customer %last"_s };
        // The name stays "ets atelier lumen". It contains the customer's company name but does not
        // equal it, and a name match needs equality.
        QTest::newRow("ets is no legal form") << 0 << u"Ets Atelier Lumen"_s << QString() << QString() << false << QStringList {};
        // A customer form looks at suppliers for the VAT number only.
        QTest::newRow("supplier e-mail ignored by a customer form")
            << 0 << QString() << QString() << u"facturation@papeterie-collignon.be"_s << false << QStringList {};
        // The same two records as in the first row with the roles exchanged: the severity follows
        // the kind of form, not the kind of record.
        QTest::newRow("supplier form: own vat hard, customer soft")
            << 1 << QString() << u"BE0999888777"_s << QString() << false << QStringList { u"hard vat supplier %last"_s, u"soft otherKind customer %last"_s };
        // The id 201 comes from the backend's own data, as 105 does in later tests, so these
        // expectations change with that data.
        QTest::newRow("supplier form: supplier name") << 1 << u"Papeterie Collignon"_s << QString() << QString() << false
                                                      << QStringList { u"soft name supplier 201"_s };
    }
    void searches()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, vat);
        QFETCH(QString, email);
        QFETCH(bool, excludeLast);
        QFETCH(QStringList, expected);
        dg::Fixture f(m_backend, prefsPath());
        DuplicatePartyGuard guard(f.repositories);
        DuplicatePartyGuard::Options options;
        options.email = email;
        // Leaves the shops out, so that the result depends on the two lists alone.
        options.includeShops = false;
        if (excludeLast)
            options.excludeId = m_lastPageCustomer;
        const DuplicateCheck check = await(guard.check(kind == 0 ? PartyKind::customer : PartyKind::supplier, name, vat, options));
        // Puts the real id in place of the marker: with id 161, "hard vat customer %last" becomes
        // "hard vat customer 161".
        expected.replaceInStrings(u"%last"_s, QString::number(m_lastPageCustomer));
        QCOMPARE(dg::describe(check), expected);
    }

    void readsEveryPage()
    {
        dg::Fixture f(m_backend, prefsPath());
        DuplicatePartyGuard guard(f.repositories);
        const DuplicateCheck check
            = await(guard.check(PartyKind::customer, QString(), u"BE0999888777"_s, { .includeOtherKind = false, .includeShops = false }));
        QCOMPARE(dg::describe(check), QStringList { u"hard vat customer %1"_s.arg(m_lastPageCustomer) });
        const QList<RecordedRequest> pages = m_backend.requestsTo(u"GET"_s, dg::kCustomers);
        // A lower bound and not an exact count, so that more customers can be added to the data
        // without breaking the test. The count is printed on failure.
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        // Every request asks for the largest page; the first carries no page number, the later ones ask page 2, 3, …
        QCOMPARE(pages.first().rawQuery, u"per_page=500"_s);
        QStringList later;
        for (int i = 1; i < pages.size(); ++i) {
            QCOMPARE(pages.at(i).queryValue(u"per_page"), u"500"_s);
            later.append(pages.at(i).queryValue(u"page"));
        }
        // With five requests this is 2, 3, 4, 5. A page that was skipped, repeated or asked for
        // with a wrong number makes the lists differ.
        QStringList expectedPages;
        for (int i = 1; i < pages.size(); ++i)
            expectedPages.append(QString::number(i + 1));
        // Sorted so that the test does not depend on the order in which the later pages were
        // requested. The comparison is by number because as text "10" would come before "2".
        std::sort(later.begin(), later.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        QCOMPARE(later, expectedPages);
        // With includeOtherKind off the suppliers are not merely left out of the result, their
        // list is not read at all.
        QVERIFY(m_backend.requestsTo(u"GET"_s, dg::kSuppliers).isEmpty());
        const std::optional<DuplicateMatch> primary = check.primary();
        QVERIFY(primary);
        // The message shows the customer's name, not the company field, and adds the customer code
        // in brackets.
        QCOMPARE(primary->message(), u"Un client avec ce numéro de TVA existe déjà : Zénith Atelier Lumen (code C-001)"_s);
        QCOMPARE(primary->path(), u"/customers/%1"_s.arg(m_lastPageCustomer));
        QVERIFY(check.blocks());
    }

    void cacheLasts60Seconds()
    {
        dg::Fixture f(m_backend, prefsPath());
        DuplicatePartyGuard guard(f.repositories);
        QDateTime now = QDateTime::fromString(u"2026-03-01T10:00:00Z"_s, Qt::ISODate);
        // The clock captures now by reference, so each later assignment to now moves the guard's
        // time without waiting. The variable must therefore live as long as checks are run.
        guard.setClock([&now] { return now; });
        const DuplicatePartyGuard::Options options { .includeShops = false };
        (void)await(guard.check(PartyKind::customer, u"Garage Delvaux"_s, QString(), options));
        // The number of requests one full reading takes. The counts below are compared with it, so
        // the test does not need to know how many pages there are.
        const qsizetype first = m_backend.requestsTo(u"GET"_s, dg::kCustomers).size();
        now = now.addSecs(59);
        // Answered from the cache, which a search leaves whole.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(
                dg::describe(await(guard.check(PartyKind::customer, u"Garage Delvaux"_s, QString(), options))), QStringList { u"soft name customer 105"_s });
        QCOMPARE(m_backend.requestsTo(u"GET"_s, dg::kCustomers).size(), first);
        // 59 and 2 seconds make 61 since the list was read, just past its life, so the next check
        // reads the pages again and the count doubles.
        now = now.addSecs(2);
        (void)await(guard.check(PartyKind::customer, u"Garage Delvaux"_s, QString(), options));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, dg::kCustomers).size(), 2 * first);
        // A primed list replaces the cache and is searched as it is.
        Customer primed;
        primed.id = 7;
        primed.displayName = u"Primé"_s;
        primed.company = u"Garage Delvaux"_s;
        // The primed list holds customer 7 alone. Finding 7 and no longer 105, with no new
        // request, shows that it replaced the cached list instead of being added to it.
        guard.primeCustomers({ primed });
        QCOMPARE(dg::describe(await(guard.check(PartyKind::customer, u"Garage Delvaux"_s, QString(), options))), QStringList { u"soft name customer 7"_s });
        QCOMPARE(m_backend.requestsTo(u"GET"_s, dg::kCustomers).size(), 2 * first);
    }

    /** A number checked again (the form checks on typing, after the VIES answer and at saving, the second while the
     *  first still runs) reads the lists and asks the shops once; another number asks the shops once more. */
    void eachNumberOnce()
    {
        dg::Fixture f(m_backend, prefsPath());
        DuplicatePartyGuard guard(f.repositories);
        // A QCoro task starts running when it is called, so both checks are under way before the
        // first await. The number is spelled in two ways to show that they share their work by the
        // normalised number.
        QCoro::Task<DuplicateCheck> typed = guard.check(PartyKind::customer, QString(), u"BE 0999.888.777"_s);
        QCoro::Task<DuplicateCheck> filled = guard.check(PartyKind::customer, u"Atelier Lumen"_s, u"BE0999888777"_s);
        const DuplicateCheck first = await(std::move(typed));
        const DuplicateCheck second = await(std::move(filled));
        QCOMPARE(dg::describe(first).first(), u"hard vat customer %1"_s.arg(m_lastPageCustomer));
        QCOMPARE(dg::describe(second).first(), u"hard vat customer %1"_s.arg(m_lastPageCustomer));
        const qsizetype customerPages = m_backend.requestsTo(u"GET"_s, dg::kCustomers).size();
        const qsizetype supplierPages = m_backend.requestsTo(u"GET"_s, dg::kSuppliers).size();
        // A request without a page number is page 1. The set is as large as the number of requests
        // only if no page was asked for twice, which would happen if the two checks each read the
        // list.
        QSet<int> pageNumbers;
        for (const RecordedRequest& request : m_backend.requestsTo(u"GET"_s, dg::kCustomers))
            pageNumbers.insert(request.queryValue(u"page").isEmpty() ? 1 : request.queryValue(u"page").toInt());
        QCOMPARE(qsizetype(pageNumbers.size()), customerPages); // each page once
        QVERIFY(customerPages > 1);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, dg::kShops).size(), 1);
        (void)await(guard.check(PartyKind::customer, u"Atelier Lumen SRL"_s, u"be0999888777"_s));
        // The name has changed but the number is the same once normalised, so the earlier shop
        // answer is used again.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, dg::kShops).size(), 1);
        (void)await(guard.check(PartyKind::customer, u"Atelier Lumen SRL"_s, u"BE0431882503"_s));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, dg::kShops).size(), 2);
        // The new number cost a shop question but no list reading. No clock is set here, so this
        // counts on the test finishing within the cache's 60 seconds.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, dg::kCustomers).size(), customerPages);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, dg::kSuppliers).size(), supplierPages);
    }

    /** A failed shop question is asked again at the next check. */
    void failedShopQuestionIsNotKept()
    {
        dg::Fixture f(m_backend, prefsPath());
        DuplicatePartyGuard guard(f.repositories);
        Fault once = Fault::json(500, QJsonObject { { u"message"_s, u"boom"_s } });
        // The fault answers a single request. The second check then gets the backend's normal
        // answer, and a second request in the log proves that the failure was not remembered as
        // "no shop".
        once.times = 1;
        m_backend.setFault(u"POST"_s, dg::kShops, once);
        QVERIFY(await(guard.check(PartyKind::customer, QString(), u"BE0123123123"_s)).matches.isEmpty());
        (void)await(guard.check(PartyKind::customer, QString(), u"BE0123123123"_s));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, dg::kShops).size(), 2);
    }

    // The exists field is accepted as text, boolean or number. The name shown is the company name
    // if there is one, otherwise the name found in a nested object, and at last the number itself.
    void shops_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("name"); // empty: no shop match
        QTest::newRow("exists as text, shop name") << QJsonObject { { u"exists"_s, u"1"_s }, { u"shop"_s, QJsonObject { { u"name"_s, u"Atelier Nord"_s } } } }
                                                   << 200 << u"Atelier Nord"_s;
        QTest::newRow("company name first") << QJsonObject { { u"exists"_s, true }, { u"company_name"_s, u"Lumen SRL"_s },
            { u"enterprise"_s, QJsonObject { { u"name"_s, u"E"_s } } } }
                                            << 200 << u"Lumen SRL"_s;
        QTest::newRow("no name: the number") << QJsonObject { { u"exists"_s, 1 } } << 200 << u"BE0123123123"_s;
        // A name in the answer does not count by itself; exists must be true for a match.
        QTest::newRow("does not exist") << QJsonObject { { u"exists"_s, false }, { u"company_name"_s, u"X"_s } } << 200 << QString();
        QTest::newRow("failure ignored") << QJsonObject { { u"message"_s, u"boom"_s } } << 500 << QString();
    }
    void shops()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(int, status);
        QFETCH(QString, name);
        dg::Fixture f(m_backend, prefsPath());
        DuplicatePartyGuard guard(f.repositories);
        m_backend.setFault(u"POST"_s, dg::kShops, Fault::json(status, answer));
        const DuplicateCheck check = await(guard.check(PartyKind::customer, QString(), u"be 0123.123.123"_s));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, dg::kShops).size(), 1);
        // The number is sent in its normalised form, not as it was typed.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, dg::kShops).first().json().value(u"vat_number"_s).toString(), u"BE0123123123"_s);
        if (name.isEmpty()) {
            QVERIFY(check.matches.isEmpty());
            return;
        }
        QCOMPARE(dg::describe(check), QStringList { u"info shop customer -"_s });
        QCOMPARE(check.primary()->name, name);
        // A shop match has no id, hence the "-" above, and so there is no page to open for it.
        QVERIFY(!check.primary()->path());
        QCOMPARE(check.primary()->message(), u"Cette entreprise est enregistrée sur Orvantis : "_s + name);
    }

    // Covers two kinds of failure, an error status and a successful status whose body is not JSON.
    // The name searched is the one that finds customer 105 in other tests, so the empty result
    // comes from the failed reading; the check still completes.
    void listFailureCountsAsEmpty()
    {
        dg::Fixture f(m_backend, prefsPath());
        DuplicatePartyGuard guard(f.repositories);
        m_backend.setFault(u"GET"_s, dg::kCustomers, Fault::json(500, QJsonObject { { u"message"_s, u"boom"_s } }));
        m_backend.setFault(u"GET"_s, dg::kSuppliers, Fault::raw(200, "not json"));
        const DuplicateCheck check = await(guard.check(PartyKind::customer, u"Garage Delvaux"_s, u"BE0431882503"_s, { .includeShops = false }));
        QVERIFY(check.matches.isEmpty());
    }

    void messages_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("vat without code") << int(DuplicateReason::vat) << 0 << QString() << u"Un client avec ce numéro de TVA existe déjà : Atelier Lumen"_s;
        QTest::newRow("email supplier") << int(DuplicateReason::email) << 1 << u"F-9"_s
                                        << u"Un fournisseur avec cette adresse e-mail existe déjà : Atelier Lumen (code F-9)"_s;
        QTest::newRow("name") << int(DuplicateReason::name) << 0 << QString() << u"Un client portant un nom similaire existe déjà : Atelier Lumen"_s;
        // For this reason the kind in the sentence is the one the record was found under, so a
        // supplier match tells a customer form where the number is already used.
        QTest::newRow("other kind") << int(DuplicateReason::otherKind) << 1 << QString() << u"Ce numéro de TVA existe déjà comme fournisseur : Atelier Lumen"_s;
    }
    void messages()
    {
        QFETCH(int, reason);
        QFETCH(int, kind);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        DuplicateMatch match;
        match.reason = DuplicateReason(reason);
        match.kind = kind == 0 ? PartyKind::customer : PartyKind::supplier;
        match.name = u"Atelier Lumen"_s;
        match.id = 3;
        // A row without a code leaves the field unset, and the message then ends after the name,
        // with no empty brackets.
        if (!code.isEmpty())
            match.code = code;
        QCOMPARE(match.message(), expected);
        QCOMPARE(match.path(), kind == 0 ? u"/customers/3"_s : u"/suppliers/3"_s);
    }

    void controllerDebounces()
    {
        dg::Fixture f(m_backend, prefsPath());
        DuplicateCheckController controller(std::make_unique<DuplicatePartyGuard>(f.repositories), PartyKind::customer);
        // A blank form schedules nothing.
        controller.schedule(QString(), u"  "_s, QString());
        QVERIFY(!controller.pending());
        // A change and back within 500 ms: one check.
        controller.schedule(QString(), u"Garage Delvau"_s, QString());
        controller.schedule(QString(), u"Garage Delvaux"_s, QString());
        // Created after both calls, so it counts what the running check reports. Waiting for
        // checking() to be false would not be enough, since no check runs until the delay has
        // passed.
        QSignalSpy changed(&controller, &DuplicateCheckController::changed);
        QTRY_VERIFY_WITH_TIMEOUT(!controller.checking() && changed.size() >= 2, 5000);
        // One search: the list was read once from its first page.
        const QList<RecordedRequest> reads = m_backend.requestsTo(u"GET"_s, dg::kCustomers);
        // Each reading of the list begins with one request that has no page number, so counting
        // those counts the readings, however many pages follow.
        QCOMPARE(std::count_if(reads.cbegin(), reads.cend(), [](const RecordedRequest& r) { return r.queryValue(u"page").isEmpty(); }), 1);
        QCOMPARE(dg::describe(controller.result()), QStringList { u"soft name customer 105"_s });
        QVERIFY(controller.needsConfirmation());
        QCOMPARE(controller.primaryValue().value(u"path"_s).toString(), u"/customers/105"_s);
        // The same input again while it has matches runs nothing.
        controller.schedule(QString(), u" Garage Delvaux "_s, QString());
        // The blanks around the name do not make it a new input, so the result and its question
        // stay as they are.
        QVERIFY(!controller.pending());
        controller.confirm();
        QVERIFY(!controller.needsConfirmation());
        QVERIFY(controller.confirmed());
        // A later change asks again.
        controller.schedule(u"atelier@garage-delvaux.be"_s, u"Garage Delvaux"_s, QString());
        // A confirmation holds for the input it was given for. Adding a number withdraws it and
        // schedules a new check.
        QVERIFY(!controller.confirmed());
        QVERIFY(controller.pending());
        // Disposing drops the check that is still waiting for its delay.
        controller.dispose();
        QVERIFY(!controller.pending());
    }

    void infoOnlyNeedsNoConfirmation()
    {
        dg::Fixture f(m_backend, prefsPath());
        DuplicateCheckController controller(std::make_unique<DuplicatePartyGuard>(f.repositories), PartyKind::customer);
        m_backend.setFault(u"POST"_s, dg::kShops, Fault::json(200, QJsonObject { { u"exists"_s, true }, { u"company_name"_s, u"Atelier Nord"_s } }));
        controller.schedule(QString(), QString(), u"BE0123123123"_s);
        // checkNow runs the last scheduled input at once, without waiting for the delay. The test
        // of overlapping checks relies on this too.
        const DuplicateCheck check = await(controller.checkNow());
        QCOMPARE(dg::describe(check), QStringList { u"info shop customer -"_s });
        QVERIFY(!controller.blocks());
        QVERIFY(!controller.hasSoft());
        QVERIFY(!controller.needsConfirmation());
    }

    void lastStartedCheckWins()
    {
        dg::Fixture f(m_backend, prefsPath());
        DuplicateCheckController controller(std::make_unique<DuplicatePartyGuard>(f.repositories), PartyKind::customer);
        // The first search's shop question answers late; the second search, started after it, answers first.
        Fault slow = Fault::json(200, QJsonObject { { u"exists"_s, true }, { u"company_name"_s, u"Tardif"_s } });
        // The delay applies to one request, the first search's question. It must be well above the
        // 100 ms wait below, so that the second search starts and ends while the first is still
        // waiting.
        slow.delayMs = 600;
        slow.times = 1;
        m_backend.setFault(u"POST"_s, dg::kShops, slow);
        controller.schedule(QString(), QString(), u"BE0123123123"_s);
        std::optional<DuplicateCheck> late;
        // The pointers are passed as parameters because a coroutine keeps copies of its
        // parameters, whereas captures would vanish with the temporary lambda at the end of this
        // statement. The call starts the check and does not wait for it.
        [](DuplicateCheckController* c, std::optional<DuplicateCheck>* out) -> QCoro::Task<> { *out = co_await c->checkNow(); }(&controller, &late);
        // Lets the first search get as far as its shop question before the input changes. The
        // second search has no number and so asks the shops nothing.
        QTest::qWait(100);
        controller.schedule(QString(), u"Garage Delvaux"_s, QString());
        const DuplicateCheck fresh = await(controller.checkNow());
        QCOMPARE(dg::describe(fresh), QStringList { u"soft name customer 105"_s });
        // Also keeps the controller and the variable the coroutine writes to alive until it has
        // finished with them.
        QTRY_VERIFY_WITH_TIMEOUT(late.has_value(), 5000);
        // The late answer is handed back unchanged to its caller's view: the stored result stays the newer one.
        QCOMPARE(dg::describe(controller.result()), QStringList { u"soft name customer 105"_s });
        QVERIFY(!controller.checking());
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// code has to be included below, after the class.
ORVANTIS_TEST_MAIN(TestDuplicateGuard)
#include "tst_duplicate_guard.moc"
