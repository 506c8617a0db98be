/*
 * Inserts a fixed set of bookkeeping papers with the current accounts, pending assignments and
 * bank lines that go with them. The papers come from a table, and a running index decides which of
 * them lack a date, an amount or a file and which are linked to a bank movement. Dates are fixed,
 * not counted from the current day, so they keep fitting the periods named in the labels. The
 * remaining records are written out by hand or read from a second small table.
 */
#include "generated_supporting_documents.h"

#include "demo_data.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

using namespace Qt::StringLiterals;

void addGeneratedSupportingDocuments(DemoData& data)
{
    // Paper 811 is the first record inserted, so when it exists the whole function is skipped,
    // including the accounts and bank lines at the end.
    if (!data.record(u"ledger_supporting_documents"_s, 811).isEmpty())
        return;
    // The texts are pointers to zero-terminated UTF-16 literals, turned into QString when a row is
    // inserted. Only the counterparty is tested for null, so the label and category must be set in
    // every row.
    struct Paper {
        const char16_t* label;
        const char16_t* category;
        double amount;
        const char16_t* counterparty;
    };
    // The order of the rows matters, since the loop below picks its special cases by position.
    // Inserting a row in the middle changes the ids, dates, links and gaps of those after it. The
    // 26 rows get the ids 811 to 836.
    static const Paper papers[] = {
        { u"Cotisation sociale T3 2026", u"social_contribution", 912.34, u"Caisse d'assurances sociales" },
        { u"Cotisation sociale T2 2026", u"social_contribution", 887.10, u"Caisse d'assurances sociales" },
        { u"Cotisation sociale T1 2026", u"social_contribution", 887.10, u"Caisse d'assurances sociales" },
        { u"Régularisation cotisations 2025", u"social_contribution", 1240.00, u"Caisse d'assurances sociales" },
        { u"Versement compte spécial TVA novembre", u"vat_special", 1500.00, u"SPF Finances" },
        { u"Versement compte spécial TVA octobre", u"vat_special", 1320.00, u"SPF Finances" },
        { u"Versement compte spécial TVA septembre", u"vat_special", 980.00, u"SPF Finances" },
        { u"Amende stationnement Liège", u"fine", 58.00, u"Ville de Liège" },
        { u"Amende excès de vitesse E411", u"fine", 174.00, u"SPF Justice" },
        { u"Précompte immobilier 2026", u"tax", 1184.62, u"SPF Finances" },
        { u"Taxe de circulation camionnette", u"tax", 236.40, u"Région wallonne" },
        { u"Taxe communale enseigne", u"tax", 120.00, u"Ville de Namur" },
        { u"Versement anticipé T4 2026", u"tax", 2500.00, u"SPF Finances" },
        { u"Assurance incendie atelier 2027", u"insurance", 642.18, u"AG Insurance" },
        { u"Assurance véhicule utilitaire", u"insurance", 1098.75, u"Ethias" },
        { u"Assurance revenu garanti", u"insurance", 318.40, u"Vivium" },
        { u"Ticket péage Viaduc de Millau", u"other", 11.20, u"Eiffage" },
        { u"Frais de gestion de compte octobre 2026", u"other", 35.00, u"BNP Paribas Fortis" },
        { u"Frais de gestion de compte septembre 2026", u"other", 35.00, u"BNP Paribas Fortis" },
        { u"Abonnement parking gare de Namur", u"other", 65.00, u"Interparking" },
        { u"Cotisation chambre de commerce", u"other", 295.00, u"CCI Wallonie" },
        { u"Reçu don Croix-Rouge", u"other", 50.00, u"Croix-Rouge de Belgique" },
        { u"Frais de dossier crédit", u"other", 150.00, u"Belfius Banque" },
        { u"Ticket taxi aéroport", u"other", 42.50, u"Taxis Verts" },
        { u"Formation sécurité incendie", u"other", 180.00, nullptr },
        { u"Quittance loyer garage décembre", u"other", 95.00, u"Immo Lambert" },
    };
    // Newest paper first, each nine days older than the one before: row 0 is dated 2026-12-12 and
    // row 25 is dated 2026-05-01.
    const QDate start(2026, 12, 12);
    qint64 id = 811;
    int i = 0;
    for (const Paper& paper : papers) {
        const QDate day = start.addDays(-9 * i);
        QJsonArray links;
        // One document in three is already linked to its bank movement.
        if (i % 3 == 1) {
            // The movement is dated two days after the paper and has the opposite sign, as money
            // leaving the account. Row 1 (id 812, dated 2026-12-03, 887.10) is linked to
            // transaction 9002 on 2026-12-05 for -887.10. The nine linked rows get nine different
            // transaction ids.
            links.append(QJsonObject { { u"transaction_id"_s, 9001 + (i % 13) }, { u"date"_s, day.addDays(2).toString(Qt::ISODate) },
                { u"amount"_s, -paper.amount }, { u"bank_name"_s, i % 2 ? u"BNP Paribas Fortis"_s : u"Belfius Banque"_s },
                { u"classification"_s, u"purchase"_s }, { u"current_account_id"_s, QJsonValue() } });
        }
        // Row 20 is the one paper without a date. It is not among the linked rows, so no link
        // carries a date that its paper lacks.
        const bool dated = i != 20;
        // A default QJsonValue is null and marks a missing value. Row 24 stores no amount although
        // the table has one, and its counterparty is null too. A missing file is an empty path
        // instead, for rows 6, 13 and 20. Rows 2, 7, 12, 17 and 22 have a purchase category.
        data.insert(u"ledger_supporting_documents"_s,
            QJsonObject {
                { u"id"_s, id },
                { u"shop_id"_s, 1 },
                { u"label"_s, QString::fromUtf16(paper.label) },
                { u"category"_s, QString::fromUtf16(paper.category) },
                { u"purchase_category_id"_s, i % 5 == 2 ? QJsonValue(1) : QJsonValue() },
                { u"purchase_category_name"_s, i % 5 == 2 ? QJsonValue(u"Frais de déplacement"_s) : QJsonValue() },
                { u"amount"_s, i == 24 ? QJsonValue() : QJsonValue(paper.amount) },
                { u"doc_date"_s, dated ? QJsonValue(day.toString(Qt::ISODate)) : QJsonValue() },
                { u"counterparty_name"_s, paper.counterparty ? QJsonValue(QString::fromUtf16(paper.counterparty)) : QJsonValue() },
                { u"notes"_s, QJsonValue() },
                { u"file_path"_s, i % 7 == 6 ? QString() : u"supporting/%1/justificatif.pdf"_s.arg(id) },
                { u"links"_s, links },
            });
        ++id;
        ++i;
    }
    // The two accounts differ in balance, one positive and one exactly zero, so both cases are
    // present.
    data.insert(u"ledger_current_accounts"_s,
        QJsonObject { { u"id"_s, 903 }, { u"shop_id"_s, 1 }, { u"label"_s, u"Compte courant associé"_s }, { u"counterparty_name"_s, u"Holding Dubois SRL"_s },
            { u"notes"_s, QJsonValue() }, { u"balance"_s, 4200.0 } });
    data.insert(u"ledger_current_accounts"_s,
        QJsonObject { { u"id"_s, 904 }, { u"shop_id"_s, 1 }, { u"label"_s, u"Avances au gérant"_s }, { u"counterparty_name"_s, u"Camille Dubois"_s },
            { u"notes"_s, QJsonValue() }, { u"balance"_s, 0.0 } });
    data.insert(u"ledger_pending_assignments"_s,
        QJsonObject { { u"id"_s, 9013 }, { u"shop_id"_s, 1 }, { u"date"_s, u"2026-12-08"_s }, { u"amount"_s, -750.0 },
            { u"bank_name"_s, u"BNP Paribas Fortis"_s }, { u"reason"_s, u"Avance gérant décembre"_s }, { u"justification"_s, u"Compte courant gérant"_s } });
    // The counterpart of the complete assignment above: date, bank name and reason are null,
    // leaving the amount and the justification to identify it.
    data.insert(u"ledger_pending_assignments"_s,
        QJsonObject { { u"id"_s, 9014 }, { u"shop_id"_s, 1 }, { u"date"_s, QJsonValue() }, { u"amount"_s, -12.5 }, { u"bank_name"_s, QJsonValue() },
            { u"reason"_s, QJsonValue() }, { u"justification"_s, u"Compte courant"_s } });

    // Bank lines justified as current account, as the bank synchronisation lists them.
    struct Line {
        // Already in ISO form, because the text is stored as it stands, without passing through
        // QDate.
        const char16_t* date;
        double amount;
        const char16_t* counterparty;
        const char16_t* label;
    };
    // Three lines are outgoing, with a negative amount, and one is incoming, so both signs occur.
    static const Line lines[] = {
        { u"2026-12-10", -750.0, u"Camille Dubois", u"Compte courant gérant" },
        { u"2026-11-28", -300.0, u"Lucas Peeters", u"Avance compte courant" },
        { u"2026-11-15", 1200.0, u"Holding Dubois SRL", u"Apport compte courant" },
        { u"2026-10-31", -95.4, u"Camille Dubois", u"Remboursement compte courant" },
    };
    qint64 lineId = 9101;
    for (const Line& line : lines) {
        // Each table row fills several fields: its date is both the transaction and the booking
        // date, and its label is both the communication and the label. The lines get the ids 9101
        // to 9104 and have no document, suggestion or VAT declaration attached.
        data.insert(u"bank_sync_transactions"_s,
            QJsonObject { { u"id"_s, lineId++ }, { u"shop_id"_s, 1 }, { u"account_id"_s, 11 }, { u"account_token"_s, u"acc_7f3c1e9a52d84b06"_s },
                { u"account_name"_s, u"Compte à vue professionnel"_s }, { u"bank_name"_s, u"BNP Paribas Fortis"_s },
                { u"bank_image"_s, u"/storage/banks/icons/bnp-paribas-fortis.png"_s }, { u"date"_s, QString::fromUtf16(line.date) },
                { u"booking_date"_s, QString::fromUtf16(line.date) }, { u"amount"_s, line.amount }, { u"currency"_s, u"EUR"_s },
                { u"counterparty"_s, QString::fromUtf16(line.counterparty) }, { u"counterparty_iban"_s, u"BE71096123456769"_s },
                { u"communication"_s, QString::fromUtf16(line.label) }, { u"is_read"_s, true }, { u"document_id"_s, QJsonValue() },
                { u"document_number"_s, QJsonValue() }, { u"suggested_document_id"_s, QJsonValue() }, { u"vat_declaration_id"_s, QJsonValue() },
                { u"label"_s, QString::fromUtf16(line.label) }, { u"attachments"_s, QJsonArray() } });
    }
}
