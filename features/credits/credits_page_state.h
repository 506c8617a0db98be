#pragma once

#include "app/pages/schedule/schedule_list_state.h"
#include "data/models/credit.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The credits page ("/credits"): the credits of one direction with the type and status filters (sent to the
 * backend), the lender filter and the search (in memory), on the financing list's loading, paging and full-record
 * reads.
 */
class CreditsPageState : public ScheduleListState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString direction READ direction NOTIFY changed)
    Q_PROPERTY(int directionTab READ directionTab NOTIFY changed)
    Q_PROPERTY(QString typeFilter READ typeFilter NOTIFY changed)
    Q_PROPERTY(int typeTab READ typeTab NOTIFY changed)
    Q_PROPERTY(QString statusFilter READ statusFilter NOTIFY changed)
    Q_PROPERTY(QString lenderFilter READ lenderFilterText NOTIFY changed)
    Q_PROPERTY(CreditStats stats READ stats NOTIFY changed)
    Q_PROPERTY(QStringList lenders READ lenders NOTIFY changed)

public:
    explicit CreditsPageState(QObject* parent = nullptr);
    ~CreditsPageState() override;

    [[nodiscard]] const QString& direction() const { return m_direction; }
    [[nodiscard]] int directionTab() const { return m_direction == QLatin1String("granted") ? 1 : 0; }
    [[nodiscard]] const QString& typeFilter() const { return m_type; }
    [[nodiscard]] int typeTab() const;
    [[nodiscard]] const QString& statusFilter() const { return m_status; }
    [[nodiscard]] QString lenderFilterText() const { return m_lender.value_or(QString()); }
    [[nodiscard]] const CreditStats& stats() const { return m_stats; }
    [[nodiscard]] QStringList lenders() const;
    [[nodiscard]] QString emptyMessage() const override;

    /** The credit of the list, or its full record once fetched. */
    [[nodiscard]] Credit row(const Credit& credit) const { return m_records.merged(credit); }
    /** The merged rows that pass the lender filter and the search, sorted. */
    [[nodiscard]] QList<Credit> filtered() const { return m_records.pick(order(), 0, order().size()); }
    /** The slice of `filtered` on the current page. */
    [[nodiscard]] QList<Credit> pageRows() const;

    Q_INVOKABLE void selectDirectionTab(int index);
    Q_INVOKABLE void selectTypeTab(int index);
    Q_INVOKABLE void setStatusFilter(const QString& status);
    Q_INVOKABLE void setLenderFilter(const QString& lender);
    /** The tour's direction switch: "borrowed" or "granted", when it differs from the current one. */
    Q_INVOKABLE void demoSetDirection(const QString& direction);
    /** An info toast: the label, " : ", the web-only text and ".". */
    Q_INVOKABLE void webOnly(const QString& label);

    /** The second line of the "Mensualité" cell: paid/not cancelled with the detail, else "-/count". */
    Q_INVOKABLE static QString installmentsText(const QVariant& credit);
    /** The mobile card's count: paid instalments, "/", the live ones (not cancelled) with the detail, else the count. */
    Q_INVOKABLE static QString repaidText(const QVariant& credit);
    /** The page asks for the credit wizard or a credit's detail. */
    void requestCreate() override;
    Q_INVOKABLE void requestOpen(qint64 id);
    /** The next due cell: { hasDate, date, overdue, hasCandidate, amount }. */
    Q_INVOKABLE static QVariantMap nextDue(const QVariant& credit);
    [[nodiscard]] static QVariantMap nextDueOf(const Credit& credit, const QDateTime& now);

Q_SIGNALS:
    /** The page asks for the credit wizard (with the direction) or the detail of a credit. */
    void createRequested(const QString& direction);
    void openRequested(const QVariant& credit);

protected:
    QCoro::Task<Apply> readList() override;
    QCoro::Task<Apply> readDetail(qint64 id) override;
    [[nodiscard]] QList<qint64> detailIds() const override { return m_records.firstIds(kDetailFetches); }
    [[nodiscard]] QList<int> computeOrder() const override;
    void showRows(ZvRowsModel* model, qsizetype from, qsizetype to) const override;
    [[nodiscard]] QString loadFailureText() const override;

private:
    QCoro::Task<> createTask(QString direction);
    QCoro::Task<> openTask(Credit credit);
    /** The lower-case texts the search looks in, one per loaded credit. */
    void rebuildHaystack(int index);

    ScheduleRecords<Credit> m_records;
    QStringList m_haystack;
    CreditStats m_stats;
    QString m_direction = QStringLiteral("borrowed");
    QString m_type;
    QString m_status;
    std::optional<QString> m_lender;
};
