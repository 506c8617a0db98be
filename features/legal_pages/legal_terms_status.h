#pragma once

#include "data/models/legal_acceptance.h"
#include "data/models/legal_document.h"
#include "data/models/legal_terms_version.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <qcorotask.h>

#include <optional>

class Repositories;

/** The general terms as they stand for one user: the terms documents, their current version and the user's acceptance. */
struct LegalTermsStatus {
    QList<LegalDocument> documents; // terms of service first, then terms of sale; only those with content
    LegalTermsVersion version;
    std::optional<LegalAcceptance> acceptance;

    /**
     * Reads both terms documents (each within the repository's time limit, else the delivered copy), the
     * version they give, the acceptance kept on this machine and, for a signed-in user, the backend's view,
     * which may replace the version and the acceptance. Has no failure of its own.
     */
    static QCoro::Task<LegalTermsStatus> load(Repositories& repositories, QString locale, qint64 userId);
    /** The status's version and acceptance once the backend's status answer is applied (step 5 of load). */
    [[nodiscard]] static LegalTermsStatus withRemote(LegalTermsStatus status, const QJsonObject& answer, qint64 userId, const QDateTime& now);
    /** A date of the backend's status answer: ISO 8601 date or date-time (space or "T", optional fraction and zone; local without zone). */
    [[nodiscard]] static std::optional<QDateTime> remoteDate(const QJsonValue& value);

    /** The acceptance is for the current version: same label, or a version date not earlier than the current one. */
    [[nodiscard]] bool accepted() const;
    /** There is an acceptance, and it is not for the current version. */
    [[nodiscard]] bool outdated() const;
};
Q_DECLARE_METATYPE(LegalTermsStatus)

/** A date of the legal screens without time: "-" when absent, else local "dd/MM/yyyy". */
[[nodiscard]] QString legalDate(const std::optional<QDateTime>& date);

/** The version label of an instant: UTC ISO 8601 with milliseconds and "Z". */
[[nodiscard]] QString legalVersionLabel(const QDateTime& instant);
