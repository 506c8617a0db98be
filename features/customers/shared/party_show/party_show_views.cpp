/*
 * Computes what a party page's views draw: column and card sizes, the statistics cards, the bars
 * and lines of the spending series, labels, and the links that open mail, phone or web. The
 * helpers keep no state; they take plain values or variants from the view and return numbers, text
 * or lists of maps whose keys the view reads. Amounts and dates go through PartyShowFormats, so
 * they read the same as in the rows built by the page's state. Mail and phone links are built
 * first and then handed to the PageContext, which opens them.
 */
#include "party_show_views.h"
#include "app/pages/page_context.h"
#include "core/i18n.h"
#include "data/models/party_records.h"
#include "party_show_formats.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

bool PartyShowViews::twoColumnSideBySide(qreal width, qreal breakpoint)
{
    return width >= breakpoint;
}

qreal PartyShowViews::twoColumnRightWidth(qreal width, qreal gap, qreal fraction)
{
    // The gap is taken off before the share: width 1024, gap 24 and fraction 0.25 give 250. A
    // width smaller than the gap gives 0 rather than a negative size.
    return std::max<qreal>(0, (width - gap) * fraction);
}

int PartyShowViews::statsCardsPerLine(qreal width)
{
    // Both limits are inclusive: 1100 gives four cards, 1099 two, 640 two and 639 one. Four or two
    // keeps the four cards in full lines.
    if (width >= 1100)
        return 4;
    if (width >= 640)
        return 2;
    return 1;
}

qreal PartyShowViews::statsCardWidth(qreal width)
{
    const int perLine = statsCardsPerLine(width);
    // The gaps of 16 lie between cards only, so there is one fewer than cards: width 1100 gives
    // (1100 - 48) / 4 = 263, width 640 gives (640 - 16) / 2 = 312.
    return std::max<qreal>(0, (width - 16 * (perLine - 1)) / perLine);
}

QVariantList PartyShowViews::statsCards(const QVariant& statsValue, int documentCount, const QString& turnoverLabel, bool read)
{
    if (!read) {
        // The detail could not be read: every figure is not read ("—"), never 0.
        QVariantList cards;
        // Same icons, labels and order as the cards below, so the cards keep their places when the
        // detail is read later; a change to one list belongs in both.
        for (const auto& [icon, label] : { std::pair { 0xF201, turnoverLabel }, std::pair { 0xF071, zvTr(u"Impayés"_s) },
                 std::pair { 0xF15C, zvTr(u"Documents"_s) }, std::pair { 0xF07A, zvTr(u"Panier moyen"_s) } })
            cards.append(QVariantMap { { u"icon"_s, icon }, { u"label"_s, label }, { u"value"_s, u"—"_s }, { u"subtitle"_s, QString() } });
        return cards;
    }
    // A variant that holds something else falls back to default statistics instead of failing.
    const PartyStats stats = statsValue.canConvert<PartyStats>() ? statsValue.value<PartyStats>() : PartyStats {};
    const QString lastPurchase = PartyShowFormats::date(stats.lastPurchaseDate);
    // The Documents card takes its figure from documentCount but its subtitle from the statistics'
    // purchasesCount, so the two numbers can differ.
    return {
        QVariantMap { { u"icon"_s, 0xF201 }, { u"label"_s, turnoverLabel }, { u"value"_s, PartyShowFormats::money(stats.totalSpent) },
            { u"subtitle"_s, zvTr(u"Total TTC"_s) } },
        QVariantMap { { u"icon"_s, 0xF071 }, { u"label"_s, zvTr(u"Impayés"_s) }, { u"value"_s, PartyShowFormats::money(stats.totalUnpaid) },
            { u"subtitle"_s, zvTr(u"Montant restant dû"_s) } },
        QVariantMap { { u"icon"_s, 0xF15C }, { u"label"_s, zvTr(u"Documents"_s) }, { u"value"_s, QString::number(documentCount) },
            { u"subtitle"_s, zvTr(u"{purchasesCount} achat(s)"_s, { { u"purchasesCount"_s, QString::number(stats.purchasesCount) } }) } },
        QVariantMap { { u"icon"_s, 0xF07A }, { u"label"_s, zvTr(u"Panier moyen"_s) }, { u"value"_s, PartyShowFormats::money(stats.averageBasket) },
            { u"subtitle"_s,
                lastPurchase.isEmpty() ? zvTr(u"Aucun achat"_s) : zvTr(u"Dernier achat {lastPurchaseDate}"_s, { { u"lastPurchaseDate"_s, lastPurchase } }) } },
    };
}

qreal PartyShowViews::seriesBarHeight(double value, double maximum)
{
    // Written as a negation so that a NaN maximum is caught too; without a positive maximum there
    // is no scale and a bar keeps the base height of 4.
    if (!(maximum > 0))
        return 4;
    // The maximum itself reaches 124, and 50 out of 200 gives 4 + 0.25 * 120 = 34; a month at zero
    // still shows 4.
    return 4 + value / maximum * 120;
}

QVariantList PartyShowViews::seriesBars(const QVariantMap& series)
{
    // QVariantMap keeps its keys in ascending text order, which is the months' order for "yyyy-MM" keys.
    double maximum = 0.0;
    // A first pass finds the maximum because each bar's height depends on the whole series; the
    // second pass builds the rows.
    for (auto it = series.cbegin(); it != series.cend(); ++it)
        maximum = std::max(maximum, it.value().toDouble());
    QVariantList out;
    out.reserve(series.size());
    for (auto it = series.cbegin(); it != series.cend(); ++it) {
        const double value = it.value().toDouble();
        const QString label = PartyShowFormats::monthKey(it.key());
        out.append(QVariantMap {
            { u"key"_s, it.key() },
            { u"label"_s, label },
            { u"value"_s, value },
            { u"height"_s, seriesBarHeight(value, maximum) },
            { u"tooltip"_s, QString(label + u" : "_s + PartyShowFormats::money(value)) },
        });
    }
    return out;
}

QVariantList PartyShowViews::seriesLines(const QVariantMap& series)
{
    QVariantList out;
    out.reserve(series.size());
    // Walks the sorted map backwards, so the latest month comes first, opposite to the bars. The
    // iterator steps back before it is read since cend() points past the last entry; an empty map
    // skips the loop.
    for (auto it = series.cend(); it != series.cbegin();) {
        --it;
        out.append(QVariantMap {
            { u"key"_s, it.key() },
            { u"label"_s, PartyShowFormats::monthKey(it.key()) },
            { u"amount"_s, PartyShowFormats::money(it.value().toDouble()) },
        });
    }
    return out;
}

QString PartyShowViews::documentTypeLabel(const QVariant& typeName)
{
    if (typeName.isNull() || !typeName.isValid())
        return {};
    const QString name = typeName.toString();
    // Only the comparison uses lower case: "Credit Note" becomes the translated "Note de crédit",
    // while an unknown "Receipt" is returned with its own capitals.
    const QString key = name.toLower();
    if (key == "invoice"_L1)
        return zvTr(u"Facture"_s);
    if (key == "quote"_L1 || key == "estimate"_L1)
        return zvTr(u"Devis"_s);
    if (key == "credit note"_L1 || key == "credit_note"_L1)
        return zvTr(u"Note de crédit"_s);
    if (key == "purchase"_L1)
        return zvTr(u"Achat"_s);
    if (key == "order"_L1)
        return zvTr(u"Commande"_s);
    return name;
}

bool PartyShowViews::dueDateAlert(double remaining, const QString& status)
{
    // Both conditions are needed: a settled document raises no alert even if its status is still
    // "overdue". The status is compared with its case.
    return remaining > 0 && status == "overdue"_L1;
}

QString PartyShowViews::transactionDate(const QVariant& formattedDate, const QVariant& date)
{
    // The ready-made text wins when it is not empty; otherwise the date is formatted here, and
    // without either the result is empty.
    if (formattedDate.isValid() && !formattedDate.isNull()) {
        const QString text = formattedDate.toString();
        if (!text.isEmpty())
            return text;
    }
    if (!date.isValid() || date.isNull())
        return {};
    return PartyShowFormats::date(date.toDateTime());
}

QString PartyShowViews::money(double amount)
{
    return PartyShowFormats::money(amount);
}

QString PartyShowViews::date(const QVariant& moment)
{
    if (!moment.isValid() || moment.isNull())
        return {};
    // A variant that does not convert gives an invalid QDateTime, which the formatter turns into
    // empty text.
    return PartyShowFormats::date(moment.toDateTime());
}

QString PartyShowViews::orDash(const QVariant& value)
{
    const QString text = value.isValid() && !value.isNull() ? value.toString() : QString();
    return text.trimmed().isEmpty() ? u"-"_s : text;
}

namespace {

QUrl contactUrl(const QString& scheme, const QString& path)
{
    // An empty path returns an invalid QUrl, which openContact ignores, so a party without an
    // email or phone opens nothing.
    if (path.isEmpty())
        return {};
    QUrl url;
    url.setScheme(scheme);
    // Decoded mode: every character of the text is data, so "?", "#" and "%" are encoded.
    url.setPath(path, QUrl::DecodedMode);
    return url;
}

void openContact(PageContext* context, const QUrl& url)
{
    // The encoded form is passed on, so the characters escaped in contactUrl stay escaped in the
    // text the context receives.
    if (context && url.isValid())
        context->openUrl(QString::fromUtf8(url.toEncoded()));
}

} // namespace

QUrl PartyShowViews::mailtoUrl(const QString& email)
{
    return contactUrl(u"mailto"_s, email.trimmed());
}

QUrl PartyShowViews::telUrl(const QString& phone)
{
    QString number = phone;
    // Removes spaces inside the number as well as around it, and nothing else: "+32 2 555" becomes
    // "tel:+322555".
    number.removeIf([](QChar c) { return c.isSpace(); });
    return contactUrl(u"tel"_s, number);
}

void PartyShowViews::openMail(PageContext* context, const QString& email)
{
    openContact(context, mailtoUrl(email));
}

void PartyShowViews::openPhone(PageContext* context, const QString& phone)
{
    openContact(context, telUrl(phone));
}

void PartyShowViews::openWeb(PageContext* context, const QString& address)
{
    if (context)
        context->openUrl(address);
}

#include "moc_party_show_views.cpp"
