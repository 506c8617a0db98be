/*
 * Turns presets into day ranges, and dates into the texts the date picker shows, in one of four
 * languages. A language code is first cut down to a table code by zvDateLanguage, and the text
 * functions then use that code to find their names through tableFor. Values coming from QML pass
 * through zvToDate and reach the same free functions that C++ callers use. Input that cannot be
 * read ends as an invalid date, an empty text or an invalid range. The ZvDates object keeps the
 * current table language and follows ZvI18n to announce a change of it.
 */
#include "zv_dates.h"

#include "core/i18n.h"
#include "core/zv_i18n.h"
#include "ui/components/format/ops_format.h"

#include <QRegularExpression>

#include <array>

using namespace Qt::StringLiterals;

namespace zv_dates_detail {

// The names are UTF-8 literals, so each reader goes through QString::fromUtf8, or "Février" and
// "März" would come out garbled. Months are indexed by month number minus one.
struct NameTable {
    QLatin1StringView code;
    std::array<const char*, 12> months;
    std::array<const char*, 12> shortMonths;
    std::array<const char*, 7> weekdays;
};

// The names are the kit's own, in four languages; they do not go through the translation tables.
const std::array<NameTable, 4>& nameTables()
{
    // Built on the first call and kept until the program ends, which is why references into it can
    // be handed out. The order matters: tableFor reaches English by its index, 2.
    static const std::array<NameTable, 4> tables { {
        // i18n-kept: the kit's own name tables, one per language
        { "fr"_L1, { "Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août", "Septembre", "Octobre", "Novembre", "Décembre" },
            { "Jan", "Fév", "Mar", "Avr", "Mai", "Juin", "Juil", "Août", "Sep", "Oct", "Nov", "Déc" }, { "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam", "Dim" } },
        { "nl"_L1, { "Januari", "Februari", "Maart", "April", "Mei", "Juni", "Juli", "Augustus", "September", "Oktober", "November", "December" },
            { "Jan", "Feb", "Mrt", "Apr", "Mei", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dec" }, { "Ma", "Di", "Wo", "Do", "Vr", "Za", "Zo" } },
        { "en"_L1, { "January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December" },
            { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" }, { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" } },
        { "de"_L1, { "Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember" },
            { "Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez" }, { "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So" } },
    } };
    return tables;
}

// Matches the code exactly, so it expects one already shortened by zvDateLanguage: "fr" finds the
// French names, while "fr_BE" matches no row and gets the English ones.
const NameTable& tableFor(const QString& language)
{
    for (const NameTable& table : nameTables())
        if (table.code == language)
            return table;
    return nameTables()[2];
}

} // namespace zv_dates_detail

// Without a default in the switch, a compiler can warn when a preset is added but has no label. A
// value outside the enum, such as -1, matches no case and reaches the empty string at the end.
QString zvPresetShortLabel(ZvDatePreset::Value preset)
{
    switch (preset) {
    case ZvDatePreset::Today:
        return zvTr(u"Aujourd'hui"_s);
    case ZvDatePreset::Last7:
        return u"7J"_s;
    case ZvDatePreset::Last30:
        return u"30J"_s;
    case ZvDatePreset::ThisMonth:
        return zvTr(u"Mois"_s);
    case ZvDatePreset::LastMonth:
        return u"M-1"_s;
    case ZvDatePreset::ThisQuarter:
        return zvTr(u"Trim."_s);
    case ZvDatePreset::ThisYear:
        return zvTr(u"Année"_s);
    case ZvDatePreset::All:
        return zvTr(u"Tout"_s);
    case ZvDatePreset::Custom:
        return zvTr(u"Perso"_s);
    }
    return {};
}

QString zvPresetIcon(ZvDatePreset::Value preset)
{
    switch (preset) {
    case ZvDatePreset::Today:
        return u"wb_sunny"_s;
    case ZvDatePreset::Last7:
        return u"calendar_today"_s;
    case ZvDatePreset::Last30:
        return u"calendar_month"_s;
    case ZvDatePreset::ThisMonth:
        return u"event_note"_s;
    case ZvDatePreset::LastMonth:
        return u"history"_s;
    case ZvDatePreset::ThisQuarter:
        return u"date_range"_s;
    case ZvDatePreset::ThisYear:
        return u"event"_s;
    case ZvDatePreset::All:
        return u"all_inclusive"_s;
    case ZvDatePreset::Custom:
        return u"tune"_s;
    }
    return {};
}

ZvDateRange zvPresetRangeOn(ZvDatePreset::Value preset, QDate today)
{
    // The anchor of both month presets. An invalid day gives an invalid anchor, and then no preset
    // yields a valid range.
    const QDate monthStart(today.year(), today.month(), 1);
    switch (preset) {
    case ZvDatePreset::Today:
        return { today, today };
    // Both ends count, so seven days reach back six: on 10 March 2025 this is 4 to 10 March.
    case ZvDatePreset::Last7:
        return { today.addDays(-6), today };
    case ZvDatePreset::Last30:
        return { today.addDays(-29), today };
    case ZvDatePreset::ThisMonth:
        return { monthStart, today };
    case ZvDatePreset::LastMonth:
        // Both days derive from the first of this month, so month lengths need no special care: on
        // 15 March 2025 they are 1 and 28 February.
        return { monthStart.addMonths(-1), monthStart.addDays(-1) };
    case ZvDatePreset::ThisQuarter:
        // Integer division takes the month back to the first of its quarter: August gives (8 - 1)
        // / 3 * 3 + 1 = 7, so July.
        return { QDate(today.year(), (today.month() - 1) / 3 * 3 + 1, 1), today };
    case ZvDatePreset::ThisYear:
        return { QDate(today.year(), 1, 1), today };
    case ZvDatePreset::All:
    case ZvDatePreset::Custom:
        break;
    }
    return {};
}

ZvDateRange zvPresetRange(ZvDatePreset::Value preset)
{
    return zvPresetRangeOn(preset, QDate::currentDate());
}

QList<int> zvDefaultPresets()
{
    return { ZvDatePreset::Today, ZvDatePreset::Last7, ZvDatePreset::Last30, ZvDatePreset::ThisMonth, ZvDatePreset::LastMonth, ZvDatePreset::ThisYear,
        ZvDatePreset::All };
}

QString zvDateLanguage(const QString& code)
{
    // Lower case comes first because the table codes are lower case and compared exactly. The part
    // from the first underscore or hyphen is then dropped: "DE-at" becomes "de-at", then "de".
    QString language = code.toLower();
    const qsizetype cut = language.indexOf(QRegularExpression(u"[_-]"_s));
    if (cut >= 0)
        language.truncate(cut);
    for (const auto& table : zv_dates_detail::nameTables())
        if (table.code == language)
            return language;
    return u"en"_s;
}

QString zvCurrentDateLanguage()
{
    return zvDateLanguage(ZvI18n::instance()->code());
}

QString zvMonthLabel(QDate date, const QString& language)
{
    // An invalid date has month 0, and the index below would wrap around to a huge number, so this
    // check must stay ahead of the lookup.
    if (!date.isValid())
        return {};
    return QString::fromUtf8(zv_dates_detail::tableFor(language).months[size_t(date.month() - 1)]) + u' ' + QString::number(date.year());
}

QString zvShortMonthLabel(QDate date, const QString& language)
{
    if (!date.isValid())
        return {};
    return QString::fromUtf8(zv_dates_detail::tableFor(language).shortMonths[size_t(date.month() - 1)]) + u' ' + QString::number(date.year());
}

QString zvFormatDate(QDate date)
{
    if (!date.isValid())
        return {};
    return opsTwo(date.day()) + u'/' + opsTwo(date.month()) + u'/' + QString::number(date.year());
}

QString zvFormatDayMonth(QDate date, const QString& language)
{
    if (!date.isValid())
        return {};
    return opsTwo(date.day()) + u' ' + QString::fromUtf8(zv_dates_detail::tableFor(language).shortMonths[size_t(date.month() - 1)]);
}

QString zvFormatDayMonthYear(QDate date, const QString& language)
{
    // Needed although zvFormatDayMonth checks too: without it an invalid date would still give a
    // space and a year number.
    if (!date.isValid())
        return {};
    return zvFormatDayMonth(date, language) + u' ' + QString::number(date.year());
}

QString zvFormatRange(const ZvDateRange& range, const QString& language)
{
    // One missing day is enough to end here. This text follows the interface language through
    // zvTr, not the language argument.
    if (!range.isValid())
        return zvTr(u"Toutes les dates"_s);
    // The year is written once, after the last day. A one-day range repeats its day: "05 Mar → 05
    // Mar 2025".
    return zvFormatDayMonth(range.first, language) + u" → "_s + zvFormatDayMonthYear(range.last, language);
}

QStringList zvWeekdayHeader(const QString& language)
{
    QStringList names;
    for (const char* name : zv_dates_detail::tableFor(language).weekdays)
        names.append(QString::fromUtf8(name).toUpper());
    return names;
}

QDate zvToDate(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate();
    case QMetaType::QDateTime:
        // Converted to local time before the day is taken: 23:30 UTC on 4 March is already 5 March
        // at UTC+1.
        return value.toDateTime().toLocalTime().date();
    case QMetaType::QString:
        // Ten characters hold "yyyy-MM-dd", so a time behind the day is dropped with no zone
        // conversion.
        return QDate::fromString(value.toString().left(10), Qt::ISODate);
    default:
        return {};
    }
}

ZvDates::ZvDates(QObject* parent)
    : QObject(parent)
    , m_language(zvCurrentDateLanguage())
{
    // Passing this as context ends the connection with the object, so the lambda cannot run on a
    // destroyed ZvDates.
    connect(ZvI18n::instance(), &ZvI18n::changed, this, [this] {
        const QString language = zvCurrentDateLanguage();
        // A new code may keep the table language: going from "fr_FR" to "fr_BE" leaves "fr", and
        // no signal is sent.
        if (language == m_language)
            return;
        // Stored before the signal, because bindings read language() again while it is emitted.
        m_language = language;
        Q_EMIT languageChanged();
    });
}

QString ZvDates::shortLabel(int preset)
{
    return zvPresetShortLabel(ZvDatePreset::Value(preset));
}

QString ZvDates::presetIcon(int preset)
{
    return zvPresetIcon(ZvDatePreset::Value(preset));
}

ZvDateRange ZvDates::presetRange(int preset)
{
    return zvPresetRange(ZvDatePreset::Value(preset));
}

ZvDateRange ZvDates::range(const QVariant& first, const QVariant& last)
{
    // The days are taken as given, without sorting them; if either cannot be read, the range is
    // invalid.
    return { zvToDate(first), zvToDate(last) };
}

QString ZvDates::monthLabel(const QVariant& date, const QString& language)
{
    return zvMonthLabel(zvToDate(date), language);
}

QString ZvDates::formatDate(const QVariant& date)
{
    return zvFormatDate(zvToDate(date));
}

QString ZvDates::formatDayMonth(const QVariant& date, const QString& language)
{
    return zvFormatDayMonth(zvToDate(date), language);
}

QString ZvDates::formatDayMonthYear(const QVariant& date, const QString& language)
{
    return zvFormatDayMonthYear(zvToDate(date), language);
}

QString ZvDates::formatRange(const ZvDateRange& range, const QString& language)
{
    return zvFormatRange(range, language);
}

#include "moc_zv_dates.cpp"
