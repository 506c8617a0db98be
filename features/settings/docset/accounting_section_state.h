#pragma once

#include "app/pages/page_state.h"
#include "data/models/beneficiary.h"
#include "data/models/fiduciary.h"
#include "data/models/integration.h"

#include <QJsonObject>
#include <QList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class ShopSettingsController;

/**
 * The accounting section of the shop settings: the accounting offices linked to the shop (link through a search,
 * default office, unlink), the channels that send its documents to accounting software (automatic sending, UBL
 * attachment, sending now) and the users who receive the office's messages. Each of the three lists loads on its own:
 * one that fails shows as empty.
 */
class AccountingSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShopSettingsController* controller READ controller WRITE setController NOTIFY changed)
    Q_PROPERTY(QVariantList offices READ officeList NOTIFY changed)
    Q_PROPERTY(QVariantList integrations READ integrationList NOTIFY changed)
    Q_PROPERTY(QVariantList contacts READ contactList NOTIFY changed)

public:
    explicit AccountingSectionState(QObject* parent = nullptr);

    /** The access granted to an office when it is linked: every right. */
    [[nodiscard]] static QJsonObject fullAccess();
    /** The body of a channel's settings save: its whole configuration with the one change laid over it. */
    [[nodiscard]] static QJsonObject configBody(const AccountingIntegrationConfig& config, const QJsonObject& change);

    [[nodiscard]] ShopSettingsController* controller() const { return m_controller; }
    void setController(ShopSettingsController* controller);
    [[nodiscard]] qint64 shopId() const;
    [[nodiscard]] const QList<AccountingIntegration>& integrations() const { return m_integrations; }
    [[nodiscard]] const std::optional<ShopAccountingLinks>& links() const { return m_links; }
    [[nodiscard]] const QList<AccountantContact>& contacts() const { return m_contacts; }
    [[nodiscard]] QVariantList officeList() const;
    [[nodiscard]] QVariantList integrationList() const;
    [[nodiscard]] QVariantList contactList() const;

    Q_INVOKABLE void load();
    QCoro::Task<> loadNow();
    /** Opens the office search; the chosen office is linked with every right. */
    Q_INVOKABLE void linkOffice();
    QCoro::Task<> linkOfficeNow();
    /** Links a chosen office (the search modal's answer). */
    QCoro::Task<> linkChosen(FiduciarySearchResult office);
    Q_INVOKABLE void setDefaultOffice(qint64 officeId);
    QCoro::Task<> setDefaultOfficeNow(qint64 officeId);
    Q_INVOKABLE void unlinkOffice(qint64 officeId);
    QCoro::Task<> unlinkOfficeNow(qint64 officeId);
    Q_INVOKABLE void toggleContact(qint64 userId);
    QCoro::Task<> toggleContactNow(qint64 userId);
    /** Saves one key of a channel's configuration ("auto_send_enabled", "include_xml"). */
    Q_INVOKABLE void saveConfig(qint64 integrationId, const QString& key, const QVariant& value);
    QCoro::Task<> saveConfigNow(qint64 integrationId, QJsonObject change);
    Q_INVOKABLE void sendAll(qint64 integrationId);
    QCoro::Task<> sendAllNow(qint64 integrationId);

Q_SIGNALS:
    void changed();

protected:
    void contextReady() override;

private:
    ShopSettingsController* m_controller = nullptr;
    bool m_started = false;
    QList<AccountingIntegration> m_integrations;
    std::optional<ShopAccountingLinks> m_links;
    QList<AccountantContact> m_contacts;
};

/**
 * The office search of the link modal: fewer than two characters (trimmed) empties the list; otherwise the shop's own
 * search, and the general directory when that fails. Only the answer of the latest search is shown.
 */
class FiduciarySearchState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 shopId READ shopId WRITE setShopId NOTIFY changed)
    Q_PROPERTY(QVariantList results READ resultList NOTIFY changed)
    Q_PROPERTY(bool searching READ searching NOTIFY changed)

public:
    using PageState::PageState;

    [[nodiscard]] qint64 shopId() const { return m_shopId; }
    void setShopId(qint64 id);
    [[nodiscard]] const QList<FiduciarySearchResult>& results() const { return m_results; }
    [[nodiscard]] QVariantList resultList() const;
    [[nodiscard]] bool searching() const { return m_searching; }
    /** The chosen result as the modal closes with it. */
    Q_INVOKABLE [[nodiscard]] QVariantMap chosen(int index) const;

    Q_INVOKABLE void search(const QString& text);
    QCoro::Task<> searchNow(QString text);

Q_SIGNALS:
    void changed();

private:
    qint64 m_shopId = 0;
    QList<FiduciarySearchResult> m_results;
    bool m_searching = false;
};
