#include "app/router/page_registry.h"
#include "test_env.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// A location that the pattern serves: every parameter replaced by a plain value.
QString samplePath(const QString& pattern)
{
    QString path = pattern;
    path.replace(QRegularExpression(u":[A-Za-z_]+"_s), u"1"_s);
    return path;
}

// Every action of every route and page that leads to the shell's catch-all, as "page: action → target".
QStringList actionsToNowhere(const PageRegistry& registry, int* checked = nullptr)
{
    QStringList found;
    const auto check = [&](const QString& pattern) {
        const PageSpec page = registry.resolve(samplePath(pattern)).page;
        for (auto it = page.actions.cbegin(); it != page.actions.cend(); ++it) {
            const QString target = it.value().toString();
            if (registry.resolve(target).pattern.isEmpty())
                found.append(pattern + u": "_s + it.key() + u" → "_s + target);
            if (checked)
                ++*checked;
        }
    };
    for (const TopRoute& route : registry.routes())
        check(route.path);
    for (const AppPage& page : registry.pages())
        check(page.path);
    return found;
}

PageSpec pageOf(const QString& name, QVariantMap actions = {})
{
    return { QUrl(u"qrc:/"_s + name + u".qml"_s), {}, std::move(actions) };
}

} // namespace

/** The page registry: what the feature areas register, which pattern serves a location, and what it reports as wrong. */
class TestPageRegistry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every action of a registered page leads to a registered route, never to the coming-soon catch-all.
    void everyActionLeadsSomewhere()
    {
        int checked = 0;
        const QStringList nowhere = actionsToNowhere(PageRegistry::application(), &checked);
        QVERIFY2(nowhere.isEmpty(), qPrintable(nowhere.join(u'\n')));
        QVERIFY(checked > 0);

        // The walk finds an action whose target nobody registered.
        PageRegistry registry;
        registry.addRoute(u"/start"_s, [](const RouteParams&, const QVariant&) { return pageOf(u"Start"_s, { { u"next"_s, u"/list"_s } }); });
        registry.addPage(u"/list/:id"_s, u"Liste"_s, {}, [](const QVariantMap&) { return pageOf(u"List"_s, { { u"back"_s, u"/start"_s } }); });
        QCOMPARE(actionsToNowhere(registry), QStringList { u"/start: next → /list"_s });
    }

    void applicationRegistrationsAreSound()
    {
        const PageRegistry& registry = PageRegistry::application();
        QVERIFY2(registry.problems().isEmpty(), qPrintable(registry.problems().join(u'\n')));
        QVERIFY(!registry.routes().isEmpty());
        QVERIFY(!registry.pages().isEmpty());
    }

    // Whichever area registers first, a fixed segment beats a parameter at the first place they differ.
    void mostSpecificPatternServes_data()
    {
        QTest::addColumn<QStringList>("patterns"); // in registration order
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("served");
        const QStringList items { u"/items/:id"_s, u"/items/create"_s };
        const QStringList nested { u"/items/:id/edit"_s, u"/items/:id/:tab"_s, u"/:area/create/edit"_s };
        QTest::newRow("fixed registered last") << items << u"/items/create"_s << u"/items/create"_s;
        QTest::newRow("fixed registered first") << QStringList { items[1], items[0] } << u"/items/create"_s << u"/items/create"_s;
        QTest::newRow("parameter") << items << u"/items/7"_s << u"/items/:id"_s;
        QTest::newRow("first difference decides") << nested << u"/items/create/edit"_s << u"/items/:id/edit"_s;
        QTest::newRow("later fixed segment") << nested << u"/items/7/edit"_s << u"/items/:id/edit"_s;
        QTest::newRow("later parameter") << nested << u"/items/7/notes"_s << u"/items/:id/:tab"_s;
        QTest::newRow("none") << items << u"/items/7/notes"_s << QString();
    }
    void mostSpecificPatternServes()
    {
        QFETCH(QStringList, patterns);
        QFETCH(QString, location);
        QFETCH(QString, served);
        PageRegistry registry;
        for (const QString& pattern : patterns)
            registry.addPage(pattern, pattern);
        const AppPage* page = registry.matchPage(location);
        QCOMPARE(page ? page->path : QString(), served);
        QCOMPARE(registry.resolve(location).pattern, served);
    }

    // Routes outside the shell come before the page table; what neither serves is the shell's catch-all.
    void resolveOrder()
    {
        PageRegistry registry;
        registry.addPage(u"/:slug"_s, u"Page"_s, { PageArguments::text(u"slug"_s) });
        registry.addRoute(u"/login"_s, [](const RouteParams&, const QVariant&) { return pageOf(u"Login"_s); });
        const RouteMatch login = registry.resolve(u"/login"_s);
        QCOMPARE(login.pattern, u"/login"_s);
        QVERIFY(!login.shellRoute);
        const RouteMatch page = registry.resolve(u"/about?x=1"_s);
        QCOMPARE(page.pattern, u"/:slug"_s);
        QVERIFY(page.shellRoute);
        QCOMPARE(page.title, u"Page"_s);
        QCOMPARE(page.page.properties, (QVariantMap { { u"slug"_s, u"about"_s } }));
        const RouteMatch none = registry.resolve(u"/a/b?x=1"_s);
        QVERIFY(none.pattern.isEmpty());
        QVERIFY(none.shellRoute);
        QCOMPARE(none.title, u"/a/b"_s);
        QCOMPARE(none.params, (RouteParams { { u"x"_s, u"1"_s } }));
    }

    // An alias keeps its own title and arguments and builds with the builder of the page it repeats,
    // even when that page's area registers after it; a page without a builder shows the coming-soon page.
    void aliasesAndBuilders()
    {
        PageRegistry registry;
        registry.addAlias(u"/agenda"_s, u"Agenda (alias)"_s, u"/calendar"_s, { PageArguments::flag(u"create"_s) });
        registry.addPage(u"/calendar"_s, u"Agenda"_s, { PageArguments::text(u"tab"_s) }, [](const QVariantMap& arguments) {
            PageSpec page = pageOf(u"Calendar"_s);
            page.properties = arguments;
            return page;
        });
        registry.addPage(u"/later"_s, u"Plus tard"_s, { PageArguments::fixed(u"kind"_s, 3) });

        const RouteMatch alias = registry.resolve(u"/agenda?create=1&tab=week"_s);
        QCOMPARE(alias.title, u"Agenda (alias)"_s);
        QCOMPARE(alias.page.component, QUrl(u"qrc:/Calendar.qml"_s));
        QCOMPARE(alias.page.properties, (QVariantMap { { u"create"_s, true } }));
        const RouteMatch target = registry.resolve(u"/calendar?create=1&tab=week"_s);
        QCOMPARE(target.page.properties, (QVariantMap { { u"tab"_s, u"week"_s } }));
        const RouteMatch later = registry.resolve(u"/later"_s);
        QVERIFY(later.page.component.isEmpty());
        QCOMPARE(later.page.properties, (QVariantMap { { u"kind"_s, 3 } }));
        QVERIFY(registry.problems().isEmpty());
    }

    void problemsAreReported()
    {
        PageRegistry registry;
        registry.addPage(u"/items/:id"_s, u"Article"_s);
        registry.addPage(u"/items/:slug"_s, u"Article"_s); // serves the same paths
        registry.addAlias(u"/things"_s, u"Choses"_s, u"/stuff"_s);
        registry.addRoute(u"/things"_s, [](const RouteParams&, const QVariant&) { return PageSpec {}; });
        QCOMPARE(registry.problems(),
            QStringList({ u"/items/:slug: registered twice"_s, u"/things: registered twice"_s, u"/stuff: an alias of a page that is not registered"_s }));
    }
};

ORVANTIS_TEST_MAIN_CORE(TestPageRegistry)
#include "tst_page_registry.moc"
