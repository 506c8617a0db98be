#pragma once

#include <QDate>
#include <QJsonArray>
#include <QList>

/** What one shop's generated documents are made of. */
struct GeneratedDocumentsPlan {
    qint64 shopId = 1;
    QList<qint64> customerIds;
    QList<qint64> supplierIds;
    QList<qint64> tagIds;
    int count = 300;
    qint64 firstId = 20001; // ids of the documents; their lines and payments take ids from firstId * 10
    QDate from; // the first and last day of the documents' dates
    QDate to;
    QDate today; // overdue documents fall due before it
    // When valid: a document due before it is settled, as a business's old invoices are: paid, a few still overdue.
    QDate settledBefore;
};

/**
 * Documents of every type and status over a period, built from a seed so that every run gives the same ones: the bulk of
 * the demo data set's lists (paging, filters and the KPI figures get real numbers) and the rows of the list benchmark.
 */
[[nodiscard]] QJsonArray generatedDocuments(const GeneratedDocumentsPlan& plan);
