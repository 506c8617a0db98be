/*
 * Holds the form that creates or edits a customer group, together with the group's member list.
 * contextReady() starts it: a new group keeps its initial values, while an existing one comes from
 * the cache or from doLoadGroup(), passes through apply(), and then has its members read. Saving,
 * adding and removing go through the repositories, and the running actions' names tell which
 * buttons are busy. The coroutines that load take a guard before waiting and test it before
 * touching any field.
 */
#include "customer_group_form_state.h"

#include "core/i18n.h"
#include "customer_group_member_search.h"
#include "customer_groups_ui.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Used by apply() when a group has no icon or a blank one.
const QString kDefaultIcon = u"fa-solid fa-users"_s;

/** The text a member filter is looked for in: name, company, e-mail and code (the present ones), lower case. */
QString memberHaystack(const CustomerGroupMember& member)
{
    QStringList parts { member.name };
    // The loop goes over pointers to avoid copying the optionals: *value is the optional, **value
    // its text.
    for (const std::optional<QString>* value : { &member.company, &member.email, &member.code }) {
        if (*value)
            parts.append(**value);
    }
    return parts.join(u' ').toLower();
}

} // namespace

CustomerGroupFormState::CustomerGroupFormState(QObject* parent)
    : PageState(parent)
{
    // Saving and removing are both read from the running actions, so any change there must also
    // announce these two.
    connect(this, &PageState::actingChanged, this, &CustomerGroupFormState::savingChanged);
    connect(this, &PageState::actingChanged, this, &CustomerGroupFormState::membersChanged);
    m_savedSnapshot = snapshot();
}

void CustomerGroupFormState::setShopKey(const QVariant& key)
{
    if (key == m_shopKey)
        return;
    m_shopKey = key;
    Q_EMIT shopKeyChanged();
}

void CustomerGroupFormState::setToken(const QString& token)
{
    if (token == m_token)
        return;
    m_token = token;
    Q_EMIT tokenChanged();
}

void CustomerGroupFormState::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    // A new name clears the message left by a refused save().
    setNameError(QString());
    Q_EMIT valuesChanged();
}

void CustomerGroupFormState::setDescription(const QString& description)
{
    if (description == m_description)
        return;
    m_description = description;
    Q_EMIT valuesChanged();
}

void CustomerGroupFormState::setColor(const QString& color)
{
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT valuesChanged();
}

void CustomerGroupFormState::setIcon(const QString& icon)
{
    if (icon == m_icon)
        return;
    m_icon = icon;
    Q_EMIT valuesChanged();
}

void CustomerGroupFormState::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    Q_EMIT valuesChanged();
}

void CustomerGroupFormState::setNameError(const QString& error)
{
    if (error == m_nameError)
        return;
    m_nameError = error;
    Q_EMIT nameErrorChanged();
}

// A typed name wins, so the title follows the typing. With a blank name, an edited group shows its
// loaded name, or nothing until it has loaded.
QString CustomerGroupFormState::title() const
{
    const QString typed = m_name.trimmed();
    if (!typed.isEmpty())
        return typed;
    if (isEdit())
        return m_group ? m_group->name : QString();
    return zvTr(u"Créer un groupe de clients"_s);
}

// Joins the editable values into one text that can be compared with m_savedSnapshot. A group named
// VIP with no colour, icon or description gives "VIP||||true". Members are not part of it, since
// they are added and removed at once and not by save().
QString CustomerGroupFormState::snapshot() const
{
    return QStringList { m_name, m_color, m_icon, m_description, m_active ? u"true"_s : u"false"_s }.join(u'|');
}

QJsonObject CustomerGroupFormState::body() const
{
    // Designated initialisers must follow the order in which the struct declares its members.
    return CustomerGroup::payload({ .color = m_color, .description = m_description, .icon = m_icon, .isActive = m_active, .name = m_name });
}

// An unread list and an empty one both give no rows. A blank filter gives everyone; otherwise the
// filter is trimmed and put in lower case to match memberHaystack().
QList<CustomerGroupMember> CustomerGroupFormState::filteredMembers() const
{
    if (!m_members)
        return {};
    const QString needle = m_memberFilter.trimmed().toLower();
    if (needle.isEmpty())
        return *m_members;
    QList<CustomerGroupMember> out;
    for (const CustomerGroupMember& member : *m_members) {
        if (memberHaystack(member).contains(needle))
            out.append(member);
    }
    return out;
}

// Call this after changing m_members, m_memberFilter or m_membersLoading, as the shown model is a
// separate copy. It emits no signal; the callers do.
void CustomerGroupFormState::refreshMembers()
{
    m_shownMembers->setLoading(m_membersLoading);
    m_shownMembers->replaceWith(filteredMembers());
}

void CustomerGroupFormState::setMemberFilter(const QString& filter)
{
    if (filter == m_memberFilter)
        return;
    m_memberFilter = filter;
    refreshMembers();
    Q_EMIT membersChanged();
}

QVariantList CustomerGroupFormState::removingList() const
{
    QVariantList out;
    for (const QString& name : actions()) {
        // The running action names carry the ids: "remove:42" loses its 7 leading characters and
        // gives 42. doRemoveMember() and isRemoving() build the same name, so the three must
        // change together.
        if (name.startsWith(u"remove:"_s))
            out.append(name.mid(7).toLongLong());
    }
    return out;
}

bool CustomerGroupFormState::isRemoving(qint64 id) const
{
    return isActing(u"remove:"_s + QString::number(id));
}

void CustomerGroupFormState::contextReady()
{
    // Values set since construction become the baseline, so they do not count as edits.
    m_savedSnapshot = snapshot();
    Q_EMIT valuesChanged();
    if (!isEdit())
        return;
    // The cache must be set to this shop before it is asked for the token.
    CustomerGroupsCache::useShop(m_shopKey);
    // A cached group fills the form at once with no group request; only its members are read.
    if (const std::optional<CustomerGroup> cached = CustomerGroupsCache::get(m_token)) {
        apply(*cached);
        Q_EMIT groupLoaded();
        loadMembers();
        return;
    }
    m_loadingGroup = true;
    Q_EMIT groupChanged();
    doLoadGroup();
}

void CustomerGroupFormState::apply(const CustomerGroup& group)
{
    m_group = group;
    // The fields are written directly, not through the setters, so that the signals go out once,
    // after every value and the snapshot agree.
    m_name = group.name;
    m_description = group.description.value_or(QString());
    m_color = group.color;
    m_icon = group.icon && !group.icon->trimmed().isEmpty() ? *group.icon : kDefaultIcon;
    m_active = group.isActive;
    // This count serves until doLoadMembers() replaces it with the size of the list read.
    m_memberCount = group.customersCount;
    m_savedSnapshot = snapshot();
    Q_EMIT groupChanged();
    Q_EMIT valuesChanged();
    Q_EMIT membersChanged();
}

void CustomerGroupFormState::retry()
{
    // A second request is not started while one is running, and a new group has nothing to load.
    if (!isEdit() || m_loadingGroup)
        return;
    setError(std::nullopt);
    m_loadingGroup = true;
    Q_EMIT groupChanged();
    doLoadGroup();
}

QCoro::Task<> CustomerGroupFormState::doLoadGroup()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const Guard guard = this->guard();
    std::exception_ptr failure;
    std::optional<CustomerGroup> found;
    try {
        found = co_await repositories->customerGroups.findByToken(m_token);
    } catch (...) {
        failure = std::current_exception();
    }
    // The guard is tested before the failure too, so an answer that comes too late neither reports
    // nor changes anything.
    if (!guard)
        co_return;
    if (failure) {
        const std::optional<QString> message = report(failure, zvTr(u"Impossible de charger les groupes de clients."_s), PageContext::Report::Quiet);
        // Without a message there is nothing to show on this page, so no state changes and no
        // signal is sent.
        if (!message)
            co_return;
        m_loadingGroup = false;
        // A group the backend could not give is no missing group: the page shows the failure with "Réessayer".
        if (customerGroupsUnavailable(failure))
            m_unavailable = true;
        else
            setError(message);
        Q_EMIT groupChanged();
        Q_EMIT groupLoaded();
        co_return;
    }
    m_loadingGroup = false;
    if (found) {
        apply(*found);
        Q_EMIT groupLoaded();
        loadMembers();
    } else {
        // The request succeeded but no group has this token, which is kept apart from an error.
        m_notFound = true;
        Q_EMIT groupChanged();
        Q_EMIT groupLoaded();
    }
}

void CustomerGroupFormState::loadMembers()
{
    if (isEdit())
        doLoadMembers();
}

QCoro::Task<> CustomerGroupFormState::doLoadMembers()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const Guard guard = this->guard();
    m_membersLoading = true;
    // Only the loading mark is set here; the rows already shown stay in place during a reload.
    m_shownMembers->setLoading(true);
    Q_EMIT membersChanged();
    std::exception_ptr failure;
    QList<CustomerGroupMember> members;
    try {
        members = co_await repositories->customerGroups.members(m_token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard)
        co_return;
    m_membersLoading = false;
    if (failure) {
        if (customerGroupsUnavailable(failure)) {
            // An empty list, unlike an unset one, counts as read. The page-wide unavailable state
            // tells the user why it is empty.
            m_members = QList<CustomerGroupMember>();
            m_unavailable = true;
            Q_EMIT groupChanged();
        } else {
            // Not read: the card lists nothing rather than saying the group has no member.
            report(failure, zvTr(u"Une erreur est survenue. Réessayez."_s));
        }
    } else {
        m_members = members;
        m_memberCount = members.size();
    }
    // Reached on success and on failure, so the loading mark is cleared and membersLoaded() is
    // emitted either way.
    refreshMembers();
    Q_EMIT membersChanged();
    Q_EMIT membersLoaded();
}

// A name made only of spaces is refused here without a request, and the listener still gets
// saveFinished(false).
void CustomerGroupFormState::save()
{
    if (saving())
        return;
    if (m_name.trimmed().isEmpty()) {
        setNameError(zvTr(u"Le nom du groupe est obligatoire."_s));
        Q_EMIT saveFinished(false);
        return;
    }
    doSave();
}

QCoro::Task<> CustomerGroupFormState::doSave()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const Guard guard = this->guard();
    setNameError(QString());
    // The mode and the values are fixed before the request, so typing during the save does not
    // alter what is sent.
    const bool editing = isEdit();
    const QJsonObject fields = body();
    const bool saved = co_await act(
        [repositories, editing, token = m_token, fields]() -> QCoro::Task<> {
            if (editing)
                (void)co_await repositories->customerGroups.update(token, fields);
            else
                (void)co_await repositories->customerGroups.create(fields);
        },
        zvTr(u"Impossible d'enregistrer le groupe."_s),
        { .name = u"save"_s,
            .success = editing ? zvTr(u"Groupe mis à jour"_s) : zvTr(u"Groupe créé avec succès"_s),
            .how = PageContext::Report::Quiet,
            .failed = [this](const std::optional<QString>& message, std::exception_ptr failure) {
                customerGroupsShowFailure(context(), message, failure);
                Q_EMIT saveFinished(false);
            } });
    // No signal is needed here: the failed callback above emits saveFinished(false).
    if (!saved)
        co_return;
    // Saved: the form stays saving while the page goes back to the list.
    m_saved = true;
    // m_saved is set before this signal, so whoever reads the saving state on receiving it sees
    // the new value.
    Q_EMIT savingChanged();
    Q_EMIT saveFinished(true);
    go(u"/customer-groups"_s);
}

void CustomerGroupFormState::pickIcon()
{
    doPickIcon();
}

QCoro::Task<> CustomerGroupFormState::doPickIcon()
{
    const Guard guard = this->guard();
    const std::optional<QString> chosen = co_await showCustomerGroupIconPicker(context(), m_icon);
    // No choice leaves the icon as it was.
    if (!guard || !chosen)
        co_return;
    // This only changes the form; the group keeps its old icon until save().
    setIcon(*chosen);
    toast(zvTr(u"Icône sélectionnée"_s), ZvToasts::Success);
}

void CustomerGroupFormState::addMembers()
{
    if (isEdit())
        doAddMembers();
}

// A count given by the dialog is shown at once, before the reload. Without one, the old count
// stays until the new list arrives.
void CustomerGroupFormState::memberAdded(std::optional<qint64> count)
{
    if (count) {
        m_memberCount = *count;
        Q_EMIT membersChanged();
    }
    loadMembers();
}

QCoro::Task<> CustomerGroupFormState::doAddMembers()
{
    if (!repositories())
        co_return;
    co_await showCustomerGroupMemberModal(
        context(),
        [this, alive = guard()](std::optional<qint64> count) {
            // The dialog can call back later, so the callback carries its own guard and does
            // nothing once that has lapsed.
            if (alive)
                memberAdded(count);
        },
        m_token);
}

void CustomerGroupFormState::removeMember(qint64 customerId)
{
    // Only a repeat for the same customer is ignored. The id is part of the action's name, so
    // other customers can be removed meanwhile.
    if (!isEdit() || isRemoving(customerId))
        return;
    doRemoveMember(customerId);
}

QCoro::Task<> CustomerGroupFormState::doRemoveMember(qint64 customerId)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const Guard guard = this->guard();
    // The outer optional is empty when the removal failed; the inner one is empty when it
    // succeeded but no new count came back.
    const std::optional<std::optional<qint64>> count
        = co_await act([repositories, token = m_token, customerId] { return repositories->customerGroups.removeMember(token, customerId); },
            zvTr(u"Impossible de retirer ce client."_s),
            { .name = u"remove:"_s + QString::number(customerId),
                .success = zvTr(u"Client retiré du groupe"_s),
                .how = PageContext::Report::Quiet,
                .failed = [this, customerId](const std::optional<QString>& message, std::exception_ptr failure) {
                    customerGroupsShowFailure(context(), message, failure);
                    Q_EMIT removeFinished(customerId, false);
                } });
    if (!count)
        co_return;
    // The member is taken out locally, which spares a reload. This must come before the count
    // below, which may use the list's size.
    if (m_members)
        m_members->removeIf([customerId](const CustomerGroupMember& member) { return member.id == customerId; });
    // The returned count wins. If none came and the list held 5 members, it now holds 4 and the
    // count becomes 4.
    m_memberCount = count->value_or(m_members ? m_members->size() : 0);
    refreshMembers();
    Q_EMIT membersChanged();
    Q_EMIT removeFinished(customerId, true);
}

void CustomerGroupFormState::backToList()
{
    go(u"/customer-groups"_s);
}

void CustomerGroupFormState::openWeb() const
{
    openUrl(CustomerGroupsUi::webPage());
}

#include "moc_customer_group_form_state.cpp"
