#pragma once

#include "app/pages/loaded_for.h"
#include "app/pages/page_state.h"
#include "core/files/save_file.h"
#include "data/models/stock.h"
#include "reports_shared.h"
#include "reports_snapshot.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The reports page ("/reports"): one snapshot of the period computed in the client (its VAT figures or the franchise
 * progress, the turnover series, the transactions by payment type, the VAT tables) then the amounts excluding VAT of
 * its documents; beside it the stock movements of the period and the stock at a chosen date; the CSV and stock exports.
 * The three loads run apart, each keeping only its newest answer.
 */
class ReportsPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool detailsLoading READ detailsLoading NOTIFY changed)
    Q_PROPERTY(bool hasSnapshot READ hasSnapshot NOTIFY changed)
    Q_PROPERTY(bool franchise READ franchise NOTIFY changed)
    Q_PROPERTY(bool partial READ partial NOTIFY changed)
    Q_PROPERTY(QDate rangeStart READ rangeStart NOTIFY changed)
    Q_PROPERTY(QDate rangeEnd READ rangeEnd NOTIFY changed)
    Q_PROPERTY(QString turnoverMode READ turnoverMode WRITE setTurnoverMode NOTIFY changed)
    Q_PROPERTY(QVariantMap series READ series NOTIFY changed)
    Q_PROPERTY(QVariantMap kpis READ kpis NOTIFY changed)
    Q_PROPERTY(QVariantList txRows READ txRows NOTIFY changed)
    Q_PROPERTY(QVariantList salesDocs READ salesDocs NOTIFY changed)
    Q_PROPERTY(QVariantList purchaseDocs READ purchaseDocs NOTIFY changed)
    Q_PROPERTY(QVariantMap vatTotals READ vatTotals NOTIFY changed)
    Q_PROPERTY(QVariantList movements READ movementsValue NOTIFY changed)
    Q_PROPERTY(bool hasMovements READ hasMovements NOTIFY changed)
    Q_PROPERTY(QVariantList snapshotRows READ snapshotRowsValue NOTIFY changed)
    Q_PROPERTY(bool hasSnapshotRows READ hasSnapshotRows NOTIFY changed)
    Q_PROPERTY(bool movementsLoading READ movementsLoading NOTIFY changed)
    Q_PROPERTY(bool snapshotLoading READ snapshotLoading NOTIFY changed)
    Q_PROPERTY(QString movementsError READ movementsError NOTIFY changed)
    Q_PROPERTY(QString snapshotError READ snapshotError NOTIFY changed)
    Q_PROPERTY(bool stockApiMissing READ stockApiMissing NOTIFY changed)
    Q_PROPERTY(QDate chosenSnapshotDate READ chosenSnapshotDate NOTIFY changed)
    Q_PROPERTY(QDate appliedSnapshotDate READ appliedSnapshotDate NOTIFY changed)

public:
    explicit ReportsPageState(QObject* parent = nullptr);

    [[nodiscard]] bool detailsLoading() const { return m_detailsLoading; }
    [[nodiscard]] bool hasSnapshot() const { return bool(m_snapshot); }
    [[nodiscard]] bool franchise() const { return m_snapshot && m_snapshot->franchise; }
    [[nodiscard]] bool partial() const { return m_snapshot && m_snapshot->partial; }
    [[nodiscard]] const ReportsSnapshotPtr& snapshot() const { return m_snapshot; }
    [[nodiscard]] QDate rangeStart() const { return m_from; }
    [[nodiscard]] QDate rangeEnd() const { return m_to; }
    [[nodiscard]] const QString& turnoverMode() const { return m_turnoverMode; }
    void setTurnoverMode(const QString& mode);
    /** The series shown: the days of this month ("thismonth"), the last five years ("year"), else the last 12 months. */
    [[nodiscard]] TurnoverSeries currentSeries() const;
    [[nodiscard]] QVariantMap series() const;
    [[nodiscard]] QVariantMap kpis() const;
    [[nodiscard]] QVariantList txRows() const;
    [[nodiscard]] QVariantList salesDocs() const;
    [[nodiscard]] QVariantList purchaseDocs() const;
    [[nodiscard]] QVariantMap vatTotals() const;
    [[nodiscard]] QVariantList movementsValue() const;
    [[nodiscard]] bool hasMovements() const { return m_movements.has_value(); }
    [[nodiscard]] QVariantList snapshotRowsValue() const;
    [[nodiscard]] bool hasSnapshotRows() const { return m_snapshotRows.has_value(); }
    [[nodiscard]] bool movementsLoading() const { return m_movementsLoading; }
    [[nodiscard]] bool snapshotLoading() const { return m_snapshotLoading; }
    [[nodiscard]] QString movementsError() const { return m_movementsError.value_or(QString()); }
    [[nodiscard]] QString snapshotError() const { return m_snapshotError.value_or(QString()); }
    [[nodiscard]] bool stockApiMissing() const { return m_stockApiMissing; }
    [[nodiscard]] QDate chosenSnapshotDate() const { return m_chosenSnapshot.date(); }
    [[nodiscard]] QDate appliedSnapshotDate() const { return m_appliedSnapshot.date(); }

    /** The period button's answer; an invalid range (its "all" choice) is 1 January 2020 to today. */
    Q_INVOKABLE void setRange(const QDate& first, const QDate& last);
    /** Back to this month, the "Mois" turnover, today's stock snapshot; reloads everything. */
    Q_INVOKABLE void reset();
    Q_INVOKABLE void retry();
    /** Reads the period's stock movements again (their error's "Réessayer"). */
    Q_INVOKABLE void retryMovements();
    Q_INVOKABLE void setSnapshotDate(const QDate& date);
    /** Loads the stock at the chosen date ("Appliquer"). */
    Q_INVOKABLE void applySnapshot();
    /** Saves one of the CSVs: "turnover", "transactions", "sales" or "purchases". */
    Q_INVOKABLE void exportCsv(const QString& kind);
    /** Downloads a stock report ("stock_moves" or "stock_snapshot") as "csv" or "pdf" and saves it. */
    Q_INVOKABLE void exportStock(const QString& kind, const QString& format);
    /** The icon of a payment type's label: {style: "solid"|"regular"|"brands", code}. */
    [[nodiscard]] static QVariantMap paymentIcon(const QString& label);

    /** The current month, 1st to last day, as of `today`. */
    [[nodiscard]] static std::pair<QDate, QDate> defaultRange(const QDate& today);
    /** The saved name of a stock report. */
    [[nodiscard]] static QString stockFileName(const QString& kind, const QString& format, const QDateTime& now, QDate from, QDate to, QDate applied);
    /** A report document's page ("/documents/<slug or invoices>/<token or id>"). */
    [[nodiscard]] static QString docPath(const ReportDoc& doc);
    /** The franchise progress in whole per cent, 0..100 (0 without a threshold). */
    [[nodiscard]] static int franchisePercent(double threshold, double turnover);

Q_SIGNALS:
    void changed();
    /** A report load ended (applied, failed or dropped). */
    void loaded();
    /** The detail pass ended or stopped. */
    void detailsLoaded();
    void movementsLoaded();
    void snapshotLoaded();
    /** An export ended (saved, cancelled or failed). */
    void exported();

protected:
    void contextReady() override;

private:
    QCoro::Task<> load();
    QCoro::Task<> loadMoves();
    /** Nothing read for the period shown stays: its snapshot and movements (a load for another period failed). */
    void forgetPeriod();
    QCoro::Task<> loadSnapshot();
    QCoro::Task<> saveCsv(ReportCsv csv);
    QCoro::Task<> stockExportTask(QString kind, QString format);
    [[nodiscard]] QVariantList docsValue(const QList<ReportDocPtr>& docs) const;

    using Period = std::pair<QDate, QDate>;
    QDate m_from;
    QDate m_to;
    ReportsSnapshotPtr m_snapshot;
    /** The period the snapshot was read for. */
    LoadedFor<Period> m_shownPeriod;
    bool m_detailsLoading = false;
    QString m_turnoverMode = QStringLiteral("month");
    QDateTime m_chosenSnapshot;
    QDateTime m_appliedSnapshot;
    std::optional<QList<StockMovement>> m_movements;
    std::optional<QList<StockSnapshotRow>> m_snapshotRows;
    bool m_movementsLoading = false;
    bool m_snapshotLoading = false;
    std::optional<QString> m_movementsError;
    std::optional<QString> m_snapshotError;
    bool m_stockApiMissing = false;
    quint64 m_movesGeneration = 0;
    quint64 m_snapshotGeneration = 0;
};
