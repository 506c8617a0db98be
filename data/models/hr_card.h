#pragma once

#include "data/models/record_json.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/** A file of the HR module held in memory: identity-card images and payslips. */
struct HrFile {
    QByteArray bytes;
    QString fileName;
    QString mimeType; // "application/pdf", "image/jpeg", "image/png", "image/webp" or "application/octet-stream"

    HrFile() = default;
    HrFile(QByteArray content, QString name, QString type);
    HrFile(const QList<quint8>& content, QString name, QString type);

    /** The MIME type told from the file's first bytes: PDF, JPEG, PNG or WebP, else "application/octet-stream". */
    [[nodiscard]] static QString sniffMime(const QByteArray& bytes);
};

/** The fields read from a Belgian identity card, each trimmed and absent when blank. */
struct HrCardFields {
    Q_GADGET
    ZV_NULLABLE_PROPERTY(firstName)
    ZV_NULLABLE_PROPERTY(lastName)
    ZV_NULLABLE_PROPERTY(nationalNumber)
    ZV_NULLABLE_PROPERTY(birthDate)
    ZV_NULLABLE_PROPERTY(nationality)
    ZV_NULLABLE_PROPERTY(sex)
    ZV_NULLABLE_PROPERTY(cardNumber)
    ZV_NULLABLE_PROPERTY(validUntil)
    ZV_NULLABLE_PROPERTY(address)
    ZV_NULLABLE_PROPERTY(postcode)
    ZV_NULLABLE_PROPERTY(city)

public:
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> nationalNumber;
    std::optional<QDateTime> birthDate;
    std::optional<QString> nationality;
    std::optional<QString> sex;
    std::optional<QString> cardNumber;
    std::optional<QDateTime> validUntil;
    std::optional<QString> address; // street and number
    std::optional<QString> postcode;
    std::optional<QString> city;

    /** True when no field was read. */
    [[nodiscard]] bool isEmpty() const;

    friend bool operator==(const HrCardFields&, const HrCardFields&) = default;

    [[nodiscard]] static HrCardFields fromJson(const QJsonObject& json);
};

/** The backend's reading of a stored identity-card photo. */
struct HrIdCardDetection {
    Q_GADGET
    Q_PROPERTY(bool ok MEMBER ok)
    Q_PROPERTY(HrCardFields fields MEMBER fields)

public:
    bool ok = true;
    HrCardFields fields; // the empty reading when the answer has none

    [[nodiscard]] static HrIdCardDetection fromJson(const QJsonObject& json);
};

/** The answer of an identity-card image upload. */
struct HrIdCardUpload {
    Q_GADGET
    Q_PROPERTY(bool ok MEMBER ok)

public:
    bool ok = true;

    [[nodiscard]] static HrIdCardUpload fromJson(const QJsonObject& json);
};

/** The answer of a pairing request: the code the user types into the card-reading program. */
struct HrEidPair {
    Q_GADGET
    Q_PROPERTY(bool ok MEMBER ok)
    Q_PROPERTY(QString code MEMBER code)

public:
    bool ok = true;
    QString code; // a number is written with at least six digits

    [[nodiscard]] static HrEidPair fromJson(const QJsonObject& json);
};

/** One poll of a pairing: whether the card was read, and what it holds. */
struct HrEidResult {
    Q_GADGET
    Q_PROPERTY(bool ready MEMBER ready)
    ZV_NULLABLE_PROPERTY(fields)

public:
    bool ready = false;
    std::optional<HrCardFields> fields;

    [[nodiscard]] static HrEidResult fromJson(const QJsonObject& json);
};

/** One trace of what was done with an employee's card data. */
struct HrLogEntry {
    Q_GADGET
    Q_PROPERTY(QString action MEMBER action)
    Q_PROPERTY(QString label MEMBER label)
    ZV_NULLABLE_PROPERTY(by)
    ZV_NULLABLE_PROPERTY(at)
    Q_PROPERTY(QStringList changes MEMBER changes)

public:
    QString action;
    QString label; // the backend's, else the French label of the action, else the action key
    std::optional<QString> by;
    std::optional<QString> at; // as the backend writes it
    QStringList changes; // one line per changed item

    [[nodiscard]] static HrLogEntry fromJson(const QJsonObject& json);
};

/** The traceability of one employee's card data. */
struct HrEmployeeLogs {
    Q_GADGET
    Q_PROPERTY(bool locked MEMBER locked)

public:
    bool locked = false;
    QList<HrLogEntry> logs;

    [[nodiscard]] static HrEmployeeLogs fromJson(const QJsonObject& json);
};
