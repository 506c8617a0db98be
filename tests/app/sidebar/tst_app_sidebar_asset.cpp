/*
 * Checks the bundled sidebar JSON from two sides: through SidebarTreeController, which loads it
 * into a model, and by reading the raw file and walking its items. The raw checks flatten the
 * nested items into one list, then test slugs, paths and labels entry by entry. No state is shared
 * between the tests, so each one reads the asset afresh. A failed check leaves its test at once,
 * so only the first bad entry is reported.
 */
#include "app/router/app_routes.h"
#include "app/sidebar/sidebar_customization.h"
#include "app/sidebar/sidebar_tree.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "await.h"

using namespace Qt::StringLiterals;

namespace {

// Paths the sidebar names that no page of the table serves yet: the shell shows them as coming soon.
const QStringList comingSoon { u"/repairs"_s, u"/fiduciary-access"_s, u"/cash-book"_s, u"/cash-register"_s, u"/aggregate-invoices"_s, u"/leases"_s,
    u"/contracts"_s, u"/saphren"_s, u"/consultations"_s, u"/marketing"_s, u"/documents/recurring"_s };

// The slugs tours point at.
const QStringList tourTargets { u"dashboard"_s, u"documents"_s, u"documents-invoices"_s, u"customers"_s, u"customer-list"_s, u"customer-groups"_s,
    u"suppliers"_s, u"transactions"_s, u"peppol-inbox"_s, u"settings"_s };

// A file that cannot be opened and one that is not valid JSON both give an empty object, in which
// case holdsEveryKnownSlug fails on a missing slug.
QJsonObject asset()
{
    QFile file(QString::fromLatin1(SidebarTreeController::defaultAssetPath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Depth first, with a parent placed before its children. An entry without "children" yields an
// empty array, which ends the recursion. Results are appended, so out keeps what it already held.
void collect(const QJsonArray& items, QList<QJsonObject>& out)
{
    for (const QJsonValue& value : items) {
        out.append(value.toObject());
        collect(value.toObject().value("children"_L1).toArray(), out);
    }
}

} // namespace

/** The bundled sidebar definition: it loads, its paths lead somewhere, its labels are translated. */
class TestSidebarAsset : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loads()
    {
        SidebarTreeController tree;
        await(tree.load());
        QVERIFY(tree.loaded());
        QVERIFY(!tree.model().topNodes.isEmpty());
        QVERIFY(!tree.model().sections.isEmpty());
        SidebarContext simplified;
        simplified.simplified = true;
        // The node count below is read after this update, so the minimum of five applies to the
        // simplified context.
        tree.update(simplified);
        QVERIFY(tree.model().topNodes.size() >= 5);
    }

    void holdsEveryKnownSlug()
    {
        QList<QJsonObject> entries;
        collect(asset().value("items"_L1).toArray(), entries);
        QSet<QString> slugs;
        for (const QJsonObject& entry : entries)
            slugs.insert(entry.value("slug"_L1).toString());
        for (auto it = SidebarCustomization::builtInIds().cbegin(); it != SidebarCustomization::builtInIds().cend(); ++it)
            QVERIFY2(slugs.contains(it.key()), qPrintable(it.key()));
        for (const QString& slug : tourTargets)
            QVERIFY2(slugs.contains(slug), qPrintable(slug));
    }

    void pathsResolve()
    {
        QList<QJsonObject> entries;
        collect(asset().value("items"_L1).toArray(), entries);
        for (const QJsonObject& entry : entries) {
            const QString slug = entry.value("slug"_L1).toString();
            // Keeps an absent or null field (nullopt) distinct from an empty string.
            const auto text = [&](const char* key) {
                const QJsonValue value = entry.value(QLatin1String(key));
                return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
            };
            // The prefix is 10 characters long, so "documents-invoices" gives the type "invoices",
            // while plain "documents" gives none.
            const std::optional<QString> type = slug.startsWith("documents-"_L1) ? std::optional<QString>(slug.mid(10)) : std::nullopt;
            const std::optional<QString> path = AppRoutes::pathFor(text("route_name"), text("route_url"), type);
            // An entry without a path is accepted only as a group, and must skip the dereference
            // below.
            if (!path) {
                QVERIFY2(entry.value("children"_L1).isArray(), qPrintable(slug + u" has neither path nor children"_s));
                continue;
            }
            QVERIFY2(AppRoutes::matchPage(*path) || comingSoon.contains(*path), qPrintable(slug + u": "_s + *path));
        }
    }

    void labelsTranslated()
    {
        const QJsonObject root = asset();
        QList<QJsonObject> labelled;
        collect(root.value("items"_L1).toArray(), labelled);
        const QJsonObject sections = root.value("section_labels"_L1).toObject();
        // The French keys decide which sections are checked. A key missing from section_labels
        // adds an empty object, which then fails on "en".
        for (const QString& key : root.value("section_labels_fr"_L1).toObject().keys())
            labelled.append(sections.value(key).toObject());
        for (const QJsonObject& entry : std::as_const(labelled)) {
            // Section labels carry no slug here, so the failure message prints the whole entry as
            // JSON.
            for (const char* code : { "en", "nl", "de" })
                QVERIFY2(
                    !entry.value(QLatin1String(code)).toString().isEmpty(), qPrintable(QString::fromUtf8(QJsonDocument(entry).toJson(QJsonDocument::Compact))));
        }
    }
};

ORVANTIS_TEST_MAIN_CORE(TestSidebarAsset)
#include "tst_app_sidebar_asset.moc"
