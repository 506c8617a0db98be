/*
 * Loads a shop's points of sale, bank accounts and warehouses and turns them into the maps QML
 * binds to. The first context starts one load; loadNow() then fills m_list, m_bankAccounts and
 * m_warehouses in turn, and tiles() and editor() rebuild their maps from those members when read.
 * The open panel is the pair m_openPanel and m_editor, set and cleared together. The choice for
 * the hours section travels through the shared StoreHoursSelection, not through a call to that
 * section.
 */
#include "point_of_sale_section_state.h"

#include "core/api_missing.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"

#include <algorithm>

using namespace Qt::StringLiterals;

PointOfSaleSectionState::PointOfSaleSectionState(QObject* parent)
    : PageState(parent)
    , m_selection(new StoreHoursSelection(this))
{
}

// A call without a context leaves m_started unset, so a later one can still start; once set, a
// repeated contextReady() starts no second load.
void PointOfSaleSectionState::maybeStart()
{
    if (m_started || !context())
        return;
    m_started = true;
    reload();
}

// A QCoro task starts when called and runs on without its handle, so this returns at loadNow()'s
// first suspension; loaded() tells when the reads are over.
void PointOfSaleSectionState::reload()
{
    loadNow();
}

QCoro::Task<> PointOfSaleSectionState::loadNow()
{
    if (!repositories())
        co_return;
    // The three reads go one after the other, the list first; a service not offered means it comes soon, not an error.
    QCoro::Task<std::optional<std::optional<StoreLocationList>>> loading
        = load(nothingWhen(repositories()->storeLocations.list(), &StoreSections::notOffered), zvTr(u"Impossible de charger les points de vente."_s));
    // Taken once load() has been called, and tested after each co_await before a member is
    // touched: the state may have moved on during the wait.
    const Guard alive = currentGeneration();
    Q_EMIT changed();
    const std::optional<std::optional<StoreLocationList>> answer = co_await std::move(loading);
    if (!alive)
        co_return;
    if (!answer && !hasError()) {
        Q_EMIT loaded(); // a 401 ended the session: the section stays as it is while the router leaves
        co_return;
    }
    // The outer optional is empty when the load failed, the inner one when the service is not
    // offered. After a failure neither branch runs: the previous list stays and the two reads
    // below still go ahead.
    if (answer && *answer) {
        m_list = **answer;
        m_soon = false;
        // A reload may bring a list without the open point of sale, whose panel is then closed. If
        // it is still listed, m_editor keeps the values taken when the panel was opened, not the
        // reloaded ones.
        if (m_openPanel && !std::any_of(m_list.locations.cbegin(), m_list.locations.cend(), [&](const StoreLocation& l) { return l.id == *m_openPanel; })) {
            m_openPanel.reset();
            m_editor.reset();
        }
    } else if (answer) {
        m_soon = true;
    }
    Q_EMIT changed();

    // A failure of the two other reads keeps what was there (a 401 still ends the session).
    try {
        const QList<ShopBankAccount> accounts = co_await repositories()->settings.bankAccounts();
        if (!alive)
            co_return;
        QList<ShopBankAccount> active;
        for (const ShopBankAccount& account : accounts) {
            if (account.isActive)
                active.append(account);
        }
        m_bankAccounts = active;
        Q_EMIT changed();
    } catch (...) {
        if (!alive)
            co_return;
        report(std::current_exception(), QString(), PageContext::Report::Quiet);
    }
    try {
        const QList<Warehouse> warehouses = co_await repositories()->storeLocations.warehouses();
        if (!alive)
            co_return;
        m_warehouses = warehouses;
        Q_EMIT changed();
    } catch (...) {
        if (!alive)
            co_return;
        report(std::current_exception(), QString(), PageContext::Report::Quiet);
    }
    // Reached after failed side reads too, but not by a run whose guard has lapsed: that one
    // leaves without loaded().
    Q_EMIT loaded();
}

// canDelete needs more than one active point of sale, so the last active one never gets it. With A
// (the default) and B active and C inactive, A and B get canDelete, B alone gets canMakeDefault,
// and C gets neither.
QVariantList PointOfSaleSectionState::tiles() const
{
    QVariantList out;
    const bool isMulti = multi();
    const bool prefixShown = showPrefix();
    for (const StoreLocation& location : m_list.locations) {
        QVariantList linked;
        for (const Warehouse& warehouse : m_warehouses) {
            if (warehouse.storeLocationId == location.id)
                linked.append(QVariantMap { { u"name"_s, warehouse.name }, { u"isDefault"_s, warehouse.isDefault } });
        }
        const QString code = location.code.value_or(QString());
        const QString address = location.addressLine();
        const QString prefix = location.invoicePrefix.value_or(QString());
        out.append(QVariantMap {
            { u"id"_s, location.id },
            { u"name"_s, location.name },
            { u"code"_s, code },
            { u"addressLine"_s, address },
            { u"separated"_s, !code.isEmpty() && !address.isEmpty() },
            { u"isDefault"_s, location.isDefault },
            { u"isActive"_s, location.isActive },
            { u"prefix"_s, prefixShown ? prefix : QString() },
            { u"canMakeDefault"_s, location.isActive && !location.isDefault },
            { u"canDelete"_s, isMulti && location.isActive },
            { u"open"_s, m_openPanel == location.id },
            { u"warehouses"_s, linked },
        });
    }
    return out;
}

QVariantMap PointOfSaleSectionState::editor() const
{
    if (!m_openPanel || !m_editor)
        return {};
    const StoreLocation* location = nullptr;
    for (const StoreLocation& l : m_list.locations) {
        if (l.id == *m_openPanel)
            location = &l;
    }
    if (!location)
        return {};
    QVariantMap texts;
    for (auto it = m_editor->texts.cbegin(); it != m_editor->texts.cend(); ++it)
        texts.insert(it.key(), it.value());
    // These labels pair by position with the first five flagKeys(), so both lists must keep the
    // same order. The sixth key, receipt_qr_enabled, has no label here and goes out as qrEnabled.
    const QStringList labels { zvTr(u"Numéro TVA"_s), zvTr(u"Adresse siège"_s), zvTr(u"Téléphone"_s), zvTr(u"Email"_s), zvTr(u"Site web"_s) };
    QVariantList flags;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QString key = LocationEditorValues::flagKeys().at(i);
        flags.append(QVariantMap { { u"key"_s, key }, { u"label"_s, labels.at(i) }, { u"value"_s, m_editor->flags.value(key, false) } });
    }
    QVariantList choices;
    choices.append(QVariantMap { { u"title"_s, zvTr(u"Aucun"_s) }, { u"subtitle"_s, zvTr(u"Utilise le compte par défaut du shop"_s) },
        { u"isDefault"_s, false }, { u"selected"_s, !m_editor->bankAccountId.has_value() }, { u"none"_s, true } });
    for (const ShopBankAccount& account : m_bankAccounts) {
        const QString bank = account.bankName.value_or(QString());
        choices.append(QVariantMap { { u"title"_s, bank.isEmpty() ? zvTr(u"Compte"_s) : bank }, { u"subtitle"_s, StoreSections::maskedIban(account.iban) },
            { u"isDefault"_s, account.isDefault }, { u"selected"_s, m_editor->bankAccountId == account.id }, { u"none"_s, false } });
    }
    const QString code = location->code.value_or(QString());
    return {
        { u"id"_s, location->id },
        { u"texts"_s, texts },
        { u"code"_s, code.isEmpty() ? u"-"_s : code },
        { u"flags"_s, flags },
        { u"qrEnabled"_s, m_editor->flags.value(u"receipt_qr_enabled"_s, false) },
        { u"bankChoices"_s, choices },
        { u"hasBankAccounts"_s, !m_bankAccounts.isEmpty() },
        { u"showPrefix"_s, showPrefix() },
    };
}

void PointOfSaleSectionState::togglePanel(qint64 id)
{
    if (m_openPanel == id) {
        closePanel();
        return;
    }
    // An id the list does not hold falls through the loop: nothing changes, and a panel already
    // open stays open.
    for (const StoreLocation& location : m_list.locations) {
        if (location.id != id)
            continue;
        m_openPanel = id;
        m_editor = LocationEditorValues::from(location);
        Q_EMIT changed();
        return;
    }
}

void PointOfSaleSectionState::closePanel()
{
    if (!m_openPanel)
        return;
    m_openPanel.reset();
    m_editor.reset();
    Q_EMIT changed();
}

void PointOfSaleSectionState::showHoursOf(qint64 id)
{
    m_selection->setId(id);
}

void PointOfSaleSectionState::openPos() const
{
    openUrl(StoreSections::posAddress());
}

#include "moc_point_of_sale_section_state.cpp"
