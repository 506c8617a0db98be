/*
 * Reads the user's backend records in coroutines and keeps the answers in members, from which the
 * getters derive their values on demand. A wait may end after the object is gone or the state has
 * moved on, so a QPointer, and where needed m_signIn and m_shopEpoch, are taken before it and
 * compared after it. User actions send their backend steps through safe() and go on even when a
 * step failed. A shop switch clears the caches, raises the epoch and only then runs the refresh.
 */
#include "app/shell/shop_context.h"

#include "app/shell/shell_calls.h"
#include "app/shell/shell_values.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "core/zv_i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

// Repositories is held by a plain pointer and must outlive this object; the session sits in a
// QPointer, which turns null when the session is destroyed.
ShopContext::ShopContext(Repositories& repositories, AppSession& session, QObject* parent)
    : QObject(parent)
    , m_repositories(&repositories)
    , m_session(&session)
{
    // The session's user record stands in for the profile until it is read.
    connect(&session, &AppSession::changed, this, &ShopContext::profileChanged);
    connect(&session, &AppSession::changed, this, &ShopContext::languageChanged);
    // The role label is translated here.
    connect(ZvI18n::instance(), &ZvI18n::changed, this, &ShopContext::profileChanged);
    connect(ZvI18n::instance(), &ZvI18n::changed, this, &ShopContext::languageChanged);
}

QCoro::Task<> ShopContext::safe(QCoro::Task<> step)
{
    // The step is already under way, since QCoro starts a coroutine when it is called; this waits
    // for its end. No result comes back, which is why steps such as postDefaultShop() take a bool
    // to set.
    co_await ShellCalls::safe(std::move(step), m_session);
}

// --- Backend steps -------------------------------------------------------------------------------
// Member coroutines rather than lambdas: GCC 12 destroys a capturing lambda's temporaries twice
// inside a co_await expression.

QCoro::Task<> ShopContext::fetchProfile()
{
    // Taken before the wait: a read begun at epoch 3 that returns after a switch raised it to 4 no
    // longer matches and is dropped. Afterwards self is tested first, because the other
    // comparisons read members.
    QPointer<ShopContext> self(this);
    const quint64 signIn = m_signIn;
    const auto shopEpoch = m_shopEpoch;
    UserProfile profile = co_await m_repositories->auth.profile();
    // An answer begun before a sign-out or a shop switch describes the previous state: the switch
    // reads the profile again, and this one would put the previous shop back.
    if (!self || signIn != m_signIn || shopEpoch != m_shopEpoch)
        co_return;
    m_profile = std::move(profile);
    Q_EMIT profileChanged();
    Q_EMIT languageChanged();
}

QCoro::Task<> ShopContext::fetchDocumentTypes()
{
    QPointer<ShopContext> self(this);
    const auto shopEpoch = m_shopEpoch;
    QList<DocumentType> types = co_await m_repositories->reference.documentTypes();
    if (!self || shopEpoch != m_shopEpoch)
        co_return;
    m_documentTypes = std::move(types);
    Q_EMIT documentTypesChanged();
}

QCoro::Task<> ShopContext::resolveCountry()
{
    QPointer<ShopContext> self(this);
    // The address needs no request, so it is compared and signalled before any wait;
    // countryChanged() serves both it and the country code.
    const std::optional<QString> ip = m_profile ? asTextOrNull(m_profile->user.raw.value("ip_address"_L1)) : std::nullopt;
    if (ip != m_ipAddress) {
        m_ipAddress = ip;
        Q_EMIT countryChanged();
    }
    std::optional<qint64> countryId = m_profile ? m_profile->user.countryId : std::nullopt;
    // The session record is asked only when the profile has no country id. With neither,
    // m_countryCode keeps its last value.
    if (!countryId)
        countryId = asIntOrNull(sessionUser().value("country_id"_L1));
    if (!countryId)
        co_return;
    const QList<Country> countries = co_await m_repositories->reference.countries();
    if (!self)
        co_return;
    const std::optional<QString> code = ShellValues::countryCode(countries, *countryId);
    if (code && code != m_countryCode) {
        m_countryCode = code;
        Q_EMIT countryChanged();
    }
}

void ShopContext::syncLanguageFromProfile()
{
    // While setLanguage() is storing a choice, the profile may still name the old language;
    // applying it here would undo the choice on screen.
    if (m_languageOverride)
        return;
    const std::optional<qint64> languageId = profileLanguageId();
    if (!languageId)
        return;
    const std::optional<QString> code = ZvI18n::codeForLanguageId(*languageId);
    if (code && *code != ZvI18n::instance()->code())
        ZvI18n::instance()->setLanguage(*code);
}

void ShopContext::clear()
{
    // Advanced even without a profile: a first fetchProfile() may still be waiting, and its answer
    // must not fill m_profile after the sign-out.
    ++m_signIn;
    if (!m_profile)
        return;
    m_profile.reset();
    Q_EMIT profileChanged();
    Q_EMIT languageChanged();
}

QCoro::Task<> ShopContext::postDefaultShop(qint64 shopId, bool* stored)
{
    // An exception here skips the assignment below, so the flag stays false unless the request
    // succeeded. The pointer leads into the frame of switchShop(), which waits for this step.
    co_await m_repositories->auth.setDefaultShop(shopId);
    *stored = true;
}

// The code is taken by value, because a reference could dangle once the coroutine has waited and
// its caller has moved on.
QCoro::Task<> ShopContext::storeLanguage(QString code)
{
    QPointer<ShopContext> self(this);
    const QList<Language> languages = co_await m_repositories->reference.languages();
    if (!self)
        co_return;
    const std::optional<qint64> languageId = ShellValues::languageId(languages, code);
    if (!languageId)
        co_return;
    QJsonObject body;
    body.insert("language_id"_L1, *languageId);
    co_await m_repositories->auth.updateProfile(std::move(body));
    // Read again before setLanguage() drops its override; otherwise languageCode() would fall back
    // to the old language id.
    if (self)
        co_await fetchProfile();
}

QCoro::Task<> ShopContext::reloadDocumentTypes()
{
    m_repositories->reference.clearCache();
    co_await fetchDocumentTypes();
}

QCoro::Task<> ShopContext::storeSimplifiedMode(bool value, bool* stored)
{
    QJsonObject body;
    body.insert("simplified_mode"_L1, value);
    co_await m_repositories->auth.updateProfile(std::move(body));
    *stored = true;
}

// --- User actions --------------------------------------------------------------------------------

QCoro::Task<> ShopContext::switchShop(qint64 shopId)
{
    if (currentShopId() == shopId)
        co_return;
    QPointer<ShopContext> self(this);
    QPointer<AppSession> session = m_session;
    bool stored = false;
    co_await safe(postDefaultShop(shopId, &stored));
    if (!self)
        co_return;
    // The backend is on the new shop from here on, even if the profile cannot be read again:
    // the interface shows that shop, never the previous one.
    if (stored && m_profile) {
        m_profile->user.defaultShopId = shopId;
        Q_EMIT profileChanged();
    }
    // Raised even when the backend refused: the page is rebuilt, for the same shop then.
    m_repositories->clearCaches();
    // Raised before the refresh, so answers begun for the previous shop fail their epoch test
    // while the reads started by m_refresh carry the new number.
    ++m_shopEpoch;
    Q_EMIT shopEpochChanged();
    if (session)
        co_await session->restore();
    if (!self)
        co_return;
    if (m_refresh)
        co_await m_refresh();
    if (self)
        Q_EMIT shopSwitched();
}

QCoro::Task<> ShopContext::setLanguage(QString requested)
{
    QPointer<ShopContext> self(this);
    const QString code = ZvI18n::normalize(requested);
    // Set before the first wait: from here languageCode() answers the choice and
    // syncLanguageFromProfile() holds back.
    m_languageOverride = code;
    co_await ZvI18n::instance()->setLanguage(code);
    if (!self)
        co_return;
    Q_EMIT languageChanged();

    co_await safe(storeLanguage(code));
    if (!self)
        co_return;
    // A second choice made during the wait has replaced the override, and that later run must be
    // the one to drop it. After a refusal the override goes too, and languageCode() follows the
    // profile again.
    if (m_languageOverride == code) {
        m_languageOverride.reset();
        Q_EMIT languageChanged();
    }
    co_await safe(reloadDocumentTypes());
}

QCoro::Task<bool> ShopContext::setSimplifiedMode(bool value)
{
    QPointer<ShopContext> self(this);
    bool stored = false;
    co_await safe(storeSimplifiedMode(value, &stored));
    if (!self)
        co_return stored;
    co_await safe(fetchProfile());
    co_return stored;
}

void ShopContext::switchShopFromUi(qint64 shopId)
{
    // The task is not awaited; a QCoro coroutine runs on after its Task object is destroyed.
    switchShop(shopId);
}

void ShopContext::setLanguageFromUi(const QString& code)
{
    // The language on its way, or shown and stored, chosen again (a second press on its flag): nothing to change. One
    // the backend refused is shown but not stored: chosen again, it is stored again.
    const QString asked = ZvI18n::normalize(code);
    if (m_languageOverride == asked || (languageCode() == asked && ZvI18n::instance()->code() == asked))
        return;
    setLanguage(code);
}

void ShopContext::setSimplifiedModeFromUi(bool value)
{
    // The lambda has no captures: self and value are parameters, so they are copied into the
    // coroutine frame. Captures would live in the lambda object, which is gone at the end of this
    // statement while the coroutine may still wait.
    [](QPointer<ShopContext> self, bool value) -> QCoro::Task<> {
        const bool stored = co_await self->setSimplifiedMode(value);
        if (self)
            Q_EMIT self->simplifiedModeSaved(stored);
    }(QPointer<ShopContext>(this), value);
}

// --- Read-only values ----------------------------------------------------------------------------

const QJsonObject& ShopContext::sessionUser() const
{
    // The method answers a reference, so an object that lives on is needed when the session is
    // gone.
    static const QJsonObject empty;
    return m_session ? m_session->user() : empty;
}

std::optional<qint64> ShopContext::currentShopId() const
{
    if (m_profile && m_profile->user.defaultShopId)
        return m_profile->user.defaultShopId;
    return asIntOrNull(sessionUser().value("default_shop_id"_L1));
}

std::optional<Shop> ShopContext::currentShop() const
{
    if (!m_profile || m_profile->shops.isEmpty())
        return std::nullopt;
    const std::optional<qint64> id = currentShopId();
    for (const Shop& shop : m_profile->shops) {
        if (id && shop.id == *id)
            return shop;
    }
    // No id, or an id outside the list, falls to the first shop: with shops 3 and 5 and id 9 this
    // is shop 3, while currentShopId() still answers 9.
    return m_profile->shops.first();
}

QString ShopContext::shopName() const
{
    if (const std::optional<Shop> shop = currentShop())
        return shop->name;
    return asTextOrNull(sessionUser().value("shop_name"_L1)).value_or(u"Orvantis"_s);
}

std::optional<qint64> ShopContext::roleId() const
{
    if (m_profile && m_profile->user.roleId)
        return m_profile->user.roleId;
    return asIntOrNull(sessionUser().value("role_id"_L1));
}

bool ShopContext::isAdmin() const
{
    // Any one source is enough: a profile that says no does not overrule the role id or the
    // session's flag.
    if (m_profile && m_profile->user.isAdmin)
        return true;
    if (roleId() == 1)
        return true;
    const QJsonValue flag = sessionUser().value("is_admin"_L1);
    // Only a JSON boolean counts; the number 1 or a text does not.
    return flag.isBool() && flag.toBool();
}

bool ShopContext::isFiduciary() const
{
    const std::optional<qint64> role = roleId();
    return role == 7 || role == 8;
}

std::optional<QString> ShopContext::roleLabel() const
{
    const std::optional<qint64> role = roleId();
    const std::optional<QString> source = ShellValues::roleLabelSource(role);
    if (!source)
        return std::nullopt;
    return zvTr(*source, { { u"roleId"_s, QString::number(*role) } });
}

bool ShopContext::simplifiedMode() const
{
    // There is no session fallback here: the answer is false until a profile is read.
    return m_profile && m_profile->user.simplifiedMode;
}

int ShopContext::peppolPendingCount() const
{
    const std::optional<Shop> shop = currentShop();
    return shop ? ShellValues::clampedCount(shop->peppolPendingCount) : 0;
}

std::optional<qint64> ShopContext::profileLanguageId() const
{
    if (m_profile && m_profile->user.languageId)
        return m_profile->user.languageId;
    return asIntOrNull(sessionUser().value("language_id"_L1));
}

QString ShopContext::languageCode() const
{
    if (m_languageOverride)
        return *m_languageOverride;
    if (const std::optional<qint64> id = profileLanguageId()) {
        if (const std::optional<QString> code = ZvI18n::codeForLanguageId(*id))
            return *code;
    }
    return ZvI18n::instance()->code();
}

std::optional<QString> ShopContext::avatarUrl() const
{
    const QJsonObject& user = sessionUser();
    QJsonValue image = m_profile ? firstOf(m_profile->user.raw, { "profile_image"_L1 }) : QJsonValue(QJsonValue::Undefined);
    // Only an undefined value sends the search on to the session record.
    if (image.isUndefined())
        image = user.value("profile_image"_L1);
    const QString path = asText(image);
    if (!path.isEmpty())
        return ShellValues::storageAddress(path);
    // For the photo the order is reversed: the session record first, then the profile. It is
    // returned as it stands, whereas an image path goes through storageAddress().
    QString photo = asText(user.value("profile_photo_url"_L1));
    if (photo.isEmpty() && m_profile)
        photo = m_profile->user.profilePhotoUrl.value_or(QString());
    if (!photo.isEmpty())
        return photo;
    return std::nullopt;
}

QString ShopContext::email() const
{
    return asText(sessionUser().value("email"_L1));
}

QString ShopContext::displayName() const
{
    return m_session ? m_session->displayName() : zvTr(u"Utilisateur"_s);
}

// --- QML faces -----------------------------------------------------------------------------------

QVariant ShopContext::profileUserValue() const
{
    return m_profile ? QVariant::fromValue(m_profile->user) : QVariant();
}

QVariantList ShopContext::shopsValue() const
{
    return m_profile ? ShellValues::gadgetList(m_profile->shops) : QVariantList();
}

QVariant ShopContext::currentShopIdValue() const
{
    return ShellValues::optionalVariant(currentShopId());
}

QVariant ShopContext::currentShopValue() const
{
    return ShellValues::optionalVariant(currentShop());
}

QVariant ShopContext::roleIdValue() const
{
    return ShellValues::optionalVariant(roleId());
}

QVariant ShopContext::roleLabelValue() const
{
    return ShellValues::optionalVariant(roleLabel());
}

QVariantList ShopContext::documentTypesValue() const
{
    return ShellValues::gadgetList(m_documentTypes);
}

QVariant ShopContext::countryCodeValue() const
{
    return ShellValues::optionalVariant(m_countryCode);
}

QVariant ShopContext::ipAddressValue() const
{
    return ShellValues::optionalVariant(m_ipAddress);
}

QVariant ShopContext::avatarUrlValue() const
{
    return ShellValues::optionalVariant(avatarUrl());
}

#include "moc_shop_context.cpp"
