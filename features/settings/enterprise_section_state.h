/*
 * Declares the QML-facing state of the enterprise section, whose properties all share one notify
 * signal. Static functions derive the enterprise number and the Peppol identifier from the VAT
 * number, and the property getters combine them with the register record and the results of two
 * asynchronous checks. Each check has its own loading flag, result and failure member, so one can
 * run, fail or be repeated without disturbing the other.
 */
#pragma once

#include "app/pages/page_state.h"
#include "data/models/vies_result.h"
#include "peppol_network_lookup.h"

#include <QJsonObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class ShopSettingsController;

/**
 * The enterprise section of the shop settings: the shop's register record, the VIES check of its VAT number and
 * the live lookup of its Peppol identifier, read into the panels' rows. It changes no setting.
 */
class EnterpriseSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShopSettingsController* controller READ controller WRITE setController NOTIFY changed)
    Q_PROPERTY(bool viesLoading READ viesLoading NOTIFY changed)
    Q_PROPERTY(bool viesFailed READ viesFailed NOTIFY changed)
    Q_PROPERTY(bool peppolLoading READ peppolLoading NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString vat READ vat NOTIFY changed)
    Q_PROPERTY(QString kbo READ kbo NOTIFY changed)
    Q_PROPERTY(QString peppolId READ peppolId NOTIFY changed)
    Q_PROPERTY(bool hasRegister READ hasRegister NOTIFY changed)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY changed)
    Q_PROPERTY(QVariant statusValid READ statusValid NOTIFY changed)
    Q_PROPERTY(bool statusLoading READ statusLoading NOTIFY changed)
    Q_PROPERTY(QVariantList denominations READ denominations NOTIFY changed)
    Q_PROPERTY(QVariantMap address READ address NOTIFY changed)
    Q_PROPERTY(QVariantList contacts READ contacts NOTIFY changed)
    Q_PROPERTY(QVariantList naceRows READ naceRows NOTIFY changed)
    Q_PROPERTY(QVariantList establishments READ establishments NOTIFY changed)
    Q_PROPERTY(QString footnote READ footnote NOTIFY changed)
    Q_PROPERTY(QString peppolStatusLabel READ peppolStatusLabel NOTIFY changed)
    Q_PROPERTY(bool peppolRegistered READ peppolRegistered NOTIFY changed)
    Q_PROPERTY(QString peppolError READ peppolErrorText NOTIFY changed)
    Q_PROPERTY(bool hasPeppolStatus READ hasPeppolStatus NOTIFY changed)
    Q_PROPERTY(QVariantList peppolRows READ peppolRows NOTIFY changed)
    Q_PROPERTY(QStringList peppolDocumentTypes READ peppolDocumentTypes NOTIFY changed)
    Q_PROPERTY(QString peppolCheckedLine READ peppolCheckedLine NOTIFY changed)

public:
    explicit EnterpriseSectionState(QObject* parent = nullptr);

    // The derived numbers.
    /** The VAT number without blanks, dots and hyphens, upper-cased, with "BE" in front when it has no two-letter prefix. */
    [[nodiscard]] static QString vatOf(const QString& typed);
    // Keeps the digits of an already normalised VAT number without padding them; kboFormatted()
    // and peppolIdOf() pad to ten digits themselves.
    [[nodiscard]] static QString kboOf(const QString& vat);
    /** The enterprise number padded to ten digits as 0123.456.789; more than ten digits unchanged. */
    [[nodiscard]] static QString kboFormatted(const QString& kbo);
    /** "peppol_full_id" with "::" read as ":", else "0208:" and the padded enterprise number, else empty. */
    [[nodiscard]] static QString peppolIdOf(const QString& fullId, const QString& kbo);
    /** The register's public search page for the enterprise number. */
    [[nodiscard]] static QString registerSearchAddress(const QString& kbo);

    [[nodiscard]] ShopSettingsController* controller() const { return m_controller; }
    // Also starts the first checks if the context is already there; null is accepted and empties
    // the rows that depend on the controller.
    void setController(ShopSettingsController* controller);

    [[nodiscard]] bool viesLoading() const { return m_viesLoading; }
    [[nodiscard]] bool viesFailed() const { return m_viesFailed; }
    [[nodiscard]] bool peppolLoading() const { return m_peppolLoading; }
    // True until both checks have ended, and so true from construction on, because both flags
    // start set.
    [[nodiscard]] bool busy() const { return m_viesLoading || m_peppolLoading; }
    [[nodiscard]] QString vat() const;
    [[nodiscard]] QString kbo() const { return kboOf(vat()); }
    [[nodiscard]] QString peppolId() const;
    [[nodiscard]] bool hasRegister() const { return registerRecord().has_value(); }
    [[nodiscard]] QVariantList tiles() const;
    [[nodiscard]] QString statusLabel() const;
    [[nodiscard]] QVariant statusValid() const;
    // A register record already supplies data, so a running VIES check counts as loading only
    // without one.
    [[nodiscard]] bool statusLoading() const { return !hasRegister() && m_viesLoading; }
    [[nodiscard]] QVariantList denominations() const;
    [[nodiscard]] QVariantMap address() const;
    [[nodiscard]] QVariantList contacts() const;
    [[nodiscard]] QVariantList naceRows() const;
    [[nodiscard]] QVariantList establishments() const;
    [[nodiscard]] QString footnote() const;
    [[nodiscard]] QString peppolStatusLabel() const;
    // False also means that no status has arrived yet; hasPeppolStatus() tells the two apart.
    [[nodiscard]] bool peppolRegistered() const { return m_peppolStatus && m_peppolStatus->registered; }
    [[nodiscard]] QString peppolErrorText() const { return m_peppolError.value_or(QString()); }
    [[nodiscard]] bool hasPeppolStatus() const { return m_peppolStatus.has_value(); }
    [[nodiscard]] QVariantList peppolRows() const;
    [[nodiscard]] QStringList peppolDocumentTypes() const { return m_peppolStatus ? m_peppolStatus->documentTypes : QStringList(); }
    [[nodiscard]] QString peppolCheckedLine() const;

    /** Both checks together; the section's first showing and its refresh button. */
    Q_INVOKABLE void refresh();
    // The awaitable form of refresh(): it completes once both checks have ended, whether they
    // succeeded or not.
    QCoro::Task<> refreshNow();
    // Repeats only the Peppol check and leaves the VIES result and its flags as they are.
    Q_INVOKABLE void recheckPeppol();
    Q_INVOKABLE void openRegister() const;
    Q_INVOKABLE void copyPeppolId() const;

Q_SIGNALS:
    // The notify signal of every property: a change to any member behind a getter has to be
    // followed by it, or QML keeps showing the old value.
    void changed();

protected:
    // The context can arrive before or after the controller, so both places call maybeStart().
    void contextReady() override { maybeStart(); }

private:
    void maybeStart();
    [[nodiscard]] std::optional<QJsonObject> registerRecord() const;
    QCoro::Task<> loadVies();
    QCoro::Task<> loadPeppol();

    // Borrowed from the caller and never deleted here; it has to stay valid while it is set.
    ShopSettingsController* m_controller = nullptr;
    // The link to the current controller's changed signal, kept so that setController() can cut
    // exactly that one.
    QMetaObject::Connection m_follow;
    bool m_started = false;
    // Set from the start, so the first showing reads as loading instead of as an empty result.
    bool m_viesLoading = true;
    bool m_viesFailed = false;
    // The last successful answer; a failed check sets m_viesFailed and keeps this value.
    std::optional<ViesResult> m_vies;
    bool m_peppolLoading = true;
    std::optional<PeppolNetworkStatus> m_peppolStatus;
    // Reset when a check starts and set when it fails, so it describes the latest check, while
    // m_peppolStatus may come from an earlier one.
    std::optional<QString> m_peppolError;
};
