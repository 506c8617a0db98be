/*
 * Formats and reads the values the documents views share: amounts, dates, status labels and
 * colours, payment icons, country flags and page padding. The functions keep no state beyond
 * constant tables, and unknown input mostly gets a neutral answer: "-" for a date, grey for a
 * colour, nothing for a label or flag. statusOfDetail ties several together, deriving one slug
 * from the status, the payment state and isOverdue, then looking up label and colour with it.
 * Callers pass in today's date, so results do not depend on a hidden clock.
 */
#include "documents_common.h"
#include "core/text_input.h"

#include "core/i18n.h"
#include "data/models/document_detail.h"

#include <QHash>
#include <QLocale>
#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace DocumentsCommon {

namespace {

// Replaces the no-break and narrow no-break spaces that locales put in numbers, so the text
// compares and copies as plain text.
QString plainSpaces(QString text)
{
    text.replace(QChar(0x00A0), u' ');
    text.replace(QChar(0x202F), u' ');
    return text;
}

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

// Accepts a comma or a point as decimal mark: "1 234,5" loses its space, becomes "1234.5" and
// reads as 1234.5. Text that is not a number, empty text included, gives 0.0, the same as a typed
// zero.
double parseDecimal(const QString& text)
{
    QString cleaned = TextInput::withoutWhiteSpace(text);
    cleaned.replace(u',', u'.');
    bool ok = false;
    const double value = cleaned.toDouble(&ok);
    return ok ? value : 0.0;
}

QString numToField(double value)
{
    // Whole amounts are shown without decimals: 12.0 gives "12" and 12.5 gives "12,5".
    if (value == double(qint64(value)))
        return QString::number(qint64(value));
    // The shortest form writes just enough digits to read back as the same double, so 0.1 does not
    // turn into a long tail of digits.
    return QString::number(value, 'g', QLocale::FloatingPointShortest).replace(u'.', u',');
}

QString fmtMoney(double value)
{
    // The locale's currency format writes a negative amount in brackets: the sign is written in front instead.
    static const QLocale locale(QLocale::French, QLocale::Belgium);
    const QString text = plainSpaces(locale.toCurrencyString(std::abs(value), u"€"_s, 2));
    // The sign is added only if the rounded text differs from that of zero: -12.5 gives "-12,50
    // €", but -0.001 gives "0,00 €" rather than a negative zero.
    return value < 0 && text != plainSpaces(locale.toCurrencyString(0.0, u"€"_s, 2)) ? u'-' + text : text;
}

// Uses US separators with the euro sign behind: 1234.5 gives "1,234.50 €".
QString fmtWebMoney(double value)
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale.toString(value, 'f', 2) + u" €"_s;
}

QString fmtDate(const std::optional<QDateTime>& value)
{
    if (!value || !value->isValid())
        return u"-"_s;
    // The date is read in the value's own time zone, without the local conversion that isOverdue
    // makes.
    const QDate d = value->date();
    return twoDigits(d.day()) + u'-' + twoDigits(d.month()) + u'-' + QString::number(d.year());
}

QString fmtDateSlash(const std::optional<QDateTime>& value)
{
    if (!value || !value->isValid())
        return u"-"_s;
    const QDate d = value->date();
    return twoDigits(d.day()) + u'/' + twoDigits(d.month()) + u'/' + QString::number(d.year());
}

QString fmtDateTime(const std::optional<QDateTime>& value)
{
    if (!value || !value->isValid())
        return u"-"_s;
    const QTime t = value->time();
    return fmtDateSlash(value) + u' ' + twoDigits(t.hour()) + u':' + twoDigits(t.minute());
}

QString fmtMonthYear(const std::optional<QDateTime>& value)
{
    if (!value || !value->isValid())
        return u"-"_s;
    return twoDigits(value->date().month()) + u'/' + QString::number(value->date().year());
}

// A remainder of up to 0.009 counts as settled, which absorbs rounding noise, while one cent still
// counts as owed. The due day itself is not late: the date must be strictly before today.
bool isOverdue(const std::optional<QDateTime>& dueDate, double remaining, QDate today)
{
    if (!dueDate || !dueDate->isValid() || remaining <= 0.009)
        return false;
    // Converted to local time first because the calendar day can differ: 23:00 UTC is already the
    // next day at UTC+1.
    return dueDate->toLocalTime().date() < today;
}

// Expects a trimmed, lower-case key. An unknown key gives nothing rather than a default, so that
// each caller can choose its own fallback text.
std::optional<QString> statusLabel(const QString& slug)
{
    static const QHash<QString, QString> labels {
        { u"paid"_s, u"Payé"_s },
        { u"overdue"_s, u"En retard"_s },
        { u"sent"_s, u"Envoyé"_s },
        { u"created"_s, u"Créé"_s },
        { u"draft"_s, u"Brouillon"_s },
        { u"partial_paid"_s, u"Partiellement payé"_s },
        { u"partially_paid"_s, u"Partiellement payé"_s },
        { u"cancelled"_s, u"Annulé"_s },
        { u"validated"_s, u"Validé"_s },
        { u"pending"_s, u"En attente"_s },
        { u"accepted"_s, u"Accepté"_s },
        { u"refused"_s, u"Refusé"_s },
    };
    const auto found = labels.constFind(slug);
    if (found == labels.cend())
        return std::nullopt;
    return zvTr(found.value());
}

QColor statusColor(const QString& slug)
{
    static const QHash<QString, QRgb> colours {
        { u"paid"_s, 0xFF22C55E },
        { u"overdue"_s, 0xFFEF4444 },
        { u"sent"_s, 0xFF3B82F6 },
        { u"created"_s, 0xFF9CA3AF },
        { u"partial_paid"_s, 0xFFF59E0B },
        { u"cancelled"_s, 0xFF6B7280 },
    };
    return QColor::fromRgba(colours.value(slug, 0xFF6B7280));
}

// The order of the steps matters: the status is normalised, then payment overrides it, then
// lateness. A "sent" document with 50 remaining after its due date becomes "overdue", while a paid
// or cancelled one never does.
DocStatus statusOfDetail(const DocumentDetail& document, QDate today)
{
    QString status = document.status.trimmed().toLower();
    if (status.isEmpty())
        status = u"created"_s;
    // statusColor knows only the "partial_paid" spelling, so the other one would end up grey.
    if (status == "partially_paid"_L1)
        status = u"partial_paid"_s;
    if (document.isPaid() && status != "cancelled"_L1)
        status = u"paid"_s;
    if (status != "paid"_L1 && status != "cancelled"_L1 && isOverdue(document.dueDate, document.totals.remaining, today))
        status = u"overdue"_s;
    // A status without a label shows the document's own text, translated, in grey.
    return { statusLabel(status).value_or(zvTr(document.status)), statusColor(status), status };
}

// Slugs are matched exactly, case included; an absent or unknown one gets the same grey.
QColor paymentTypeColor(const std::optional<QString>& slug)
{
    static const QHash<QString, QRgb> colours {
        { u"cash"_s, 0xFF16A34A },
        { u"banktransfert"_s, 0xFF9333EA },
        { u"bank_transfer"_s, 0xFF9333EA },
        { u"bancontact"_s, 0xFF2563EB },
        { u"bankcard"_s, 0xFF4F46E5 },
        { u"paypal"_s, 0xFF38BDF8 },
        { u"stripe"_s, 0xFF7C3AED },
        { u"payconic"_s, 0xFF4B5563 },
        { u"payconiq"_s, 0xFF4B5563 },
        { u"mollie"_s, 0xFFEA580C },
    };
    return QColor::fromRgba(slug ? colours.value(*slug, 0xFF4B5563) : 0xFF4B5563);
}

// The second value names the font style the glyph must be drawn with. This list is separate from
// the one in paymentTypeColor, so a new slug has to be added to both; one missing here takes the
// last icon.
DocIcon paymentTypeIcon(const std::optional<QString>& slug)
{
    const QString key = slug.value_or(QString());
    if (key == "cash"_L1)
        return { 0xF53A, u"solid"_s };
    if (key == "banktransfert"_L1 || key == "bank_transfer"_L1)
        return { 0xF19C, u"solid"_s };
    if (key == "bancontact"_L1 || key == "bankcard"_L1)
        return { 0xF09D, u"regular"_s };
    if (key == "paypal"_L1)
        return { 0xF1ED, u"brands"_s };
    if (key == "stripe"_L1)
        return { 0xF42A, u"brands"_s };
    if (key == "payconic"_L1 || key == "payconiq"_L1)
        return { 0xF3CD, u"solid"_s };
    return { 0xF4B9, u"solid"_s };
}

std::optional<QString> flagCodeFor(const std::optional<QString>& country)
{
    if (!country)
        return std::nullopt;
    const QString key = country->trimmed().toLower();
    // A two-letter text is taken as a country code without a check against the table: "BE" gives
    // "be", as "Belgique" does further down.
    if (key.size() == 2)
        return key;
    static const QHash<QString, QString> codes {
        { u"belgique"_s, u"be"_s },
        { u"belgium"_s, u"be"_s },
        { u"belgië"_s, u"be"_s }, // i18n-kept: a country name matched
        { u"france"_s, u"fr"_s },
        { u"luxembourg"_s, u"lu"_s },
        { u"pays-bas"_s, u"nl"_s },
        { u"nederland"_s, u"nl"_s },
        { u"netherlands"_s, u"nl"_s },
        { u"allemagne"_s, u"de"_s },
        { u"deutschland"_s, u"de"_s },
        { u"germany"_s, u"de"_s },
        { u"royaume-uni"_s, u"gb"_s },
        { u"united kingdom"_s, u"gb"_s },
        { u"états-unis"_s, u"us"_s }, // i18n-kept: a country name matched
        { u"united states"_s, u"us"_s },
    };
    const auto found = codes.constFind(key);
    if (found == codes.cend())
        return std::nullopt;
    return found.value();
}

QString genericError()
{
    return zvTr(u"Une erreur est survenue. Veuillez réessayer."_s);
}

// The widest limit is tested first: 1024 gives 24, 1023 gives 16 and 767 gives 8.
int pagePadding(qreal windowWidth)
{
    if (windowWidth >= 1024)
        return 24;
    if (windowWidth >= 768)
        return 16;
    return 8;
}

} // namespace DocumentsCommon

#include "moc_documents_common.cpp"
