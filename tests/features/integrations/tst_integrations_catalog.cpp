// The catalogue's lookup tables and states, and the catalogue page's state against the stand-in: order, filters,
// sections and empty texts, cards, pins and the web-only notice.

#include "answered_dialogs.h"
#include "await.h"
#include "build_config.h"
#include "features/integrations/integrations_meta.h"
#include "features/integrations/integrations_page_state.h"
#include "integrations_test_fixture.h"
#include "ui/components/display/zv_badges.h"

#include <QJsonArray>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace integrations_paths;

class TestIntegrationsCatalog : public QObject {
    Q_OBJECT

private:
    // Shared by all tests, so a replaced answer or a recorded request stays until init() clears
    // it.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    AnsweredDialogs m_dialogs;
    int m_prefs = 0;

    // The counter rises on each call, giving prefs1.ini, prefs2.ini and so on, so one fixture
    // cannot read preferences that an earlier one stored in the same directory.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    // Keeps the order and the duplicates of the cards, which lets callers compare section order
    // directly. A card without a slug would show up as an empty string rather than vanish.
    static QStringList slugs(const QVariantList& cards)
    {
        QStringList out;
        for (const QVariant& card : cards)
            out.append(card.toMap().value(u"slug"_s).toString());
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the test slots, so none of them runs against a backend
        // that did not start.
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        // Runs before every data row, not just before every slot. The tests that expect exactly
        // one catalogue request depend on the cleared request list.
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_dialogs.reset();
    }

    // ---- lookup tables ----

    void screens_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<int>("screen");
        // The same literal serves as row name and as slug, so a failing row names the integration
        // it concerns.
        for (const char* slug : { "sharydocs", "windauditor", "wings", "horus", "envoi-differe" })
            QTest::newRow(slug) << QString::fromLatin1(slug) << int(IntegrationScreen::accountingMail);
        QTest::newRow("chift") << u"chift"_s << int(IntegrationScreen::connector);
        QTest::newRow("mollie") << u"mollie"_s << int(IntegrationScreen::payment);
        QTest::newRow("clever-finance") << u"clever-finance"_s << int(IntegrationScreen::payment);
        QTest::newRow("bank-sync") << u"bank-sync"_s << int(IntegrationScreen::bankSync);
        for (const char* slug : { "invoice-inbox", "amazon-business", "ovh" })
            QTest::newRow(slug) << QString::fromLatin1(slug) << int(IntegrationScreen::invoiceInbox);
        // The lookup is case-sensitive: "mollie" gives the payment screen, while "Mollie" falls
        // back to the generic one, like an unknown slug.
        QTest::newRow("other case") << u"Mollie"_s << int(IntegrationScreen::generic);
        QTest::newRow("unknown") << u"prestashop"_s << int(IntegrationScreen::generic);
    }
    void screens()
    {
        QFETCH(QString, slug);
        QFETCH(int, screen);
        QCOMPARE(int(integrationScreen(slug)), screen);
    }

    void ranks_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<int>("rank");
        QTest::newRow("first") << u"prestashop"_s << 0;
        QTest::newRow("bank-sync") << u"bank-sync"_s << 5;
        // Ranks start at 0, and the last ranked slug has 19.
        QTest::newRow("last") << u"google-calendar"_s << 19;
        // An unranked slug gets 1000, far above 19, so sorting by rank puts it behind the ranked
        // ones.
        QTest::newRow("outside") << u"peppol"_s << 1000;
        QTest::newRow("other case") << u"Prestashop"_s << 1000;
    }
    void ranks()
    {
        QFETCH(QString, slug);
        QFETCH(int, rank);
        QCOMPARE(integrationWebRank(slug), rank);
    }

    void badges_data()
    {
        // The type is a QVariant so that the "absent" row can pass an invalid value, which differs
        // from an empty string.
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("variant");
        // The column is unsigned, so the code literals in the rows need their u suffix: Qt Test
        // checks the type of each streamed value against its column and asserts on a mismatch.
        QTest::addColumn<uint>("code");
        QTest::newRow("internal") << QVariant(u"internal"_s) << u"Interne"_s << int(ZvBadgeVariant::Success) << 0xF015u;
        QTest::newRow("external") << QVariant(u"external"_s) << u"Externe"_s << int(ZvBadgeVariant::Indigo) << 0xF08Eu;
        QTest::newRow("api") << QVariant(u"api"_s) << u"API"_s << int(ZvBadgeVariant::Purple) << 0xF121u;
        QTest::newRow("oauth") << QVariant(u"oauth"_s) << u"API"_s << int(ZvBadgeVariant::Purple) << 0xF121u;
        // Types are compared with case: "Internal" is not "internal" and gets the neutral badge,
        // the same as a missing type.
        QTest::newRow("other") << QVariant(u"Internal"_s) << u"Intégration"_s << int(ZvBadgeVariant::Neutral) << 0xF013u;
        QTest::newRow("absent") << QVariant() << u"Intégration"_s << int(ZvBadgeVariant::Neutral) << 0xF013u;
    }
    void badges()
    {
        QFETCH(QVariant, type);
        QFETCH(QString, label);
        QFETCH(int, variant);
        QFETCH(uint, code);
        const QVariantMap badge = IntegrationsMeta::typeBadge(type);
        QCOMPARE(badge.value(u"label"_s).toString(), label);
        QCOMPARE(badge.value(u"variant"_s).toInt(), variant);
        QCOMPARE(uint(badge.value(u"icon"_s).value<ZvGlyph>().codepoint), code);
    }

    void glyphs_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<int>("set");
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("foreground");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("darkFill");
        // The dark fill is written as #AARRGGBB. Here it is the foreground #ef4444 with alpha
        // 0x29, that is 41 of 255 or about 16 % opacity, not a darker form of the background.
        QTest::newRow("google") << u"google-calendar"_s << int(ZvGlyph::FaBrands) << 0xF1A0u << u"#ef4444"_s << u"#fef2f2"_s << u"#29ef4444"_s;
        QTest::newRow("stripe") << u"stripe"_s << int(ZvGlyph::FaRegular) << 0xF09Du << u"#059669"_s << u"#ecfdf5"_s << u"#29059669"_s;
        QTest::newRow("whatsapp") << u"whatsapp"_s << int(ZvGlyph::FaBrands) << 0xF232u << u"#22c55e"_s << u"#f0fdf4"_s << u"#2922c55e"_s;
        // The exception to the tinted dark fill: the foreground is white, and the dark fill is the
        // light background #f43f5e at full alpha (ff).
        QTest::newRow("mirelda keeps its fill") << u"mirelda"_s << int(ZvGlyph::FaSolid) << 0xF2E7u << u"#ffffff"_s << u"#f43f5e"_s << u"#fff43f5e"_s;
        QTest::newRow("any other") << u"ovh"_s << int(ZvGlyph::FaSolid) << 0xF1E6u << u"#6366f1"_s << u"#eef2ff"_s << u"#296366f1"_s;
    }
    void glyphs()
    {
        QFETCH(QString, slug);
        QFETCH(int, set);
        QFETCH(uint, code);
        QFETCH(QString, foreground);
        QFETCH(QString, background);
        QFETCH(QString, darkFill);
        const IntegrationGlyph glyph = integrationGlyph(slug);
        QCOMPARE(int(glyph.icon.set), set);
        QCOMPARE(uint(glyph.icon.codepoint), code);
        QCOMPARE(glyph.foreground.name(), foreground);
        QCOMPARE(glyph.background.name(), background);
        QCOMPARE(IntegrationsMeta::logoFill(slug, false).name(), background);
        // HexArgb is needed here because name() without a format drops the alpha, and the alpha is
        // what tells a tinted fill from an opaque one.
        QCOMPARE(IntegrationsMeta::logoFill(slug, true).name(QColor::HexArgb), darkFill);
    }

    void webAddresses()
    {
        // The base address comes from the build configuration, so the expectations hold for
        // whichever web address the build uses.
        const QString base = QString::fromUtf8(ORVANTIS_WEB_BASE_URL);
        QCOMPARE(integrationPath(u"ovh"_s), u"/integrations/ovh"_s);
        QCOMPARE(integrationWebUrl(u"ovh"_s), base + u"/integrations/ovh"_s);
        // A slug cannot reach another page of the web front end: it stays one encoded segment.
        QCOMPARE(integrationWebUrl(u"../admin?x=1#y"_s), base + u"/integrations/..%2Fadmin%3Fx%3D1%23y"_s);
        QCOMPARE(integrationVersion(u"mollie"_s), u"1.2.0"_s);
        QCOMPARE(integrationVersion(u"batitrust"_s), u"1.0.0"_s);
        // An integration without a known version gives an empty string, not a default such as
        // 1.0.0.
        QVERIFY(integrationVersion(u"chift"_s).isEmpty());
        QCOMPARE(kIntegrationChips().size(), 6);
        QCOMPARE(kIntegrationChips().constFirst().slug, u"belgian-administration"_s);
    }

    // ---- states ----

    void statesWithASourceFailing_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QStringList>("unknown");
        // An empty path means that no fault is set, which makes this row the baseline for the
        // others.
        QTest::newRow("none") << QString() << QStringList {};
        // One accounting answer feeds four slugs, so its failure makes all four unknown at once.
        // The Mollie and Clever sources each answer for a single slug.
        QTest::newRow("accounting") << kAccounting << QStringList { u"sharydocs"_s, u"envoi-differe"_s, u"chift"_s, u"horus"_s };
        QTest::newRow("mollie") << kMollieStatus << QStringList { u"mollie"_s };
        QTest::newRow("clever") << kCleverStatus << QStringList { u"clever-finance"_s };
        QTest::newRow("bank") << kBankStatus << QStringList { u"bank-sync"_s };
    }
    void statesWithASourceFailing()
    {
        QFETCH(QString, failing);
        QFETCH(QStringList, unknown);
        // The fault has to be in place before load() sends its requests.
        if (!failing.isEmpty())
            m_backend.setFault(u"GET"_s, failing, Fault::unauthorized());
        IntegrationsFixture<IntegrationsPageState> f(m_backend, prefsPath());
        // Loads the states straight from the repositories, without opening the page.
        const IntegrationStates states = await(IntegrationStates::load(&f.repositories));
        const QHash<QString, IntegrationState::Value> expected {
            { u"sharydocs"_s, IntegrationState::active },
            { u"envoi-differe"_s, IntegrationState::active },
            { u"chift"_s, IntegrationState::notActive },
            { u"horus"_s, IntegrationState::notActive },
            { u"mollie"_s, IntegrationState::active },
            { u"clever-finance"_s, IntegrationState::active },
        };
        // A failed source must give unknown, not notActive, and must leave the others alone. With
        // the Mollie status failing, "mollie" becomes unknown while "sharydocs" stays active and
        // "chift" stays notActive.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(states.of(it.key()), unknown.contains(it.key()) ? IntegrationState::unknown : it.value());
        // This slug stays unknown in every row, even when no source fails.
        QCOMPARE(states.of(u"prestashop"_s), IntegrationState::unknown);
        // The raw answers are kept beside the derived states, and each is missing only when its
        // own source failed.
        QCOMPARE(states.accounting.isEmpty(), failing == kAccounting);
        QCOMPARE(states.accountingFor(u"sharydocs"_s).has_value(), failing != kAccounting);
        QCOMPARE(states.mollie.has_value(), failing != kMollieStatus);
        QCOMPARE(states.clever.has_value(), failing != kCleverStatus);
        // A 401 of a status source is that source's failure: the session stays.
        QVERIFY((f.session.state() == SessionState::signedIn));
    }

    void stateRules_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("slug");
        QTest::addColumn<int>("state");
        // A successful answer with an empty list means notActive. Unknown is kept for a source
        // that could not be read.
        QTest::newRow("no accounting record") << kAccounting << QJsonObject { { u"integrations"_s, QJsonArray {} } } << u"sharydocs"_s
                                              << int(IntegrationState::notActive);
        // The record carries just an id and a slug, and that is enough for active: the presence of
        // the record decides, with no flag in it.
        QTest::newRow("chift record") << kAccounting
                                      << QJsonObject { { u"integrations"_s, QJsonArray { QJsonObject { { u"id"_s, 9 }, { u"slug"_s, u"chift"_s } } } } }
                                      << u"chift"_s << int(IntegrationState::active);
        // Being installed is not enough for Mollie; the active flag has to be true as well.
        QTest::newRow("mollie inactive") << kMollieStatus << QJsonObject { { u"installed"_s, true }, { u"active"_s, false } } << u"mollie"_s
                                         << int(IntegrationState::notActive);
        // Bank sync needs both flags. These three rows take each flag alone and then both
        // together, and only the pair gives active.
        QTest::newRow("bank available, not installed")
            << kBankStatus << QJsonObject { { u"installed"_s, false }, { u"available"_s, true } } << u"bank-sync"_s << int(IntegrationState::notActive);
        QTest::newRow("bank installed and available") << kBankStatus << QJsonObject { { u"installed"_s, true }, { u"available"_s, true } } << u"bank-sync"_s
                                                      << int(IntegrationState::active);
        QTest::newRow("bank installed, not available")
            << kBankStatus << QJsonObject { { u"installed"_s, true }, { u"available"_s, false } } << u"bank-sync"_s << int(IntegrationState::notActive);
    }
    void stateRules()
    {
        QFETCH(QString, path);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, slug);
        QFETCH(int, state);
        // The fault mechanism also serves to replace a body: this is an ordinary 200 with the
        // row's JSON.
        m_backend.setFault(u"GET"_s, path, Fault::json(200, answer));
        IntegrationsFixture<IntegrationsPageState> f(m_backend, prefsPath());
        QCOMPARE(int(await(IntegrationStates::load(&f.repositories)).of(slug)), state);
    }

    // ---- the page ----

    void loadsInRankOrder()
    {
        IntegrationsFixture<IntegrationsPageState> f(m_backend, prefsPath());
        QVERIFY(f.open());
        QVERIFY(!f.state->loading());
        // The catalogue request carries the interface language as its first query item, so moving
        // that item in the query would break this check.
        QCOMPARE(f.context.i18n().code(), m_backend.requestsTo(u"GET"_s, kCatalog).constLast().query.value(0).second);
        QStringList order;
        for (const CatalogIntegration& entry : f.state->entries())
            order.append(entry.slug);
        // Ranked slugs first, in the display order; the others keep the catalogue's order.
        QCOMPARE(order.mid(0, 4), (QStringList { u"prestashop"_s, u"stripe"_s, u"woocommerce"_s, u"shopify"_s }));
        // Index and rank agree at 19, so the ranked slugs fill positions 0 to 19 without a gap and
        // the unranked ones begin at 20.
        QCOMPARE(order.indexOf(u"google-calendar"_s), 19);
        QCOMPARE(order.mid(20, 3), (QStringList { u"peppol"_s, u"ubl-export"_s, u"envoi-differe"_s }));
        const QVariantList external = f.state->external();
        const QVariantList internal = f.state->internal();
        QVERIFY(slugs(internal).contains(u"sharydocs"_s));
        QVERIFY(!slugs(external).contains(u"sharydocs"_s));
        // The sizes have to add up to the whole catalogue, which catches an entry dropped from
        // both sections or listed in both.
        QCOMPARE(external.size() + internal.size(), order.size());
    }

    void equalRanksKeepTheCatalogueOrder()
    {
        // Entries sort by rank, then by position, and "mollie" is the only one ranked here. The
        // positions are zeta 0, alpha 1, mollie 2, zeta 3, beta 4. Since 3 overwrites 0 for
        // "zeta", the unranked order becomes alpha 1, zeta 3, zeta 3, beta 4. The duplicate itself
        // is kept, not merged.
        m_backend.setFault(u"GET"_s, kCatalog,
            catalogAnswer({ catalogEntry(u"zeta"_s), catalogEntry(u"alpha"_s), catalogEntry(u"mollie"_s), catalogEntry(u"zeta"_s), catalogEntry(u"beta"_s) }));
        IntegrationsFixture<IntegrationsPageState> f(m_backend, prefsPath());
        QVERIFY(f.open());
        // A later entry of a slug moves its position: both "zeta" come after "alpha".
        QCOMPARE(slugs(f.state->external()), (QStringList { u"mollie"_s, u"alpha"_s, u"zeta"_s, u"zeta"_s, u"beta"_s }));
    }

    void loadFailures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        // The server's own message is shown when there is one. The next row has status 200 but a
        // body that is not JSON, so the application supplies the text.
        QTest::newRow("server message") << Fault::json(500, QJsonObject { { u"message"_s, u"Service indisponible."_s } }) << u"Service indisponible."_s;
        QTest::newRow("unreadable") << Fault::raw(200, "<html>") << u"La réponse du serveur est illisible."_s;
    }
    void loadFailures()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        m_backend.setFault(u"GET"_s, kCatalog, fault);
        IntegrationsFixture<IntegrationsPageState> f(m_backend, prefsPath());
        // open() is expected to succeed although the catalogue request fails: it tells that the
        // load has ended, and hasError() tells how.
        QVERIFY(f.open());
        QVERIFY(f.state->hasError());
        QCOMPARE(f.state->error(), message);
        QVERIFY(f.state->external().isEmpty() && f.state->internal().isEmpty());
        m_backend.clearFaults();
        // The spy is connected before load(), so the signal cannot be missed. A second load on the
        // same state must clear the error and fill the sections again.
        QSignalSpy loaded(f.state.get(), &IntegrationsPageState::loaded);
        f.state->load();
        QVERIFY(loaded.wait(8000));
        QVERIFY(!f.state->hasError());
        QVERIFY(!f.state->external().isEmpty());
    }

    void unauthorizedEndsTheSession()
    {
        // Unlike a 401 from a status source, which leaves the session alone, a 401 from the
        // catalogue itself signs the user out.
        m_backend.setFault(u"GET"_s, kCatalog, Fault::unauthorized());
        IntegrationsFixture<IntegrationsPageState> f(m_backend, prefsPath());
        // Setting the context is enough to start the load. No wait for its end follows, because
        // this load stays pending from the page's point of view.
        f.state->setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(!(f.session.state() == SessionState::signedIn), 8000);
        // The page stays in its loading state and reports no error, so no error text appears while
        // the session is ending.
        QVERIFY(f.state->loading());
        QVERIFY(!f.state->hasError());
    }

    void filters_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("emptyTitle");
        QTest::newRow("category") << u"payments"_s << QString() << QStringList { u"pay1"_s, u"pay2"_s } << QString();
        // The search is trimmed and ignores case: "  FACTURES " matches the "factures" in the
        // description of pay2.
        QTest::newRow("search trimmed, any case") << QString() << u"  FACTURES "_s << QStringList { u"pay2"_s } << QString();
        QTest::newRow("search in a tag") << QString() << u"caisse"_s << QStringList { u"tagged"_s } << QString();
        // Tags are stored without the #, which is added for display, so typing the chip's text as
        // shown finds nothing.
        QTest::newRow("the chip's # matches no tag") << QString() << u"#caisse"_s << QStringList {} << u"Aucun résultat"_s;
        // The match is in the name "Paiements", not in the slug "payments", and so it finds both
        // entries of that category.
        QTest::newRow("search in a category name") << QString() << u"paie"_s << QStringList { u"pay1"_s, u"pay2"_s } << QString();
        QTest::newRow("category and search, nothing") << u"payments"_s << u"zzz"_s << QStringList {} << u"Aucun résultat"_s;
        // A search of blanks counts as no search. The empty text is therefore the one for the
        // category, not "Aucun résultat".
        QTest::newRow("category without entries") << u"finance"_s << u"  "_s << QStringList {} << u"Aucun connecteur externe dans cette catégorie."_s;
        QTest::newRow("a category no chip has") << u"inconnue"_s << QString() << QStringList {} << u"Aucun connecteur externe dans cette catégorie."_s;
    }
    void filters()
    {
        QFETCH(QString, category);
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        QFETCH(QString, emptyTitle);
        const QJsonObject payments { { u"slug"_s, u"payments"_s }, { u"name"_s, u"Paiements"_s } };
        m_backend.setFault(u"GET"_s, kCatalog,
            catalogAnswer(
                { catalogEntry(u"pay1"_s, u"external"_s, payments), catalogEntry(u"pay2"_s, u"internal"_s, payments, {}, u"Pay"_s, u"Vos factures payées"_s),
                    catalogEntry(u"tagged"_s, QString(), QJsonValue(), { u"caisse"_s }), catalogEntry(u"plain"_s) }));
        IntegrationsFixture<IntegrationsPageState> f(m_backend, prefsPath());
        // The initial category is set before the page opens, whereas the search below is applied
        // to the loaded catalogue. Both must end up in the same filtered sections.
        f.state->setInitialCategory(category);
        QVERIFY(f.open());
        f.state->setSearch(search);
        // External cards come first in the joined list, so rows that expect pay1 and pay2 also
        // check that the internal pay2 sits in the second section.
        QCOMPARE(slugs(f.state->external()) + slugs(f.state->internal()), shown);
        if (!emptyTitle.isEmpty()) {
            QCOMPARE(f.state->emptyTitle(), emptyTitle);
            // The extra message goes with "Aucun résultat" alone; the category text stands without
            // one.
            QCOMPARE(f.state->emptyMessage().isEmpty(), emptyTitle != u"Aucun résultat"_s);
        }
        // The chip of the category is the selected one; a category no chip has selects none.
        int selected = 0;
        for (const QVariant& chip : f.state->chips())
            selected += chip.toMap().value(u"selected"_s).toBool() ? 1 : 0;
        // One chip is also selected when the category is empty, so chips() marks the unfiltered
        // view with a chip of its own.
        QCOMPARE(selected, category == u"inconnue"_s ? 0 : 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kCatalog).size(), 1); // filters only redraw
    }

    void emptyCatalogue()
    {
        // A catalogue without entries is a successful load, not an error, and it uses the same
        // text as an empty category.
        m_backend.setFault(u"GET"_s, kCatalog, catalogAnswer({}));
        IntegrationsFixture<IntegrationsPageState> f(m_backend, prefsPath());
        QVERIFY(f.open());
        QCOMPARE(f.state->emptyTitle(), u"Aucun connecteur externe dans cette catégorie."_s);
        QVERIFY(f.state->emptyMessage().isEmpty());
    }

    void cards_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("chips");
        QTest::addColumn<QString>("more");
        QTest::addColumn<QString>("shownDescription");
        // At most three tags are shown, each with a #, and the rest are counted: 5 - 3 gives "+2".
        // The description loses its outer blanks.
        QTest::newRow("five tags") << QStringList { u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s } << u"  Un texte  "_s << QStringList { u"#a"_s, u"#b"_s, u"#c"_s }
                                   << u"+2"_s << u"Un texte"_s;
        // Exactly three tags leave nothing to count, so the text is empty rather than "+0". A
        // description of blanks is treated as missing.
        QTest::newRow("three tags") << QStringList { u"a"_s, u"b"_s, u"c"_s } << u"   "_s << QStringList { u"#a"_s, u"#b"_s, u"#c"_s } << QString()
                                    << u"Aucune description disponible."_s;
        // The markup stays in the string unchanged, neither stripped nor escaped.
        QTest::newRow("none, markup as text") << QStringList {} << u"<b>gras</b>"_s << QStringList {} << QString() << u"<b>gras</b>"_s;
    }
    void cards()
    {
        QFETCH(QStringList, tags);
        QFETCH(QString, description);
        QFETCH(QStringList, chips);
        QFETCH(QString, more);
        QFETCH(QString, shownDescription);
        m_backend.setFault(u"GET"_s, kCatalog, catalogAnswer({ catalogEntry(u"mollie"_s, u"oauth"_s, QJsonValue(), tags, u"Mollie"_s, description) }));
        IntegrationsFixture<IntegrationsPageState> f(m_backend, prefsPath());
        QVERIFY(f.open());
        const QVariantMap card = f.state->external().constFirst().toMap();
        QCOMPARE(card.value(u"tags"_s).toStringList(), chips);
        QCOMPARE(card.value(u"moreTags"_s).toString(), more);
        QCOMPARE(card.value(u"description"_s).toString(), shownDescription);
        QCOMPARE(card.value(u"version"_s).toString(), u"1.2.0"_s);
        QCOMPARE(card.value(u"typeLabel"_s).toString(), u"API"_s);
        // The state does not come from the catalogue entry but from the separate status sources,
        // so it must already be merged into the card when open() returns.
        QCOMPARE(card.value(u"state"_s).toInt(), int(IntegrationState::active));
    }

    void gridColumns_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("columns");
        // Each limit belongs to the wider layout: 559 gives one column and 560 two, then 880 gives
        // three and 1180 four. The rows sit on both sides of each limit.
        QTest::newRow("559") << 559.0 << 1;
        QTest::newRow("560") << 560.0 << 2;
        QTest::newRow("879") << 879.0 << 2;
        QTest::newRow("880") << 880.0 << 3;
        QTest::newRow("900") << 900.0 << 3;
        QTest::newRow("1179") << 1179.0 << 3;
        QTest::newRow("1180") << 1180.0 << 4;
    }
    void gridColumns()
    {
        QFETCH(qreal, width);
        QFETCH(int, columns);
        QCOMPARE(IntegrationsPageState::gridColumns(width), columns);
    }

    void pins_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("type");
        QTest::newRow("pinned") << Fault::delay(0) << true << u"Épinglée à la barre latérale"_s << int(ZvToasts::Success);
        // The same toggle on the same entry ends unpinned here, so the flag and the toast follow
        // the server's answer and not a local flip.
        QTest::newRow("unpinned") << Fault::json(200, QJsonObject { { u"success"_s, true }, { u"pinned"_s, false } }) << false
                                  << u"Retirée de la barre latérale"_s << int(ZvToasts::Success);
        // A 200 can still be a refusal: success false must give an error toast with the server's
        // message and leave the entry unpinned.
        QTest::newRow("refused in a 200") << Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Limite atteinte."_s } }) << false
                                          << u"Limite atteinte."_s << int(ZvToasts::Error);
        QTest::newRow("server error") << Fault::json(500, QJsonObject { { u"message"_s, u"Erreur du serveur."_s } }) << false << u"Erreur du serveur."_s
                                      << int(ZvToasts::Error);
    }
    void pins()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, pinned);
        QFETCH(QString, toast);
        QFETCH(int, type);
        m_backend.setFault(u"GET"_s, kCatalog, catalogAnswer({ catalogEntry(u"ovh"_s), catalogEntry(u"mollie"_s) }));
        IntegrationsFixture<IntegrationsPageState> f(m_backend, prefsPath());
        QVERIFY(f.open());
        // The 300 ms delay keeps the request running long enough to observe the pinning state and
        // to try a second toggle meanwhile.
        m_backend.setFault(u"POST"_s, kCatalog + u"/ovh/pin"_s, Fault::delay(300));
        ToastRecorder toasts;
        QSignalSpy done(f.state.get(), &IntegrationsPageState::pinDone);
        f.state->togglePin(u"ovh"_s);
        QVERIFY(f.state->isPinning(u"ovh"_s));
        // The card is at index 1 because "mollie" sorts before "ovh", although the catalogue lists
        // them the other way round.
        QVERIFY(f.state->external().at(1).toMap().value(u"pinning"_s).toBool());
        f.state->togglePin(u"ovh"_s); // a second change of the same entry cannot start
        QVERIFY(done.wait(8000));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kCatalog + u"/ovh/pin"_s).size(), 1);
        // The mark must be gone once pinDone has been emitted, or the entry could not be toggled
        // again.
        QVERIFY(!f.state->isPinning(u"ovh"_s));
        // the second round with the row's answer
        m_backend.setFault(u"POST"_s, kCatalog + u"/mollie/pin"_s, fault);
        f.state->togglePin(u"mollie"_s);
        QVERIFY(done.wait(8000));
        // Pinning changes the flag in place and does not move the entry.
        QCOMPARE(f.state->entries().at(0).slug, u"mollie"_s);
        QCOMPARE(f.state->entries().at(0).pinned, pinned);
        // The first round also goes through the toast recorder, so the last toast is the one that
        // belongs to the row's answer.
        QCOMPARE(toasts.last(), toast);
        QCOMPARE(toasts.lastType(), type);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kCatalog).size(), 1); // pinning reloads nothing
    }

    void webOnlyNotice_data()
    {
        // The dialog's result is a QVariant to tell three cases apart: true, false, and an invalid
        // value for a dialog closed without an answer. The last two must both open nothing.
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QString>("opened");
        const QString base = QString::fromUtf8(ORVANTIS_WEB_BASE_URL);
        QTest::newRow("confirmed, catalogue") << QVariant(true) << QString() << base + u"/integrations"_s;
        QTest::newRow("confirmed, slug") << QVariant(true) << u"mollie"_s << base + u"/integrations/mollie"_s;
        QTest::newRow("cancelled") << QVariant(false) << u"mollie"_s << QString();
        QTest::newRow("dismissed") << QVariant() << u"mollie"_s << QString();
    }
    void webOnlyNotice()
    {
        QFETCH(QVariant, answer);
        QFETCH(QString, slug);
        QFETCH(QString, opened);
        IntegrationsFixture<IntegrationsPageState> f(m_backend, prefsPath());
        QVERIFY(f.open());
        // The answer has to be set before the call, since the dialog double replies while the
        // await below is running.
        m_dialogs.answer = answer;
        // An empty slug in the row becomes nullopt, which leads to the catalogue page instead of
        // an integration's page.
        await(integrationsWebOnly(&f.context, u"Installer"_s, slug.isEmpty() ? std::nullopt : std::optional<QString>(slug)));
        QCOMPARE(m_dialogs.opened, 1);
        QCOMPARE(m_dialogs.confirmMessage, u"Cette action n'est pas encore disponible dans l'application. Ouvrir la page sur le web ?"_s);
        // The opener records addresses, so a cancelled notice is checked by an empty list.
        QCOMPARE(f.opener.opened.size(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty())
            QCOMPARE(f.opener.opened.constFirst().toString(), opened);
    }

    void demoHandleSelectsTheCategory()
    {
        IntegrationsFixture<IntegrationsPageState> f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->demoHandle()->selectCategory(u"belgian-administration"_s);
        QCOMPARE(f.state->category(), u"belgian-administration"_s);
        QCOMPARE(slugs(f.state->external()), (QStringList { u"batitrust"_s, u"myminfin"_s }));
        // An empty slug removes the filter again.
        f.state->demoHandle()->selectCategory(QString());
        QVERIFY(f.state->category().isEmpty());
    }
};

// The class has Q_OBJECT and lives in a .cpp file, so its moc output must be included after the
// class definition; without that include the meta-object code would be missing at link time.
ORVANTIS_TEST_MAIN(TestIntegrationsCatalog)
#include "tst_integrations_catalog.moc"
