#pragma once

#include "app/pages/page_state.h"
#include "features/settings/shop_settings_controller.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/**
 * The e-mail signature section: the template and configuration read from the backend, the quick settings saved
 * quietly 500 ms after the last change, the editor's saves, the reset and the copy of the backend's HTML. An
 * answer applies only when no edit and no later save followed its request.
 */
class SignatureSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShopSettingsController* controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(QString templateKey READ templateKey NOTIFY changed)
    Q_PROPERTY(QVariantMap config READ configMap NOTIFY changed)
    Q_PROPERTY(QVariantMap assets READ assetsMap NOTIFY changed)
    Q_PROPERTY(QVariantList catalog READ catalogList NOTIFY changed)
    Q_PROPERTY(QString html READ html NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool dirty READ dirty NOTIFY changed)
    Q_PROPERTY(bool showProfileImage READ showProfileImage NOTIFY changed)
    Q_PROPERTY(QString logoVariant READ logoVariant NOTIFY changed)
    Q_PROPERTY(QString socialStyle READ socialStyle NOTIFY changed)
    Q_PROPERTY(QVariantList templates READ templates CONSTANT)

public:
    static constexpr int kQuickDelayMs = 500;

    explicit SignatureSectionState(QObject* parent = nullptr);
    ~SignatureSectionState() override;

    [[nodiscard]] ShopSettingsController* controller() const { return m_controller; }
    void setController(ShopSettingsController* controller);

    [[nodiscard]] QString templateKey() const { return m_template; }
    [[nodiscard]] const QJsonObject& config() const { return m_config; }
    [[nodiscard]] QVariantMap configMap() const { return m_config.toVariantMap(); }
    [[nodiscard]] const QJsonObject& assets() const { return m_assets; }
    [[nodiscard]] QVariantMap assetsMap() const { return m_assets.toVariantMap(); }
    [[nodiscard]] const QJsonArray& catalog() const { return m_catalog; }
    [[nodiscard]] QVariantList catalogList() const { return m_catalog.toVariantList(); }
    [[nodiscard]] QString html() const { return m_html; }
    [[nodiscard]] bool saving() const { return m_inFlight > 0; }
    [[nodiscard]] bool dirty() const { return m_dirty; }
    [[nodiscard]] bool showProfileImage() const;
    [[nodiscard]] QString logoVariant() const;
    [[nodiscard]] QString socialStyle() const;
    [[nodiscard]] static QVariantList templates();
    [[nodiscard]] bool quickPending() const { return m_quick.isActive(); }
    /** What the local preview draws for a configuration and the assets (the social images on the web front end). */
    Q_INVOKABLE [[nodiscard]] static QVariantMap previewValues(const QVariantMap& config, const QVariantMap& assets);

    Q_INVOKABLE void load();
    QCoro::Task<> loadNow();
    /** A quick change: the template ("template") or one configuration key; saved quietly 500 ms after the last. */
    Q_INVOKABLE void quick(const QString& key, const QVariant& value);
    /** Sends the template and configuration now; true when the backend took them. */
    QCoro::Task<bool> save(bool quiet);
    Q_INVOKABLE void reset();
    QCoro::Task<> resetNow();
    Q_INVOKABLE void copy();
    QCoro::Task<> copyNow();
    /** Opens the editor on a copy of the template and configuration; its "Enregistrer" saves the copy. */
    Q_INVOKABLE void openEditor();
    QCoro::Task<> openEditorNow();
    /** Takes the editor's copy and saves it (what the editor's "Enregistrer" leads to). */
    QCoro::Task<bool> applyDraft(QString templateKey, QJsonObject config);
    Q_INVOKABLE void openCopyPage() const;
    /** The section leaves the screen: a quick change still waiting for its delay is sent now, not dropped. */
    Q_INVOKABLE void leave();

Q_SIGNALS:
    void controllerChanged();
    void changed();

private:
    void apply(const QJsonObject& answer);
    void sendQuick();

    ShopSettingsController* m_controller = nullptr;
    bool m_started = false;
    QJsonObject m_answer;
    QString m_template = QStringLiteral("modern");
    QJsonObject m_config;
    QJsonObject m_assets;
    QJsonArray m_catalog;
    QString m_html;
    bool m_dirty = false;
    bool m_left = false;
    int m_inFlight = 0;
    // Every edit and every save started counts up: an answer applies only when neither moved since its request.
    quint64 m_editSeq = 0;
    quint64 m_saveSeq = 0;
    QTimer m_quick;
};

/** The editor's working copy of the template and configuration; the section decides whether it is kept. */
class SignatureEditorDraft : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString templateKey READ templateKey WRITE setTemplateKey NOTIFY changed)
    Q_PROPERTY(QVariantMap config READ configMap NOTIFY changed)
    Q_PROPERTY(QVariantMap assets READ assetsMap CONSTANT)
    Q_PROPERTY(QVariantList catalog READ catalogList CONSTANT)
    Q_PROPERTY(QVariantList templates READ templates CONSTANT)

public:
    explicit SignatureEditorDraft(QObject* parent = nullptr);
    /** A copy of the configuration whose "socials" keeps only its object items. */
    SignatureEditorDraft(QString templateKey, const QJsonObject& config, QJsonObject assets, QJsonArray catalog, QObject* parent = nullptr);

    [[nodiscard]] QString templateKey() const { return m_template; }
    void setTemplateKey(const QString& key);
    [[nodiscard]] const QJsonObject& config() const { return m_config; }
    [[nodiscard]] QVariantMap configMap() const { return m_config.toVariantMap(); }
    [[nodiscard]] QVariantMap assetsMap() const { return m_assets.toVariantMap(); }
    [[nodiscard]] QVariantList catalogList() const { return m_catalog.toVariantList(); }
    [[nodiscard]] static QVariantList templates() { return SignatureSectionState::templates(); }

    /** Stores a value as it comes (text as typed, booleans as true or false). */
    Q_INVOKABLE void setValue(const QString& key, const QVariant& value);
    /** The configured network of a catalogue entry (its index), or an empty map. */
    Q_INVOKABLE [[nodiscard]] QVariantMap socialFor(int entry) const;
    Q_INVOKABLE void setSocialOn(int entry, bool on);
    Q_INVOKABLE void setSocialUrl(int entry, const QString& url);
    /** The text of a configuration key, empty when absent. */
    Q_INVOKABLE [[nodiscard]] QString text(const QString& key) const;
    Q_INVOKABLE [[nodiscard]] bool flag(const QString& key) const;
    /** A colour key's six digits in upper case (the stored one, or the default), for the colour inputs. */
    Q_INVOKABLE [[nodiscard]] QString colourDigits(const QString& key, const QString& fallback) const;
    /** The swatch of typed digits: the colour when they are six hexadecimal digits, else neutral grey. */
    Q_INVOKABLE [[nodiscard]] static QColor swatch(const QString& digits);

Q_SIGNALS:
    void changed();

private:
    QString m_template;
    QJsonObject m_config;
    QJsonObject m_assets;
    QJsonArray m_catalog;
};

/** The values the signature preview draws, recomputed whenever the configuration or the assets change. */
class SignaturePreviewValues : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap config READ config WRITE setConfig NOTIFY changed)
    Q_PROPERTY(QVariantMap assets READ assets WRITE setAssets NOTIFY changed)
    Q_PROPERTY(QVariantMap values READ values NOTIFY changed)

public:
    explicit SignaturePreviewValues(QObject* parent = nullptr);

    [[nodiscard]] QVariantMap config() const { return m_config; }
    void setConfig(const QVariantMap& config);
    [[nodiscard]] QVariantMap assets() const { return m_assets; }
    void setAssets(const QVariantMap& assets);
    [[nodiscard]] QVariantMap values() const { return m_values; }

Q_SIGNALS:
    void changed();

private:
    void update();

    QVariantMap m_config;
    QVariantMap m_assets;
    QVariantMap m_values;
};
