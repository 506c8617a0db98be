/*
 * Holds a card's social links and turns them into model rows. Reads and saves both deliver a
 * complete card, which replaces m_card; the changed signal then rebuilds the rows, so no row is
 * edited in place. Adding, editing, switching and removing all go through saveNow. Two counters
 * order the answers: m_started_saves numbers each save as it starts, and m_applied holds the
 * number of the save whose answer was last shown.
 */
#include "social_section_state.h"

#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"
#include "vcard_values.h"

#include <QColor>

using namespace Qt::StringLiterals;

SocialSectionState::SocialSectionState(QObject* parent)
    : PageState(parent)
    , m_links(new ZvRowsModel({ "id", "name", "url", "enabled", "icon", "color", "busy" }, "id", this))
{
    // The rows depend on two sources: the card, announced by changed, and the running actions,
    // announced by actingChanged. Without the second connection the "busy" value would go stale.
    connect(this, &SocialSectionState::changed, this, &SocialSectionState::refreshLinks);
    connect(this, &PageState::actingChanged, this, &SocialSectionState::refreshLinks);
}

qint64 SocialSectionState::networkId(const QJsonObject& entry)
{
    // Entries without a readable id share the value 0.
    return asIntOrNull(entry.value(u"social_media_id"_s)).value_or(0);
}

void SocialSectionState::contextReady()
{
    // m_started is set only once loadNow has found the repositories, so a call made too early
    // leaves the next one free to load.
    if (!m_started)
        load();
}

QJsonObject SocialSectionState::link(qint64 id) const
{
    if (m_card) {
        for (const QJsonObject& social : m_card->socials) {
            if (networkId(social) == id)
                return social;
        }
    }
    return {};
}

void SocialSectionState::refreshLinks()
{
    QVariantList out;
    if (m_card) {
        for (const QJsonObject& social : m_card->socials) {
            const qint64 id = networkId(social);
            // A link counts as enabled unless "is_enabled" is exactly false; a missing or null
            // value reads as enabled.
            out.append(QVariantMap {
                { u"id"_s, id },
                { u"name"_s, asTextOrNull(social.value(u"name"_s)).value_or(QString()) },
                { u"url"_s, asTextOrNull(social.value(u"url"_s)).value_or(QString()) },
                { u"enabled"_s, social.value(u"is_enabled"_s) != QJsonValue(false) },
                { u"icon"_s, asTextOrNull(social.value(u"icon"_s)).value_or(QString()) },
                { u"color"_s, asTextOrNull(social.value(u"color"_s)).value_or(QString()) },
                { u"busy"_s, isBusy(id) },
            });
        }
    }
    m_links->replace(std::move(out));
}

QVariantList SocialSectionState::offered(bool adding) const
{
    QVariantList out;
    if (!m_card)
        return out;
    // With network 3 linked and 3 and 5 available, the add form is offered 5 and the edit form
    // both.
    QSet<qint64> linked;
    for (const QJsonObject& social : m_card->socials)
        linked.insert(networkId(social));
    for (const QJsonObject& network : m_card->availableSocials) {
        const qint64 id = networkId(network);
        if (adding && linked.contains(id))
            continue;
        out.append(QVariantMap {
            { u"id"_s, id },
            { u"name"_s, asTextOrNull(network.value(u"name"_s)).value_or(QString()) },
            { u"defaultUrl"_s, asTextOrNull(network.value(u"default_url"_s)).value_or(QString()) },
            { u"icon"_s, asTextOrNull(network.value(u"icon"_s)).value_or(QString()) },
            { u"glyph"_s, QVariant::fromValue(VCard::socialIcon(network.value(u"icon"_s))) },
            { u"color"_s, asTextOrNull(network.value(u"color"_s)).value_or(QString()) },
        });
    }
    return out;
}

void SocialSectionState::load()
{
    loadNow();
}

QCoro::Task<> SocialSectionState::loadNow()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    m_started = true;
    const Guard alive = guard();
    // Taken before the read starts, to tell later saves from earlier ones. With 2 here, an answer
    // to save 3 arriving during the read sets m_applied to 3 and the list read is dropped; an
    // answer to save 2 does not block it.
    const quint64 seenBefore = m_started_saves;
    // The base class is named because this class's own load() hides it. The task is already
    // running when changed is emitted below.
    QCoro::Task<std::optional<VCardSettings>> loading
        = PageState::load(repos->settings.vcardSettings(), zvTr(u"Erreur lors du chargement des réseaux sociaux."_s));
    Q_EMIT changed();
    const std::optional<VCardSettings> card = co_await std::move(loading);
    if (!alive)
        co_return;
    // A save started while the list was read answers with a newer list than this one.
    if (card && (!m_card || m_applied <= seenBefore))
        m_card = card;
    Q_EMIT changed();
}

// The texts are taken by value because the coroutine outlives the call; references to the caller's
// temporaries would dangle after the first wait.
QCoro::Task<bool> SocialSectionState::saveNow(qint64 id, QString fallback, QString success, QString url, std::optional<bool> enabled)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return false;
    // Numbered before the wait, so the order is that of starting. If saves 4 and 5 run together
    // and 5 answers first, 4 is later dropped from view, yet still returns true because its write
    // succeeded.
    const quint64 order = ++m_started_saves;
    const std::optional<VCardSettings> answer = co_await act(
        [repos, id, url, enabled] { return repos->settings.saveVcardSocial(id, url, enabled); }, fallback, { .name = linkAction(id), .success = success });
    if (!answer)
        co_return false;
    // An answer older than the one shown is dropped: the latest save started wins.
    if (order > m_applied) {
        m_applied = order;
        m_card = *answer;
    }
    Q_EMIT changed();
    co_return true;
}

QString SocialSectionState::linkAction(qint64 id)
{
    // saveNow and isBusy must build the same name, such as "link:7", or a running save would not
    // mark its row.
    return u"link:"_s + QString::number(id);
}

void SocialSectionState::submit(qint64 id, const QString& url, bool adding)
{
    if (adding)
        saveNow(id, zvTr(u"Erreur lors de la sauvegarde du lien."_s), zvTr(u"Réseau social ajouté."_s), url.trimmed());
    else
        saveNow(id, zvTr(u"Erreur lors de la mise à jour du lien."_s), zvTr(u"Réseau social mis à jour."_s), url.trimmed());
}

void SocialSectionState::setEnabled(qint64 id, bool enabled)
{
    if (isBusy(id))
        return;
    // The current address is sent along with the switch, since a save with an empty one is how
    // removeNow deletes a link.
    const QString url = asTextOrNull(link(id).value(u"url"_s)).value_or(QString());
    saveNow(id, zvTr(u"Erreur"_s), enabled ? zvTr(u"Activé"_s) : zvTr(u"Désactivé"_s), url, enabled);
}

void SocialSectionState::remove(qint64 id)
{
    removeNow(id);
}

QCoro::Task<> SocialSectionState::removeNow(qint64 id)
{
    if (isBusy(id))
        co_return;
    Guard alive = guard();
    ZvConfirmOptions options;
    options.title = u"Confirmer la suppression"_s;
    options.message = u"Voulez-vous vraiment supprimer ce réseau social ?"_s;
    options.confirmLabel = u"Supprimer"_s;
    options.cancelLabel = u"Annuler"_s;
    options.danger = true;
    const bool yes = co_await confirm(options);
    // The section can go away while the dialog is open, so a yes alone is not enough to continue.
    if (!yes || !alive)
        co_return;
    co_await saveNow(id, zvTr(u"Erreur lors de la suppression du lien."_s), zvTr(u"Réseau social supprimé."_s), QString());
}

#include "moc_social_section_state.cpp"
