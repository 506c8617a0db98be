#include "bank_quick_justify.h"

#include "bank_justify_state.h"
#include "bank_link_state.h"
#include "bank_sync_page_state.h"

#include "app/pages/page_context.h"
#include "core/i18n.h"
#include "data/models/api_ack.h"
#include "data/repositories/bank_repository.h"
#include "data/repositories/documents_repository.h"
#include "data/repositories/repositories.h"
#include "features/documents/preview/document_preview_modal.h"
#include "features/documents/shared/document_action_target.h"
#include "features/documents/shared/document_type_meta.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_menu.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QColor>
#include <QJSEngine>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqml.h>

#include <cmath>
#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

QString bankJustifySubtitle(const QString& label, double amount)
{
    QStringList parts;
    if (!label.isEmpty())
        parts.append(label);
    if (amount > 0)
        parts.append(opsMoney(amount));
    return parts.join(u" · "_s);
}

QCoro::Task<std::optional<bool>> showJustifyModal(
    QPointer<PageContext> context, double amount, bool incoming, QString label, std::optional<QString> justification, QString mode, qint64 lineId)
{
    if (!context)
        co_return std::nullopt;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Bank/BankJustifyBody.qml"_s);
    options.title = u"Justifier la ligne"_s;
    options.subtitle = bankJustifySubtitle(label, amount);
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF02E));
    options.size = ZvModalSize::Md;
    options.padding = QMarginsF();
    options.properties = {
        { u"lineId"_s, lineId },
        { u"amount"_s, std::abs(amount) },
        { u"incoming"_s, incoming },
        { u"justification"_s, justification.value_or(QString()) },
        { u"mode"_s, mode },
    };
    const QVariant result = co_await context->modal(options);
    if (result.isValid() && !result.isNull() && result.toBool())
        co_return true;
    co_return std::nullopt;
}

QCoro::Task<bool> showBankLinkModal(QPointer<PageContext> context, qint64 lineId, QString group)
{
    if (!context)
        co_return false;
    // The flag outlives the body: uploads still running when the modal closes may set it, and the opener reads it last.
    auto flag = std::make_unique<BankLinkFlag>();
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Bank/BankLinkBody.qml"_s);
    options.title = u"Lier une pièce"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF0C6));
    options.size = ZvModalSize::Lg;
    options.padding = QMarginsF();
    options.scrollable = false;
    options.properties = {
        { u"lineId"_s, lineId },
        { u"group"_s, group },
        { u"flag"_s, QVariant::fromValue(flag.get()) },
    };
    (void)co_await context->modal(options);
    const bool changed = flag->value;
    co_return changed;
}

QCoro::Task<std::optional<bool>> showBsReviewModal(QPointer<PageContext> context, std::optional<qint64> focusTx, QList<QJsonObject> items)
{
    if (!context)
        co_return std::nullopt;
    QVariantList list;
    for (const QJsonObject& item : items)
        list.append(item.toVariantMap());
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Bank/BankReviewBody.qml"_s);
    options.title = u"Pièces détectées"_s;
    options.subtitle = u"Liez rapidement les transactions à leurs documents"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF0D0));
    options.size = ZvModalSize::Lg;
    options.padding = QMarginsF();
    options.scrollable = false;
    options.properties = {
        { u"items"_s, list },
        { u"focusTx"_s, focusTx ? QVariant(*focusTx) : QVariant() },
    };
    const QVariant result = co_await context->modal(options);
    if (result.isValid() && !result.isNull() && result.toBool())
        co_return true;
    co_return std::nullopt;
}

QList<BankQuickEntry> bankQuickJustifyEntries(bool incoming, const QString& justification)
{
    QList<BankQuickEntry> entries { { BankQuickEntry::Section, zvTr(u"Justifier en vitesse"_s), {} } };
    for (const QString& preset : incoming ? bankPresetsIn() : bankPresetsOut())
        entries.append({ BankQuickEntry::Preset, preset, u"preset"_s });
    entries.append({ BankQuickEntry::Item, zvTr(u"Autre motif…"_s), u"motif"_s });
    entries.append({ BankQuickEntry::Divider, {}, {} });
    entries.append({ BankQuickEntry::Item, zvTr(u"Déclaration TVA"_s), u"declaration"_s });
    entries.append({ BankQuickEntry::Item, zvTr(u"Solde TVA"_s), u"solde"_s });
    entries.append({ BankQuickEntry::Divider, {}, {} });
    entries.append({ BankQuickEntry::Item, zvTr(u"Annulation (compenser)"_s), u"transactions"_s });
    entries.append({ BankQuickEntry::Item, zvTr(u"Lier une pièce"_s), u"all"_s });
    if (!justification.isEmpty()) {
        entries.append({ BankQuickEntry::Divider, {}, {} });
        entries.append({ BankQuickEntry::Item, zvTr(u"Retirer la justification"_s), u"remove"_s });
    }
    return entries;
}

QString bankJustifiedText(const ApiAck& ack, const QString& text)
{
    if (!ack.message.isEmpty())
        return ack.message;
    return text.isEmpty() ? zvTr(u"Justification retirée."_s) : zvTr(u"Justification enregistrée."_s);
}

QCoro::Task<bool> BankLineJustifier::justifyLine(qint64 lineId, QString text, QString failureFallback)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return false;
    // A refusal (success false) changes nothing: its message shows as an error.
    const std::optional<ApiAck> ack
        = co_await act([=] { return repositories->bank.justify(lineId, text); }, failureFallback, { .name = u"justify:"_s + QString::number(lineId) });
    if (!ack)
        co_return false;
    toast(bankJustifiedText(*ack, text), ZvToasts::Success);
    co_return true;
}

namespace {
namespace BankQuickMenuHelpers {

QCoro::Task<> bankQuickRun(QPointer<BankLineJustifier> justifier, QPointer<PageContext> context, QPointer<QQuickItem> anchor, BankQuickEntry entry,
    double amount, bool incoming, std::optional<QString> justification, QString label, std::function<void()> done, qint64 lineId)
{
    if (entry.action == u"preset"_s || entry.action == u"remove"_s) {
        if (!justifier)
            co_return;
        const QString text = entry.action == u"remove"_s ? QString() : entry.label;
        const bool ok = co_await justifier->justifyLine(lineId, text, zvTr(u"L'enregistrement a échoué."_s));
        if (ok && anchor && done)
            done();
        co_return;
    }
    if (entry.action == u"transactions"_s || entry.action == u"all"_s) {
        const bool linked = co_await showBankLinkModal(context, lineId, entry.action);
        if (linked && done)
            done();
        co_return;
    }
    const std::optional<bool> saved = co_await showJustifyModal(context, amount, incoming, label, justification, entry.action, lineId);
    if (saved.value_or(false) && done)
        done();
}

} // namespace BankQuickMenuHelpers
} // namespace

void showQuickJustifyMenu(BankLineJustifier* justifier, QQuickItem* anchor, double amount, bool incoming, std::optional<QString> justification, QString label,
    std::function<void()> done, qint64 lineId)
{
    QJSEngine* engine = anchor ? qjsEngine(anchor) : nullptr;
    PageContext* context = justifier ? justifier->context() : nullptr;
    if (!engine || !context)
        return;
    auto* holder = new QObject(anchor);
    const QList<BankQuickEntry> entries = bankQuickJustifyEntries(incoming, justification.value_or(QString()));
    QJSValue list = engine->newArray(uint(entries.size()));
    QPointer<BankLineJustifier> justifierGuard(justifier);
    QPointer<PageContext> contextGuard(context);
    QPointer<QQuickItem> anchorGuard(anchor);
    const QColor amber(u"#F59E0B"_s);
    const QColor violet(u"#7C3AED"_s);
    const QColor teal(u"#0D9488"_s);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const BankQuickEntry& entry = entries.at(i);
        QObject* object = nullptr;
        if (entry.kind == BankQuickEntry::Section) {
            auto* section = new ZvMenuSection(holder);
            section->setLabel(entry.label);
            object = section;
        } else if (entry.kind == BankQuickEntry::Divider) {
            object = new ZvMenuDivider(holder);
        } else {
            auto* item = new ZvMenuItem(holder);
            item->setLabel(entry.label);
            item->setEnabled(entry.enabled);
            if (entry.action == u"preset"_s || entry.action == u"motif"_s) {
                item->setIcon(QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, entry.action == u"preset"_s ? 0xF02E : 0xF044)));
                item->setIconColor(amber);
            } else if (entry.action == u"declaration"_s || entry.action == u"solde"_s) {
                item->setIcon(QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, entry.action == u"declaration"_s ? 0xF66F : 0xF24E)));
                item->setIconColor(violet);
            } else if (entry.action == u"remove"_s) {
                item->setIcon(QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF057)));
                item->setDanger(true);
            } else {
                item->setIcon(QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, entry.action == u"all"_s ? 0xF0C6 : 0xF362)));
                item->setIconColor(teal);
            }
            QObject::connect(item, &ZvMenuItem::triggered, item, [=]() {
                (void)BankQuickMenuHelpers::bankQuickRun(
                    justifierGuard, contextGuard, anchorGuard, entry, amount, incoming, justification, label, done, lineId);
            });
            object = item;
        }
        list.setProperty(quint32(i), engine->newQObject(object));
    }
    QJSValue options = engine->newObject();
    options.setProperty(u"width"_s, 220);
    ZvOverlayRequest* request = context->overlays().menu(anchor, list, options);
    if (!request) {
        holder->deleteLater();
        return;
    }
    QObject::connect(request, &ZvOverlayRequest::completed, holder, [holder](const QVariant&) { holder->deleteLater(); });
}

BankQuickJustify::BankQuickJustify(QObject* parent)
    : BankLineJustifier(parent)
{
}

void BankQuickJustify::open(QObject* anchor, double amount, bool incoming, const QString& justification, const QString& label, qint64 lineId)
{
    const Guard alive = guard();
    showQuickJustifyMenu(
        this, qobject_cast<QQuickItem*>(anchor), amount, incoming, justification.isEmpty() ? std::nullopt : std::optional<QString>(justification), label,
        [this, alive]() {
            if (alive)
                Q_EMIT done();
        },
        lineId);
}

void BankQuickJustify::link(qint64 lineId, const QString& group)
{
    (void)[](BankQuickJustify * self, Guard alive, qint64 lineId, QString group)->QCoro::Task<>
    {
        const bool linked = co_await showBankLinkModal(self->context(), lineId, group);
        if (linked && alive)
            Q_EMIT self->done();
    }
    (this, guard(), lineId, group);
}

BankCustomMotifState::BankCustomMotifState(QObject* parent)
    : BankLineJustifier(parent)
{
    connect(this, &PageState::actingChanged, this, &BankCustomMotifState::changed); // busy, canSubmit
}

void BankCustomMotifState::setLineId(qint64 lineId)
{
    if (m_lineId == lineId)
        return;
    m_lineId = lineId;
    Q_EMIT lineIdChanged();
}

void BankCustomMotifState::setText(const QString& text)
{
    const QString cut = text.left(120);
    if (m_text == cut)
        return;
    m_text = cut;
    Q_EMIT changed();
}

bool BankCustomMotifState::canSubmit() const
{
    return !busy() && !m_text.trimmed().isEmpty();
}

void BankCustomMotifState::submit()
{
    const QString text = m_text.trimmed();
    if (text.isEmpty() || busy())
        return;
    (void)submitTask(text);
}

QCoro::Task<> BankCustomMotifState::submitTask(QString text)
{
    const Guard self = guard();
    const bool ok = co_await justifyLine(m_lineId, text, zvTr(u"Erreur"_s));
    if (self)
        Q_EMIT finished(ok);
}

QCoro::Task<> bankOpenDocument(PageContext* context, QObject* page, qint64 documentId)
{
    const QPointer<PageContext> ctx(context);
    const QPointer<QObject> alive(page);
    if (!ctx)
        co_return;
    Repositories& repos = ctx->repositories();
    try {
        const DocumentDetail detail = co_await repos.documents.show(documentId);
        if (!alive || !ctx)
            co_return;
        const DocumentActionTarget target = DocumentActionTarget::fromDetail(detail, DocumentTypeMeta::of(detail.typeSlug.value_or(u"invoices"_s)));
        // A preview: it sends nothing, so it runs without a page state's act.
        const DocumentActionsContext actions { .documents = &repos.documents, .pageContext = ctx, .page = alive };
        co_await DocumentActions::preview(actions, &repos.client, target);
    } catch (...) {
        if (alive && ctx)
            (void)ctx->report(std::current_exception(), zvTr(u"Impossible d'ouvrir la pièce."_s));
    }
}

#include "moc_bank_quick_justify.cpp"
