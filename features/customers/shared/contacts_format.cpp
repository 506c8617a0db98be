/*
 * Formats numbers, amounts, dates and month keys the Belgian way, reads typed amounts back, and
 * works out countries from VAT and phone numbers. The free functions hold the logic, and the
 * static methods of ContactsFormat hand over to them after turning QML values into C++ types. The
 * phone code rests on one table: detectPhonePrefix looks a prefix up in an index built from it,
 * while dialPrefixFor walks it by country. Input that cannot be used gives an empty text, 0, none
 * or a default rather than an error.
 */
#include "contacts_format.h"
#include "core/text_input.h"

#include "core/i18n.h"

#include <QHash>
#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QLocale& cfFrBe()
{
    // A function-local static is initialised once, on the first call, even when two threads get
    // here together.
    static const QLocale locale(QLocale::French, QLocale::Belgium);
    return locale;
}

// Prefix → country, built once by walking the table in order.
const QHash<QString, QString>& cfDialIndex()
{
    // The prefixes in the table must stay unique: a second row with the same prefix would replace
    // the country of the first, because insert overwrites.
    static const QHash<QString, QString> index = [] {
        QHash<QString, QString> map;
        for (const DialPrefixRow& row : dialPrefixTable())
            map.insert(row.prefix, row.country);
        return map;
    }();
    return index;
}

bool cfIsSpaceInsideAmount(QChar c)
{
    // Plain spaces, and the no-break and narrow no-break spaces the fr_BE format groups thousands with.
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009);
}

} // namespace

const QList<DialPrefixRow>& dialPrefixTable()
{
    // The callers get a reference to this one list, so it must live as long as the program. New
    // rows need a lower-case country, since dialPrefixFor compares with a lower-cased code, and
    // digits only as the prefix.
    static const QList<DialPrefixRow> table = [] {
        static constexpr const char16_t* rows[][2] = {
            { u"be", u"32" },
            { u"fr", u"33" },
            { u"nl", u"31" },
            { u"lu", u"352" },
            { u"de", u"49" },
            { u"ad", u"376" },
            { u"al", u"355" },
            { u"at", u"43" },
            { u"ba", u"387" },
            { u"bg", u"359" },
            { u"by", u"375" },
            { u"ch", u"41" },
            { u"cy", u"357" },
            { u"cz", u"420" },
            { u"dk", u"45" },
            { u"ee", u"372" },
            { u"es", u"34" },
            { u"fi", u"358" },
            { u"gb", u"44" },
            { u"gr", u"30" },
            { u"hr", u"385" },
            { u"hu", u"36" },
            { u"ie", u"353" },
            { u"is", u"354" },
            { u"it", u"39" },
            { u"li", u"423" },
            { u"lt", u"370" },
            { u"lv", u"371" },
            { u"mc", u"377" },
            { u"md", u"373" },
            { u"me", u"382" },
            { u"mk", u"389" },
            { u"mt", u"356" },
            { u"no", u"47" },
            { u"pl", u"48" },
            { u"pt", u"351" },
            { u"ro", u"40" },
            { u"rs", u"381" },
            { u"ru", u"7" },
            { u"se", u"46" },
            { u"si", u"386" },
            { u"sk", u"421" },
            { u"sm", u"378" },
            { u"tr", u"90" },
            { u"ua", u"380" },
            { u"xk", u"383" },
            { u"dz", u"213" },
            { u"ma", u"212" },
            { u"tn", u"216" },
            { u"eg", u"20" },
            { u"sn", u"221" },
            { u"ci", u"225" },
            { u"cm", u"237" },
            { u"cd", u"243" },
            { u"cg", u"242" },
            { u"ml", u"223" },
            { u"bf", u"226" },
            { u"ne", u"227" },
            { u"gn", u"224" },
            { u"bj", u"229" },
            { u"tg", u"228" },
            { u"ga", u"241" },
            { u"mg", u"261" },
            { u"mu", u"230" },
            { u"re", u"262" },
            { u"rw", u"250" },
            { u"bi", u"257" },
            { u"za", u"27" },
            { u"ng", u"234" },
            { u"ke", u"254" },
            { u"us", u"1" },
            { u"br", u"55" },
            { u"ar", u"54" },
            { u"mx", u"52" },
            { u"co", u"57" },
            { u"cl", u"56" },
            { u"pe", u"51" },
            { u"ht", u"509" },
            { u"il", u"972" },
            { u"lb", u"961" },
            { u"sa", u"966" },
            { u"ae", u"971" },
            { u"qa", u"974" },
            { u"jo", u"962" },
            { u"ir", u"98" },
            { u"in", u"91" },
            { u"cn", u"86" },
            { u"jp", u"81" },
            { u"kr", u"82" },
            { u"th", u"66" },
            { u"vn", u"84" },
            { u"au", u"61" },
            { u"nz", u"64" },
        };
        QList<DialPrefixRow> list;
        list.reserve(std::size(rows));
        for (const auto& row : rows)
            list.append({ QString::fromUtf16(row[0]), QString::fromUtf16(row[1]) });
        return list;
    }();
    return table;
}

QString formatNumberBe(double value, int decimals)
{
    // A negative number of decimals counts as 0, so -1 prints no fraction.
    return cfFrBe().toString(value, 'f', std::max(0, decimals));
}

QString formatMoneyBe(double amount)
{
    return cfFrBe().toCurrencyString(amount, u"€"_s, 2);
}

QString formatIntBe(double value)
{
    // Rounding comes before the cast, which alone would cut the fraction off: 2.5 gives 3 and -2.5
    // gives -3. The value must be finite and fit in a qlonglong.
    return cfFrBe().toString(static_cast<qlonglong>(std::round(value)));
}

double parseAmount(const QString& text)
{
    // Trimming comes first so that a "€" followed by spaces is still the last character.
    QString cleaned = text.trimmed();
    if (cleaned.endsWith(u'€'))
        cleaned.chop(1);
    cleaned.removeIf(cfIsSpaceInsideAmount);
    cleaned.replace(u',', u'.');
    bool ok = false;
    const double value = cleaned.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString amountText(std::optional<double> amount)
{
    if (!amount)
        return {};
    // QString::number ignores the locale and does not group, so the only "." is the decimal one:
    // 1234.5 gives "1234,50", which parseAmount reads back.
    return QString::number(*amount, 'f', 2).replace(u'.', u',');
}

QString formatDateBe(const std::optional<QDate>& date)
{
    if (!date || !date->isValid())
        return {};
    // Day and month are padded with zeros to two digits, so 5 March 2024 gives "05-03-2024".
    return u"%1-%2-%3"_s.arg(date->day(), 2, 10, QChar(u'0')).arg(date->month(), 2, 10, QChar(u'0')).arg(date->year());
}

// Only the first two parts of the key are read, so "2024-03-15" gives "mars 2024" just as
// "2024-03" does.
QString formatMonthKey(const QString& key)
{
    const QStringList parts = key.split(u'-');
    if (parts.size() < 2)
        return key;
    // toInt gives 0 for a part that is not a number, which ends in the default case and returns
    // the key as it came.
    const int month = parts.at(1).toInt();
    QString label;
    switch (month) {
    case 1:
        label = u"janv."_s;
        break;
    case 2:
        label = zvTr(u"févr."_s);
        break;
    case 3:
        label = u"mars"_s;
        break;
    case 4:
        label = u"avr."_s;
        break;
    case 5:
        label = u"mai"_s;
        break;
    case 6:
        label = u"juin"_s;
        break;
    case 7:
        label = u"juil."_s;
        break;
    case 8:
        label = zvTr(u"août"_s);
        break;
    case 9:
        label = u"sept."_s;
        break;
    case 10:
        label = u"oct."_s;
        break;
    case 11:
        label = u"nov."_s;
        break;
    case 12:
        label = zvTr(u"déc."_s);
        break;
    default:
        return key;
    }
    return label + u' ' + parts.at(0);
}

// Spaces and dots go first, so "be 0123.456.789" gives "BE". Only A to Z count as letters, and a
// number that starts with digits has no country.
QString vatCountry(const QString& vat)
{
    QString cleaned = TextInput::withoutWhiteSpace(vat);
    cleaned.remove(u'.');
    cleaned = cleaned.toUpper();
    const auto isLetter = [](QChar c) { return c >= u'A' && c <= u'Z'; };
    if (cleaned.size() >= 2 && isLetter(cleaned.at(0)) && isLetter(cleaned.at(1)))
        return cleaned.left(2);
    return {};
}

// Strips the separators and the international mark, then tries ever longer beginnings. "+32 475 12
// 34 56" becomes "32475123456"; "3" is unknown, "32" is "be", and the rest is "475123456". A
// national number such as "0475…" has neither "+" nor "00" and gives none.
std::optional<std::pair<QString, QString>> detectPhonePrefix(const QString& phone)
{
    QString text = phone;
    text.removeIf([](QChar c) { return c.isSpace() || c == u'(' || c == u')' || c == u'.' || c == u'-'; });
    if (text.startsWith(u'+'))
        text.remove(0, 1);
    else if (text.startsWith(u"00"))
        text.remove(0, 2);
    else
        return std::nullopt;
    const QHash<QString, QString>& index = cfDialIndex();
    // Trying the shortest first is unambiguous because no prefix in the table is the beginning of
    // another. A new row has to keep that, or the longer prefix would never be found.
    for (int length = 1; length <= 4; ++length) {
        if (text.size() < length)
            return std::nullopt;
        const auto hit = index.constFind(text.left(length));
        if (hit != index.constEnd())
            return std::pair { hit.value(), text.mid(length) };
    }
    return std::nullopt;
}

QString phoneCountry(const std::optional<QString>& phone, const std::optional<QString>& fallback)
{
    if (const auto hit = detectPhonePrefix(phone.value_or(QString())))
        return hit->first;
    // The fallback counts only when no prefix was recognised, so "0475…" with "FR" gives "fr". A
    // fallback that is set but empty is returned empty, not replaced by "be".
    return fallback ? fallback->toLower() : u"be"_s;
}

// The reverse of the index lookup: "FR" gives "+33". The walk stops at the first row of the
// country.
QString dialPrefixFor(const QString& country)
{
    const QString code = country.toLower();
    for (const DialPrefixRow& row : dialPrefixTable()) {
        if (row.country == code)
            return u'+' + row.prefix;
    }
    return u"+32"_s;
}

// Keeps the digits, drops the national zero and puts the country's prefix in front: "be" with
// "0475 12 34 56" gives "+32475123456". The text must be the local part only, as detectPhonePrefix
// returns it, because the digits of a dial prefix in it would be kept too.
QString composeE164(const QString& country, const QString& local)
{
    QString digits;
    for (const QChar c : local) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    if (digits.isEmpty())
        return {};
    // Italian numbers keep their leading zero in the international form, so "06 1234567" gives
    // "+39061234567".
    if (country.toLower() != u"it") {
        qsizetype zeros = 0;
        while (zeros < digits.size() && digits.at(zeros) == u'0')
            ++zeros;
        digits.remove(0, zeros);
    }
    return dialPrefixFor(country) + digits;
}

QString ContactsFormat::amount(const QVariant& value)
{
    // QML passes undefined as an invalid variant and null as a null one; both mean no amount. A
    // real 0 goes on and gives "0,00".
    if (!value.isValid() || value.isNull())
        return {};
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? ::amountText(number) : QString();
}

QString ContactsFormat::date(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return ::formatDateBe(value.toDate());
    if (value.typeId() == QMetaType::QDateTime)
        return ::formatDateBe(value.toDateTime().date());
    if (value.typeId() == QMetaType::QString) {
        // The first ten characters are the date part, so "2024-03-05T10:00:00Z" gives "05-03-2024"
        // without any time zone conversion.
        const QDate date = QDate::fromString(value.toString().left(10), Qt::ISODate);
        return ::formatDateBe(date.isValid() ? std::optional(date) : std::nullopt);
    }
    return {};
}

QString ContactsFormat::phoneCountryOf(const QString& phone, const QString& fallback)
{
    // QML leaves the fallback empty when it has none; turning that into nullopt lets phoneCountry
    // reach its "be" default.
    return ::phoneCountry(phone, fallback.isEmpty() ? std::nullopt : std::optional(fallback));
}

QVariantList ContactsFormat::dialPrefixes()
{
    QVariantList list;
    // The list keeps the table's order, which the phone field's menu shows.
    for (const DialPrefixRow& row : dialPrefixTable())
        list.append(QVariantMap { { u"country"_s, row.country }, { u"prefix"_s, row.prefix } });
    return list;
}

#include "moc_contacts_format.cpp"
