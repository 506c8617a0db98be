/*
 * Drives a profile editing page: it loads the user, then the option lists and the countries, and
 * lets the interface edit a working copy. Saving sends only the keys whose text differs from the
 * loaded ones, and a successful save or avatar upload ends with a fresh load. Network work runs in
 * coroutines that hold guards, because the page can go away or a newer load can start while they
 * wait. Notification switches bypass the working copy and are sent as they are toggled. The Peppol
 * identifier looked up for the preferences tab later decides whether an account deletion carries a
 * Peppol choice.
 */
#include "profile_edit_page_state.h"
#include "core/text_input.h"

#include "app/demo/demo_controller.h"
#include "build_config.h"
#include "core/api_client.h"
#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "core/json_values.h"
#include "core/off_thread.h"
#include "core/web_base.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/theme/zv_theme.h"
#include "ui/theme/zv_theme_controller.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>
#include <qcorofuture.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
namespace ProfilePage {

/** A refusal in a 200 answer ("success": false) becomes a failure with the backend's message. */
void requireSuccess(const QJsonObject& answer)
{
    // The default of true lets an answer without the flag pass. A refusal without a message still
    // throws, with an empty text.
    if (!asBool(answer.value(u"success"_s), true))
        throw ApiException(200, asTextOrNull(answer.value(u"message"_s)).value_or(QString()));
}

// An absent code or extra becomes the empty string, so each row has the same four keys.
QVariantList optionRows(const QList<NamedOption>& options)
{
    QVariantList out;
    for (const NamedOption& option : options)
        out.append(QVariantMap { { u"id"_s, option.id }, { u"name"_s, option.name }, { u"code"_s, option.code.value_or(QString()) },
            { u"extra"_s, option.extra.value_or(QString()) } });
    return out;
}

} // namespace ProfilePage
} // namespace

ProfileEditPageState::ProfileEditPageState(QObject* parent)
    : PageState(parent)
    , m_demoHandle(new ProfileDemoHandle(this))
{
    // The tour goes through showTabFromTour() rather than setTab(), so it cannot move the tab
    // before the page has started.
    m_demoHandle->showTabSlot = [this](const QString& id) { showTabFromTour(id); };
    // `saving` and `uploading` are computed from the running acts but notify through changed(), so
    // the signal has to be passed on or their bindings would go stale.
    connect(this, &PageState::actingChanged, this, &ProfileEditPageState::changed);
    // The page shows the tab while it is ready (`mode`, notified by `changed`) and the tab is chosen.
    connect(this, &ProfileEditPageState::changed, this, &ProfileEditPageState::followPreferencesTab);
    connect(this, &ProfileEditPageState::tabChanged, this, &ProfileEditPageState::followPreferencesTab);
}

ProfileEditPageState::~ProfileEditPageState()
{
    // The handle is a child object, deleted by the QObject base after this body, so the
    // registration is cleared while the handle still exists.
    m_registration.clear();
}

// These keys bound the whole form: load() copies them from the raw user, set() ignores any other
// key and changedPayload() compares just these. A new editable field has to be listed here or its
// edits are dropped.
const QStringList& ProfileEditPageState::profileKeys()
{
    static const QStringList keys { u"first_name"_s, u"last_name"_s, u"email"_s, u"username"_s, u"phone"_s, u"birth_date"_s, u"address"_s, u"postcode"_s,
        u"city"_s, u"country_id"_s, u"language_id"_s, u"timezone_id"_s, u"date_format_id"_s, u"time_format_id"_s, u"simplified_mode"_s, u"vcard_shop_id"_s };
    return keys;
}

// setTab() ignores an id outside this list, while setInitialTab() replaces it with "personal".
const QStringList& ProfileEditPageState::tabIds()
{
    static const QStringList ids { u"personal"_s, u"security"_s, u"notifications"_s, u"preferences"_s };
    return ids;
}

// The list filters what toggleNotification() accepts and fills each request, which carries the
// switches of all these keys, changed or not.
const QStringList& ProfileEditPageState::notificationKeys()
{
    static const QStringList keys { u"new_customer"_s, u"new_order"_s, u"new_invoice"_s, u"new_receipt"_s, u"new_payment"_s, u"peppol_invoice_received"_s,
        u"peppol_invoice_paid"_s, u"security_alert"_s, u"notifications"_s, u"newsletter"_s, u"feature_emails"_s };
    return keys;
}

QString ProfileEditPageState::textForm(const QJsonValue& value)
{
    if (value.isNull() || value.isUndefined())
        return {};
    return jsonTextForm(value);
}

// The code is matched in any letter case: "fr" gives "+33", while "IT" or an empty code falls back
// to "+32".
QString ProfileEditPageState::dialCodeFor(const QString& countryCode)
{
    static const QHash<QString, QString> codes { { u"FR"_s, u"+33"_s }, { u"LU"_s, u"+352"_s }, { u"NL"_s, u"+31"_s }, { u"DE"_s, u"+49"_s },
        { u"GB"_s, u"+44"_s }, { u"US"_s, u"+1"_s } };
    return codes.value(countryCode.toUpper(), u"+32"_s);
}

// At least three characters from lower-case letters, digits, dot and underscore: "a.b" passes,
// "ab" and "Anna" do not.
bool ProfileEditPageState::usernameOk(const QString& username)
{
    static const QRegularExpression rule(u"^[a-z0-9._]{3,}$"_s);
    return rule.match(username).hasMatch();
}

// ---- inputs ------------------------------------------------------------------------------------

void ProfileEditPageState::setInitialTab(const QString& id)
{
    // An empty id equals the starting value and returns here, so it does not use up the one chance
    // to choose the tab.
    if (id == m_initialTab)
        return;
    m_initialTab = id;
    // The first value chooses the tab; a later one (the same page with another query) changes nothing.
    if (!m_initialTabTaken) {
        m_initialTabTaken = true;
        m_tab = tabIds().contains(id) ? id : u"personal"_s;
    }
    // The signal notifies both `initialTab` and `tab`, so it is sent even when the shown tab stays
    // the same.
    Q_EMIT tabChanged();
}

void ProfileEditPageState::setTab(const QString& id)
{
    if (id == m_tab || !tabIds().contains(id))
        return;
    m_tab = id;
    Q_EMIT tabChanged();
}

void ProfileEditPageState::showTabFromTour(const QString& id)
{
    if (!started())
        return;
    setTab(id);
}

QObject* ProfileEditPageState::demoController() const
{
    return m_demo;
}

void ProfileEditPageState::setDemoController(QObject* controller)
{
    // A null pointer or an object of another type casts to null, which then replaces the previous
    // controller.
    auto* demo = qobject_cast<DemoController*>(controller);
    if (demo == m_demo)
        return;
    m_demo = demo;
    registerHandle();
    Q_EMIT demoControllerChanged();
}

void ProfileEditPageState::registerHandle()
{
    // Called when the controller changes and when the context is ready, so the two may arrive in
    // either order.
    m_registration.update(m_demoHandle, m_demo, started());
}

void ProfileEditPageState::contextReady()
{
    registerHandle();
    // The returned task is dropped on purpose of no caller needing it: a QCoro task starts at once
    // and runs on by itself.
    load();
}

// ---- what the page shows -------------------------------------------------------------------------

QString ProfileEditPageState::mode() const
{
    // Loading is tested before the error, so a retry after a failed load shows "loading" and not
    // the old error.
    if (loading())
        return u"loading"_s;
    return hasError() ? u"error"_s : u"ready"_s;
}

bool ProfileEditPageState::emailVerified() const
{
    return m_profile && m_profile->user.emailVerifiedAt.has_value();
}

QString ProfileEditPageState::avatarPath() const
{
    if (!m_profile)
        return {};
    // An empty URL counts as absent and falls through to the raw "profile_image".
    if (m_profile->user.profilePhotoUrl && !m_profile->user.profilePhotoUrl->isEmpty())
        return *m_profile->user.profilePhotoUrl;
    return asTextOrNull(m_profile->user.raw.value(u"profile_image"_s)).value_or(QString());
}

QVariant ProfileEditPageState::userValue() const
{
    return m_profile ? QVariant::fromValue(m_profile->user) : QVariant();
}

QVariantList ProfileEditPageState::countries() const
{
    QVariantList out;
    for (const Country& country : m_countries)
        out.append(QVariantMap { { u"id"_s, country.id }, { u"name"_s, country.name }, { u"code"_s, country.code.toLower() } });
    return out;
}

QVariantList ProfileEditPageState::languages() const
{
    return m_options ? ProfilePage::optionRows(m_options->languages) : QVariantList();
}

QVariantList ProfileEditPageState::timezones() const
{
    return m_options ? ProfilePage::optionRows(m_options->timezones) : QVariantList();
}

QVariantList ProfileEditPageState::dateFormats() const
{
    return m_options ? ProfilePage::optionRows(m_options->dateFormats) : QVariantList();
}

QVariantList ProfileEditPageState::timeFormats() const
{
    return m_options ? ProfilePage::optionRows(m_options->timeFormats) : QVariantList();
}

// The shops of the options win; until those are read, or when they hold none, the profile's own
// shops are used. The business card choice and the Peppol lookup both count on this same list.
QList<Shop> ProfileEditPageState::shopList() const
{
    if (m_options && !m_options->shops.isEmpty())
        return m_options->shops;
    return m_profile ? m_profile->shops : QList<Shop>();
}

QVariantList ProfileEditPageState::shops() const
{
    QVariantList out;
    for (const Shop& shop : shopList()) {
        // The icon comes first, an empty one counting as missing, then the logo, then the empty
        // string.
        const QString picture = shop.iconUrl && !shop.iconUrl->isEmpty() ? *shop.iconUrl : shop.logoUrl.value_or(QString());
        out.append(QVariantMap { { u"id"_s, shop.id }, { u"name"_s, shop.name }, { u"picture"_s, picture } });
    }
    return out;
}

// ---- the working copy ----------------------------------------------------------------------------

QString ProfileEditPageState::text(const QString& key) const
{
    return textForm(m_working.value(key));
}

void ProfileEditPageState::set(const QString& key, const QVariant& value)
{
    if (!profileKeys().contains(key))
        return;
    QJsonValue json = QJsonValue::fromVariant(value);
    // An invalid variant, such as an undefined from QML, and a null one are both stored as JSON
    // null, which is how a field is cleared.
    if (value.isNull() || !value.isValid())
        json = QJsonValue::Null;
    m_working.insert(key, json);
    Q_EMIT workingChanged();
}

QJsonObject ProfileEditPageState::changedPayload() const
{
    QJsonObject payload;
    for (const QString& key : profileKeys()) {
        // Values are compared as text but sent as held. A first name loaded as "Ana", changed to
        // "Anna" and typed back to "Ana" drops out of the payload, and a field loaded as null and
        // left empty is no change either.
        if (textForm(m_working.value(key)) != textForm(m_loaded.value(key)))
            payload.insert(key, m_working.value(key).isUndefined() ? QJsonValue(QJsonValue::Null) : m_working.value(key));
    }
    return payload;
}

void ProfileEditPageState::resetWorking()
{
    m_working = m_loaded;
    // Raised before the signal, so a listener that reads the counter on workingChanged() already
    // sees the new count.
    ++m_resets;
    Q_EMIT workingChanged();
}

void ProfileEditPageState::cancel()
{
    resetWorking();
}

// ---- load -----------------------------------------------------------------------------------------

void ProfileEditPageState::reload()
{
    load();
}

// Works in three stages: the profile, on which the page's mode depends, then the options, then the
// countries. Each exit emits loaded(), except when there are no repositories or the page is gone.
QCoro::Task<> ProfileEditPageState::load()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // Of overlapping loads (a save's and an upload's), only the newest is applied.
    const Guard alive = guard();
    // A 401 ends the session and shows no error card.
    QCoro::Task<std::optional<UserProfile>> loading = PageState::load(repos->auth.profile(), zvTr(u"Impossible de charger le profil."_s));
    // Taken after PageState::load() was called, so that it stands for this load and not the one
    // before. It turns false once a newer load begins, while `alive` tells only whether the page
    // still exists.
    const Guard g = currentGeneration();
    // Sent before the wait, so the interface can show the loading state meanwhile.
    Q_EMIT changed();
    std::optional<UserProfile> profile = co_await std::move(loading);
    // A newer load has taken over: this result is dropped, yet loaded() is still emitted for
    // whoever waits on it.
    if (!g) {
        if (alive)
            Q_EMIT loaded();
        co_return;
    }
    // A failed load leaves the previous profile and working copy untouched; only the mode changes.
    if (!profile) {
        Q_EMIT changed();
        Q_EMIT loaded();
        co_return;
    }
    m_profile = std::move(profile);
    QJsonObject values;
    // A key the raw user lacks is stored as null, so the loaded values always hold the full set of
    // keys.
    for (const QString& key : profileKeys())
        values.insert(key, m_profile->user.raw.contains(key) ? m_profile->user.raw.value(key) : QJsonValue(QJsonValue::Null));
    m_loaded = values;
    buildNotifications();
    // The working copy is replaced on each applied load, the one that follows an avatar upload
    // included.
    resetWorking();
    // With the preferences tab open this can start the Peppol lookup, which on a first load counts
    // the profile's shops because the options are not read yet.
    Q_EMIT changed();
    // Not read: the choices they give stay empty and say so (`notRead` holds "options", "countries").
    std::optional<ShopOptions> options
        = co_await read(repos->auth.profileOptions(), zvTr(u"Impossible de charger les options du profil."_s), { .name = u"options"_s });
    if (options && g) {
        m_options = std::move(*options);
        Q_EMIT changed();
    }
    if (!g) {
        if (alive)
            Q_EMIT loaded();
        co_return;
    }
    // Read even when the options failed, since the two lists do not depend on each other.
    std::optional<QList<Country>> countries
        = co_await read(repos->reference.countries(), zvTr(u"Impossible de charger les pays."_s), { .name = u"countries"_s });
    if (countries && g) {
        m_countries = std::move(*countries);
        Q_EMIT changed();
    }
    if (alive)
        Q_EMIT loaded();
}

// ---- save -----------------------------------------------------------------------------------------

void ProfileEditPageState::save()
{
    if (saving())
        return;
    doSave();
}

QCoro::Task<> ProfileEditPageState::doSave()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const QJsonObject payload = changedPayload();
    // Nothing is sent without a change, but saveFinished() is still emitted so that a listener is
    // not left waiting.
    if (payload.isEmpty()) {
        toast(zvTr(u"Aucune modification à enregistrer."_s), ZvToasts::Info);
        Q_EMIT saveFinished();
        co_return;
    }
    const Guard alive = guard();
    // The answer's user is not used: the reload below reads the server's values.
    const bool saved = co_await act(
        [repos, payload]() -> QCoro::Task<> {
            // requireSuccess() throws inside the act, so a refusal in a 200 answer ends like a
            // failed request, with no success message and no reload.
            const QJsonObject answer = co_await repos->auth.sendProfileUpdate(payload);
            ProfilePage::requireSuccess(answer);
        },
        zvTr(u"Enregistrement impossible."_s),
        { .name = u"save"_s, .success = zvTr(u"Profil mis à jour avec succès."_s), .failed = [this](const std::optional<QString>&, std::exception_ptr) {
             Q_EMIT saveFinished();
         } });
    // No signal here: the `failed` handler above emits saveFinished() itself.
    if (!saved)
        co_return;
    co_await load();
    if (!alive)
        co_return;
    if (AppSession* session = this->session()) {
        // The profile is already saved, so a failed session refresh is swallowed; an exception
        // leaving this point would skip saveFinished().
        try {
            co_await session->restore();
        } catch (...) {
        }
    }
    if (alive)
        Q_EMIT saveFinished();
}

// ---- avatar ---------------------------------------------------------------------------------------

void ProfileEditPageState::uploadAvatar()
{
    if (uploading())
        return;
    doUpload();
}

QCoro::Task<> ProfileEditPageState::doUpload()
{
    const Guard alive = guard();
    OpenFileDialog* dialog = &openFileDialog();
    const QString path = co_await dialog->chooseOpenPath(zvTr(u"Images"_s), { u"png"_s, u"jpg"_s, u"jpeg"_s, u"webp"_s });
    if (!alive)
        co_return;
    // The common ending: the progress returns to -1, its idle value, before uploadFinished() tells
    // listeners.
    const auto finish = [this] {
        m_progress = -1;
        Q_EMIT changed();
        Q_EMIT uploadFinished();
    };
    if (path.isEmpty()) {
        finish();
        co_return;
    }
    // The 5 in the text mirrors kAvatarLimit, 5 * 1024 * 1024 = 5242880 bytes; the two must change
    // together.
    const auto tooLarge = [this] { toast(zvTr(u"Fichier trop volumineux (max {maxMb} MB)"_s, { { u"maxMb"_s, 5 } }), ZvToasts::Error); };
    // The size first: a file past the limit is never read.
    const QFileInfo info(path);
    // The limit itself is accepted: 5242880 bytes pass, 5242881 do not.
    if (info.size() > kAvatarLimit) {
        tooLarge();
        finish();
        co_return;
    }
    std::exception_ptr failure;
    QByteArray bytes;
    try {
        // The path is captured by value because the read runs away from the UI thread. An open
        // failure is thrown there and caught here.
        bytes = co_await runOffUiThread([path] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("unreadable file");
            // One byte past the limit is enough to refuse a file that grew since it was measured.
            return file.read(kAvatarLimit + 1);
        });
    } catch (...) {
        // Kept instead of reported at once, so the test of `alive` comes before any use of the
        // page.
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    if (!failure && bytes.size() > kAvatarLimit) {
        tooLarge();
        finish();
        co_return;
    }
    if (failure) {
        report(failure, zvTr(u"Impossible d'envoyer la photo."_s));
        finish();
        co_return;
    }
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // Zero marks the upload as begun before the first progress report comes in.
    m_progress = 0;
    Q_EMIT changed();
    // The base name only: the folders stay on this machine.
    const bool sent = co_await act(
        [this, alive, repos, bytes, fileName = info.fileName()]() -> QCoro::Task<> {
            const QJsonObject answer = co_await repos->auth.uploadProfileImage(bytes, fileName, [this, alive](qint64 done, qint64 total) {
                // The guard is tested because a report can come after the page is gone; a total of
                // zero or less would give no usable share.
                if (!alive || total <= 0)
                    return;
                // With 1 MB of 4 MB sent this is 0.25.
                m_progress = double(done) / double(total);
                Q_EMIT changed();
            });
            ProfilePage::requireSuccess(answer);
        },
        zvTr(u"Impossible d'envoyer la photo."_s), { .name = u"upload"_s, .success = zvTr(u"Photo mise à jour"_s) });
    if (!alive)
        co_return;
    // The reload comes before finish(), so by uploadFinished() the reload after a successful
    // upload has ended.
    if (sent)
        co_await load();
    if (alive)
        finish();
}

// ---- personal tab ---------------------------------------------------------------------------------

std::optional<Country> ProfileEditPageState::selectedCountry() const
{
    // Until the countries are read no country is found, even with an id set, so the dial and flag
    // codes show their Belgian defaults.
    const std::optional<qint64> id = asIntOrNull(m_working.value(u"country_id"_s));
    if (!id)
        return std::nullopt;
    for (const Country& country : m_countries) {
        if (country.id == *id)
            return country;
    }
    return std::nullopt;
}

QString ProfileEditPageState::dialCode() const
{
    const std::optional<Country> country = selectedCountry();
    return dialCodeFor(country ? country->code : u"BE"_s);
}

QString ProfileEditPageState::flagCode() const
{
    const std::optional<Country> country = selectedCountry();
    return country && !country->code.isEmpty() ? country->code.toLower() : u"be"_s;
}

QString ProfileEditPageState::phoneInput() const
{
    const QString phone = text(u"phone"_s);
    const QString dial = dialCode();
    // Under Belgium "+32470123456" shows as "470123456". A number with another prefix, for
    // instance after the country was changed, shows in full.
    return phone.startsWith(dial) ? phone.mid(dial.size()).trimmed() : phone;
}

void ProfileEditPageState::setPhoneInput(const QString& input)
{
    const QString trimmed = input.trimmed();
    // A leading plus means a full international number, kept as typed apart from the outer spaces.
    // Otherwise the dial code goes in front and white space is taken out: "470 12 34 56" under
    // Belgium becomes "+32470123456", which phoneInput() can split again.
    if (trimmed.startsWith(u'+'))
        set(u"phone"_s, trimmed);
    else
        set(u"phone"_s, QString(dialCode() + TextInput::withoutWhiteSpace(input)));
}

// Lower-cased on the way in because usernameOk() accepts no capitals.
void ProfileEditPageState::setUsername(const QString& input)
{
    set(u"username"_s, input.toLower());
}

qint64 ProfileEditPageState::countryValue() const
{
    const std::optional<Country> country = selectedCountry();
    return country ? country->id : -1;
}

QVariant ProfileEditPageState::birthDate() const
{
    const std::optional<QDateTime> date = asDateTime(m_working.value(u"birth_date"_s));
    return date ? QVariant(date->date()) : QVariant();
}

// ---- preferences tab ------------------------------------------------------------------------------

const QList<NamedOption>* ProfileEditPageState::optionList(const QString& key) const
{
    // The result points into m_options, which a later load replaces, so use it at once and do not
    // keep it across a wait.
    if (!m_options)
        return nullptr;
    if (key == u"language_id")
        return &m_options->languages;
    if (key == u"timezone_id")
        return &m_options->timezones;
    if (key == u"date_format_id")
        return &m_options->dateFormats;
    if (key == u"time_format_id")
        return &m_options->timeFormats;
    return nullptr;
}

qint64 ProfileEditPageState::optionValue(const QString& key) const
{
    const QList<NamedOption>* list = optionList(key);
    const std::optional<qint64> id = asIntOrNull(m_working.value(key));
    // An id the list does not hold gives -1 for display only; the working copy keeps it, so it is
    // not sent as a change.
    if (!list || !id)
        return -1;
    for (const NamedOption& option : *list) {
        if (option.id == *id)
            return *id;
    }
    return -1;
}

// 0 stands for "no shop" here, and setVcardShop() turns it back into null.
qint64 ProfileEditPageState::vcardShopValue() const
{
    const std::optional<qint64> id = asIntOrNull(m_working.value(u"vcard_shop_id"_s));
    if (!id)
        return 0;
    for (const Shop& shop : shopList()) {
        if (shop.id == *id)
            return *id;
    }
    return 0;
}

// Storing null rather than 0 makes the payload clear the shop instead of naming one with the id 0.
void ProfileEditPageState::setVcardShop(qint64 id)
{
    set(u"vcard_shop_id"_s, id == 0 ? QVariant() : QVariant(id));
}

void ProfileEditPageState::followPreferencesTab()
{
    const bool shown = mode() == "ready"_L1 && m_tab == "preferences"_L1;
    // changed() fires for many reasons; only a real move into the shown state starts a lookup. Any
    // time the mode is not "ready" counts as leaving the tab.
    if (shown == m_preferencesShown)
        return;
    // Stored before the lookup starts, because the lookup emits changed() and so comes back into
    // this method.
    m_preferencesShown = shown;
    if (shown)
        doLoadPeppol();
}

QCoro::Task<> ProfileEditPageState::doLoadPeppol()
{
    Repositories* repos = repositories();
    // The lookup runs for exactly one shop; with none or several, peppolLoaded() is emitted
    // straight away.
    if (!repos || shopList().size() != 1) {
        Q_EMIT peppolLoaded();
        co_return;
    }
    const Guard alive = guard();
    try {
        const PeppolSettings settings = co_await repos->peppol.settings();
        if (!alive)
            co_return;
        const std::optional<QString> id = settings.identity ? asTextOrNull(settings.identity->value(u"value"_s)) : std::nullopt;
        // Without an identifier in the answer, the one found earlier stays.
        if (id) {
            m_peppolId = id;
            Q_EMIT changed();
        }
    } catch (...) {
        if (!alive)
            co_return;
    }
    Q_EMIT peppolLoaded();
}

void ProfileEditPageState::deleteAccount()
{
    doDeleteAccount();
}

QCoro::Task<> ProfileEditPageState::doDeleteAccount()
{
    PageContext* context = this->context();
    if (!context)
        co_return;
    const Guard alive = guard();
    // Copied before the modal opens: a lookup that ends meanwhile must not make the request differ
    // from what the user was shown.
    const std::optional<QString> peppol = m_peppolId;
    // Owned by the page, so it is deleted with it if the page goes first; otherwise deleteLater()
    // below removes it.
    auto* form = new ProfileDeletionForm(peppol.value_or(QString()), this);
    ZvModalOptions modal;
    modal.content = QUrl(u"qrc:/Orvantis/Profile/ProfileDeleteAccount.qml"_s);
    modal.properties = { { u"form"_s, QVariant::fromValue(static_cast<QObject*>(form)) } };
    modal.title = u"Confirmer la suppression"_s;
    modal.subtitle = u"Supprimer le compte"_s;
    modal.icon = u"fa-solid fa-triangle-exclamation"_s;
    modal.size = ZvModalSize::Sm;
    ZvModalRequest* request = context->overlays().openModal(modal);
    // The form can be deleted during the wait, so it is reached through a pointer that then
    // becomes null.
    QPointer<ProfileDeletionForm> formGuard(form);
    Q_EMIT deletionOpened(form);
    const QVariant result = co_await awaitZvOverlay(request);
    if (!alive)
        co_return;
    // The password leaves the form at once; the form goes with the modal.
    const QString password = formGuard ? formGuard->password() : QString();
    // Falls back to true, the form's own starting value, when the form is already gone.
    const bool deletePeppol = formGuard ? formGuard->deletePeppol() : true;
    if (formGuard)
        formGuard->deleteLater();
    // Only a real boolean true confirms. toBool() alone would also take most non-empty strings as
    // a yes.
    if (!(result.typeId() == QMetaType::Bool && result.toBool())) {
        Q_EMIT deletionFinished();
        co_return;
    }
    if (password.isEmpty()) {
        toast(zvTr(u"Mot de passe actuel invalide."_s), ZvToasts::Error);
        Q_EMIT deletionFinished();
        co_return;
    }
    QJsonObject body { { u"current_password"_s, password } };
    // The key is sent only when an identifier was known as the modal opened; otherwise the body
    // has just the password.
    if (peppol)
        body.insert(u"delete_peppol"_s, deletePeppol);
    Repositories* repos = repositories();
    const std::optional<ApiAck> ack = co_await act([repos, body] { return repos->auth.deleteAccount(body); }, zvTr(u"Suppression impossible."_s),
        { .name = u"delete"_s, .success = zvTr(u"Compte supprimé."_s) });
    if (!alive)
        co_return;
    // Emitted for success and failure alike, and before the session is ended below.
    Q_EMIT deletionFinished();
    if (!ack)
        co_return;
    if (AppSession* session = this->session())
        co_await session->expire();
}

// ---- notifications tab ----------------------------------------------------------------------------

void ProfileEditPageState::buildNotifications()
{
    // Built from the first loaded user; afterwards the page keeps what was saved, so a tab shown again shows it.
    if (m_notificationsBuilt || !m_profile)
        return;
    m_notificationsBuilt = true;
    // A switch the user's data lacks counts as on.
    for (const QString& key : notificationKeys())
        m_notifications.insert(key, asBool(m_profile->user.raw.value(key), true));
    // The loaded switches are the first saved state, to which a refused request returns.
    m_notificationsSaved = m_notifications;
    Q_EMIT notificationsChanged();
}

QVariantMap ProfileEditPageState::notificationPrefs() const
{
    return m_notifications.toVariantMap();
}

QString ProfileEditPageState::groupCount(const QStringList& keys) const
{
    int on = 0;
    // Absent keys count as on, as they do when loaded: four keys with one off give 3 / 4.
    for (const QString& key : keys)
        on += m_notifications.value(key).toBool(true) ? 1 : 0;
    return zvTr(u"{on} / {total} activée(s)"_s, { { u"on"_s, on }, { u"total"_s, keys.size() } });
}

void ProfileEditPageState::toggleNotification(const QString& key, bool value)
{
    if (!notificationKeys().contains(key))
        return;
    m_notifications.insert(key, value);
    // Only the key is queued, once; its value is read when the request is built. A switch flipped
    // twice during a request goes out once, with its last value.
    if (!m_notificationsPending.contains(key))
        m_notificationsPending.append(key);
    Q_EMIT notificationsChanged();
    // One request at a time: a change made meanwhile goes out with the latest map after the answer.
    if (!m_notificationsSending)
        sendNotifications();
}

QCoro::Task<> ProfileEditPageState::sendNotifications()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard alive = guard();
    m_notificationsSending = true;
    while (!m_notificationsPending.isEmpty()) {
        // The queue is emptied before the wait, so keys found in it after the answer were toggled
        // during this request.
        const QStringList batch = m_notificationsPending;
        m_notificationsPending.clear();
        QJsonObject map;
        for (const QString& key : notificationKeys())
            map.insert(key, m_notifications.value(key).toBool(true));
        const std::optional<ApiAck> ack = co_await act(
            [repos, map] { return repos->notifications.updatePreferences(map); }, QString(), { .name = u"notifications"_s, .success = zvTr(u"Enregistré"_s) });
        if (!alive)
            co_return;
        if (ack) {
            // The map that was sent is recorded, not m_notifications, which may have changed
            // since.
            m_notificationsSaved = map;
            continue;
        }
        // The switches of this request go back to what was saved, unless changed again since.
        for (const QString& key : batch) {
            // If "new_order" is turned off and the request fails, it goes back to on. If it was
            // toggled again meanwhile, it is left alone and the next round sends it.
            if (!m_notificationsPending.contains(key))
                m_notifications.insert(key, m_notificationsSaved.value(key).toBool(true));
        }
        Q_EMIT notificationsChanged();
    }
    // Nothing waits between the last test of the queue and this line, so a later toggle finds the
    // flag cleared and starts a new run.
    m_notificationsSending = false;
    Q_EMIT notificationsIdle();
}

QObject* ProfileEditPageState::themeController() const
{
    return ZvTheme::instance()->controller();
}

void ProfileEditPageState::openWebProfile()
{
    openUrl(WebBase::url() + u"/profile/edit?tab=security"_s);
}

#include "moc_profile_edit_page_state.cpp"
