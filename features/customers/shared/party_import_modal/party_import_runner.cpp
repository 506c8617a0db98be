/*
 * Runs at most one import assistant at a time for a page. The stored party lists are copied into a
 * coroutine that shows the modal, and its answer comes back through signals. The open flag is set
 * before the modal is shown and cleared once it closes, and finding the assistant's state depends
 * on that flag.
 */
#include "party_import_runner.h"

#include "features/customers/shared/party_import_modal/party_import_body_state.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

void PartyImportRunner::setParties(QList<Customer> customers, QList<Supplier> suppliers)
{
    m_customers = std::move(customers);
    m_suppliers = std::move(suppliers);
}

PartyImportBodyState* PartyImportRunner::current() const
{
    if (!m_open)
        return nullptr;
    if (!context())
        return nullptr;
    for (ZvOverlayRequest* request : context()->overlays().openRequests()) {
        if (auto* modal = qobject_cast<ZvModalRequest*>(request)) {
            if (auto* state = qobject_cast<PartyImportBodyState*>(modal->properties().value(u"importState"_s).value<QObject*>()))
                return state;
        }
    }
    return nullptr;
}

void PartyImportRunner::open(const QString& kind)
{
    if (!context() || m_open)
        return;
    PartyImportContext assistant;
    assistant.pageContext = context();
    assistant.page = this;
    // Any text other than exactly "supplier" selects customers.
    const PartyKind partyKind = kind == u"supplier"_s ? PartyKind::supplier : PartyKind::customer;
    m_open = true;
    // The lambda captures nothing because captures would die with the temporary lambda at the
    // first suspension, while parameters are copied into the coroutine frame. The guard is tested
    // before self is touched again.
    [](PartyImportRunner* self, Guard alive, PartyImportContext context, PartyKind kind, QList<Customer> customers,
        QList<Supplier> suppliers) -> QCoro::Task<> {
        const std::optional<bool> answer = co_await showPartyImportModal(context, kind, customers, suppliers);
        if (!alive)
            co_return;
        self->m_open = false;
        Q_EMIT self->currentChanged();
        Q_EMIT self->finished(answer.value_or(false));
    }(this, guard(), assistant, partyKind, partyKind == PartyKind::customer ? m_customers : QList<Customer>(),
                                       partyKind == PartyKind::supplier ? m_suppliers : QList<Supplier>());
    Q_EMIT currentChanged();
}

#include "moc_party_import_runner.cpp"
