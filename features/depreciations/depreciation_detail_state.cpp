/*
 * Shows one asset from two sources: the row handed in by the opener serves at once, and the record
 * fetched by loadTask() takes its place once it arrives. The derived figures are worked out from
 * shown() at every read, so emitting changed() is what makes the view read them again. Deletion
 * goes from the confirmation through the request to finished(true), and the modal function at the
 * end turns the closing value into a plain yes or no.
 */
#include "depreciation_detail_state.h"

#include "core/decimal.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "depreciation_formats.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A double without a Decimal form counts as zero, so the callers have no empty case to handle.
Decimal depDetailExact(double value)
{
    return Decimal::fromDouble(value).value_or(Decimal());
}

/** part / base × 100 rounded half away from zero; none without a positive base. */
std::optional<qint64> depDetailPercent(double part, double base)
{
    const Decimal b = depDetailExact(base);
    // A zero or negative base yields no percent and also keeps the division below from dividing by
    // zero.
    if (!b.isPositive())
        return std::nullopt;
    // Multiplying before dividing leaves a single rounding, at the very end: 2 of 3 gives 200 / 3,
    // hence 67.
    const std::optional<Decimal> share = (depDetailExact(part) * Decimal::fromInt(100)).divided(b, 0);
    return share ? std::optional<qint64>(qint64(share->toDouble())) : std::nullopt;
}

} // namespace

DepreciationDetailState::DepreciationDetailState(QObject* parent)
    : PageState(parent)
{
}

void DepreciationDetailState::contextReady()
{
    load();
}

void DepreciationDetailState::setRowValue(const QVariant& value)
{
    // A value of another type leaves the current row in place; changed() is emitted all the same.
    if (value.metaType() == QMetaType::fromType<Depreciation>())
        m_row = value.value<Depreciation>();
    Q_EMIT changed();
}

void DepreciationDetailState::setPageCurrency(const QString& currency)
{
    m_pageCurrency = currency.isEmpty() ? u"€"_s : currency;
    Q_EMIT changed();
}

int DepreciationDetailState::progressOf(const Depreciation& asset)
{
    const double base = (depDetailExact(asset.acquisitionCost) - depDetailExact(asset.residualValue)).toDouble();
    // With a cost of 1000, a residual value of 100 and 450 depreciated, the base is 900 and the
    // result 50. The clamp holds an asset depreciated beyond its base at 100.
    if (const std::optional<qint64> percent = depDetailPercent(asset.totalDepreciated, base))
        return int(std::clamp<qint64>(*percent, 0, 100));
    // Reached when the residual value equals or exceeds the cost; the record's own percent is then
    // passed on without the clamp.
    return int(asset.progressPercent);
}

double DepreciationDetailState::netBookValueOf(const Depreciation& asset)
{
    // The residual value plays no part here: 1000 less 450 gives 550, whatever is expected to
    // remain at the end.
    const Decimal value = depDetailExact(asset.acquisitionCost) - depDetailExact(asset.totalDepreciated);
    return value < Decimal() ? 0.0 : value.toDouble();
}

int DepreciationDetailState::rowPercentOf(const Depreciation& asset, const DepreciationScheduleRow& row)
{
    const double base = (depDetailExact(asset.acquisitionCost) - depDetailExact(asset.residualValue)).toDouble();
    // A cumulative amount of 990 on a base of 900 reads 110, unlike progressOf(), which stops at
    // 100.
    return int(depDetailPercent(row.cumulativeAmount, base).value_or(0));
}

QVariantList DepreciationDetailState::scheduleValue() const
{
    QVariantList out;
    // The schedule comes with the fetched detail alone, so it is empty while only the row is
    // known.
    if (!m_detail)
        return out;
    const Depreciation asset = shown();
    for (const DepreciationScheduleRow& row : m_detail->schedules)
        out.append(QVariantMap { { u"year"_s, row.year }, { u"amount"_s, row.amount }, { u"cumulative"_s, row.cumulativeAmount },
            { u"remaining"_s, row.remainingValue }, { u"percent"_s, rowPercentOf(asset, row) } });
    return out;
}

QString DepreciationDetailState::documentLink() const
{
    const Depreciation asset = shown();
    // An id of zero or below counts as no document, the same test openDocument() makes before it
    // navigates.
    if (!asset.documentId || *asset.documentId <= 0)
        return {};
    const QString number = asset.documentNumber.value_or(QString());
    return number.isEmpty() ? u"#"_s + QString::number(*asset.documentId) : number;
}

void DepreciationDetailState::load()
{
    loadTask();
}

QCoro::Task<> DepreciationDetailState::loadTask()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    QCoro::Task<std::optional<DepreciationDetail>> loading
        = PageState::load(repos->depreciations.show(m_row.id), zvTr(u"Impossible de charger l'amortissement."_s), { .how = PageContext::Report::Quiet });
    Q_EMIT changed();
    // Taken after PageState::load() was called and before the await, so an answer that arrives
    // once the guard has lapsed is dropped without touching the state.
    const Guard g = currentGeneration();
    const std::optional<DepreciationDetail> detail = co_await std::move(loading);
    if (!g)
        co_return;
    // A failed load keeps what was shown before, be it the row or an earlier detail; loaded() is
    // emitted in both cases.
    if (detail)
        m_detail = detail;
    Q_EMIT changed();
    Q_EMIT loaded();
}

void DepreciationDetailState::requestDelete()
{
    deleteTask();
}

QCoro::Task<> DepreciationDetailState::deleteTask()
{
    const Guard g = guard();
    ZvConfirmOptions options;
    options.title = u"Confirmer la suppression"_s;
    // A name is shown as it is, never looked up as a text to translate.
    options.message = u"{name}"_s;
    options.textValues = { { u"name"_s, m_row.name } };
    options.confirmLabel = u"Supprimer"_s;
    options.danger = true;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF2ED));
    const bool confirmed = co_await confirm(options);
    // The dialog may stay open for long, so the guard is tested before any member is read again.
    if (!g || !confirmed)
        co_return;
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // A refusal in a 200 deleted nothing: its message is the error, and the asset stays.
    const qint64 id = m_row.id;
    // The lambda carries its own copies of the repository pointer and the id and uses no member of
    // this object.
    const std::optional<ApiAck> ack
        = co_await act([=] { return repos->depreciations.remove(id); }, zvTr(u"Erreur"_s), { .success = zvTr(u"Amortissement supprimé"_s) });
    if (!ack)
        co_return;
    // Set before the signals, so a handler that reads deleted already sees true.
    m_deleted = true;
    Q_EMIT changed();
    Q_EMIT finished(true);
}

void DepreciationDetailState::openDocument()
{
    const Depreciation asset = shown();
    if (asset.documentId && *asset.documentId > 0)
        go(u"/documents/purchases/"_s + QString::number(*asset.documentId));
}

// The parameters are taken by value because a coroutine keeps them in its frame across the await,
// where a reference could outlive its target.
QCoro::Task<bool> showDepreciationDetailModal(QPointer<PageContext> context, QString currency, Depreciation asset)
{
    if (!context)
        co_return false;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Depreciations/DepreciationDetail.qml"_s);
    options.size = ZvModalSize::Lg;
    options.showClose = false;
    options.padding = QMarginsF(0, 0, 0, 0);
    // The body draws its own header band (name, reference, delete and close).
    options.properties = { { u"depreciation"_s, QVariant::fromValue(asset) }, { u"currency"_s, currency } };
    QVariant closed = co_await context->modal(options);
    // A modal closed without a value counts as not deleted.
    co_return closed.isValid() && !closed.isNull() && closed.toBool();
}

#include "moc_depreciation_detail_state.cpp"
