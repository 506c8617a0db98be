/*
 * Reads documents, transactions, document types and the dashboard summary, then reduces them to
 * one snapshot of period lists, grouped payments and chart series. `load` starts the four
 * readings, waits for each of them and hands the rows to `reduce`, which does no fetching and
 * takes the current time as an argument. Documents are shared pointers, so `loadDetails`, run
 * afterwards on the snapshot, changes the same objects that the sales, purchases and period lists
 * hold. Until that pass has filled `ht` and `tax`, the totals excluding VAT and the VAT totals
 * count unset values as zero.
 */
#include "reports_snapshot.h"

#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"

#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <exception>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

ApiQuery periodQuery(QDate from, QDate to)
{
    return ApiQuery { { u"start_date"_s, apiDate(from) }, { u"end_date"_s, apiDate(to) } };
}

/** Whether a list answer names its total (otherwise the page reader takes the rows it holds as the total). */
bool namesTotal(const QJsonObject& raw)
{
    const QJsonObject meta = raw.value("meta"_L1).toObject();
    const QJsonObject pagination = raw.value("pagination"_L1).toObject();
    for (const QJsonValue& value : { meta.value("total"_L1), pagination.value("total"_L1), raw.value("total"_L1), raw.value("count"_L1) }) {
        if (!value.isUndefined() && !value.isNull())
            return true;
    }
    return false;
}

/** One list page whose failure is kept for the caller, so that every request of a batch is awaited before one throws. */
template <class T> struct PageOutcome {
    Paginated<T> page;
    std::exception_ptr failure;
};

// Exceptions end up in `failure`, so awaiting this task does not throw for a failed request; the
// caller must check `failure` before using `page`. The repository is held by reference and must
// outlive the task.
QCoro::Task<PageOutcome<DocumentSummary>> documentsPage(DocumentsRepository& repository, QDate from, QDate to, qint64 offset)
{
    PageOutcome<DocumentSummary> out;
    try {
        DocumentListOptions options;
        options.offset = offset;
        options.limit = ReportsLoader::kPageSize;
        options.extra = periodQuery(from, to);
        out.page = co_await repository.list(options);
    } catch (...) {
        out.failure = std::current_exception();
    }
    co_return out;
}

QCoro::Task<PageOutcome<Transaction>> transactionsPage(TransactionsRepository& repository, QDate from, QDate to, qint64 page)
{
    PageOutcome<Transaction> out;
    try {
        TransactionListOptions options;
        options.page = page;
        options.extra = periodQuery(from, to);
        out.page = co_await repository.list(options);
    } catch (...) {
        out.failure = std::current_exception();
    }
    co_return out;
}

// A failed summary becomes an empty optional, and `reduce` then leaves the franchise fields at
// their defaults.
QCoro::Task<std::optional<DashboardSummary>> summaryOrNone(DashboardRepository& repository)
{
    try {
        co_return co_await repository.summary();
    } catch (...) {
        co_return std::nullopt;
    }
}

// A list that shifts between two requests can return the same row on two pages, which would count
// its amount twice. The first copy stays and the order is kept: ids 7, 8, 8, 9 give 7, 8, 9.
template <class T> QList<T> withoutRepeatedIds(const QList<T>& rows)
{
    QSet<qint64> seen;
    seen.reserve(rows.size());
    QList<T> out;
    out.reserve(rows.size());
    for (const T& row : rows) {
        if (!seen.contains(row.id)) {
            seen.insert(row.id);
            out.append(row);
        }
    }
    return out;
}

// Empty totals stand both for a failed request and for a detail that has none; `loadDetails`
// treats the two alike.
struct DetailOutcome {
    std::optional<DocumentTotals> totals;
};

QCoro::Task<DetailOutcome> detailOf(DocumentsRepository& repository, qint64 id)
{
    try {
        const DocumentDetail detail = co_await repository.show(id);
        co_return DetailOutcome { detail.totals };
    } catch (...) {
        co_return DetailOutcome {};
    }
}

// The index is not checked here, so callers must pass one that lies within the labels. A document
// that is both a sale and a purchase adds its total to both bars.
void addTo(TurnoverSeries& series, qsizetype index, const ReportDoc& doc)
{
    if (doc.isSale)
        series.sales[index] += doc.total;
    if (doc.isPurchase)
        series.purchases[index] += doc.total;
}

// Both sum lists get one zero per label, which keeps the three lists the same length and lets
// `addTo` write by index.
TurnoverSeries emptySeries(const QStringList& labels)
{
    return TurnoverSeries { labels, QList<double>(labels.size(), 0.0), QList<double>(labels.size(), 0.0) };
}

} // namespace

// Uses list totals only, so it is complete before the detail pass, unlike the sums excluding VAT.
double ReportsSnapshot::salesTtc() const
{
    double sum = 0;
    for (const ReportDocPtr& doc : sales)
        sum += doc->total;
    return sum;
}

double ReportsSnapshot::purchasesTtc() const
{
    double sum = 0;
    for (const ReportDocPtr& doc : purchases)
        sum += doc->total;
    return sum;
}

double ReportsSnapshot::salesHt() const
{
    double sum = 0;
    for (const ReportDocPtr& doc : sales)
        sum += doc->ht.value_or(0.0);
    return sum;
}

double ReportsSnapshot::salesTax() const
{
    double sum = 0;
    for (const ReportDocPtr& doc : sales)
        sum += doc->tax.value_or(0.0);
    return sum;
}

// Goes through `purchaseHt` for the nature rule: a purchase of 120 with `ht` 100 and `tax` 20 adds
// 100 here and 20 to the tax, but with a nature it adds 120 here and 0 there.
double ReportsSnapshot::purchasesHt() const
{
    double sum = 0;
    for (const ReportDocPtr& doc : purchases)
        sum += doc->purchaseHt();
    return sum;
}

double ReportsSnapshot::purchasesTax() const
{
    double sum = 0;
    for (const ReportDocPtr& doc : purchases)
        sum += doc->purchaseTax();
    return sum;
}

// Each transaction falls in exactly one group, so the group sums add up to the transactions'
// total.
double ReportsSnapshot::txTotal() const
{
    double sum = 0;
    for (const ReportTxRow& row : txRows)
        sum += row.sum;
    return sum;
}

// In 2025 the window runs from 2021-01-01 to 2025-12-31; a period starting on 2019-03-01 moves the
// start back to that day. The period can widen the window but not narrow it, and the four years
// back must match `yearsSeries`, or its first bars would lack documents.
std::pair<QDate, QDate> ReportsLoader::documentsWindow(const QDateTime& now, QDate from, QDate to)
{
    const int year = now.date().year();
    QDate start(year - 4, 1, 1);
    QDate end(year, 12, 31);
    if (from.isValid() && from < start)
        start = from;
    if (to.isValid() && to > end)
        end = to;
    return { start, end };
}

ReportDoc ReportsLoader::toDoc(const DocumentSummary& row, const QHash<qint64, QString>& directions)
{
    static const QStringList saleSlugs { u"invoices"_s, u"receipts"_s, u"cash-receipts"_s, u"tickets"_s };
    std::optional<QString> direction;
    if (row.documentTypeId) {
        const auto found = directions.constFind(*row.documentTypeId);
        if (found != directions.constEnd())
            direction = *found;
    }
    // The slug is only a fallback for a type without a known direction, for example when
    // `directions` failed and returned an empty table. A direction found in the table wins over
    // the slug.
    if (!direction && row.typeSlug && saleSlugs.contains(*row.typeSlug))
        direction = u"exit"_s;

    ReportDoc doc;
    doc.id = row.id;
    doc.number = row.documentNumber;
    if (row.date)
        doc.date = row.date->date();
    doc.total = row.total;
    // A sale needs both a customer and the direction "exit", compared in lower case as
    // `directions` stores it. A purchase needs only a supplier, so one document can be both. `ht`
    // and `tax` stay unset, which marks the document for `loadDetails`.
    doc.isSale = row.customerId.has_value() && direction == u"exit"_s;
    doc.isPurchase = row.supplierId.has_value();
    doc.token = row.token;
    doc.typeSlug = row.typeSlug;
    if (row.company && !row.company->trimmed().isEmpty())
        doc.partyName = row.company;
    else
        doc.partyName = row.customerName;
    doc.partyLogo = row.partyLogo;
    doc.customerId = row.customerId;
    doc.supplierId = row.supplierId;
    doc.nature = row.documentNature;
    return doc;
}

// Groups by the name of the payment type, so two types with the same name merge, and a missing or
// blank name goes under "Inconnu". Card 30, cash 60 and card 10 give cash 60 with a share of 60,
// then card 40 with a share of 40.
QList<ReportTxRow> ReportsLoader::groupTransactions(const QList<Transaction>& transactions)
{
    const QString unknown = zvTr(u"Inconnu"_s);
    QList<ReportTxRow> rows;
    // Holds positions rather than pointers, because appending to `rows` can move its elements.
    QHash<QString, qsizetype> index;
    double total = 0;
    for (const Transaction& tx : transactions) {
        const QString key = tx.paymentType && !tx.paymentType->name.trimmed().isEmpty() ? tx.paymentType->name : unknown;
        auto found = index.constFind(key);
        if (found == index.constEnd()) {
            found = index.insert(key, rows.size());
            rows.append(ReportTxRow { key, 0, 0.0, 0.0 });
        }
        ReportTxRow& row = rows[*found];
        ++row.count;
        row.sum += tx.amountPaid;
        total += tx.amountPaid;
    }
    // Shares need the final total, hence a second pass; a total of zero or less gives 0 instead of
    // a division by zero or reversed signs.
    for (ReportTxRow& row : rows)
        row.share = total > 0 ? row.sum * 100.0 / total : 0.0;
    std::stable_sort(rows.begin(), rows.end(), [](const ReportTxRow& a, const ReportTxRow& b) { return a.sum > b.sum; });
    return rows;
}

// Covers the whole current month, later days included, whatever period was chosen. Day 14 goes to
// index 13.
TurnoverSeries ReportsLoader::daysSeries(const QDate& today, const QList<ReportDocPtr>& rows)
{
    QStringList labels;
    for (int d = 1; d <= today.daysInMonth(); ++d)
        labels.append(u"%1"_s.arg(d, 2, 10, QLatin1Char('0')));
    TurnoverSeries series = emptySeries(labels);
    for (const ReportDocPtr& doc : rows) {
        if (doc->date && doc->date->year() == today.year() && doc->date->month() == today.month())
            addTo(series, doc->date->day() - 1, *doc);
    }
    return series;
}

TurnoverSeries ReportsLoader::monthsSeries(const QDate& today, const QList<ReportDocPtr>& rows)
{
    // Starting from the first of the month keeps `addMonths` from clipping a day such as the 31st
    // in a shorter month.
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-11);
    QStringList labels;
    for (int i = 0; i < 12; ++i) {
        const QDate month = first.addMonths(i);
        labels.append(u"%1-%2"_s.arg(month.year()).arg(month.month(), 2, 10, QLatin1Char('0')));
    }
    TurnoverSeries series = emptySeries(labels);
    for (const ReportDocPtr& doc : rows) {
        if (!doc->date)
            continue;
        // Counts months since the first bar. With today in March 2025 the first bar is 2024-04,
        // and a document of January 2025 gives 12 + 1 - 4 = 9, the index of "2025-01". Results
        // outside 0 to 11 are left out.
        const int offset = (doc->date->year() - first.year()) * 12 + doc->date->month() - first.month();
        if (offset >= 0 && offset < 12)
            addTo(series, offset, *doc);
    }
    return series;
}

// In 2025 the bars are 2021 to 2025, and a document of 2023 goes to index 2.
TurnoverSeries ReportsLoader::yearsSeries(const QDate& today, const QList<ReportDocPtr>& rows)
{
    const int first = today.year() - 4;
    QStringList labels;
    for (int year = first; year <= today.year(); ++year)
        labels.append(QString::number(year));
    TurnoverSeries series = emptySeries(labels);
    for (const ReportDocPtr& doc : rows) {
        if (doc->date && doc->date->year() >= first && doc->date->year() <= today.year())
            addTo(series, doc->date->year() - first, *doc);
    }
    return series;
}

ReportsSnapshot ReportsLoader::reduce(const QDateTime& now, QDate from, QDate to, const Fetched& fetched)
{
    ReportsSnapshot snapshot;
    snapshot.from = from;
    snapshot.to = to;
    QList<ReportDocPtr> all;
    all.reserve(fetched.documents.size());
    for (const DocumentSummary& row : fetched.documents)
        all.append(std::make_shared<ReportDoc>(toDoc(row, fetched.directions)));

    // Only the period lists are filtered here; the chart series below read `all`, since they cover
    // their own spans. The filter also drops undated documents, which the sort relies on when it
    // dereferences both dates.
    for (const ReportDocPtr& doc : std::as_const(all)) {
        if (doc->date && *doc->date >= from && *doc->date <= to)
            snapshot.docs.append(doc);
    }
    // Newest first, with documents of the same day kept in list order. `sales` and `purchases` are
    // filled afterwards and so inherit this order.
    std::stable_sort(snapshot.docs.begin(), snapshot.docs.end(), [](const ReportDocPtr& a, const ReportDocPtr& b) { return *a->date > *b->date; });
    for (const ReportDocPtr& doc : std::as_const(snapshot.docs)) {
        if (doc->isSale)
            snapshot.sales.append(doc);
        if (doc->isPurchase)
            snapshot.purchases.append(doc);
    }

    snapshot.transactions = fetched.transactions;
    snapshot.txRows = groupTransactions(fetched.transactions);

    const QDate today = now.date();
    snapshot.days = daysSeries(today, all);
    snapshot.months = monthsSeries(today, all);
    snapshot.years = yearsSeries(today, all);

    if (fetched.summary) {
        snapshot.franchise = fetched.summary->vat.franchise;
        snapshot.franchiseThreshold = fetched.summary->vat.franchiseThreshold;
        snapshot.franchiseYearHt = fetched.summary->vat.franchiseYearHt;
    }
    snapshot.partial = fetched.partial;
    return snapshot;
}

QCoro::Task<ReportsLoader::DocumentPages> ReportsLoader::allDocuments(QDate from, QDate to)
{
    DocumentsRepository& repository = m_repos.documents;
    PageOutcome<DocumentSummary> first = co_await documentsPage(repository, from, to, 0);
    if (first.failure)
        std::rethrow_exception(first.failure);
    if (!first.page.hasMore)
        co_return DocumentPages { first.page.items, false };

    QList<DocumentSummary> rows = first.page.items;
    // The size of the first page sets the step, as the server may return fewer rows than asked
    // for. An empty first page falls back to `kPageSize`, because a step of 0 would request the
    // same offset four times.
    const qint64 step = first.page.items.isEmpty() ? kPageSize : first.page.items.size();
    // An answer that says there is more without naming its total is read until a batch brings nothing.
    const std::optional<qint64> total = namesTotal(first.page.raw) ? std::optional<qint64>(first.page.total) : std::nullopt;
    qint64 collected = rows.size();
    bool exhausted = false;
    // The cap is tested between batches and rows are not trimmed to it. With pages of 50 and a
    // total of 6000, the reading goes 50, 250 and so on to 4850, then 5050, where it stops.
    while ((!total || collected < *total) && collected < kDocumentCap) {
        std::vector<QCoro::Task<PageOutcome<DocumentSummary>>> batch;
        for (int k = 0; k < kListBatch; ++k) {
            const qint64 offset = collected + step * k;
            if (total && offset >= *total)
                break;
            batch.push_back(documentsPage(repository, from, to, offset));
        }
        QList<PageOutcome<DocumentSummary>> answers;
        // The requests are already running, since a QCoro task starts when it is called. Awaiting
        // them in order keeps the rows in offset order.
        for (auto& request : batch)
            answers.append(co_await std::move(request));
        qint64 received = 0;
        for (const auto& answer : std::as_const(answers)) {
            if (answer.failure)
                std::rethrow_exception(answer.failure);
            received += answer.page.items.size();
            rows.append(answer.page.items);
        }
        // Counts rows before repeats are removed, because the next offsets follow positions in the
        // server's list.
        collected += received;
        if (received == 0) {
            exhausted = true;
            break;
        }
        // Without a total, four requests of 50 that bring 170 rows instead of 200 mean the list
        // has ended. With a total, the loop goes on until that count is reached.
        if (!total && received < step * qint64(answers.size())) {
            exhausted = true; // a short page: the end of the list
            break;
        }
    }
    // Reaching the cap is not enough: a total of 5040 is read in full by the batch that starts at
    // 4850, so nothing is missing and the result is not capped.
    const bool capped = !exhausted && (total ? collected < *total : true) && collected >= kDocumentCap;
    co_return DocumentPages { withoutRepeatedIds(rows), capped };
}

QCoro::Task<ReportsLoader::TransactionPages> ReportsLoader::allTransactions(QDate from, QDate to)
{
    TransactionsRepository& repository = m_repos.transactions;
    PageOutcome<Transaction> first = co_await transactionsPage(repository, from, to, 1);
    if (first.failure)
        std::rethrow_exception(first.failure);
    QList<Transaction> rows = first.page.items;
    const qint64 lastPage = first.page.lastPage;
    qint64 highest = 1;
    // The cap applies to the first page of a batch. Batches start at 2, 6 and so on up to 198, and
    // that last one reads through page 201, so a list of exactly 201 pages is complete. With a
    // last page of 0 or 1 the loop does not run.
    for (qint64 start = 2; start <= kTransactionPageCap && start <= lastPage; start += kListBatch) {
        std::vector<QCoro::Task<PageOutcome<Transaction>>> batch;
        for (qint64 page = start; page < start + kListBatch && page <= lastPage; ++page)
            batch.push_back(transactionsPage(repository, from, to, page));
        QList<PageOutcome<Transaction>> answers;
        for (auto& request : batch)
            answers.append(co_await std::move(request));
        for (const auto& answer : std::as_const(answers)) {
            if (answer.failure)
                std::rethrow_exception(answer.failure);
            rows.append(answer.page.items);
        }
        highest = start + qint64(batch.size()) - 1;
    }
    co_return TransactionPages { withoutRepeatedIds(rows), highest < lastPage };
}

QCoro::Task<QHash<qint64, QString>> ReportsLoader::directions()
{
    QHash<qint64, QString> out;
    try {
        const QList<DocumentType> types = co_await m_repos.reference.documentTypes();
        for (const DocumentType& type : types) {
            if (type.direction && !type.direction->isEmpty())
                out.insert(type.id, type.direction->toLower());
        }
    } catch (...) {
        out.clear();
    }
    co_return out;
}

QCoro::Task<ReportsSnapshotPtr> ReportsLoader::load(QDate from, QDate to)
{
    // Taken once, so that the document window and the chart series agree on the day even if
    // midnight passes during the fetch.
    const QDateTime now = QDateTime::currentDateTime();
    const auto [windowStart, windowEnd] = documentsWindow(now, from, to);

    // The four fetches start together; the list readings keep their failure inside their task until awaited.
    QCoro::Task<std::optional<DashboardSummary>> summaryTask = summaryOrNone(m_repos.dashboard);
    QCoro::Task<QHash<qint64, QString>> directionsTask = directions();
    // The lambda captures nothing and takes its values as parameters, which are copied into the
    // coroutine; captures would be gone once the temporary lambda is destroyed. `self` is a plain
    // pointer, so the loader must live until the task ends.
    QCoro::Task<DocumentPages> documentsTask = [](ReportsLoader* self, QDate start, QDate end) -> QCoro::Task<DocumentPages> {
        co_return co_await self->allDocuments(start, end);
    }(this, windowStart, windowEnd);
    // Transactions are read for the chosen period only, as no chart series uses them.
    QCoro::Task<TransactionPages> transactionsTask = [](ReportsLoader* self, QDate start, QDate end) -> QCoro::Task<TransactionPages> {
        co_return co_await self->allTransactions(start, end);
    }(this, from, to);

    Fetched fetched;
    fetched.summary = co_await std::move(summaryTask);
    fetched.directions = co_await std::move(directionsTask);
    // A document failure is held until the transactions have been awaited too, so no reading is
    // left running on this loader. If both fail, the document failure is the one thrown.
    std::exception_ptr failure;
    try {
        DocumentPages documents = co_await std::move(documentsTask);
        fetched.documents = std::move(documents.rows);
        fetched.partial = documents.capped;
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        TransactionPages transactions = co_await std::move(transactionsTask);
        fetched.transactions = std::move(transactions.rows);
        fetched.partial = fetched.partial || transactions.capped;
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
    co_return std::make_shared<ReportsSnapshot>(reduce(now, from, to, fetched));
}

QCoro::Task<> ReportsLoader::loadDetails(
    DocumentsRepository& documents, ReportsSnapshotPtr snapshot, std::function<bool()> alive, std::function<void()> onProgress)
{
    if (!snapshot)
        co_return;
    // One work entry per id, holding every row of that id (a sale that is also a purchase is one row in both lists).
    QList<qint64> order;
    QHash<qint64, QList<ReportDocPtr>> byId;
    for (const QList<ReportDocPtr>* list : { &snapshot->sales, &snapshot->purchases }) {
        for (const ReportDocPtr& doc : *list) {
            // A set `ht` means the document is done, so a later call on the same snapshot takes up
            // only what is left.
            if (doc->ht)
                continue;
            auto found = byId.find(doc->id);
            if (found == byId.end()) {
                order.append(doc->id);
                byId.insert(doc->id, { doc });
            } else if (!found->contains(doc)) {
                found->append(doc);
            }
        }
    }
    // Fourteen ids run as 0 to 5, 6 to 11 and 12 to 13, with `onProgress` called after each batch.
    // The next batch starts only when the previous one has been answered and stored.
    for (qsizetype from = 0; from < order.size(); from += kDetailBatch) {
        if (alive && !alive())
            co_return;
        const qsizetype to = std::min(order.size(), from + kDetailBatch);
        std::vector<QCoro::Task<DetailOutcome>> batch;
        for (qsizetype i = from; i < to; ++i)
            batch.push_back(detailOf(documents, order.at(i)));
        QList<DetailOutcome> answers;
        for (auto& request : batch)
            answers.append(co_await std::move(request));
        // The page may have gone during the wait, in which case the answers are dropped and
        // neither the snapshot nor the callback is touched.
        if (alive && !alive())
            co_return;
        for (qsizetype i = from; i < to; ++i) {
            const DetailOutcome& answer = answers.at(i - from);
            for (const ReportDocPtr& doc : byId.value(order.at(i))) {
                if (answer.totals) {
                    doc->ht = answer.totals->totalHt;
                    doc->tax = answer.totals->totalTax;
                } else {
                    // Without totals the whole amount counts as excluding VAT: a total of 120
                    // gives `ht` 120 and `tax` 0. This also sets `ht`, so a later call does not
                    // ask for the document again, and `detailsMissing` records that the VAT
                    // figures are incomplete.
                    doc->ht = doc->total;
                    doc->tax = 0.0;
                    snapshot->detailsMissing = true;
                }
            }
        }
        if (onProgress)
            onProgress();
    }
}
