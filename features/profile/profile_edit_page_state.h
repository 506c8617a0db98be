#pragma once

#include "app/demo/demo_handle_registration.h"
#include "app/pages/page_state.h"
#include "data/models/country.h"
#include "data/models/shop_options.h"
#include "data/models/user_profile.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class DemoController;
class OpenFileDialog;

/** The profile page's tour handle: shows a tab of the page on the tour's behalf. */
class ProfileDemoHandle : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    std::function<void(const QString&)> showTabSlot;
    /** Shows the tab; nothing for an unknown id or the tab already shown. */
    void showTab(const QString& id) const
    {
        if (showTabSlot)
            showTabSlot(id);
    }
};

/** What the account deletion modal edits while it is open: the current password and the Peppol choice. */
class ProfileDeletionForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile page opens the deletion form.")
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY changed)
    Q_PROPERTY(bool deletePeppol READ deletePeppol WRITE setDeletePeppol NOTIFY changed)
    Q_PROPERTY(QString peppolId READ peppolId CONSTANT)

public:
    explicit ProfileDeletionForm(QString peppolId, QObject* parent = nullptr)
        : QObject(parent)
        , m_peppolId(std::move(peppolId))
    {
    }
    [[nodiscard]] QString password() const { return m_password; }
    void setPassword(const QString& text)
    {
        if (text == m_password)
            return;
        m_password = text;
        Q_EMIT changed();
    }
    [[nodiscard]] bool deletePeppol() const { return m_deletePeppol; }
    void setDeletePeppol(bool value)
    {
        if (value == m_deletePeppol)
            return;
        m_deletePeppol = value;
        Q_EMIT changed();
    }
    [[nodiscard]] QString peppolId() const { return m_peppolId; }

Q_SIGNALS:
    void changed();

private:
    QString m_password;
    bool m_deletePeppol = true;
    QString m_peppolId;
};

/**
 * The user's profile page ("/profile/edit"): the loaded profile with its options and countries, the working copy of
 * the sixteen editable keys with its change test and save, the avatar upload, the tab shown, the notification
 * switches saved one request at a time, and the account deletion. Every load carries a generation: of overlapping
 * loads only the newest is applied.
 */
class ProfileEditPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The tab asked for by the route's "tab"; read once, when the page starts. */
    Q_PROPERTY(QString initialTab READ initialTab WRITE setInitialTab NOTIFY tabChanged)
    Q_PROPERTY(QString tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(QObject* demoController READ demoController WRITE setDemoController NOTIFY demoControllerChanged)
    /** "loading", "ready" or "error". */
    Q_PROPERTY(QString mode READ mode NOTIFY changed)
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(bool emailVerified READ emailVerified NOTIFY changed)
    Q_PROPERTY(QString avatarPath READ avatarPath NOTIFY changed)
    Q_PROPERTY(QVariant user READ userValue NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool uploading READ uploading NOTIFY changed)
    /** The avatar's share sent, 0 to 1; -1 when no upload runs. */
    Q_PROPERTY(double uploadProgress READ uploadProgress NOTIFY changed)
    Q_PROPERTY(bool dirty READ dirty NOTIFY workingChanged)
    Q_PROPERTY(QVariantMap working READ working NOTIFY workingChanged)
    /** A count that grows whenever the working copy is replaced as a whole (a cancel, a load): inputs show it again. */
    Q_PROPERTY(int resetCounter READ resetCounter NOTIFY workingChanged)
    Q_PROPERTY(QVariantList countries READ countries NOTIFY changed)
    Q_PROPERTY(bool optionsLoaded READ optionsLoaded NOTIFY changed)
    Q_PROPERTY(QVariantList languages READ languages NOTIFY changed)
    Q_PROPERTY(QVariantList timezones READ timezones NOTIFY changed)
    Q_PROPERTY(QVariantList dateFormats READ dateFormats NOTIFY changed)
    Q_PROPERTY(QVariantList timeFormats READ timeFormats NOTIFY changed)
    /** The shops of the business card choice: {id, name, picture}. */
    Q_PROPERTY(QVariantList shops READ shops NOTIFY changed)
    Q_PROPERTY(QString peppolId READ peppolId NOTIFY changed)
    /** The notification switches as last saved or chosen: key → bool. */
    Q_PROPERTY(QVariantMap notificationPrefs READ notificationPrefs NOTIFY notificationsChanged)
    /** The application's theme controller (its "mode" and "setModeFromUi"), the one the whole interface follows. */
    Q_PROPERTY(QObject* themeController READ themeController CONSTANT)

public:
    explicit ProfileEditPageState(QObject* parent = nullptr);
    ~ProfileEditPageState() override;

    static const QStringList& profileKeys();
    static const QStringList& tabIds();
    /** The notification keys in display order. */
    static const QStringList& notificationKeys();
    /** The text a value is compared by: null and absent count as the empty text. */
    [[nodiscard]] static QString textForm(const QJsonValue& value);
    /** The dial code of a country code ("+32" for any code not listed). */
    [[nodiscard]] static QString dialCodeFor(const QString& countryCode);
    [[nodiscard]] static bool usernameOk(const QString& username);
    /** The largest avatar sent, in bytes. */
    static constexpr qint64 kAvatarLimit = 5 * 1024 * 1024;

    [[nodiscard]] QString initialTab() const { return m_initialTab; }
    void setInitialTab(const QString& id);
    [[nodiscard]] QString tab() const { return m_tab; }
    void setTab(const QString& id);
    [[nodiscard]] QObject* demoController() const;
    void setDemoController(QObject* controller);
    [[nodiscard]] QString mode() const;
    [[nodiscard]] bool hasUser() const { return m_profile.has_value(); }
    [[nodiscard]] const std::optional<UserProfile>& profile() const { return m_profile; }
    [[nodiscard]] QString displayName() const { return m_profile ? m_profile->user.displayName() : QString(); }
    [[nodiscard]] QString email() const { return m_profile ? m_profile->user.email : QString(); }
    [[nodiscard]] bool emailVerified() const;
    [[nodiscard]] QString avatarPath() const;
    [[nodiscard]] QVariant userValue() const;
    [[nodiscard]] bool saving() const { return isActing(QStringLiteral("save")); }
    [[nodiscard]] bool uploading() const { return isActing(QStringLiteral("upload")); }
    [[nodiscard]] double uploadProgress() const { return m_progress; }
    [[nodiscard]] bool dirty() const { return !changedPayload().isEmpty(); }
    [[nodiscard]] QVariantMap working() const { return m_working.toVariantMap(); }
    [[nodiscard]] const QJsonObject& workingJson() const { return m_working; }
    [[nodiscard]] int resetCounter() const { return m_resets; }
    [[nodiscard]] QVariantList countries() const;
    [[nodiscard]] bool optionsLoaded() const { return m_options.has_value(); }
    [[nodiscard]] QVariantList languages() const;
    [[nodiscard]] QVariantList timezones() const;
    [[nodiscard]] QVariantList dateFormats() const;
    [[nodiscard]] QVariantList timeFormats() const;
    [[nodiscard]] QVariantList shops() const;
    [[nodiscard]] QString peppolId() const { return m_peppolId.value_or(QString()); }
    [[nodiscard]] QVariantMap notificationPrefs() const;
    [[nodiscard]] QObject* themeController() const;
    /** The keys that differ from the loaded values, in key order, with the working values as held. */
    [[nodiscard]] QJsonObject changedPayload() const;

    [[nodiscard]] ProfileDemoHandle* demoHandle() const { return m_demoHandle; }

    Q_INVOKABLE void set(const QString& key, const QVariant& value);
    /** The working value's text (the empty text for null). */
    Q_INVOKABLE QString text(const QString& key) const;
    Q_INVOKABLE void reload();
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void uploadAvatar();

    // The personal tab.
    /** The dial code of the selected country ("+32" without one). */
    Q_INVOKABLE QString dialCode() const;
    /** The selected country's code in lower case, "be" without one. */
    Q_INVOKABLE QString flagCode() const;
    /** What the phone input shows of the stored number. */
    Q_INVOKABLE QString phoneInput() const;
    /** Stores what the phone input holds. */
    Q_INVOKABLE void setPhoneInput(const QString& text);
    Q_INVOKABLE void setUsername(const QString& text);
    /** Whether the working username follows the rule (it informs only: nothing is refused). */
    Q_INVOKABLE bool usernameValid() const { return usernameOk(text(QStringLiteral("username"))); }
    /** The working "country_id" when a listed country has it, else -1. */
    Q_INVOKABLE qint64 countryValue() const;
    /** The working birth date, or null. */
    Q_INVOKABLE QVariant birthDate() const;

    // The preferences tab.
    /** The working value of the key when one option of the list has that id, else -1. */
    Q_INVOKABLE qint64 optionValue(const QString& key) const;
    /** The working "vcard_shop_id" when one of the shops has it, else 0. */
    Q_INVOKABLE qint64 vcardShopValue() const;
    Q_INVOKABLE void setVcardShop(qint64 id);
    Q_INVOKABLE bool vcardSearchable() const { return shopList().size() >= 7; }
    Q_INVOKABLE void deleteAccount();

    // The notifications tab.
    Q_INVOKABLE void toggleNotification(const QString& key, bool value);
    /** "n / m activée(s)" of a group's keys. */
    Q_INVOKABLE QString groupCount(const QStringList& keys) const;

    /** The web front end's security page, in the system browser. */
    Q_INVOKABLE void openWebProfile();

Q_SIGNALS:
    void changed();
    void tabChanged();
    void workingChanged();
    void notificationsChanged();
    void demoControllerChanged();
    /** A profile load ended, applied or dropped. */
    void loaded();
    void saveFinished();
    void uploadFinished();
    void peppolLoaded();
    /** The deletion modal opened with its form (tests fill it here). */
    void deletionOpened(ProfileDeletionForm* form);
    void deletionFinished();
    /** The notification requests under way all ended. */
    void notificationsIdle();

protected:
    void contextReady() override;

private:
    QCoro::Task<> load();
    QCoro::Task<> doSave();
    QCoro::Task<> doUpload();
    QCoro::Task<> doLoadPeppol();
    QCoro::Task<> doDeleteAccount();
    QCoro::Task<> sendNotifications();
    void resetWorking();
    void showTabFromTour(const QString& id);
    /** Looks up the Peppol identifier of the user's only shop each time the preferences tab comes to show. */
    void followPreferencesTab();
    void registerHandle();
    [[nodiscard]] QList<Shop> shopList() const;
    [[nodiscard]] std::optional<Country> selectedCountry() const;
    [[nodiscard]] const QList<NamedOption>* optionList(const QString& key) const;
    void buildNotifications();

    bool m_preferencesShown = false;
    QString m_initialTab;
    bool m_initialTabTaken = false;
    QString m_tab = QStringLiteral("personal");
    std::optional<UserProfile> m_profile;
    std::optional<ShopOptions> m_options;
    QList<Country> m_countries;
    QJsonObject m_loaded;
    QJsonObject m_working;
    int m_resets = 0;
    double m_progress = -1;
    std::optional<QString> m_peppolId;
    // The switches as shown; the map last saved; whether a request runs and whether another must follow it.
    QJsonObject m_notifications;
    QJsonObject m_notificationsSaved;
    bool m_notificationsBuilt = false;
    bool m_notificationsSending = false;
    QStringList m_notificationsPending;
    QPointer<DemoController> m_demo;
    ProfileDemoHandle* m_demoHandle = nullptr;
    DemoHandleRegistration m_registration { QLatin1StringView("profile.page") };
};
