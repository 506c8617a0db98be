#pragma once

#include "core/decimal.h"
#include "ui/components/rich_text_editor/zv_rich_text_controller.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct DocumentLine;

/** What a new line draft starts with (everything but the VAT rate, which the constructor takes on its own). */
struct LineDraftInit {
    int kind = 0; // a LineDraft::LineKind
    std::optional<qint64> lineId;
    std::optional<qint64> productId;
    std::optional<QString> productReference;
    std::optional<QString> productCode;
    QString title;
    QString descriptionHtml;
    QString textHtml;
    Decimal quantity = 1;
    Decimal unitPrice = 0;
    Decimal discount = 0;
    QString accountingCode;
    std::optional<Decimal> costPrice;
    QString note;
    std::optional<qint64> attributeId;
    std::optional<qint64> vatReasonId;
    std::optional<qint64> vatExemptionArticleId;
    std::optional<QString> vatExemptionMention;
    std::optional<qint64> purchaseCategoryId;
    bool hideOnPdf = false;
};

/**
 * One line of the document being edited: its editable texts exactly as typed, the fields the editor sets,
 * and its amounts computed exactly from those texts on every read (nothing is cached). Only product lines
 * carry amounts; section, text and page-break lines live in the editor and its local draft only.
 */
class LineDraft : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("lines are made by the document form")

    Q_PROPERTY(int uid READ uid CONSTANT)
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(LineKind kind READ kind CONSTANT)
    Q_PROPERTY(QString kindName READ kindName CONSTANT)
    Q_PROPERTY(QVariant lineId READ lineIdValue NOTIFY changed)
    Q_PROPERTY(QVariant productId READ productIdValue NOTIFY changed)
    Q_PROPERTY(QString productReference READ productReferenceText NOTIFY changed)
    Q_PROPERTY(QString productCode READ productCodeText NOTIFY changed)
    Q_PROPERTY(bool hasProduct READ hasProduct NOTIFY changed)

    // Texts as typed; the numbers are read from them.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString descriptionHtml READ descriptionHtml WRITE setDescriptionHtml NOTIFY changed)
    Q_PROPERTY(QString textHtml READ textHtml WRITE setTextHtml NOTIFY changed)
    /** The rich-text documents of the description and of the free text while they are edited, owned by the line. */
    Q_PROPERTY(ZvRichTextController* descriptionEditor READ descriptionEditor CONSTANT)
    Q_PROPERTY(ZvRichTextController* textEditor READ textEditor CONSTANT)
    Q_PROPERTY(QString quantityText READ quantityText WRITE setQuantityText NOTIFY changed)
    Q_PROPERTY(QString unitPriceText READ unitPriceText WRITE setUnitPriceText NOTIFY changed)
    Q_PROPERTY(QString discountText READ discountText WRITE setDiscountText NOTIFY changed)
    Q_PROPERTY(QString accountingCode READ accountingCode WRITE setAccountingCode NOTIFY changed)
    Q_PROPERTY(QString costPriceText READ costPriceText WRITE setCostPriceText NOTIFY changed)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY changed)

    // Fields the editor sets.
    /** The VAT rate in percent (a select's value; set from QML through its double). */
    Q_PROPERTY(double taxRate READ taxRateNumber WRITE setTaxRateNumber NOTIFY changed)
    /** "21 %", "5,5 %". */
    Q_PROPERTY(QString taxRateLabel READ taxRateLabel NOTIFY changed)
    Q_PROPERTY(QVariant attributeId READ attributeIdValue WRITE setAttributeIdValue NOTIFY changed)
    Q_PROPERTY(QVariant purchaseCategoryId READ purchaseCategoryIdValue WRITE setPurchaseCategoryIdValue NOTIFY changed)
    Q_PROPERTY(QVariant vatReasonId READ vatReasonIdValue NOTIFY changed)
    Q_PROPERTY(QVariant vatExemptionArticleId READ vatExemptionArticleIdValue NOTIFY changed)
    Q_PROPERTY(QString vatExemptionMention READ vatExemptionMentionText NOTIFY changed)
    Q_PROPERTY(bool hideOnPdf READ hideOnPdf WRITE setHideOnPdf NOTIFY changed)
    Q_PROPERTY(bool advancedOpen READ advancedOpen WRITE setAdvancedOpen NOTIFY changed)

    // Computed on every read, as numbers (for animated figures) and as money texts.
    Q_PROPERTY(double qty READ qtyNumber NOTIFY changed)
    Q_PROPERTY(double price READ priceNumber NOTIFY changed)
    Q_PROPERTY(double disc READ discNumber NOTIFY changed)
    Q_PROPERTY(double grossHt READ grossHtNumber NOTIFY changed)
    Q_PROPERTY(double totalHt READ totalHtNumber NOTIFY changed)
    Q_PROPERTY(double totalVat READ totalVatNumber NOTIFY changed)
    Q_PROPERTY(double totalTtc READ totalTtcNumber NOTIFY changed)
    Q_PROPERTY(QString totalHtText READ totalHtText NOTIFY changed)
    Q_PROPERTY(QString totalTtcText READ totalTtcText NOTIFY changed)
    /** Undefined without a purchase price. */
    Q_PROPERTY(QVariant margin READ marginValue NOTIFY changed)
    /** Undefined without a purchase price or with a unit price of 0. */
    Q_PROPERTY(QVariant marginPercent READ marginPercentValue NOTIFY changed)
    /** "Pour calculer la marge", or "Marge {margin} ({marginPercent} %)". */
    Q_PROPERTY(QString marginHelp READ marginHelp NOTIFY changed)
    Q_PROPERTY(QString titleText READ titleText NOTIFY changed)
    Q_PROPERTY(bool isBlank READ isBlank NOTIFY changed)
    Q_PROPERTY(bool hasAdvancedData READ hasAdvancedData NOTIFY changed)

public:
    /** The four kinds of line, in this order; their names are written into the local draft. */
    enum LineKind {
        Product,
        Section,
        Text,
        PageBreak,
    };
    Q_ENUM(LineKind)

    /** A new line draft at the VAT rate; takes the next process-wide uid. */
    explicit LineDraft(Decimal taxRate, const LineDraftInit& init = {}, QObject* parent = nullptr);

    /** From a backend line; `keepId` keeps the backend line id (editing), else it is dropped (a copy). */
    [[nodiscard]] static LineDraft* fromApi(const DocumentLine& line, bool keepId, QObject* parent = nullptr);
    /** From one object of a local draft's "lines" list, read leniently. */
    [[nodiscard]] static LineDraft* fromDraft(const QJsonObject& json, QObject* parent = nullptr);
    /** The object the local draft stores (21 keys). */
    [[nodiscard]] QJsonObject toDraft() const;
    /** The object the document payload sends for a filled product line. */
    [[nodiscard]] QJsonObject toJson() const;
    /** A new line draft with the same content, the numbers re-formatted from their values, no backend id. */
    [[nodiscard]] LineDraft* duplicate(QObject* parent = nullptr) const;

    /** The kind's name ("product", "section", "text", "pageBreak"). */
    [[nodiscard]] static QString kindNameOf(LineKind kind);
    /** The kind of a name; product for any other value. */
    [[nodiscard]] static LineKind kindOfName(const QString& name);

    [[nodiscard]] int uid() const { return m_uid; }
    /** "line-" followed by the uid: the row's key on screen. */
    [[nodiscard]] QString key() const;
    [[nodiscard]] LineKind kind() const { return m_kind; }
    [[nodiscard]] QString kindName() const { return kindNameOf(m_kind); }
    [[nodiscard]] bool isProduct() const { return m_kind == Product; }

    [[nodiscard]] std::optional<qint64> lineId() const { return m_lineId; }
    void setLineId(std::optional<qint64> id);
    [[nodiscard]] std::optional<qint64> productId() const { return m_productId; }
    [[nodiscard]] std::optional<QString> productReference() const { return m_productReference; }
    [[nodiscard]] std::optional<QString> productCode() const { return m_productCode; }
    /** Links the line to a catalogue product, or unlinks it (all three absent). */
    void setProduct(std::optional<qint64> id, std::optional<QString> reference, std::optional<QString> code);
    [[nodiscard]] bool hasProduct() const { return m_productId.has_value(); }

    [[nodiscard]] QString title() const { return m_title; }
    void setTitle(const QString& text);
    [[nodiscard]] QString descriptionHtml() const { return m_descriptionHtml; }
    void setDescriptionHtml(const QString& html);
    /** The description's plain text. */
    [[nodiscard]] QString descriptionPlainText() const;
    [[nodiscard]] QString textHtml() const { return m_textHtml; }
    void setTextHtml(const QString& html);
    /** The editing controllers, made from the HTML when first asked for; their HTML is the line's from then on. */
    [[nodiscard]] ZvRichTextController* descriptionEditor();
    [[nodiscard]] ZvRichTextController* textEditor();
    [[nodiscard]] QString quantityText() const { return m_quantityText; }
    void setQuantityText(const QString& text);
    [[nodiscard]] QString unitPriceText() const { return m_unitPriceText; }
    void setUnitPriceText(const QString& text);
    [[nodiscard]] QString discountText() const { return m_discountText; }
    void setDiscountText(const QString& text);
    [[nodiscard]] QString accountingCode() const { return m_accountingCode; }
    void setAccountingCode(const QString& text);
    [[nodiscard]] QString costPriceText() const { return m_costPriceText; }
    void setCostPriceText(const QString& text);
    [[nodiscard]] QString note() const { return m_note; }
    void setNote(const QString& text);

    [[nodiscard]] Decimal taxRate() const { return m_taxRate; }
    void setTaxRate(const Decimal& rate);
    [[nodiscard]] QString taxRateLabel() const;
    [[nodiscard]] std::optional<qint64> attributeId() const { return m_attributeId; }
    void setAttributeId(std::optional<qint64> id);
    [[nodiscard]] std::optional<qint64> purchaseCategoryId() const { return m_purchaseCategoryId; }
    void setPurchaseCategoryId(std::optional<qint64> id);
    [[nodiscard]] std::optional<qint64> vatReasonId() const { return m_vatReasonId; }
    [[nodiscard]] std::optional<qint64> vatExemptionArticleId() const { return m_vatExemptionArticleId; }
    [[nodiscard]] std::optional<QString> vatExemptionMention() const { return m_vatExemptionMention; }
    /** The VAT regime the line carries (the controller copies the document's). */
    void setVatRegime(std::optional<qint64> reasonId, std::optional<qint64> articleId, std::optional<QString> mention);
    [[nodiscard]] bool hideOnPdf() const { return m_hideOnPdf; }
    void setHideOnPdf(bool hide);
    [[nodiscard]] bool advancedOpen() const { return m_advancedOpen; }
    void setAdvancedOpen(bool open);
    /** The rate the line had before a zero-VAT regime forced it to 0. */
    [[nodiscard]] std::optional<Decimal> rateBeforeExemption() const { return m_rateBeforeExemption; }
    void setRateBeforeExemption(std::optional<Decimal> rate) { m_rateBeforeExemption = rate; }

    // Amounts, exact, computed from the texts on every call.
    [[nodiscard]] Decimal qty() const;
    [[nodiscard]] Decimal price() const;
    /** The discount percentage within 0..100. */
    [[nodiscard]] Decimal disc() const;
    /** qty × price, to the cent; 0 for any kind but product. */
    [[nodiscard]] Decimal grossHt() const;
    /** grossHt less the discount, to the cent; 0 for any kind but product. */
    [[nodiscard]] Decimal totalHt() const;
    /** totalHt × rate ÷ 100, to the cent; 0 for any kind but product. */
    [[nodiscard]] Decimal totalVat() const;
    [[nodiscard]] Decimal totalTtc() const;
    /** The purchase price; nothing when its text is blank. */
    [[nodiscard]] std::optional<Decimal> cost() const;
    [[nodiscard]] std::optional<Decimal> margin() const;
    [[nodiscard]] std::optional<Decimal> marginPercent() const;
    [[nodiscard]] QString titleText() const { return m_title.trimmed(); }
    /** A product line without title, price and description. */
    [[nodiscard]] bool isBlank() const;
    /** A product line that is not blank: the only lines validated and sent. */
    [[nodiscard]] bool isFilledProduct() const { return m_kind == Product && !isBlank(); }
    [[nodiscard]] bool hasAdvancedData() const;
    /** The purchase price field's help text, translated. */
    [[nodiscard]] QString marginHelp() const;

Q_SIGNALS:
    /** Any value of the line changed. */
    void changed();

private:
    [[nodiscard]] QVariant lineIdValue() const;
    [[nodiscard]] QVariant productIdValue() const;
    [[nodiscard]] QString productReferenceText() const { return m_productReference.value_or(QString()); }
    [[nodiscard]] QString productCodeText() const { return m_productCode.value_or(QString()); }
    [[nodiscard]] double taxRateNumber() const { return m_taxRate.toDouble(); }
    void setTaxRateNumber(double rate);
    [[nodiscard]] QVariant attributeIdValue() const;
    void setAttributeIdValue(const QVariant& id);
    [[nodiscard]] QVariant purchaseCategoryIdValue() const;
    void setPurchaseCategoryIdValue(const QVariant& id);
    [[nodiscard]] QVariant vatReasonIdValue() const;
    [[nodiscard]] QVariant vatExemptionArticleIdValue() const;
    [[nodiscard]] QString vatExemptionMentionText() const { return m_vatExemptionMention.value_or(QString()); }
    [[nodiscard]] double qtyNumber() const { return qty().toDouble(); }
    [[nodiscard]] double priceNumber() const { return price().toDouble(); }
    [[nodiscard]] double discNumber() const { return disc().toDouble(); }
    [[nodiscard]] double grossHtNumber() const { return grossHt().toDouble(); }
    [[nodiscard]] double totalHtNumber() const { return totalHt().toDouble(); }
    [[nodiscard]] double totalVatNumber() const { return totalVat().toDouble(); }
    [[nodiscard]] double totalTtcNumber() const { return totalTtc().toDouble(); }
    [[nodiscard]] QString totalHtText() const;
    [[nodiscard]] QString totalTtcText() const;
    [[nodiscard]] QVariant marginValue() const;
    [[nodiscard]] QVariant marginPercentValue() const;
    void setText(QString& field, const QString& text);
    [[nodiscard]] ZvRichTextController* editorFor(QString& html, ZvRichTextController*& editor);
    void setHtml(QString& field, ZvRichTextController* editor, const QString& html);

    int m_uid = 0;
    LineKind m_kind = Product;
    std::optional<qint64> m_lineId;
    std::optional<qint64> m_productId;
    std::optional<QString> m_productReference;
    std::optional<QString> m_productCode;
    QString m_title;
    QString m_descriptionHtml;
    QString m_textHtml;
    ZvRichTextController* m_descriptionEditor = nullptr;
    ZvRichTextController* m_textEditor = nullptr;
    bool m_settingHtml = false;
    QString m_quantityText;
    QString m_unitPriceText;
    QString m_discountText;
    QString m_accountingCode;
    QString m_costPriceText;
    QString m_note;
    Decimal m_taxRate;
    std::optional<qint64> m_attributeId;
    std::optional<qint64> m_vatReasonId;
    std::optional<qint64> m_vatExemptionArticleId;
    std::optional<QString> m_vatExemptionMention;
    std::optional<qint64> m_purchaseCategoryId;
    bool m_hideOnPdf = false;
    bool m_advancedOpen = false;
    std::optional<Decimal> m_rateBeforeExemption;
};
