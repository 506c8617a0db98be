#pragma once

#include "app/pages/page_state.h"
#include "data/models/shop_category.h"

#include <QJsonObject>
#include <QList>

#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

class ShopSettingsController;

/** The general section of the shop settings: its select items, the VAT regimes of the shop's country and the Peppol lock. */
class GeneralSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShopSettingsController* controller READ controller WRITE setController NOTIFY changed)
    Q_PROPERTY(QVariantList legalFormItems READ legalFormItems NOTIFY changed)
    Q_PROPERTY(QVariantList vatRegimeItems READ vatRegimeItems NOTIFY changed)
    Q_PROPERTY(QVariantList categoryItems READ categoryItems NOTIFY changed)
    Q_PROPERTY(QVariantList counterItems READ counterItems NOTIFY changed)
    Q_PROPERTY(bool peppolActive READ peppolActive NOTIFY changed)
    Q_PROPERTY(bool french READ french NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    struct Regime {
        int id;
        QString label;
        QString description;
        std::optional<int> countryId;
        bool exempt;
    };

    explicit GeneralSectionState(QObject* parent = nullptr);

    [[nodiscard]] ShopSettingsController* controller() const { return m_controller; }
    void setController(ShopSettingsController* controller);

    /** Every VAT regime, in order (a new list each call, texts translated now). */
    [[nodiscard]] static QList<Regime> vatRegimes();
    /** The categories with their direct parent's name (empty at the top), walking the tree in order. */
    [[nodiscard]] static QList<std::pair<ShopCategory, QString>> flatCategories(const QList<ShopCategory>& categories, const QString& prefix = {});

    [[nodiscard]] QVariantList legalFormItems() const;
    [[nodiscard]] QVariantList vatRegimeItems() const;
    [[nodiscard]] QVariantList categoryItems() const;
    [[nodiscard]] QVariantList counterItems() const;
    [[nodiscard]] bool peppolActive() const;
    [[nodiscard]] bool french() const;
    [[nodiscard]] bool busy() const { return m_busy; }

    /** One change the VAT register proposes: the key, the field's label and the new value. */
    struct ViesChange {
        QString key;
        QString label;
        QString value;
    };
    /**
     * The changes a register answer proposes, in the order company, address, postcode, city: each value trimmed,
     * left out when empty or equal to the key's current text.
     */
    [[nodiscard]] static QList<ViesChange> viesChanges(const QJsonObject& answer, const std::function<QString(const QString&)>& current);
    /** Whether a register answer says the number is valid ("valid", else "success" when "valid" is null). */
    [[nodiscard]] static bool viesValid(const QJsonObject& answer);
    /** The VAT number as sent to the register: spaces and dots removed, nothing else changed. */
    [[nodiscard]] static QString viesNumber(const QString& typed);

    /** Fills the company name and address from the VAT register, with the user's choice of the proposed changes. */
    Q_INVOKABLE void autofill();
    QCoro::Task<> autofillNow();

Q_SIGNALS:
    void changed();

private:
    void setBusy(bool busy);

    ShopSettingsController* m_controller = nullptr;
    bool m_busy = false;
    QMetaObject::Connection m_follow;
};
