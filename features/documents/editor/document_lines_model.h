#pragma once

#include "core/decimal.h"
#include "form_totals.h"
#include "line_draft.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

/**
 * The ordered lines of the document being edited, as the lines card shows them: the model owns its line
 * drafts, reports every change of a line as a change of its row, and keeps the totals current. The form
 * controller makes the structural changes through it (insert, remove, move, replace) and applies the
 * VAT regime and the global discount to the product lines.
 */
class DocumentLinesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY countChanged)
    /** The totals of all lines, recomputed at the first read after a change. */
    Q_PROPERTY(FormTotals totals READ totals NOTIFY totalsChanged)
    /** Product lines that are not blank. */
    Q_PROPERTY(int filledCount READ filledCount NOTIFY totalsChanged)

public:
    enum Role {
        LineRole = Qt::UserRole, // "line": the LineDraft
        UidRole, // "uid"
        KeyRole, // "key": "line-" and the uid
        KindRole, // "kind": a LineDraft::LineKind
        PositionRole, // "position": counted from 1
        TitleRole, // "title"
        QuantityTextRole, // "quantityText"
        UnitPriceTextRole, // "unitPriceText"
        DiscountTextRole, // "discountText"
        TaxRateRole, // "taxRate"
        TaxRateLabelRole, // "taxRateLabel"
        TotalHtRole, // "totalHt"
        TotalHtTextRole, // "totalHtText"
        TotalTtcRole, // "totalTtc"
        TotalTtcTextRole, // "totalTtcText"
        ShowTtcRole, // "showTtc": the rate is above 0
        ProductReferenceRole, // "productReference"
        ProductCodeRole, // "productCode"
        HasProductRole, // "hasProduct"
        AccountingCodeRole, // "accountingCode": trimmed
        HideOnPdfRole, // "hideOnPdf"
        HasBadgesRole, // "hasBadges": a reference, an accounting code or hidden on the PDF
        AdvancedOpenRole, // "advancedOpen"
        HasAdvancedDataRole, // "hasAdvancedData"
        IsBlankRole, // "isBlank"
        MarginHelpRole, // "marginHelp"
    };
    Q_ENUM(Role)

    explicit DocumentLinesModel(QObject* parent = nullptr);
    ~DocumentLinesModel() override;

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_lines.size()); }
    [[nodiscard]] bool empty() const { return m_lines.isEmpty(); }
    [[nodiscard]] const QList<LineDraft*>& lines() const { return m_lines; }
    [[nodiscard]] FormTotals totals() const;
    [[nodiscard]] int filledCount() const;
    /** The product lines that are not blank, in order. */
    [[nodiscard]] QList<LineDraft*> filledProductLines() const;

    Q_INVOKABLE LineDraft* lineAt(int index) const;
    Q_INVOKABLE int indexOf(LineDraft* line) const;
    /** The line of a uid, or none. */
    Q_INVOKABLE LineDraft* lineByUid(int uid) const;

    /** Inserts the line (the model takes it over) at the index, or at the end when the index is out of range. */
    void insertLine(int at, LineDraft* line);
    void appendLine(LineDraft* line) { insertLine(count(), line); }
    /**
     * Takes the line out of the list; it is released 400 ms later (its row may still be animating out), and
     * never after the model itself. A line not in the list is left alone. Returns whether it was removed.
     */
    bool removeLine(LineDraft* line);
    /**
     * Moves a line: `to` is counted before the line is taken out, so it ends at to − 1 when from < to, clamped
     * to the list. Nothing for a `from` outside the list. Returns whether the list changed.
     */
    bool moveLine(int from, int to);
    /** Replaces every line (the previous ones are released at once). */
    void replaceLines(const QList<LineDraft*>& lines);
    void clear() { replaceLines({}); }

    /**
     * Carries the document's VAT regime to the product lines. Entering a zero-VAT regime keeps each line's
     * rate in `rateBeforeExemption` and sets 0 with the regime's reason, article and mention (an empty mention
     * as none); staying in it updates reason, article and mention; leaving it gives back the kept rate (or
     * `defaultRate`) and clears the regime; a regime with VAT before and after changes nothing.
     */
    void applyVatRegime(
        bool wasZero, bool nowZero, std::optional<qint64> reasonId, std::optional<qint64> articleId, const QString& mention, const Decimal& defaultRate);
    /** In a zero-VAT regime: the article and the trimmed mention (none when empty) on every product line. */
    void applyExemption(std::optional<qint64> articleId, const QString& mention);
    /** The discount field of every product line (blank ones too): "" for 0, "25" when whole, "16,68" otherwise. */
    void applyDiscountPercent(const Decimal& percent);

    /**
     * The percentage a global discount entry stands for: the text read as a number (unreadable gives 0); an
     * amount becomes its share of the gross to the hundredth of a percent (0 when the gross is not above 0);
     * the result clamped to 0..100.
     */
    [[nodiscard]] static Decimal globalDiscountPercent(const QString& text, bool isAmount, const Decimal& grossHt);

    /** "21 %", "0 %", "5,5 %": a rate as the VAT select shows it. */
    [[nodiscard]] static QString rateLabel(const Decimal& rate);
    /** The VAT choices of a line: the shop's rates and the line's own, without repeats, ascending. */
    [[nodiscard]] static QList<Decimal> taxChoices(const QList<Decimal>& shopRates, const Decimal& current);
    /** taxChoices as select items {value, label} for QML. */
    Q_INVOKABLE static QVariantList taxItems(const QVariantList& shopRates, double current);

Q_SIGNALS:
    void countChanged();
    void totalsChanged();
    /** A line's content or the order of the lines changed. */
    void linesChanged();

private:
    void adopt(LineDraft* line);
    void lineChanged(LineDraft* line);
    void structureChanged();

    QList<LineDraft*> m_lines;
    // The totals as last computed; dropped by each change of a line or of the list, so that the bindings that read
    // them after a change sum the lines once.
    mutable std::optional<FormTotals> m_totals;
};
