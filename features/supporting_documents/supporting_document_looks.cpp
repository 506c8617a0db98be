/*
 * Turns supporting documents, bank lines and current accounts into the texts, colours and maps
 * that the views show. The row builders share small helpers: dateText() gives an empty text for a
 * missing date, sdJoinParts() drops empty parts and sdSigned() writes the sign. The category table
 * and the tones are tied together by their keys, and SupportingDocumentLooks offers the same
 * pieces to QML. Nothing here keeps state beyond constant tables, so each call builds its result
 * from its arguments.
 */
#include "supporting_document_looks.h"

#include "core/i18n.h"
#include "data/models/api_ack.h"
#include "data/models/supporting_document.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/schedule/zv_schedule.h"

#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString kSdWebOnly()
{
    return zvTr(u"Disponible uniquement sur la version web"_s);
}

QString sdWebOnlyNotice(const QString& label)
{
    return label + u" : "_s + kSdWebOnly() + u"."_s;
}

// Views read the colours by these key names, so renaming one breaks its readers without a compile
// error.
QVariantMap SupportingDocumentTone::toMap() const
{
    return { { u"background"_s, background }, { u"text"_s, text }, { u"accent"_s, accent } };
}

const QList<std::pair<QString, QString>>& sdCategoryTable()
{
    static const QList<std::pair<QString, QString>> table {
        { u"social_contribution"_s, u"Cotisations sociales"_s },
        { u"vat_special"_s, u"Compte spécial TVA"_s },
        { u"fine"_s, u"Amende"_s },
        { u"tax"_s, u"Impôts & taxes"_s },
        { u"insurance"_s, u"Assurance"_s },
        { u"other"_s, u"Autre"_s },
    };
    return table;
}

// The keys repeat those of sdCategoryTable(). A category added there without a branch here gets
// the grey tone at the end.
SupportingDocumentTone sdCategoryTone(const QString& key)
{
    if (key == "social_contribution"_L1)
        return { QColor(0xE0E7FF), QColor(0x3730A3), QColor(0x6366F1) };
    if (key == "vat_special"_L1)
        return { QColor(0xFFE4E6), QColor(0x9F1239), QColor(0xF43F5E) };
    if (key == "fine"_L1)
        return { QColor(0xFEE2E2), QColor(0xB91C1C), QColor(0xEF4444) };
    if (key == "tax"_L1)
        return { QColor(0xFEF3C7), QColor(0x92400E), QColor(0xF59E0B) };
    if (key == "insurance"_L1)
        return { QColor(0xE0F2FE), QColor(0x075985), QColor(0x38BDF8) };
    return { QColor(0xF3F4F6), QColor(0x374151), QColor(0x9CA3AF) };
}

SupportingDocumentTone sdPurchaseCategoryTone()
{
    return { QColor(0xEDE9FE), QColor(0x6D28D9), QColor(0x8B5CF6) };
}

SupportingDocumentTone sdBankLinkTone()
{
    return { QColor(0xCCFBF1), QColor(0x115E59), QColor(0x14B8A6) };
}

QString sdSigned(double amount)
{
    return amount >= 0 ? u"+"_s + opsMoney(amount) : opsMoney(amount);
}

// The parts "a", "" and "b" give "a · b", with no doubled separator.
QString sdJoinParts(const QStringList& parts)
{
    QStringList kept;
    for (const QString& part : parts)
        if (!part.isEmpty())
            kept.append(part);
    return kept.join(u" · "_s);
}

// The label "Reçu 3/4" with the picked file "scan.PDF" gives "Reçu 3-4.PDF". A picked name without
// a dot, or with its sole dot in first place such as ".scan", gets ".pdf".
QString sdFallbackFilename(const QString& label, const QString& pickedName)
{
    const qsizetype dot = pickedName.lastIndexOf(u'.');
    const QString extension = dot >= 1 ? pickedName.mid(dot) : u".pdf"_s;
    static const QRegularExpression reserved(uR"([\\/:*?"<>|]+)"_s);
    QString base = label.trimmed();
    base.replace(reserved, u"-"_s);
    if (base.isEmpty())
        // i18n-kept: a file name
        base = u"Pièce"_s;
    return base + extension;
}

// "facture.mars.pdf" gives "facture.mars", since the last dot counts; ".scan" is returned whole
// rather than as an empty label.
QString sdLabelFromFileName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot >= 1 ? fileName.left(dot) : fileName;
}

// The message is trimmed first, so one made of spaces also yields the fallback.
QString sdRefusal(const ApiAck& ack, const QString& fallback)
{
    const QString message = ack.message.trimmed();
    return message.isEmpty() ? fallback : message;
}

namespace {

// Leaves the choice of placeholder to the caller: a document row shows "-", while the lines built
// with sdJoinParts() drop the date.
QString dateText(const std::optional<QDateTime>& date)
{
    return date ? opsDateSlash(*date) : QString();
}

} // namespace

// The keys must match the roles that SupportingDocumentsPageState gives its rows model; a new
// value has to be added in both places.
QVariantMap sdDocumentRow(const SupportingDocument& document)
{
    QVariantList links;
    for (const SupportingLink& link : document.links) {
        links.append(QVariantMap {
            { u"label"_s, QString(dateText(link.date) + u" · "_s + opsMoney(link.amount)) },
            { u"tooltip"_s, link.bankName.value_or(QString()) },
        });
    }
    const QString counterparty = document.counterpartyName.value_or(QString()).trimmed();
    const QString date = dateText(document.date);
    // A missing date and the counterparty "Ville" give the subline "- · Ville"; without a
    // counterparty the subline is the date part alone. The amount is tested for presence, so a
    // document of zero shows a money text and not "-".
    return {
        { u"id"_s, document.id },
        { u"label"_s, document.label },
        { u"dateText"_s, date.isEmpty() ? u"-"_s : date },
        { u"category"_s, document.category },
        { u"categoryLabel"_s, document.categoryLabel() },
        { u"purchaseCategoryName"_s, document.purchaseCategoryName.value_or(QString()) },
        { u"counterpartyText"_s, counterparty.isEmpty() ? u"-"_s : counterparty },
        { u"subline"_s, QString((date.isEmpty() ? u"-"_s : date) + (counterparty.isEmpty() ? QString() : QString(u" · "_s + counterparty))) },
        { u"amountText"_s, document.amount ? opsMoney(*document.amount) : u"-"_s },
        { u"hasFile"_s, document.hasFile },
        { u"linked"_s, !document.links.isEmpty() },
        { u"links"_s, links },
    };
}

// "positive" uses the same limit as sdSigned(), so a zero amount has both the plus sign and the
// positive look. Trimming "detail" removes the space left when the counterpart or the
// communication is missing.
QVariantMap sdCandidateRow(const SupportingTxCandidate& candidate)
{
    const QString date = dateText(candidate.date);
    const QString bank = candidate.bankName.value_or(QString());
    const QString counterpart = candidate.counterpart.value_or(QString());
    return {
        { u"id"_s, candidate.id },
        { u"amountText"_s, sdSigned(candidate.amount) },
        { u"positive"_s, candidate.amount >= 0 },
        { u"meta"_s, sdJoinParts({ date, bank }) },
        { u"detail"_s, QString(counterpart + u' ' + candidate.communication.value_or(QString())).trimmed() },
        { u"chosenLine"_s, sdJoinParts({ date, bank, counterpart }) },
    };
}

// SupportingDocumentsPageState::pendingRows() adds the chosen account and the busy flag, which
// belong to the page and not to the line.
QVariantMap sdPendingRow(const PendingAssignment& line)
{
    return {
        { u"id"_s, line.id },
        { u"amountText"_s, sdSigned(line.amount) },
        { u"positive"_s, line.amount >= 0 },
        { u"meta"_s, sdJoinParts({ dateText(line.date), line.bankName.value_or(QString()) }) },
        { u"reason"_s, line.reason.value_or(QString()) },
    };
}

// A balance of exactly zero is not negative.
QVariantMap sdAccountRow(const CurrentAccount& account)
{
    return {
        { u"id"_s, account.id },
        { u"label"_s, account.label },
        { u"counterpartyName"_s, account.counterpartyName },
        { u"initials"_s, account.initials() },
        { u"balanceText"_s, opsMoney(account.balance) },
        { u"negative"_s, account.balance < 0 },
    };
}

// The placeholder's 0 means that no account is chosen; the page state's chooseAccount() and
// assign() read it the same way, so a real account must not have the id 0.
QVariantList sdAccountOptions(const QList<CurrentAccount>& accounts)
{
    QVariantList out { QVariantMap { { u"value"_s, 0 }, { u"label"_s, zvTr(u"Compte courant..."_s) } } };
    for (const CurrentAccount& account : accounts)
        out.append(QVariantMap { { u"value"_s, account.id }, { u"label"_s, QString(account.label + u" · "_s + account.counterpartyName) } });
    return out;
}

ZvGradient SupportingDocumentLooks::tealEmerald()
{
    return ZvSchedule::gradient(0xFF14B8A6, 0xFF059669);
}

ZvGradient SupportingDocumentLooks::indigoViolet()
{
    return ZvSchedule::gradient(0xFF6366F1, 0xFF7C3AED);
}

ZvGradient SupportingDocumentLooks::fuchsiaPurple()
{
    return ZvSchedule::gradient(0xFFD946EF, 0xFF9333EA);
}

ZvGradient SupportingDocumentLooks::amberOrange()
{
    return ZvSchedule::gradient(0xFFF59E0B, 0xFFEA580C);
}

QString SupportingDocumentLooks::webOnlyTooltip(const QString& label)
{
    return label + u" : "_s + kSdWebOnly();
}

// Lists the table alone; there is no entry with an empty key for showing all categories.
QVariantList SupportingDocumentLooks::categoryOptions()
{
    QVariantList out;
    for (const auto& [key, label] : sdCategoryTable())
        out.append(QVariantMap { { u"value"_s, key }, { u"label"_s, label } });
    return out;
}

#include "moc_supporting_document_looks.cpp"
