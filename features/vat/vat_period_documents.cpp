#include "vat_period_documents.h"

#include "core/api_exception.h"
#include "data/models/json_helpers.h"
#include "data/repositories/documents_repository.h"
#include "data/repositories/every_page.h"
#include "ui/components/format/ops_format.h"

#include <QJsonObject>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

QString VatPeriodDocument::number() const
{
    return summary.documentNumber.isEmpty() ? u"#"_s + QString::number(summary.id) : summary.documentNumber;
}

QString VatPeriodDocument::party() const
{
    const QString name = summary.partyName();
    return name.isEmpty() ? u"-"_s : name;
}

bool VatPeriodDocument::isSale() const
{
    const qint64 type = summary.documentTypeId.value_or(0);
    return type == 1 || type == 2 || type == 3 || type == 5;
}

int VatPeriodDocument::totalsSign() const
{
    const QString status = summary.status.trimmed().toLower();
    if (status == "cancelled"_L1 || status == "canceled"_L1 || status == u"annulé"_s || status == u"annulée"_s) // i18n-kept: a status the backend sends
        return 0;
    return summary.documentTypeId == 5 ? -1 : 1;
}

VatDocumentRow VatDocumentRow::of(const VatPeriodDocument& document, bool salesSide)
{
    VatDocumentRow row;
    row.id = document.summary.id;
    row.number = document.number();
    row.party = document.party();
    row.dateText = document.summary.date ? opsDateSlash(*document.summary.date) : QString();
    row.hasTotals = document.totals.has_value();
    row.notRead = document.totalsNotRead;
    if (document.totals) {
        row.ht = document.totals->totalHt;
        row.vat = document.totals->totalTax;
        row.ttc = document.totals->total;
    }
    row.logo = document.summary.partyLogo ? opsAbsUrl(*document.summary.partyLogo).value_or(QString()) : QString();
    const QString view = document.summary.files.viewUrl.value_or(QString());
    const QString original = document.summary.files.originalUrl.value_or(QString());
    row.viewAddress = view.isEmpty() ? original : view;
    row.fileAddress = original.isEmpty() ? view : original;
    const QString slug = document.summary.typeSlug.value_or(QString());
    row.path = u"/documents/"_s + (slug.isEmpty() ? (salesSide ? u"invoices"_s : u"purchases"_s) : slug) + u"/"_s + QString::number(row.id);
    return row;
}

namespace {

struct VatFetchedTotals {
    std::optional<DocumentTotals> totals; // none when the read failed
    std::exception_ptr unauthorized; // the 401 that ended the session
};

/** The document's amounts; none when they could not be read (never a figure in their place). */
QCoro::Task<VatFetchedTotals> vatDocumentTotals(DocumentsRepository& repository, VatPeriodDocumentPtr document)
{
    VatFetchedTotals out;
    std::exception_ptr failure;
    try {
        const DocumentDetail detail = co_await repository.show(document->summary.id);
        out.totals = detail.totals;
        co_return out;
    } catch (...) {
        failure = std::current_exception();
    }
    if (readApiFailure(failure).unauthorized())
        out.unauthorized = failure;
    co_return out;
}

} // namespace

namespace {

/** The sales and purchases among the rows, sorted by date, undated first. */
QList<VatPeriodDocumentPtr> vatKeptOf(const QList<DocumentSummary>& rows)
{
    QList<VatPeriodDocumentPtr> kept;
    for (const DocumentSummary& row : rows) {
        const qint64 type = row.documentTypeId.value_or(0);
        if (type == 1 || type == 2 || type == 3 || type == 5 || type == 7)
            kept.append(std::make_shared<VatPeriodDocument>(VatPeriodDocument { row, std::nullopt }));
    }
    const QDateTime undated(QDate(0, 1, 1), QTime(0, 0));
    std::stable_sort(kept.begin(), kept.end(), [&undated](const VatPeriodDocumentPtr& a, const VatPeriodDocumentPtr& b) {
        return a->summary.date.value_or(undated) < b->summary.date.value_or(undated);
    });
    return kept;
}

/** The kept documents on their two sides, in their order. */
VatPeriodDocuments vatSidesOf(const QList<VatPeriodDocumentPtr>& kept)
{
    VatPeriodDocuments out;
    for (const VatPeriodDocumentPtr& document : kept)
        (document->isSale() ? out.sales : out.purchases).append(document);
    return out;
}

/**
 * One page of the period's documents, counted in rows by the backend: the first asks for the largest page, the others
 * for the page size the first answer granted (`granted`), so that no row falls between two pages. The last page comes
 * from the answer's total when it gives none of its own.
 */
QCoro::Task<Paginated<DocumentSummary>> vatDocumentsPage(
    DocumentsRepository* repository, QDate start, QDate end, qint64 page, std::shared_ptr<qint64> granted, VatPeriodDocuments::Cancelled cancelled)
{
    // No longer wanted: an empty page ends the read.
    if (page > 1 && cancelled && cancelled())
        co_return Paginated<DocumentSummary> {};
    DocumentListOptions options;
    options.limit = *granted;
    options.offset = (page - 1) * *granted;
    options.extra = ApiQuery { { u"start_date"_s, apiDate(start) }, { u"end_date"_s, apiDate(end) } };
    Paginated<DocumentSummary> answer = co_await repository->list(options);
    if (page == 1 && answer.perPage > 0 && answer.perPage < *granted)
        *granted = answer.perPage;
    if (answer.lastPage <= 1 && answer.hasMore && answer.total > 0)
        answer.lastPage = (answer.total + *granted - 1) / *granted;
    co_return answer;
}

} // namespace

QCoro::Task<VatPeriodDocuments> VatPeriodDocuments::load(
    DocumentsRepository& repository, QDate start, QDate end, Cancelled cancelled, Progress progress, Unauthorized unauthorized, FirstPage firstPage)
{
    DocumentsRepository* documents = &repository;
    const auto granted = std::make_shared<qint64>(kLargestPage);
    // Every page up to the last: the ratios of the summary count every document of the period.
    const QList<DocumentSummary> rows = co_await readPages<DocumentSummary>(
        [documents, start, end, granted, cancelled](qint64 page) { return vatDocumentsPage(documents, start, end, page, granted, cancelled); }, kMaxPages,
        kParallelPages,
        [&firstPage, &cancelled](const QList<DocumentSummary>& first) {
            if (firstPage && !(cancelled && cancelled()))
                firstPage(vatSidesOf(vatKeptOf(first)));
        });
    const QList<VatPeriodDocumentPtr> kept = vatKeptOf(rows);
    VatPeriodDocuments out = vatSidesOf(kept);
    loadTotals(repository, kept, std::move(progress), std::move(cancelled), std::move(unauthorized));
    co_return out;
}

QCoro::Task<> VatPeriodDocuments::loadTotals(
    DocumentsRepository& repository, QList<VatPeriodDocumentPtr> documents, Progress progress, Cancelled cancelled, Unauthorized unauthorized)
{
    for (qsizetype from = 0; from < documents.size(); from += kBatch) {
        if (cancelled && cancelled())
            co_return;
        const qsizetype to = std::min(documents.size(), from + kBatch);
        std::vector<QCoro::Task<VatFetchedTotals>> batch;
        for (qsizetype i = from; i < to; ++i)
            batch.push_back(vatDocumentTotals(repository, documents.at(i)));
        QList<VatFetchedTotals> answers;
        for (QCoro::Task<VatFetchedTotals>& task : batch)
            answers.append(co_await std::move(task));
        // Answers that come back after the page went, or after a newer load, are not written.
        if (cancelled && cancelled())
            co_return;
        for (const VatFetchedTotals& answer : std::as_const(answers)) {
            if (answer.unauthorized) {
                if (unauthorized)
                    unauthorized(answer.unauthorized);
                co_return;
            }
        }
        for (qsizetype i = from; i < to; ++i) {
            documents.at(i)->totals = answers.at(i - from).totals;
            documents.at(i)->totalsNotRead = !documents.at(i)->totals;
        }
        if (progress)
            progress();
    }
}

QList<VatPeriodDocumentPtr> VatPeriodDocuments::filtered(const QList<VatPeriodDocumentPtr>& documents, const QString& query)
{
    const QString q = query.trimmed().toLower();
    if (q.isEmpty())
        return documents;
    QList<VatPeriodDocumentPtr> out;
    for (const VatPeriodDocumentPtr& document : documents) {
        if (QString(document->number() + u' ' + document->party()).toLower().contains(q))
            out.append(document);
    }
    return out;
}

namespace {

/** A backend amount in cents: its amounts carry two decimals, so the sum stays exact without reading each as a Decimal. */
qint64 vatCents(double amount)
{
    return qRound64(amount * 100.0);
}

} // namespace

VatDocumentSums VatPeriodDocuments::sums(const QList<VatPeriodDocumentPtr>& shown, const QList<VatPeriodDocumentPtr>& side)
{
    VatDocumentSums sums;
    sums.complete = std::all_of(side.cbegin(), side.cend(), [](const VatPeriodDocumentPtr& d) { return d->totals || d->totalsNotRead; });
    sums.notRead = anyNotRead(shown);
    qint64 ht = 0;
    qint64 vat = 0;
    qint64 ttc = 0;
    for (const VatPeriodDocumentPtr& document : shown) {
        if (!document->totals)
            continue;
        const int sign = document->totalsSign();
        // A credit note's amounts count against the period whether the backend signs them or not.
        const auto counted = [sign](double amount) { return sign < 0 ? -std::abs(vatCents(amount)) : sign * vatCents(amount); };
        ht += counted(document->totals->totalHt);
        vat += counted(document->totals->totalTax);
        ttc += counted(document->totals->total);
    }
    sums.ht = Decimal::fromScaled(ht, 2);
    sums.vat = Decimal::fromScaled(vat, 2);
    sums.ttc = Decimal::fromScaled(ttc, 2);
    return sums;
}

bool VatPeriodDocuments::anyNotRead(const QList<VatPeriodDocumentPtr>& documents)
{
    return std::any_of(documents.cbegin(), documents.cend(), [](const VatPeriodDocumentPtr& d) { return d->totalsNotRead; });
}

Decimal VatPeriodDocuments::base(const QList<VatPeriodDocumentPtr>& documents)
{
    qint64 cents = 0;
    for (const VatPeriodDocumentPtr& document : documents) {
        if (document->totals)
            cents += vatCents(document->totals->totalHt);
    }
    return Decimal::fromScaled(cents, 2);
}

#include "moc_vat_period_documents.cpp"
