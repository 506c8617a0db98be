/*
 * Runs the member search modal of a customer group and opens the group's two modals, the member
 * search and the icon picker. Typed text restarts a timer, whose timeout starts a search; the
 * answer goes into an optional list and from there into the row model. Additions run beside the
 * search as named actions, and those names are the only record of which customers are being added.
 * Generations drop the answers of replaced searches, and the closed flag stops everything once the
 * modal has ended.
 */
#include "customer_group_member_search.h"

#include "core/i18n.h"
#include "customer_group_icons.h"
#include "customer_groups_ui.h"
#include "data/repositories/customer_groups_repository.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QUrl>

using namespace Qt::StringLiterals;

CustomerGroupMemberSearch::CustomerGroupMemberSearch(QString token, Added onAdded, QObject* parent)
    : PageState(parent)
    , m_token(std::move(token))
    , m_onAdded(std::move(onAdded))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(250);
    // Reads the query when the timer fires, not when it was started, so the search uses the last
    // text typed.
    connect(&m_timer, &QTimer::timeout, this, [this] { doSearch(m_query); });
    // The list of customers being added is computed from the running actions but notifies through
    // resultsChanged, so each change of the actions has to be passed on or the view would keep old
    // busy marks.
    connect(this, &PageState::actingChanged, this, &CustomerGroupMemberSearch::resultsChanged);
}

// Measures the trimmed query, so spaces around a single letter do not make it long enough.
bool CustomerGroupMemberSearch::tooShort() const
{
    return m_query.size() < CustomerGroupsRepository::minSearchLength;
}

// The model shows an unset list and an empty one alike. Only hasResults() tells "not searched yet"
// from "nothing found".
void CustomerGroupMemberSearch::refreshResults()
{
    m_resultRows->setLoading(m_searching);
    m_resultRows->replaceWith(m_results.value_or(QList<CustomerGroupMember> {}));
}

// Recovers the ids from the action names: "add:42" has a four-character prefix, so mid(4) leaves
// "42". The prefix must match the one used in isAdding() and doAdd().
QVariantList CustomerGroupMemberSearch::addingList() const
{
    QVariantList out;
    for (const QString& name : actions()) {
        if (name.startsWith(u"add:"_s))
            out.append(name.mid(4).toLongLong());
    }
    return out;
}

bool CustomerGroupMemberSearch::isAdding(qint64 id) const
{
    return isActing(u"add:"_s + QString::number(id));
}

// Each change restarts the wait. With a long enough text the earlier results stay until the next
// answer; a short text clears them and opens a new generation, so a search still running cannot
// fill the list again.
void CustomerGroupMemberSearch::setText(const QString& text)
{
    if (m_closed)
        return;
    m_timer.stop();
    m_query = text.trimmed();
    Q_EMIT queryChanged();
    if (!tooShort()) {
        m_timer.start();
        return;
    }
    (void)newGeneration();
    m_results.reset();
    m_searching = false;
    refreshResults();
    Q_EMIT resultsChanged();
}

// Takes the query by value because the coroutine outlives the caller's argument.
QCoro::Task<> CustomerGroupMemberSearch::doSearch(QString query)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // Opening a generation makes the guards of earlier searches false, so a slow old answer cannot
    // replace a newer one.
    const Guard guard = newGeneration();
    m_searching = true;
    m_resultRows->setLoading(true);
    Q_EMIT resultsChanged();
    std::exception_ptr failure;
    QList<CustomerGroupMember> found;
    try {
        found = co_await repositories->customerGroups.searchCustomers(m_token, query);
    } catch (...) {
        // The exception is kept and handled below, after the guard check, so a dropped search
        // reports no error.
        failure = std::current_exception();
    }
    // A replaced search leaves the searching flag alone, since it now belongs to the newer search.
    if (!guard || m_closed)
        co_return;
    m_searching = false;
    // A failure gives an empty list, not an unset one, so the search counts as done.
    m_results = failure ? QList<CustomerGroupMember>() : found;
    refreshResults();
    Q_EMIT resultsChanged();
    if (failure)
        reportFailure(failure, QString());
    Q_EMIT searched();
}

// Refuses a second addition of the same customer while the first runs; different customers may be
// added at the same time.
void CustomerGroupMemberSearch::add(qint64 customerId)
{
    if (m_closed || isAdding(customerId))
        return;
    doAdd(customerId);
}

QCoro::Task<> CustomerGroupMemberSearch::doAdd(qint64 customerId)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const Guard guard = this->guard();
    // Two levels of optional: the outer one is empty when the action failed, the inner one when
    // the answer carried no member count.
    const std::optional<std::optional<qint64>> count
        = co_await act([repositories, token = m_token, customerId] { return repositories->customerGroups.addMember(token, customerId); },
            zvTr(u"Impossible d'ajouter ce client."_s),
            { .name = u"add:"_s + QString::number(customerId),
                .how = PageContext::Report::Quiet,
                .failed = [this, customerId](const std::optional<QString>& message, std::exception_ptr failure) {
                    if (m_closed)
                        return;
                    customerGroupsShowFailure(context(), message, failure);
                    Q_EMIT addFinished(customerId, false);
                } });
    if (!count || m_closed)
        co_return;
    // The added customer leaves the results. The list may be unset by now, if the text was
    // shortened during the request.
    if (m_results)
        m_results->removeIf([customerId](const CustomerGroupMember& member) { return member.id == customerId; });
    refreshResults();
    Q_EMIT resultsChanged();
    if (m_onAdded)
        m_onAdded(*count);
    toast(zvTr(u"Client ajouté au groupe"_s), ZvToasts::Success);
    Q_EMIT addFinished(customerId, true);
}

void CustomerGroupMemberSearch::close()
{
    m_closed = true;
    m_timer.stop();
    (void)newGeneration();
}

void CustomerGroupMemberSearch::reportFailure(const std::exception_ptr& failure, const QString& fallback)
{
    if (!customerGroupsWarnUnavailable(failure, context()))
        report(failure, fallback);
}

QCoro::Task<> showCustomerGroupMemberModal(QPointer<PageContext> context, CustomerGroupMemberSearch::Added onAdded, QString token)
{
    if (!context)
        co_return;
    // Held by a QPointer, which turns null if the object is destroyed while the modal is open.
    QPointer<CustomerGroupMemberSearch> search = new CustomerGroupMemberSearch(token, std::move(onAdded));
    search->setContext(context);
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/CustomerGroups/CustomerGroupMemberSearchBody.qml"_s);
    options.title = u"Ajouter un client"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF234));
    options.size = ZvModalSize::Md;
    options.scrollable = false;
    options.properties = { { u"search"_s, QVariant::fromValue(static_cast<QObject*>(search.data())) } };
    (void)co_await context->modal(options);
    if (search) {
        // Closing comes before the deferred deletion, so answers that arrive in between are
        // ignored.
        search->close();
        search->deleteLater();
    }
}

QCoro::Task<std::optional<QString>> showCustomerGroupIconPicker(QPointer<PageContext> context, QString currentClass)
{
    if (!context)
        co_return std::nullopt;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/CustomerGroups/CustomerGroupIconPicker.qml"_s);
    options.title = u"Choisir une icône"_s;
    options.icon = QVariant::fromValue(CustomerGroupIcons::pickerGlyph());
    options.size = ZvModalSize::Lg;
    options.scrollable = false;
    options.properties = { { u"currentClass"_s, currentClass } };
    const QVariant answer = co_await context->modal(options);
    // Closing without a choice and an empty answer both become nullopt, so a returned text is
    // never empty.
    if (!answer.isValid() || answer.isNull() || answer.toString().isEmpty())
        co_return std::nullopt;
    co_return answer.toString();
}

#include "moc_customer_group_member_search.cpp"
