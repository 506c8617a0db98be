#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

/** What a live lookup of a participant on the Peppol network found. */
struct PeppolNetworkStatus {
    Q_GADGET
    Q_PROPERTY(bool registered MEMBER registered)
    Q_PROPERTY(QString smpHost READ smpHostText)
    Q_PROPERTY(QString accessPoint READ accessPointText)
    Q_PROPERTY(QString entityName MEMBER entityName)
    Q_PROPERTY(QString countryCode MEMBER countryCode)
    Q_PROPERTY(QString registrationDate MEMBER registrationDate)
    Q_PROPERTY(QStringList documentTypes MEMBER documentTypes)
    Q_PROPERTY(bool directoryReached MEMBER directoryReached)
    Q_PROPERTY(QDateTime checkedAt MEMBER checkedAt)

public:
    bool registered = false; // an SMP host was found
    std::optional<QString> smpHost;
    std::optional<QString> accessPoint;
    QString entityName;
    QString countryCode;
    QString registrationDate;
    QStringList documentTypes;
    bool directoryReached = false;
    QDateTime checkedAt;

    [[nodiscard]] QString smpHostText() const { return smpHost.value_or(QString()); }
    [[nodiscard]] QString accessPointText() const { return accessPoint.value_or(QString()); }
};

/**
 * The lookup of a participant identifier ("scheme:value") on the Peppol network. The application's own lookup is
 * installed with setFactory by the area that builds it; without one every check fails, and the enterprise section
 * shows the network as unavailable.
 */
class PeppolNetworkLookup {
public:
    virtual ~PeppolNetworkLookup() = default;
    /** Throws when the network cannot be asked. */
    virtual QCoro::Task<PeppolNetworkStatus> check(QString participantId) = 0;

    using Factory = std::function<std::unique_ptr<PeppolNetworkLookup>()>;
    static void setFactory(Factory factory);
    /** A new lookup from the installed factory; null without one. */
    [[nodiscard]] static std::unique_ptr<PeppolNetworkLookup> create();
};
