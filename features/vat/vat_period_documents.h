#pragma once

#include "core/decimal.h"
#include "data/models/document_summary.h"
#include "data/models/document_totals.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class DocumentsRepository;

/** One sales or purchase document of a VAT period: its list row and, once fetched, its amounts. */
struct VatPeriodDocument {
    DocumentSummary summary;
    std::optional<DocumentTotals> totals; // written by the totals fetch while the page shows the row
    bool totalsNotRead = false; // the read of its amounts failed: they show "—", never a figure in their place

    /** The document number, or "#" and the id. */
    [[nodiscard]] QString number() const;
    /** The party's name, or "-". */
    [[nodiscard]] QString party() const;
    /** Invoices, receipts, credit notes and the like: type ids 1, 2, 3 and 5. */
    [[nodiscard]] bool isSale() const;
    /**
     * How the document's amounts count in the period's totals, as the period's VAT figures count them: a cancelled
     * document not at all (0), a credit note (type 5) against the others (-1, whatever the sign of its amounts), any
     * other as it is (1).
     */
    [[nodiscard]] int totalsSign() const;
};

using VatPeriodDocumentPtr = std::shared_ptr<VatPeriodDocument>;

/** One row of a period's documents table, as the view reads it. */
struct VatDocumentRow {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString number MEMBER number)
    Q_PROPERTY(QString party MEMBER party)
    Q_PROPERTY(QString dateText MEMBER dateText)
    Q_PROPERTY(bool hasTotals MEMBER hasTotals)
    Q_PROPERTY(bool notRead MEMBER notRead)
    Q_PROPERTY(double ht MEMBER ht)
    Q_PROPERTY(double vat MEMBER vat)
    Q_PROPERTY(double ttc MEMBER ttc)
    Q_PROPERTY(QString logo MEMBER logo)
    Q_PROPERTY(QString viewAddress MEMBER viewAddress)
    Q_PROPERTY(QString fileAddress MEMBER fileAddress)
    Q_PROPERTY(QString path MEMBER path)

public:
    qint64 id = 0;
    QString number;
    QString party;
    QString dateText;
    bool hasTotals = false;
    bool notRead = false; // its amounts could not be read
    double ht = 0.0;
    double vat = 0.0;
    double ttc = 0.0;
    QString logo;
    QString viewAddress; // "view_url", else "original_url"; empty without either
    QString fileAddress; // "original_url", else "view_url"
    QString path; // the document's page

    [[nodiscard]] static VatDocumentRow of(const VatPeriodDocument& document, bool salesSide);
    friend bool operator==(const VatDocumentRow&, const VatDocumentRow&) = default;
};

/**
 * What a side's filtered documents add up to; `complete` once the amounts of every document of the side were read or
 * failed; `notRead` when those of a filtered one failed, so that the sums are not known.
 */
struct VatDocumentSums {
    Decimal ht;
    Decimal vat;
    Decimal ttc;
    bool complete = true;
    bool notRead = false;
};

/**
 * The sales and purchase documents of a VAT period, each list in ascending date order. The lists and the running
 * totals fetch share the same documents.
 */
struct VatPeriodDocuments {
    QList<VatPeriodDocumentPtr> sales;
    QList<VatPeriodDocumentPtr> purchases;

    /** Whether the answer is no longer wanted (the page left, or a newer load started). */
    using Cancelled = std::function<bool()>;
    using Progress = std::function<void()>;
    /** A totals request answered 401: the session is over (the fetch stops there). */
    using Unauthorized = std::function<void(std::exception_ptr)>;

    /** The documents of the first page, while the others are read. */
    using FirstPage = std::function<void(VatPeriodDocuments)>;

    /**
     * Reads the period's documents up to the last page (an empty page ends it too) at the largest page size, four pages
     * on their way at a time (see readPages), hands the first page's documents to `firstPage` when more follow, keeps the
     * sales (types 1, 2, 3, 5) and purchases (7) sorted by date, undated first, and starts the totals fetch without
     * waiting for it. A failing list request fails the load; a failing totals request leaves the document's amounts not read.
     */
    static QCoro::Task<VatPeriodDocuments> load(DocumentsRepository& repository, QDate start, QDate end, Cancelled cancelled, Progress progress,
        Unauthorized unauthorized = {}, FirstPage firstPage = {});

    /** The documents' amounts, six requests at a time; stops before a batch once cancelled and writes nothing after. */
    static QCoro::Task<> loadTotals(
        DocumentsRepository& repository, QList<VatPeriodDocumentPtr> documents, Progress progress, Cancelled cancelled, Unauthorized unauthorized = {});

    /** The documents whose number and party contain the query (lower-cased, trimmed), in their order. */
    [[nodiscard]] static QList<VatPeriodDocumentPtr> filtered(const QList<VatPeriodDocumentPtr>& documents, const QString& query);
    /** The sums of the given documents, each counted with its totalsSign; incomplete while any of `side` still waits for its amounts. */
    [[nodiscard]] static VatDocumentSums sums(const QList<VatPeriodDocumentPtr>& shown, const QList<VatPeriodDocumentPtr>& side);
    /** Whether the amounts of any of the documents could not be read. */
    [[nodiscard]] static bool anyNotRead(const QList<VatPeriodDocumentPtr>& documents);
    /** The sum of the amounts excl. VAT of the documents (those without amounts count 0). */
    [[nodiscard]] static Decimal base(const QList<VatPeriodDocumentPtr>& documents);

    static constexpr int kBatch = 6;
    /** Pages of documents read at most (against an answer that never ends). */
    static constexpr qint64 kMaxPages = 500;
};
