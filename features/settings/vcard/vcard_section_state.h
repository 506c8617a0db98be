#pragma once

#include "app/pages/page_state.h"
#include "data/models/user_profile.h"
#include "data/models/vcard_settings.h"
#include "features/settings/shop_settings_controller.h"
#include "vcard_values.h"

#include <QJsonObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QTimer;

/**
 * The business card section: the card settings read with the user's profile, edited on a copy against the values
 * last loaded or saved, saved whole on demand; the contact the preview shows is assembled from the profile, the
 * shop being edited and the avatar.
 */
class VCardSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShopSettingsController* controller READ controller WRITE setController NOTIFY changed)
    Q_PROPERTY(QString avatarUrl READ avatarUrl WRITE setAvatarUrl NOTIFY changed)
    Q_PROPERTY(bool hasCard READ hasCard NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(bool copied READ copied NOTIFY changed)
    Q_PROPERTY(bool dirty READ dirty NOTIFY changed)
    Q_PROPERTY(QVariantMap values READ values NOTIFY changed)
    Q_PROPERTY(QString theme READ theme NOTIFY changed)
    Q_PROPERTY(QString cardUrl READ cardUrl NOTIFY changed)
    Q_PROPERTY(QVariantList presets READ presets NOTIFY changed)
    Q_PROPERTY(QVariantList choiceRows READ choiceRows NOTIFY changed)
    Q_PROPERTY(QVariantList toggleRows READ toggleRows NOTIFY changed)
    Q_PROPERTY(QString socialsTitle READ socialsTitle NOTIFY changed)
    Q_PROPERTY(QString socialsText READ socialsText NOTIFY changed)
    Q_PROPERTY(QVariantList socialTiles READ socialTiles NOTIFY changed)
    Q_PROPERTY(QVariantMap contact READ contactValue NOTIFY changed)

public:
    explicit VCardSectionState(QObject* parent = nullptr);
    ~VCardSectionState() override;

    /** The host of the avatar-by-initials service: an avatar there counts as no photo. */
    [[nodiscard]] static QString initialsAvatarHost();

    [[nodiscard]] ShopSettingsController* controller() const { return m_controller; }
    void setController(ShopSettingsController* controller);
    [[nodiscard]] QString avatarUrl() const { return m_avatarUrl; }
    void setAvatarUrl(const QString& url);

    [[nodiscard]] bool hasCard() const { return m_card.has_value(); }
    [[nodiscard]] bool saving() const { return isActing(QStringLiteral("save")); }
    [[nodiscard]] QString status() const { return m_status; }
    [[nodiscard]] bool copied() const { return m_copied; }
    [[nodiscard]] bool dirty() const { return VCard::differs(m_stored, m_current); }
    [[nodiscard]] QVariantMap values() const { return m_current.toVariantMap(); }
    [[nodiscard]] QJsonObject currentValues() const { return m_current; }
    [[nodiscard]] QString theme() const;
    [[nodiscard]] QString cardUrl() const;
    [[nodiscard]] QVariantList presets() const;
    [[nodiscard]] QVariantList choiceRows() const;
    [[nodiscard]] QVariantList toggleRows() const;
    [[nodiscard]] QString socialsTitle() const;
    [[nodiscard]] QString socialsText() const;
    [[nodiscard]] QVariantList socialTiles() const;
    [[nodiscard]] VCard::Contact contact() const;
    [[nodiscard]] QVariantMap contactValue() const { return contact().toVariant(); }

    Q_INVOKABLE void load();
    QCoro::Task<> loadNow();
    Q_INVOKABLE void save();
    QCoro::Task<> saveNow();
    /** The edited values become the stored ones again; nothing is sent. */
    Q_INVOKABLE void reset();
    /** Writes the changed keys into the edited values and clears the status. */
    Q_INVOKABLE void update(const QVariantMap& changes);
    Q_INVOKABLE void choosePreset(int index);
    Q_INVOKABLE void chooseCustom();
    /** A toggle tile's tap: the key becomes the opposite of what the tile shows. */
    Q_INVOKABLE void toggle(const QString& key);
    /** Puts the card's address on the clipboard; "Copié" for 1.6 s. */
    Q_INVOKABLE void copyUrl();

Q_SIGNALS:
    void changed();
    /** The headline and bio fields take the values' texts again (after a load, a save or a reset). */
    void textsReset();

protected:
    void contextReady() override;

private:
    void apply(const QJsonObject& settings);

    ShopSettingsController* m_controller = nullptr;
    QMetaObject::Connection m_follow;
    QString m_avatarUrl;
    std::optional<VCardSettings> m_card;
    std::optional<UserProfile> m_profile;
    QJsonObject m_stored;
    QJsonObject m_current;
    bool m_started = false;
    bool m_copied = false;
    QString m_status;
    QTimer* m_copiedTimer = nullptr;
};
