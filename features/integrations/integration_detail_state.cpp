/*
 * Runs the page of one integration. A slug change, the context becoming ready or a new language
 * starts a load, which fetches the catalogue and the states together and keeps the entry whose
 * slug matches. The getters hold no copies of their own: they compute their rows and maps from the
 * slug, the entry and the states on every read, so the views depend on slugChanged and
 * stateChanged being emitted after the members are written.
 */
#include "integration_detail_state.h"

#include "app/pages/page_context.h"
#include "core/i18n.h"
#include "core/zv_i18n.h"
#include "data/repositories/integrations_repository.h"
#include "data/repositories/repositories.h"
#include "integrations_page_state.h"
#include "ui/components/format/ops_format.h"

using namespace Qt::StringLiterals;

IntegrationDetailState::IntegrationDetailState(QObject* parent)
    : PageState(parent)
{
}

void IntegrationDetailState::setSlug(const QString& slug)
{
    // Setting the same slug again neither signals nor reloads; load() is the way to ask again for
    // the same one.
    if (slug == m_slug)
        return;
    m_slug = slug;
    Q_EMIT slugChanged();
    // Before the page has started there is no load here: contextReady() makes the first one with
    // the slug set by then.
    if (started())
        load();
}

void IntegrationDetailState::contextReady()
{
    load();
}

int IntegrationDetailState::body() const
{
    switch (integrationScreen(m_slug)) {
    case IntegrationScreen::accountingMail:
        return IntegrationBody::AccountingMail;
    case IntegrationScreen::connector:
        return IntegrationBody::Connector;
    case IntegrationScreen::payment:
        return IntegrationBody::Payment;
    case IntegrationScreen::invoiceInbox:
        return IntegrationBody::InvoiceInbox;
    // Bank sync has no body of its own here: it takes the generic view, where related() adds the
    // link to its screen.
    case IntegrationScreen::bankSync:
    case IntegrationScreen::generic:
        break;
    }
    return IntegrationBody::Generic;
}

std::optional<PaymentProviderStatus> IntegrationDetailState::paymentStatus() const
{
    // Any slug other than "mollie" gets the other provider's status, so the answer only makes
    // sense when body() is Payment.
    return m_slug == "mollie"_L1 ? m_states.mollie : m_states.clever;
}

QVariantList IntegrationDetailState::infoRows() const
{
    QVariantList out;
    if (!m_entry)
        return out;
    const CatalogIntegration& entry = *m_entry;
    // The type of value depends on the kind: a text for most rows, a map for "type" and a list of
    // texts for "tags".
    const auto row = [&out](const QString& kind, const QString& label, const QVariant& value) {
        out.append(QVariantMap { { u"kind"_s, kind }, { u"label"_s, label }, { u"value"_s, value } });
    };
    if (entry.category)
        row(u"category"_s, zvTr(u"Catégorie"_s), entry.category->name);
    const IntegrationTypeBadge badge = integrationTypeBadge(entry.type);
    row(u"type"_s, zvTr(u"Type"_s),
        QVariantMap { { u"label"_s, badge.label }, { u"icon"_s, QVariant::fromValue(badge.icon) }, { u"variant"_s, badge.variant } });
    const QString version = integrationVersion(entry.slug);
    if (!version.isEmpty())
        row(u"version"_s, zvTr(u"Version"_s), QString(u'v' + version));
    // Only an active integration gets a status row; an unknown state, as after a failed request,
    // is therefore not presented as inactive.
    if (m_states.of(m_slug) == IntegrationState::active)
        row(u"status"_s, zvTr(u"Statut"_s), zvTr(u"Actif"_s));
    if (!entry.tags.isEmpty()) {
        QStringList tags;
        for (const QString& tag : entry.tags)
            tags.append(u'#' + tag);
        row(u"tags"_s, zvTr(u"Tags"_s), tags);
    }
    const QString documentation = entry.documentationUrl.value_or(QString());
    if (!documentation.isEmpty())
        row(u"documentation"_s, zvTr(u"Documentation"_s), documentation);
    return out;
}

QVariantMap IntegrationDetailState::related() const
{
    if (m_slug == "bank-sync"_L1)
        return { { u"path"_s, u"/integrations/bank-sync"_s }, { u"label"_s, zvTr(u"Ouvrir Bank Sync"_s) },
            { u"icon"_s, QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF19C)) } };
    if (m_slug == "google-calendar"_L1)
        return { { u"path"_s, u"/calendar"_s }, { u"label"_s, zvTr(u"Ouvrir l'agenda"_s) },
            { u"icon"_s, QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF073)) } };
    return {};
}

QVariantList IntegrationDetailState::statsTiles(const AccountingIntegration& record)
{
    const auto tile = [](const QString& label, const QVariant& value, ZvGlyph icon, const char* color) {
        return QVariantMap { { u"label"_s, label }, { u"value"_s, value }, { u"icon"_s, QVariant::fromValue(icon) },
            { u"color"_s, QColor(QLatin1StringView(color)) } };
    };
    // The dash stays when the record has never been sent.
    QString last = u"-"_s;
    if (record.lastSentAt)
        last = opsDateSlash(*record.lastSentAt) + u' ' + opsTime(*record.lastSentAt);
    return {
        tile(zvTr(u"Envoyé"_s), record.sent, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF00C), "#059669"),
        tile(zvTr(u"En attente"_s), record.pending, ZvGlyph::fa(ZvGlyph::FaRegular, 0xF017), "#D97706"),
        tile(zvTr(u"Erreur"_s), record.failed, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF071), "#EF4444"),
        tile(zvTr(u"Dernier envoi"_s), last, ZvGlyph::fa(ZvGlyph::FaRegular, 0xF1D8), "#6366F1"),
    };
}

QVariantMap IntegrationDetailState::connectorStats() const
{
    const std::optional<AccountingIntegration> record = m_states.accountingFor(u"chift"_s);
    // Without a record the map has no "tiles" key at all, in step with hasConnectorRecord, which
    // looks up the same slug.
    if (!record)
        return {};
    return { { u"tiles"_s, statsTiles(*record) } };
}

void IntegrationDetailState::load()
{
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle.
    doLoad();
}

QCoro::Task<> IntegrationDetailState::doLoad()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // Each load is a generation: only the latest one writes, so an older answer cannot replace a newer reload.
    m_notFound = false;
    QCoro::Task<std::optional<IntegrationsCatalogView>> loading
        = PageState::load(IntegrationsCatalogView::load(repositories, context()->i18n().code()), zvTr(u"Impossible de charger l'intégration."_s));
    const Guard current = currentGeneration();
    // Emitted before the wait so that the views read shown again, which depends on loading() and
    // hasError().
    Q_EMIT stateChanged();
    std::optional<IntegrationsCatalogView> answer = co_await std::move(loading);
    // An overtaken load leaves here without touching a member and without emitting loaded().
    if (!current)
        co_return;
    if (!answer && !hasError())
        co_return; // a 401 ended the session: the page stays as it is while the router leaves
    // On an error the former entry and states stay, and m_notFound stays false, so a failed
    // request is not taken for a missing integration; shown is false through hasError().
    if (answer) {
        std::optional<CatalogIntegration> found;
        for (const CatalogIntegration& entry : answer->catalog.integrations) {
            // No break: with two entries of the same slug, the later one replaces the earlier.
            if (entry.slug == m_slug)
                found = entry;
        }
        m_entry = std::move(found);
        m_notFound = !m_entry.has_value();
        m_states = std::move(answer->states);
    }
    Q_EMIT stateChanged();
    Q_EMIT loaded();
}

void IntegrationDetailState::webOnly(const QString& title, const QString& slug)
{
    integrationsWebOnly(context(), title, slug.isEmpty() ? std::nullopt : std::optional<QString>(slug));
}

#include "moc_integration_detail_state.cpp"
