/*
 * Checks the plain data side of tours: how a step resolves its target ids and its text, and how
 * the registry filters and looks up tours. Most registry tests pass a hand-made list to
 * availableOf and byIdIn, so they do not depend on which tours the application defines. Only the
 * last test reads the real list, to check that it is one shared object and that excluded tours
 * stay out of what is offered.
 */
#include "app/demo/tour_model.h"
#include "app/demo/tour_registry.h"
#include "test_env.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace demotourstest {

// The title is derived from the id, so a test can tell which tour it was given, and the single
// step keeps the tour from being empty.
DemoTour tourNamed(const QString& id)
{
    DemoTour tour;
    tour.id = id;
    tour.title = u"Visite "_s + id;
    tour.steps = { DemoStep { .title = u"Étape"_s } };
    return tour;
}

/** The registry's tour ids in the launcher's order, with the tours that are never offered among them. */
QList<DemoTour> fixtureTours()
{
    QList<DemoTour> tours;
    // Five of these nine ids are offered. The other four, settings, sidebar-customize,
    // profile_security and api_keys, are placed between and after them, so filtering has to close
    // gaps without reordering.
    for (const QString& id : { u"create-invoice"_s, u"documents-list"_s, u"create-customer"_s, u"settings"_s, u"sidebar-customize"_s, u"reports_overview"_s,
             u"profile_security"_s, u"supporting_documents"_s, u"api_keys"_s })
        tours.append(tourNamed(id));
    return tours;
}

QStringList idsOf(const QList<DemoTour>& tours)
{
    QStringList ids;
    for (const DemoTour& tour : tours)
        ids.append(tour.id);
    return ids;
}

}

/** The tour data of guided tours and the registry that offers them. */
class TestAppDemoTours : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void targetIds_data()
    {
        QTest::addColumn<std::optional<QString>>("target");
        QTest::addColumn<QStringList>("fallbacks");
        QTest::addColumn<QStringList>("expected");
        // Without a target and without fallbacks the list must be empty, not a list holding one
        // empty id.
        QTest::newRow("none: the whole screen is dimmed") << std::optional<QString>() << QStringList() << QStringList();
        QTest::newRow("primary only") << std::optional<QString>(u"tags.list"_s) << QStringList() << QStringList { u"tags.list"_s };
        QTest::newRow("fallbacks only start with the first fallback")
            << std::optional<QString>() << QStringList { u"customers.form.vat"_s, u"customers.form"_s }
            << QStringList { u"customers.form.vat"_s, u"customers.form"_s };
        QTest::newRow("primary before the fallbacks, in order")
            << std::optional<QString>(u"a.b"_s) << QStringList { u"c.d"_s, u"e.f"_s } << QStringList { u"a.b"_s, u"c.d"_s, u"e.f"_s };
    }
    void targetIds()
    {
        QFETCH(std::optional<QString>, target);
        QFETCH(QStringList, fallbacks);
        QFETCH(QStringList, expected);
        DemoStep step;
        step.target = target;
        step.fallbackTargets = fallbacks;
        QCOMPARE(step.targetIds(), expected);
        // A new list each time: the step's own fallbacks are untouched.
        QCOMPARE(step.fallbackTargets, fallbacks);
    }

    void textFor_data()
    {
        // The number selects a callback: 0 leaves it unset, 1 returns no value, 2 returns a text
        // and 3 returns a present but empty text.
        QTest::addColumn<int>("bodyFor");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no bodyFor gives body") << 0 << u"Corps fixe"_s;
        QTest::newRow("bodyFor answering none gives body") << 1 << u"Corps fixe"_s;
        QTest::newRow("bodyFor answering a text wins") << 2 << u"Corps calculé"_s;
        // An optional holding an empty string still has a value, so the fixed body must not step
        // in. Testing the text for emptiness instead of the optional would break this row.
        QTest::newRow("bodyFor answering an empty text wins") << 3 << QString();
    }
    void textFor()
    {
        QFETCH(int, bodyFor);
        QFETCH(QString, expected);
        DemoStep step;
        step.body = u"Corps fixe"_s;
        if (bodyFor == 1)
            step.bodyFor = [](const DemoStepContext&) { return std::optional<QString>(); };
        else if (bodyFor == 2)
            step.bodyFor = [](const DemoStepContext&) { return std::optional<QString>(u"Corps calculé"_s); };
        else if (bodyFor == 3)
            step.bodyFor = [](const DemoStepContext&) { return std::optional<QString>(QString()); };
        // Both context pointers can be null because the callbacks above ignore their argument.
        QCOMPARE(step.textFor(DemoStepContext(nullptr, nullptr)), expected);
    }

    void availableKeepsOrderAndDropsExcluded()
    {
        const QList<DemoTour> offered = DemoTourRegistry::availableOf(demotourstest::fixtureTours());
        QCOMPARE(demotourstest::idsOf(offered),
            (QStringList { u"create-invoice"_s, u"documents-list"_s, u"create-customer"_s, u"reports_overview"_s, u"supporting_documents"_s }));
    }

    void byId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("found");
        QTest::newRow("first tour") << u"create-invoice"_s << true;
        QTest::newRow("underscored id") << u"supporting_documents"_s << true;
        // The fixture does contain this id, so finding nothing shows that the exclusion applies to
        // lookups as well as to the offered list.
        QTest::newRow("excluded although listed") << u"settings"_s << false;
        QTest::newRow("excluded, underscored") << u"api_keys"_s << false;
        QTest::newRow("unknown id") << u"no-such-tour"_s << false;
        QTest::newRow("compared exactly: hyphen for underscore") << u"reports-overview"_s << false;
        QTest::newRow("compared exactly: case") << u"Create-Invoice"_s << false;
        QTest::newRow("empty id") << QString() << false;
    }
    void byId()
    {
        QFETCH(QString, id);
        QFETCH(bool, found);
        const std::optional<DemoTour> tour = DemoTourRegistry::byIdIn(demotourstest::fixtureTours(), id);
        QCOMPARE(tour.has_value(), found);
        if (found)
            QCOMPARE(tour->id, id);
    }

    void byIdGivesTheFirstOfTwoWithOneId()
    {
        QList<DemoTour> tours = demotourstest::fixtureTours();
        // Both tours share an id and differ only in title, so the title shows which one was
        // returned. The duplicate is appended last and must lose.
        DemoTour later = demotourstest::tourNamed(u"create-invoice"_s);
        later.title = u"Plus tard"_s;
        tours.append(later);
        QCOMPARE(DemoTourRegistry::byIdIn(tours, u"create-invoice"_s)->title, u"Visite create-invoice"_s);
    }

    void allIsBuiltOnce()
    {
        // Comparing addresses rather than contents proves that both calls refer to the same list.
        // Returning a copy or rebuilding into another object would fail here.
        QCOMPARE(&DemoTourRegistry::all(), &DemoTourRegistry::all());
        for (const DemoTour& tour : DemoTourRegistry::available())
            QVERIFY2(!DemoTourRegistry::excludedIds().contains(tour.id), qPrintable(tour.id));
    }
};

ORVANTIS_TEST_MAIN_CORE(TestAppDemoTours)
#include "tst_app_demo_tours.moc"
