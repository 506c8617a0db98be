#pragma once

#include "app/pages/page_state.h"
#include "data/models/country.h"
#include "data/models/enterprise_counter.h"
#include "data/models/legal_form.h"
#include "data/models/shop.h"
#include "data/models/shop_category.h"
#include "data/models/shop_options.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class OpsDebouncer;
class ShopSaveLanes;

/**
 * The one observable object behind the shop settings page: the shop's raw settings map, the reference lists the
 * sections need, and the per-key saves with the state of the last one. Every section reads and writes through it.
 */
class ShopSettingsController : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int saveState READ saveState NOTIFY changed)
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(bool hasShop READ hasShop NOTIFY changed)
    Q_PROPERTY(QVariantMap values READ valueMap NOTIFY changed)
    Q_PROPERTY(QVariantList countries READ countryList NOTIFY changed)
    Q_PROPERTY(QVariantList legalForms READ legalFormList NOTIFY changed)
    Q_PROPERTY(QVariantList enterpriseCounters READ counterList NOTIFY changed)
    Q_PROPERTY(QString countryCode READ countryCode NOTIFY changed)
    Q_PROPERTY(bool isBelgian READ isBelgian NOTIFY changed)

public:
    enum ShopSaveState { Idle, Saving, Saved, Error };
    Q_ENUM(ShopSaveState)

    static constexpr int kSaveDelayMs = 700;

    explicit ShopSettingsController(QObject* parent = nullptr);
    ~ShopSettingsController() override;

    [[nodiscard]] int saveState() const { return m_saveState; }
    [[nodiscard]] int saveCounter() const { return static_cast<int>(m_saveSeq); }
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] bool hasShop() const { return m_shop.has_value(); }
    [[nodiscard]] Shop shop() const { return m_shop.value_or(Shop {}); }
    [[nodiscard]] const QJsonObject& values() const { return m_values; }
    [[nodiscard]] QVariantMap valueMap() const { return m_values.toVariantMap(); }
    [[nodiscard]] const QList<Country>& countries() const { return m_countries; }
    [[nodiscard]] const QList<LegalForm>& legalForms() const { return m_legalForms; }
    [[nodiscard]] const QList<EnterpriseCounter>& counters() const { return m_counters; }
    [[nodiscard]] const QList<ShopCategory>& shopCategories() const { return m_categories; }
    [[nodiscard]] const std::optional<ShopOptions>& options() const { return m_options; }
    [[nodiscard]] QVariantList countryList() const;
    [[nodiscard]] QVariantList legalFormList() const;
    [[nodiscard]] QVariantList counterList() const;

    /** Loads the shop, then the reference lists together; never throws. The retry of the error state runs it again. */
    Q_INVOKABLE void load();
    QCoro::Task<> loadNow();

    // ---- readers ----
    [[nodiscard]] QJsonValue rawValue(const QString& key) const { return m_values.value(key); }
    Q_INVOKABLE [[nodiscard]] QVariant value(const QString& key) const;
    /** The raw value as text: empty when absent or null, "1"/"0" for booleans, a number as written. */
    Q_INVOKABLE [[nodiscard]] QString text(const QString& key) const;
    /** The lenient integer of the raw value, null when none. */
    Q_INVOKABLE [[nodiscard]] QVariant intValue(const QString& key) const;
    [[nodiscard]] std::optional<qint64> intOf(const QString& key) const;
    Q_INVOKABLE [[nodiscard]] bool boolValue(const QString& key) const;
    /** The country of "country_id" among the loaded countries; none when absent or unmatched. */
    [[nodiscard]] std::optional<Country> country() const;
    Q_INVOKABLE [[nodiscard]] QString countryName() const;
    [[nodiscard]] QString countryCode() const;
    [[nodiscard]] bool isBelgian() const { return countryCode() == u"BE"; }

    // ---- writers ----
    /** Stores the value and notifies at once; saves it at once when immediate, else 700 ms after the key's last change. */
    Q_INVOKABLE void setField(const QString& key, const QVariant& value, bool immediate = false);
    void setFieldJson(const QString& key, const QJsonValue& value, bool immediate = false);
    /** Stores every entry, notifies and saves them in one request. */
    QCoro::Task<bool> setFields(QJsonObject changes);
    Q_INVOKABLE void applyFields(const QVariantMap& changes);
    /** One POST "/shop/update" of the changes; true when the backend accepted it. */
    QCoro::Task<bool> save(QJsonObject changes);
    /** Writes one key of the raw map (or removes it with an undefined value) without saving; call notify() after. */
    void writeValue(const QString& key, const QJsonValue& value);
    void removeValue(const QString& key);
    /** Notifies the listeners unless disposed. */
    Q_INVOKABLE void notify();
    /** Tells the page that a change reached the backend outside save() (an uploaded image). */
    void announceSaved()
    {
        if (!m_disposed)
            Q_EMIT saved();
    }
    /** Whether a delayed save of the key waits for its delay. */
    [[nodiscard]] bool isPending(const QString& key) const { return m_pending.contains(key); }

    /** Marks the controller disposed: no more notifications; delayed saves still waiting are sent now, not dropped. */
    Q_INVOKABLE void dispose();
    [[nodiscard]] bool disposed() const { return m_disposed; }

Q_SIGNALS:
    void changed();
    /** A save succeeded (the page refreshes the shell). */
    void saved();
    /** A load ended, successfully or not. */
    void loaded();

protected:
    void contextReady() override { }

private:
    QCoro::Task<> runLoad();
    void sendPending(const QString& key);
    void setSaveState(ShopSaveState state);

    ShopSaveState m_saveState = Idle;
    quint64 m_saveSeq = 0;
    int m_revision = 0;
    bool m_disposed = false;
    std::optional<Shop> m_shop;
    QJsonObject m_values;
    std::optional<ShopOptions> m_options;
    QList<Country> m_countries;
    QList<LegalForm> m_legalForms;
    QList<EnterpriseCounter> m_counters;
    QList<ShopCategory> m_categories;
    OpsDebouncer* m_debouncer = nullptr;
    // The values waiting for their key's delay, sent by the debouncer or, when the page goes, at once.
    QHash<QString, QJsonValue> m_pending;
    // Keeps each key's saves one after the other; shared with the saves in flight, which outlive the page.
    std::shared_ptr<ShopSaveLanes> m_lanes;
};
