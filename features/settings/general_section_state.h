#pragma once

#include "app/pages/page_state.h"
#include "data/models/shop_category.h"

#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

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

Q_SIGNALS:
    void changed();

private:
    ShopSettingsController* m_controller = nullptr;
    QMetaObject::Connection m_follow;
};
