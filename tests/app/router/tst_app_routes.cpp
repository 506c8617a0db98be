/*
 * Feeds locations and backend route names to the functions of AppRoutes and compares what comes
 * back: the table entry, the title, the component with its properties, or a path. Most checks come
 * in pairs, where the function ending in _data fills a table and its namesake runs once per row,
 * fetching the columns by name. The others walk the page table itself or loop over a local list of
 * cases. The class holds no fields, so rows and tests pass nothing to each other through it.
 * Expected values are written out as literals, except for the signed-out screens, whose expected
 * pages are mostly built by AuthPages.
 */
#include "app/router/app_routes.h"
#include "build_config.h"
#include "features/auth/auth_pages.h"
#include "test_env.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// A location that the pattern serves: every parameter replaced by a plain value.
QString concrete(const QString& pattern)
{
    QString path = pattern;
    path.replace(QRegularExpression(u":[A-Za-z_]+"_s), u"p1"_s);
    return path;
}

// Compares field by field, so that a failure shows which part of the page differs. QCOMPARE
// returns from the function it stands in: a mismatch ends this helper and marks the running test
// as failed, but the caller carries on with its next case.
void comparePages(const PageSpec& actual, const PageSpec& expected)
{
    QCOMPARE(actual.component, expected.component);
    QCOMPARE(actual.properties, expected.properties);
    QCOMPARE(actual.actions, expected.actions);
}

} // namespace

/** The page table, the routes around it, and the turning of backend route names into paths. */
class TestAppRoutes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An entry that another shadows could never be reached.
    void everyEntryServesItsOwnPaths()
    {
        const auto& pages = AppRoutes::pages();
        // The second term equals the number of aliases that legalAliases() counts, the first
        // covers all remaining entries. Adding or removing an entry means changing this sum.
        QCOMPARE(pages.size(), 103 + 30);
        for (const AppPage& page : pages) {
            // Goes through the real lookup instead of comparing patterns. If "/customers/:id" took
            // the location "/customers/create", the entry found would carry another path than the
            // one under test, and the comparison below would fail.
            const AppPage* found = AppRoutes::matchPage(concrete(page.path));
            // Must come before found is dereferenced; the message names the pattern, because the
            // loop gives no other hint of which entry failed.
            QVERIFY2(found, qPrintable(page.path));
            QCOMPARE(found->path, page.path);
            QVERIFY(!page.title.isEmpty());
        }
    }

    // The legal pages' localised slugs, each bare and behind a language code, in the order they were registered.
    void legalAliases()
    {
        QList<AppPage> aliases;
        for (const AppPage& page : AppRoutes::pages()) {
            // The title is what picks an alias out of the table. Entries with the same titles
            // below "/app/" are kept out, as they would shift the positions checked further down.
            if (!page.path.startsWith("/app/"_L1) && (page.title == u"Conditions générales"_s || page.title == u"Politique de confidentialité"_s))
                aliases.append(page);
        }
        QStringList paths;
        for (const AppPage& page : aliases)
            paths.append(page.path);
        // Each slug has five forms: bare, fr, en, nl and de. With 15 entries for each of the two
        // pages, that makes three slugs a page and 30 in all. A wrong count ends the test here, so
        // the fixed indexes below stay in range.
        QCOMPARE(paths.size(), 30);
        // The first five show one complete slug with its language order, the sixth that the next
        // slug begins with its bare form again.
        QCOMPARE(paths.mid(0, 6),
            QStringList({ u"/conditions-generales"_s, u"/fr/conditions-generales"_s, u"/en/conditions-generales"_s, u"/nl/conditions-generales"_s,
                u"/de/conditions-generales"_s, u"/terms-and-conditions"_s }));
        QCOMPARE(paths.at(15), u"/politique-confidentialite"_s);
        QCOMPARE(paths.last(), u"/de/privacybeleid"_s);
        QCOMPARE(aliases[0].title, u"Conditions générales"_s);
        // Positions 14 and 15 pin the border between the two pages: 0 to 14 are the terms, 15 to
        // 29 the privacy policy.
        QCOMPARE(aliases[14].title, u"Conditions générales"_s);
        QCOMPARE(aliases[15].title, u"Politique de confidentialité"_s);
        QCOMPARE(aliases.last().title, u"Politique de confidentialité"_s);
    }

    // A null pattern: no entry serves the location.
    void matchPage_data()
    {
        // The column names and types must agree with the QFETCH calls in matchPage(), which look
        // them up by name at run time.
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("pattern");
        // "/documents/:type/:id" would fit this path too, with "create" as the id; the fixed
        // segment has to win.
        QTest::newRow("create before the id") << u"/documents/invoices/create?x=1"_s << u"/documents/:type/create"_s;
        QTest::newRow("document") << u"/documents/invoices/42"_s << u"/documents/:type/:id"_s;
        QTest::newRow("document edit") << u"/documents/invoices/42/edit"_s << u"/documents/:type/:id/edit"_s;
        QTest::newRow("document list") << u"/documents/quotes"_s << u"/documents/:type"_s;
        QTest::newRow("trailing slash") << u"/customers/"_s << u"/customers"_s;
        // Empty segments do not count, so a doubled slash leads to the same entry as a single one.
        QTest::newRow("double slash") << u"//customers"_s << u"/customers"_s;
        QTest::newRow("query ignored") << u"/customers?create=1"_s << u"/customers"_s;
        QTest::newRow("customer form") << u"/customers/create"_s << u"/customers/create"_s;
        QTest::newRow("customer") << u"/customers/12"_s << u"/customers/:id"_s;
        // Has the shape of "/integrations/:slug" as well, yet must be served by its own entry.
        QTest::newRow("bank-sync alias") << u"/integrations/bank-sync"_s << u"/integrations/bank-sync"_s;
        QTest::newRow("integration") << u"/integrations/stripe"_s << u"/integrations/:slug"_s;
        // "edit" stands where "/community/profile/12" carries an id, so the fixed path must be
        // preferred. The form rows below guard the same rule for topics, requests, polls and
        // events.
        QTest::newRow("community profile edit") << u"/community/profile/edit"_s << u"/community/profile/edit"_s;
        QTest::newRow("topic create with category") << u"/community/forum/topic/create/5"_s << u"/community/forum/topic/create/:category"_s;
        QTest::newRow("topic form before a topic") << u"/community/forum/topic/create"_s << u"/community/forum/topic/create"_s;
        QTest::newRow("feature form before a request") << u"/community/features/create"_s << u"/community/features/create"_s;
        QTest::newRow("poll form before a poll") << u"/community/polls/create"_s << u"/community/polls/create"_s;
        QTest::newRow("event form before an event") << u"/community/events/create"_s << u"/community/events/create"_s;
        QTest::newRow("no bare profile") << u"/community/profile"_s << QString();
        QTest::newRow("localised privacy alias") << u"/fr/privacy-policy"_s << u"/fr/privacy-policy"_s;
        // Segments are compared with their case, so a capital letter is enough to miss the entry.
        QTest::newRow("case-sensitive") << u"/Customers"_s << QString();
        QTest::newRow("no page") << u"/contracts"_s << QString();
        QTest::newRow("too deep") << u"/customers/12/edit/more"_s << QString();
        QTest::newRow("root") << u"/"_s << QString();
        QTest::newRow("empty") << QString(u""_s) << QString();
        // The aliases are registered for fr, en, nl and de only; another code in front is not
        // stripped or ignored.
        QTest::newRow("unknown language") << u"/es/privacy-policy"_s << QString();
    }
    void matchPage()
    {
        QFETCH(QString, location);
        QFETCH(QString, pattern);
        const AppPage* page = AppRoutes::matchPage(location);
        // Turns a missing entry into a null string, which keeps the null pointer from being
        // dereferenced and lets one comparison serve both kinds of row.
        QCOMPARE(page ? page->path : QString(), pattern);
    }

    void titles_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("title");
        QTest::newRow("entry") << u"/customers/12"_s << u"Fiche client"_s;
        QTest::newRow("alias") << u"/fr/privacy-policy"_s << u"Politique de confidentialité"_s;
        QTest::newRow("query ignored") << u"/tags?create=1"_s << u"Tags"_s;
        // No entry serves this path, so the expected title is the text passed in as fallback.
        QTest::newRow("no entry: the fallback") << u"/contracts"_s << u"/contracts"_s;
    }
    void titles()
    {
        QFETCH(QString, location);
        QFETCH(QString, title);
        // The location doubles as the fallback. A row whose title differs from its location
        // therefore proves that the title came from the table.
        QCOMPARE(AppRoutes::titleFor(location, location), title);
    }

    // What each entry hands its builder: query overlaid with path parameters, as text, number or flag.
    void arguments_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QVariantMap>("arguments");
        // The value expected when an id cannot be read as a number: "abc" arrives as 0, and the
        // key is still present.
        const QVariant zero = QVariant::fromValue<qlonglong>(0);
        // The customer form's builder hands the id on as its customerId.
        QTest::newRow("id does not parse") << u"/customers/abc/edit"_s << QVariantMap { { u"customerId"_s, zero } };
        // The receipt page gets a create flag next to its id, and an edit location sets it to
        // false. The plain int 12 is enough here, since QVariant compares integers of different
        // types by value.
        QTest::newRow("id") << u"/cash-receipts/12/edit"_s << QVariantMap { { u"create"_s, false }, { u"receiptId"_s, 12 } };
        // The sign survives: a negative id is handed on as it is, not replaced by 0.
        QTest::newRow("negative id") << u"/products/-3/edit"_s << QVariantMap { { u"productId"_s, QVariant::fromValue<qlonglong>(-3) } };
        // Twenty digits exceed the largest signed 64-bit number, 9223372036854775807, so the id
        // ends up as 0, just like text that is no number.
        QTest::newRow("id too large") << u"/route-sheets/99999999999999999999/edit"_s << QVariantMap { { u"create"_s, false }, { u"editId"_s, 0 } };
        // The same query that switches on other pages adds no property here, because this entry
        // does not read it.
        QTest::newRow("list takes no flag") << u"/customers?create=1"_s << QVariantMap {};
        QTest::newRow("flag on") << u"/credits?create=1"_s << QVariantMap { { u"create"_s, true } };
        // Only the text "1" was seen to switch the flag on; "true" counts as off. The next row
        // shows that an absent flag is passed as false, not left out.
        QTest::newRow("flag only for 1") << u"/credits?create=true"_s << QVariantMap { { u"create"_s, false } };
        QTest::newRow("flag absent") << u"/credits"_s << QVariantMap { { u"create"_s, false } };
        QTest::newRow("plans with the flag") << u"/payment-plans?create=1"_s << QVariantMap { { u"create"_s, true } };
        QTest::newRow("plans without it") << u"/payment-plans"_s << QVariantMap { { u"create"_s, false } };
        // Both the path and the query offer a slug. The path gives "2024-q1", the query "x", and
        // the path's value must remain.
        QTest::newRow("path wins over query") << u"/vat/2024-q1?slug=x"_s << QVariantMap { { u"slug"_s, u"2024-q1"_s } };
        QTest::newRow("alias of vat") << u"/vat-declarations/2024-q2"_s << QVariantMap { { u"slug"_s, u"2024-q2"_s } };
        // Unlike a flag, an absent text leaves its key out of the map altogether, so the page
        // keeps its own default for the property.
        QTest::newRow("text absent") << u"/community/features"_s << QVariantMap {};
        QTest::newRow("text from the query") << u"/community/features?sort=abc"_s << QVariantMap { { u"sort"_s, u"abc"_s } };
        QTest::newRow("bank sync") << u"/integrations/bank-sync?connect=1&account=9"_s << QVariantMap { { u"account"_s, u"9"_s }, { u"connect"_s, true } };
        QTest::newRow("treasury") << u"/bank-sync/treasury?from=2024-01-01"_s << QVariantMap { { u"from"_s, u"2024-01-01"_s } };
        QTest::newRow("a document, type by its alias")
            << u"/documents/credit_notes/12"_s << QVariantMap { { u"typeSlug"_s, u"credit-notes"_s }, { u"documentId"_s, u"12"_s } };
        // A type that is not known falls back to invoices instead of leading to no page.
        QTest::newRow("list of an unknown type") << u"/documents/nope"_s << QVariantMap { { u"typeSlug"_s, u"invoices"_s } };
        // With the empty segment dropped, "quotes" is the type, and it is handed on under its
        // canonical slug "estimates".
        QTest::newRow("empty segment skipped") << u"/documents//quotes"_s << QVariantMap { { u"typeSlug"_s, u"estimates"_s } };
        // Inbox and outbox open the same component, so the flag and the componentKey are what
        // tells the two apart.
        QTest::newRow("inbox") << u"/peppol/inbox"_s << QVariantMap { { u"outbox"_s, false }, { u"componentKey"_s, u"peppol-inbox"_s } };
        QTest::newRow("outbox") << u"/peppol/outbox"_s << QVariantMap { { u"outbox"_s, true }, { u"componentKey"_s, u"peppol-outbox"_s } };
        QTest::newRow("conversation") << u"/messenger/7"_s << QVariantMap { { u"conversationId"_s, u"7"_s } };
        QTest::newRow("no conversation") << u"/messenger"_s << QVariantMap {};
        QTest::newRow("category from the query") << u"/community/forum/topic/create?category=3"_s << QVariantMap { { u"categoryId"_s, qint64(3) } };
        // The path says 5 and the query 3; the path wins here too, and the number is passed as a
        // 64-bit integer.
        QTest::newRow("category from the path") << u"/community/forum/topic/create/5?category=3"_s << QVariantMap { { u"categoryId"_s, qint64(5) } };
        // Text that is no number becomes -1 here, not the 0 that the edit forms above receive.
        QTest::newRow("category not a number") << u"/community/forum/topic/create?category=abc"_s << QVariantMap { { u"categoryId"_s, qint64(-1) } };
        // Topic ids are not parsed by the router: the page receives the segment as text, even when
        // it is no number.
        QTest::newRow("topic id as typed") << u"/community/forum/topic/abc"_s << QVariantMap { { u"routeId"_s, u"abc"_s } };
        // The segment from the path becomes routeId; the id in the query does not reach the page.
        QTest::newRow("category by slug") << u"/community/forum/category/aide-support?id=3"_s << QVariantMap { { u"routeId"_s, u"aide-support"_s } };
        QTest::newRow("badge slug") << u"/community/badges/entraide"_s << QVariantMap { { u"slug"_s, u"entraide"_s } };
        QTest::newRow("profile id") << u"/community/profile/12"_s << QVariantMap { { u"routeId"_s, u"12"_s } };
        QTest::newRow("directory") << u"/community/directory"_s << QVariantMap { { u"path"_s, u"/community/directory"_s }, { u"backPath"_s, u"/community"_s } };
        // The tab name is translated into an index: week is 0, list is 1 and settings is 2. The
        // query's create becomes openCreate, which is true for "1" and false for "0" or when
        // absent.
        QTest::newRow("calendar") << u"/agenda?tab=week&create=1"_s << QVariantMap { { u"initialTab"_s, 0 }, { u"openCreate"_s, true } };
        QTest::newRow("calendar list") << u"/calendar?tab=list"_s << QVariantMap { { u"initialTab"_s, 1 }, { u"openCreate"_s, false } };
        QTest::newRow("calendar settings") << u"/agenda?tab=settings&create=0"_s << QVariantMap { { u"initialTab"_s, 2 }, { u"openCreate"_s, false } };
    }
    void arguments()
    {
        QFETCH(QString, location);
        QFETCH(QVariantMap, arguments);
        const RouteMatch match = AppRoutes::resolve(location);
        QVERIFY(match.shellRoute);
        // Compares the whole map, so a surplus key fails as much as a missing one. A number and
        // its text are different variants, which makes the kind of each value part of the check.
        QCOMPARE(match.page.properties, arguments);
    }

    // The document editor's locations: the type resolved leniently, the source of a copy and the edited id as text.
    void documentEditorRoutes_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QVariantMap>("properties");
        // A new document always gets a sourceText in these rows; without a source in the query it
        // is an empty string, not a missing key.
        QTest::newRow("type from the path, by its alias")
            << u"/documents/quotes/create"_s << QVariantMap { { u"typeSlug"_s, u"estimates"_s }, { u"sourceText"_s, QString() } };
        QTest::newRow("copy of a document") << u"/documents/invoices/create?source=12"_s
                                            << QVariantMap { { u"typeSlug"_s, u"invoices"_s }, { u"sourceText"_s, u"12"_s } };
        QTest::newRow("unknown type") << u"/documents/nothing/create"_s << QVariantMap { { u"typeSlug"_s, u"invoices"_s }, { u"sourceText"_s, QString() } };
        // Percent encoding is undone before the value reaches the page: "a%20b" arrives as "a b".
        // The id stays text, so nothing here requires it to be a number.
        QTest::newRow("decoded path parameter") << u"/documents/invoices/a%20b/edit"_s
                                                << QVariantMap { { u"typeSlug"_s, u"invoices"_s }, { u"documentIdText"_s, u"a b"_s } };
        QTest::newRow("type and id as text") << u"/documents/purchases/42/edit"_s
                                             << QVariantMap { { u"typeSlug"_s, u"purchases"_s }, { u"documentIdText"_s, u"42"_s } };
    }
    void documentEditorRoutes()
    {
        QFETCH(QString, location);
        QFETCH(QVariantMap, properties);
        const RouteMatch match = AppRoutes::resolve(location);
        QVERIFY(match.shellRoute);
        // Creating and editing share one component. The page can tell them apart by the property
        // it receives: sourceText for a new document, documentIdText for an existing one.
        QCOMPARE(match.page.component, QUrl(u"qrc:/Orvantis/Documents/DocumentFormPage.qml"_s));
        QCOMPARE(match.page.properties, properties);
    }

    // The documents' and Peppol locations, however many segments they carry: empty ones skipped, the page of a document
    // below any further segment but "edit", an unknown type read as invoices, the Peppol inbox unless the outbox is named.
    void documentsAndPeppolPaths_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QVariantMap>("properties");
        const QString list = u"qrc:/Orvantis/Documents/DocumentsListPage.qml"_s;
        const QString show = u"qrc:/Orvantis/Documents/DocumentPage.qml"_s;
        const QString form = u"qrc:/Orvantis/Documents/DocumentFormPage.qml"_s;
        const QString box = u"qrc:/Orvantis/Peppol/PeppolBoxPage.qml"_s;
        const QVariantMap invoices { { u"typeSlug"_s, u"invoices"_s } };
        const QVariantMap inbox { { u"outbox"_s, false }, { u"componentKey"_s, u"peppol-inbox"_s } };
        const QVariantMap outbox { { u"outbox"_s, true }, { u"componentKey"_s, u"peppol-outbox"_s } };
        // The page that shows a document takes its id as documentId, while the form takes it as
        // documentIdText. Two helpers keep the rows from mixing up the names.
        const auto document = [](const QString& slug, const QString& id) { return QVariantMap { { u"typeSlug"_s, slug }, { u"documentId"_s, id } }; };
        const auto edited = [](const QString& slug, const QString& id) { return QVariantMap { { u"typeSlug"_s, slug }, { u"documentIdText"_s, id } }; };
        QTest::newRow("documents alone") << u"/documents"_s << list << invoices;
        QTest::newRow("documents, trailing slash") << u"/documents/"_s << list << invoices;
        // The type is read from the path only; the one in the query is ignored, so the list falls
        // back to invoices.
        QTest::newRow("documents alone, a type in the query") << u"/documents?type=quotes"_s << list << invoices;
        QTest::newRow("empty segment") << u"/documents//invoices"_s << list << invoices;
        QTest::newRow("unknown type") << u"/documents/nope"_s << list << invoices;
        QTest::newRow("credit note by its alias") << u"/documents/credit_notes/12"_s << show << document(u"credit-notes"_s, u"12"_s);
        QTest::newRow("create of quotes") << u"/documents/quotes/create"_s << form
                                          << QVariantMap { { u"typeSlug"_s, u"estimates"_s }, { u"sourceText"_s, QString() } };
        QTest::newRow("edit, id not a number") << u"/documents/invoices/abc/edit"_s << form << edited(u"invoices"_s, u"abc"_s);
        QTest::newRow("edit of an unknown type") << u"/documents/nope/7/edit"_s << form << edited(u"invoices"_s, u"7"_s);
        QTest::newRow("fourth segment not edit") << u"/documents/invoices/12/pdf"_s << show << document(u"invoices"_s, u"12"_s);
        // What counts is the segment right after the id. "pdf" is not "edit", so the document is
        // shown, and "x" and "y" have no effect.
        QTest::newRow("fourth segment not edit, more after") << u"/documents/invoices/12/pdf/x/y"_s << show << document(u"invoices"_s, u"12"_s);
        // "edit" in fourth place opens the form even when more segments follow it.
        QTest::newRow("edit, more after") << u"/documents/quotes/12/edit/x"_s << form << edited(u"estimates"_s, u"12"_s);
        // "create" behaves differently from "edit": it opens the form only as the last segment.
        // With "x" behind it, it is read as the id of a document to show.
        QTest::newRow("create, more after") << u"/documents/invoices/create/x"_s << show << document(u"invoices"_s, u"create"_s);
        // Empty segments are dropped before positions are counted, which leaves documents,
        // credit_notes, 12 and edit.
        QTest::newRow("empty segments between") << u"/documents//credit_notes//12//edit"_s << form << edited(u"credit-notes"_s, u"12"_s);
        QTest::newRow("peppol alone") << u"/peppol"_s << box << inbox;
        QTest::newRow("peppol inbox") << u"/peppol/inbox"_s << box << inbox;
        // Any section other than "outbox" opens the inbox, so an unknown one does not end on the
        // page for missing entries.
        QTest::newRow("peppol, any other section") << u"/peppol/archive"_s << box << inbox;
        QTest::newRow("peppol inbox, more after") << u"/peppol/inbox/3"_s << box << inbox;
        QTest::newRow("peppol other, more after") << u"/peppol/x/y/z"_s << box << inbox;
        QTest::newRow("peppol outbox") << u"/peppol/outbox"_s << box << outbox;
        QTest::newRow("peppol outbox, more after") << u"/peppol/outbox/3"_s << box << outbox;
        QTest::newRow("peppol, empty segment") << u"/peppol//outbox"_s << box << outbox;
    }
    void documentsAndPeppolPaths()
    {
        QFETCH(QString, location);
        QFETCH(QString, component);
        QFETCH(QVariantMap, properties);
        const RouteMatch match = AppRoutes::resolve(location);
        QVERIFY(match.shellRoute);
        QCOMPARE(match.page.component, QUrl(component));
        QCOMPARE(match.page.properties, properties);
        // titleFor() gives its fallback back when no entry serves the location. With an empty
        // fallback, a non-empty result shows that these long and irregular paths find a title as
        // well.
        QVERIFY(!AppRoutes::titleFor(location, QString()).isEmpty());
    }

    // The signed-out screens come from their own builders, outside the shell.
    void topLevelRoutes()
    {
        // Stands for data passed beside the location, so that it need not appear in the path or
        // query. The map must reach the two-factor page unchanged.
        const QVariantMap extra { { u"email"_s, u"a@b.c"_s }, { u"password"_s, u"pw"_s } };
        struct Case {
            QString location;
            QVariant extra;
            PageSpec expected;
        };
        const QList<Case> cases {
            { u"/splash"_s, {}, AuthPages::splash() },
            { u"/login?x=1"_s, {}, AuthPages::login() },
            { u"/register"_s, {}, AuthPages::registerAccount() },
            { u"/forgot-password"_s, {}, AuthPages::forgotPassword() },
            { u"/reset-password/abc?email=x%40y.be"_s, {}, AuthPages::resetPassword(u"abc"_s, u"x@y.be"_s) },
            { u"/reset-password/abc"_s, {}, AuthPages::resetPassword(u"abc"_s, std::nullopt) },
            { u"/registration/quiz?ref=R1"_s, {}, AuthPages::quiz(u"R1"_s) },
            { u"/registration/quiz"_s, {}, AuthPages::quiz(std::nullopt) },
            { u"/two-factor-challenge"_s, extra, AuthPages::twoFactor(extra) },
            { u"/two-factor-challenge"_s, u"not a map"_s, AuthPages::twoFactor(u"not a map"_s) },
            { u"/email/verify"_s, {}, AuthPages::verifyEmail() },
            { u"/demo?tour=documents"_s, {}, PageSpec { QUrl(u"qrc:/Orvantis/Demo/DemoEntryPage.qml"_s), { { u"tour"_s, u"documents"_s } }, {} } },
            { u"/demo"_s, {}, PageSpec { QUrl(u"qrc:/Orvantis/Demo/DemoEntryPage.qml"_s), {}, {} } },
            { u"/zv-gallery"_s, {}, PageSpec { QUrl(u"qrc:/Orvantis/Ui/ZvGallery.qml"_s), {}, {} } },
        };
        for (const Case& c : cases) {
            const RouteMatch match = AppRoutes::resolve(c.location, c.extra);
            // Checked before the page, since a location caught by the shell's routes would bring
            // another page; the message tells which case it was.
            QVERIFY2(!match.shellRoute, qPrintable(c.location));
            comparePages(match.page, c.expected);
        }
    }

    void catchAll()
    {
        // No entry serves this path, yet the result is usable: it stays inside the shell, takes
        // the path without its query as title and keeps the query in params. The empty pattern and
        // empty component mark it as the catch-all.
        const RouteMatch match = AppRoutes::resolve(u"/contracts?tab=2"_s);
        QVERIFY(match.shellRoute);
        QVERIFY(match.pattern.isEmpty());
        QCOMPARE(match.title, u"/contracts"_s);
        QVERIFY(match.page.component.isEmpty());
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // braced list at its commas into more macro arguments.
        QCOMPARE(match.params, (RouteParams { { u"tab"_s, u"2"_s } }));

        // The counterpart: for a location with an entry, pattern holds the entry's own text with
        // its placeholder, not the concrete path.
        const RouteMatch entry = AppRoutes::resolve(u"/customers/12"_s);
        QCOMPARE(entry.pattern, u"/customers/:id"_s);
        QCOMPARE(entry.title, u"Fiche client"_s);
    }

    // The paths the sidebar names that have no page show the coming-soon page, also where a page's pattern would take
    // them ("/documents/:type" for the recurring invoices); a document type written by hand still opens its list.
    void pathsWithoutAPageComeSoon_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("soon");
        QTest::newRow("recurring invoices") << u"/documents/recurring"_s << true;
        // This would fit "/documents/:type/create" and, as an unknown type, open the invoice form.
        // It must be held back before that fallback applies.
        QTest::newRow("recurring invoices, new") << u"/documents/recurring/create"_s << true;
        QTest::newRow("leases") << u"/leases"_s << true;
        QTest::newRow("aggregate invoices") << u"/aggregate-invoices"_s << true;
        QTest::newRow("invoices") << u"/documents/invoices"_s << false;
        // Not one of the held-back paths, so it goes through the usual type lookup and gets a
        // component.
        QTest::newRow("quotes by hand") << u"/documents/devis"_s << false;
        QTest::newRow("a credit note") << u"/documents/credit_notes/12"_s << false;
    }
    void pathsWithoutAPageComeSoon()
    {
        QFETCH(QString, path);
        QFETCH(bool, soon);
        // An empty component is the sign for the coming-soon page, the same one that catchAll()
        // checks for a path without an entry.
        QCOMPARE(AppRoutes::resolve(path).page.component.isEmpty(), soon);
    }

    void webAddress_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // The base address is joined to the path as adjacent string literals, so the macro must
        // expand to a literal and not to a variable or a call.
        QTest::newRow("path") << u"/contracts"_s << QStringLiteral(ORVANTIS_WEB_BASE_URL "/contracts");
        // A complete address is returned unchanged, without the base in front.
        QTest::newRow("address") << u"https://example.test/x"_s << u"https://example.test/x"_s;
    }
    void webAddress()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(AppRoutes::webAddressFor(path), expected);
    }

    // Invalid variants stand for absent values.
    void pathFor_data()
    {
        QTest::addColumn<QVariant>("routeName");
        QTest::addColumn<QVariant>("url");
        QTest::addColumn<QVariant>("documentType");
        QTest::addColumn<QVariant>("expected");
        const QVariant none;
        // The URL "/x" is there to be ignored: a route name that can be turned into a path takes
        // precedence.
        QTest::newRow("documents with type") << QVariant(u"documents.index"_s) << QVariant(u"/x"_s) << QVariant(u"quotes"_s)
                                             << QVariant(u"/documents/quotes"_s);
        // Without a document type the list of invoices is the default.
        QTest::newRow("documents without type") << QVariant(u"documents.index"_s) << QVariant(u"/x"_s) << none << QVariant(u"/documents/invoices"_s);
        QTest::newRow("table name") << QVariant(u"table.customers.index"_s) << none << none << QVariant(u"/customers"_s);
        // The generic rule would only drop ".index" and give "/vat-declaration"; the plural shows
        // that the fixed mapping is asked first.
        QTest::newRow("table wins over generic") << QVariant(u"vat_declaration.index"_s) << none << none << QVariant(u"/vat-declarations"_s);
        QTest::newRow("support") << QVariant(u"support.index"_s) << none << none << QVariant(u"/tickets"_s);
        QTest::newRow("name wins over URL") << QVariant(u"profile.edit"_s) << QVariant(u"https://x.test"_s) << none << QVariant(u"/profile/edit"_s);
        // The generic rule drops the leading "table." and the trailing ".index", then turns
        // underscores into hyphens. Dots that remain become slashes, as the next row shows.
        QTest::newRow("generic") << QVariant(u"table.bank_accounts.index"_s) << none << none << QVariant(u"/bank-accounts"_s);
        QTest::newRow("generic edit") << QVariant(u"settings.mail_server.edit"_s) << none << none << QVariant(u"/settings/mail-server/edit"_s);
        // The endings are removed in a fixed order, ".index" first and ".listing" second, so both
        // go and "a" is left.
        QTest::newRow("index before listing") << QVariant(u"a.listing.index"_s) << none << none << QVariant(u"/a"_s);
        // When ".index" is looked for, the name still ends in ".listing". Only that ending is
        // removed afterwards, and "index" stays as a segment.
        QTest::newRow("listing then index stays") << QVariant(u"a.index.listing"_s) << none << none << QVariant(u"/a/index"_s);
        // The capital keeps "Table." from being taken as the prefix, so it stays in the path as a
        // segment of its own.
        QTest::newRow("case-sensitive names") << QVariant(u"Table.Customers.index"_s) << none << none << QVariant(u"/Table/Customers"_s);
        // An empty name counts as absent, and the URL is used instead; a full web address passes
        // through unchanged.
        QTest::newRow("empty name, web URL") << QVariant(u""_s) << QVariant(u"https://x.test/a"_s) << none << QVariant(u"https://x.test/a"_s);
        QTest::newRow("absolute path") << none << QVariant(u"/tags"_s) << none << QVariant(u"/tags"_s);
        // A relative URL is given a leading slash, so that the result is a path from the root.
        QTest::newRow("relative URL") << QVariant(u""_s) << QVariant(u"profile/edit"_s) << none << QVariant(u"/profile/edit"_s);
        QTest::newRow("empty URL") << QVariant(u""_s) << QVariant(u""_s) << none << none;
        // A document type alone names no destination: it matters only together with a route name.
        QTest::newRow("nothing") << none << none << QVariant(u"quotes"_s) << none;
    }
    void pathFor()
    {
        QFETCH(QVariant, routeName);
        QFETCH(QVariant, url);
        QFETCH(QVariant, documentType);
        QFETCH(QVariant, expected);
        // Keeps absent and empty apart: an invalid variant becomes nullopt, while a variant
        // holding "" becomes an optional with an empty string. The expected value takes the same
        // way, so a row expecting nothing fails if pathFor() returns an empty path.
        const auto optional = [](const QVariant& value) { return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt; };
        QCOMPARE(AppRoutes::pathFor(optional(routeName), optional(url), optional(documentType)), optional(expected));
    }
};

ORVANTIS_TEST_MAIN_CORE(TestAppRoutes)
#include "tst_app_routes.moc"
