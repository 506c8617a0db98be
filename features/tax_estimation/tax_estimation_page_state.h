#pragma once

#include "app/pages/schedule/schedule_list_state.h"
#include "data/models/income_category.h"
#include "data/models/income_folder.h"
#include "data/models/tax_estimation.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The tax estimations page: the yearly estimations as listed, with the full record of the first twenty shown in
 * place of their rows, filtered by search, status and year, sorted and paged in memory; this year's key figures;
 * the income folders; and the actions that open the wizard, a detail, a folder or the folder form.
 */
class TaxEstimationPageState : public ScheduleListState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString statusFilter READ statusFilter NOTIFY changed)
    /** The year filter, 0 for all years. */
    Q_PROPERTY(int yearFilter READ yearFilter NOTIFY changed)
    /** { estimatedTax, remainingTax, monthlyProvision, paidCount, overdueCount, year }; the four figures null while the list is not read. */
    Q_PROPERTY(QVariantMap kpis READ kpis NOTIFY changed)
    Q_PROPERTY(QVariantList folders READ foldersValue NOTIFY foldersChanged)
    Q_PROPERTY(bool foldersLoading READ foldersLoading NOTIFY foldersChanged)
    Q_PROPERTY(QString foldersError READ foldersError NOTIFY foldersChanged)
    Q_PROPERTY(bool hasFoldersError READ hasFoldersError NOTIFY foldersChanged)

public:
    /** The estimations whose full record is fetched after each load. */
    static constexpr int kTaxDetailFetches = 20;

    explicit TaxEstimationPageState(QObject* parent = nullptr);
    ~TaxEstimationPageState() override;

    [[nodiscard]] const QString& statusFilter() const { return m_status; }
    [[nodiscard]] int yearFilter() const { return m_year.value_or(0); }
    [[nodiscard]] QString emptyMessage() const override;
    [[nodiscard]] QVariantMap kpis() const { return kpisOn(QDate::currentDate()); }
    [[nodiscard]] QVariantMap kpisOn(const QDate& today) const;
    [[nodiscard]] QVariantList foldersValue() const;
    [[nodiscard]] const QList<IncomeCategory>& folders() const { return m_folders; }
    [[nodiscard]] bool foldersLoading() const { return m_foldersLoading; }
    [[nodiscard]] QString foldersError() const { return m_foldersError.value_or(QString()); }
    [[nodiscard]] bool hasFoldersError() const { return m_foldersError.has_value(); }
    [[nodiscard]] bool hasDetail(qint64 id) const { return m_records.details.contains(id); }
    [[nodiscard]] int listedCount() const { return int(m_records.listed.size()); }

    /** The row of an estimation: its full record once fetched, else as listed. */
    [[nodiscard]] TaxEstimation row(const TaxEstimation& estimation) const { return m_records.merged(estimation); }
    [[nodiscard]] QList<TaxEstimation> filtered() const { return m_records.pick(order(), 0, order().size()); }
    [[nodiscard]] QList<TaxEstimation> pageRows() const;

    Q_INVOKABLE void setStatusFilter(const QString& status);
    /** 0 or less clears the filter. */
    Q_INVOKABLE void setYearFilter(int year);
    Q_INVOKABLE void loadFolders();
    QCoro::Task<> loadFoldersTask();
    /** The folders section's retry: the spinner again, then the load. */
    Q_INVOKABLE void retryFolders();
    void requestCreate() override;
    Q_INVOKABLE void requestOpen(qint64 id);
    Q_INVOKABLE void requestDelete(qint64 id);
    Q_INVOKABLE void openFolder(qint64 folderId);
    /** A folder's form; a negative id for a new folder. */
    Q_INVOKABLE void editFolder(qint64 folderId);
    /** The income documents section read a document. */
    void onIngested(const IncomeDocIngestResult& result);
    Q_INVOKABLE void onIngestedValue(const QVariant& result) { onIngested(result.value<IncomeDocIngestResult>()); }

    QCoro::Task<> openTask(TaxEstimation estimation);
    QCoro::Task<> deleteTask(TaxEstimation estimation);
    QCoro::Task<> openFolderTask(IncomeCategory folder);
    QCoro::Task<> editFolderTask(std::optional<IncomeCategory> folder);

Q_SIGNALS:
    void foldersChanged();
    /** A folder load ended (applied, failed or dropped as stale). */
    void foldersLoaded();
    void createRequested();
    void openRequested(qint64 id);

protected:
    void contextReady() override;
    QCoro::Task<Apply> readList() override;
    QCoro::Task<Apply> readDetail(qint64 id) override;
    [[nodiscard]] QList<qint64> detailIds() const override { return m_records.firstIds(kTaxDetailFetches); }
    [[nodiscard]] QList<int> computeOrder() const override;
    void showRows(ZvRowsModel* model, qsizetype from, qsizetype to) const override;
    [[nodiscard]] QString loadFailureText() const override;

private:
    QCoro::Task<> createTask();

    ScheduleRecords<TaxEstimation> m_records;
    QList<IncomeCategory> m_folders;
    bool m_foldersLoading = true;
    std::optional<QString> m_foldersError;
    quint64 m_foldersGeneration = 0;
    QString m_status;
    std::optional<int> m_year;
    bool m_foldersStarted = false;
};

/** The question before an estimation is deleted: true only when confirmed. */
QCoro::Task<bool> confirmTaxEstimationDeletion(QPointer<PageContext> context, TaxEstimation estimation);
/** Deletes the estimation (the backend's acknowledgement). */
QCoro::Task<ApiAck> deleteTaxEstimation(Repositories* repositories, qint64 id);
