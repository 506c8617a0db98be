/*
 * Sums the draft lines into one set of totals, then derives from it the texts, VAT rows and
 * payment figures of the summary. The line amounts come already rounded from each LineDraft. The
 * results are snapshots that hold no link to the lines, so they have to be built again after a
 * line changes.
 */
#include "form_totals.h"

#include "core/i18n.h"
#include "data/models/vat_exemption_article.h"
#include "data/models/vat_reason.h"
#include "features/documents/shared/documents_common.h"
#include "line_draft.h"

#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

FormTotals FormTotals::of(const QList<LineDraft*>& lines)
{
    Decimal quantity;
    Decimal gross;
    Decimal discount;
    Decimal ht;
    Decimal vat;
    QList<VatRateAmount> byRate;
    for (const LineDraft* line : lines) {
        // Null entries are tolerated. Section, text and page-break lines do not count, not even in
        // the quantity.
        if (!line || !line->isProduct())
            continue;
        const Decimal g = line->grossHt();
        const Decimal h = line->totalHt();
        const Decimal v = line->totalVat();
        // A line with neither net nor VAT opens no rate row. A net of 100 at 0 % does, with an
        // amount of 0, so a zero-rated document still lists its rate.
        if (!h.isZero() || !v.isZero()) {
            auto it = std::find_if(byRate.begin(), byRate.end(), [&](const VatRateAmount& e) { return e.rate == line->taxRate(); });
            if (it == byRate.end())
                byRate.append({ line->taxRate(), v.roundedMoney() });
            else
                it->amount = (it->amount + v).roundedMoney();
        }
        quantity += line->qty();
        gross += g;
        // The discount is what the line loses between gross and net: 29.97 less 25.47 gives 4.50.
        discount += (g - h).roundedMoney();
        ht += h;
        vat += v;
    }
    // Rates were appended in line order; sorting makes the rows independent of how the lines are
    // arranged.
    std::sort(byRate.begin(), byRate.end(), [](const VatRateAmount& a, const VatRateAmount& b) { return a.rate < b.rate; });
    FormTotals t;
    t.quantity = quantity;
    t.grossHt = gross.roundedMoney();
    t.discount = discount.roundedMoney();
    t.netHt = ht.roundedMoney();
    t.vat = vat.roundedMoney();
    t.vatByRate = byRate;
    t.ttc = (ht + vat).roundedMoney();
    return t;
}

QVariantList FormTotals::vatRows() const
{
    QVariantList rows;
    if (vatByRate.isEmpty()) {
        // This label is shown as it is in every language.
        rows.append(QVariantMap { { u"rate"_s, 0.0 }, { u"label"_s, zvTr(u"TVA"_s) }, { u"amount"_s, 0.0 } });
        return rows;
    }
    for (const VatRateAmount& e : vatByRate)
        rows.append(QVariantMap { { u"rate"_s, e.rate.toDouble() },
            { u"label"_s, zvTr(u"TVA {key} %"_s, { { u"key"_s, DocumentSummaryFigures::rateKey(e.rate) } }) }, { u"amount"_s, e.amount.toDouble() } });
    return rows;
}

QString FormTotals::inlineNetText() const
{
    return zvTr(u"HT {netHt}"_s, { { u"netHt"_s, DocumentsCommon::fmtMoney(netHt.toDouble()) } });
}
QString FormTotals::inlineVatText() const
{
    return zvTr(u"TVA {vat}"_s, { { u"vat"_s, DocumentsCommon::fmtMoney(vat.toDouble()) } });
}
QString FormTotals::inlineTtcText() const
{
    return zvTr(u"TTC {ttc}"_s, { { u"ttc"_s, DocumentsCommon::fmtMoney(ttc.toDouble()) } });
}

DocumentSummaryFigures DocumentSummaryFigures::of(const QList<LineDraft*>& lines, const QJsonObject& raw)
{
    // The totals take in blank product lines but the line count does not: a blank line of quantity
    // 1 raises the quantity only.
    return of(FormTotals::of(lines), int(std::count_if(lines.begin(), lines.end(), [](const LineDraft* l) { return l && l->isFilledProduct(); })), raw);
}

DocumentSummaryFigures DocumentSummaryFigures::of(const FormTotals& totals, int lineCount, const QJsonObject& raw)
{
    DocumentSummaryFigures f;
    f.totals = totals;
    f.lineCount = lineCount;
    f.paid = paidAmountOf(raw);
    return f;
}

std::optional<Decimal> DocumentSummaryFigures::paidAmountOf(const QJsonObject& raw)
{
    for (const QString& key : { u"total_paid"_s, u"paid_amount"_s, u"amount_paid"_s }) {
        // The first key that is neither missing nor null decides. If its value cannot be read, the
        // result is nothing and the later keys are not tried.
        const QJsonValue v = raw.value(key);
        if (v.isUndefined() || v.isNull())
            continue;
        return Decimal::fromJson(v);
    }
    return std::nullopt;
}

QString DocumentSummaryFigures::rateKey(const Decimal& rate)
{
    return rate.toFieldText();
}

QString DocumentSummaryFigures::legalMention(
    const QString& exemptionMention, const std::optional<VatExemptionArticle>& article, const std::optional<VatReason>& reason)
{
    const QString typed = exemptionMention.trimmed();
    if (!typed.isEmpty())
        return typed;
    // Presence decides here, not content: an article mention that is present but empty is
    // returned, and the reason is not looked at.
    if (article && article->mention)
        return *article->mention;
    if (reason && reason->description)
        return *reason->description;
    return {};
}

QString DocumentSummaryFigures::subtitle() const
{
    return zvTrCount(lineCount, u"{lineCount} ligne · qté {quantity}"_s, u"{lineCount} lignes · qté {quantity}"_s,
        { { u"lineCount"_s, lineCount }, { u"quantity"_s, totals.quantity.toFieldText() } });
}

Decimal DocumentSummaryFigures::remaining() const
{
    if (!paid)
        return totals.ttc;
    // An overpayment counts as settled: 120 paid on 100 leaves 0, not −20.
    const Decimal left = totals.ttc - *paid;
    return left.isNegative() ? Decimal() : left;
}

#include "moc_form_totals.cpp"
