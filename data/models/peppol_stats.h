#pragma once

#include "data/models/peppol_document.h"

#include <QJsonObject>
#include <QList>

/** The Peppol counts of the current period. */
struct PeppolUsage {
    Q_GADGET
    Q_PROPERTY(qint64 outgoing MEMBER outgoing)
    Q_PROPERTY(qint64 incoming MEMBER incoming)
    Q_PROPERTY(qint64 incomingPending MEMBER incomingPending)
    Q_PROPERTY(qint64 outgoingPending MEMBER outgoingPending)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 outgoing = 0;
    qint64 incoming = 0;
    qint64 incomingPending = 0; // received, waiting to be imported
    qint64 outgoingPending = 0;
    QJsonObject raw;

    [[nodiscard]] static PeppolUsage fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    friend bool operator==(const PeppolUsage&, const PeppolUsage&) = default;
};

/** The monthly and yearly Peppol counts shown by the Peppol screens. */
struct PeppolStats {
    Q_GADGET
    Q_PROPERTY(qint64 incomingThisMonth MEMBER incomingThisMonth)
    Q_PROPERTY(qint64 outgoingThisMonth MEMBER outgoingThisMonth)
    Q_PROPERTY(qint64 totalThisMonth MEMBER totalThisMonth)
    Q_PROPERTY(qint64 pendingImport MEMBER pendingImport)
    Q_PROPERTY(PeppolUsage usage MEMBER usage)
    Q_PROPERTY(qint64 monthsElapsed MEMBER monthsElapsed)
    Q_PROPERTY(double monthlyAvg MEMBER monthlyAvg)
    Q_PROPERTY(double projectedAnnual MEMBER projectedAnnual)
    Q_PROPERTY(qint64 year MEMBER year)
    Q_PROPERTY(QList<PeppolDocument> recentImported MEMBER recentImported)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 incomingThisMonth = 0;
    qint64 outgoingThisMonth = 0;
    qint64 totalThisMonth = 0;
    qint64 pendingImport = 0;
    PeppolUsage usage;
    qint64 monthsElapsed = 0;
    double monthlyAvg = 0.0;
    double projectedAnnual = 0.0;
    qint64 year = 0;
    QList<PeppolDocument> recentImported;
    QJsonObject raw;

    /** Every count 0, no recent imports: shown in place of statistics that failed to load. */
    [[nodiscard]] static const PeppolStats& empty();
    [[nodiscard]] static PeppolStats fromJson(const QJsonObject& json);
    /** The "stats", "usage" and "aggregates" blocks and "recent_imported". */
    [[nodiscard]] QJsonObject toJson() const;
};
