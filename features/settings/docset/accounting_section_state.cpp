/*
 * Reads a shop's accounting offices, integrations and contacts, shows them as rows, and sends the
 * changes made to them; a second state searches for offices to link. loadNow fills the three lists
 * and emits changed(), which rebuilds the rows in the models. Changes run through act() under a
 * name, and those that alter a list load everything again once acknowledged. m_readShop remembers
 * which shop was last read, so that a change of shop leads to a new read. The search numbers its
 * runs by generation, so only the latest one may write its results.
 */
#include "accounting_section_state.h"

#include "app/pages/settled_call.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "features/settings/shop_settings_controller.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QUrl>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
namespace AccountingSection {

// Absent and empty parts are skipped, so no separator is left hanging: "A" and "B" give "A · B",
// while "A" and an absent part give just "A".
QString joined(std::initializer_list<std::optional<QString>> parts)
{
    QStringList kept;
    for (const std::optional<QString>& part : parts) {
        if (part && !part->isEmpty())
            kept.append(*part);
    }
    return kept.join(u" · "_s);
}

} // namespace AccountingSection
} // namespace

// The names given to each model must match the keys of the maps built in officeRows,
// integrationRows and contactRows. The second argument names the field that identifies a row:
// "userId" for contacts, "id" for the others.
AccountingSectionState::AccountingSectionState(QObject* parent)
    : PageState(parent)
    , m_officeRows(new ZvRowsModel({ "id", "name", "logo", "details", "status", "isDefault", "badges" }, "id", this))
    , m_integrationRows(new ZvRowsModel({ "id", "name", "imageUrl", "isDefault", "sent", "pending", "failed", "autoSend", "includeXml" }, "id", this))
    , m_contactRows(new ZvRowsModel({ "userId", "name", "email", "avatarUrl", "management", "isContact" }, "userId", this))
{
    // Emitting changed() is therefore enough to bring the models up to date. refreshRows must not
    // emit it itself, or the two would call each other without end.
    connect(this, &AccountingSectionState::changed, this, &AccountingSectionState::refreshRows);
}

void AccountingSectionState::refreshRows()
{
    m_officeRows->replace(officeRows());
    m_integrationRows->replace(integrationRows());
    m_contactRows->replace(contactRows());
}

// The rights sent with a new link: linkChosen grants all four at once.
QJsonObject AccountingSectionState::fullAccess()
{
    return QJsonObject { { u"clients_docs"_s, true }, { u"suppliers_docs"_s, true }, { u"financial_reports"_s, true }, { u"bank_documents"_s, true } };
}

// Lays the change over the whole stored configuration: insert() replaces a key that is already
// there, and the keys not named in the change keep their stored values.
QJsonObject AccountingSectionState::configBody(const AccountingIntegrationConfig& config, const QJsonObject& change)
{
    QJsonObject body = config.toJson();
    for (auto it = change.begin(); it != change.end(); ++it)
        body.insert(it.key(), it.value());
    return body;
}

void AccountingSectionState::setController(ShopSettingsController* controller)
{
    if (controller == m_controller)
        return;
    QObject::disconnect(m_follow);
    m_controller = controller;
    if (m_controller)
        m_follow = connect(m_controller, &ShopSettingsController::changed, this, &AccountingSectionState::followShop);
    Q_EMIT changed();
    // The new controller may already know its shop and have no reason to signal, so the comparison
    // is made here as well.
    followShop();
}

void AccountingSectionState::followShop()
{
    // The offices are the shop's: a section read before its controller knew the shop (the settings page builds it as
    // it opens) reads them again once it does, and once more when the shop becomes another.
    if (m_readShop && *m_readShop != shopId())
        load();
}

// Zero stands for no controller or no shop yet; loadNow still reads with it and records it, which
// lets followShop notice the real shop later.
qint64 AccountingSectionState::shopId() const
{
    return m_controller && m_controller->hasShop() ? m_controller->shop().id : 0;
}

QVariantList AccountingSectionState::officeRows() const
{
    QVariantList out;
    // No links means that they could not be read or were not read yet; the list is then simply
    // empty.
    if (!m_links)
        return out;
    for (const LinkedFiduciary& office : m_links->fiduciaries) {
        QVariantList badges;
        // Adds a badge only for a right that is granted, so the order of the calls below is the
        // order on screen.
        const auto badge = [&badges](bool on, const QString& text, const QString& variant) {
            if (on)
                badges.append(QVariantMap { { u"text"_s, text }, { u"variant"_s, variant } });
        };
        badge(office.access.clientsDocs, u"Ventes"_s, u"success"_s);
        badge(office.access.suppliersDocs, u"Achats"_s, u"warning"_s);
        badge(office.access.financialReports, u"Rapports"_s, u"info"_s);
        badge(office.access.bankDocuments, u"Banque"_s, u"purple"_s);
        out.append(QVariantMap { { u"id"_s, office.id }, { u"name"_s, office.name }, { u"logo"_s, office.logo.value_or(QString()) },
            { u"details"_s, AccountingSection::joined({ office.vatNumber, office.email }) }, { u"status"_s, office.status },
            { u"isDefault"_s, office.isDefault }, { u"badges"_s, badges } });
    }
    return out;
}

QVariantList AccountingSectionState::integrationRows() const
{
    QVariantList out;
    for (const AccountingIntegration& channel : m_integrations) {
        out.append(QVariantMap { { u"id"_s, channel.id }, { u"name"_s, channel.name }, { u"imageUrl"_s, channel.imageUrl.value_or(QString()) },
            { u"isDefault"_s, channel.isDefault }, { u"sent"_s, channel.sent }, { u"pending"_s, channel.pending }, { u"failed"_s, channel.failed },
            { u"autoSend"_s, channel.config.autoSendEnabled }, { u"includeXml"_s, channel.config.includeXml } });
    }
    return out;
}

QVariantList AccountingSectionState::contactRows() const
{
    QVariantList out;
    for (const AccountantContact& contact : m_contacts) {
        // Trimming removes the space left over when the first or the last name is empty.
        out.append(QVariantMap { { u"userId"_s, contact.userId }, { u"name"_s, QString(contact.firstName + u' ' + contact.lastName).trimmed() },
            { u"email"_s, contact.email }, { u"avatarUrl"_s, contact.avatarUrl.value_or(QString()) }, { u"management"_s, contact.isManagement },
            { u"isContact"_s, contact.isAccountantContact } });
    }
    return out;
}

void AccountingSectionState::contextReady()
{
    load();
}

void AccountingSectionState::load()
{
    loadNow();
}

namespace {

/** The section's three lists; each one may fail on its own and shows as empty. */
struct AccountingRead {
    QList<AccountingIntegration> integrations;
    // Kept optional, unlike the two lists: unlinkOfficeNow does nothing as long as the links have
    // not been read.
    std::optional<ShopAccountingLinks> links;
    QList<AccountantContact> contacts;
};

/** The three reads run at once; a refused session fails the read all the same. */
QCoro::Task<AccountingRead> readAccounting(Repositories* repos, qint64 shop)
{
    // Throwing makes this a failed load, which keeps the lists already shown; returning empty
    // lists would wipe them.
    if (!repos)
        throw std::runtime_error("no repositories");
    // All three calls are started before the first one is awaited. Awaiting each where it is
    // created would run them one after another.
    auto integrationsCall = settle(repos->accounting.integrations());
    auto linksCall = settle(repos->accounting.links(shop));
    auto contactsCall = settle(repos->settings.accountantContacts());
    SettledCall<QList<AccountingIntegration>> integrations = co_await std::move(integrationsCall);
    SettledCall<ShopAccountingLinks> links = co_await std::move(linksCall);
    SettledCall<QList<AccountantContact>> contacts = co_await std::move(contactsCall);
    for (const std::exception_ptr& failure : { integrations.failure, links.failure, contacts.failure }) {
        // Only a refused session is thrown on. Any other failure stays with its own list, which
        // comes back empty below while the others keep their data.
        if (failure && readApiFailure(failure).unauthorized())
            std::rethrow_exception(failure);
    }
    co_return AccountingRead { integrations.value.value_or(QList<AccountingIntegration>()), links.value, contacts.value.value_or(QList<AccountantContact>()) };
}

} // namespace

QCoro::Task<> AccountingSectionState::loadNow()
{
    const Guard alive = guard();
    // Recorded before the first wait, so that a controller signal during the read does not start a
    // second one for the same shop.
    m_readShop = shopId();
    // The base class must be named, since this class's own load() hides it. The task is started
    // first, then changed() is emitted, and only then is the result awaited, so listeners are told
    // while the read is still running.
    QCoro::Task<std::optional<AccountingRead>> loading
        = PageState::load(readAccounting(repositories(), shopId()), zvTr(u"Impossible de charger la comptabilité."_s));
    Q_EMIT changed();
    const std::optional<AccountingRead> read = co_await std::move(loading);
    if (!alive)
        co_return;
    // After a failed read the earlier lists stay as they were.
    if (read) {
        m_integrations = read->integrations;
        m_links = read->links;
        m_contacts = read->contacts;
    }
    Q_EMIT changed();
}

void AccountingSectionState::linkOffice()
{
    linkOfficeNow();
}

QCoro::Task<> AccountingSectionState::linkOfficeNow()
{
    Guard alive = guard();
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Settings/FiduciarySearch.qml"_s);
    options.title = u"Lier une fiduciaire"_s;
    options.subtitle = u"Recherchez votre comptable dans l'annuaire Orvantis."_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF1EC));
    options.size = ZvModalSize::Md;
    options.properties = { { u"shopId"_s, shopId() } };
    const QVariant chosen = co_await modal(options);
    // A modal closed without a choice gives an invalid value or an empty map, and nothing is
    // linked.
    if (!alive || !chosen.isValid() || chosen.toMap().isEmpty())
        co_return;
    co_await linkChosen(FiduciarySearchResult::fromJson(QJsonObject::fromVariantMap(chosen.toMap())));
}

QCoro::Task<> AccountingSectionState::linkChosen(FiduciarySearchResult office)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // The shop and the office id are copied into the call. The action's name carries the id, so
    // offices 12 and 15 are linked as separate actions, "link:12" and "link:15".
    const std::optional<ApiAck> ack
        = co_await act([repos, shop = shopId(), id = office.id, full = fullAccess()] { return repos->accounting.link(shop, id, full); }, QString(),
            { .name = u"link:%1"_s.arg(office.id), .success = zvTr(u"Invitation envoyée à {name}"_s, { { u"name"_s, office.name } }) });
    if (ack)
        load();
}

void AccountingSectionState::setDefaultOffice(qint64 officeId)
{
    setDefaultOfficeNow(officeId);
}

QCoro::Task<> AccountingSectionState::setDefaultOfficeNow(qint64 officeId)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // The name holds no office id, so changes of the default count as the same action whichever
    // office they are for.
    const std::optional<ApiAck> ack
        = co_await act([repos, shop = shopId(), officeId] { return repos->accounting.setDefault(shop, officeId); }, QString(), { .name = u"default"_s });
    if (ack)
        load();
}

void AccountingSectionState::unlinkOffice(qint64 officeId)
{
    unlinkOfficeNow(officeId);
}

QCoro::Task<> AccountingSectionState::unlinkOfficeNow(qint64 officeId)
{
    Repositories* repos = repositories();
    if (!repos || !m_links)
        co_return;
    // The name is copied before the question is asked, because a load finishing meanwhile may
    // replace m_links.
    QString name;
    for (const LinkedFiduciary& office : m_links->fiduciaries) {
        if (office.id == officeId)
            name = office.name;
    }
    Guard alive = guard();
    ZvConfirmOptions options;
    options.title = u"Retirer {name} ?"_s;
    options.textValues = { { u"name"_s, name } };
    options.message = u"La fiduciaire perdra l'accès à vos documents."_s;
    options.confirmLabel = u"Retirer"_s;
    options.danger = true;
    const bool yes = co_await confirm(options);
    if (!alive || !yes)
        co_return;
    const std::optional<ApiAck> ack = co_await act([repos, shop = shopId(), officeId] { return repos->accounting.unlink(shop, officeId); }, QString(),
        { .name = u"unlink:%1"_s.arg(officeId), .success = zvTr(u"Fiduciaire retirée"_s) });
    if (ack)
        load();
}

void AccountingSectionState::toggleContact(qint64 userId)
{
    toggleContactNow(userId);
}

QCoro::Task<> AccountingSectionState::toggleContactNow(qint64 userId)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // One name per user: a running toggle holds back a second one for the same contact but not for
    // the others.
    const QString name = u"contact:%1"_s.arg(userId);
    if (isActing(name)) {
        Q_EMIT changed(); // the switch shows the stored state until the first toggle has answered
        co_return;
    }
    // A refused toggle: the switch moved under the finger, it shows the stored state again.
    const std::optional<ApiAck> ack = co_await act([repos, userId] { return repos->settings.toggleAccountantContact(userId); }, QString(),
        { .name = name, .failed = [this](const std::optional<QString>&, std::exception_ptr) { Q_EMIT changed(); } });
    // The call flips the flag without saying which state is wanted, so the new state is taken from
    // a fresh read and not worked out here.
    if (ack)
        load();
}

void AccountingSectionState::saveConfig(qint64 integrationId, const QString& key, const QVariant& value)
{
    saveConfigNow(integrationId, QJsonObject { { key, QJsonValue::fromVariant(value) } });
}

QCoro::Task<> AccountingSectionState::saveConfigNow(qint64 integrationId, QJsonObject change)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // Points into m_integrations and is valid only until the next wait, since a load may replace
    // the list. The body is therefore built before the call is awaited.
    const AccountingIntegration* channel = nullptr;
    for (const AccountingIntegration& candidate : m_integrations) {
        if (candidate.id == integrationId)
            channel = &candidate;
    }
    if (!channel)
        co_return;
    // One write at a time per setting; a refused one shows the stored values again.
    const QString name = u"config:%1:"_s.arg(integrationId) + change.keys().join(u',');
    if (isActing(name)) {
        Q_EMIT changed();
        co_return;
    }
    const QJsonObject body = configBody(channel->config, change);
    const std::optional<ApiAck> ack = co_await act([repos, integrationId, body] { return repos->accounting.saveConfig(integrationId, body); }, QString(),
        { .name = name, .success = zvTr(u"Enregistré"_s), .failed = [this](const std::optional<QString>&, std::exception_ptr) { Q_EMIT changed(); } });
    if (ack)
        load();
}

void AccountingSectionState::sendAll(qint64 integrationId)
{
    sendAllNow(integrationId);
}

QCoro::Task<> AccountingSectionState::sendAllNow(qint64 integrationId)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const std::optional<ApiAck> ack
        = co_await act([repos, integrationId] { return repos->accounting.sendAll(integrationId); }, QString(), { .name = u"sendAll:%1"_s.arg(integrationId) });
    // The toast is shown here and not through the success option because its text depends on the
    // answer: the server's message when there is one, a fixed text otherwise.
    if (ack)
        toast(ack->message.isEmpty() ? zvTr(u"Envoi lancé"_s) : ack->message, ZvToasts::Success);
}

// ---- office search ----

void FiduciarySearchState::setShopId(qint64 id)
{
    if (id == m_shopId)
        return;
    // Only stores the id; it takes effect with the next search and does not repeat the current
    // one.
    m_shopId = id;
    Q_EMIT changed();
}

// The rows keep the order of m_results, so a row's position can be handed to chosen().
QVariantList FiduciarySearchState::resultList() const
{
    QVariantList out;
    for (const FiduciarySearchResult& result : m_results) {
        out.append(QVariantMap { { u"id"_s, result.id }, { u"name"_s, result.name }, { u"logo"_s, result.logoUrl.value_or(QString()) },
            { u"details"_s, AccountingSection::joined({ result.vatNumber, result.city }) }, { u"claimed"_s, result.claimed } });
    }
    return out;
}

// Gives the whole result as a map, in the JSON shape that linkOfficeNow reads back with fromJson.
// An index out of range gives an empty map, which counts there as no choice.
QVariantMap FiduciarySearchState::chosen(int index) const
{
    if (index < 0 || index >= m_results.size())
        return {};
    return m_results.at(index).toJson().toVariantMap();
}

void FiduciarySearchState::search(const QString& text)
{
    searchNow(text);
}

QCoro::Task<> FiduciarySearchState::searchNow(QString text)
{
    // Every search starts a generation: the answer of an older one, arriving late, is dropped.
    Guard latest = newGeneration();
    // Spaces at the ends do not count: " a " has one character and clears the list. As the
    // generation has already moved on, an answer still under way cannot fill it again.
    if (text.trimmed().size() < 2) {
        m_results.clear();
        m_searching = false;
        Q_EMIT changed();
        co_return;
    }
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    m_searching = true;
    Q_EMIT changed();
    std::optional<QList<FiduciarySearchResult>> found;
    // C++ does not allow co_await inside a catch block, so the outcome is kept in variables and
    // the second search runs after the handler.
    std::exception_ptr failure;
    try {
        found = co_await repos->accounting.search(m_shopId, text);
    } catch (...) {
        // A refused session is kept for the report; other errors are dropped because the reference
        // search is tried next.
        if (readApiFailure(std::current_exception()).unauthorized())
            failure = std::current_exception();
    }
    // A search that was overtaken leaves m_searching alone, since the flag now belongs to the
    // newer one.
    if (!latest)
        co_return;
    // Reached only when the first search failed for a reason other than the session. An empty list
    // is an answer too and does not lead here.
    if (!found && !failure) {
        try {
            found = co_await repos->reference.searchFiduciaries(text);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!latest)
            co_return;
    }
    // After a failure the previous results stay in the list and only the error is reported.
    if (found)
        m_results = *found;
    else
        report(failure);
    m_searching = false;
    Q_EMIT changed();
}

#include "moc_accounting_section_state.cpp"
