/*
 * Holds the fixed knowledge about integrations, keyed by slug (screen, rank, version, glyph,
 * badge), and loads what varies by shop. The lookups are exact comparisons with a fallback for an
 * unlisted slug. The loading side starts the catalogue and four state requests at once; each state
 * request fills its own part of one shared IntegrationStates and swallows its own failure, so only
 * a catalogue failure reaches the caller. The IntegrationsMeta functions at the end turn the same
 * lookups into maps and colours for QML.
 */
#include "integrations_meta.h"

#include "build_config.h"
#include "core/api_path.h"
#include "core/i18n.h"
#include "core/web_base.h"
#include "data/repositories/accounting_repository.h"
#include "data/repositories/bank_repository.h"
#include "data/repositories/payments_repository.h"
#include "data/repositories/repositories.h"
#include "ui/components/display/zv_badges.h"

#include <QSet>
#include <QStringList>
#include <QUrl>
#include <qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

const QStringList& displayOrder()
{
    // The position is the rank given by integrationWebRank(), so inserting a slug shifts those
    // after it.
    static const QStringList order { u"prestashop"_s, u"stripe"_s, u"woocommerce"_s, u"shopify"_s, u"sms-notifications"_s, u"bank-sync"_s, u"batitrust"_s,
        u"brisquel"_s, u"smsfactor"_s, u"claude"_s, u"chift"_s, u"whatsapp"_s, u"mollie"_s, u"sharydocs"_s, u"invoice-inbox"_s, u"amazon-business"_s, u"ovh"_s,
        u"clever-finance"_s, u"mirelda"_s, u"google-calendar"_s };
    return order;
}

const QStringList& accountingSlugs()
{
    // The slugs whose state is read from the accounting records. "chift" belongs here although its
    // screen is the connector. A slug added to the accountingMail screen must be added here too,
    // otherwise its state stays unknown.
    static const QStringList slugs { u"sharydocs"_s, u"windauditor"_s, u"wings"_s, u"horus"_s, u"envoi-differe"_s, u"chift"_s };
    return slugs;
}

QVariant glyphValue(const ZvGlyph& glyph)
{
    return QVariant::fromValue(glyph);
}

} // namespace

QList<IntegrationChip> kIntegrationChips()
{
    // Built on each call rather than kept in a static, so the labels follow the current language.
    return {
        { u"belgian-administration"_s, zvTr(u"Administration belge"_s), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF009) },
        { u"finance"_s, zvTr(u"Finance"_s), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF4B9) },
        { u"communication"_s, zvTr(u"Communication"_s), ZvGlyph::fa(ZvGlyph::FaRegular, 0xF086) },
        { u"payments"_s, zvTr(u"Paiements"_s), ZvGlyph::fa(ZvGlyph::FaRegular, 0xF09D) },
        { u"accounting"_s, zvTr(u"Comptabilité"_s), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF1EC) },
        { u"productivity"_s, zvTr(u"Productivité"_s), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF135) },
    };
}

IntegrationScreen integrationScreen(const QString& slug)
{
    // Matching is case-sensitive, and a slug named in none of these tests falls to the generic
    // screen.
    if (slug == "sharydocs"_L1 || slug == "windauditor"_L1 || slug == "wings"_L1 || slug == "horus"_L1 || slug == "envoi-differe"_L1)
        return IntegrationScreen::accountingMail;
    if (slug == "chift"_L1)
        return IntegrationScreen::connector;
    if (slug == "mollie"_L1 || slug == "clever-finance"_L1)
        return IntegrationScreen::payment;
    if (slug == "bank-sync"_L1)
        return IntegrationScreen::bankSync;
    if (slug == "invoice-inbox"_L1 || slug == "amazon-business"_L1 || slug == "ovh"_L1)
        return IntegrationScreen::invoiceInbox;
    return IntegrationScreen::generic;
}

QString integrationPath(const QString& slug)
{
    return u"/integrations/"_s + slug;
}

QString integrationsWebAddress(const QString& path)
{
    QString base = WebBase::url();
    // Every trailing slash goes, since path is expected to bring its own leading one; otherwise
    // the join would hold two.
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + path;
}

QString integrationWebUrl(const QString& slug)
{
    // Percent-encoded as one segment: a slug holding "/", "?" or "#" cannot reach another page of the web front end.
    return integrationsWebAddress(u"/integrations/"_s + QString::fromLatin1(QUrl::toPercentEncoding(slug)));
}

int integrationWebRank(const QString& slug)
{
    const qsizetype index = displayOrder().indexOf(slug);
    // "prestashop" gives 0 and "google-calendar" 19. An unlisted slug such as "horus" gives 1000,
    // after all the listed ones; unlisted slugs tie, so a sort needs a second criterion to
    // separate them.
    return index < 0 ? 1000 : int(index);
}

IntegrationTypeBadge integrationTypeBadge(const std::optional<QString>& type)
{
    // A missing type becomes an empty text, which matches no case and ends in the neutral badge,
    // as an unrecognised type does.
    const QString value = type.value_or(QString());
    if (value == "internal"_L1)
        return { zvTr(u"Interne"_s), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF015), ZvBadgeVariant::Success };
    if (value == "external"_L1)
        return { zvTr(u"Externe"_s), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF08E), ZvBadgeVariant::Indigo };
    if (value == "api"_L1 || value == "oauth"_L1)
        return { u"API"_s, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF121), ZvBadgeVariant::Purple };
    return { zvTr(u"Intégration"_s), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF013), ZvBadgeVariant::Neutral };
}

IntegrationGlyph integrationGlyph(const QString& slug)
{
    const auto glyph = [](ZvGlyph::Set set, char32_t code, const char* fg, const char* bg) {
        return IntegrationGlyph { ZvGlyph::fa(set, code), QColor(QLatin1StringView(fg)), QColor(QLatin1StringView(bg)) };
    };
    if (slug == "sms-notifications"_L1)
        return glyph(ZvGlyph::FaSolid, 0xF3CD, "#6366F1", "#EEF2FF");
    if (slug == "envoi-differe"_L1)
        return glyph(ZvGlyph::FaRegular, 0xF1D8, "#6366F1", "#EEF2FF");
    if (slug == "google-calendar"_L1)
        return glyph(ZvGlyph::FaBrands, 0xF1A0, "#EF4444", "#FEF2F2");
    if (slug == "bank-sync"_L1)
        return glyph(ZvGlyph::FaSolid, 0xF19C, "#4F46E5", "#EEF2FF");
    if (slug == "clever-finance"_L1 || slug == "mollie"_L1 || slug == "stripe"_L1)
        return glyph(ZvGlyph::FaRegular, 0xF09D, "#059669", "#ECFDF5");
    if (slug == "whatsapp"_L1)
        return glyph(ZvGlyph::FaBrands, 0xF232, "#22C55E", "#F0FDF4");
    if (slug == "claude"_L1)
        return glyph(ZvGlyph::FaSolid, 0xF544, "#6B7280", "#F9FAFB");
    if (slug == "mirelda"_L1)
        return glyph(ZvGlyph::FaSolid, 0xF2E7, "#FFFFFF", "#F43F5E");
    return glyph(ZvGlyph::FaSolid, 0xF1E6, "#6366F1", "#EEF2FF");
}

QString integrationVersion(const QString& slug)
{
    static const QHash<QString, QString> versions { { u"prestashop"_s, u"1.2.0"_s }, { u"stripe"_s, u"1.2.0"_s }, { u"woocommerce"_s, u"1.2.0"_s },
        { u"shopify"_s, u"1.2.0"_s }, { u"batitrust"_s, u"1.0.0"_s }, { u"smsfactor"_s, u"1.0.0"_s }, { u"whatsapp"_s, u"1.0.0"_s },
        { u"mollie"_s, u"1.2.0"_s } };
    // An unlisted slug gives an empty string, which the detail page takes as "no version row".
    return versions.value(slug);
}

// ---- states ----

namespace {

// Writes through out after a suspension, so the caller must keep that object alive until the task
// has ended.
QCoro::Task<> loadAccounting(Repositories* repositories, IntegrationStates* out)
{
    try {
        QList<AccountingIntegration> records = co_await repositories->accounting.integrations();
        QSet<QString> slugs;
        for (const AccountingIntegration& record : records)
            slugs.insert(record.slug);
        // Every listed slug gets a definite state once the request succeeds: with a single "wings"
        // record, "wings" is active and the other five are notActive. A record with an unlisted
        // slug sets no state but is still kept in accounting.
        for (const QString& slug : accountingSlugs())
            out->states.insert(slug, slugs.contains(slug) ? IntegrationState::active : IntegrationState::notActive);
        out->accounting = std::move(records);
    } catch (...) {
        // A failed source leaves its slugs unknown.
    }
}

QCoro::Task<> loadProvider(Repositories* repositories, bool mollie, IntegrationStates* out)
{
    try {
        PaymentProviderStatus status = co_await (mollie ? repositories->payments.mollieStatus() : repositories->payments.cleverStatus());
        // The state is taken from status before the next line moves it away. When the request
        // throws, neither is written: the optional stays empty and the slug unknown.
        out->states.insert(mollie ? u"mollie"_s : u"clever-finance"_s, status.active ? IntegrationState::active : IntegrationState::notActive);
        (mollie ? out->mollie : out->clever) = std::move(status);
    } catch (...) {
    }
}

QCoro::Task<> loadBank(Repositories* repositories, IntegrationStates* out)
{
    try {
        const BankSyncStatus status = co_await repositories->bank.status();
        // Both flags are needed: installed but not available counts as notActive, not as unknown.
        out->states.insert(u"bank-sync"_s, status.installed && status.available ? IntegrationState::active : IntegrationState::notActive);
    } catch (...) {
    }
}

} // namespace

QCoro::Task<IntegrationStates> IntegrationStates::load(Repositories* repositories)
{
    // This object lives in the coroutine's frame and the four tasks hold its address, so the frame
    // must not end before they do.
    IntegrationStates states;
    if (!repositories)
        co_return states;
    // Each request writes only its own part, so the order in which they end does not matter.
    // QCoro's tasks start at once: the four run side by side, and awaiting them in turn waits for all.
    QCoro::Task<> accounting = loadAccounting(repositories, &states);
    QCoro::Task<> mollie = loadProvider(repositories, true, &states);
    QCoro::Task<> clever = loadProvider(repositories, false, &states);
    QCoro::Task<> bank = loadBank(repositories, &states);
    // None of these awaits can throw a request's failure, because each loader catches it. If one
    // did, the frame would go while the remaining tasks still wrote into it.
    co_await accounting;
    co_await mollie;
    co_await clever;
    co_await bank;
    IntegrationStates result = states;
    co_return result;
}

// Here repositories must not be null, unlike in IntegrationStates::load, which answers null with
// empty states.
QCoro::Task<IntegrationsCatalogView> IntegrationsCatalogView::load(Repositories* repositories, QString language)
{
    // Both start at once; the states never fail, and go on alone when the catalogue fails.
    QCoro::Task<IntegrationsCatalog> catalog = repositories->integrations.catalog(language);
    QCoro::Task<IntegrationStates> states = IntegrationStates::load(repositories);
    // A catalogue failure is thrown from this await to the caller. The states task then still uses
    // repositories, which must outlive it.
    IntegrationsCatalogView view { co_await std::move(catalog), {} };
    view.states = co_await std::move(states);
    co_return view;
}

IntegrationState::Value IntegrationStates::of(const QString& slug) const
{
    // Unknown covers both a slug for which no state is loaded, such as "stripe", and one whose
    // request failed.
    return states.value(slug, IntegrationState::unknown);
}

std::optional<AccountingIntegration> IntegrationStates::accountingFor(const QString& slug) const
{
    // The first matching record wins, and it is returned as a copy, so it stays valid when a later
    // load replaces the states.
    for (const AccountingIntegration& record : accounting) {
        if (record.slug == slug)
            return record;
    }
    return std::nullopt;
}

// ---- QML face ----

QVariantList IntegrationsMeta::chips()
{
    QVariantList out;
    for (const IntegrationChip& chip : kIntegrationChips())
        out.append(QVariantMap { { u"slug"_s, chip.slug }, { u"label"_s, chip.label }, { u"icon"_s, glyphValue(chip.icon) } });
    return out;
}

QVariantMap IntegrationsMeta::glyph(const QString& slug)
{
    const IntegrationGlyph glyph = integrationGlyph(slug);
    return { { u"icon"_s, glyphValue(glyph.icon) }, { u"foreground"_s, glyph.foreground }, { u"background"_s, glyph.background } };
}

QVariantMap IntegrationsMeta::typeBadge(const QVariant& type)
{
    // QML may pass undefined, null or an empty text; all three become "no type" and give the
    // neutral badge.
    const QString text = type.isValid() && !type.isNull() ? type.toString() : QString();
    const IntegrationTypeBadge badge = integrationTypeBadge(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
    return { { u"label"_s, badge.label }, { u"icon"_s, glyphValue(badge.icon) }, { u"variant"_s, badge.variant } };
}

QColor IntegrationsMeta::logoFill(const QString& slug, bool dark)
{
    const IntegrationGlyph glyph = integrationGlyph(slug);
    // This background is already a strong colour with a white foreground, so it serves both
    // themes; tinting from the white would lose it. The value must stay equal to the one in
    // integrationGlyph() for "mirelda", or the test stops matching.
    if (!dark || glyph.background == QColor(u"#F43F5E"_s))
        return glyph.background;
    // In the dark theme the pale background gives way to the foreground at 16 % opacity: "mollie"
    // goes from #ECFDF5 to a faint #059669.
    QColor fill = glyph.foreground;
    fill.setAlphaF(0.16F);
    return fill;
}

#include "moc_integrations_meta.cpp"
