#include "app/shell/shell_controller.h"

#include "app/app_services.h"
#include "app/sidebar/sidebar_tree.h"
#include "build_config.h"
#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "core/platform/prefs.h"
#include "core/zv_i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"

#include <QDateTime>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QTimer>
#include <qcorosignal.h>

#include <algorithm>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcShell, "orvantis.shell", QtWarningMsg)

namespace {

template <class T> QVariantList gadgetList(const QList<T>& records)
{
    QVariantList out;
    out.reserve(records.size());
    for (const T& record : records)
        out.append(QVariant::fromValue(record));
    return out;
}

template <class T> QVariant optionalVariant(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

int clampedCount(qint64 count)
{
    return int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

}

ShellController::ShellController(Repositories& repositories, AppSession& session, QObject* parent)
    : QObject(parent)
    , m_repositories(&repositories)
    , m_session(&session)
    , m_tree(new SidebarTreeController(this))
{
    connect(&session, &AppSession::changed, this, &ShellController::onSession);
}

ShellController::~ShellController() = default;

// --- Loading and refreshing ------------------------------------------------------------------

void ShellController::openPrefs()
{
    if (m_prefs)
        return;
    if (m_prefsSource)
        m_prefs = m_prefsSource;
    else if (AppServices* services = AppServices::instance())
        m_prefs = &services->prefs();
}

QCoro::Task<> ShellController::load()
{
    QPointer<ShellController> self(this);
    openPrefs();
    if (m_prefs) {
        m_sidebarExpanded = m_prefs->getString(QString(sidebarExpandedKey)).value_or(u"1"_s) != "0"_L1;
        const QStringList sections = m_prefs->getStringList(QString(sidebarSectionsKey)).value_or(QStringList());
        m_collapsedSections = QSet<QString>(sections.begin(), sections.end());
    }
    co_await m_tree->load();
    if (!self)
        co_return;
    pushTreeContext();
    if (m_session && m_session->state() == SessionState::signedIn) {
        co_await refresh();
        if (!self)
            co_return;
    }
    m_loaded = true;
    Q_EMIT changed();
}

QCoro::Task<> ShellController::safe(QCoro::Task<> step)
{
    QPointer<AppSession> session = m_session;
    bool expired = false;
    try {
        co_await std::move(step);
    } catch (const ApiException& error) {
        expired = error.statusCode() == 401;
    } catch (const ApiTransportError&) {
        // No answer at all: like any other failed backend call, the previous values stay.
    } catch (const std::exception& error) {
        qCWarning(lcShell).noquote() << "shell: " << error.what();
    } catch (...) {
        qCWarning(lcShell) << "shell: unknown error";
    }
    if (expired && session)
        co_await session->expire();
}

// The backend steps, each run inside safe(). They are member coroutines rather than lambdas:
// GCC 12 destroys a capturing lambda's temporaries twice inside a co_await expression.

QCoro::Task<> ShellController::fetchProfile()
{
    QPointer<ShellController> self(this);
    const quint64 signIn = m_signIn;
    UserProfile profile = co_await m_repositories->auth.profile();
    if (self && signIn == m_signIn)
        m_profile = std::move(profile);
}

QCoro::Task<> ShellController::fetchBankStatus()
{
    QPointer<ShellController> self(this);
    const quint64 signIn = m_signIn;
    BankSyncStatus status = co_await m_repositories->bank.status();
    if (self && signIn == m_signIn)
        m_bankStatus = std::move(status);
}

QCoro::Task<> ShellController::fetchDocumentTypes()
{
    QPointer<ShellController> self(this);
    QList<DocumentType> types = co_await m_repositories->reference.documentTypes();
    if (self)
        m_documentTypes = std::move(types);
}

QCoro::Task<> ShellController::fetchNotifications()
{
    QPointer<ShellController> self(this);
    const quint64 signIn = m_signIn;
    NotificationsPage page = co_await m_repositories->notifications.list();
    if (self && signIn == m_signIn)
        m_notifications = std::move(page);
}

QCoro::Task<> ShellController::postNotificationRead(qint64 id)
{
    co_await m_repositories->notifications.markRead(id);
}

QCoro::Task<> ShellController::postAllNotificationsRead()
{
    co_await m_repositories->notifications.markAllRead();
}

QCoro::Task<> ShellController::postDefaultShop(qint64 shopId, bool* stored)
{
    co_await m_repositories->auth.setDefaultShop(shopId);
    *stored = true;
}

QCoro::Task<> ShellController::storeLanguage(QString code)
{
    QPointer<ShellController> self(this);
    const QList<Language> languages = co_await m_repositories->reference.languages();
    if (!self)
        co_return;
    const auto match = std::find_if(languages.begin(), languages.end(), [&](const Language& language) { return language.code.toLower() == code; });
    if (match == languages.end())
        co_return;
    QJsonObject body;
    body.insert("language_id"_L1, match->id);
    co_await m_repositories->auth.updateProfile(std::move(body));
    if (self)
        co_await fetchProfile();
}

QCoro::Task<> ShellController::reloadDocumentTypes()
{
    m_repositories->reference.clearCache();
    co_await fetchDocumentTypes();
}

QCoro::Task<> ShellController::storeSimplifiedMode(bool value, bool* stored)
{
    QJsonObject body;
    body.insert("simplified_mode"_L1, value);
    co_await m_repositories->auth.updateProfile(std::move(body));
    *stored = true;
}

QCoro::Task<> ShellController::refresh()
{
    QPointer<ShellController> self(this);
    const int epoch = m_shopEpoch;
    if (m_refreshEpoch == epoch) {
        // A caller while a refresh of the same shop is under way (the session's restore and the
        // shop switch both ask for one) shares it: nothing is fetched twice. One begun before a
        // shop switch is not shared: its answers may be of the previous shop.
        while (self && m_refreshEpoch == epoch)
            co_await qCoro(this, &ShellController::refreshFinished);
        co_return;
    }
    m_refreshEpoch = epoch;
    co_await runRefresh();
    if (!self)
        co_return;
    if (m_refreshEpoch == epoch)
        m_refreshEpoch.reset();
    Q_EMIT refreshFinished();
}

QCoro::Task<> ShellController::runRefresh()
{
    QPointer<ShellController> self(this);
    // Started together (a task runs as soon as it is made); each writes its own field.
    QCoro::Task<> profileTask = safe(fetchProfile());
    QCoro::Task<> bankTask = safe(fetchBankStatus());
    QCoro::Task<> typesTask = safe(fetchDocumentTypes());
    QCoro::Task<> notificationsTask = refreshNotifications();
    co_await std::move(profileTask);
    co_await std::move(bankTask);
    co_await std::move(typesTask);
    co_await std::move(notificationsTask);
    if (!self)
        co_return;
    co_await safe(resolveCountry());
    if (!self)
        co_return;
    syncLanguageFromProfile();
    pushTreeContext();
    startTimer();
    Q_EMIT changed();
}

QCoro::Task<> ShellController::refreshNotifications()
{
    QPointer<ShellController> self(this);
    co_await safe(fetchNotifications());
    if (self)
        Q_EMIT changed();
}

QCoro::Task<> ShellController::refreshBankStatus()
{
    QPointer<ShellController> self(this);
    co_await safe(fetchBankStatus());
    if (!self)
        co_return;
    pushTreeContext();
    Q_EMIT changed();
    Q_EMIT bankStatusRefreshed();
}

QCoro::Task<> ShellController::markNotificationRead(qint64 id)
{
    QPointer<ShellController> self(this);
    co_await safe(postNotificationRead(id));
    if (self)
        co_await refreshNotifications();
}

QCoro::Task<> ShellController::markAllNotificationsRead()
{
    QPointer<ShellController> self(this);
    co_await safe(postAllNotificationsRead());
    if (self)
        co_await refreshNotifications();
}

QCoro::Task<> ShellController::resolveCountry()
{
    QPointer<ShellController> self(this);
    m_ipAddress = m_profile ? asTextOrNull(m_profile->user.raw.value("ip_address"_L1)) : std::nullopt;
    std::optional<qint64> countryId = m_profile ? m_profile->user.countryId : std::nullopt;
    if (!countryId)
        countryId = asIntOrNull(sessionUser().value("country_id"_L1));
    if (!countryId)
        co_return;
    const QList<Country> countries = co_await m_repositories->reference.countries();
    if (!self)
        co_return;
    const auto match = std::find_if(countries.begin(), countries.end(), [&](const Country& country) { return country.id == *countryId; });
    if (match != countries.end())
        m_countryCode = match->isoCode.value_or(match->code).toLower();
}

void ShellController::syncLanguageFromProfile()
{
    if (m_languageOverride)
        return;
    const std::optional<qint64> languageId = profileLanguageId();
    if (!languageId)
        return;
    const std::optional<QString> code = ZvI18n::codeForLanguageId(*languageId);
    if (code && *code != ZvI18n::instance()->code())
        ZvI18n::instance()->setLanguage(*code);
}

void ShellController::pushTreeContext()
{
    SidebarContext context;
    context.simplified = simplifiedMode();
    context.fiduciary = isFiduciary();
    context.documentTypes = m_documentTypes;
    context.bankSync = m_bankStatus && (m_bankStatus->available || m_bankStatus->linked);
    context.peppolPending = peppolPendingCount();
    m_tree->update(context);
}

void ShellController::onSession()
{
    if (!m_session)
        return;
    if (m_session->state() == SessionState::signedIn) {
        if (m_loaded)
            refresh();
        return;
    }
    // Answers still on their way belong to the session that ended: they are dropped.
    ++m_signIn;
    m_profile.reset();
    m_bankStatus.reset();
    m_notifications.reset();
    stopTimer();
    m_bankPrompted = false;
    m_tree->setCustomization(SidebarCustomization());
    pushTreeContext();
    Q_EMIT changed();
}

void ShellController::startTimer()
{
    stopTimer();
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setInterval(m_refreshIntervalMs);
    connect(m_refreshTimer, &QTimer::timeout, this, [this]() { refreshNotifications(); });
    m_refreshTimer->start();
}

void ShellController::stopTimer()
{
    if (!m_refreshTimer)
        return;
    m_refreshTimer->stop();
    m_refreshTimer->deleteLater();
    m_refreshTimer = nullptr;
}

bool ShellController::refreshTimerActive() const
{
    return m_refreshTimer && m_refreshTimer->isActive();
}

// --- User actions ------------------------------------------------------------------------------

QCoro::Task<> ShellController::switchShop(qint64 shopId)
{
    if (currentShopId() == shopId)
        co_return;
    QPointer<ShellController> self(this);
    QPointer<AppSession> session = m_session;
    bool stored = false;
    co_await safe(postDefaultShop(shopId, &stored));
    if (!self)
        co_return;
    // The backend is on the new shop from here on, even if the profile cannot be read again:
    // the interface shows that shop, never the previous one.
    if (stored && m_profile)
        m_profile->user.defaultShopId = shopId;
    // Raised even when the backend refused: the page is rebuilt, for the same shop then.
    m_repositories->clearCaches();
    ++m_shopEpoch;
    Q_EMIT changed();
    if (session)
        co_await session->restore();
    if (!self)
        co_return;
    co_await refresh();
    if (self)
        Q_EMIT shopSwitched();
}

QCoro::Task<> ShellController::logout()
{
    QPointer<ShellController> self(this);
    stopTimer();
    if (QPointer<AppSession> session = m_session)
        co_await session->logout();
    if (self)
        Q_EMIT loggedOut();
}

QCoro::Task<> ShellController::setLanguage(QString requested)
{
    QPointer<ShellController> self(this);
    const QString code = ZvI18n::normalize(requested);
    m_languageOverride = code;
    co_await ZvI18n::instance()->setLanguage(code);
    if (!self)
        co_return;
    Q_EMIT changed();

    co_await safe(storeLanguage(code));
    if (!self)
        co_return;
    if (m_languageOverride == code)
        m_languageOverride.reset();

    co_await safe(reloadDocumentTypes());
    if (!self)
        co_return;
    pushTreeContext();
    Q_EMIT changed();
}

QCoro::Task<bool> ShellController::setSimplifiedMode(bool value)
{
    QPointer<ShellController> self(this);
    bool stored = false;
    co_await safe(storeSimplifiedMode(value, &stored));
    if (!self)
        co_return stored;
    co_await safe(fetchProfile());
    if (!self)
        co_return stored;
    pushTreeContext();
    Q_EMIT changed();
    co_return stored;
}

void ShellController::startRefresh()
{
    refresh();
}

void ShellController::refreshBankStatusFromUi()
{
    refreshBankStatus();
}

void ShellController::markNotificationReadFromUi(qint64 id)
{
    markNotificationRead(id);
}

void ShellController::markAllNotificationsReadFromUi()
{
    markAllNotificationsRead();
}

void ShellController::switchShopFromUi(qint64 shopId)
{
    switchShop(shopId);
}

void ShellController::logoutFromUi()
{
    logout();
}

void ShellController::setLanguageFromUi(const QString& code)
{
    setLanguage(code);
}

void ShellController::setSimplifiedModeFromUi(bool value)
{
    [](QPointer<ShellController> self, bool value) -> QCoro::Task<> {
        const bool stored = co_await self->setSimplifiedMode(value);
        if (self)
            Q_EMIT self->simplifiedModeSaved(stored);
    }(QPointer<ShellController>(this), value);
}

void ShellController::toggleSidebar()
{
    m_sidebarExpanded = !m_sidebarExpanded;
    if (m_prefs)
        m_prefs->setString(QString(sidebarExpandedKey), m_sidebarExpanded ? u"1"_s : u"0"_s);
    Q_EMIT changed();
}

void ShellController::toggleSection(const QString& key)
{
    if (!m_collapsedSections.remove(key))
        m_collapsedSections.insert(key);
    if (m_prefs)
        m_prefs->setStringList(QString(sidebarSectionsKey), collapsedSectionList());
    Q_EMIT changed();
}

void ShellController::dismissNotice()
{
    m_noticeDismissed = true;
    Q_EMIT changed();
}

QString ShellController::bankSetupKey() const
{
    return QString(bankSetupKeyPrefix) + QString::number(currentShopId().value_or(0));
}

bool ShellController::shouldPromptBankSetup() const
{
    if (m_bankPrompted || !bankMissing())
        return false;
    const qint64 last = m_prefs ? m_prefs->getInt(bankSetupKey()).value_or(0) : 0;
    return now() - last > bankPromptIntervalMs;
}

void ShellController::markBankSetupPrompted()
{
    m_bankPrompted = true;
    if (m_prefs)
        m_prefs->setInt(bankSetupKey(), now());
}

qint64 ShellController::now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

// --- Read-only values --------------------------------------------------------------------------

const QJsonObject& ShellController::sessionUser() const
{
    static const QJsonObject empty;
    return m_session ? m_session->user() : empty;
}

std::optional<qint64> ShellController::currentShopId() const
{
    if (m_profile && m_profile->user.defaultShopId)
        return m_profile->user.defaultShopId;
    return asIntOrNull(sessionUser().value("default_shop_id"_L1));
}

std::optional<Shop> ShellController::currentShop() const
{
    if (!m_profile || m_profile->shops.isEmpty())
        return std::nullopt;
    const std::optional<qint64> id = currentShopId();
    for (const Shop& shop : m_profile->shops) {
        if (id && shop.id == *id)
            return shop;
    }
    return m_profile->shops.first();
}

QString ShellController::shopName() const
{
    if (const std::optional<Shop> shop = currentShop())
        return shop->name;
    return asTextOrNull(sessionUser().value("shop_name"_L1)).value_or(u"Orvantis"_s);
}

std::optional<qint64> ShellController::roleId() const
{
    if (m_profile && m_profile->user.roleId)
        return m_profile->user.roleId;
    return asIntOrNull(sessionUser().value("role_id"_L1));
}

bool ShellController::isAdmin() const
{
    if (m_profile && m_profile->user.isAdmin)
        return true;
    if (roleId() == 1)
        return true;
    const QJsonValue flag = sessionUser().value("is_admin"_L1);
    return flag.isBool() && flag.toBool();
}

bool ShellController::isFiduciary() const
{
    const std::optional<qint64> role = roleId();
    return role == 7 || role == 8;
}

std::optional<QString> ShellController::roleLabelSource(std::optional<qint64> roleId)
{
    if (!roleId)
        return std::nullopt;
    switch (*roleId) {
    case 1:
        return u"Super Admin"_s;
    case 2:
        return u"Admin"_s;
    case 3:
        return u"Manager"_s;
    case 4:
        return std::nullopt;
    case 5:
        return u"Comptable"_s;
    case 7:
    case 8:
        return u"Fiduciaire"_s;
    default:
        return u"Rôle {roleId}"_s;
    }
}

std::optional<QString> ShellController::roleLabel() const
{
    const std::optional<qint64> role = roleId();
    const std::optional<QString> source = roleLabelSource(role);
    if (!source)
        return std::nullopt;
    return zvTr(*source, { { u"roleId"_s, QString::number(*role) } });
}

bool ShellController::simplifiedMode() const
{
    return m_profile && m_profile->user.simplifiedMode;
}

std::optional<qint64> ShellController::profileLanguageId() const
{
    if (m_profile && m_profile->user.languageId)
        return m_profile->user.languageId;
    return asIntOrNull(sessionUser().value("language_id"_L1));
}

QString ShellController::languageCode() const
{
    if (m_languageOverride)
        return *m_languageOverride;
    if (const std::optional<qint64> id = profileLanguageId()) {
        if (const std::optional<QString> code = ZvI18n::codeForLanguageId(*id))
            return *code;
    }
    return ZvI18n::instance()->code();
}

bool ShellController::bankMissing() const
{
    return m_bankStatus && !m_bankStatus->linked && m_bankStatus->accounts.isEmpty();
}

int ShellController::unreadCount() const
{
    return m_notifications ? clampedCount(m_notifications->unread) : 0;
}

int ShellController::bankUnreadCount() const
{
    return m_bankStatus ? clampedCount(m_bankStatus->unreadCount) : 0;
}

int ShellController::peppolPendingCount() const
{
    const std::optional<Shop> shop = currentShop();
    return shop ? clampedCount(shop->peppolPendingCount) : 0;
}

std::optional<QString> ShellController::avatarUrl() const
{
    const QJsonObject& user = sessionUser();
    QJsonValue image = m_profile ? firstOf(m_profile->user.raw, { "profile_image"_L1 }) : QJsonValue(QJsonValue::Undefined);
    if (image.isUndefined())
        image = user.value("profile_image"_L1);
    const QString path = asText(image);
    if (!path.isEmpty()) {
        if (path.startsWith("http"_L1))
            return path;
        const QString rest = path.startsWith(u'/') ? path.mid(1) : path;
        return QString::fromUtf8(ORVANTIS_WEB_BASE_URL) + u"/storage/"_s + rest;
    }
    QString photo = asText(user.value("profile_photo_url"_L1));
    if (photo.isEmpty() && m_profile)
        photo = m_profile->user.profilePhotoUrl.value_or(QString());
    if (!photo.isEmpty())
        return photo;
    return std::nullopt;
}

QString ShellController::email() const
{
    return asText(sessionUser().value("email"_L1));
}

QString ShellController::displayName() const
{
    return m_session ? m_session->displayName() : zvTr(u"Utilisateur"_s);
}

// --- QML faces ---------------------------------------------------------------------------------

QVariant ShellController::profileUserValue() const
{
    return m_profile ? QVariant::fromValue(m_profile->user) : QVariant();
}

QVariantList ShellController::shopsValue() const
{
    return m_profile ? gadgetList(m_profile->shops) : QVariantList();
}

QVariant ShellController::currentShopIdValue() const
{
    return optionalVariant(currentShopId());
}

QVariant ShellController::currentShopValue() const
{
    return optionalVariant(currentShop());
}

QVariant ShellController::roleIdValue() const
{
    return optionalVariant(roleId());
}

QVariant ShellController::roleLabelValue() const
{
    return optionalVariant(roleLabel());
}

QVariant ShellController::bankStatusValue() const
{
    return optionalVariant(m_bankStatus);
}

QVariantList ShellController::documentTypesValue() const
{
    return gadgetList(m_documentTypes);
}

QVariant ShellController::notificationsValue() const
{
    return optionalVariant(m_notifications);
}

QVariantList ShellController::notificationItemsValue() const
{
    return m_notifications ? gadgetList(m_notifications->data) : QVariantList();
}

QVariant ShellController::countryCodeValue() const
{
    return optionalVariant(m_countryCode);
}

QVariant ShellController::ipAddressValue() const
{
    return optionalVariant(m_ipAddress);
}

QStringList ShellController::collapsedSectionList() const
{
    QStringList keys(m_collapsedSections.begin(), m_collapsedSections.end());
    keys.sort();
    return keys;
}

QVariant ShellController::avatarUrlValue() const
{
    return optionalVariant(avatarUrl());
}

QObject* ShellController::treeObject() const
{
    return m_tree;
}

#include "moc_shell_controller.cpp"
