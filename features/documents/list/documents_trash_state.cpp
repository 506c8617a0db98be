/*
 * Turns the trashed documents of a list page state into display rows for a table, and passes
 * selection and restore requests back to that page. The page owns the documents, the selection and
 * the loading state; here there is only a formatted copy in a rows model. Signals of the attached
 * page are funnelled into changed, which rebuilds that copy. Without a page the queries return
 * empty or false and the requests do nothing.
 */
#include "documents_trash_state.h"

#include "core/i18n.h"
#include "documents_list_state.h"
#include "features/documents/actions/document_actions_ops.h"
#include "features/documents/shared/document_action_target.h"
#include "features/documents/shared/documents_common.h"

using namespace Qt::StringLiterals;

DocumentsTrashState::DocumentsTrashState(QObject* parent)
    : PageState(parent)
    , m_rows(new ZvRowsModel({ "id", "number", "party", "date", "deletedAt", "amount", "selected" }, "id", this))
{
    connect(this, &DocumentsTrashState::changed, this, &DocumentsTrashState::refreshRows);
}

void DocumentsTrashState::setPageState(DocumentsListPageState* page)
{
    if (page == m_page)
        return;
    // The old page's connections go first, otherwise it would keep triggering rebuilds after being
    // replaced.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_page = page;
    if (page) {
        for (const auto signal : { &DocumentsListPageState::trashedChanged, &DocumentsListPageState::typeChanged, &DocumentsListPageState::loadStateChanged,
                 &DocumentsListPageState::trashChanged })
            m_connections.append(connect(page, signal, this, &DocumentsTrashState::changed));
        // Connected apart from the others because this signal is a member of the base class, so
        // its pointer type does not fit the list above.
        m_connections.append(connect(page, &PagedListState::selectionChanged, this, &DocumentsTrashState::changed));
    }
    Q_EMIT pageStateChanged();
    // Also emitted when the page is null: the rebuild then empties the model and ends its loading
    // state.
    Q_EMIT changed();
}

// A blank name counts as missing, but the chosen one is returned untrimmed: company "  " with
// customer "Ann " gives "Ann ".
QString DocumentsTrashState::partyOf(const TrashedDocument& row)
{
    if (row.company && !row.company->trimmed().isEmpty())
        return *row.company;
    if (row.customerName && !row.customerName->trimmed().isEmpty())
        return *row.customerName;
    return zvTr(u"Non renseigné"_s);
}

QVariantMap DocumentsTrashState::rowOf(const TrashedDocument& row, bool selected)
{
    return {
        { u"id"_s, row.id },
        { u"number"_s, row.documentNumber },
        { u"party"_s, partyOf(row) },
        { u"date"_s, DocumentsCommon::fmtDate(row.date) },
        { u"deletedAt"_s, DocumentsCommon::fmtDateTime(row.deletedAt) },
        { u"amount"_s, DocumentsCommon::fmtWebMoney(row.total) },
        { u"selected"_s, selected },
    };
}

void DocumentsTrashState::refreshRows()
{
    QVariantList rows;
    if (m_page) {
        for (const TrashedDocument& row : m_page->trashed())
            rows.append(rowOf(row, m_page->isSelected(row.id)));
    }
    m_rows->replace(std::move(rows));
    m_rows->setLoading(m_page && m_page->loading());
}

QString DocumentsTrashState::numberHeader() const
{
    return m_page ? m_page->type().numberHeader() : QString();
}

QString DocumentsTrashState::partyHeader() const
{
    return m_page ? m_page->type().partyHeader() : QString();
}

// Only a load with no rows to show counts, so a reload over existing rows keeps them in view.
bool DocumentsTrashState::showSkeleton() const
{
    return m_page && m_page->loading() && m_page->trashed().isEmpty();
}

bool DocumentsTrashState::empty() const
{
    // A failed load is not reported as an empty trash.
    return m_page && !m_page->loading() && !m_page->hasError() && m_page->trashed().isEmpty();
}

bool DocumentsTrashState::allSelected() const
{
    // all_of is true for an empty list, so without this test an empty trash would show its box
    // checked.
    if (!m_page || m_page->trashed().isEmpty())
        return false;
    const QList<TrashedDocument>& rows = m_page->trashed();
    return std::all_of(rows.cbegin(), rows.cend(), [this](const TrashedDocument& row) { return m_page->isSelected(row.id); });
}

// With three rows, one or two selected give true; none or all three give false.
bool DocumentsTrashState::partlySelected() const
{
    if (!m_page || allSelected())
        return false;
    const QList<TrashedDocument>& rows = m_page->trashed();
    return std::any_of(rows.cbegin(), rows.cend(), [this](const TrashedDocument& row) { return m_page->isSelected(row.id); });
}

QVariantList DocumentsTrashState::selectedTrashed(DocumentsListPageState* page)
{
    return page ? page->selectedTrashed() : QVariantList();
}

QVariantList DocumentsTrashState::trashedById(qint64 documentId) const
{
    if (!m_page)
        return {};
    for (const TrashedDocument& row : m_page->trashed()) {
        if (row.id == documentId)
            return { QVariant::fromValue(row) };
    }
    return {};
}

void DocumentsTrashState::restore(qint64 documentId)
{
    const QVariantList found = trashedById(documentId);
    if (found.isEmpty() || !m_page)
        return;
    const DocumentActionTarget target = DocumentActionTarget::fromTrashed(found.first().value<TrashedDocument>(), m_page->type());
    // The restoring is the list page's action: its act, and it stops when the page goes.
    [](QPointer<DocumentsListPageState> page, DocumentActionsContext context, DocumentActionTarget target) -> QCoro::Task<> {
        const bool restored = co_await DocumentActions::restore(std::move(context), std::move(target));
        if (restored && page)
            page->refresh();
    }(m_page, m_page->actionsContext(), target);
}

void DocumentsTrashState::setSelected(qint64 documentId, bool on)
{
    if (m_page)
        m_page->setRowSelected(documentId, on);
}

void DocumentsTrashState::selectAll(bool on)
{
    // One change of the selection for the whole box.
    if (m_page && m_page->trash())
        m_page->selectPage(on);
}

#include "moc_documents_trash_state.cpp"
