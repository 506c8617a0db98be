/*
 * Feeds one rows model from two sources: the contacts, read when the context arrives, and the
 * backend's hits for longer queries. search() stores the query first, because remote() and shown()
 * both derive from it, then filters at once or hands over to doSearch(). rebuild() copies shown()
 * into the model, and personAt() indexes that same derived list.
 */
#include "messenger_user_picker_state.h"

#include "core/zv_i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <memory>

using namespace Qt::StringLiterals;

MessengerUserPickerState::MessengerUserPickerState(QObject* parent)
    : PageState(parent)
    , m_people(ZvRowsModel::forGadget<MessengerContact>("id", this))
{
}

void MessengerUserPickerState::contextReady()
{
    doLoadContacts();
}

QCoro::Task<> MessengerUserPickerState::doLoadContacts()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const Guard guard = this->guard();
    // The contacts are the picker's first load; a search started meanwhile does not drop them.
    // Not read, the picker still searches, and says the contacts could not be read (`notRead` holds "contacts").
    auto contacts = std::make_shared<std::optional<QList<MessengerContact>>>();
    co_await load(readContacts(contacts), QString(), { .how = PageContext::Report::Quiet });
    if (!guard)
        co_return;
    // Contacts that could not be read count as an empty list. Since rebuild() goes through
    // shown(), contacts arriving during a long query do not replace the backend's rows.
    m_contacts = contacts->value_or(QList<MessengerContact> {});
    rebuild();
    Q_EMIT stateChanged();
    Q_EMIT contactsLoaded();
}

QCoro::Task<> MessengerUserPickerState::readContacts(std::shared_ptr<std::optional<QList<MessengerContact>>> out)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    *out = co_await read(repositories->messenger.contacts(), zvTr(u"Impossible de charger les contacts."_s), { .name = u"contacts"_s });
}

QList<MessengerContact> MessengerUserPickerState::shown() const
{
    if (remote())
        return m_results;
    // The needle is lowered but not trimmed: " a" has one trimmed character, so it stays local and
    // needs a space before the "a". An empty query is contained in any name and shows all
    // contacts.
    const QString needle = m_query.toLower();
    QList<MessengerContact> out;
    for (const MessengerContact& contact : m_contacts) {
        if (contact.name.toLower().contains(needle))
            out.append(contact);
    }
    return out;
}

void MessengerUserPickerState::rebuild()
{
    m_people->replaceWith(shown());
}

void MessengerUserPickerState::search(const QString& text)
{
    m_query = text;
    if (!remote()) {
        // Hits of the last long query are dropped on the way back to the contacts, so the next
        // long query does not start from them.
        m_results.clear();
        rebuild();
        Q_EMIT stateChanged();
        return;
    }
    doSearch(text);
}

QCoro::Task<> MessengerUserPickerState::doSearch(QString text)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // Each search is a load of its own: an older one's answer is dropped. A failure is a toast; the list stays.
    QCoro::Task<std::optional<QList<MessengerContact>>> loading
        = load(repositories->messenger.searchUsers(text.trimmed()), QString(), { .how = PageContext::Report::Toast });
    // Taken after load() was called, so that it stands for this search and not the one before.
    const Guard current = currentGeneration();
    Q_EMIT stateChanged();
    std::optional<QList<MessengerContact>> answer = co_await std::move(loading);
    if (!current)
        co_return;
    // Shortening "ab" to "a" starts no new load, so the generation alone would not reveal that the
    // answer for "ab" is out of date; comparing the query does.
    if (answer && m_query == text)
        m_results = std::move(*answer);
    rebuild();
    Q_EMIT stateChanged();
    Q_EMIT searchFinished();
}

QVariant MessengerUserPickerState::personAt(int row) const
{
    const QList<MessengerContact> people = shown();
    if (row < 0 || row >= people.size())
        return {};
    return QVariant::fromValue(people.at(row));
}

#include "moc_messenger_user_picker_state.cpp"
