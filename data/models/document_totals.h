#pragma once

#include <QJsonObject>
#include <QtGlobal>

/** The amounts of a document: excluding VAT, VAT, including VAT, paid and still due. */
struct DocumentTotals {
    Q_GADGET
    Q_PROPERTY(double totalHt MEMBER totalHt)
    Q_PROPERTY(double totalTax MEMBER totalTax)
    Q_PROPERTY(double total MEMBER total)
    Q_PROPERTY(double totalPaid MEMBER totalPaid)
    Q_PROPERTY(double remaining MEMBER remaining)

public:
    double totalHt = 0.0;
    double totalTax = 0.0;
    double total = 0.0;
    double totalPaid = 0.0;
    double remaining = 0.0; // negative for an overpaid document

    /** Reads the amounts from the document's own object (they are not a nested block). */
    [[nodiscard]] static DocumentTotals fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    friend bool operator==(const DocumentTotals&, const DocumentTotals&) = default;
};
