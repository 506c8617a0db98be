#pragma once

#include "app/pages/page_state.h"
#include "data/models/customer.h"
#include "data/models/document_type.h"
#include "data/models/party_records.h"
#include "data/models/purchase_category.h"
#include "data/models/supplier.h"
#include "data/models/transaction.h"
#include "ocr_draft.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class DuplicatePartyGuard;
class PdfBytesLoader;
struct DuplicateMatch;

/** Where one picked file stands in the reading assistant's queue. */
enum class OcrFileStatus { pending, uploading, analyzing, done, background, error };

/** One picked file of the reading assistant: its bytes, its progress, what the reading gave and its duplicate flags. */
class OcrFileEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Files are queued by the reading session.")
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(qint64 size READ size CONSTANT)
    Q_PROPERTY(QString sizeText READ sizeText CONSTANT)
    Q_PROPERTY(QString extension READ extension CONSTANT)
    Q_PROPERTY(bool isPdf READ isPdf CONSTANT)
    Q_PROPERTY(bool isImage READ isImage CONSTANT)
    Q_PROPERTY(QString status READ statusKey NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString error READ errorText NOTIFY changed)
    Q_PROPERTY(bool isDuplicate READ isDuplicate NOTIFY changed)
    Q_PROPERTY(qint64 duplicateOfDocumentId READ duplicateOfValue NOTIFY changed)
    Q_PROPERTY(bool duplicateDismissed READ duplicateDismissed NOTIFY changed)
    Q_PROPERTY(bool hasDraft READ hasDraft NOTIFY changed)
    Q_PROPERTY(QVariantMap draft READ draftValue NOTIFY changed)
    Q_PROPERTY(QString thumbnailUrl READ thumbnailUrl CONSTANT)
    Q_PROPERTY(PdfBytesLoader* pdfLoader READ pdfLoader CONSTANT)

public:
    OcrFileEntry(QString id, QString name, QByteArray bytes, QObject* parent = nullptr);

    [[nodiscard]] QString id() const { return m_id; }
    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] const QByteArray& bytes() const { return m_bytes; }
    [[nodiscard]] qint64 size() const { return m_bytes.size(); }
    [[nodiscard]] QString sizeText() const;
    [[nodiscard]] QString extension() const;
    [[nodiscard]] bool isPdf() const;
    [[nodiscard]] bool isImage() const;

    [[nodiscard]] OcrFileStatus status() const { return m_status; }
    [[nodiscard]] QString statusKey() const;
    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] std::optional<QString> error() const { return m_error; }
    [[nodiscard]] QString errorText() const { return m_error.value_or(QString()); }
    [[nodiscard]] std::optional<qint64> jobId() const { return m_jobId; }
    [[nodiscard]] bool isDuplicate() const { return m_isDuplicate; }
    [[nodiscard]] std::optional<qint64> duplicateOfDocumentId() const { return m_duplicateOf; }
    [[nodiscard]] qint64 duplicateOfValue() const { return m_duplicateOf.value_or(0); }
    [[nodiscard]] bool duplicateDismissed() const { return m_duplicateDismissed; }
    [[nodiscard]] bool hasDraft() const { return m_draft.has_value(); }
    [[nodiscard]] const std::optional<OcrDraft>& draft() const { return m_draft; }
    /** The draft, edited in place by the verification step; none when the file holds none. */
    [[nodiscard]] OcrDraft* mutableDraft() { return m_draft ? &*m_draft : nullptr; }
    [[nodiscard]] QVariantMap draftValue() const;
    /** A small PNG of an image file, decoded at thumbnail size under an allocation limit; empty when it cannot be read. */
    [[nodiscard]] QString thumbnailUrl() const;
    /** The file's own bytes for the PDF preview. */
    [[nodiscard]] PdfBytesLoader* pdfLoader();

    // ---- edits of the draft by the verification step (each notifies) ----
    Q_INVOKABLE void setDraftField(const QString& key, const QVariant& value);
    Q_INVOKABLE void setLineField(int index, const QString& key, const QVariant& value);
    /** A new line of no price, quantity 1, at 21 % when the rates hold 21 or are empty, else the largest rate. */
    Q_INVOKABLE void addLine(const QVariantList& rates);
    Q_INVOKABLE void removeLine(int index);
    /** The unit price that gives the typed total incl. VAT (4 decimals); false when the total or the line gives none. */
    Q_INVOKABLE bool setLineTotal(int index, const QString& totalText);
    Q_INVOKABLE void setDraftTags(const QVariantList& tags);

    // ---- the session's writes ----
    void setStatus(OcrFileStatus status);
    void setProgress(double progress);
    void setError(std::optional<QString> error);
    void setJobId(std::optional<qint64> id) { m_jobId = id; }
    void setDuplicate(bool duplicate, std::optional<qint64> of);
    void setDuplicateDismissed(bool dismissed);
    void setDraft(std::optional<OcrDraft> draft);
    void notify() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();

private:
    QString m_id;
    QString m_name;
    QByteArray m_bytes;
    OcrFileStatus m_status = OcrFileStatus::pending;
    double m_progress = 0;
    std::optional<QString> m_error;
    std::optional<qint64> m_jobId;
    bool m_isDuplicate = false;
    std::optional<qint64> m_duplicateOf;
    bool m_duplicateDismissed = false;
    std::optional<OcrDraft> m_draft;
    mutable std::optional<QString> m_thumbnail;
    PdfBytesLoader* m_pdfLoader = nullptr;
};

/** The size of a picked file as its row shows it: "512 o", "1.5 Ko", "2.0 Mo". */
[[nodiscard]] QString formatOcrFileSize(qint64 bytes);
/** A number as an input of the lines editor shows it: whole without decimals, else 1 to 4 decimals, a point. */
[[nodiscard]] QString ocrNumberText(double value);

/** The built-in reading of the demonstration: a fixed sample draft, played without any request. */
struct DemoOcrFixture {
    [[nodiscard]] static OcrDraft draftFor(std::optional<qint64> typeId, const QDate& today);
};

/** What ties a listed document to one upload: what the upload's answer names, and the digest of the bytes sent. */
struct OcrUploadTrace {
    std::optional<qint64> documentId; // the document the answer says the upload made
    std::optional<qint64> fileId; // the file the backend stored
    QString fileAddress; // the path of that file's address, decoded
    QString sha256; // of the bytes sent, lower-case hex
    std::optional<qint64> duplicateOf; // the earlier document the answer says the file repeats
    std::optional<QDateTime> serverTime; // the backend's time of the upload
};

/** The waits and limits of the reading session; tests shorten none of them, they give the session a clock of their own. */
struct OcrTimings {
    std::chrono::milliseconds batchGap { 500 };
    std::chrono::milliseconds jobPoll { 3000 };
    std::chrono::milliseconds documentPoll { 4000 };
    std::chrono::milliseconds jobLimit { 600000 };
    std::chrono::milliseconds documentLimit { 300000 };
    std::chrono::milliseconds backoffMax { 30000 };
    std::chrono::milliseconds demoStep { 260 };
    std::chrono::milliseconds demoImport { 700 };
    int snapshotAttempts = 3;
};

/**
 * One run of the document-reading assistant: the reference lists, the chosen type, the step, and the queue of
 * picked files that are uploaded, followed until read and turned into drafts, then imported as documents.
 */
class OcrSession : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(qint64 documentTypeId READ documentTypeValue NOTIFY changed)
    Q_PROPERTY(QVariantList offeredTypes READ offeredTypesValue NOTIFY changed)
    Q_PROPERTY(QVariantList documentTypes READ documentTypesValue NOTIFY changed)
    Q_PROPERTY(QVariantMap selectedType READ selectedTypeValue NOTIFY changed)
    Q_PROPERTY(QVariantList files READ filesValue NOTIFY changed)
    Q_PROPERTY(QVariantList readyFiles READ readyFilesValue NOTIFY changed)
    Q_PROPERTY(int fileCount READ fileCount NOTIFY changed)
    Q_PROPERTY(bool anyReady READ anyReady NOTIFY changed)
    Q_PROPERTY(bool anyBusy READ anyBusy NOTIFY changed)
    /** The import of the ready files runs (the action "finalize"). */
    Q_PROPERTY(bool finalizing READ finalizing NOTIFY actingChanged)
    Q_PROPERTY(int importedCount READ importedCount NOTIFY changed)
    Q_PROPERTY(bool demoMode READ demoMode WRITE setDemoMode NOTIFY changed)
    Q_PROPERTY(QVariantList supplierOptions READ supplierOptions NOTIFY changed)
    Q_PROPERTY(QVariantList customerOptions READ customerOptions NOTIFY changed)
    Q_PROPERTY(QVariantList taxRates READ taxRates NOTIFY changed)
    Q_PROPERTY(QVariantList purchaseCategories READ purchaseCategoriesValue NOTIFY changed)

public:
    using Clock = std::function<qint64()>; // milliseconds since the epoch
    using Sleep = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

    explicit OcrSession(QObject* parent = nullptr);
    ~OcrSession() override;

    /** The clock and the waits of the session (tests give a clock that moves forward as the session waits). */
    void setTiming(Clock clock, Sleep sleep, OcrTimings timings = {});

    [[nodiscard]] int step() const { return m_step; }
    [[nodiscard]] std::optional<qint64> documentTypeId() const { return m_documentTypeId; }
    [[nodiscard]] qint64 documentTypeValue() const { return m_documentTypeId.value_or(0); }
    [[nodiscard]] const QList<DocumentType>& documentTypes() const { return m_documentTypes; }
    [[nodiscard]] const QList<Supplier>& suppliers() const { return m_suppliers; }
    [[nodiscard]] const QList<Customer>& customers() const { return m_customers; }
    [[nodiscard]] const QList<Tax>& taxes() const { return m_taxes; }
    [[nodiscard]] const QList<OcrFileEntry*>& files() const { return m_files; }
    [[nodiscard]] int fileCount() const { return int(m_files.size()); }
    [[nodiscard]] bool finalizing() const { return isActing(QStringLiteral("finalize")); }
    [[nodiscard]] int importedCount() const { return m_importedCount; }
    [[nodiscard]] bool jobsUnsupported() const { return m_jobsUnsupported; }
    [[nodiscard]] bool demoMode() const { return m_demo; }
    void setDemoMode(bool demo);
    [[nodiscard]] bool disposed() const { return m_disposed; }

    [[nodiscard]] QList<DocumentType> offeredTypes() const;
    [[nodiscard]] std::optional<DocumentType> selectedType() const;
    [[nodiscard]] QList<OcrFileEntry*> readyFiles() const;
    [[nodiscard]] bool anyReady() const;
    [[nodiscard]] bool anyBusy() const;

    /** Loads the reference lists and picks a default type: the session's load (`loading`, and `error` for the types). */
    QCoro::Task<> loadReference();
    Q_INVOKABLE void startLoadReference();
    Q_INVOKABLE void selectType(qint64 typeId);
    Q_INVOKABLE void goTo(int step);
    /** Queues the acceptable files and starts their processing; one message per rejected file. Each record: "name", "bytes". */
    QStringList addFiles(QList<std::pair<QString, QByteArray>> files);
    /** addFiles for QML: records {"name", "bytes"} (bytes or text); the messages are also raised as filesRejected. */
    Q_INVOKABLE QStringList addFileRecords(const QVariantList& records);
    /** The files of the open dialog or a drop, by local address: each size is checked before its bytes are read, off the UI thread. */
    Q_INVOKABLE void addLocalFiles(const QList<QUrl>& urls);
    /** The multi-file open dialog with the accepted kinds; the chosen files are added as by addLocalFiles. */
    Q_INVOKABLE void browse();
    Q_INVOKABLE void removeFile(OcrFileEntry* entry);
    Q_INVOKABLE void dispose();

    // ---- finalisation ----
    QCoro::Task<QStringList> finalizeAll();
    /** Imports each ready file in turn; the lines of the files that failed. */
    QCoro::Task<QStringList> finalizeReady();
    /** The QML form: runs finalizeAll and raises finalized with the error lines and the number imported. */
    Q_INVOKABLE void startFinalizeAll();
    Q_INVOKABLE QString partyKindOf(qint64 typeId) const;
    QCoro::Task<Supplier> createSupplier(QString name, QString vat);
    QCoro::Task<Customer> createCustomer(QString name, QString vat);
    QCoro::Task<std::optional<DuplicateMatch>> findExistingParty(PartyKind kind, QString name, QString vat);
    QCoro::Task<> discardCreatedDocument(QPointer<OcrFileEntry> entry);
    Q_INVOKABLE void startDiscard(OcrFileEntry* entry);
    Q_INVOKABLE void dismissDuplicate(OcrFileEntry* entry);
    /** The party field's create action: finds or creates the party and answers with its option through partyCreated. */
    Q_INVOKABLE void createParty(const QString& kind, const QString& name, const QString& vat, const QString& requestId);
    /**
     * Reads the document a flagged file duplicates and answers through compareReady with the two
     * columns of the comparison; a failed read is reported (a 401 ends the session) and answers nothing.
     */
    Q_INVOKABLE void startCompare(OcrFileEntry* entry, const QString& requestId);
    /** The comparison's columns, as (label, value) rows: the file's draft and the existing document. */
    [[nodiscard]] QVariantMap comparison(const OcrFileEntry& entry, const DocumentDetail& existing) const;

    [[nodiscard]] QVariantList offeredTypesValue() const;
    [[nodiscard]] QVariantList documentTypesValue() const;
    [[nodiscard]] QVariantMap selectedTypeValue() const;
    [[nodiscard]] QVariantList filesValue() const;
    [[nodiscard]] QVariantList readyFilesValue() const;
    [[nodiscard]] QVariantList supplierOptions() const;
    [[nodiscard]] QVariantList customerOptions() const;
    [[nodiscard]] QVariantList taxRates() const;
    [[nodiscard]] QVariantList purchaseCategoriesValue() const;

Q_SIGNALS:
    void changed();
    /** Files the session refused, one message each (shown as error toasts). */
    void filesRejected(const QStringList& messages);
    void finalized(const QStringList& errors, int imported);
    /** The answer of createParty: the option {label, hint, id, existed}, or an error message. */
    void partyCreated(const QString& requestId, const QVariantMap& option, const QString& error);
    /** The answer of startCompare: {fresh, existing}, each a list of {label, value}. */
    void compareReady(const QString& requestId, const QVariantMap& comparison);

private:
    struct Snapshot {
        std::optional<QSet<qint64>> ids; // none when the listing failed
    };

    void notifyChanged();
    [[nodiscard]] bool queued(const QPointer<OcrFileEntry>& entry) const;
    [[nodiscard]] bool stopped(const QPointer<OcrFileEntry>& entry) const { return m_disposed || !queued(entry); }
    void fail(OcrFileEntry* entry, const QString& text);
    /** A failure of a call: a 401 ends the sign-in; the text for the file's row. */
    QString failureText(std::exception_ptr failure, const QString& fallback);
    [[nodiscard]] qint64 now() const { return m_clock(); }
    QCoro::Task<> wait(std::chrono::milliseconds duration) { return m_sleep(duration); }
    QCoro::Task<> startFiles(QList<QPointer<OcrFileEntry>> entries);

    QCoro::Task<> processQueue(QList<QPointer<OcrFileEntry>> entries);
    QCoro::Task<Snapshot> documentIdsSnapshot(std::optional<qint64> typeId);
    QCoro::Task<> processFile(QPointer<OcrFileEntry> entry, Snapshot snapshot);
    QCoro::Task<> processDemo(QPointer<OcrFileEntry> entry);
    QCoro::Task<std::optional<QJsonObject>> pollJob(QPointer<OcrFileEntry> entry, qint64 jobId);
    QCoro::Task<std::optional<qint64>> waitForCreatedDocument(
        QPointer<OcrFileEntry> entry, std::optional<qint64> typeId, Snapshot snapshot, qint64 startedAt, OcrUploadTrace trace);
    QCoro::Task<> finalizeOne(QPointer<OcrFileEntry> entry);
    QCoro::Task<> attachTags(OcrDraft draft, std::optional<qint64> documentId);
    QCoro::Task<QList<std::pair<QString, QByteArray>>> readLocalFiles(QList<QUrl> urls, QStringList* rejected);
    DuplicatePartyGuard& guard();

    Clock m_clock;
    Sleep m_sleep;
    OcrTimings m_timings;
    QList<DocumentType> m_documentTypes;
    QList<Supplier> m_suppliers;
    QList<Customer> m_customers;
    bool m_suppliersComplete = true; // the first page held every supplier
    bool m_customersComplete = true;
    QList<Tax> m_taxes;
    QList<PurchaseCategory> m_categories;
    int m_step = 1;
    std::optional<qint64> m_documentTypeId;
    QList<OcrFileEntry*> m_files;
    int m_importedCount = 0;
    bool m_jobsUnsupported = false;
    bool m_demo = false;
    bool m_disposed = false;
    qint64 m_entryCounter = 0;
    QSet<qint64> m_claimedDocumentIds;
    std::unique_ptr<DuplicatePartyGuard> m_guard;
};
