#pragma once

#include "app/pages/page_state.h"
#include "data/models/peppol_settings.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class OpenFileDialog;
class ShopSettingsController;

/**
 * The shop's Peppol identity in the settings: the loaded Peppol settings read into the banners and cards, the automatic
 * import switches with their save, and the two requests (an identity, optionally with the register extract as a PDF,
 * and its deletion), each through its modal form.
 */
class PeppolSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShopSettingsController* controller READ controller WRITE setController NOTIFY changed)
    Q_PROPERTY(bool hasIdentity READ hasIdentity NOTIFY changed)
    Q_PROPERTY(bool reviewPending READ reviewPending NOTIFY changed)
    Q_PROPERTY(bool deletePending READ deletePending NOTIFY changed)
    Q_PROPERTY(QString pendingSince READ pendingSince NOTIFY changed)
    Q_PROPERTY(bool missingVat READ missingVat NOTIFY changed)
    Q_PROPERTY(QString identifier READ identifier NOTIFY changed)
    Q_PROPERTY(QString activeSince READ activeSince NOTIFY changed)
    Q_PROPERTY(bool french READ french NOTIFY changed)
    Q_PROPERTY(bool autoSend READ autoSend NOTIFY changed)
    Q_PROPERTY(bool incomingEnabled READ incomingEnabled NOTIFY changed)
    Q_PROPERTY(bool incomingSwitch READ incomingSwitch NOTIFY changed)
    Q_PROPERTY(bool receptionEnabled READ receptionEnabled NOTIFY changed)
    Q_PROPERTY(QStringList receivableChips READ receivableChips NOTIFY changed)
    Q_PROPERTY(bool autoImportOn READ autoImportOn WRITE setAutoImportOn NOTIFY changed)
    Q_PROPERTY(bool notifyEmailOn READ notifyEmailOn WRITE setNotifyEmailOn NOTIFY changed)
    Q_PROPERTY(bool savingAutoImport READ savingAutoImport NOTIFY changed)
    Q_PROPERTY(QString autoImportNote READ autoImportNote NOTIFY changed)
    Q_PROPERTY(bool autoImportDirty READ autoImportDirty NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    Q_PROPERTY(qreal sendProgress READ sendProgress NOTIFY changed)
    Q_PROPERTY(QVariantList companyInfo READ companyInfo NOTIFY changed)
    Q_PROPERTY(bool hasFormFile READ hasFormFile NOTIFY formChanged)
    Q_PROPERTY(QString formFileName READ formFileName NOTIFY formChanged)
    Q_PROPERTY(QString formFileSize READ formFileSize NOTIFY formChanged)
    Q_PROPERTY(bool picking READ picking NOTIFY formChanged)

public:
    /** The largest register extract accepted: 5 MB. */
    static constexpr qint64 kMaxPdfBytes = 5 * 1024 * 1024;

    explicit PeppolSectionState(QObject* parent = nullptr);
    ~PeppolSectionState() override;

    /** "{p1} Ko" with the kilobytes rounded, halves up. */
    [[nodiscard]] static QString sizeText(qint64 bytes);
    /** The address line: address; postcode and city; country; empty parts left out, joined by ", ". */
    [[nodiscard]] static QString addressLine(const QString& address, const QString& postcode, const QString& city, const QString& country);
    /** The chips of the receivable document kinds, in their fixed order (an element as text, or an object's "code"). */
    [[nodiscard]] static QStringList chipsOf(const QJsonValue& receivable);

    [[nodiscard]] ShopSettingsController* controller() const { return m_controller; }
    void setController(ShopSettingsController* controller);

    [[nodiscard]] bool hasIdentity() const { return identity().has_value(); }
    [[nodiscard]] bool reviewPending() const { return pending().has_value() && !deletePending(); }
    [[nodiscard]] bool deletePending() const;
    [[nodiscard]] QString pendingSince() const;
    [[nodiscard]] bool missingVat() const;
    [[nodiscard]] QString identifier() const;
    [[nodiscard]] QString activeSince() const;
    [[nodiscard]] bool french() const;
    [[nodiscard]] bool autoSend() const;
    [[nodiscard]] bool incomingEnabled() const;
    [[nodiscard]] bool incomingSwitch() const;
    [[nodiscard]] bool receptionEnabled() const;
    [[nodiscard]] QStringList receivableChips() const;
    [[nodiscard]] bool autoImportOn() const { return m_autoImportOn; }
    void setAutoImportOn(bool on);
    [[nodiscard]] bool notifyEmailOn() const { return m_notifyEmailOn; }
    void setNotifyEmailOn(bool on);
    [[nodiscard]] bool savingAutoImport() const { return isActing(QStringLiteral("autoImport")); }
    [[nodiscard]] QString autoImportNote() const { return m_autoImportNote; }
    [[nodiscard]] bool autoImportDirty() const;
    [[nodiscard]] bool sending() const { return isActing(QStringLiteral("generate")); }
    [[nodiscard]] qreal sendProgress() const { return m_sendProgress; }
    [[nodiscard]] QVariantList companyInfo() const;
    [[nodiscard]] bool hasFormFile() const { return m_formFile.has_value(); }
    [[nodiscard]] QString formFileName() const { return m_formFileName; }
    [[nodiscard]] QString formFileSize() const { return m_formFile ? sizeText(m_formFile->size()) : QString(); }
    [[nodiscard]] bool picking() const { return m_picking; }

    /** Loads the settings again (the error view's retry); the first load starts once the context and the controller are there. */
    Q_INVOKABLE void load();
    QCoro::Task<> loadNow();
    Q_INVOKABLE void saveAutoImport();
    QCoro::Task<> saveAutoImportNow();
    Q_INVOKABLE void generate();
    QCoro::Task<> generateNow();
    Q_INVOKABLE void deleteAccount();
    QCoro::Task<> deleteAccountNow();
    /** The registration form's file: chosen, size-checked before it is read, read off the UI thread. */
    Q_INVOKABLE void pickFile();
    QCoro::Task<> pickFileNow();
    Q_INVOKABLE void clearFile();
    Q_INVOKABLE void copyIdentifier() const;
    Q_INVOKABLE void openMyEnterprise() const;
    Q_INVOKABLE void openDocumentation() const;

Q_SIGNALS:
    void changed();
    void formChanged();

protected:
    void contextReady() override { start(); }

private:
    [[nodiscard]] std::optional<QJsonObject> identity() const;
    [[nodiscard]] std::optional<QJsonObject> pending() const;
    void start();
    void resetForm();

    ShopSettingsController* m_controller = nullptr;
    bool m_started = false;
    std::optional<PeppolSettings> m_settings;
    bool m_autoImportOn = false;
    bool m_notifyEmailOn = false;
    QString m_autoImportNote;
    qreal m_sendProgress = -1;
    bool m_deleting = false;
    bool m_formOpen = false;
    bool m_picking = false;
    std::optional<QByteArray> m_formFile;
    QString m_formFileName;
};
