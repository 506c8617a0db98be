#pragma once

// The feature pages' shared helpers: money, numbers, dates and ages as text, stored paths turned
// into links, navigation, the error report of a failed action and the colour classes the backend
// sends with some records. Everything runs on the UI thread and never throws.

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

class Decimal;
class UrlOpener;

// --- Numbers -------------------------------------------------------------------------------------

/**
 * The money format (fr_BE, "€", two decimals): 1234.5 gives "1 234,50 €" with the locale's narrow
 * no-break space (U+202F) between the thousands and a no-break space (U+00A0) before the symbol.
 * A negative amount takes a leading minus sign; an amount that rounds to zero is written unsigned.
 * Null formats as 0; a number that is not finite gives the empty text.
 */
[[nodiscard]] QString opsMoney(std::optional<double> value);
/**
 * The decimal format of the interface language (fr_BE, en_GB, nl_BE, de_DE): grouped thousands, the language's decimal
 * point, at most three fraction digits (no trailing zeros). 1234.5 gives "1 234,5" in French, "1,234.5" in English.
 */
[[nodiscard]] QString opsNumber(double value);
/**
 * The value with exactly `decimals` fraction digits (halves away from zero, from the exact decimal) in the interface
 * language's digits, with a plain space where that language groups thousands with a space: "1 234,50" in French,
 * "1,234.50" in English, "1.234,50" in Dutch and German. A value that rounds to zero is written unsigned.
 */
[[nodiscard]] QString opsFixed(const Decimal& value, int decimals);
/**
 * The fixed two-decimal figure of the depreciation screens and of the report files, the same in every language: the
 * double's shortest decimal text rounded to hundredths, halves away from zero (2.675 gives "2,68"), thousands grouped
 * by a plain space (U+0020), a decimal comma, and "-" in front of a value below zero even when it rounds to zero
 * (-0.004 gives "-0,00"; minus zero gives "0,00"). A number that is not finite gives the empty text.
 */
[[nodiscard]] QString opsPlainAmount(double value);
/** The locale of the numbers shown: the interface language's. Money keeps the fr_BE format in every language. */
[[nodiscard]] QLocale opsNumberLocale();
/** The number rounded to the nearest whole number, halves away from zero, without grouping (3 for 2.5, -3 for -2.5). */
[[nodiscard]] QString opsInt(double value);

// --- Dates (the date's own fields, no time-zone conversion) -----------------------------------------

/** A whole number with at least two digits, padded on the left with "0". */
[[nodiscard]] QString opsTwo(int value);
/** How a day-first date writes its year: as it is (5, -4), or as Qt's "yyyy" writes it (0005, -0005). */
enum class OpsYear { AsIs, FourDigits };
/** "05/03/2024"; the year unpadded unless asked; an invalid date (null) gives the empty text. */
[[nodiscard]] QString opsDateSlash(const QDate& date, OpsYear year = OpsYear::AsIs);
[[nodiscard]] QString opsDateSlash(const QDateTime& date);
/** "05-03-2024"; an invalid date gives the empty text. */
[[nodiscard]] QString opsDateDash(const QDate& date, OpsYear year = OpsYear::AsIs);
[[nodiscard]] QString opsDateDash(const QDateTime& date);
/** "2024-03-05", the form the backend takes in queries and bodies; an invalid date gives the empty text. */
[[nodiscard]] QString opsApiDate(const QDate& date);
[[nodiscard]] QString opsApiDate(const QDateTime& date);
/** "09:07" (hours 0 to 23); an invalid date gives the empty text. */
[[nodiscard]] QString opsTime(const QDateTime& date);
/**
 * The long date of the current language: in French "mardi 5 mars 2024" (lower case, fixed names);
 * in the other languages the locale's weekday, day, month name and year ("Tuesday 5 March 2024").
 */
[[nodiscard]] QString opsLongDate(const QDate& date);
[[nodiscard]] QString opsLongDate(const QDateTime& date);

// --- Ages (measured in local time from now; whole units truncated) ----------------------------------

/** "à l'instant", "il y a 5 min", "il y a 3 h", "il y a 2 j", "il y a 1 sem.", "il y a 4 mois", "il y a 2 ans" (translated). */
[[nodiscard]] QString opsRelative(const QDateTime& date);
[[nodiscard]] QString opsRelative(const QDateTime& date, const QDateTime& now);
/** Where the ages of opsRelative can differ: how long "à l'instant" lasts, and what is written past 29 days. */
struct OpsRelativeRules {
    /** Ages below this many seconds, and dates in the future, are "à l'instant". */
    int justNowSeconds = 45;
    /** Past 29 days the date ("14/05/2024", year as "yyyy") instead of weeks, months and years. */
    bool dateAfterMonth = false;
};
[[nodiscard]] QString opsRelative(const QDateTime& date, const QDateTime& now, OpsRelativeRules rules);
/** The clock time today, else "3 j", "2 sem.", "4 mois", "1 an" (not translated). */
[[nodiscard]] QString opsShortAgo(const QDateTime& date);
[[nodiscard]] QString opsShortAgo(const QDateTime& date, const QDateTime& now);

// --- Links and navigation ------------------------------------------------------------------------

/**
 * A stored path as an address: trimmed; "http://", "https://" and "data:" texts as they are; any
 * other text, without one leading "/", behind the web front end's base URL and a "/". A null,
 * empty or blank path gives none.
 */
[[nodiscard]] std::optional<QString> opsAbsUrl(const QString& path);
[[nodiscard]] std::optional<QString> opsAbsUrl(const QString& path, const QString& webBaseUrl);

/** Goes to an application location; set by the shell to its router (replacing the route stack). */
using OpsNavigator = std::function<void(const QString& location)>;
void setOpsNavigator(OpsNavigator navigator);
/** Goes to the location through the navigator; without one, or when it fails, nothing happens. */
void opsGo(const QString& location);

/**
 * The application's URL opener, through which opsOpenUrl opens addresses; set by the composition
 * root (null: nothing opens). The opener must outlive the setting. Failures of pages are reported
 * through their page context.
 */
void setOpsUrlOpener(UrlOpener* urlOpener);

/**
 * Opens a web, mail or phone address with the system's default application through the
 * application's URL opener. The text is parsed leniently; anything but an http or https address
 * with a host, or a mailto: or tel: address with a recipient or number, is not passed on.
 * When the system cannot open it, an error toast shows the address, and a tap on it copies the
 * address to the clipboard.
 */
void opsOpenUrl(const QString& text);
/** The same through the given opener. */
void opsOpenUrl(UrlOpener& opener, const QString& text);

// --- Page building blocks ------------------------------------------------------------------------

/** The page frame's inset on every side: 12 for the mobile layout class of the width, else 24. */
[[nodiscard]] qreal opsPagePadding(qreal windowWidth);
/** The entrance delay of a list row: 15 ms per index, the index held between 0 and 10. */
[[nodiscard]] int opsRowRevealDelay(int index);
/** The key that keeps a row's entrance state: the page number, "-" and the row index. */
[[nodiscard]] QString opsRowRevealKey(int page, int index);

/** What the date field's picker opens on: the initial date and the first and last dates it offers. */
struct OpsDatePickerRange {
    QDate initial;
    QDate first;
    QDate last;
    friend bool operator==(const OpsDatePickerRange&, const OpsDatePickerRange&) = default;
};
/**
 * The picker of a date field: the value (today without one) between the first date (1 January
 * 2000 without one) and the last (1 January 2100 without one). A value outside the range opens on
 * the nearest end, and a last date before the first is taken as the first.
 */
[[nodiscard]] OpsDatePickerRange opsDatePickerRange(const QDate& value, const QDate& first, const QDate& last, const QDate& today = QDate::currentDate());

// --- Colour classes ------------------------------------------------------------------------------

/** Reads colour classes such as "bg-amber-100 text-amber-700" against a fixed palette of 45 shades. */
struct OpsTwColors {
    static constexpr QRgb defaultForeground = 0xFF4F46E5;

    /** The colour of the first "bg-" class naming a palette key, else the fallback. */
    [[nodiscard]] static QColor background(const QString& classes, const QColor& fallback);
    /** The colour of the first "text-" class naming a palette key, else the fallback. */
    [[nodiscard]] static QColor foreground(const QString& classes, const QColor& fallback = QColor::fromRgba(defaultForeground));
    /** The first white-space separated piece that starts with the prefix and whose rest is a palette key (case-sensitive). */
    [[nodiscard]] static std::optional<QColor> pick(const QString& classes, QStringView prefix);
    /** The palette colour of a key such as "amber-700". */
    [[nodiscard]] static std::optional<QColor> color(QStringView key);
    [[nodiscard]] static int paletteSize();
};
