// The sections of the shop settings against the stand-in: the general section's regimes, Peppol lock and
// category tree, and the enterprise section's derived numbers, register against VIES, names and Peppol card
// with a fake network lookup.

#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/settings/branding_section_state.h"
#include "features/settings/enterprise_section_state.h"
#include "features/settings/general_section_state.h"
#include "features/settings/shop_settings_controller.h"
#include "settings_section_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QFileInfo>
#include <QQuickItem>

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace shop_settings_sections_cases {

/** A network lookup answering what the test says, counting its checks. */
struct FakePeppolLookup : PeppolNetworkLookup {
    // Static because the factory makes the lookup objects and the test holds none of them. While
    // it is empty, each check fails.
    static inline std::optional<PeppolNetworkStatus> answer;
    // The participant ids in the order they were asked, across all lookup objects until init()
    // clears them.
    static inline QStringList asked;
    QCoro::Task<PeppolNetworkStatus> check(QString participantId) override
    {
        // Recorded before the answer is looked at, so a failing check is counted as well.
        asked.append(participantId);
        // Thrown inside a coroutine, the exception is kept in the task and raised again where the
        // caller awaits it, as a broken network would show itself.
        if (!answer)
            throw std::runtime_error("network down");
        // Returns a copy, so the same answer serves later checks until the test changes it.
        co_return PeppolNetworkStatus(*answer);
    }
};

/** The general section (the state, with its context from the start) and the enterprise section, on one controller. */
struct SectionFixture : SettingsSectionFixture<GeneralSectionState> {
    // A member of the derived struct is destroyed before its base, so this section goes before the
    // context and controller it points to.
    EnterpriseSectionState enterprise;

    // User 1 owns the demo shop most tests load; user 4 is used for the French one.
    SectionFixture(StandInBackend& backend, const QString& prefsPath, qint64 userId = 1)
        : SettingsSectionFixture(backend, prefsPath, userId)
    {
        state->setContext(&context);
        // The enterprise section gets just the controller here. Its context would start the checks
        // at once, so it waits for openEnterprise(), which lets a test set values and faults
        // first.
        enterprise.setController(&controller);
        state->setController(&controller);
    }
    /** The enterprise section gets its context, which starts its checks; whether both ended within five seconds. */
    bool openEnterprise()
    {
        enterprise.setContext(&context);
        // qWaitFor runs the event loop between two looks at the flag, which the network answers
        // need to arrive. True means the checks ended, not that they succeeded.
        return QTest::qWaitFor([this] { return !enterprise.busy(); }, 5000);
    }
};

// The labels in the order shown; an item without one gives an empty string, so the size still
// equals the number of items.
QStringList labels(const QVariantList& items)
{
    QStringList out;
    for (const QVariant& item : items)
        out.append(item.toMap().value(u"label"_s).toString());
    return out;
}

QString tileValue(const QVariantList& tiles, const QString& label)
{
    for (const QVariant& tile : tiles) {
        if (tile.toMap().value(u"label"_s).toString() == label)
            return tile.toMap().value(u"value"_s).toString();
    }
    return u"<none>"_s;
}

} // namespace shop_settings_sections_cases

using namespace shop_settings_sections_cases;

class TestShopSettingsSections : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    // One item is the host of both toasts and overlays; it has to be detached while it still
    // exists.
    QQuickItem m_host;

    /** A sparse file of that size: nothing is written, so a file past the cap costs no disk. */
    QString sparseFile(const QString& name, qint64 size)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // Opening for writing empties an existing file, so data rows may use the same name again.
        // Failure gives an empty path, which a caller can check before it relies on the file.
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
            return QString();
        return path;
    }

    // A new file name for each fixture keeps their preferences apart.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        // The factory holds for the whole process and is set before a section exists, so the tests
        // do not reach the real Peppol network. It makes a new object per call, which is why the
        // fake keeps its data in statics.
        PeppolNetworkLookup::setFactory([] { return std::make_unique<FakePeppolLookup>(); });
        ZvToasts::instance()->attachHost(&m_host);
        ZvOverlays::instance()->attachHost(&m_host);
    }
    void cleanupTestCase()
    {
        // Takes the fake factory away again before the hosts are detached.
        PeppolNetworkLookup::setFactory({});
        ZvOverlays::instance()->detachHost(&m_host);
        ZvToasts::instance()->detachHost(&m_host);
    }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        // Without an answer the fake throws, so a test that sets none sees the network check fail.
        FakePeppolLookup::answer.reset();
        FakePeppolLookup::asked.clear();
    }

    // The regimes follow the country; none for a country without regimes.
    void regimesByCountry_data()
    {
        QTest::addColumn<QJsonValue>("countryId");
        QTest::addColumn<QList<int>>("regimes");
        QTest::newRow("Belgium") << QJsonValue(22) << QList<int> { 1, 2 };
        QTest::newRow("France") << QJsonValue(75) << QList<int> { 3, 4, 5 };
        QTest::newRow("Luxembourg") << QJsonValue(127) << QList<int> { 6, 7 };
        QTest::newRow("Netherlands") << QJsonValue(156) << QList<int> { 8, 9 };
        QTest::newRow("Germany") << QJsonValue(82) << QList<int> { 10, 11 };
        // A country without regimes and an id outside the known ones both give an empty list, not
        // the regimes of a default country.
        QTest::newRow("Italy, no regime") << QJsonValue(107) << QList<int> {};
        QTest::newRow("elsewhere") << QJsonValue(999) << QList<int> {};
    }
    void regimesByCountry()
    {
        QFETCH(QJsonValue, countryId);
        QFETCH(QList<int>, regimes);
        // No shop is loaded here, so the list has to come from the country value alone.
        SectionFixture f(m_backend, prefsPath());
        f.set(u"country_id"_s, countryId);
        QList<int> shown;
        for (const QVariant& item : f.state->vatRegimeItems())
            shown.append(item.toMap().value(u"value"_s).toInt());
        // The order counts too, since two lists are compared and not two sets.
        QCOMPARE(shown, regimes);
    }

    // The stand-in's French shop (its owner's only shop) loads as French: the French items and the three French
    // regimes, its own one chosen.
    void frenchShopShowsItsRegimes()
    {
        // The account decides which shop is loaded, hence the other user id.
        SectionFixture f(m_backend, prefsPath(), 4);
        QVERIFY(f.loadShop());
        QCOMPARE(f.controller.countryCode(), u"FR"_s);
        QVERIFY(f.state->french());
        QList<int> shown;
        for (const QVariant& item : f.state->vatRegimeItems())
            shown.append(item.toMap().value(u"value"_s).toInt());
        QCOMPARE(shown, (QList<int> { 3, 4, 5 }));
        // Regime 4 is one of the three French ones, so the shop's own choice can be shown in the
        // list.
        QCOMPARE(f.controller.intOf(u"vat_regime_id"_s), std::optional<qint64>(4));
        QCOMPARE(f.controller.text(u"siret"_s), u"30326504500018"_s);
    }

    // A non-empty Peppol identifier or any primary identity locks the VAT number.
    void peppolLock()
    {
        SectionFixture f(m_backend, prefsPath());
        QVERIFY(!f.state->peppolActive());
        f.set(u"peppol_identifier"_s, QJsonValue(u"0712345630"_s));
        QVERIFY(f.state->peppolActive());
        // The identifier is emptied first, so that the next check rests on the identity alone; it
        // also shows that an empty text does not count as an identifier.
        f.set(u"peppol_identifier"_s, QJsonValue(u""_s));
        // Zero still locks: what matters is that an identity is present, not that its number is
        // non-zero.
        f.set(u"primary_peppol_identity"_s, QJsonValue(0));
        QVERIFY(f.state->peppolActive());
    }

    // Three levels: a grandchild carries its direct parent's name.
    void categoryTree()
    {
        // "Commerce" has no children key at all while "Web" has an empty array; both must read as
        // having no children.
        const QJsonArray tree = QJsonDocument::fromJson(R"([{"id":1,"name":"Services","children":[
            {"id":2,"name":"Numérique","children":[{"id":3,"name":"Web","children":[]}]}]},{"id":4,"name":"Commerce"}])")
                                    .array();
        QList<ShopCategory> categories;
        for (const QJsonValue& value : tree)
            categories.append(ShopCategory::fromJson(value.toObject()));
        QStringList flat;
        // The list is depth first: a category comes before its children, and these before its next
        // sibling. A top category has an empty parent, hence "Services|".
        for (const auto& [category, parent] : GeneralSectionState::flatCategories(categories))
            flat.append(category.name + u'|' + parent);
        QCOMPARE(flat, (QStringList { u"Services|"_s, u"Numérique|Services"_s, u"Web|Numérique"_s, u"Commerce|"_s }));
    }

    // A legal form with a code shows it in brackets; the loaded demo forms are all listed.
    void legalFormItems()
    {
        SectionFixture f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        const QStringList shown = labels(f.state->legalFormItems());
        // Equal sizes show that no form is dropped on the way to the list, whether it has a code
        // or not.
        QCOMPARE(shown.size(), f.controller.legalForms().size());
        QVERIFY(shown.contains(u"Association sans but lucratif (ASBL)"_s));
    }

    // Each row follows one number through the chain: typed text, cleaned VAT number, its digits,
    // the dotted form and the Peppol id. Blanks, dots and hyphens go and letters become capitals,
    // so "fr-40-303265045" gives FR40303265045 and then 40303265045.
    void derivedNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("vat");
        QTest::addColumn<QString>("kbo");
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<QString>("peppol");
        QTest::newRow("typed with blanks and dots") << u"be 0123.456.789"_s << u"BE0123456789"_s << u"0123456789"_s << u"0123.456.789"_s
                                                    << u"0208:0123456789"_s;
        // Digits without a country get BE in front. The number itself stays at nine digits; the
        // leading zero is added just for the dotted form and the Peppol id, 123456789 to
        // 0123.456.789 and 0208:0123456789.
        QTest::newRow("nine digits") << u"123456789"_s << u"BE123456789"_s << u"123456789"_s << u"0123.456.789"_s << u"0208:0123456789"_s;
        // More than ten digits are neither cut nor dotted, and the Peppol id takes them as they
        // are.
        QTest::newRow("more than ten") << u"BE012345678901"_s << u"BE012345678901"_s << u"012345678901"_s << u"012345678901"_s << u"0208:012345678901"_s;
        QTest::newRow("hyphens, other country") << u"fr-40-303265045"_s << u"FR40303265045"_s << u"40303265045"_s << u"40303265045"_s << u"0208:40303265045"_s;
        // The dotted form is padded even from nothing, to ten zeros, whereas the Peppol id stays
        // empty, so that no lookup is made for a number that does not exist.
        QTest::newRow("empty") << QString() << QString() << QString() << u"0000.000.000"_s << QString();
    }
    void derivedNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, vat);
        QFETCH(QString, kbo);
        QFETCH(QString, formatted);
        QFETCH(QString, peppol);
        QCOMPARE(EnterpriseSectionState::vatOf(typed), vat);
        // Each step is fed the expected result of the one before, not the computed one, so a
        // failure points at the step that is wrong.
        QCOMPARE(EnterpriseSectionState::kboOf(vat), kbo);
        QCOMPARE(EnterpriseSectionState::kboFormatted(kbo), formatted);
        // The empty first argument means that no identifier is stored, so the id is built from the
        // number.
        QCOMPARE(EnterpriseSectionState::peppolIdOf(QString(), kbo), peppol);
        // An empty number has no register page to search for, so the address is left unchecked in
        // that row.
        if (!kbo.isEmpty())
            QVERIFY(EnterpriseSectionState::registerSearchAddress(kbo).endsWith(u"/kbopub/zoeknummerform.html?nummer="_s + kbo));
    }

    // A stored identifier goes before the one derived from the number, here "1", and its doubled
    // colon is reduced to one.
    void doubleColon() { QCOMPARE(EnterpriseSectionState::peppolIdOf(u"0208::0712345630"_s, u"1"_s), u"0208:0712345630"_s); }

    // The demo shop's register record wins over VIES; without it the pill and the names follow VIES.
    void registerAgainstVies()
    {
        SectionFixture f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        QVERIFY(f.openEnterprise());
        QVERIFY(f.enterprise.hasRegister());
        QCOMPARE(f.enterprise.statusLabel(), u"Actif"_s);
        QCOMPARE(f.enterprise.statusValid(), QVariant(true));
        QCOMPARE(tileValue(f.enterprise.tiles(), u"Début d'activité"_s), u"01/03/2019"_s);
        // A value the record lacks gives no tile at all, rather than an empty one.
        QCOMPARE(tileValue(f.enterprise.tiles(), u"Capital social"_s), u"<none>"_s);
        QCOMPARE(f.enterprise.naceRows().size(), 2);
        QVERIFY(f.enterprise.naceRows().at(0).toMap().value(u"main"_s).toBool());
        QCOMPARE(f.enterprise.naceRows().at(1).toMap().value(u"description"_s).toString(), u"Reclamebureaus"_s);
        QCOMPARE(f.enterprise.establishments().first().toMap().value(u"value"_s).toString(), u"Studio Dubois · Rue de Fer 27, 5000 Namur"_s);
        // An address from the register carries no note. The note appears further down, once the
        // address comes from VIES.
        QCOMPARE(f.enterprise.address().value(u"note"_s).toString(), QString());

        // Without the record: VIES decides; a VIES name and a settings name differing in case give one row.
        f.controller.removeValue(u"company_search"_s);
        f.set(u"name"_s, QJsonValue(u"dubois, camille"_s));
        f.set(u"company"_s, QJsonValue(u"Studio Dubois"_s));
        f.set(u"start_date"_s, QJsonValue(u"not a date"_s));
        QCOMPARE(f.enterprise.statusLabel(), u"Actif (TVA valide)"_s);
        const QVariantList names = f.enterprise.denominations();
        // Three names give two rows: the VIES name and the settings name are equal apart from case
        // and share the row tagged VIES, and the company name has its own.
        QCOMPARE(names.size(), 2);
        QCOMPARE(names.at(0).toMap().value(u"tag"_s).toString(), u"VIES"_s);
        QCOMPARE(names.at(1).toMap().value(u"name"_s).toString(), u"Studio Dubois"_s);
        QCOMPARE(f.enterprise.address().value(u"note"_s).toString(), u"Adresse enregistrée auprès de VIES"_s);
        // This tile does not come from the register record, so it is still there after the record
        // is removed.
        QCOMPARE(tileValue(f.enterprise.tiles(), u"Identifiant Orvantis"_s), u"#1"_s);
    }

    // A record without an address but with contacts: the VIES or settings address, the register's contacts only.
    void registerContactsWithoutAddress()
    {
        SectionFixture f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        // The record is replaced before the section opens, so the checks already run with the
        // reduced one.
        f.set(u"company_search"_s, QJsonObject { { u"contacts"_s, QJsonObject { { u"email"_s, u"bce@dubois.be"_s } } }, { u"start_date"_s, u"??"_s } });
        QVERIFY(f.openEnterprise());
        // One row means that the shop's own contacts are not added to those of the record.
        QCOMPARE(f.enterprise.contacts().size(), 1);
        QCOMPARE(f.enterprise.contacts().first().toMap().value(u"value"_s).toString(), u"bce@dubois.be"_s);
        QCOMPARE(f.enterprise.address().value(u"street"_s).toString(), u"Rue de Fer 27"_s);
        // A start date that cannot be read keeps its tile and shows a dash. Compare the capital
        // above, which is missing from its record and has no tile.
        QCOMPARE(tileValue(f.enterprise.tiles(), u"Début d'activité"_s), u"-"_s);
        // A record without a status leaves the pill to VIES.
        QCOMPARE(f.enterprise.statusLabel(), u"Actif (TVA valide)"_s);
    }

    // A VIES failure: the footnote says so and nothing is shown as a toast; a 401 ends the session.
    void viesFailures()
    {
        {
            // The inner block ends the first fixture, with its session, before the second one
            // signs in.
            SectionFixture f(m_backend, prefsPath());
            QVERIFY(f.loadShop());
            // Without the register record the section has to rely on VIES and the shop's own data,
            // which is what the footnote speaks of.
            f.controller.removeValue(u"company_search"_s);
            // Set after the shop is loaded and before the section opens, because opening it is
            // what sends the VIES request.
            m_backend.setFault(u"POST"_s, u"/api/mobile/vies/check-vat"_s, Fault::json(503, QJsonObject { { u"message"_s, u"VIES down"_s } }));
            // A failed check also ends the busy state, so this holds although VIES answers 503.
            QVERIFY(f.openEnterprise());
            QVERIFY(f.enterprise.viesFailed());
            QVERIFY(!f.enterprise.viesLoading());
            QCOMPARE(f.enterprise.footnote(), u"VIES indisponible pour le moment · données de votre fiche entreprise"_s);
        }
        SectionFixture f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        m_backend.setFault(u"POST"_s, u"/api/mobile/vies/check-vat"_s, Fault::unauthorized());
        QVERIFY(f.openEnterprise());
        // Polled, because the session may end a moment after the section has stopped being busy.
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
    }

    // The Peppol card with a fake lookup: none, registered, not registered, a failed re-check keeping the status.
    void peppolCardStates()
    {
        SectionFixture f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        // Before the section has its context no check has run, and the card already shows the
        // waiting text instead of an error.
        QCOMPARE(f.enterprise.peppolStatusLabel(), u"Vérification…"_s);
        QVERIFY(f.openEnterprise());
        // The id comes from the VAT number BE0712345630, and opening the section asks for it
        // exactly once.
        QCOMPARE(FakePeppolLookup::asked, QStringList { u"0208:0712345630"_s });
        QCOMPARE(f.enterprise.peppolStatusLabel(), u"Indisponible"_s);
        QCOMPARE(f.enterprise.peppolErrorText(), u"Vérification du réseau Peppol impossible pour le moment."_s);
        // The first check fails with no earlier status to fall back on, so there are no rows to
        // keep.
        QVERIFY(f.enterprise.peppolRows().isEmpty());

        PeppolNetworkStatus status;
        status.registered = true;
        // The host and the entity name are both left empty to see how the card treats each of
        // them.
        status.smpHost = u""_s;
        status.accessPoint = u"<b>AP</b>"_s;
        status.entityName = u""_s;
        status.countryCode = u"BE"_s;
        status.directoryReached = true;
        status.checkedAt = QDateTime(QDate(2026, 12, 16), QTime(9, 5));
        FakePeppolLookup::answer = status;
        f.enterprise.recheckPeppol();
        // recheckPeppol() returns before the answer is in, so the label has to be polled for.
        QTRY_COMPARE(f.enterprise.peppolStatusLabel(), u"Inscrit au réseau"_s);
        QStringList rows;
        for (const QVariant& row : f.enterprise.peppolRows())
            rows.append(row.toMap().value(u"label"_s).toString());
        // An empty server host keeps its row, but an empty entity name has none, which leaves
        // three.
        QCOMPARE(rows, (QStringList { u"Point d'accès"_s, u"Serveur SMP"_s, u"Pays"_s }));
        // Hour and minute are padded to two digits, 9:05 to 09:05.
        QCOMPARE(f.enterprise.peppolCheckedLine(), u"Vérifié en direct sur le réseau Peppol (SML + Peppol Directory) à 09:05"_s);

        FakePeppolLookup::answer.reset();
        f.enterprise.recheckPeppol();
        // Waits for the loading flag and not for the label, so that the two checks below look at
        // the finished re-check.
        QTRY_VERIFY(!f.enterprise.peppolLoading());
        QCOMPARE(f.enterprise.peppolStatusLabel(), u"Indisponible"_s);
        // The label turns to unavailable, but the three rows of the last successful check stay on
        // the card.
        QCOMPARE(f.enterprise.peppolRows().size(), 3);

        status.registered = false;
        FakePeppolLookup::answer = status;
        f.enterprise.recheckPeppol();
        // Not being registered is an answer of the network and has its own label, unlike the
        // failure before it.
        QTRY_COMPARE(f.enterprise.peppolStatusLabel(), u"Non inscrit"_s);

        f.set(u"company_identification"_s, QJsonValue(u""_s));
        // Compared without waiting: the label follows the value at once and needs no new check.
        QCOMPARE(f.enterprise.peppolStatusLabel(), u"Aucun identifiant"_s);
    }

    // "valid" decides when it holds a value, and "success" is asked only when it is null. With
    // neither, the number counts as not valid.
    void viesAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid null, success true") << QByteArray(R"({"valid":null,"success":true})") << true;
        // The text "0" has to read as false; taken as a non-empty text it would count as true.
        QTest::newRow("valid 0 whatever success") << QByteArray(R"({"valid":"0","success":true})") << false;
        QTest::newRow("valid true") << QByteArray(R"({"valid":true})") << true;
        QTest::newRow("nothing") << QByteArray("{}") << false;
    }
    void viesAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, valid);
        QCOMPARE(GeneralSectionState::viesValid(QJsonDocument::fromJson(answer).object()), valid);
    }

    // Spaces and dots go, case stays; a trimmed name equal to the current one is not proposed; "data" wins.
    void viesProposals()
    {
        // Unlike EnterpriseSectionState::vatOf(), which gives capitals, this keeps "be" as it was
        // typed.
        QCOMPARE(GeneralSectionState::viesNumber(u"be 0712.345.630"_s), u"be0712345630"_s);
        const QJsonObject answer
            = QJsonDocument::fromJson(R"({"valid":true,"data":{"name":"  Studio Dubois ","address_line":"Rue de Fer 27","zip":"5000","city":""}})").object();
        const QMap<QString, QString> current { { u"company"_s, u"Studio Dubois"_s }, { u"postcode"_s, u"5001"_s } };
        // The lookup returns an empty text for a key that has no current value, so the address is
        // compared with nothing and proposed.
        const QList<GeneralSectionState::ViesChange> changes = GeneralSectionState::viesChanges(answer, [&](const QString& key) { return current.value(key); });
        // Of four fields two are left: the trimmed name equals the current company, and the empty
        // city has nothing to offer. The address is new, and 5000 differs from the current 5001.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.at(0).key, u"address"_s);
        QCOMPARE(changes.at(1).key, u"postcode"_s);
        QCOMPARE(changes.at(1).value, u"5000"_s);
    }

    // The autofill against the stand-in: the toasts of an empty, unknown or unchanged number, a cancelled choice, then one POST.
    void autofillFlow()
    {
        SectionFixture f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        f.set(u"company_identification"_s, QJsonValue(u""_s));
        // The test awaits the whole run, so the toast is already there when it is compared.
        await(f.state->autofillNow());
        QCOMPARE(lastToastMessage(), u"Saisis d'abord un numéro de TVA."_s);

        f.set(u"company_identification"_s, QJsonValue(u"BE0999999999"_s.left(2) + u"0403199703"_s));
        await(f.state->autofillNow());
        // Two messages are accepted, because the number may be turned down as unknown or as badly
        // formed.
        QVERIFY(lastToastMessage() == u"Numéro non reconnu par VIES."_s || lastToastMessage() == u"Le format du numéro de TVA est invalide."_s);
        QVERIFY(!f.state->busy());

        f.set(u"company_identification"_s, QJsonValue(u"BE 0712.345.630"_s));
        f.set(u"company"_s, QJsonValue(u"DUBOIS, CAMILLE"_s));
        f.set(u"address"_s, QJsonValue(u"Rue de Fer 27\n5000 Namur"_s)); // the register's one address line
        await(f.state->autofillNow());
        QCOMPARE(lastToastMessage(), u"Rien à modifier."_s);

        // Both fields now differ from the VIES answer, so the next run has something to propose
        // and opens the choice.
        f.set(u"company"_s, QJsonValue(u"Camille Dubois"_s));
        f.set(u"address"_s, QJsonValue(u"Rue de Fer 27"_s));
        // Cleared so that the count of updates after the cancelled run starts at zero.
        m_backend.clearRequests();
        {
            // The task is kept and not awaited yet: it stops at the open choice, and awaiting it
            // before the choice is closed would not come to an end.
            auto run = f.state->autofillNow();
            // The choice opens only after VIES has answered, so its request is polled for.
            QTRY_COMPARE(ZvOverlays::instance()->openRequests().size(), 1);
            // The state stays busy while the choice is open, not just during the network call.
            QVERIFY(f.state->busy());
            ZvOverlays::instance()->openRequests().constFirst()->dismiss();
            // The task can be moved but not copied, so it is handed over to await().
            await(std::move(run));
        }
        QVERIFY(!f.state->busy());
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/shop/update"_s).size(), 0);

        auto run = f.state->autofillNow();
        QTRY_COMPARE(ZvOverlays::instance()->openRequests().size(), 1);
        // Closing with a map names the fields to apply. The address was proposed too but is not in
        // the map, so it must not be sent.
        ZvOverlays::instance()->openRequests().constFirst()->close(QVariantMap { { u"company"_s, u"DUBOIS, CAMILLE"_s } });
        await(std::move(run));
        const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, u"/api/mobile/shop/update"_s);
        QCOMPARE(posts.size(), 1);
        // The whole body is compared, which proves that no other field went along with the
        // company.
        QCOMPARE(posts.first().json(), (QJsonObject { { u"company"_s, u"DUBOIS, CAMILLE"_s } }));
        QCOMPARE(lastToastMessage(), u"Appliqué · chaque champ se sauvegarde automatiquement."_s);
        // The number is cleaned before it is sent: "BE 0712.345.630" goes out as BE0712345630.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/vies/check-vat"_s).last().json().value(u"vat_number"_s).toString(), u"BE0712345630"_s);
        await(f.controller.save(QJsonObject { { u"company"_s, u"Camille Dubois"_s } }));

        // A failed check: the register's fallback message, busy cleared.
        m_backend.setFault(u"POST"_s, u"/api/mobile/vies/check-vat"_s, Fault::raw(502, QByteArray("<html>")));
        await(f.state->autofillNow());
        QVERIFY(!f.state->busy());
        QVERIFY(lastToastMessage() != u"Appliqué · chaque champ se sauvegarde automatiquement."_s);
    }

    // The size bounds per image: exactly the cap is sent, one byte more is refused before the file is read.
    void uploadSizeBounds_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("sent");
        // 5 MB is 5 × 1024 × 1024 = 5242880 bytes and 2 MB is 2097152. The cap itself is allowed,
        // so the next byte is the first one refused.
        QTest::newRow("logo at 5 MB") << u"logo"_s << qint64(5242880) << true;
        QTest::newRow("logo past 5 MB") << u"logo"_s << qint64(5242881) << false;
        QTest::newRow("icon at 2 MB") << u"icon"_s << qint64(2097152) << true;
        QTest::newRow("icon past 2 MB") << u"icon"_s << qint64(2097153) << false;
    }
    void uploadSizeBounds()
    {
        QFETCH(QString, key);
        QFETCH(qint64, size);
        QFETCH(bool, sent);
        SectionFixture f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        AnsweredOpenDialog& dialog = f.openDialog;
        // The fake dialog answers with this path as if the user had picked it. Key and size are
        // part of the name, so each row has its own file.
        dialog.answer = sparseFile(u"%1-%2.png"_s.arg(key).arg(size), size);
        QVERIFY(!dialog.answer.isEmpty());
        BrandingSectionState branding;
        branding.setContext(&f.context);
        branding.setController(&f.controller);
        QSignalSpy saved(&f.controller, &ShopSettingsController::saved);
        // Cleared after the shop is loaded, so the update counted below can only come from the
        // upload.
        m_backend.clearRequests();
        await(branding.uploadNow(key));
        const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, u"/api/mobile/shop/update"_s);
        // A file past the cap is stopped on this side: no request is sent at all.
        QCOMPARE(posts.size(), sent ? 1 : 0);
        if (sent) {
            QCOMPARE(lastToastMessage(), u"Image uploadée"_s);
            // The image travels as a multipart part named after the setting it belongs to.
            QCOMPARE(posts.first().parts.first().name, key);
            QCOMPARE(posts.first().parts.first().fileName, QFileInfo(dialog.answer).fileName()); // the base name only
            QVERIFY(!f.controller.values().contains(key + u"_url"_s));
            QCOMPARE(saved.count(), 1);
            // The preview outlives a successful upload, whereas a refused file leaves none.
            QVERIFY(!(key == u"logo" ? branding.logoPreview() : branding.iconPreview()).isEmpty());
        } else {
            QCOMPARE(lastToastMessage(), u"Fichier trop volumineux (max %1 MB)"_s.arg(key == u"icon" ? 2 : 5));
            QVERIFY((key == u"logo" ? branding.logoPreview() : branding.iconPreview()).isEmpty());
        }
        // Both flags must be down after either outcome, or the section would go on showing an
        // upload in progress.
        QVERIFY(!branding.uploadingLogo() && !branding.uploadingIcon());
    }

    // A refused upload (200, success false) is a failure: the preview goes, no "Image uploadée"; a 401 ends the session.
    void uploadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("toast");
        // The HTTP status is 200, so the body's success flag has to be looked at before the upload
        // counts as done.
        QTest::newRow("refused") << 200 << QByteArray(R"({"success":false,"message":"Format refusé"})") << u"Format refusé"_s;
        QTest::newRow("server error") << 500 << QByteArray(R"({"message":"Stockage plein"})") << u"Stockage plein"_s;
        // The empty toast marks the row in which the session ends; no particular message is
        // expected there.
        QTest::newRow("expired session") << 401 << QByteArray(R"({"message":"Unauthenticated."})") << QString();
    }
    void uploadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        SectionFixture f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        AnsweredOpenDialog& dialog = f.openDialog;
        // At 2048 bytes the file is far below the cap, so the failure comes from the server's
        // answer and not from the size check.
        dialog.answer = sparseFile(u"logo.png"_s, 2048);
        BrandingSectionState branding;
        branding.setContext(&f.context);
        branding.setController(&f.controller);
        // Set after the shop is loaded, so that the upload is the request that meets it.
        m_backend.setFault(u"POST"_s, u"/api/mobile/shop/update"_s, Fault::raw(status, body));
        await(branding.uploadNow(u"logo"_s));
        QVERIFY(branding.logoPreview().isEmpty());
        QVERIFY(!branding.uploadingLogo());
        if (toast.isEmpty())
            QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        else
            QCOMPARE(lastToastMessage(), toast);
        // This is the one check on toasts for the 401 row, which has no expected text to compare.
        QVERIFY(lastToastMessage() != u"Image uploadée"_s);
    }

    // The ending is compared without regard to case and has to match in full, so the compressed
    // .svgz form does not count.
    void svgNames()
    {
        QVERIFY(BrandingSectionState::isSvgName(u"LOGO.SVG"_s));
        QVERIFY(!BrandingSectionState::isSvgName(u"logo.svgz"_s));
    }

    // Removing the icon asks first, sends {"icon": null} and leaves "icon" null without "icon_url".
    void removeSendsNull()
    {
        SectionFixture f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        // Gives the shop an icon to remove, and a value whose disappearance can be checked at the
        // end.
        f.set(u"icon_url"_s, QJsonValue(u"/storage/shops/1/icon.png"_s));
        BrandingSectionState branding;
        branding.setContext(&f.context);
        branding.setController(&f.controller);
        m_backend.clearRequests();
        // The removal waits for the confirmation, so the task is kept and awaited only after the
        // overlay has been closed.
        auto removal = branding.removeNow(u"icon"_s);
        QTRY_COMPARE(ZvOverlays::instance()->openRequests().size(), 1);
        // Closing with true is the confirmation; the request is sent after it.
        ZvOverlays::instance()->openRequests().constFirst()->close(true);
        await(std::move(removal));
        const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, u"/api/mobile/shop/update"_s);
        QCOMPARE(posts.size(), 1);
        // The null has to be in the body: an empty object would not tell the server which image to
        // remove.
        QCOMPARE(posts.first().json(), (QJsonObject { { u"icon"_s, QJsonValue(QJsonValue::Null) } }));
        QVERIFY(f.controller.values().value(u"icon"_s).isNull());
        // Null and present are checked apart: "icon" stays among the values with a null, while
        // "icon_url" is taken out altogether.
        QVERIFY(f.controller.values().contains(u"icon"_s));
        QVERIFY(!f.controller.values().contains(u"icon_url"_s));
    }
};

ORVANTIS_TEST_MAIN(TestShopSettingsSections)
#include "tst_shop_settings_sections.moc"
