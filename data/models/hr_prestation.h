#pragma once

#include "data/models/record_json.h"

#include <QColor>
#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

/** The totals of one employee's month of prestations. */
struct HrPrestationSummary {
    Q_GADGET
    Q_PROPERTY(qint64 workedDays MEMBER workedDays)
    Q_PROPERTY(double workedHours MEMBER workedHours)
    Q_PROPERTY(double totalHours MEMBER totalHours)

public:
    qint64 workedDays = 0;
    double workedHours = 0.0;
    double totalHours = 0.0;

    friend bool operator==(const HrPrestationSummary&, const HrPrestationSummary&) = default;

    [[nodiscard]] static HrPrestationSummary fromJson(const QJsonObject& json);
};

/** One day's prestation: the code typed, the status it stands for and the hours. */
struct HrPrestationDay {
    Q_GADGET
    ZV_NULLABLE_PROPERTY(code)
    ZV_NULLABLE_PROPERTY(status)
    ZV_NULLABLE_PROPERTY(hours)

public:
    std::optional<QString> code;
    std::optional<QString> status; // a key of HrOptions::prestationStatuses()
    std::optional<double> hours;

    [[nodiscard]] static HrPrestationDay fromJson(const QJsonObject& json);
};

/** One employee's month of prestations; a day without an entry has nothing recorded. */
struct HrPrestationsMonth {
    Q_GADGET
    Q_PROPERTY(qint64 month MEMBER month)
    Q_PROPERTY(qint64 year MEMBER year)
    Q_PROPERTY(qint64 daysInMonth MEMBER daysInMonth)
    Q_PROPERTY(HrPrestationSummary summary MEMBER summary)

public:
    qint64 month = 1; // 1 to 12
    qint64 year = 0;
    qint64 daysInMonth = 0;
    QMap<qint64, HrPrestationDay> days; // by day of the month
    HrPrestationSummary summary;

    /** Reads the month; `today` stands in for the month and year the answer leaves out. */
    [[nodiscard]] static HrPrestationsMonth fromJson(const QJsonObject& json, const QDate& today = QDate::currentDate());
    /** The days sent either as an object keyed by day number or as a list of day objects. */
    [[nodiscard]] static QMap<qint64, HrPrestationDay> parseDays(const QJsonValue& value);
};

/** The answer of saving one day: the status the backend decided (absent when cleared) and the new totals. */
struct HrPrestationSaveResult {
    Q_GADGET
    ZV_NULLABLE_PROPERTY(status)
    Q_PROPERTY(HrPrestationSummary summary MEMBER summary)

public:
    std::optional<QString> status;
    HrPrestationSummary summary;

    [[nodiscard]] static HrPrestationSaveResult fromJson(const QJsonObject& json);
};

/** A prestation status with its French label and colour. */
struct HrPrestationStatus {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QColor color MEMBER color)

public:
    QString key;
    QString label; // French source text; translate it where it is shown
    QColor color;
};

/** The attendance codes and statuses of the prestations grid. */
struct HrOptions {
    /** The seven statuses, in the grid legend's order. */
    [[nodiscard]] static const QList<HrPrestationStatus>& prestationStatuses();
    /** The status of a typed code (trimmed, any case); absent for a blank code, "unpaid" for an unknown one. */
    [[nodiscard]] static std::optional<QString> statusForCode(const QString& code);
    /** The status whose key equals the argument exactly; absent otherwise. */
    [[nodiscard]] static std::optional<HrPrestationStatus> prestationStatus(const std::optional<QString>& key);
};
