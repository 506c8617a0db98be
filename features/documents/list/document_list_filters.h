#pragma once

#include "core/api_query.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct DocumentSummary;
struct DocumentTypeMeta;

/** A calendar quarter, the unit of the VAT-period filter. */
struct VatQuarter {
    Q_GADGET
    QML_VALUE_TYPE(vatQuarter)
    Q_PROPERTY(int year MEMBER year)
    Q_PROPERTY(int quarter MEMBER quarter)
    /** The period key: 2024-Q3. */
    Q_PROPERTY(QString key READ key)
    Q_PROPERTY(QString label READ label)
    Q_PROPERTY(QDate start READ start)
    Q_PROPERTY(QDate end READ end)

public:
    int year = 0;
    int quarter = 1;

    [[nodiscard]] QDate start() const;
    [[nodiscard]] QDate end() const;
    /** Whether the date-time falls in the quarter, up to 23:59:59 of its last day; false without one. */
    [[nodiscard]] bool contains(const std::optional<QDateTime>& when) const;
    /** "T3 2024 (01/07/2024 - 30/09/2024)", translated. */
    [[nodiscard]] QString label() const;
    [[nodiscard]] QString key() const;

    [[nodiscard]] static VatQuarter of(QDate date);
    /** From a "2024-Q3" key; none when it is not one. */
    [[nodiscard]] static std::optional<VatQuarter> fromKey(const QString& key);
    /** The quarters from today's back to the first of the oldest year, newest first. `today` is for tests. */
    [[nodiscard]] static QList<VatQuarter> range(int oldestYear, QDate today = QDate::currentDate());

    friend bool operator==(const VatQuarter&, const VatQuarter&) = default;
};

/**
 * Every filter of the documents list except the search text and the tags. A value: change it with copyWith.
 * Part of it travels with the list request (toQuery, serverStatus), the rest is tested on the loaded rows (matches).
 */
struct DocumentListFilters {
    Q_GADGET
    QML_VALUE_TYPE(documentListFilters)
    Q_PROPERTY(QStringList statuses READ statusList)
    Q_PROPERTY(QVariantList partyIds READ partyIdList)
    /** The chosen parties in the order chosen: maps of "id" and "label". */
    Q_PROPERTY(QVariantList parties READ partyList)
    /** A date, or undefined. */
    Q_PROPERTY(QVariant from READ fromValue)
    Q_PROPERTY(QVariant to READ toValue)
    /** A number, or undefined. */
    Q_PROPERTY(QVariant amountMin READ amountMinValue)
    Q_PROPERTY(QVariant amountMax READ amountMaxValue)
    Q_PROPERTY(bool validated MEMBER validated)
    Q_PROPERTY(QStringList tvaPeriods MEMBER tvaPeriods)
    /** "all", "stripe", "normal" or "duplicates". */
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(bool unsubmitted MEMBER unsubmitted)
    /** The badge of the filter button: the number of active groups, 0 to 6. */
    Q_PROPERTY(int activeCount READ activeCount)

public:
    QStringList statuses; // insertion order, no repeats
    QList<qint64> partyIds; // insertion order, no repeats
    QList<QPair<qint64, QString>> partyLabels;
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<double> amountMin;
    std::optional<double> amountMax;
    bool validated = false;
    QStringList tvaPeriods;
    QString source = QStringLiteral("all");
    bool unsubmitted = false;

    [[nodiscard]] int activeCount() const;
    /** The extra query keys of the list request for the type. */
    [[nodiscard]] ApiQuery toQuery(const DocumentTypeMeta& type) const;
    /** The one status the backend filters by, or none. */
    [[nodiscard]] std::optional<QString> serverStatus() const;
    /** Whether a loaded row passes the criteria tested in the client. */
    [[nodiscard]] bool matches(const DocumentSummary& row, bool isOverdue, const QString& statusKey) const;
    [[nodiscard]] static bool statusMatches(const QString& status, const DocumentSummary& row, bool isOverdue, const QString& statusKey);

    /**
     * A copy with the map's entries changed. Keys: statuses, partyIds, partyLabels (a list of {id, label} or a map
     * id → label), from, to, amountMin, amountMax, validated, tvaPeriods, source, unsubmitted. For from, to, amountMin
     * and amountMax a key given as null or undefined clears the value; for the others it keeps the current one.
     */
    Q_INVOKABLE DocumentListFilters copyWith(const QVariantMap& changes) const;
    /** The reset of the modal and chips: the defaults, keeping source and unsubmitted. */
    Q_INVOKABLE DocumentListFilters cleared() const;
    /** The label of a chosen party, or the empty text. */
    Q_INVOKABLE QString partyLabel(qint64 partyId) const;

    friend bool operator==(const DocumentListFilters&, const DocumentListFilters&) = default;

private:
    [[nodiscard]] QStringList statusList() const { return statuses; }
    [[nodiscard]] QVariantList partyIdList() const;
    [[nodiscard]] QVariantList partyList() const;
    [[nodiscard]] QVariant fromValue() const { return from ? QVariant(*from) : QVariant(); }
    [[nodiscard]] QVariant toValue() const { return to ? QVariant(*to) : QVariant(); }
    [[nodiscard]] QVariant amountMinValue() const { return amountMin ? QVariant(*amountMin) : QVariant(); }
    [[nodiscard]] QVariant amountMaxValue() const { return amountMax ? QVariant(*amountMax) : QVariant(); }
};
