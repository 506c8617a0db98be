#pragma once

#include "core/decimal.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class LineDraft;
struct VatExemptionArticle;
struct VatReason;

/** The VAT of one rate in the totals. */
struct VatRateAmount {
    Decimal rate;
    Decimal amount;
    friend bool operator==(const VatRateAmount&, const VatRateAmount&) = default;
};

/**
 * The totals of the document's lines, summed exactly and rounded to the cent as the editor shows them:
 * quantity, gross, discount, net, VAT (per rate, ascending) and the total including VAT.
 */
struct FormTotals {
    Q_GADGET
    QML_VALUE_TYPE(formTotals)
    Q_PROPERTY(double quantity READ quantityNumber)
    Q_PROPERTY(double grossHt READ grossHtNumber)
    Q_PROPERTY(double discount READ discountNumber)
    Q_PROPERTY(double netHt READ netHtNumber)
    Q_PROPERTY(double vat READ vatNumber)
    Q_PROPERTY(double ttc READ ttcNumber)
    /** numToField of the quantity: "3", "3,5". */
    Q_PROPERTY(QString quantityText READ quantityText)
    Q_PROPERTY(bool hasDiscount READ hasDiscount)
    /** The summary's VAT rows: {rate, label ("TVA 21 %"), amount}; one row "TVA" of 0 without any rate. */
    Q_PROPERTY(QVariantList vatRows READ vatRows)
    /** Two or more rates: the summary shows "Total TVA". */
    Q_PROPERTY(bool showTotalVat READ showTotalVat)

public:
    Decimal quantity;
    Decimal grossHt;
    Decimal discount;
    Decimal netHt;
    Decimal vat;
    QList<VatRateAmount> vatByRate; // ascending by rate
    Decimal ttc;

    /** The totals of the lines (every kind is given; only product lines count). */
    [[nodiscard]] static FormTotals of(const QList<LineDraft*>& lines);

    [[nodiscard]] double quantityNumber() const { return quantity.toDouble(); }
    [[nodiscard]] double grossHtNumber() const { return grossHt.toDouble(); }
    [[nodiscard]] double discountNumber() const { return discount.toDouble(); }
    [[nodiscard]] double netHtNumber() const { return netHt.toDouble(); }
    [[nodiscard]] double vatNumber() const { return vat.toDouble(); }
    [[nodiscard]] double ttcNumber() const { return ttc.toDouble(); }
    [[nodiscard]] QString quantityText() const { return quantity.toFieldText(); }
    [[nodiscard]] bool hasDiscount() const { return discount.isPositive(); }
    [[nodiscard]] QVariantList vatRows() const;
    [[nodiscard]] bool showTotalVat() const { return vatByRate.size() >= 2; }

    /** "HT {netHt}", "TVA {vat}", "TTC {ttc}" of the inline totals, translated, with money amounts. */
    Q_INVOKABLE QString inlineNetText() const;
    Q_INVOKABLE QString inlineVatText() const;
    Q_INVOKABLE QString inlineTtcText() const;

    friend bool operator==(const FormTotals&, const FormTotals&) = default;
};

/** The figures of the editor's summary card that go beyond the totals: line count, paid and remaining amounts. */
struct DocumentSummaryFigures {
    Q_GADGET
    QML_VALUE_TYPE(documentSummaryFigures)
    Q_PROPERTY(FormTotals totals MEMBER totals)
    Q_PROPERTY(int lineCount MEMBER lineCount)
    /** "{lineCount} ligne{s} · qté {quantity}", translated. */
    Q_PROPERTY(QString subtitle READ subtitle)
    Q_PROPERTY(bool hasPaid READ hasPaid)
    Q_PROPERTY(double paid READ paidNumber)
    Q_PROPERTY(double remaining READ remainingNumber)
    /** The remaining amount is above 0 (shown in red, else green). */
    Q_PROPERTY(bool remainingDue READ remainingDue)

public:
    FormTotals totals;
    int lineCount = 0; // filled product lines
    std::optional<Decimal> paid; // from the loaded document's data

    /** The figures of the lines and the loaded document's data ("total_paid", else "paid_amount", else "amount_paid"). */
    [[nodiscard]] static DocumentSummaryFigures of(const QList<LineDraft*>& lines, const QJsonObject& raw);
    /** The same from the lines' totals and their count of filled product lines, already at hand. */
    [[nodiscard]] static DocumentSummaryFigures of(const FormTotals& totals, int lineCount, const QJsonObject& raw);
    /** The first present paid key of the document's data, read leniently; nothing when absent or unreadable. */
    [[nodiscard]] static std::optional<Decimal> paidAmountOf(const QJsonObject& raw);
    /** "21" for 21, "5,5" for 5.5: the rate as a summary row names it. */
    [[nodiscard]] static QString rateKey(const Decimal& rate);
    /**
     * The document's VAT legal mention: the trimmed mention text when not empty, else the selected
     * article's mention when it has one, else the selected reason's description, else "".
     */
    [[nodiscard]] static QString legalMention(
        const QString& exemptionMention, const std::optional<VatExemptionArticle>& article, const std::optional<VatReason>& reason);

    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] bool hasPaid() const { return paid.has_value(); }
    [[nodiscard]] double paidNumber() const { return paid.value_or(Decimal()).toDouble(); }
    /** ttc − paid, never below 0; ttc without a paid amount. */
    [[nodiscard]] Decimal remaining() const;
    [[nodiscard]] double remainingNumber() const { return remaining().toDouble(); }
    [[nodiscard]] bool remainingDue() const { return remaining().isPositive(); }
};
