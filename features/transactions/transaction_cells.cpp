/*
 * Turns transactions and bank accounts into the QVariantMap values that the listing draws: payment
 * cells, source badges, bank chips and header badges. The functions keep no state, so the same
 * input gives the same map in the same language. IBANs and image paths first pass through the
 * helpers of the anonymous namespace, which bring absent and blank text down to an empty string.
 * Payment cells and account badges both get their logo from txBankChip(), which in turn takes its
 * colour from txHexColor().
 */
#include "transaction_cells.h"
#include "core/text_input.h"

#include "core/i18n.h"
#include "ui/components/cards/zv_avatar.h"
#include "ui/components/format/ops_format.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QString txUpperIban(const std::optional<QString>& text)
{
    return TextInput::withoutWhiteSpace(text.value_or(QString())).toUpper();
}

bool txFilledText(const std::optional<QString>& text)
{
    return text && !text->trimmed().isEmpty();
}

QString txAbsOrEmpty(const std::optional<QString>& path)
{
    // A blank path stops here, so opsAbsUrl() is asked about real text only; a path it can't
    // resolve also ends as "".
    if (!txFilledText(path))
        return QString();
    return opsAbsUrl(path->trimmed()).value_or(QString());
}

} // namespace

std::optional<QColor> txHexColor(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString hex = text->trimmed();
    hex.remove(u'#');
    // The short form doubles each digit, so "#abc" goes on as "aabbcc" and meets the six-digit
    // test below.
    if (hex.size() == 3)
        hex = QString(hex.at(0)) + hex.at(0) + hex.at(1) + hex.at(1) + hex.at(2) + hex.at(2);
    if (hex.size() != 6)
        return std::nullopt;
    bool ok = false;
    const uint rgb = hex.toUInt(&ok, 16);
    // toUInt() accepts a leading sign: "+12345" has six characters and would otherwise pass as the
    // colour 012345.
    if (!ok || hex.startsWith(u'+') || hex.startsWith(u'-'))
        return std::nullopt;
    // Six digits fill the low 24 bits only; the top byte is set to make the colour opaque, as in
    // 0xFFAABBCC for "aabbcc".
    return QColor::fromRgb(QRgb(0xFF000000u | rgb));
}

QString txFormatIban(const std::optional<QString>& text)
{
    const QString compact = txUpperIban(text);
    QStringList groups;
    // mid() stops at the end of the text, so the last group takes what is left: 27 characters give
    // six groups of four and one of three. An empty text never enters the loop and joins to "".
    for (qsizetype i = 0; i < compact.size(); i += 4)
        groups.append(compact.mid(i, 4));
    return groups.join(u' ');
}

QVariantMap txBankChip(const std::optional<QString>& background, const std::optional<QString>& logo)
{
    const std::optional<QColor> colour = txHexColor(background);
    // An unreadable or absent colour counts as light, which pairs the grey default fill with the
    // dark icon colour. A luminance of exactly 0.7 is light too.
    const bool dark = colour && ZvRemoteImages::luminance(*colour) < 0.7;
    const QString url = txAbsOrEmpty(logo);
    return QVariantMap {
        { u"url"_s, url },
        { u"svg"_s, !url.isEmpty() && ZvRemoteImages::isVector(QUrl(url)) },
        { u"dark"_s, dark },
        { u"fill"_s, colour ? *colour : QColor(0xF3, 0xF4, 0xF6) },
        { u"iconColor"_s, dark ? QColor(Qt::white) : QColor(0x4B, 0x55, 0x63) },
    };
}

QVariantMap txPaymentTypeCell(const Transaction& row, const QList<BankAccount>& accounts)
{
    const bool hasBank = txFilledText(row.bankName);
    // Past this test, a row without a bank name has a payment type. The last return relies on that
    // when it dereferences row.paymentType.
    if (!row.paymentType && !hasBank)
        return { { u"kind"_s, u"none"_s } };
    // The bank name comes first: a row that also has a card brand or a payment type is still drawn
    // as a bank.
    if (hasBank) {
        const QString tail = row.ibanLast4.value_or(QString()).trimmed().toUpper();
        QString ibanLine;
        // An empty tail must not reach the loop: each string ends with "", so the first account
        // with an IBAN would match.
        if (!tail.isEmpty()) {
            ibanLine = u"•••• "_s + tail;
            // Both sides are in upper case and the IBAN has no blanks, so "FR76 … 0189" matches
            // the tail "0189". When several accounts share the ending, the first in the list wins.
            for (const BankAccount& account : accounts) {
                const QString iban = txUpperIban(account.iban);
                if (!iban.isEmpty() && iban.endsWith(tail)) {
                    ibanLine = txFormatIban(iban);
                    break;
                }
            }
        }
        return {
            { u"kind"_s, u"bank"_s },
            { u"name"_s, row.bankName->trimmed() },
            { u"ibanLine"_s, ibanLine },
            { u"chip"_s, txBankChip(row.bankBgColor, row.bankIconSvg) },
        };
    }
    const QString brand = row.cardBrand.value_or(QString()).trimmed();
    if (!brand.isEmpty()) {
        const QString lower = brand.toLower();
        const bool visa = lower == "visa"_L1;
        const bool mastercard = lower == "mastercard"_L1;
        QVariantMap out {
            { u"kind"_s, u"card"_s },
            { u"icon"_s, visa ? 0xF1F0 : (mastercard ? 0xF1F1 : 0xF09D) },
            { u"iconSet"_s, visa || mastercard ? u"brands"_s : u"regular"_s },
            { u"iconColor"_s, visa ? u"#FF1D4ED8"_s : (mastercard ? u"#FFEA580C"_s : QString()) },
        };
        // Only the first letter changes: "american express" becomes "American express", and
        // capitals further on stay as received.
        const QString name = brand.left(1).toUpper() + brand.mid(1);
        out.insert(u"text"_s, QString(name + u" •••• "_s + row.cardLastFour.value_or(QString()).trimmed()));
        return out;
    }
    const QString image = txAbsOrEmpty(row.paymentType->image);
    // The slug is compared as it is, case included; any slug other than "cash" takes the card
    // icon.
    const bool cash = row.paymentType->slug == "cash"_L1;
    return {
        { u"kind"_s, u"type"_s },
        { u"name"_s, row.paymentType->name },
        { u"image"_s, image },
        { u"icon"_s, cash ? 0xF0D6 : 0xF09D },
        { u"iconSet"_s, cash ? u"solid"_s : u"regular"_s },
    };
}

QVariantMap txSourceBadge(const Transaction& row)
{
    const QString lower = row.source.value_or(QString()).toLower();
    // Hyphens count as underscores for the bank source alone, so "Bank-Sync" and "bank_sync" get
    // the same badge.
    const QString normalised = QString(lower).replace(u'-', u'_');
    const auto badge = [](uint icon, bool regular, const char* background, const char* foreground, const QString& tooltip) {
        return QVariantMap { { u"icon"_s, icon }, { u"regular"_s, regular }, { u"background"_s, QString::fromLatin1(background) },
            { u"foreground"_s, QString::fromLatin1(foreground) }, { u"tooltip"_s, tooltip } };
    };
    if (normalised == "bank_sync"_L1)
        return badge(0xF19C, false, "#FFDBEAFE", "#FF1D4ED8", zvTr(u"Sync bancaire"_s));
    if (lower == "stripe"_L1)
        return badge(0xF09D, true, "#FFE0E7FF", "#FF4338CA", zvTr(u"Stripe · Encaissement synchronisé depuis l'API Stripe : ligne non supprimable"_s));
    if (lower == "mollie"_L1)
        return badge(0xF09D, true, "#FFEDE9FE", "#FF6D28D9", zvTr(u"Mollie · Encaissement rapproché depuis l'API Mollie : ligne non supprimable"_s));
    // Any source not recognised above, an absent one included, is shown as internal.
    return badge(0xF044, true, "#FFDCFCE7", "#FF15803D", zvTr(u"Interne"_s));
}

QVariantList txTreasuryBadges(const QList<BankAccount>& accounts, std::optional<double> total, std::optional<double> cash)
{
    QVariantList out;
    for (qsizetype i = 0; i < accounts.size(); ++i) {
        const BankAccount& account = accounts.at(i);
        // The account is skipped but its position still counts: if only the second account has a
        // balance, its badge carries index 1. That index therefore points into `accounts`, not
        // into the badges.
        if (!account.balance)
            continue;
        const QString compact = txUpperIban(account.iban);
        const QString bank = txFilledText(account.bankName) ? account.bankName->trimmed() : account.name;
        QStringList tooltip;
        if (account.balanceAt) {
            // Converted once, so that the date and the time shown come from the same local moment.
            const QDateTime at = account.balanceAt->toLocalTime();
            tooltip.append(
                zvTr(u"Solde au {balanceAt} {balanceAt2}"_s).replace(u"{balanceAt}"_s, opsDateSlash(at.date())).replace(u"{balanceAt2}"_s, opsTime(at)));
        }
        if (!compact.isEmpty())
            tooltip.append(txFormatIban(compact));
        // The account's own colour goes before its bank's, and a blank one counts as missing.
        const std::optional<QString> colour = txFilledText(account.bgColor) ? account.bgColor : account.bankBgColor;
        // The order is the account's SVG, its PNG, then the bank's image. The last is taken
        // unchecked, as txBankChip() turns a blank path into "".
        const std::optional<QString> logo
            = txFilledText(account.iconSvg) ? account.iconSvg : (txFilledText(account.iconPng) ? account.iconPng : account.bankImage);
        out.append(QVariantMap {
            { u"kind"_s, u"account"_s },
            { u"index"_s, qint64(i) },
            { u"label"_s, QString(bank + u" …"_s + (compact.size() <= 4 ? compact : compact.right(4))) },
            { u"value"_s, opsMoney(*account.balance) },
            { u"tooltip"_s, tooltip.join(u" · "_s) },
            { u"chip"_s, txBankChip(colour, logo) },
        });
    }
    // Added even with no account or no total, so the list is never empty.
    out.append(QVariantMap {
        { u"kind"_s, u"total"_s },
        { u"label"_s, zvTr(u"Trésorerie totale"_s) },
        { u"value"_s, total ? opsMoney(*total) : u"—"_s },
        { u"tooltip"_s, zvTr(u"Trésorerie disponible en temps réel : soldes bancaires officiels et caisse espèces"_s) },
    });
    // The test is on presence, not on the amount: a cash balance of 0 still gets its badge.
    if (cash) {
        out.append(QVariantMap {
            { u"kind"_s, u"cash"_s },
            { u"label"_s, zvTr(u"Solde de caisse"_s) },
            { u"value"_s, opsMoney(*cash) },
            { u"tooltip"_s, zvTr(u"Espèces physiques, hors paiements par carte"_s) },
        });
    }
    return out;
}
