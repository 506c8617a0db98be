#pragma once

#include "app/pages/page_state.h"
#include "data/models/beneficiary.h"
#include "data/models/fiduciary.h"
#include "data/models/integration.h"
#include "ui/components/data_table/zv_rows_model.h"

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
    /** The linked offices, by id: maps of id, name, logo, details, status, isDefault, badges. */
    Q_PROPERTY(ZvRowsModel* offices READ officeModel CONSTANT)
    /** The channels, by id: maps of id, name, imageUrl, isDefault, sent, pending, failed, autoSend, includeXml. */
    Q_PROPERTY(ZvRowsModel* integrations READ integrationModel CONSTANT)
    /** The office's users, by userId: maps of userId, name, email, avatarUrl, management, isContact. */
    Q_PROPERTY(ZvRowsModel* contacts READ contactModel CONSTANT)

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
    [[nodiscard]] ZvRowsModel* officeModel() const { return m_officeRows; }
    [[nodiscard]] ZvRowsModel* integrationModel() const { return m_integrationRows; }
    [[nodiscard]] ZvRowsModel* contactModel() const { return m_contactRows; }
    [[nodiscard]] const QVariantList& officeList() const { return m_officeRows->values(); }
    [[nodiscard]] const QVariantList& integrationList() const { return m_integrationRows->values(); }
    [[nodiscard]] const QVariantList& contactList() const { return m_contactRows->values(); }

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
    /** The three lists into their models (which keep the rows that did not change). */
    void refreshRows();
    [[nodiscard]] QVariantList officeRows() const;
    [[nodiscard]] QVariantList integrationRows() const;
    [[nodiscard]] QVariantList contactRows() const;

    /** Reads the section again when the controller's shop is not the one last read. */
    void followShop();

    ShopSettingsController* m_controller = nullptr;
    QMetaObject::Connection m_follow;
    std::optional<qint64> m_readShop; // the shop of the last read, from the first one on
    QList<AccountingIntegration> m_integrations;
    std::optional<ShopAccountingLinks> m_links;
    QList<AccountantContact> m_contacts;
    ZvRowsModel* const m_officeRows;
    ZvRowsModel* const m_integrationRows;
    ZvRowsModel* const m_contactRows;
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
