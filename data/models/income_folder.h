#pragma once

#include "data/models/income_category.h"
#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

/** One recorded month of income in an income folder. */
struct IncomeFolderEntry {
    Q_GADGET
    Q_PROPERTY(qint64 month MEMBER month)
    Q_PROPERTY(double net MEMBER net)
    ZV_NULLABLE_PROPERTY(taxEstimationId)
    ZV_NULLABLE_PROPERTY(reference)

public:
    qint64 month = 1; // 1 to 12
    double net = 0.0;
    std::optional<qint64> taxEstimationId; // the estimation the income is recorded in
    std::optional<QString> reference;

    [[nodiscard]] static IncomeFolderEntry fromJson(const QJsonObject& json);
};

/** The incomes of one year in an income folder. */
struct IncomeFolderYear {
    Q_GADGET
    Q_PROPERTY(qint64 year MEMBER year)
    Q_PROPERTY(qint64 count MEMBER count)
    Q_PROPERTY(double netTotal MEMBER netTotal)
    Q_PROPERTY(QVariantList items READ itemsValue)

public:
    qint64 year = 0;
    qint64 count = 0;
    double netTotal = 0.0;
    QList<IncomeFolderEntry> items;

    [[nodiscard]] static IncomeFolderYear fromJson(const QJsonObject& json);

    [[nodiscard]] QVariantList itemsValue() const;
};

/** A file stored in an income folder. */
struct IncomeFolderFile {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString fileName MEMBER fileName)
    ZV_NULLABLE_PROPERTY(fileExtension)
    Q_PROPERTY(qint64 size MEMBER size)
    ZV_NULLABLE_PROPERTY(createdAt)
    ZV_NULLABLE_PROPERTY(url)
    Q_PROPERTY(QString ext READ ext)
    Q_PROPERTY(QString sizeLabel READ sizeLabel)

public:
    qint64 id = 0;
    QString fileName;
    std::optional<QString> fileExtension;
    qint64 size = 0; // bytes
    std::optional<QDateTime> createdAt;
    std::optional<QString> url; // where the file is shown or downloaded

    [[nodiscard]] static IncomeFolderFile fromJson(const QJsonObject& json);

    /** The extension in lower case: the stored one, else the part of the name after its last ".". */
    [[nodiscard]] QString ext() const;
    /** "512 B", "1.50 KB", "5.00 MB"… up to GB. */
    [[nodiscard]] QString sizeLabel() const;
};

/** The content of one income folder: its category, its files and its incomes by year. */
struct IncomeFolderContent {
    Q_GADGET
    Q_PROPERTY(IncomeCategory category READ categoryValue)
    Q_PROPERTY(QVariantList files READ filesValue)
    ZV_NULLABLE_PROPERTY(kind)
    Q_PROPERTY(QVariantList years READ yearsValue)

public:
    IncomeCategory category;
    QList<IncomeFolderFile> files;
    std::optional<QString> kind; // "indemnity" for indemnity slips; anything else means salary slips
    QList<IncomeFolderYear> years;

    [[nodiscard]] static IncomeFolderContent fromJson(const QJsonObject& json);

    [[nodiscard]] IncomeCategory categoryValue() const { return category; }
    [[nodiscard]] QVariantList filesValue() const;
    [[nodiscard]] QVariantList yearsValue() const;
};

/** One slip the backend recorded from an uploaded income document. */
struct IncomeIngestSlip {
    Q_GADGET
    Q_PROPERTY(qint64 year MEMBER year)
    Q_PROPERTY(qint64 month MEMBER month)
    Q_PROPERTY(double net MEMBER net)

public:
    qint64 year = 0;
    qint64 month = 0;
    double net = 0.0;
};

/** The answer of an income document upload: what was recognised and the estimations it was recorded in. */
struct IncomeDocIngestResult {
    Q_GADGET
    Q_PROPERTY(bool detected MEMBER detected)
    ZV_NULLABLE_PROPERTY(documentType)
    ZV_NULLABLE_PROPERTY(indemnityType)
    ZV_NULLABLE_PROPERTY(organization)
    Q_PROPERTY(QVariantList slips READ slipsValue)
    Q_PROPERTY(QList<qint64> years MEMBER years)
    Q_PROPERTY(QList<qint64> estimationIds MEMBER estimationIds)

public:
    bool detected = false;
    std::optional<QString> documentType; // "salary_slip", else an indemnity statement
    std::optional<QString> indemnityType;
    std::optional<QString> organization; // employer or paying body
    QList<IncomeIngestSlip> slips;
    QList<qint64> years; // parallel to estimationIds
    QList<qint64> estimationIds;

    [[nodiscard]] static IncomeDocIngestResult fromJson(const QJsonObject& json);

    [[nodiscard]] QVariantList slipsValue() const;
};

/** One month read from a slip. */
struct IncomeOcrPeriod {
    Q_GADGET
    Q_PROPERTY(qint64 month MEMBER month)
    Q_PROPERTY(qint64 year MEMBER year)
    Q_PROPERTY(double gross MEMBER gross)
    Q_PROPERTY(double net MEMBER net)
    Q_PROPERTY(double withholdingTax MEMBER withholdingTax)
    Q_PROPERTY(double socialContributions MEMBER socialContributions)
    ZV_NULLABLE_PROPERTY(days)

public:
    qint64 month = 1;
    qint64 year = 0;
    double gross = 0.0;
    double net = 0.0;
    double withholdingTax = 0.0;
    double socialContributions = 0.0;
    std::optional<double> days; // indemnified days of the month

    [[nodiscard]] static IncomeOcrPeriod fromJson(const QJsonObject& json);
};

/** The reading of one slip before the user records it. */
struct IncomeOcrResult {
    Q_GADGET
    Q_PROPERTY(QString documentType MEMBER documentType)
    ZV_NULLABLE_PROPERTY(indemnityType)
    ZV_NULLABLE_PROPERTY(organization)
    Q_PROPERTY(QVariantList periods READ periodsValue)
    ZV_NULLABLE_PROPERTY(notes)

public:
    QString documentType = QStringLiteral("unknown"); // "salary_slip", "indemnity_statement", "unknown"
    std::optional<QString> indemnityType;
    std::optional<QString> organization;
    QList<IncomeOcrPeriod> periods;
    std::optional<QString> notes;

    [[nodiscard]] static IncomeOcrResult fromJson(const QJsonObject& json);

    [[nodiscard]] QVariantList periodsValue() const;
};
