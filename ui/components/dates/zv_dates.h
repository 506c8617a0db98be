#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** The one-tap periods of the date range picker, in the fixed order the tables are keyed by. */
namespace ZvDatePreset {
Q_NAMESPACE
QML_ELEMENT
// A fixed underlying type: QML hands over -1 for "no period", which every function here answers with nothing.
enum Value : int { Today, Last7, Last30, ThisMonth, LastMonth, ThisQuarter, ThisYear, All, Custom };
Q_ENUM_NS(Value)
}

/** A period of whole days, first and last included; invalid (no range) stands for all dates. */
struct ZvDateRange {
    Q_GADGET
    QML_VALUE_TYPE(zvDateRange)
    Q_PROPERTY(QDate first MEMBER first)
    Q_PROPERTY(QDate last MEMBER last)
    Q_PROPERTY(bool valid READ isValid)

public:
    QDate first;
    QDate last;

    [[nodiscard]] bool isValid() const { return first.isValid() && last.isValid(); }
    friend bool operator==(const ZvDateRange& a, const ZvDateRange& b) = default;
};

/** What the picker answers: the chosen range (or none) and the preset that produced it. */
struct ZvDateRangeResult {
    Q_GADGET
    QML_VALUE_TYPE(zvDateRangeResult)
    Q_PROPERTY(ZvDateRange range MEMBER range)
    Q_PROPERTY(int preset MEMBER preset)

public:
    ZvDateRange range;
    int preset = ZvDatePreset::All;

    friend bool operator==(const ZvDateRangeResult& a, const ZvDateRangeResult& b) = default;
};

/** The short label of a preset's card: "7J", "30J" and "M-1" as they are, the others translated. */
[[nodiscard]] QString zvPresetShortLabel(ZvDatePreset::Value preset);
/** The Material icon name of a preset's card. */
[[nodiscard]] QString zvPresetIcon(ZvDatePreset::Value preset);
/** The period of a preset as seen on the given day; none for All and Custom. */
[[nodiscard]] ZvDateRange zvPresetRangeOn(ZvDatePreset::Value preset, QDate today);
/** The period of a preset as of now (the local calendar date, computed on every call). */
[[nodiscard]] ZvDateRange zvPresetRange(ZvDatePreset::Value preset);
/** The buttons' default preset list: today, 7 and 30 days, this and last month, this year, all. */
[[nodiscard]] QList<int> zvDefaultPresets();

/** The language of the name tables for a language code ("nl_BE" gives "nl"); "en" when unknown. */
[[nodiscard]] QString zvDateLanguage(const QString& code);
/** The current interface language's table language. */
[[nodiscard]] QString zvCurrentDateLanguage();

/** "Mars 2025". */
[[nodiscard]] QString zvMonthLabel(QDate date, const QString& language);
/** "Fév 2025": the short month name and the year. */
[[nodiscard]] QString zvShortMonthLabel(QDate date, const QString& language);
/** "05/03/2025". */
[[nodiscard]] QString zvFormatDate(QDate date);
/** "05 Mar". */
[[nodiscard]] QString zvFormatDayMonth(QDate date, const QString& language);
/** "05 Mar 2025". */
[[nodiscard]] QString zvFormatDayMonthYear(QDate date, const QString& language);
/** "01 Jan → 31 Jan 2025"; the translation of "Toutes les dates" without a range. */
[[nodiscard]] QString zvFormatRange(const ZvDateRange& range, const QString& language);
/** The seven weekday names from Monday, in capitals ("LUN" … "DIM"). */
[[nodiscard]] QStringList zvWeekdayHeader(const QString& language);

/** A date from QML: a QDate, a date-time (its local date) or an ISO text; invalid otherwise. */
[[nodiscard]] QDate zvToDate(const QVariant& value);

/** The date texts, presets and ranges for QML: ZvDates.formatRange(range, ZvDates.language). */
class ZvDates : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(QList<int> defaultPresets READ defaultPresets CONSTANT)

public:
    explicit ZvDates(QObject* parent = nullptr);

    [[nodiscard]] QString language() const { return m_language; }
    [[nodiscard]] static QList<int> defaultPresets() { return zvDefaultPresets(); }

    Q_INVOKABLE static QString shortLabel(int preset);
    Q_INVOKABLE static QString presetIcon(int preset);
    Q_INVOKABLE static ZvDateRange presetRange(int preset);
    Q_INVOKABLE static ZvDateRange range(const QVariant& first, const QVariant& last);
    Q_INVOKABLE static ZvDateRange noRange() { return {}; }

    Q_INVOKABLE static QString monthLabel(const QVariant& date, const QString& language);
    Q_INVOKABLE static QString formatDate(const QVariant& date);
    Q_INVOKABLE static QString formatDayMonth(const QVariant& date, const QString& language);
    Q_INVOKABLE static QString formatDayMonthYear(const QVariant& date, const QString& language);
    Q_INVOKABLE static QString formatRange(const ZvDateRange& range, const QString& language);
    Q_INVOKABLE static QStringList weekdayHeader(const QString& language) { return zvWeekdayHeader(language); }

Q_SIGNALS:
    void languageChanged();

private:
    QString m_language;
};
