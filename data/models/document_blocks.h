#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The small blocks that a document's summary (and, for files and Peppol, its detail) carries.

/** The file links of a document: its original file and its viewable rendering. */
struct DocumentFiles {
    Q_GADGET
    Q_PROPERTY(bool hasOriginal MEMBER hasOriginal)
    ZV_NULLABLE_PROPERTY(originalUrl)
    ZV_NULLABLE_PROPERTY(viewUrl)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    bool hasOriginal = false;
    std::optional<QString> originalUrl;
    std::optional<QString> viewUrl;
    QJsonObject raw;

    [[nodiscard]] static DocumentFiles fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    friend bool operator==(const DocumentFiles&, const DocumentFiles&) = default;
};

/** What happened to a document after it was issued: e-mails, Peppol sending, reminders. */
struct DocumentActivity {
    Q_GADGET
    Q_PROPERTY(bool emailSent MEMBER emailSent)
    Q_PROPERTY(bool emailOpened MEMBER emailOpened)
    Q_PROPERTY(qint64 emailCount MEMBER emailCount)
    Q_PROPERTY(bool peppolSent MEMBER peppolSent)
    Q_PROPERTY(qint64 reminderCount MEMBER reminderCount)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    bool emailSent = false;
    bool emailOpened = false;
    qint64 emailCount = 0;
    bool peppolSent = false;
    qint64 reminderCount = 0;
    QJsonObject raw;

    [[nodiscard]] static DocumentActivity fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    friend bool operator==(const DocumentActivity&, const DocumentActivity&) = default;
};

/** The Peppol e-invoicing state of a document and the state changes the backend allows. */
struct DocumentPeppolState {
    Q_GADGET
    Q_PROPERTY(bool enabled MEMBER enabled)
    ZV_NULLABLE_PROPERTY(state)
    ZV_NULLABLE_PROPERTY(networkStatus)
    ZV_NULLABLE_PROPERTY(certifiedCompany)
    ZV_NULLABLE_PROPERTY(peppolDocumentId)
    Q_PROPERTY(QStringList availableStates MEMBER availableStates)
    Q_PROPERTY(bool canChangeState MEMBER canChangeState)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    bool enabled = false;
    std::optional<QString> state; // the document's sending state
    std::optional<QString> networkStatus; // as the Peppol network reports it, shown verbatim
    std::optional<QString> certifiedCompany; // the company registered on Peppol that receives the document
    std::optional<qint64> peppolDocumentId;
    QStringList availableStates;
    bool canChangeState = false;
    QJsonObject raw;

    [[nodiscard]] static DocumentPeppolState fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    friend bool operator==(const DocumentPeppolState&, const DocumentPeppolState&) = default;
};
