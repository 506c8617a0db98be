/*
 * Builds contributions from a loop index, using remainders by different divisors to mix types,
 * statuses, gaps and attachments without a random source. Each contribution is inserted before its
 * files and instalments, which refer to it by id. The instalment amounts add up to the total, and
 * their states follow from the contribution's status and, for active or paused ones, from the
 * given day. Changing a divisor or the loop length shifts which combinations appear.
 */
#include "generated_social_contributions.h"

#include "demo_data.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

void addGeneratedSocialContributions(DemoData& data, const QDate& today)
{
    // Contribution 101 is the first one inserted, so its presence stops a second call before it
    // can add anything, the inactive account and card included.
    if (!data.record(u"social_contributions"_s, 101).isEmpty())
        return;
    const QStringList types { u"provisional"_s, u"regularization"_s, u"voluntary"_s };
    const QStringList statuses { u"active"_s, u"completed"_s, u"cancelled"_s, u"paused"_s };
    const QStringList counters { u"acerta"_s, u"liantis"_s, u"ucm"_s, u"partena"_s, u"xerius"_s };
    const QStringList counterNames { u"Acerta Guichet d'entreprises"_s, u"Liantis Guichet d'entreprises"_s, u"UCM Guichet d'entreprises"_s,
        u"Partena Professional Guichet d'entreprises"_s, u"Xerius Guichet d'entreprises"_s };
    // Rounds to whole cents, so that divisions and sums of doubles do not leave longer fractions
    // in the stored amounts.
    const auto cents = [](double v) { return std::round(v * 100.0) / 100.0; };
    qint64 installmentId = 1001;
    // One counter serves the files of contributions and of instalments, so a file id is unique
    // across both collections.
    qint64 fileId = 5001;
    for (int i = 0; i < 27; ++i) {
        const qint64 id = 101 + i;
        // The years run from next year down to five years back, then start again: with today in
        // 2026, indexes 0 to 6 give 2027 to 2021.
        const int year = today.year() + 1 - (i % 7);
        const QString type = types.at(i % 3);
        // Most are active; the rest cycle through the other statuses.
        const QString status = i % 5 == 4 ? statuses.at(1 + (i / 5) % 3) : (year < today.year() - 1 ? u"completed"_s : u"active"_s);
        // Contributions tied to a single quarter, and regularizations, are paid in one instalment;
        // the others are split over the four quarters. The condition before the question mark is
        // the whole "or" expression.
        const bool quarterly = i % 4 == 1;
        const int quarter = 1 + i % 4;
        const int count = type == "regularization"_L1 || quarterly ? 1 : 4;
        // For index 3 this is 480 + 1137 + 1.05 = 1618.05; the odd cents make some totals not
        // divide evenly by four.
        const double total = cents(480.0 + double((i * 379) % 3200) + double(i % 7) * 0.35);
        const bool counter = i % 6 != 5;
        // Gaps are deliberate variety in the rows: a missing reference is an empty string, whereas
        // a missing name, quarter, description or counter is null. The name is null for the
        // voluntary type, and otherwise its wording matches the type, as both depend on the index
        // modulo 3.
        QJsonObject contribution {
            { u"id"_s, id },
            { u"shop_id"_s, 1 },
            { u"user_id"_s, 1 },
            { u"reference"_s, i % 9 == 8 ? QString() : u"CS-%1-%2"_s.arg(year).arg(id, 3, 10, QChar(u'0')) },
            { u"name"_s,
                i % 3 == 2 ? QJsonValue(QJsonValue::Null)
                           : QJsonValue(u"%1 %2"_s.arg(i % 3 == 0 ? u"Cotisations provisoires"_s : u"Régularisation"_s).arg(year)) },
            { u"year"_s, year },
            { u"quarter"_s, quarterly ? QJsonValue(quarter) : QJsonValue(QJsonValue::Null) },
            { u"contribution_type"_s, type },
            { u"status"_s, status },
            { u"frequency"_s, count == 1 ? u"once"_s : u"quarterly"_s },
            { u"total_amount"_s, total },
            { u"description"_s, i % 2 == 0 ? QJsonValue(u"Revenus de référence %1"_s.arg(year - 3)) : QJsonValue(QJsonValue::Null) },
            { u"payment_type_id"_s, i % 4 == 3 ? 3 : 2 },
            { u"bank_account_id"_s, 11 },
            { u"enterprise_counter"_s,
                counter ? QJsonValue(QJsonObject { { u"name"_s, counterNames.at(i % 5) }, { u"logo"_s, u"/images/counters/%1.png"_s.arg(counters.at(i % 5)) } })
                        : QJsonValue(QJsonValue::Null) },
            { u"created_at"_s, QDateTime(QDate(year, 1, 1).addDays(i), QTime(8, 30), Qt::UTC).toString(Qt::ISODate) },
        };
        data.insert(u"social_contributions"_s, contribution);
        if (i % 4 == 0)
            data.insert(u"social_contribution_files"_s,
                QJsonObject { { u"id"_s, fileId++ }, { u"contribution_id"_s, id }, { u"file_name"_s, u"avis-%1.pdf"_s.arg(year) },
                    { u"url"_s, u"/storage/social/%1/avis-%2.pdf"_s.arg(id).arg(year) }, { u"size"_s, 81920 }, { u"size_formatted"_s, u"80 Ko"_s },
                    { u"file_extension"_s, u"pdf"_s }, { u"mime"_s, u"application/pdf"_s }, { u"year"_s, year } });
        // The rounded share is used for all instalments but the last, which takes what remains. A
        // total of 1618.05 over four gives three times 404.51 and a last one of 404.52, so the sum
        // stays exact to the cent.
        const double share = cents(total / double(count));
        for (int k = 0; k < count; ++k) {
            // The due date is the last day of the quarter, found by going to the first of the
            // following month and back one day. This copes with months of 30 and 31 days: quarter
            // 2 goes from 1 June to 1 July to 30 June.
            const QDate due = quarterly ? QDate(year, quarter * 3, 1).addMonths(1).addDays(-1) : QDate(year, (k + 1) * 3, 1).addMonths(1).addDays(-1);
            const double amount = k + 1 == count ? cents(total - share * double(count - 1)) : share;
            // Stays pending for an instalment of an active or paused contribution that is due
            // today or later. A cancelled one keeps a paid amount of zero, whatever its due date.
            QString state = u"pending"_s;
            double paid = 0.0;
            if (status == "completed"_L1) {
                state = u"paid"_s;
                paid = amount;
            } else if (status == "cancelled"_L1) {
                state = u"cancelled"_s;
            } else if (due < today) {
                // Past instalments: most paid, one in three partial or still due (overdue).
                const int pick = (i + k) % 3;
                state = pick == 0 ? u"paid"_s : (pick == 1 ? u"partial"_s : u"pending"_s);
                paid = pick == 0 ? amount : (pick == 1 ? cents(amount / 2.0) : 0.0);
            }
            // Only a fully paid instalment can carry a bank transaction, with an id from 9001 to
            // 9005. The document link below does not depend on the state. A partial payment also
            // gets a paid date, because that tests the amount and not the state.
            const bool linked = state == "paid"_L1 && (i + k) % 2 == 0;
            // The id is kept in a variable because the proof file below must name the same
            // instalment after the counter has moved on.
            const qint64 thisId = installmentId++;
            data.insert(u"social_installments"_s,
                QJsonObject { { u"id"_s, thisId }, { u"contribution_id"_s, id }, { u"installment_number"_s, k + 1 },
                    { u"due_date"_s, due.toString(Qt::ISODate) }, { u"amount"_s, amount }, { u"amount_paid"_s, paid }, { u"status"_s, state },
                    { u"paid_date"_s, paid > 0 ? QJsonValue(due.addDays(-3).toString(Qt::ISODate)) : QJsonValue(QJsonValue::Null) },
                    { u"transaction_id"_s, linked ? QJsonValue(9001 + (i + k) % 5) : QJsonValue(QJsonValue::Null) },
                    { u"document_id"_s, (i + k) % 5 == 0 ? QJsonValue(1 + (i + k) % 10) : QJsonValue(QJsonValue::Null) } });
            if (state == "paid"_L1 && (i + k) % 3 == 0)
                data.insert(u"social_installment_files"_s,
                    QJsonObject { { u"id"_s, fileId++ }, { u"installment_id"_s, thisId }, { u"file_name"_s, u"preuve-paiement-%1.png"_s.arg(k + 1) },
                        { u"url"_s, u"/storage/social/installments/%1/preuve.png"_s.arg(thisId) }, { u"size"_s, 40960 }, { u"size_formatted"_s, u"40 Ko"_s },
                        { u"file_extension"_s, u"png"_s }, { u"mime"_s, u"image/png"_s }, { u"year"_s, year } });
        }
    }
    // An account and a card that are no longer in use: the forms never offer them.
    data.insert(u"settings_bank_accounts"_s,
        QJsonObject { { u"id"_s, 19 }, { u"shop_id"_s, 1 }, { u"label"_s, u"Ancien compte"_s }, { u"bank_name"_s, u"Belfius"_s },
            { u"iban"_s, u"BE68539007547034"_s }, { u"bic"_s, u"GKCCBEBB"_s }, { u"is_default"_s, false }, { u"is_active"_s, false } });
    // The card belongs to account 11, the one used by the contributions above, not to the inactive
    // account 19.
    data.insert(u"settings_bank_cards"_s,
        QJsonObject { { u"id"_s, 29 }, { u"shop_id"_s, 1 }, { u"label"_s, u"Ancienne carte"_s }, { u"card_type"_s, u"mastercard"_s },
            { u"last_four"_s, u"1187"_s }, { u"holder_name"_s, u"Camille Dubois"_s }, { u"expiry_month"_s, 3 }, { u"expiry_year"_s, 2025 },
            { u"bank_account_id"_s, 11 }, { u"is_default"_s, false }, { u"is_active"_s, false } });
}
