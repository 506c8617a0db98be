#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QString>

#include <optional>

/** The version of the current legal terms: the instant of their latest change as UTC ISO 8601 text, or "unknown". */
struct LegalTermsVersion {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    ZV_NULLABLE_PROPERTY(date)

public:
    QString label = QStringLiteral("unknown"); // compared with the version of a stored acceptance
    std::optional<QDateTime> date;

    friend bool operator==(const LegalTermsVersion&, const LegalTermsVersion&) = default;
};
