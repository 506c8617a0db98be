#pragma once

#include "app/pages/page_state.h"
#include "core/files/save_file.h"
#include "features/documents/actions/document_list_actions.h"
#include "ui/components/overlays/zv_file_dialogs.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

/**
 * The documents list's operations on its selection, its export by period and its trash: bulk
 * deletion to the trash, e-mails, ZIP downloads, submission to the accountant, restoring and
 * permanent deletion, and the scan of one file into a document. The page gives it the selected rows; it raises `selectionCleared` and
 * `refreshRequested` for the list state to act on, and `busy` drives the page's blocking overlay.
 */
class DocumentsBulkState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString typeSlug READ typeSlug WRITE setTypeSlug NOTIFY typeChanged)
    Q_PROPERTY(qint64 typeId READ typeId WRITE setTypeId NOTIFY typeChanged)

public:
    explicit DocumentsBulkState(QObject* parent = nullptr);

    /** A bulk action runs (the state's actions: a batch, a download, the submission, an export, a scan). */
    [[nodiscard]] bool busy() const { return acting(); }
    [[nodiscard]] QString typeSlug() const { return m_typeSlug; }
    void setTypeSlug(const QString& slug);
    [[nodiscard]] qint64 typeId() const { return m_typeId; }
    void setTypeId(qint64 id);

    /** The export-by-period request body: dates as yyyy-MM-dd, "email" only for the e-mail delivery with an address. */
    [[nodiscard]] QJsonObject exportBody(QDate start, QDate end, const QString& delivery, const QString& email) const;
    /** The address of a ready archive: "url", else "download_url", else "data"."url". */
    [[nodiscard]] static QString archiveUrl(const QJsonObject& raw);

    QCoro::Task<> bulkDelete(QList<DocumentSummary> rows);
    QCoro::Task<> bulkSendEmail(QList<DocumentSummary> rows);
    QCoro::Task<> bulkZip(QList<qint64> ids, QString format);
    /** The header's "Télécharger": one document (outside the trash) opens its own PDF, several go as a ZIP of their PDFs. */
    QCoro::Task<> bulkDownload(QList<DocumentSummary> rows, bool trash);
    QCoro::Task<> bulkExportXls(QList<DocumentSummary> rows, QString sheetName);
    QCoro::Task<> bulkSubmit(QList<DocumentSummary> rows);
    QCoro::Task<> bulkRestore(QList<TrashedDocument> rows);
    QCoro::Task<> bulkForceDelete(QList<TrashedDocument> rows);
    /** Runs the export once its modal closed with "Exporter le ZIP": checks the period, then asks the backend. */
    QCoro::Task<> exportByPeriod(std::optional<QDate> start, std::optional<QDate> end, QString delivery, QString email);
    /** The whole flow from the header button: the modal, then exportByPeriod. */
    QCoro::Task<> exportByPeriodFlow(std::optional<QDate> filterFrom, std::optional<QDate> filterTo, QString accountEmail);
    /** The header's "Scanner": one chosen file goes to the backend's reading, which makes the document from it; busy meanwhile,
     *  then one toast and, when it went through, a refresh. Nothing happens when no file is chosen. */
    QCoro::Task<> scan();
    /** Whether a scan answer went through: "success" is not false and there is no "error". */
    [[nodiscard]] static bool scanSucceeded(const QJsonObject& raw);
    /**
     * Whether a scan answer that went through only queued the reading: it names no document made from the file
     * ("document_id", "document.id") and it has reading jobs or a "queued", "pending" or "processing" status.
     */
    [[nodiscard]] static bool scanQueued(const QJsonObject& raw);

    // QML's forms: rows are DocumentSummary / TrashedDocument gadgets.
    Q_INVOKABLE void deleteRows(const QVariantList& rows);
    Q_INVOKABLE void sendEmailRows(const QVariantList& rows);
    Q_INVOKABLE void zipRows(const QVariantList& rows, const QString& format);
    Q_INVOKABLE void downloadRows(const QVariantList& rows, bool trash);
    /** The rows as a workbook named after the list (the type's plural title). */
    Q_INVOKABLE void exportXlsRows(const QVariantList& rows, const QString& sheetName);
    Q_INVOKABLE void submitRows(const QVariantList& rows);
    Q_INVOKABLE void restoreRows(const QVariantList& rows);
    Q_INVOKABLE void forceDeleteRows(const QVariantList& rows);
    Q_INVOKABLE void exportByPeriodFrom(const QVariant& from, const QVariant& to, const QString& accountEmail);
    Q_INVOKABLE void scanFile();

Q_SIGNALS:
    void busyChanged();
    void typeChanged();
    void selectionCleared();
    void refreshRequested();

private:
    [[nodiscard]] DocumentActionsContext actionsContext();
    [[nodiscard]] DocumentsRepository* documents() const;
    /** The texts of a batch's outcome: all went through, some did not ({count}), none did. */
    struct BatchTexts {
        QString done; // French, with {done}
        QString partlyRefused; // French, with {count}
        QString noneDone;
    };
    /** Runs the call on each id, one after the other, busy meanwhile, then says how many went through and
     *  how many were refused; nothing more when the state is gone before the end. */
    QCoro::Task<> runBatch(QList<qint64> ids, std::function<QCoro::Task<ApiAck>(qint64)> call, BatchTexts texts);
    /** The submission modal: "all", the cut-off end date, or nothing when cancelled. */
    QCoro::Task<std::optional<QString>> showBulkSubmitModal(QJsonObject preflight);

    QString m_typeSlug = QStringLiteral("invoices");
    qint64 m_typeId = 2;
};
