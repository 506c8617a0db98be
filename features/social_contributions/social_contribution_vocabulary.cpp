/*
 * Holds the words, colours and small rules that the social contribution screens share, as free
 * functions for C++ and as static invokables for QML. The tables are rebuilt at each call so that
 * their labels follow the current language, and lookups fall back on the raw key or a neutral face
 * instead of failing. The invokables mostly turn QML values into optionals and hand over to the
 * free functions. Failure helpers give a 404 its own web-only notice, and the deletion question is
 * a coroutine that checks its context again after the wait.
 */
#include "social_contribution_vocabulary.h"

#include "app/pages/page_context.h"
#include "build_config.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/web_base.h"
#include "data/models/bank_records.h"
#include "data/models/transaction.h"
#include "data/repositories/repositories.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QPointer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// The colours are 0xAARRGGBB. `fromRgba` keeps the alpha byte, which building a QColor straight
// from a QRgb would ignore, so a constant must start with FF to be opaque. The `dark` colour goes
// out under the key "accent".
QVariantMap toneOf(QRgb background, QRgb text, QRgb dark)
{
    return { { u"background"_s, QColor::fromRgba(background) }, { u"text"_s, QColor::fromRgba(text) }, { u"accent"_s, QColor::fromRgba(dark) } };
}

// Scans the table in order and gives an unknown key back as it is, so a status the table lacks
// still shows as text.
QString labelIn(const SocialContributionLabels& table, const QString& key)
{
    for (const auto& [k, label] : table) {
        if (k == key)
            return label;
    }
    return key;
}

} // namespace

QVariantMap SocialContributionTypeInfo::toVariant() const
{
    return { { u"slug"_s, slug }, { u"label"_s, label }, { u"icon"_s, icon }, { u"tone"_s, toneOf(toneBackground, toneText, toneDark) },
        { u"colour"_s, QColor::fromRgba(colour) } };
}

// Each entry is filled by position: slug, label, icon, tone background, tone text, tone dark,
// colour. The last four are all QRgb, so two swapped values would still compile.
QList<SocialContributionTypeInfo> kScTypes()
{
    return {
        { u"provisional"_s, zvTr(u"Acompte provisionnel"_s), QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF017)), 0xFFCCFBF1, 0xFF0F766E, 0xFF14B8A6,
            0xFF14B8A6 },
        { u"regularization"_s, zvTr(u"Régularisation"_s), QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF021)), 0xFFF3E8FF, 0xFF7E22CE, 0xFFA855F7,
            0xFFA855F7 },
        { u"voluntary"_s, zvTr(u"Versement volontaire"_s), QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF4BE)), 0xFFCFFAFE, 0xFF0E7490, 0xFF06B6D4,
            0xFF06B6D4 },
    };
}

SocialContributionLabels kScStatusLabels()
{
    return { { u"active"_s, zvTr(u"Active"_s) }, { u"completed"_s, zvTr(u"Terminée"_s) }, { u"cancelled"_s, zvTr(u"Annulée"_s) },
        { u"paused"_s, zvTr(u"En pause"_s) } };
}

SocialContributionLabels kScInstallmentLabels()
{
    return { { u"pending"_s, zvTr(u"En attente"_s) }, { u"paid"_s, zvTr(u"Payée"_s) }, { u"partial"_s, zvTr(u"Partielle"_s) },
        { u"overdue"_s, zvTr(u"En retard"_s) }, { u"cancelled"_s, zvTr(u"Annulée"_s) } };
}

// Returns a copy of the entry: the list exists only for the length of the loop, and a pointer into
// it would dangle.
std::optional<SocialContributionTypeInfo> scTypeInfo(const std::optional<QString>& slug)
{
    if (!slug)
        return std::nullopt;
    for (const SocialContributionTypeInfo& type : kScTypes()) {
        if (type.slug == *slug)
            return type;
    }
    return std::nullopt;
}

QString scTypeLabel(const std::optional<QString>& slug)
{
    if (!slug)
        return u"-"_s;
    const std::optional<SocialContributionTypeInfo> info = scTypeInfo(slug);
    return info ? info->label : *slug;
}

QString scStatusLabel(const QString& key)
{
    return labelIn(kScStatusLabels(), key);
}

QString scInstallmentLabel(const QString& key)
{
    return labelIn(kScInstallmentLabels(), key);
}

QString scFrequencyLabel(const std::optional<QString>& key)
{
    return frequencyLabel(key);
}

QVariantMap scNeutralTone()
{
    return toneOf(0xFFF3F4F6, 0xFF4B5563, 0xFF9CA3AF);
}

// The match is exact, so a status in another case gets the neutral tone.
QVariantMap scStatusTone(const QString& status)
{
    if (status == "active"_L1)
        return toneOf(0xFFD1FAE5, 0xFF047857, 0xFF10B981);
    if (status == "completed"_L1)
        return toneOf(0xFFDBEAFE, 0xFF1D4ED8, 0xFF3B82F6);
    if (status == "cancelled"_L1)
        return toneOf(0xFFFEE2E2, 0xFFB91C1C, 0xFFEF4444);
    if (status == "paused"_L1)
        return toneOf(0xFFFEF3C7, 0xFFB45309, 0xFFF59E0B);
    return scNeutralTone();
}

// Only the argument is lower-cased, so a slug added to the list must be written in lower case.
// "Bancontact" matches "bancontact"; the list itself is built once, at the first call.
bool scIsCardSlug(const QString& slug)
{
    static const QStringList cards { u"card"_s, u"carte"_s, u"bancontact"_s, u"creditcard"_s, u"debitcard"_s, u"bankcard"_s };
    return cards.contains(slug.toLower());
}

bool scIsCardType(const QList<PaymentType>& types, const std::optional<qint64>& id)
{
    if (!id)
        return false;
    for (const PaymentType& type : types) {
        if (type.id == *id)
            return scIsCardSlug(type.slug);
    }
    return false;
}

QVariantList scPaymentTypeValues(const QList<PaymentType>& types)
{
    QVariantList out;
    for (const PaymentType& type : types)
        out.append(QVariant::fromValue(type));
    return out;
}

// The list is awaited once, before the first pass of the loop. A failed read leaves through the
// task, so the caller never takes a failure for an empty list.
QCoro::Task<QList<ShopBankAccount>> scActiveBankAccounts(Repositories& repositories)
{
    QList<ShopBankAccount> active;
    for (const ShopBankAccount& account : co_await repositories.settings.bankAccounts()) {
        if (account.isActive)
            active.append(account);
    }
    co_return active;
}

QCoro::Task<QList<ShopBankCard>> scActiveBankCards(Repositories& repositories)
{
    QList<ShopBankCard> active;
    for (const ShopBankCard& card : co_await repositories.settings.bankCards()) {
        if (card.isActive)
            active.append(card);
    }
    co_return active;
}

QString scWebOnly()
{
    return zvTr(u"Disponible uniquement sur la version web"_s);
}

// A date in 2024 gives 2025 down to 2019, seven years.
QList<int> scYears(const QDate& today)
{
    QList<int> years;
    for (int year = today.year() + 1; year >= today.year() - 5; --year)
        years.append(year);
    return years;
}

// This comparison is exact, unlike the one for card slugs. The emptiness check has to come before
// `first()`, which must not be called on an empty list.
std::optional<qint64> scDefaultPaymentType(const QList<PaymentType>& types)
{
    for (const PaymentType& type : types) {
        if (type.slug == "banktransfert"_L1)
            return type.id;
    }
    if (types.isEmpty())
        return std::nullopt;
    return types.first().id;
}

// A blank logo counts as none. The "http" test covers "https" too. "logos/a.png" becomes
// "storage/logos/a.png", while "storage/a.png" and "/storage/a.png" are not prefixed a second
// time; the result is then joined to the base.
std::optional<QString> scCounterLogoUrl(const std::optional<QString>& logo, const QString& webBaseUrl)
{
    if (!logo || logo->trimmed().isEmpty())
        return std::nullopt;
    const QString path = logo->trimmed();
    if (path.startsWith("http"_L1))
        return path;
    const bool stored = path.startsWith("storage/"_L1) || path.startsWith("/storage/"_L1);
    return opsAbsUrl(stored ? path : u"storage/"_s + path, webBaseUrl);
}

std::optional<QString> scCounterLogoUrl(const std::optional<QString>& logo)
{
    return scCounterLogoUrl(logo, WebBase::url());
}

// Both separators are searched and the later one wins. In "/tmp/a.pdf" the last slash is at index
// 4, so the name starts at 5; with neither separator both searches give -1 and the path is
// returned whole.
QString scBaseName(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return cut >= 0 ? path.mid(cut + 1) : path;
}

QString scDisplayName(const SocialContribution& contribution)
{
    return contribution.displayName([](const QString& slug) { return scTypeLabel(slug); });
}

// The exception is thrown again only to learn its type. A 404 ends in the toast; other API errors
// leave the handler normally, and the empty catch-all lets foreign exceptions through to the same
// report below. `failure` must hold an exception, since rethrowing a null pointer is undefined.
void scReportError(PageContext* context, std::exception_ptr failure, const QString& fallback)
{
    if (!context)
        return;
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& e) {
        if (e.statusCode() == 404) {
            context->toast(scWebOnly(), ZvToasts::Info);
            return;
        }
    } catch (...) {
    }
    (void)context->report(failure, fallback.isEmpty() ? zvTr(u"Erreur"_s) : fallback);
}

// The returned function may be called long after this one, so it holds the context weakly and does
// nothing once the context is gone. An absent message also keeps it silent, even for a 404.
std::function<void(const std::optional<QString>&, std::exception_ptr)> scShowFailure(PageContext* context)
{
    return [context = QPointer<PageContext>(context)](const std::optional<QString>& message, std::exception_ptr failure) {
        if (!context || !message)
            return;
        if (readApiFailure(failure).status == 404)
            context->toast(scWebOnly(), ZvToasts::Info);
        else
            context->toast(*message, ZvToasts::Error);
    };
}

QString scAckText(const ApiAck& ack, const QString& done)
{
    return ack.message.isEmpty() ? done : ack.message;
}

// The contribution is taken by value because the coroutine outlives the caller's expression while
// the dialog is open. The name's lambda keeps its own copy for the same reason.
QCoro::Task<bool> confirmSocialContributionDeletion(PageContext* context, SocialContribution contribution)
{
    QPointer<PageContext> alive(context);
    if (!alive)
        co_return false;
    ZvConfirmOptions options;
    options.title = u"Supprimer cette cotisation ?"_s;
    options.message = u"{name}\nCette action est irréversible. Les échéances non payées seront perdues."_s;
    options.textValues = { { u"name"_s, zvLater([contribution] { return scDisplayName(contribution); }) } };
    options.danger = true;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF2ED));
    options.confirmLabel = options.title;
    options.cancelLabel = u"Annuler"_s;
    const bool yes = co_await alive->confirm(options);
    // A yes counts only if the context survived the dialog, so a caller that gets true had a live
    // context when the answer came.
    co_return yes&& alive;
}

QVariantList SocialContributionVocabulary::types()
{
    QVariantList list;
    for (const SocialContributionTypeInfo& type : kScTypes())
        list.append(type.toVariant());
    return list;
}

// Both undefined and null from QML become "no slug", which is labelled "-". An unknown slug keeps
// its own text as label and gets the neutral icon and colours.
QVariantMap SocialContributionVocabulary::typeInfo(const QVariant& slug)
{
    const std::optional<QString> key = slug.isValid() && !slug.isNull() ? std::optional<QString>(slug.toString()) : std::nullopt;
    if (const std::optional<SocialContributionTypeInfo> info = scTypeInfo(key))
        return info->toVariant();
    return { { u"slug"_s, key.value_or(QString()) }, { u"label"_s, scTypeLabel(key) },
        { u"icon"_s, QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF15C)) }, { u"tone"_s, scNeutralTone() },
        { u"colour"_s, QColor::fromRgba(0xFF9CA3AF) } };
}

// A variant that can't be converted gives a default contribution rather than an error. The label
// sent with the record goes first, along with the known label of its type if there is one.
QString SocialContributionVocabulary::typeLabelOf(const QVariant& value)
{
    const SocialContribution contribution = value.value<SocialContribution>();
    if (contribution.contributionTypeLabel && !contribution.contributionTypeLabel->isEmpty()) {
        const std::optional<SocialContributionTypeInfo> info = scTypeInfo(contribution.contributionType);
        return zvTrSent(*contribution.contributionTypeLabel, info ? info->label : QString());
    }
    return scTypeLabel(contribution.contributionType);
}

QString SocialContributionVocabulary::statusLabel(const QString& key)
{
    return scStatusLabel(key);
}

QVariantMap SocialContributionVocabulary::statusTone(const QString& key)
{
    return scStatusTone(key);
}

QString SocialContributionVocabulary::installmentLabel(const QString& key)
{
    return scInstallmentLabel(key);
}

QString SocialContributionVocabulary::frequencyLabelOf(const QVariant& value)
{
    const SocialContribution contribution = value.value<SocialContribution>();
    if (contribution.frequencyLabel && !contribution.frequencyLabel->isEmpty()) {
        const QString known = scFrequencyLabel(contribution.frequency);
        // A label equal to the key means that the table had no wording for it, so an empty text is
        // passed on as the known label.
        return zvTrSent(*contribution.frequencyLabel, known == contribution.frequency ? QString() : known);
    }
    return scFrequencyLabel(contribution.frequency);
}

QVariantList SocialContributionVocabulary::statusItems()
{
    QVariantList items;
    for (const auto& [key, label] : kScStatusLabels())
        items.append(QVariantMap { { u"value"_s, key }, { u"label"_s, label } });
    return items;
}

QVariantList SocialContributionVocabulary::years()
{
    QVariantList list;
    for (int year : scYears())
        list.append(year);
    return list;
}

QString SocialContributionVocabulary::webOnly()
{
    return scWebOnly();
}

QString SocialContributionVocabulary::webOnlyTooltip(const QString& label)
{
    return label + u" : "_s + scWebOnly();
}

// QML receives a plain string, so "no logo" is the empty string here, not an absent value.
QString SocialContributionVocabulary::counterLogoUrl(const QVariant& logo)
{
    const std::optional<QString> path = logo.isValid() && !logo.isNull() ? std::optional<QString>(logo.toString()) : std::nullopt;
    return scCounterLogoUrl(path).value_or(QString());
}

// A base address written without a scheme is parsed as a path and has no host; the whole text is
// then returned so that something can be shown.
QString SocialContributionVocabulary::webHost()
{
    const QUrl url(WebBase::url());
    return url.host().isEmpty() ? WebBase::url() : url.host();
}

#include "moc_social_contribution_vocabulary.cpp"
