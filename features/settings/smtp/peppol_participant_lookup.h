#pragma once

#include "features/settings/peppol_network_lookup.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

class QNetworkAccessManager;

/**
 * The live lookup of a participant on the Peppol network: the SML's NAPTR record through a DNS-over-HTTPS JSON
 * resolver, then the Peppol Directory's entry. No token is sent; each request has 10 s for its whole exchange.
 */
class PeppolParticipantLookup final : public PeppolNetworkLookup {
public:
    struct Endpoints {
        QString resolver; // scheme and host of the DNS-over-HTTPS resolver
        QString directory; // scheme and host of the Directory search
        QString smlZone;
        /** The build's settings, or the resolver and Directory a test named for this process. */
        [[nodiscard]] static Endpoints built();
        /** Asks the resolver and the Directory at `origin` (scheme and host) instead; an empty text goes back to the
         *  build's. For tests only: the mail section's SPF check asks that resolver too. */
        static void overrideForTests(const QString& origin);
    };

    /** Without a network manager the lookup makes its own, which lives as long as the lookup. */
    explicit PeppolParticipantLookup(QNetworkAccessManager* network = nullptr, Endpoints endpoints = Endpoints::built());
    ~PeppolParticipantLookup() override;

    QCoro::Task<PeppolNetworkStatus> check(QString participantId) override;

    /** Each request's time limit; tests shorten it. */
    void setTimeLimit(std::chrono::milliseconds limit) { m_limit = limit; }

    /** Scheme and identifier of a participant: "::" read as ":", trimmed; no ":" means the scheme "0208". */
    [[nodiscard]] static std::pair<QString, QString> parseParticipant(const QString& participantId);
    /** The DNS name under which the SML publishes the participant (lower-cased before hashing). */
    [[nodiscard]] static QString smlHostname(const QString& scheme, const QString& identifier, const QString& smlZone);
    /** RFC 4648 Base32, upper-case alphabet, no padding. */
    [[nodiscard]] static QString base32(const QByteArray& bytes);
    /** The SMP host found in a NAPTR answer body; none when no answer carries a substitution. Throws on a body that cannot be read. */
    [[nodiscard]] static std::optional<QString> smpHostOf(const QByteArray& body);
    /** The access point's display name for an SMP host, or none for a null or empty host. */
    [[nodiscard]] static std::optional<QString> accessPointFor(const std::optional<QString>& host);
    /** The French label of a document type identifier; empty for anything but an invoice, a credit note or an order. */
    [[nodiscard]] static QString documentTypeLabel(const QString& value);
    /** Reads a Directory answer of status 200 into the status's Directory fields. */
    static void readDirectory(const QByteArray& body, PeppolNetworkStatus& status);

private:
    std::unique_ptr<QNetworkAccessManager> m_own;
    QNetworkAccessManager* m_network;
    Endpoints m_endpoints;
    std::chrono::milliseconds m_limit { 10000 };
};
