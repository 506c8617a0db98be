/*
 * Changes the first shop's bank accounts, synchronisation status and cards in the data set through
 * update() and insert(). The records carry fixed ids, and account 14 doubles as the mark that the
 * whole set has been added.
 */
#include "generated_banking.h"

#include "demo_data.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

void addBankingSettingsDemo(DemoData& data)
{
    // This check must come before the changes: a second run would otherwise append the bank to the
    // expired list again.
    if (!data.record(u"settings_bank_accounts"_s, 14).isEmpty())
        return;
    data.update(u"settings_bank_accounts"_s, 11,
        QJsonObject { { u"bank_sync_connected"_s, true }, { u"last_synced_at"_s, u"14/12/2026 07:00"_s }, { u"transactions_count"_s, 42 } });
    data.insert(u"settings_bank_accounts"_s,
        QJsonObject { { u"id"_s, 14 }, { u"shop_id"_s, 1 }, { u"label"_s, u"Compte KBC"_s }, { u"bank_name"_s, u"KBC Brussels"_s },
            { u"iban"_s, u"BE71096123456769"_s }, { u"bic"_s, u"KREDBEBB"_s }, { u"is_default"_s, false }, { u"is_active"_s, true },
            { u"bank_bg_color"_s, u"#0097DB"_s }, { u"transactions_count"_s, 0 } });
    // The list is read, extended and written back whole, so banks already marked as expired stay
    // in it. A missing list reads as an empty array.
    QJsonObject status = data.record(u"bank_sync_shops"_s, 1);
    QJsonArray expired = status.value(u"expired_banks"_s).toArray();
    expired.append(u"KBC Brussels"_s);
    data.update(u"bank_sync_shops"_s, 1, QJsonObject { { u"expired_banks"_s, expired } });
    data.insert(u"settings_bank_cards"_s,
        QJsonObject { { u"id"_s, 23 }, { u"shop_id"_s, 1 }, { u"label"_s, u""_s }, { u"card_type"_s, u"amex"_s }, { u"card_type_label"_s, u"Crédit"_s },
            { u"last_four"_s, u"3005"_s }, { u"holder_name"_s, u"Camille Dubois"_s }, { u"bank_account_id"_s, QJsonValue::Null }, { u"is_default"_s, false },
            { u"is_active"_s, true }, { u"transactions_count"_s, 3 } });
    // The embedded bank name is the card's own copy, as account 99 isn't among those added here.
    data.insert(u"settings_bank_cards"_s,
        QJsonObject { { u"id"_s, 24 }, { u"shop_id"_s, 1 }, { u"label"_s, u"Carte carburant"_s }, { u"card_type"_s, u"maestro"_s },
            { u"last_four"_s, u"7710"_s }, { u"bank_account_id"_s, 99 }, { u"bank_account"_s, QJsonObject { { u"bank_name"_s, u"Argenta"_s } } },
            { u"is_default"_s, false }, { u"is_active"_s, true } });
}
