#include "app_routes.h"

#include "app_location.h"
#include "build_config.h"
#include "core/i18n.h"
#include "features/auth/auth_pages.h"

#include <QHash>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// --- Arguments an entry takes from the route ------------------------------------------------------

using Arg = std::function<void(const RouteParams&, QVariantMap&)>;

// The parameter as text under the given name: absent when missing, unless a default is given.
Arg text(const QString& name, std::optional<QString> fallback = std::nullopt, QString as = {})
{
    const QString key = as.isEmpty() ? name : as;
    return [name, fallback, key](const RouteParams& params, QVariantMap& arguments) {
        const auto it = params.constFind(name);
        if (it != params.cend())
            arguments.insert(key, it.value());
        else if (fallback)
            arguments.insert(key, *fallback);
    };
}

// The parameter "id" as a whole number; 0 when it is missing or does not parse.
Arg idNumber()
{
    return [](const RouteParams& params, QVariantMap& arguments) {
        bool ok = false;
        const qlonglong id = params.value(u"id"_s).toLongLong(&ok);
        arguments.insert(u"id"_s, ok ? id : 0);
    };
}

// On exactly when the parameter is the text "1".
Arg flag(const QString& name)
{
    return [name](const RouteParams& params, QVariantMap& arguments) { arguments.insert(name, params.value(name) == "1"_L1); };
}

Arg fixed(const QString& name, const QVariant& value)
{
    return [name, value](const RouteParams&, QVariantMap& arguments) { arguments.insert(name, value); };
}

// One row of the table: its pattern, its title, the arguments its builder takes, and the pattern
// under which that builder is registered (empty: its own; an alias names the entry it repeats).
struct Row {
    QString path;
    QString title;
    QList<Arg> args;
    QString builderOf;
};

AppPage pageOf(Row row)
{
    const QString key = row.builderOf.isEmpty() ? row.path : row.builderOf;
    const QList<Arg> args = row.args;
    return { row.path, row.title, [key, args](const RouteParams& params) {
                QVariantMap arguments;
                for (const Arg& arg : args)
                    arg(params, arguments);
                const auto& builders = AppRoutes::shellPageBuilders();
                const auto it = builders.constFind(key);
                if (it == builders.cend() || !it.value())
                    return PageSpec { QUrl(), arguments, {} };
                return it.value()(arguments);
            } };
}

QList<Row> tableRows()
{
    const QString invoices = u"invoices"_s;
    const QString empty;
    QList<Row> rows {
        { u"/dashboard"_s, u"Tableau de bord"_s, {}, {} },
        { u"/documents/:type"_s, u"Documents"_s, { text(u"type"_s, invoices) }, {} },
        { u"/documents/:type/create"_s, u"Nouveau document"_s, { text(u"type"_s, invoices) }, {} },
        { u"/documents/:type/:id/edit"_s, u"Modifier le document"_s, { text(u"type"_s, invoices), text(u"id"_s, empty) }, {} },
        { u"/documents/:type/:id"_s, u"Document"_s, { text(u"type"_s, invoices), text(u"id"_s, empty) }, {} },
        { u"/peppol/inbox"_s, u"Peppol Inbox"_s, { fixed(u"outbox"_s, false), fixed(u"componentKey"_s, u"peppol-inbox"_s) }, {} },
        { u"/peppol/outbox"_s, u"Peppol Outbox"_s, { fixed(u"outbox"_s, true), fixed(u"componentKey"_s, u"peppol-outbox"_s) }, {} },
        { u"/customers"_s, u"Clients"_s, {}, {} },
        { u"/customers/create"_s, u"Nouveau client"_s, {}, {} },
        { u"/customers/:id/edit"_s, u"Modifier le client"_s, { idNumber() }, {} },
        { u"/customers/:id"_s, u"Fiche client"_s, { idNumber() }, {} },
        { u"/customer-groups"_s, u"Groupes de clients"_s, { text(u"search"_s) }, {} },
        { u"/customer-groups/create"_s, u"Créer un groupe de clients"_s, {}, {} },
        { u"/customer-groups/:token/edit"_s, u"Modifier le groupe"_s, { text(u"token"_s, empty) }, {} },
        { u"/suppliers"_s, u"Fournisseurs"_s, {}, {} },
        { u"/suppliers/create"_s, u"Nouveau fournisseur"_s, {}, {} },
        { u"/suppliers/:id/edit"_s, u"Modifier le fournisseur"_s, { idNumber() }, {} },
        { u"/suppliers/:id"_s, u"Fiche fournisseur"_s, { idNumber() }, {} },
        { u"/products"_s, u"Produits"_s, {}, {} },
        { u"/products/create"_s, u"Nouveau produit"_s, {}, {} },
        { u"/products/:id/edit"_s, u"Modifier le produit"_s, { idNumber() }, {} },
        { u"/product_categories"_s, u"Catégories"_s, {}, {} },
        { u"/transactions/listing"_s, u"Transactions"_s, {}, {} },
        { u"/bank-sync"_s, u"CODA"_s, { text(u"account"_s), flag(u"connect"_s) }, {} },
        { u"/integrations/bank-sync"_s, u"Bank Sync"_s, { text(u"account"_s), flag(u"connect"_s) }, u"/bank-sync"_s },
        { u"/integrations/bank-sync/treasury"_s, u"Mouvements de trésorerie"_s, { text(u"account"_s), text(u"from"_s), text(u"to"_s) }, {} },
        { u"/integrations"_s, u"Mes intégrations"_s, { text(u"category"_s) }, {} },
        { u"/integrations/:slug"_s, u"Intégration"_s, { text(u"slug"_s, empty) }, {} },
        { u"/bank-sync/treasury"_s, u"Mouvements de trésorerie"_s, { text(u"account"_s), text(u"from"_s), text(u"to"_s) },
            u"/integrations/bank-sync/treasury"_s },
        { u"/route-sheets"_s, u"Cahier de route"_s, {}, {} },
        { u"/route-sheets/create"_s, u"Nouveau déplacement"_s, {}, {} },
        { u"/route-sheets/:id/edit"_s, u"Modifier le déplacement"_s, { idNumber() }, {} },
        { u"/vehicles"_s, u"Véhicules"_s, {}, {} },
        { u"/hr"_s, u"RH & Paie"_s, {}, {} },
        { u"/credits"_s, u"Crédits en cours"_s, { flag(u"create"_s) }, {} },
        { u"/inventory"_s, u"État d'Inventaire"_s, {}, {} },
        { u"/api-keys"_s, u"Clés API"_s, {}, {} },
        { u"/tags"_s, u"Tags"_s, { flag(u"create"_s) }, {} },
        { u"/reports"_s, u"Rapports"_s, {}, {} },
        { u"/changelog"_s, u"Mises à jour"_s, {}, {} },
        { u"/reports/income-statement"_s, u"Compte de résultat"_s, {}, {} },
        { u"/payment-plans"_s, u"Plans de paiement"_s, { flag(u"create"_s) }, {} },
        { u"/fixed-charges"_s, u"Charges Fixes"_s, { flag(u"create"_s) }, {} },
        { u"/social-contributions"_s, u"Cotisations sociales"_s, { flag(u"create"_s) }, {} },
        { u"/cotisations-sociales"_s, u"Cotisations sociales"_s, { flag(u"create"_s) }, u"/social-contributions"_s },
        { u"/vat"_s, u"Déclarations TVA"_s, {}, {} },
        { u"/vat/:slug"_s, u"Déclarations TVA"_s, { text(u"slug"_s, empty) }, {} },
        { u"/vat-declarations"_s, u"Déclarations TVA"_s, {}, u"/vat"_s },
        { u"/vat-declarations/:slug"_s, u"Déclarations TVA"_s, { text(u"slug"_s, empty) }, u"/vat/:slug"_s },
        { u"/depreciations"_s, u"Amortissements"_s, {}, {} },
        { u"/tax-estimation"_s, u"Estimation fiscale"_s, { flag(u"create"_s) }, {} },
        { u"/estimation-fiscale"_s, u"Estimation fiscale"_s, { flag(u"create"_s) }, u"/tax-estimation"_s },
        { u"/depreciations/create"_s, u"Créer un amortissement"_s, {}, {} },
        { u"/supporting-documents"_s, u"Pièces justificatives"_s, { flag(u"upload"_s) }, {} },
        { u"/cash-receipts"_s, u"Reçus"_s, {}, {} },
        { u"/cash-receipts/create"_s, u"Créer un reçu"_s, {}, {} },
        { u"/cash-receipts/:id/edit"_s, u"Modifier le reçu"_s, { idNumber() }, {} },
        { u"/messenger"_s, u"Messages"_s, {}, {} },
        { u"/messenger/:id"_s, u"Messages"_s, { text(u"id"_s, std::nullopt, u"conversationId"_s) }, u"/messenger"_s },
        { u"/support"_s, u"Tickets"_s, {}, {} },
        { u"/tickets"_s, u"Tickets"_s, {}, u"/support"_s },
        { u"/settings/vat-deduction"_s, u"Taux de déduction TVA"_s, {}, {} },
        { u"/settings/shop/edit"_s, u"Paramètres de l'entreprise"_s, { text(u"section"_s) }, {} },
        { u"/profile/edit"_s, u"Profil utilisateur"_s, { text(u"tab"_s) }, {} },
        { u"/notifications"_s, u"Notifications"_s, {}, {} },
        { u"/community"_s, u"Communauté"_s, {}, {} },
        { u"/community/leaderboard"_s, u"Classement"_s, {}, {} },
        { u"/community/profile/edit"_s, u"Modifier le profil"_s, {}, {} },
        { u"/community/profile/:id"_s, u"Profil communauté"_s, { text(u"id"_s, empty) }, {} },
        { u"/community/forum"_s, u"Forum"_s, {}, {} },
        { u"/community/forum/category/:id"_s, u"Forum"_s, { text(u"id"_s, empty) }, {} },
        { u"/community/forum/topic/create"_s, u"Créer un sujet"_s, { text(u"category"_s) }, {} },
        { u"/community/forum/topic/create/:category"_s, u"Créer un sujet"_s, { text(u"category"_s) }, u"/community/forum/topic/create"_s },
        { u"/community/forum/topic/:id"_s, u"Forum"_s, { text(u"id"_s, empty) }, {} },
        { u"/community/feed"_s, u"Feed Social"_s, {}, {} },
        { u"/community/feed/:id"_s, u"Feed Social"_s, { text(u"id"_s, empty) }, {} },
        { u"/community/features"_s, u"Demandes de fonctionnalités"_s, { text(u"sort"_s), text(u"status"_s) }, {} },
        { u"/community/features/create"_s, u"Proposer une fonctionnalité"_s, {}, {} },
        { u"/community/features/:id"_s, u"Demandes de fonctionnalités"_s, { text(u"id"_s, empty) }, {} },
        { u"/community/polls"_s, u"Sondages"_s, {}, {} },
        { u"/community/polls/create"_s, u"Créer un sondage"_s, {}, {} },
        { u"/community/polls/:id"_s, u"Sondages"_s, { text(u"id"_s, empty) }, {} },
        { u"/community/events"_s, u"Événements"_s, { text(u"tab"_s) }, {} },
        { u"/community/events/create"_s, u"Créer un événement"_s, {}, {} },
        { u"/community/events/:id"_s, u"Événements"_s, { text(u"id"_s, empty) }, {} },
        { u"/community/directory"_s, u"Annuaire"_s, { fixed(u"path"_s, u"/community/directory"_s), fixed(u"backPath"_s, u"/community"_s) }, {} },
        { u"/community/directory/category/:slug"_s, u"Annuaire"_s, { text(u"slug"_s, empty) }, {} },
        { u"/community/directory/shop/:id"_s, u"Annuaire"_s, { text(u"id"_s, empty) }, {} },
        { u"/community/badges"_s, u"Badges & Niveaux"_s, {}, {} },
        { u"/community/badges/:slug"_s, u"Badges & Niveaux"_s, { text(u"slug"_s, empty) }, {} },
        { u"/calendar"_s, u"Agenda"_s, { flag(u"create"_s), text(u"tab"_s) }, {} },
        { u"/agenda"_s, u"Agenda"_s, { flag(u"create"_s), text(u"tab"_s) }, u"/calendar"_s },
        { u"/app/legal/terms_of_service"_s, u"Conditions générales"_s, {}, {} },
        { u"/app/legal/terms_of_sale"_s, u"Conditions générales de vente"_s, {}, {} },
        { u"/app/legal/legal_mentions"_s, u"Mentions légales"_s, {}, {} },
        { u"/app/legal/cookie_policy"_s, u"Politique de confidentialité"_s, {}, {} },
    };

    // The public legal pages under their localised slugs, each bare and behind a language code.
    const struct {
        QString title;
        QString builderOf;
        QStringList slugs;
    } legalAliases[] = {
        { u"Conditions générales"_s, u"/app/legal/terms_of_service"_s, { u"conditions-generales"_s, u"terms-and-conditions"_s, u"algemene-voorwaarden"_s } },
        { u"Politique de confidentialité"_s, u"/app/legal/cookie_policy"_s, { u"politique-confidentialite"_s, u"privacy-policy"_s, u"privacybeleid"_s } },
    };
    for (const auto& group : legalAliases) {
        for (const QString& slug : group.slugs) {
            rows.append({ u"/"_s + slug, group.title, {}, group.builderOf });
            for (const QString& code : { u"fr"_s, u"en"_s, u"nl"_s, u"de"_s })
                rows.append({ u"/"_s + code + u'/' + slug, group.title, {}, group.builderOf });
        }
    }
    return rows;
}

// --- Top-level routes, outside the shell ------------------------------------------------------------

struct TopRoute {
    QString path;
    std::function<PageSpec(const RouteParams&, const QVariant& extra)> build;
};

std::optional<QString> optionalParam(const RouteParams& params, const QString& name)
{
    const auto it = params.constFind(name);
    return it == params.cend() ? std::nullopt : std::optional<QString>(it.value());
}

const QList<TopRoute>& topRoutes()
{
    static const QList<TopRoute> routes {
        { u"/splash"_s, [](const RouteParams&, const QVariant&) { return AuthPages::splash(); } },
        { u"/login"_s, [](const RouteParams&, const QVariant&) { return AuthPages::login(); } },
        { u"/register"_s, [](const RouteParams&, const QVariant&) { return AuthPages::registerAccount(); } },
        { u"/forgot-password"_s, [](const RouteParams&, const QVariant&) { return AuthPages::forgotPassword(); } },
        { u"/reset-password/:token"_s,
            [](const RouteParams& params, const QVariant&) { return AuthPages::resetPassword(params.value(u"token"_s), optionalParam(params, u"email"_s)); } },
        { u"/registration/quiz"_s, [](const RouteParams& params, const QVariant&) { return AuthPages::quiz(optionalParam(params, u"ref"_s)); } },
        { u"/two-factor-challenge"_s, [](const RouteParams&, const QVariant& extra) { return AuthPages::twoFactor(extra); } },
        { u"/email/verify"_s, [](const RouteParams&, const QVariant&) { return AuthPages::verifyEmail(); } },
        // The demo entry page and the gallery are not built yet: the coming-soon page stands in.
        { u"/demo"_s,
            [](const RouteParams& params, const QVariant&) {
                PageSpec built;
                if (const auto tour = optionalParam(params, u"tour"_s))
                    built.properties.insert(u"tour"_s, *tour);
                return built;
            } },
        { u"/zv-gallery"_s, [](const RouteParams&, const QVariant&) { return PageSpec {}; } },
    };
    return routes;
}

QList<QStringView> pieces(QStringView text)
{
    return text.split(u'/', Qt::SkipEmptyParts);
}

const QHash<QString, QString>& routeNameTable()
{
    static const QHash<QString, QString> table {
        { u"dashboard.index"_s, u"/dashboard"_s },
        { u"documents.recurring.index"_s, u"/documents/recurring"_s },
        { u"peppol.inbox"_s, u"/peppol/inbox"_s },
        { u"table.customers.index"_s, u"/customers"_s },
        { u"table.customer-groups.index"_s, u"/customer-groups"_s },
        { u"table.suppliers.index"_s, u"/suppliers"_s },
        { u"table.products.index"_s, u"/products"_s },
        { u"table.product_categories.index"_s, u"/product_categories"_s },
        { u"table.tags.index"_s, u"/tags"_s },
        { u"inventory.index"_s, u"/inventory"_s },
        { u"transactions.listing"_s, u"/transactions/listing"_s },
        { u"payment-plans.listing"_s, u"/payment-plans"_s },
        { u"credits.listing"_s, u"/credits"_s },
        { u"supporting-documents.index"_s, u"/supporting-documents"_s },
        { u"vat_declaration.index"_s, u"/vat-declarations"_s },
        { u"settings.vat_deduction.index"_s, u"/settings/vat-deduction"_s },
        { u"fixed-charges.listing"_s, u"/fixed-charges"_s },
        { u"leases.listing"_s, u"/leases"_s },
        { u"social-contributions.listing"_s, u"/social-contributions"_s },
        { u"tax-estimation.listing"_s, u"/tax-estimation"_s },
        { u"depreciations.listing"_s, u"/depreciations"_s },
        { u"contracts.index"_s, u"/contracts"_s },
        { u"calendar.index"_s, u"/calendar"_s },
        { u"saphren.index"_s, u"/saphren"_s },
        { u"consultations.index"_s, u"/consultations"_s },
        { u"marketing.index"_s, u"/marketing"_s },
        { u"reports.index"_s, u"/reports"_s },
        { u"reports.income_statement.index"_s, u"/reports/income-statement"_s },
        { u"community.index"_s, u"/community"_s },
        { u"integrations.index"_s, u"/integrations"_s },
        { u"api-keys.index"_s, u"/api-keys"_s },
        { u"settings.shop.edit"_s, u"/settings/shop/edit"_s },
        { u"changelog.index"_s, u"/changelog"_s },
        { u"messenger.index"_s, u"/messenger"_s },
        { u"profile.edit"_s, u"/profile/edit"_s },
        { u"support.index"_s, u"/tickets"_s },
        { u"shops.create"_s, u"/shops/create"_s },
        { u"hr.index"_s, u"/hr"_s },
        { u"cash-receipts.index"_s, u"/cash-receipts"_s },
        { u"cash-book.index"_s, u"/cash-book"_s },
        { u"cash-register.index"_s, u"/cash-register"_s },
        { u"aggregate-invoices.index"_s, u"/aggregate-invoices"_s },
        { u"notifications.index"_s, u"/notifications"_s },
    };
    return table;
}

} // namespace

namespace AppRoutes {

const QList<AppPage>& pages()
{
    static const QList<AppPage> table = [] {
        QList<AppPage> built;
        for (Row& row : tableRows())
            built.append(pageOf(std::move(row)));
        return built;
    }();
    return table;
}

bool matches(QStringView pattern, QStringView path)
{
    const QList<QStringView> patternPieces = pieces(pattern);
    const QList<QStringView> pathPieces = pieces(path);
    if (patternPieces.size() != pathPieces.size())
        return false;
    for (qsizetype i = 0; i < patternPieces.size(); ++i) {
        if (!patternPieces[i].startsWith(u':') && patternPieces[i] != pathPieces[i])
            return false;
    }
    return true;
}

RouteParams pathParameters(QStringView pattern, QStringView path)
{
    RouteParams params;
    const QList<QStringView> patternPieces = pieces(pattern);
    const QList<QStringView> pathPieces = pieces(path);
    for (qsizetype i = 0; i < patternPieces.size() && i < pathPieces.size(); ++i) {
        if (patternPieces[i].startsWith(u':'))
            params.insert(patternPieces[i].mid(1).toString(), QUrl::fromPercentEncoding(pathPieces[i].toUtf8()));
    }
    return params;
}

RouteParams routeParameters(QStringView pattern, const QString& location)
{
    const AppLocation parsed = AppLocation::parse(location);
    RouteParams params = parsed.queryParameters();
    const RouteParams fromPath = pathParameters(pattern, parsed.path);
    for (auto it = fromPath.cbegin(); it != fromPath.cend(); ++it)
        params.insert(it.key(), it.value());
    return params;
}

const AppPage* matchPage(const QString& location)
{
    const QString path = AppLocation::parse(location).path;
    for (const AppPage& page : pages()) {
        if (matches(page.path, path))
            return &page;
    }
    return nullptr;
}

QString titleFor(const QString& location, const QString& fallback)
{
    const AppPage* page = matchPage(location);
    return zvTr(page ? page->title : fallback);
}

RouteMatch resolve(const QString& location, const QVariant& extra)
{
    const QString path = AppLocation::parse(location).path;
    for (const TopRoute& route : topRoutes()) {
        if (matches(route.path, path)) {
            RouteParams params = routeParameters(route.path, location);
            PageSpec page = route.build(params, extra);
            return { route.path, path, false, std::move(page), std::move(params) };
        }
    }
    if (const AppPage* entry = matchPage(location)) {
        RouteParams params = routeParameters(entry->path, location);
        PageSpec page = entry->builder(params);
        return { entry->path, entry->title, true, std::move(page), std::move(params) };
    }
    return { QString(), path, true, PageSpec {}, AppLocation::parse(location).queryParameters() };
}

QString webAddressFor(const QString& path)
{
    if (path.startsWith("http"_L1))
        return path;
    return QStringLiteral(ORVANTIS_WEB_BASE_URL) + path;
}

QString genericPath(QString routeName)
{
    if (routeName.startsWith("table."_L1))
        routeName.remove(0, 6);
    if (routeName.endsWith(".index"_L1))
        routeName.chop(6);
    if (routeName.endsWith(".listing"_L1))
        routeName.chop(8);
    QStringList parts = routeName.split(u'.');
    for (QString& part : parts)
        part.replace(u'_', u'-');
    return u'/' + parts.join(u'/');
}

std::optional<QString> pathFor(const std::optional<QString>& routeName, const std::optional<QString>& url, const std::optional<QString>& documentType)
{
    if (routeName == "documents.index"_L1)
        return u"/documents/"_s + documentType.value_or(u"invoices"_s);
    if (routeName && !routeName->isEmpty()) {
        const auto& table = routeNameTable();
        const auto it = table.constFind(*routeName);
        return it != table.cend() ? it.value() : genericPath(*routeName);
    }
    if (!url || url->isEmpty())
        return std::nullopt;
    if (url->startsWith("http"_L1) || url->startsWith(u'/'))
        return *url;
    return u'/' + *url;
}

const QMap<QString, ShellPageBuilder>& shellPageBuilders()
{
    // One row per built page, by the pattern of its page-table entry, e.g.
    //   { u"/tags"_s, [](const QVariantMap& arguments) { return TagsPages::index(arguments); } },
    static const QMap<QString, ShellPageBuilder> builders {};
    return builders;
}

} // namespace AppRoutes
