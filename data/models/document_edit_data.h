#pragma once

#include "data/models/document_line.h"
#include "data/models/transaction.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/** What the document editor receives to edit one existing document: the document as a map, its lines and the lists it offers. */
struct DocumentEditData {
    QJsonObject document; // every key of the document as the backend sends it for editing
    QList<DocumentLine> lines;
    QList<QJsonObject> products;
    QList<QJsonObject> clients;
    QList<QJsonObject> suppliers;
    QList<QJsonObject> attributes;
    QList<QJsonObject> documentTypes;
    QList<Tax> taxes;
    std::optional<QString> notes;

    /** Reads the object under "data" when there is one, else the whole answer; without a "document" object that block is the document. */
    [[nodiscard]] static DocumentEditData fromJson(const QJsonObject& answer);
    [[nodiscard]] QJsonObject toJson() const;

    // Read from `document` at every call.
    [[nodiscard]] qint64 id() const;
    [[nodiscard]] std::optional<QDateTime> date() const;
    [[nodiscard]] std::optional<QDateTime> dueDate() const;
    [[nodiscard]] std::optional<qint64> customerId() const;
    [[nodiscard]] std::optional<qint64> supplierId() const;
};
