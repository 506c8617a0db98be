#pragma once

#include "ui/components/overlays/zv_file_dialogs.h"

#include "app/pages/page_state.h"

#include "core/files/spreadsheet_reader.h"
#include "data/models/customer.h"
#include "data/models/party_records.h"
#include "data/models/supplier.h"
#include "features/customers/shared/party_export.h"
#include "features/customers/shared/party_io/party_import_plan.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <atomic>
#include <exception>
#include <memory>
#include <optional>

class Repositories;
class SaveFileDialog;
class ZvOverlayRequest;

/** One line of an import's outcome. */
struct ImportReportLine {
    int line = 0;
    QString name;
    QString status; // translated "Créé", "Mise à jour", "Ignorée" or "Erreur"
    QString detail;
};

/**
 * The state of the party import assistant: the chosen file, its analysis into a plan, the writes
 * one row at a time and the report. Built by showPartyImportModal with the parties the list had
 * loaded; nothing of it outlives the dialog.
 */
class PartyImportBodyState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through showPartyImportModal")

    Q_PROPERTY(bool supplier READ supplier CONSTANT)
    Q_PROPERTY(QString accent READ accent CONSTANT)
    Q_PROPERTY(Step step READ step NOTIFY changed)
    Q_PROPERTY(QString fileName READ fileName NOTIFY changed)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY changed)
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    /** Progress of the analysis, 0 to 1: the file's reading to one half, then the plan of its rows (a new plan alone: 0 to 1). */
    Q_PROPERTY(double readProgress READ readProgress NOTIFY readProgressChanged)
    Q_PROPERTY(bool updateExisting READ updateExisting WRITE setUpdateExisting NOTIFY changed)
    Q_PROPERTY(int rowsCount READ rowsCount NOTIFY changed)
    Q_PROPERTY(QVariantList counters READ counters NOTIFY changed)
    Q_PROPERTY(QVariantList recognised READ recognised NOTIFY changed)
    Q_PROPERTY(QString unknownText READ unknownText NOTIFY changed)
    Q_PROPERTY(QString unsupportedText READ unsupportedText NOTIFY changed)
    /** The first rows of the plan as the preview shows them (maps keyed by their line). */
    Q_PROPERTY(ZvRowsModel* previewRows READ previewModel CONSTANT)
    Q_PROPERTY(bool previewLimited READ previewLimited NOTIFY changed)
    Q_PROPERTY(int toWrite READ toWrite NOTIFY changed)
    Q_PROPERTY(int processed READ processed NOTIFY changed)
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(int created READ created NOTIFY changed)
    Q_PROPERTY(int updated READ updated NOTIFY changed)
    Q_PROPERTY(int reportCount READ reportCount NOTIFY changed)
    Q_PROPERTY(bool reportHasErrors READ reportHasErrors NOTIFY changed)
    Q_PROPERTY(QString skippedSummary READ skippedSummary NOTIFY changed)
    Q_PROPERTY(QStringList errorLines READ errorLines NOTIFY changed)

public:
    enum Step { Select, Preview, Running, Done };
    Q_ENUM(Step)

    /** The most rows the preview lists. */
    static constexpr int maxPreviewRows = 300;
    /** The largest file read (10 MiB). */
    static constexpr qint64 maxFileBytes = 10485760;

    /** Its creator gives it the page context (setContext). */
    PartyImportBodyState(PartyKind kind, QList<Customer> customers, QList<Supplier> suppliers, QObject* parent = nullptr);
    ~PartyImportBodyState() override;

    /** The dialog that shows this state: closed by `close`, kept open while the import runs. */
    void setRequest(ZvOverlayRequest* request);

    [[nodiscard]] PartyKind kind() const { return m_kind; }
    [[nodiscard]] bool supplier() const { return m_kind == PartyKind::supplier; }
    [[nodiscard]] QString accent() const;
    [[nodiscard]] Step step() const { return m_step; }
    [[nodiscard]] QString fileName() const { return m_fileName.value_or(QString()); }
    [[nodiscard]] bool hasFile() const { return m_bytes.has_value(); }
    [[nodiscard]] qint64 fileSize() const { return m_fileSize; }
    [[nodiscard]] QString sizeText() const { return sizeText(m_fileSize); }
    [[nodiscard]] QString errorText() const { return m_errorText.value_or(QString()); }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] double readProgress() const { return m_readProgress; }
    [[nodiscard]] bool updateExisting() const { return m_updateExisting; }
    void setUpdateExisting(bool update);
    [[nodiscard]] const std::optional<ImportPlan>& plan() const { return m_plan; }
    [[nodiscard]] const std::optional<ImportLookups>& lookups() const { return m_lookups; }
    [[nodiscard]] int rowsCount() const { return m_plan ? int(m_plan->rows.size()) : 0; }
    [[nodiscard]] QVariantList counters() const;
    [[nodiscard]] QVariantList recognised() const;
    [[nodiscard]] QString unknownText() const;
    [[nodiscard]] QString unsupportedText() const;
    [[nodiscard]] ZvRowsModel* previewModel() const { return m_previewRows; }
    [[nodiscard]] bool previewLimited() const { return rowsCount() > maxPreviewRows; }
    [[nodiscard]] int toWrite() const;
    [[nodiscard]] int processed() const { return m_processed; }
    [[nodiscard]] int total() const { return m_total; }
    [[nodiscard]] int created() const { return m_created; }
    [[nodiscard]] int updated() const { return m_updated; }
    [[nodiscard]] const QList<ImportReportLine>& report() const { return m_report; }
    [[nodiscard]] int reportCount() const { return int(m_report.size()); }
    [[nodiscard]] bool reportHasErrors() const;
    [[nodiscard]] QString skippedSummary() const;
    [[nodiscard]] QStringList errorLines() const;
    /** Something was created or updated. */
    [[nodiscard]] bool wrote() const { return m_created + m_updated > 0; }

    /** Opens the file dialog and takes the chosen file. */
    Q_INVOKABLE void pick();
    /** Takes the file at a path: its type and size are checked before it is read. */
    Q_INVOKABLE void choose(const QString& path);
    Q_INVOKABLE void removeFile();
    Q_INVOKABLE void analyze();
    Q_INVOKABLE void back();
    Q_INVOKABLE void run();
    Q_INVOKABLE void downloadReport();
    Q_INVOKABLE void downloadTemplate(const QString& format);
    /** Closes the dialog: true when something was written. */
    Q_INVOKABLE void close();
    /**
     * Builds the plan over the stored table, kind, parties, lookups and update flag off the UI thread, its progress
     * from `fromPerMille` to 1000; true once the plan and its preview are in place, false when a newer build or the
     * dialog's end stopped it (nothing is then written).
     */
    QCoro::Task<bool> rebuildPlan(int fromPerMille = 0);
    /** The preview's maps of the plan's first rows (line, name, details, isError, badge, tone); safe off the UI thread. */
    [[nodiscard]] static QVariantList buildPreviewRows(const ImportPlan& plan);

    QCoro::Task<> doAnalyze();
    /** A new plan for a changed update flag, the assistant busy meanwhile. */
    QCoro::Task<> doReplan();
    QCoro::Task<> doRun();
    QCoro::Task<> doPick();

    /** An ApiException's message, else "Erreur {statusCode}"; "Erreur inconnue" for anything else. */
    [[nodiscard]] static QString apiError(std::exception_ptr error);
    /** "12 o", "1.5 Ko", "2.0 Mo". */
    [[nodiscard]] static QString sizeText(qint64 bytes);
    /** The field's label in the preview's badges (the key itself when it has none). */
    [[nodiscard]] static QString fieldLabel(const QString& key);

Q_SIGNALS:
    void changed();
    void readProgressChanged();

private:
    /** The dialog is still on the screen (no dialog in tests: this state alive). */
    [[nodiscard]] bool onScreen() const;
    void setProgress(double progress);
    /** Starts showing the progress of a step off the UI thread from 0. */
    void beginProgress();
    /** Stops the plan being built, if any: its thread ends early and its plan is dropped. */
    void stopPlan();
    /** Lets the plan go, freed off the UI thread. */
    void dropPlan();
    /** The analysis stopped without an outcome to show (the session ended). */
    void endBusy();
    void addLine(const ImportRow& row, const QString& status, const QString& detail);
    /** True when the failure was a 401 (the session is then expired through the context's report). */
    bool expireOn401(std::exception_ptr error);

    PartyKind m_kind;
    QList<Customer> m_customers;
    QList<Supplier> m_suppliers;
    QPointer<ZvOverlayRequest> m_request;
    bool m_hadRequest = false;

    Step m_step = Select;
    std::optional<QString> m_fileName;
    qint64 m_fileSize = 0;
    std::optional<QByteArray> m_bytes;
    std::optional<QString> m_errorText;
    bool m_busy = false;
    double m_readProgress = 0;
    std::shared_ptr<std::atomic<int>> m_readPerMille;
    QTimer m_progressTimer;
    std::shared_ptr<std::atomic<bool>> m_planStop; // the stop flag of the plan being built
    bool m_updateExisting = true;
    SheetTable m_table;
    std::optional<ImportPlan> m_plan;
    ZvRowsModel* m_previewRows = new ZvRowsModel({ "line", "name", "details", "isError", "badge", "tone" }, "line", this);
    std::optional<ImportLookups> m_lookups;
    int m_processed = 0;
    int m_total = 0;
    int m_created = 0;
    int m_updated = 0;
    QList<ImportReportLine> m_report;
};

/** What the import assistant needs of the page that opens it. */
struct PartyImportContext {
    /** The opening page's context, handed to the assistant's state (its file dialogs are the context's). */
    PageContext* pageContext = nullptr;
    QPointer<QObject> page;
};

/**
 * Opens the import assistant for customers or suppliers, matched against the given parties: true
 * when it closed after at least one creation or update (the list then reloads), false when it
 * closed without a write, nothing when it was dismissed before any write.
 */
QCoro::Task<std::optional<bool>> showPartyImportModal(
    PartyImportContext context, PartyKind kind, QList<Customer> customers = {}, QList<Supplier> suppliers = {});
