#pragma once

#include "app/services/service_holders.h"
#include "core/app_session.h"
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
 * parties the page has loaded; `finished(true)` when the list should reload.
 */
class PartyImportRunner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoriesHolder* repositories READ repositoriesHolder WRITE setRepositoriesHolder NOTIFY servicesChanged)
    Q_PROPERTY(AppSession* session READ session WRITE setSession NOTIFY servicesChanged)
    /** The state of the assistant open now; null when none is. */
    Q_PROPERTY(PartyImportBodyState* current READ current NOTIFY currentChanged)

public:
    using QObject::QObject;

    [[nodiscard]] RepositoriesHolder* repositoriesHolder() const { return m_holder; }
    void setRepositoriesHolder(RepositoriesHolder* holder);
    [[nodiscard]] AppSession* session() const { return m_session; }
    void setSession(AppSession* session);
    [[nodiscard]] PartyImportBodyState* current() const;

    /** The parties the assistant matches the file against. */
    void setParties(QList<Customer> customers, QList<Supplier> suppliers);
    /** Opens the assistant for "customer" or "supplier". */
    Q_INVOKABLE void open(const QString& kind);

Q_SIGNALS:
    void servicesChanged();
    void currentChanged();
    /** The assistant closed; true when something was written and the list should reload. */
    void finished(bool reload);

private:
    QPointer<RepositoriesHolder> m_holder;
    QPointer<AppSession> m_session;
    QList<Customer> m_customers;
    QList<Supplier> m_suppliers;
    bool m_open = false;
};
