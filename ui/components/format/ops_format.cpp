/*
 * Turns numbers, dates, ages, stored paths and colour classes into the texts, addresses and
 * colours that pages use. The QDateTime forms of the date functions reduce their value to a QDate
 * and share the QDate forms, while the age functions have overloads that take `now`, so a result
 * can be had for a fixed moment. Invalid dates and numbers that are not finite give an empty text.
 * Two process-wide hooks, the navigator and the address opener, must be set before opsGo() and the
 * one-argument opsOpenUrl() have any effect.
 */
#include "ops_format.h"

#include "build_config.h"
#include "core/decimal.h"
#include "core/i18n.h"
#include "core/platform/url_opener.h"
#include "core/web_base.h"
#include "core/zv_i18n.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/theme/zv_tokens.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcOps, "orvantis.ui.ops", QtWarningMsg)

namespace {

// Money is written in the fr_BE format whatever the interface language; other numbers follow it (opsNumberLocale).
const QLocale& moneyLocale()
{
    static const QLocale locale(QLocale::French, QLocale::Belgium);
    return locale;
}

// QDate has no year 0 (-1 is 1 BC): the year is written astronomically, as the backend reads it.
QString yearText(const QDate& date)
{
    // Years before our era shift by one: QDate's -1 becomes 0 and -2 becomes -1.
    const int year = date.year() < 0 ? date.year() + 1 : date.year();
    return QString::number(year);
}

QString dayMonthYear(const QDate& date, QChar separator, OpsYear year)
{
    if (!date.isValid())
        return {};
    // The two year forms differ below 1000: the year 987 is "0987" with FourDigits and "987"
    // otherwise.
    return opsTwo(date.day()) + separator + opsTwo(date.month()) + separator + (year == OpsYear::FourDigits ? date.toString(u"yyyy"_s) : yearText(date));
}

QDate dateOf(const QDateTime& date)
{
    // The day is read in the value's own time zone, with no conversion to local time; the age
    // functions convert before they compare days.
    return date.isValid() ? date.date() : QDate();
}

// Whole days, hours… of an age in milliseconds (negative ages are dates in the future).
constexpr qint64 msPerMinute = 60 * 1000;
constexpr qint64 msPerHour = 60 * msPerMinute;
constexpr qint64 msPerDay = 24 * msPerHour;

OpsNavigator& navigator()
{
    // A static inside the function is made on first use, so a hook may be set from another file's
    // static initialisation without depending on its order.
    static OpsNavigator hook;
    return hook;
}

UrlOpener*& opsUrlOpener()
{
    // Returned by reference so that setOpsUrlOpener() can assign through it. Nothing here deletes
    // the opener: whoever sets it keeps it alive for as long as it is set.
    static UrlOpener* opener = nullptr;
    return opener;
}

} // namespace

// --- Numbers -------------------------------------------------------------------------------------

QString opsMoney(std::optional<double> value)
{
    // A missing amount is written as zero, whereas NaN and infinity give an empty text.
    const double amount = value.value_or(0.0);
    if (!std::isfinite(amount))
        return {};
    const QLocale& locale = moneyLocale();
    // Qt's fr_BE currency data writes negative amounts in parentheses (the accounting form):
    // the standard form is the unsigned amount behind a minus sign.
    const QString digits = locale.toCurrencyString(std::abs(amount), u"€"_s, 2);
    // The sign is decided on the amount in whole cents, so that no minus stands before a zero:
    // -0.004 is 0.4 cents, rounds to 0 and stays unsigned, while -12.5 gets the sign in front of
    // the text for 12.50.
    const bool negative = amount < 0 && std::round(std::abs(amount) * 100.0) != 0.0;
    return negative ? locale.negativeSign() + digits : digits;
}

QLocale opsNumberLocale()
{
    return ZvI18n::instance()->locale();
}

QString opsNumber(double value)
{
    if (!std::isfinite(value))
        return {};
    const QLocale locale = opsNumberLocale();
    // Three decimals are the most that is shown; the zeros at the end are then cut. In French
    // 1234.5 is first written with ",500" and keeps ",5", and 2 is first "2,000".
    QString text = locale.toString(value, 'f', 3);
    const QString point = locale.decimalPoint();
    const qsizetype dot = text.lastIndexOf(point);
    if (dot >= 0) {
        qsizetype end = text.size();
        // The bound stops the cut just after the decimal point, so zeros of the whole part
        // survive: 100 keeps both of its own.
        while (end > dot + point.size() && text.at(end - 1) == u'0')
            --end;
        // No decimal is left, so the point goes as well: "2," becomes "2".
        if (end == dot + point.size())
            end = dot;
        text.truncate(end);
    }
    // A negative value that rounds to zero is written as plain zero.
    if (text == locale.negativeSign() + u'0')
        return u"0"_s;
    return text;
}

QString opsFixed(const Decimal& value, int decimals)
{
    // The digits come from the absolute value, so the grouping below never has to step over a
    // sign. A negative count of decimals is treated as 0.
    const QString text = value.abs().toFixed(std::max(0, decimals));
    const qsizetype point = text.indexOf(u'.');
    const QString digits = point < 0 ? text : text.left(point);
    const QLocale locale = opsNumberLocale();
    QString group = locale.groupSeparator();
    // The narrow and the ordinary no-break space are both replaced by a plain space, so the result
    // has one kind of space whichever the locale data holds.
    if (group == QChar(0x202F) || group == QChar(0x00A0))
        group = u" "_s;
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes before a digit when the number of digits left, itself included, is a
        // multiple of three; i > 0 keeps it from leading. For 1234567 that happens at i = 1 (6
        // left) and i = 4 (3 left): "1 234 567" with a space as separator.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += group;
        out += digits.at(i);
    }
    if (point >= 0)
        out += locale.decimalPoint() + text.mid(point + 1);
    // A value that rounds to zero is written unsigned.
    const bool negative = value.isNegative() && !value.abs().rounded(std::max(0, decimals)).isZero();
    return negative ? u'-' + out : out;
}

// Unlike opsFixed(), this takes no account of the interface language: the space between groups and
// the decimal comma are fixed, so 1234567.891 is "1 234 567,89" everywhere.
QString opsPlainAmount(double value)
{
    if (!std::isfinite(value))
        return {};
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    // Rounded from the shortest text that reads back as the double, as the document lines round: 2.675 is "2.675" and
    // gives 2,68 (its binary value, just below, would give 2,67).
    const std::optional<Decimal> exact = Decimal::fromDouble(magnitude);
    const QString fixed = exact ? exact->toFixed(2, Decimal::Rounding::HalfAwayFromZero) : QString::number(magnitude, 'f', 2); // past the decimal range
    const qsizetype point = fixed.indexOf(u'.');
    const QString digits = point < 0 ? fixed : fixed.left(point);
    const QString decimals = point < 0 ? u"00"_s : fixed.mid(point + 1);
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped.append(u' ');
        grouped.append(digits.at(i));
    }
    return (negative ? u"-"_s : QString()) + grouped + u',' + decimals;
}

// No grouping and no decimals: 2.5 gives "3", 1234.4 gives "1234" and -0.4 gives "0".
QString opsInt(double value)
{
    if (!std::isfinite(value))
        return {};
    // std::round rounds halves away from zero; the result stays a double (no int cast to overflow),
    // and adding 0.0 turns -0 into 0.
    return QString::number(std::round(value) + 0.0, 'f', 0);
}

// --- Dates ---------------------------------------------------------------------------------------

QString opsTwo(int value)
{
    // Pads only, never shortens: 7 gives "07" and 123 stays "123". A minus sign counts as a
    // character, so -5 stays "-5".
    const QString digits = QString::number(value);
    return digits.size() < 2 ? u'0' + digits : digits;
}

QString opsDateSlash(const QDate& date, OpsYear year)
{
    return dayMonthYear(date, u'/', year);
}

QString opsDateSlash(const QDateTime& date)
{
    return opsDateSlash(dateOf(date));
}

QString opsDateDash(const QDate& date, OpsYear year)
{
    return dayMonthYear(date, u'-', year);
}

QString opsDateDash(const QDateTime& date)
{
    return opsDateDash(dateOf(date));
}

QString opsApiDate(const QDate& date)
{
    if (!date.isValid())
        return {};
    // Year first and two-digit month and day, as in "2024-05-01"; the year is not padded.
    return yearText(date) + u'-' + opsTwo(date.month()) + u'-' + opsTwo(date.day());
}

QString opsApiDate(const QDateTime& date)
{
    return opsApiDate(dateOf(date));
}

QString opsTime(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    const QTime time = date.time();
    return opsTwo(time.hour()) + u':' + opsTwo(time.minute());
}

QString opsLongDate(const QDate& date)
{
    if (!date.isValid())
        return {};
    const QString code = ZvI18n::instance()->code();
    // French uses its own tables rather than the locale data, so its names do not change with the
    // Qt version. dayOfWeek() runs from 1 (Monday) to 7 and month() from 1 to 12, hence the - 1: 1
    // May 2024 gives "mercredi 1 mai 2024".
    if (code == "fr"_L1) {
        static const std::array<QString, 7> weekdays { u"lundi"_s, u"mardi"_s, u"mercredi"_s, u"jeudi"_s, u"vendredi"_s, u"samedi"_s, u"dimanche"_s };
        static const std::array<QString, 12> months { u"janvier"_s, u"février"_s, u"mars"_s, u"avril"_s, u"mai"_s, u"juin"_s, u"juillet"_s, u"août"_s,
            u"septembre"_s, u"octobre"_s, u"novembre"_s, u"décembre"_s };
        return weekdays.at(date.dayOfWeek() - 1) + u' ' + QString::number(date.day()) + u' ' + months.at(date.month() - 1) + u' ' + yearText(date);
    }
    const QLocale locale(ZvI18n::intlLocaleFor(code));
    // Qt's "yyyy" pads the year to four digits; the year is written as it is.
    return locale.toString(date, u"dddd d MMMM"_s) + u' ' + yearText(date);
}

QString opsLongDate(const QDateTime& date)
{
    return opsLongDate(dateOf(date));
}

// --- Ages ----------------------------------------------------------------------------------------

QString opsRelative(const QDateTime& date)
{
    return opsRelative(date, QDateTime::currentDateTime());
}

QString opsRelative(const QDateTime& date, const QDateTime& now)
{
    return opsRelative(date, now, OpsRelativeRules());
}

// The units are tried from the smallest up, so each test relies on the earlier ones having
// returned. Counts are whole elapsed periods, not calendar steps: 47 hours are 1 day.
QString opsRelative(const QDateTime& date, const QDateTime& now, OpsRelativeRules rules)
{
    if (!date.isValid())
        return {};
    const qint64 age = date.toLocalTime().msecsTo(now.toLocalTime());
    // A date in the future has a negative age and also ends here, provided justNowSeconds is not
    // negative. The factor is 64-bit, so the product is computed in milliseconds without an int
    // overflow.
    if (age < rules.justNowSeconds * qint64(1000))
        return zvTr(u"à l'instant"_s);
    if (age < msPerHour)
        return zvTr(u"il y a {inMinutes} min"_s, { { u"inMinutes"_s, age / msPerMinute } });
    if (age < msPerDay)
        return zvTr(u"il y a {inHours} h"_s, { { u"inHours"_s, age / msPerHour } });
    const qint64 days = age / msPerDay;
    // With dateAfterMonth an age of 30 days or more becomes a plain date, and the lines for months
    // and years serve only the other form.
    if (rules.dateAfterMonth && days > 29)
        return opsDateSlash(date.toLocalTime().date(), OpsYear::FourDigits);
    // With dateAfterMonth days are counted up to 29; without it they stop at 6 and weeks take
    // over.
    if (days < 7 || (rules.dateAfterMonth && days < 30))
        return zvTr(u"il y a {inDays} j"_s, { { u"inDays"_s, days } });
    // Only 7 to 29 days come here, which gives 1 to 4 weeks: 13 days are 1, 29 are 4.
    if (days < 30)
        return zvTr(u"il y a {w} sem."_s, { { u"w"_s, days / 7 } });
    // A month counts as 30 days, so 360 to 364 days would divide to 12; the clamp holds them at 11
    // until the year starts at 365.
    if (days < 365)
        return zvTr(u"il y a {m} mois"_s, { { u"m"_s, std::clamp<qint64>(days / 30, 1, 11) } });
    // A year counts as 365 days: 800 days give 2. The count also goes to zvTrCount() with the
    // singular and the plural text.
    const qint64 years = days / 365;
    return zvTrCount(years, u"il y a {y} an"_s, u"il y a {y} ans"_s, { { u"y"_s, years } });
}

QString opsShortAgo(const QDateTime& date)
{
    return opsShortAgo(date, QDateTime::currentDateTime());
}

QString opsShortAgo(const QDateTime& date, const QDateTime& now)
{
    if (!date.isValid())
        return {};
    const QDateTime local = date.toLocalTime();
    const QDateTime localNow = now.toLocalTime();
    const qint64 age = local.msecsTo(localNow);
    // Age alone is not enough for showing the time: a date from 23:00 yesterday is only 9 hours
    // old at 08:00, but its day differs, so it goes on to the day count.
    if (age < msPerDay && local.date().day() == localNow.date().day())
        return opsTime(local);
    const qint64 days = age / msPerDay;
    // That same 9-hour age divides to 0 days, which the clamp raises to 1, so yesterday evening
    // reads "1 j".
    if (days < 7)
        return QString::number(std::clamp<qint64>(days, 1, 6)) + u" j"_s;
    if (days < 30)
        return QString::number(days / 7) + u" sem."_s;
    if (days > 364)
        return QString::number(days / 365) + u" an"_s;
    // 30 to 364 days remain here; as in opsRelative(), the clamp keeps the last days before a year
    // at 11.
    return QString::number(std::clamp<qint64>(days / 30, 1, 11)) + u" mois"_s;
}

// --- Links and navigation ------------------------------------------------------------------------

std::optional<QString> opsAbsUrl(const QString& path)
{
    return opsAbsUrl(path, WebBase::url());
}

// A blank path gives no address. One that already starts with a listed scheme is returned trimmed
// but otherwise unchanged, and the rest is taken as relative to the web base.
std::optional<QString> opsAbsUrl(const QString& path, const QString& webBaseUrl)
{
    const QString text = path.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (text.startsWith("http://"_L1) || text.startsWith("https://"_L1) || text.startsWith("data:"_L1))
        return text;
    // One leading slash is dropped because the join adds its own: "/a/b.png" and "a/b.png" give
    // the same address. The view points into `text`, which lives until the return.
    const QStringView rest = text.startsWith(u'/') ? QStringView(text).mid(1) : QStringView(text);
    return webBaseUrl + u'/' + rest;
}

void setOpsNavigator(OpsNavigator hook)
{
    // An empty hook switches navigation off, since opsGo() then returns at once.
    navigator() = std::move(hook);
}

void opsGo(const QString& location)
{
    const OpsNavigator& go = navigator();
    if (!go)
        return;
    // A failing navigation must not throw into the QML call that asked for it, so it ends here.
    // The log category starts at warnings, so these debug lines appear only when it is enabled.
    try {
        go(location);
    } catch (const std::exception& e) {
        qCDebug(lcOps) << "navigation to" << location << "failed:" << e.what();
    } catch (...) {
        qCDebug(lcOps) << "navigation to" << location << "failed";
    }
}

void setOpsUrlOpener(UrlOpener* urlOpener)
{
    opsUrlOpener() = urlOpener;
}

void opsOpenUrl(const QString& text)
{
    // Without an opener the call does nothing at all, not even show the toast of the other
    // overload.
    if (UrlOpener* opener = opsUrlOpener())
        opsOpenUrl(*opener, text);
}

void opsOpenUrl(UrlOpener& opener, const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    if (!url.isValid())
        return;
    // Only web, mail and phone addresses reach the system: a stored path must not launch local
    // files or programs.
    if (!isWebUrl(url) && !isContactUrl(url))
        return;
    bool opened = false;
    try {
        // An exception leaves `opened` false and so leads to the same toast as a refusal.
        opened = opener.openAddress(url);
    } catch (...) {
        qCDebug(lcOps) << "opening an address failed";
    }
    if (opened)
        return;
    // No browser or mail program could be started: the address is shown, and a tap copies it.
    const QString address = QString::fromUtf8(url.toEncoded());
    ZvToastOptions options;
    options.title = zvTr(u"Impossible d'ouvrir l'adresse. Cliquez pour la copier."_s);
    options.duration = std::chrono::milliseconds(8000);
    // The address is captured by value, because the tap comes after this function has returned.
    options.onTap = [address] {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(address);
    };
    ZvToasts::instance()->show(address, ZvToasts::Error, options);
}

// --- Page building blocks ------------------------------------------------------------------------

qreal opsPagePadding(qreal windowWidth)
{
    // Only the Mobile class gets the narrow padding; the other width classes share 24.
    return ZvBreakpoint::classOf(windowWidth) == ZvBreakpoint::Mobile ? 12 : 24;
}

int opsRowRevealDelay(int index)
{
    // The delay grows by 15 a row up to row 10: row 3 gives 45 and row 10 or row 200 gives 150, so
    // rows far down a list do not wait ever longer. A negative index gives 0.
    return 15 * std::clamp(index, 0, 10);
}

QString opsRowRevealKey(int page, int index)
{
    // The dash keeps pairs apart that would otherwise run together: page 1 row 12 is "1-12", page
    // 11 row 2 is "11-2".
    return QString::number(page) + u'-' + QString::number(index);
}

OpsDatePickerRange opsDatePickerRange(const QDate& value, const QDate& first, const QDate& last, const QDate& today)
{
    OpsDatePickerRange range;
    range.first = first.isValid() ? first : QDate(2000, 1, 1);
    range.last = last.isValid() ? last : QDate(2100, 1, 1);
    // Ends in the wrong order collapse to the single day `first`. This must come before the clamp
    // below, as std::clamp is undefined when its lower bound exceeds the upper one.
    if (range.last < range.first)
        range.last = range.first;
    // A picker opened on a date outside its range cannot show it: open on the nearest end.
    range.initial = std::clamp(value.isValid() ? value : today, range.first, range.last);
    return range;
}

// --- Colour classes ------------------------------------------------------------------------------

namespace {
// Keys are the class names without their "bg-" or "text-" prefix, so one table serves both. Values
// are 0xAARRGGBB, built once on first use.
const QHash<QString, QRgb>& twPalette()
{
    static const QHash<QString, QRgb> palette {
        { u"gray-100"_s, 0xFFF3F4F6 },
        { u"gray-200"_s, 0xFFE5E7EB },
        { u"gray-500"_s, 0xFF6B7280 },
        { u"gray-600"_s, 0xFF4B5563 },
        { u"gray-700"_s, 0xFF374151 },
        { u"gray-800"_s, 0xFF1F2937 },
        { u"slate-100"_s, 0xFFF1F5F9 },
        { u"slate-700"_s, 0xFF334155 },
        { u"indigo-50"_s, 0xFFEEF2FF },
        { u"indigo-100"_s, 0xFFE0E7FF },
        { u"indigo-600"_s, 0xFF4F46E5 },
        { u"indigo-700"_s, 0xFF4338CA },
        { u"indigo-800"_s, 0xFF3730A3 },
        { u"violet-100"_s, 0xFFEDE9FE },
        { u"violet-700"_s, 0xFF6D28D9 },
        { u"purple-100"_s, 0xFFF3E8FF },
        { u"purple-600"_s, 0xFF9333EA },
        { u"purple-700"_s, 0xFF7E22CE },
        { u"purple-800"_s, 0xFF7E22CE },
        { u"blue-100"_s, 0xFFDBEAFE },
        { u"blue-600"_s, 0xFF2563EB },
        { u"blue-700"_s, 0xFF1D4ED8 },
        { u"blue-800"_s, 0xFF1D4ED8 },
        { u"green-100"_s, 0xFFDCFCE7 },
        { u"green-600"_s, 0xFF16A34A },
        { u"green-700"_s, 0xFF15803D },
        { u"green-800"_s, 0xFF15803D },
        { u"emerald-100"_s, 0xFFD1FAE5 },
        { u"emerald-700"_s, 0xFF047857 },
        { u"red-100"_s, 0xFFFEE2E2 },
        { u"red-600"_s, 0xFFDC2626 },
        { u"red-700"_s, 0xFFB91C1C },
        { u"red-800"_s, 0xFFB91C1C },
        { u"orange-100"_s, 0xFFFFEDD5 },
        { u"orange-600"_s, 0xFFEA580C },
        { u"orange-700"_s, 0xFFC2410C },
        { u"orange-800"_s, 0xFFC2410C },
        { u"amber-100"_s, 0xFFFEF3C7 },
        { u"amber-700"_s, 0xFFB45309 },
        { u"amber-800"_s, 0xFFB45309 },
        { u"yellow-100"_s, 0xFFFEF9C3 },
        { u"yellow-700"_s, 0xFFCA8A04 },
        { u"yellow-800"_s, 0xFFCA8A04 },
        { u"pink-100"_s, 0xFFFCE7F3 },
        { u"pink-700"_s, 0xFFBE185D },
    };
    return palette;
}
} // namespace

QColor OpsTwColors::background(const QString& classes, const QColor& fallback)
{
    return pick(classes, u"bg-").value_or(fallback);
}

QColor OpsTwColors::foreground(const QString& classes, const QColor& fallback)
{
    return pick(classes, u"text-").value_or(fallback);
}

// The first piece that has the prefix and a known colour wins. Pieces with the prefix but no
// colour are passed over: "text-sm text-red-700" with "text-" skips "sm" and gives red-700. The
// prefix must open the piece, so "hover:bg-red-100" does not count as a background.
std::optional<QColor> OpsTwColors::pick(const QString& classes, QStringView prefix)
{
    if (classes.isEmpty())
        return std::nullopt;
    static const QRegularExpression blanks(u"\\s+"_s);
    const QStringList pieces = classes.split(blanks, Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        if (!piece.startsWith(prefix))
            continue;
        if (auto found = color(QStringView(piece).mid(prefix.size())))
            return found;
    }
    return std::nullopt;
}

std::optional<QColor> OpsTwColors::color(QStringView key)
{
    const auto& palette = twPalette();
    // The match is exact and case-sensitive; a shade that is not in the table gives no colour, and
    // the caller's fallback applies.
    const auto it = palette.constFind(key.toString());
    if (it == palette.cend())
        return std::nullopt;
    return QColor::fromRgba(*it);
}

int OpsTwColors::paletteSize()
{
    return int(twPalette().size());
}
