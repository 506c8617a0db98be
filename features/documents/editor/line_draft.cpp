/*
 * Holds one editable document line and converts it between the backend record, the local draft and
 * the payload. Numbers are kept as the typed text and parsed again on every read, so each amount
 * follows the text without a recalculation step. The setters compare first and emit the one shared
 * changed signal only for a real change. The two HTML fields can also be fed by a rich-text
 * controller, made on first request, and a flag keeps the two directions of that link from
 * overwriting each other.
 */
#include "line_draft.h"

#include "core/i18n.h"
#include "data/models/document_line.h"
#include "data/models/json_helpers.h"
#include "features/documents/shared/documents_common.h"

#include <QJsonValue>

#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Shared by every line of the process and incremented before use, so the first uid is 1. Being
// atomic, it gives two lines different uids even if they are built on different threads.
std::atomic_int lineDraftCounter { 0 };

// Texts of the number fields: 0 shown as an empty field for the price and the discount.
QString emptyWhenZero(const Decimal& value)
{
    return value.isZero() ? QString() : value.toFieldText();
}

QJsonValue optionalInt(const std::optional<qint64>& v)
{
    // An absent value becomes an explicit JSON null, so the key is still written.
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}
QJsonValue optionalText(const std::optional<QString>& v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}
QVariant optionalVariant(const std::optional<qint64>& v)
{
    return v ? QVariant(*v) : QVariant();
}

std::optional<qint64> idOfVariant(const QVariant& v)
{
    // Both an invalid and a null variant mean that nothing is selected, which is how undefined and
    // null arrive from QML. A value that does not convert to an integer, such as "abc", also ends
    // as no id, while the text "12" gives 12.
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 id = v.toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

} // namespace

// The kind is bounded before the cast, so a number outside the enum cannot get in: −1 becomes
// Product and 7 becomes PageBreak. The number texts are produced here from the values; from then
// on the texts are the source of the amounts. Nothing is emitted, and the rich-text controllers
// are not created yet.
LineDraft::LineDraft(Decimal taxRate, const LineDraftInit& init, QObject* parent)
    : QObject(parent)
    , m_uid(++lineDraftCounter)
    , m_kind(LineKind(qBound(0, init.kind, int(PageBreak))))
    , m_lineId(init.lineId)
    , m_productId(init.productId)
    , m_productReference(init.productReference)
    , m_productCode(init.productCode)
    , m_title(init.title)
    , m_descriptionHtml(init.descriptionHtml)
    , m_textHtml(init.textHtml)
    , m_quantityText(init.quantity.toFieldText())
    , m_unitPriceText(emptyWhenZero(init.unitPrice))
    , m_discountText(emptyWhenZero(init.discount))
    , m_accountingCode(init.accountingCode)
    , m_costPriceText(init.costPrice ? emptyWhenZero(*init.costPrice) : QString())
    , m_note(init.note)
    , m_taxRate(taxRate)
    , m_attributeId(init.attributeId)
    , m_vatReasonId(init.vatReasonId)
    , m_vatExemptionArticleId(init.vatExemptionArticleId)
    , m_vatExemptionMention(init.vatExemptionMention)
    , m_purchaseCategoryId(init.purchaseCategoryId)
    , m_hideOnPdf(init.hideOnPdf)
{
}

// The kind is left at its default, so a backend line always becomes a product line. The reference,
// code, accounting code, cost price, note and PDF flag also keep their defaults, as they are not
// read from the record.
LineDraft* LineDraft::fromApi(const DocumentLine& line, bool keepId, QObject* parent)
{
    LineDraftInit init;
    if (keepId)
        init.lineId = line.id;
    init.productId = line.productId;
    // With a product name, the description keeps its HTML in its own field. Without one, the
    // description's plain text becomes the title and the HTML field stays empty, so the same text
    // does not appear twice.
    if (!line.productName.isEmpty()) {
        init.title = line.productName;
        init.descriptionHtml = line.description.value_or(QString());
    } else {
        init.title = zvHtmlToPlainText(line.description.value_or(QString())).trimmed();
    }
    // The record reads its numbers as doubles; their shortest text is the number the backend sent.
    init.quantity = Decimal::fromDouble(line.quantity).value_or(Decimal());
    // A double that has no Decimal form falls back to 0 rather than failing the whole line. The
    // quantity, discount and tax rate are treated the same way.
    init.unitPrice = Decimal::fromDouble(line.salePrice).value_or(Decimal());
    init.discount = Decimal::fromDouble(line.discount).value_or(Decimal());
    init.attributeId = line.attributeId;
    init.vatReasonId = line.vatReasonId;
    init.vatExemptionArticleId = line.vatExemptionArticleId;
    init.vatExemptionMention = line.vatExemptionMention;
    init.purchaseCategoryId = line.purchaseCategoryId;
    return new LineDraft(Decimal::fromDouble(line.taxRate).value_or(Decimal()), init, parent);
}

LineDraft* LineDraft::fromDraft(const QJsonObject& json, QObject* parent)
{
    LineDraftInit init;
    // A missing kind reads as an empty name, which kindOfName turns into Product.
    init.kind = kindOfName(json.value(u"kind"_s).toString());
    init.lineId = asIntOrNull(json.value(u"line_id"_s));
    init.productId = asIntOrNull(json.value(u"product_id"_s));
    init.productReference = asTextOrNull(json.value(u"product_reference"_s));
    init.productCode = asTextOrNull(json.value(u"product_code"_s));
    init.title = asText(json.value(u"title"_s));
    init.descriptionHtml = asText(json.value(u"description_html"_s));
    init.textHtml = asText(json.value(u"text_html"_s));
    // A draft without a readable quantity restores as 1, whereas the price and the discount fall
    // back to 0.
    init.quantity = Decimal::fromJsonOr(json.value(u"quantity"_s), 1);
    init.unitPrice = Decimal::fromJsonOr(json.value(u"unit_price"_s), 0);
    init.discount = Decimal::fromJsonOr(json.value(u"discount"_s), 0);
    init.attributeId = asIntOrNull(json.value(u"attribute_id"_s));
    init.vatReasonId = asIntOrNull(json.value(u"vat_reason_id"_s));
    init.vatExemptionArticleId = asIntOrNull(json.value(u"vat_exemption_article_id"_s));
    init.vatExemptionMention = asTextOrNull(json.value(u"vat_exemption_mention"_s));
    init.accountingCode = asText(json.value(u"accounting_code"_s));
    // There is no fallback number here: an absent cost has to stay absent, since cost() and the
    // margin distinguish it from an amount.
    init.costPrice = Decimal::fromJson(json.value(u"cost_price"_s));
    init.purchaseCategoryId = asIntOrNull(json.value(u"purchase_category_id"_s));
    init.note = asText(json.value(u"note"_s));
    init.hideOnPdf = asBool(json.value(u"hide_on_pdf"_s));
    // The rate falls back to 21 when the draft holds none that can be read.
    return new LineDraft(Decimal::fromJsonOr(json.value(u"tax_rate"_s), 21), init, parent);
}

// Writes what fromDraft reads back, under the same keys, so a key renamed on one side has to be
// renamed on the other. Every key is written for every kind of line, with null for an absent id or
// text. The open state of the advanced panel is not part of it.
QJsonObject LineDraft::toDraft() const
{
    QJsonObject o;
    o.insert(u"kind"_s, kindName());
    o.insert(u"line_id"_s, optionalInt(m_lineId));
    o.insert(u"product_id"_s, optionalInt(m_productId));
    o.insert(u"product_reference"_s, optionalText(m_productReference));
    o.insert(u"product_code"_s, optionalText(m_productCode));
    o.insert(u"title"_s, m_title);
    o.insert(u"description_html"_s, m_descriptionHtml);
    o.insert(u"text_html"_s, m_textHtml);
    // The parsed value is stored, not the typed text, so a restored field shows the number in its
    // standard form.
    o.insert(u"quantity"_s, qty().toJson());
    o.insert(u"unit_price"_s, price().toJson());
    o.insert(u"tax_rate"_s, m_taxRate.toJson());
    o.insert(u"discount"_s, disc().toJson());
    o.insert(u"attribute_id"_s, optionalInt(m_attributeId));
    o.insert(u"vat_reason_id"_s, optionalInt(m_vatReasonId));
    o.insert(u"vat_exemption_article_id"_s, optionalInt(m_vatExemptionArticleId));
    o.insert(u"vat_exemption_mention"_s, optionalText(m_vatExemptionMention));
    o.insert(u"accounting_code"_s, m_accountingCode);
    const std::optional<Decimal> c = cost();
    o.insert(u"cost_price"_s, c ? c->toJson() : QJsonValue(QJsonValue::Null));
    o.insert(u"purchase_category_id"_s, optionalInt(m_purchaseCategoryId));
    o.insert(u"note"_s, m_note);
    o.insert(u"hide_on_pdf"_s, m_hideOnPdf);
    return o;
}

// Unlike toDraft, this leaves out the key of an absent id instead of sending null. It does not
// check the kind itself; callers select the lines with isFilledProduct.
QJsonObject LineDraft::toJson() const
{
    QJsonObject o;
    if (m_lineId)
        o.insert(u"id"_s, *m_lineId);
    if (m_productId)
        o.insert(u"product_id"_s, *m_productId);
    o.insert(u"description"_s, titleText());
    o.insert(u"product_name"_s, titleText());
    o.insert(u"quantity"_s, qty().toJson());
    o.insert(u"unit_price"_s, price().toJson());
    o.insert(u"sale_price"_s, price().toJson());
    o.insert(u"tax_rate"_s, m_taxRate.toJson());
    o.insert(u"discount"_s, disc().toJson());
    // The percentage has already been limited to 0..100 by disc(), so this extra key appears only
    // for a discount above 0.
    if (disc().isPositive())
        o.insert(u"discount_percent"_s, disc().toJson());
    if (m_attributeId)
        o.insert(u"attribute_id"_s, *m_attributeId);
    if (m_vatReasonId)
        o.insert(u"vat_reason_id"_s, *m_vatReasonId);
    if (m_vatExemptionArticleId)
        o.insert(u"vat_exemption_article_id"_s, *m_vatExemptionArticleId);
    if (m_vatExemptionMention && !m_vatExemptionMention->isEmpty())
        o.insert(u"vat_exemption_mention"_s, *m_vatExemptionMention);
    // The net after discount: a quantity of 2 at 50 with 10 % off sends 90.
    o.insert(u"total_ht"_s, totalHt().toJson());
    return o;
}

// The copy goes through the constructor, so it gets its own uid and key, and its advanced panel
// starts closed. The backend id is left out so that the copy does not pass for the line it came
// from.
LineDraft* LineDraft::duplicate(QObject* parent) const
{
    LineDraftInit init;
    init.kind = m_kind;
    init.productId = m_productId;
    init.productReference = m_productReference;
    init.productCode = m_productCode;
    init.title = m_title;
    init.descriptionHtml = m_descriptionHtml;
    init.textHtml = m_textHtml;
    init.quantity = qty();
    init.unitPrice = price();
    init.discount = disc();
    init.attributeId = m_attributeId;
    init.vatReasonId = m_vatReasonId;
    init.vatExemptionArticleId = m_vatExemptionArticleId;
    init.vatExemptionMention = m_vatExemptionMention;
    init.accountingCode = m_accountingCode;
    init.costPrice = cost();
    init.purchaseCategoryId = m_purchaseCategoryId;
    init.note = m_note;
    init.hideOnPdf = m_hideOnPdf;
    return new LineDraft(m_taxRate, init, parent);
}

QString LineDraft::kindNameOf(LineKind kind)
{
    switch (kind) {
    case Section:
        return u"section"_s;
    case Text:
        return u"text"_s;
    case PageBreak:
        return u"pageBreak"_s;
    // Product shares the final return with any value outside the enum, so the function always
    // yields a name that kindOfName understands.
    case Product:
        break;
    }
    return u"product"_s;
}

LineDraft::LineKind LineDraft::kindOfName(const QString& name)
{
    if (name == "section"_L1)
        return Section;
    if (name == "text"_L1)
        return Text;
    if (name == "pageBreak"_L1)
        return PageBreak;
    return Product;
}

QString LineDraft::key() const
{
    // The uid is fixed at construction, so the key stays the same when the line is edited or moved
    // in the list.
    return u"line-"_s + QString::number(m_uid);
}

void LineDraft::setLineId(std::optional<qint64> id)
{
    if (m_lineId == id)
        return;
    m_lineId = id;
    Q_EMIT changed();
}

void LineDraft::setProduct(std::optional<qint64> id, std::optional<QString> reference, std::optional<QString> code)
{
    // The three values are compared and replaced as a group, so listeners get a single signal and
    // do not see a new id beside an old reference.
    if (m_productId == id && m_productReference == reference && m_productCode == code)
        return;
    m_productId = id;
    m_productReference = std::move(reference);
    m_productCode = std::move(code);
    Q_EMIT changed();
}

// The common path of the text setters; the field is a reference to the member to update. Returning
// early on equal text keeps a two-way binding from echoing the same value back and forth.
void LineDraft::setText(QString& field, const QString& text)
{
    if (field == text)
        return;
    field = text;
    Q_EMIT changed();
}

void LineDraft::setTitle(const QString& text)
{
    setText(m_title, text);
}
void LineDraft::setDescriptionHtml(const QString& html)
{
    setHtml(m_descriptionHtml, m_descriptionEditor, html);
}
void LineDraft::setTextHtml(const QString& html)
{
    setHtml(m_textHtml, m_textEditor, html);
}

void LineDraft::setHtml(QString& field, ZvRichTextController* editor, const QString& html)
{
    // A text set from elsewhere (a picked product, a restored draft) replaces what the editor holds.
    if (editor && editor->html() != html) {
        // While the flag is set, the controller's changed handler does not write to the field.
        // Otherwise the controller's own form of the HTML could be stored first and signalled as a
        // separate change.
        m_settingHtml = true;
        editor->setHtml(html);
        m_settingHtml = false;
    }
    // Runs after the controller has been updated, so listeners of changed find both holding the
    // new content. The field keeps the HTML exactly as given.
    setText(field, html);
}

ZvRichTextController* LineDraft::descriptionEditor()
{
    return editorFor(m_descriptionHtml, m_descriptionEditor);
}
ZvRichTextController* LineDraft::textEditor()
{
    return editorFor(m_textHtml, m_textEditor);
}

// Both arguments are references to members of this line: the pointer is filled in on the first
// call and returned on later ones. The controller is a child of the line and is deleted with it,
// so callers must not delete it.
ZvRichTextController* LineDraft::editorFor(QString& html, ZvRichTextController*& editor)
{
    if (editor)
        return editor;
    editor = new ZvRichTextController(html, this);
    // Formatting commands reach the line without an edit of the text: its HTML follows the
    // controller's whenever that changes (a cursor move alone leaves HTML of another form as it was).
    auto written = std::make_shared<QString>(editor->html());
    // Capturing html by reference is sound only because it is a member of this line and the
    // connection ends when the line or the controller is destroyed. A local string must not be
    // passed to editorFor.
    connect(editor, &ZvRichTextController::changed, this, [this, editor, &html, written] {
        // The comparison is with the controller's last HTML, not with the field. The controller
        // may write the same content differently, and that difference alone must not count as an
        // edit. The remembered HTML is updated even while setHtml runs, so that a later cursor
        // move is not taken for a change.
        const QString now = editor->html();
        if (now == *written)
            return;
        *written = now;
        if (!m_settingHtml)
            setText(html, now);
    });
    return editor;
}
void LineDraft::setQuantityText(const QString& text)
{
    setText(m_quantityText, text);
}
void LineDraft::setUnitPriceText(const QString& text)
{
    setText(m_unitPriceText, text);
}
void LineDraft::setDiscountText(const QString& text)
{
    setText(m_discountText, text);
}
void LineDraft::setAccountingCode(const QString& text)
{
    setText(m_accountingCode, text);
}
void LineDraft::setCostPriceText(const QString& text)
{
    setText(m_costPriceText, text);
}
void LineDraft::setNote(const QString& text)
{
    setText(m_note, text);
}

QString LineDraft::descriptionPlainText() const
{
    return zvHtmlToPlainText(m_descriptionHtml);
}

void LineDraft::setTaxRate(const Decimal& rate)
{
    if (m_taxRate == rate)
        return;
    m_taxRate = rate;
    Q_EMIT changed();
}

void LineDraft::setTaxRateNumber(double rate)
{
    // A double that cannot be turned into a Decimal leaves the current rate as it is.
    if (const std::optional<Decimal> d = Decimal::fromDouble(rate))
        setTaxRate(*d);
}

QString LineDraft::taxRateLabel() const
{
    return m_taxRate.toFieldText() + u" %"_s;
}

void LineDraft::setAttributeId(std::optional<qint64> id)
{
    if (m_attributeId == id)
        return;
    m_attributeId = id;
    Q_EMIT changed();
}

void LineDraft::setPurchaseCategoryId(std::optional<qint64> id)
{
    if (m_purchaseCategoryId == id)
        return;
    m_purchaseCategoryId = id;
    Q_EMIT changed();
}

void LineDraft::setVatRegime(std::optional<qint64> reasonId, std::optional<qint64> articleId, std::optional<QString> mention)
{
    // Reason, article and mention describe one regime, so they change together under a single
    // signal.
    if (m_vatReasonId == reasonId && m_vatExemptionArticleId == articleId && m_vatExemptionMention == mention)
        return;
    m_vatReasonId = reasonId;
    m_vatExemptionArticleId = articleId;
    m_vatExemptionMention = std::move(mention);
    Q_EMIT changed();
}

void LineDraft::setHideOnPdf(bool hide)
{
    if (m_hideOnPdf == hide)
        return;
    m_hideOnPdf = hide;
    Q_EMIT changed();
}

void LineDraft::setAdvancedOpen(bool open)
{
    if (m_advancedOpen == open)
        return;
    m_advancedOpen = open;
    // Opening the panel emits the same signal as a content change, so a listener cannot tell the
    // two apart by the signal alone.
    Q_EMIT changed();
}

Decimal LineDraft::qty() const
{
    return Decimal::parseOr(m_quantityText);
}
Decimal LineDraft::price() const
{
    return Decimal::parseOr(m_unitPriceText);
}
Decimal LineDraft::disc() const
{
    // A typed "150" counts as 100 and "-5" as 0, which keeps the net between 0 and the gross. The
    // text in the field is not corrected.
    return Decimal::parseOr(m_discountText).clamped(0, 100);
}

Decimal LineDraft::grossHt() const
{
    if (m_kind != Product)
        return {};
    // Rounded to the cent here, before the discount: 3 × 9.99 gives 29.97.
    return (qty() * price()).roundedMoney();
}

// The discount applies to the rounded gross: 29.97 with 15 % off is 25.4745, so 25.47.
Decimal LineDraft::totalHt() const
{
    if (m_kind != Product)
        return {};
    // gross × (1 − disc ÷ 100), exact before the one rounding to the cent.
    return (grossHt() * (Decimal(100) - disc()) * Decimal::fromScaled(1, 2)).roundedMoney();
}

Decimal LineDraft::totalVat() const
{
    if (m_kind != Product)
        return {};
    // Starts from the rounded net: 25.47 at 21 % is 5.3487, so 5.35. The factor fromScaled(1, 2)
    // is 0.01, which divides by 100 without leaving exact arithmetic.
    return (totalHt() * m_taxRate * Decimal::fromScaled(1, 2)).roundedMoney();
}

Decimal LineDraft::totalTtc() const
{
    // Adds the two rounded amounts, so the displayed figures agree: 25.47 + 5.35 = 30.82. Other
    // kinds give 0, because both parts do.
    return (totalHt() + totalVat()).roundedMoney();
}

std::optional<Decimal> LineDraft::cost() const
{
    // An empty or blank field means the cost is unknown, while a typed "0" is a real cost of 0 and
    // still gives a margin.
    if (m_costPriceText.trimmed().isEmpty())
        return std::nullopt;
    return Decimal::parseOr(m_costPriceText);
}

std::optional<Decimal> LineDraft::margin() const
{
    const std::optional<Decimal> c = cost();
    if (!c)
        return std::nullopt;
    // The margin is per unit and before the discount: a price of 50 with a cost of 30 gives 20,
    // whatever the quantity.
    return (price() - *c).roundedMoney();
}

std::optional<Decimal> LineDraft::marginPercent() const
{
    const std::optional<Decimal> c = cost();
    // A price of 0 has to be excluded before the division below. The percentage is relative to the
    // selling price, not the cost: (50 − 30) × 100 ÷ 50 = 40.
    if (!c || price().isZero())
        return std::nullopt;
    return ((price() - *c) * Decimal(100)).divided(price(), 2);
}

bool LineDraft::isBlank() const
{
    // Quantity, discount and VAT rate are ignored, so a line where only those were filled in is
    // still blank. The description is judged by its plain text, because HTML can hold markup
    // without any visible words. Lines of other kinds are never blank.
    return m_kind == Product && titleText().isEmpty() && price().isZero() && descriptionPlainText().trimmed().isEmpty();
}

bool LineDraft::hasAdvancedData() const
{
    // Fields holding only spaces do not count, but a typed cost of "0" does, since the text is
    // tested and not its value.
    return !descriptionPlainText().trimmed().isEmpty() || !m_accountingCode.trimmed().isEmpty() || !m_costPriceText.trimmed().isEmpty()
        || !m_note.trimmed().isEmpty() || m_hideOnPdf || m_purchaseCategoryId.has_value();
}

QVariant LineDraft::lineIdValue() const
{
    // Without an id the variant is invalid, which QML sees as undefined.
    return optionalVariant(m_lineId);
}
QVariant LineDraft::productIdValue() const
{
    return optionalVariant(m_productId);
}
QVariant LineDraft::attributeIdValue() const
{
    return optionalVariant(m_attributeId);
}
void LineDraft::setAttributeIdValue(const QVariant& id)
{
    // Clearing the selection from QML with null or undefined ends as an absent id.
    setAttributeId(idOfVariant(id));
}
QVariant LineDraft::purchaseCategoryIdValue() const
{
    return optionalVariant(m_purchaseCategoryId);
}
void LineDraft::setPurchaseCategoryIdValue(const QVariant& id)
{
    setPurchaseCategoryId(idOfVariant(id));
}
QVariant LineDraft::vatReasonIdValue() const
{
    return optionalVariant(m_vatReasonId);
}
QVariant LineDraft::vatExemptionArticleIdValue() const
{
    return optionalVariant(m_vatExemptionArticleId);
}
QString LineDraft::totalHtText() const
{
    return DocumentsCommon::fmtMoney(totalHt().toDouble());
}
QString LineDraft::totalTtcText() const
{
    return DocumentsCommon::fmtMoney(totalTtc().toDouble());
}

QVariant LineDraft::marginValue() const
{
    const std::optional<Decimal> m = margin();
    return m ? QVariant(m->toDouble()) : QVariant();
}

QVariant LineDraft::marginPercentValue() const
{
    const std::optional<Decimal> m = marginPercent();
    return m ? QVariant(m->toDouble()) : QVariant();
}

QString LineDraft::marginHelp() const
{
    const std::optional<Decimal> percent = marginPercent();
    // The percentage is missing both without a cost and with a price of 0, so the hint covers both
    // cases. Once it exists there is a cost, so margin() below has a value as well.
    if (!percent)
        return zvTr(u"Pour calculer la marge"_s);
    return zvTr(u"Marge {margin} ({marginPercent} %)"_s,
        { { u"margin"_s, DocumentsCommon::fmtMoney(margin().value_or(Decimal()).toDouble()) }, { u"marginPercent"_s, percent->toFieldText() } });
}

#include "moc_line_draft.cpp"
