/*
 * Holds the card's settings while they are edited and exposes them to QML. m_stored is the
 * backend's last answer and m_current the edited copy: edits go through update(), reset() copies
 * the stored values back, and saveNow() sends the edited ones and merges the answer. The first
 * load needs both a context and a controller, and whichever arrives last starts it. The changed
 * signal covers any refresh, while textsReset tells that m_current was replaced as a whole.
 */
#include "vcard_section_state.h"

#include "build_config.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "features/settings/shop_settings_controller.h"
#include "ui/theme/zv_tokens.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
namespace VCardSection {

QString text(const QJsonValue& value)
{
    return asTextOrNull(value).value_or(QString());
}

} // namespace VCardSection
} // namespace

VCardSectionState::VCardSectionState(QObject* parent)
    : PageState(parent)
    , m_copiedTimer(new QTimer(this))
{
    connect(this, &PageState::actingChanged, this, &VCardSectionState::changed);
    // start() on a running timer restarts it, so copying again after 1000 ms keeps the copied mark
    // until 2600 ms.
    m_copiedTimer->setSingleShot(true);
    m_copiedTimer->setInterval(1600);
    connect(m_copiedTimer, &QTimer::timeout, this, [this] {
        m_copied = false;
        Q_EMIT changed();
    });
}

VCardSectionState::~VCardSectionState() = default;

QString VCardSectionState::initialsAvatarHost()
{
    // QStringLiteral needs the build constant to expand to a string literal.
    return QStringLiteral(ORVANTIS_INITIALS_AVATAR_HOST);
}

void VCardSectionState::setController(ShopSettingsController* controller)
{
    if (controller == m_controller)
        return;
    // The stored handle cuts just this link; the old controller's other connections stay.
    QObject::disconnect(m_follow);
    m_controller = controller;
    // The website the preview shows is the settings page's, unsaved changes included.
    if (m_controller)
        m_follow = connect(m_controller, &ShopSettingsController::changed, this, &VCardSectionState::changed);
    Q_EMIT changed();
    // The counterpart of contextReady(). m_started keeps the two triggers from loading twice.
    if (context() && !m_started)
        load();
}

void VCardSectionState::setAvatarUrl(const QString& url)
{
    if (url == m_avatarUrl)
        return;
    m_avatarUrl = url;
    Q_EMIT changed();
}

void VCardSectionState::contextReady()
{
    if (m_controller && !m_started)
        load();
}

QString VCardSectionState::theme() const
{
    // Read from the edited copy, so a choice shows before it is saved.
    return VCardSection::text(m_current.value(u"theme"_s));
}

QString VCardSectionState::cardUrl() const
{
    return m_card ? m_card->cardUrl.value_or(QString()) : QString();
}

QVariantList VCardSectionState::presets() const
{
    QVariantList out;
    if (!m_card)
        return out;
    const QString current = theme();
    for (const QJsonObject& preset : m_card->presets) {
        const QString key = VCardSection::text(preset.value(u"key"_s));
        out.append(QVariantMap {
            { u"key"_s, key },
            { u"name"_s, VCardSection::text(preset.value(u"name"_s)) },
            { u"primary"_s, VCard::colorHex(VCard::hexColor(preset.value(u"primary"_s))) },
            { u"secondary"_s, VCard::colorHex(VCard::hexColor(preset.value(u"secondary"_s))) },
            { u"selected"_s, key == current },
        });
    }
    return out;
}

QVariantList VCardSectionState::choiceRows() const
{
    QVariantList out;
    for (const VCard::Choice& choice : VCard::choices()) {
        QVariantList options;
        for (const auto& [value, label] : choice.options)
            options.append(QVariantMap { { u"value"_s, value }, { u"label"_s, zvTr(label) } });
        // The raw value is reported, and stays empty when the setting is missing or null instead
        // of being filled with a default.
        const QJsonValue value = m_current.value(choice.key);
        out.append(QVariantMap {
            { u"key"_s, choice.key },
            { u"label"_s, zvTr(choice.label) },
            { u"options"_s, options },
            { u"current"_s, value.isUndefined() || value.isNull() ? QString() : VCard::textForm(value) },
        });
    }
    return out;
}

QVariantList VCardSectionState::toggleRows() const
{
    QVariantList out;
    for (const VCard::Toggle& toggle : VCard::toggles()) {
        out.append(QVariantMap {
            { u"key"_s, toggle.key },
            { u"title"_s, zvTr(toggle.title) },
            { u"description"_s, zvTr(toggle.description) },
            { u"on"_s, asBool(m_current.value(toggle.key)) },
        });
    }
    return out;
}

QString VCardSectionState::socialsTitle() const
{
    const QString shop = m_card ? m_card->shopName.value_or(QString()) : QString();
    return shop.isEmpty() ? zvTr(u"Réseaux sociaux"_s) : zvTr(u"Réseaux sociaux de {shopName}"_s, { { u"shopName"_s, shop } });
}

QString VCardSectionState::socialsText() const
{
    // Counted from the tiles, so the number agrees with what is displayed and leaves disabled
    // links out.
    const qsizetype count = socialTiles().size();
    if (count == 0)
        return zvTr(u"Aucun réseau lié pour l'instant."_s);
    return zvTrCount(
        count, u"{socialsCount} réseau affiché sur la carte."_s, u"{socialsCount} réseaux affichés sur la carte."_s, { { u"socialsCount"_s, count } });
}

QVariantList VCardSectionState::socialTiles() const
{
    QVariantList out;
    if (!m_card)
        return out;
    for (const QJsonObject& social : m_card->socials) {
        // Only an explicit JSON false hides a link; a missing, null or numeric flag leaves it in.
        if (social.value(u"is_enabled"_s) == QJsonValue(false))
            continue;
        out.append(social.toVariantMap());
    }
    return out;
}

VCard::Contact VCardSectionState::contact() const
{
    using VCardSection::text;
    VCard::Contact out;
    const User* user = m_profile ? &m_profile->user : nullptr;
    // An empty object without a user, so the lookups below give empty texts and need no check of
    // their own.
    const QJsonObject raw = user ? user->raw : QJsonObject();
    const std::optional<qint64> cardShop = m_card ? m_card->shopId : std::nullopt;

    const bool hasShop = m_controller && m_controller->hasShop();
    const std::optional<qint64> pageShop = hasShop ? asIntOrNull(m_controller->rawValue(u"id"_s)) : std::nullopt;
    // The settings page's website, edits included, is right only if the page is on the card's shop
    // or the card names none. With card shop 7 and page shop 3, the website comes from shop 7 in
    // the profile; if that is not found either, it stays empty.
    if (hasShop && (!cardShop || cardShop == pageShop)) {
        out.website = m_controller->text(u"website"_s);
    } else if (m_profile && cardShop) {
        for (const Shop& shop : m_profile->shops) {
            if (shop.id == *cardShop)
                out.website = text(shop.raw.value(u"website"_s));
        }
    }

    // A generated initials picture is not a photo: photoUrl is left unset for it.
    if (!m_avatarUrl.isEmpty() && !m_avatarUrl.contains(initialsAvatarHost()))
        out.photoUrl = ZvMedia::resolve(m_avatarUrl);

    if (user) {
        out.firstName = user->firstName;
        out.lastName = user->lastName;
        out.email = user->email;
        out.phone = user->phone.value_or(QString());
    }
    out.mobile = text(raw.value(u"mobile"_s));
    // The typed field wins whenever it is present, even as an empty text; the raw JSON is read
    // only when it is absent. City and postcode follow the same rule.
    out.address = user && user->address ? *user->address : text(raw.value(u"address"_s));
    out.city = user && user->city ? *user->city : text(raw.value(u"city"_s));
    out.postcode = user && user->postcode ? *user->postcode : text(raw.value(u"postcode"_s));
    // The name is taken from a country object; a country in another form is skipped.
    if (raw.value(u"country"_s).isObject())
        out.country = text(raw.value(u"country"_s).toObject().value(u"name"_s));
    const QString shopName = m_card ? m_card->shopName.value_or(QString()) : QString();
    out.company = !shopName.isEmpty() ? shopName : text(raw.value(u"company"_s));
    if (m_card)
        out.socials = VCard::shownSocials(m_card->socials);
    return out;
}

void VCardSectionState::apply(const QJsonObject& settings)
{
    // Both copies become equal, which drops unsaved edits. The caller emits changed.
    m_stored = settings;
    m_current = settings;
    Q_EMIT textsReset();
}

void VCardSectionState::load()
{
    // The task is dropped on purpose: a QCoro coroutine starts when called and runs on without its
    // task object.
    loadNow();
}

namespace {

/** The card and, beside it, the user's profile (only a source of the preview's contact: its failure gives none). */
struct VCardRead {
    VCardSettings card;
    std::optional<UserProfile> profile;
};

/** Both reads run at once; the card's failure is the read's. */
QCoro::Task<VCardRead> readVCard(Repositories* repos)
{
    // Both tasks are created before the first co_await, which is what lets the requests overlap.
    QCoro::Task<VCardSettings> card = repos->settings.vcardSettings();
    QCoro::Task<UserProfile> profile = repos->auth.profile();
    std::exception_ptr failure;
    std::optional<VCardSettings> read;
    try {
        read = co_await std::move(card);
    } catch (...) {
        // Kept for later because co_await is not allowed in a handler, and the profile task is
        // still awaited before the failure is thrown on.
        failure = std::current_exception();
    }
    std::optional<UserProfile> user;
    try {
        user = co_await std::move(profile);
    } catch (...) {
    }
    if (failure)
        std::rethrow_exception(failure);
    // read has a value here: the one way to leave it empty sets failure, which was rethrown above.
    co_return VCardRead { *read, user };
}

} // namespace

QCoro::Task<> VCardSectionState::loadNow()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // Set only once repositories exist, so a call made too early leaves the automatic start open.
    // It stays set after a failed load; another try then takes a direct call of load().
    m_started = true;
    const Guard alive = guard();
    // A 401 ends the session; the message of the backend otherwise.
    QCoro::Task<std::optional<VCardRead>> loading = PageState::load(readVCard(repos), zvTr(u"Impossible de charger la Kelo VCard."_s));
    Q_EMIT changed();
    const std::optional<VCardRead> read = co_await std::move(loading);
    // The object may be gone after the wait, so no member is touched before this check.
    if (!alive)
        co_return;
    // A failed load leaves the previous card, profile and edits as they were.
    if (read) {
        m_card = read->card;
        m_profile = read->profile;
        apply(m_card->settings);
    }
    Q_EMIT changed();
}

void VCardSectionState::save()
{
    saveNow();
}

QCoro::Task<> VCardSectionState::saveNow()
{
    Repositories* repos = repositories();
    // Refuses a second save while one runs, and a save before a card was loaded, when m_current
    // holds no backend values.
    if (!repos || saving() || !m_card)
        co_return;
    m_status = u"Enregistrement…"_s;
    Q_EMIT changed();
    // A snapshot: m_current can change during the wait, and the merge below needs to know what was
    // really sent.
    const QJsonObject sent = m_current;
    const QString fixed = zvTr(u"Enregistrement impossible. Réessayez."_s);
    // A 401 ends the session; the status line keeps the fixed text meanwhile, or says the backend's refusal.
    const std::optional<VCardSettings> saved = co_await act([repos, sent] { return repos->settings.updateVcardSettings(sent); }, fixed,
        { .name = u"save"_s, .how = PageContext::Report::Quiet, .failed = [this, fixed](const std::optional<QString>&, std::exception_ptr failure) {
             QString message = fixed;
             try {
                 // An exception_ptr cannot be inspected directly; rethrowing it is the way to
                 // reach the type. Other exceptions, and refusals with no message, keep the fixed
                 // text.
                 std::rethrow_exception(failure);
             } catch (const ApiException& e) {
                 if (e.statusCode() == 200 && !e.message().isEmpty())
                     message = e.message(); // the backend's refusal says why
             } catch (...) {
             }
             m_status = message;
             Q_EMIT changed();
         } });
    if (!saved)
        co_return;
    const VCardSettings& answer = *saved;
    // The answer becomes the stored values; what was edited while it ran stays edited on top of it.
    QJsonObject current = answer.settings;
    // Keys from both sides, so that ones added and ones dropped during the save are both seen.
    QStringList keys = m_current.keys() + sent.keys();
    keys.removeDuplicates();
    for (const QString& key : keys) {
        // Same text as sent means not edited meanwhile, so the backend's value stands. If headline
        // was sent as A and is now B, and the answer holds A, current keeps B, while an untouched
        // field takes the answer's value.
        if (VCard::textForm(m_current.value(key)) == VCard::textForm(sent.value(key)))
            continue;
        if (m_current.contains(key))
            current.insert(key, m_current.value(key));
        else
            current.remove(key);
    }
    m_card = answer;
    // Stored takes the plain answer, not the merge, so a later reset() goes back to what the
    // backend holds.
    m_stored = answer.settings;
    m_current = current;
    Q_EMIT textsReset();
    m_status = zvTr(u"Carte enregistrée."_s);
    Q_EMIT changed();
}

void VCardSectionState::reset()
{
    // Purely local: no request is made, and the values return to the last load or save.
    m_current = m_stored;
    m_status.clear();
    Q_EMIT textsReset();
    Q_EMIT changed();
}

void VCardSectionState::update(const QVariantMap& changes)
{
    // Inserts or overwrites the given keys and leaves the others alone. Only changed is emitted,
    // not textsReset, as this is also the path of single edits.
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        m_current.insert(it.key(), QJsonValue::fromVariant(it.value()));
    m_status.clear();
    Q_EMIT changed();
}

void VCardSectionState::choosePreset(int index)
{
    // Guards against an index from a list that is out of date or shown before the card exists.
    if (!m_card || index < 0 || index >= m_card->presets.size())
        return;
    const QJsonObject preset = m_card->presets.at(index);
    update({
        { u"theme"_s, VCardSection::text(preset.value(u"key"_s)) },
        { u"primary"_s, VCardSection::text(preset.value(u"primary"_s)).toUpper() },
        { u"secondary"_s, VCardSection::text(preset.value(u"secondary"_s)).toUpper() },
    });
}

void VCardSectionState::chooseCustom()
{
    // The colours are left as they are, so a custom theme starts from those of the last preset.
    update({ { u"theme"_s, u"custom"_s } });
}

void VCardSectionState::toggle(const QString& key)
{
    // Stores a real boolean, whatever form the setting had before.
    update({ { key, !asBool(m_current.value(key)) } });
}

void VCardSectionState::copyUrl()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(cardUrl());
    m_copied = true;
    m_copiedTimer->start();
    Q_EMIT changed();
}

#include "moc_vcard_section_state.cpp"
