#pragma once

#include "app/pages/page_state.h"
#include "data/models/customer.h"
#include "data/models/supplier.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class PartyImportBodyState;

/**
 * Opens the party import assistant from QML: `open("customer")` or `open("supplier")` with the
 * parties the page has loaded; `finished(true)` when the list should reload. The assistant reads the runner's context.
 */
class PartyImportRunner : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The state of the assistant open now; null when none is. */
    Q_PROPERTY(PartyImportBodyState* current READ current NOTIFY currentChanged)

public:
    using PageState::PageState;

    [[nodiscard]] PartyImportBodyState* current() const;

    /** The parties the assistant matches the file against. */
    void setParties(QList<Customer> customers, QList<Supplier> suppliers);
    /** Opens the assistant for "customer" or "supplier". */
    Q_INVOKABLE void open(const QString& kind);

Q_SIGNALS:
    void currentChanged();
    /** The assistant closed; true when something was written and the list should reload. */
    void finished(bool reload);

private:
    QList<Customer> m_customers;
    QList<Supplier> m_suppliers;
    bool m_open = false;
};
