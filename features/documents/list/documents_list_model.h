#pragma once

#include "data/models/document_summary.h"
#include "features/documents/shared/documents_common.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** The rows of the documents list page now shown (one page of the sorted rows), for the table and the card list. */
class DocumentsListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the rows are DocumentsListPageState.rows")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY countChanged)

public:
    enum Role {
        DocumentIdRole = Qt::UserRole, // "documentId"
        DocumentNumberRole, // "documentNumber"
        DateRole, // "date": a date-time, or undefined
        DueDateRole, // "dueDate"
        PartyNameRole, // "partyName"
        TotalRole, // "total"
        RemainingRole, // "remaining"
        HtAmountRole, // "htAmount": the cached amount excluding VAT, or undefined
        StatusLabelRole, // "statusLabel"
        StatusColorRole, // "statusColor"
        StatusSlugRole, // "statusSlug"
        OverdueRole, // "overdue": the display status is "overdue"
        SelectedRole, // "selected"
        FadeIndexRole, // "fadeIndex": the row's position, 10 from the eleventh row on
        SummaryRole, // "summary": the whole DocumentSummary
        StatusRole, // "status": the DocStatus
    };
    Q_ENUM(Role)

    /** One row shown. */
    struct Row {
        DocumentSummary summary;
        DocStatus status;
        std::optional<double> ht;
        bool selected = false;
    };

    explicit DocumentsListModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] bool empty() const { return m_rows.isEmpty(); }
    [[nodiscard]] const QList<Row>& rows() const { return m_rows; }

    /** Replaces the rows: a reset when the ids differ, else changed roles in place. */
    void replace(QList<Row> rows);
    /** Updates the selected role from the set. */
    void markSelected(const QSet<qint64>& selected);

Q_SIGNALS:
    void countChanged();

private:
    QList<Row> m_rows;
};
