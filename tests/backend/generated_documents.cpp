/*
 * Produces one shop's documents from a plan, drawing every choice from a seeded generator. For
 * each document the type, date and status come first, then the due date, the number, the lines
 * with their total, the payment and the flags, because each step depends on the earlier ones. All
 * draws come from one sequence: adding, removing or moving a draw changes everything generated
 * after it. The result depends on the plan alone, including `today`, which is passed in rather
 * than read from the clock.
 */
#include "generated_documents.h"

#include <QJsonObject>
#include <QString>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/** A small linear congruential generator: the same sequence on every machine. */
class Seeded {
public:
    explicit Seeded(quint64 seed)
        : m_state(seed * 6364136223846793005ULL + 1442695040888963407ULL)
    {
    }
    // Drops the low 33 bits and returns the upper 31, since the low bits of a generator with a
    // power-of-two modulus repeat after short cycles.
    quint32 next()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return quint32(m_state >> 33);
    }
    // A value from 0 to n - 1. For n of zero or less it gives 0 without drawing, so the sequence
    // does not advance.
    int below(int n) { return n <= 0 ? 0 : int(next() % quint32(n)); }
    bool chance(int percent) { return below(100) < percent; }

private:
    quint64 m_state;
};

// The texts are pointers to literals so that the table can be constexpr; they become QString where
// a document is written.
struct TypeRow {
    qint64 id;
    const char16_t* slug;
    const char16_t* name;
    const char16_t* prefix;
    const char16_t* nature;
    int weight; // share of the documents, out of 100
};

// The weights must total 100, the range pickType draws from. With less, the highest rolls would
// fall through to its fallback, the first row; with more, the last rows would lose part of their
// share.
constexpr std::array<TypeRow, 6> kTypes { {
    { 2, u"invoices", u"Facture", u"FAC", u"invoice", 40 },
    { 7, u"purchases", u"Achat", u"ACH", u"purchase", 25 },
    { 6, u"estimates", u"Devis", u"DEV", u"estimate", 12 },
    { 5, u"credit-notes", u"Note de crédit", u"NC", u"credit_note", 8 },
    { 1, u"receipts", u"Reçu", u"REC", u"receipt", 8 },
    { 4, u"orders", u"Bon de commande", u"BC", u"order", 7 },
} };

// `price` is for one unit before tax, and `taxRate` is a percentage added on top of it.
struct Product {
    const char16_t* name;
    double price;
    int taxRate;
};

constexpr std::array<Product, 10> kProducts { {
    { u"Création de logo", 850.0, 21 },
    { u"Charte graphique", 1200.0, 21 },
    { u"Retouche photo", 12.5, 21 },
    { u"Impression flyers A5 (500 ex.)", 180.0, 21 },
    { u"Mise en page brochure", 95.0, 21 },
    { u"Heure de conseil", 75.0, 21 },
    { u"Livre technique", 39.9, 6 },
    { u"Abonnement hébergement", 24.0, 21 },
    { u"Fournitures de bureau", 63.4, 21 },
    { u"Repas d'affaires", 48.0, 12 },
} };

// Statuses in the proportions a small business sees; "overdue" documents are sent ones past their due date.
constexpr std::array<const char16_t*, 6> kStatuses { u"created", u"sent", u"paid", u"partial_paid", u"cancelled", u"overdue" };
// Matched to kStatuses by index and again totalling 100; a status added to one array needs its
// weight in the other.
constexpr std::array<int, 6> kStatusWeights { 14, 16, 44, 10, 6, 10 };

// Takes each weight off the roll until the rest fits. A roll of 70 leaves 30 after the invoices
// and 5 after the purchases, which is below 12: an estimate.
const TypeRow& pickType(Seeded& random)
{
    int roll = random.below(100);
    for (const TypeRow& type : kTypes) {
        if (roll < type.weight)
            return type;
        roll -= type.weight;
    }
    return kTypes.front();
}

// Same walk as pickType: a roll of 35 leaves 21, then 5, which is below 44 and gives "paid".
QString pickStatus(Seeded& random)
{
    int roll = random.below(100);
    for (std::size_t i = 0; i < kStatuses.size(); ++i) {
        if (roll < kStatusWeights.at(i))
            return QString::fromUtf16(kStatuses.at(i));
        roll -= kStatusWeights.at(i);
    }
    return u"created"_s;
}

double cents(double value)
{
    return std::round(value * 100.0) / 100.0;
}

// Always 24 hex characters: each draw is padded to eight, as a small number would otherwise
// shorten the token.
QString hexToken(Seeded& random)
{
    QString out;
    for (int i = 0; i < 3; ++i)
        out += QString::number(random.next(), 16).rightJustified(8, u'0');
    return out;
}

} // namespace

QJsonArray generatedDocuments(const GeneratedDocumentsPlan& plan)
{
    // The count is part of the seed, so raising it gives a different set and not the same
    // documents with more at the end.
    Seeded random(quint64(plan.shopId) * 7919 + quint64(plan.count));
    // Both end days count: 1 to 31 January is 31 days, with offsets 0 to 30. The lower bound of 1
    // puts every document on `from` if the period is reversed.
    const qint64 span = std::max<qint64>(1, plan.from.daysTo(plan.to) + 1);
    QHash<QString, int> numbers; // per prefix and year
    QJsonArray out;
    // Lines and payments share this counter. A document uses at most four ids (three lines and a
    // payment), fewer than the ten its own id reserves, so plans whose document ids do not overlap
    // have no line ids in common either.
    qint64 lineId = plan.firstId * 10;
    for (int i = 0; i < plan.count; ++i) {
        const qint64 id = plan.firstId + i;
        const TypeRow& type = pickType(random);
        const bool purchase = type.id == 7;
        const QDate date = plan.from.addDays(random.below(int(span)));
        QString status = pickStatus(random);
        // Quotes and orders are never paid; the remaining amount of an overdue document is its whole total.
        if ((type.id == 6 || type.id == 4) && (status == "paid"_L1 || status == "partial_paid"_L1))
            status = u"sent"_s;
        QDate due = date.addDays(30);
        const bool open = status == "created"_L1 || status == "sent"_L1 || status == "partial_paid"_L1 || status == "overdue"_L1;
        // Runs after quotes and orders lost their paid statuses and leaves them out, so it cannot
        // make them paid again. Cancelled documents are not open and stay cancelled. Without a
        // valid settledBefore nothing is drawn here.
        if (plan.settledBefore.isValid() && open && type.id != 6 && type.id != 4 && due < plan.settledBefore)
            status = random.chance(95) ? u"paid"_s : u"overdue"_s;
        // Has to follow the settling above, which can also choose "overdue". A due date not yet
        // past is moved to between 1 and 20 days before `today`, so that the status and the date
        // agree.
        if (status == "overdue"_L1 && due >= plan.today)
            due = plan.today.addDays(-1 - random.below(20));

        const QString numberKey = QString::fromUtf16(type.prefix) + u'-' + QString::number(date.year());
        // operator[] starts a new key at 0, so the first invoice of 2026 is FAC-2026-101. Numbers
        // follow the order of generation, not the dates, and past 999 they simply grow to four
        // digits.
        const int number = 100 + ++numbers[numberKey];
        const QString documentNumber = numberKey + u'-' + QString::number(number).rightJustified(3, u'0');

        QJsonArray items;
        double total = 0;
        const int lineCount = 1 + random.below(3);
        for (int line = 0; line < lineCount; ++line) {
            const Product& product = kProducts.at(std::size_t(random.below(int(kProducts.size()))));
            const int quantity = 1 + random.below(purchase ? 3 : 6);
            const double discount = random.chance(15) ? 10.0 : 0.0;
            const double subtotal = cents(quantity * product.price * (1 - discount / 100.0));
            // Tax is rounded line by line: 3 technical books at 39.90 make 119.70, the 6% tax of
            // 7.182 becomes 7.18, and the line adds 126.88.
            total += subtotal + cents(subtotal * product.taxRate / 100.0);
            items.append(QJsonObject {
                { u"id"_s, ++lineId },
                { u"document_id"_s, id },
                { u"product_id"_s, QJsonValue() },
                { u"product_name"_s, QString::fromUtf16(product.name) },
                { u"description"_s, QJsonValue() },
                { u"quantity"_s, quantity },
                { u"sale_price"_s, product.price },
                { u"discount"_s, discount },
                { u"tax_rate"_s, product.taxRate },
                { u"attribute_id"_s, 1 },
                { u"position"_s, line + 1 },
                { u"page_break"_s, false },
            });
        }
        // Each part is already in cents, but adding doubles leaves tiny binary errors; rounding
        // again keeps the amount paid clean.
        total = cents(total);

        QJsonArray transactions;
        if (status == "paid"_L1 || status == "partial_paid"_L1) {
            // A partial payment covers 30 to 79 percent of the total: a draw of 20 on 126.88 pays
            // half, 63.44.
            const double paid = status == "paid"_L1 ? total : cents(total * (30 + random.below(50)) / 100.0);
            // The payment follows the document by up to 39 days but never falls after the plan's
            // last day. The draws inside the braces run from left to right, as the language
            // guarantees for braced lists, so their order is fixed.
            transactions.append(QJsonObject {
                { u"id"_s, ++lineId },
                { u"document_id"_s, id },
                { u"shop_id"_s, plan.shopId },
                { u"date"_s, std::min(date.addDays(random.below(40)), plan.to).toString(Qt::ISODate) },
                { u"amount_paid"_s, paid },
                { u"payment_type_id"_s, 1 + random.below(3) },
                { u"reason"_s, QJsonValue() },
                { u"reference"_s, QJsonValue() },
                { u"source"_s, u"internal"_s },
                { u"is_expense"_s, purchase },
            });
        }

        const QList<qint64>& parties = purchase ? plan.supplierIds : plan.customerIds;
        // With no parties in the plan the id stays 0, which is written as null below.
        const qint64 partyId = parties.isEmpty() ? 0 : parties.at(random.below(int(parties.size())));
        QJsonArray tags;
        if (!plan.tagIds.isEmpty() && random.chance(20))
            tags.append(plan.tagIds.at(random.below(int(plan.tagIds.size()))));
        const bool stripe = type.id == 2 && random.chance(12);
        // A document sent over Peppol is locked: this flag also clears can_edit and can_delete and
        // fills the lock reason, so these fields always agree.
        const bool peppolSent = (type.id == 2 || type.id == 5) && status != "created"_L1 && random.chance(25);
        const bool duplicate = purchase && random.chance(4);
        // Documents over 90 days old have mostly reached the accountant (70%), newer ones rarely
        // (15%). Exactly 90 days still counts as new.
        const bool submitted = date < plan.today.addDays(-90) ? random.chance(70) : random.chance(15);
        const QString token = hexToken(random);

        // Customer and supplier ids exclude each other: a purchase has only the supplier, any
        // other type only the customer, and the other key is null.
        out.append(QJsonObject {
            { u"id"_s, id },
            { u"shop_id"_s, plan.shopId },
            { u"document_type_id"_s, type.id },
            { u"type_slug"_s, QString::fromUtf16(type.slug) },
            { u"type_name"_s, QString::fromUtf16(type.name) },
            { u"document_number"_s, documentNumber },
            { u"token"_s, token },
            { u"date"_s, date.toString(Qt::ISODate) },
            { u"due_date"_s, due.toString(Qt::ISODate) },
            { u"status"_s, status },
            { u"notes"_s, QJsonValue() },
            { u"currency"_s, u"EUR"_s },
            { u"created_at"_s, QString(date.toString(Qt::ISODate) + u"T09:00:00.000000Z"_s) },
            { u"party_kind"_s, purchase ? u"supplier"_s : u"customer"_s },
            { u"customer_id"_s, purchase || partyId == 0 ? QJsonValue() : QJsonValue(partyId) },
            { u"supplier_id"_s, !purchase || partyId == 0 ? QJsonValue() : QJsonValue(partyId) },
            { u"items"_s, items },
            { u"transactions"_s, transactions },
            { u"can_edit"_s, !peppolSent },
            { u"can_delete"_s, !peppolSent },
            { u"delete_lock_reason"_s, peppolSent ? QJsonValue(u"Ce document a été transmis via Peppol et ne peut plus être supprimé."_s) : QJsonValue() },
            { u"peppol_invoice_id"_s, peppolSent ? QJsonValue(id) : QJsonValue() },
            { u"payment_provider"_s, stripe ? QJsonValue(u"stripe"_s) : QJsonValue() },
            { u"document_nature"_s, QString::fromUtf16(type.nature) },
            { u"document_nature_label"_s, QJsonValue() },
            { u"is_non_invoice"_s, type.id == 6 || type.id == 4 },
            { u"submitted_to_fiduciary"_s, submitted },
            { u"is_pending_duplicate_review"_s, duplicate },
            { u"potential_duplicate_of"_s, QJsonValue() },
            { u"is_pending_review"_s, false },
            { u"is_signed"_s, false },
            { u"signature_enabled"_s, type.id == 6 || type.id == 4 },
            { u"tag_ids"_s, tags },
            { u"purchase_links"_s, QJsonArray() },
            { u"credited_document_id"_s, QJsonValue() },
            { u"peppol"_s,
                QJsonObject { { u"enabled"_s, type.id == 2 || type.id == 5 }, { u"state"_s, peppolSent ? QJsonValue(u"sent"_s) : QJsonValue() },
                    { u"network_status"_s, QJsonValue() }, { u"certified_company"_s, QJsonValue() },
                    { u"peppol_document_id"_s, peppolSent ? QJsonValue(id) : QJsonValue() }, { u"available_states"_s, QJsonArray() },
                    { u"can_change_state"_s, false } } },
            { u"files"_s,
                QJsonObject { { u"has_original"_s, purchase }, { u"original_url"_s, QJsonValue() },
                    { u"view_url"_s, QString(u"/storage/documents/"_s + QString::number(id) + u"/view.pdf"_s) } } },
            { u"activity"_s,
                QJsonObject { { u"email_sent"_s, status != "created"_L1 && !purchase }, { u"email_opened"_s, false },
                    { u"email_count"_s, status != "created"_L1 && !purchase ? 1 : 0 }, { u"peppol_sent"_s, peppolSent }, { u"reminder_count"_s, 0 } } },
            { u"email_logs"_s, QJsonArray() },
            { u"reminder_count"_s, 0 },
        });
    }
    return out;
}
