#pragma once

#include "app/pages/page_state.h"
#include "data/models/credit.h"
#include "ui/components/data_table/zv_sort.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include "ui/components/data_table/zv_rows_model.h"

/**
 * The credits page ("/credits"): loads the credits of one direction with the type and status filters, then the
 * full records of the first 60 in parallel, each shown in place of its row as it lands; searches, filters by
 * lender, sorts and pages the merged rows in memory. Every load carries a generation: answers of an older load,
 * or arriving after the page left, are dropped.
 */
class CreditsPageState : public PageState, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool openCreate READ openCreate WRITE setOpenCreate NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString error READ errorText NOTIFY changed)
    Q_PROPERTY(QString direction READ direction NOTIFY changed)
    Q_PROPERTY(int directionTab READ directionTab NOTIFY changed)
    Q_PROPERTY(QString typeFilter READ typeFilter NOTIFY changed)
    Q_PROPERTY(int typeTab READ typeTab NOTIFY changed)
    Q_PROPERTY(QString statusFilter READ statusFilter NOTIFY changed)
    Q_PROPERTY(QString lenderFilter READ lenderFilterText NOTIFY changed)
    Q_PROPERTY(QString search READ search NOTIFY changed)
    Q_PROPERTY(ZvSort sort READ sort NOTIFY changed)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY changed)
    Q_PROPERTY(int perPage READ perPage WRITE setPerPage NOTIFY changed)
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(bool showPagination READ showPagination NOTIFY changed)
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(CreditStats stats READ stats NOTIFY changed)
    Q_PROPERTY(QStringList lenders READ lenders NOTIFY changed)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY changed)
    /** The merged rows of the current page (Credit values keyed by id). */
    Q_PROPERTY(ZvRowsModel* rows READ rowModel CONSTANT)

public:
    explicit CreditsPageState(QObject* parent = nullptr);
    ~CreditsPageState() override;

    void classBegin() override { }
    void componentComplete() override;

    /** The most credits whose full record is fetched after a load. */
    static constexpr int kDetailFetches = 60;

    [[nodiscard]] bool openCreate() const { return m_openCreate; }
    void setOpenCreate(bool open);
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool hasError() const { return m_error.has_value(); }
    [[nodiscard]] QString errorText() const { return m_error.value_or(QString()); }
    [[nodiscard]] const QString& direction() const { return m_direction; }
    [[nodiscard]] int directionTab() const { return m_direction == QLatin1String("granted") ? 1 : 0; }
    [[nodiscard]] const QString& typeFilter() const { return m_type; }
    [[nodiscard]] int typeTab() const;
    [[nodiscard]] const QString& statusFilter() const { return m_status; }
    [[nodiscard]] QString lenderFilterText() const { return m_lender.value_or(QString()); }
    [[nodiscard]] const QString& search() const { return m_search; }
    [[nodiscard]] ZvSort sort() const { return m_sort; }
    [[nodiscard]] int page() const { return m_page; }
    [[nodiscard]] int perPage() const { return m_perPage; }
    [[nodiscard]] int total() const { return int(m_order.size()); }
    [[nodiscard]] bool showPagination() const { return total() > 25; }
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] const CreditStats& stats() const { return m_stats; }
    [[nodiscard]] QStringList lenders() const;
    [[nodiscard]] QString emptyMessage() const;
    [[nodiscard]] ZvRowsModel* rowModel() const { return m_rows; }

    /** The credit of the list, or its full record once fetched. */
    [[nodiscard]] Credit row(const Credit& credit) const;
    /** The merged rows that pass the lender filter and the search, sorted. */
    [[nodiscard]] QList<Credit> filtered() const;
    /** The slice of `filtered` on the current page. */
    [[nodiscard]] QList<Credit> pageRows() const;
    [[nodiscard]] int loadCount() const { return m_loadCount; }

    void setPage(int page);
    void setPerPage(int perPage);
    /** Loads the list; `initial` shows the skeletons (first load, retry, direction change), else the rows stay. */
    Q_INVOKABLE void load(bool initial = false);
    QCoro::Task<> loadTask(bool initial);
    Q_INVOKABLE void retry() { load(true); }
    Q_INVOKABLE void selectDirectionTab(int index);
    Q_INVOKABLE void selectTypeTab(int index);
    Q_INVOKABLE void setStatusFilter(const QString& status);
    Q_INVOKABLE void setLenderFilter(const QString& lender);
    Q_INVOKABLE void setSearch(const QString& text);
    Q_INVOKABLE void setSort(const QString& key, bool ascending);
    /** The tour's direction switch: "borrowed" or "granted", when it differs from the current one. */
    Q_INVOKABLE void demoSetDirection(const QString& direction);
    /** An info toast: the label, " : ", the web-only text and ".". */
    Q_INVOKABLE void webOnly(const QString& label);

    /** The second line of the "Mensualité" cell: paid/not cancelled with the detail, else "-/count". */
    Q_INVOKABLE static QString installmentsText(const QVariant& credit);
    /** The mobile card's count: paid instalments, "/", the live ones (not cancelled) with the detail, else the count. */
    Q_INVOKABLE static QString repaidText(const QVariant& credit);
    /** The page asks for the credit wizard or a credit's detail. */
    Q_INVOKABLE void requestCreate();
    Q_INVOKABLE void requestOpen(qint64 id);
    /** The next due cell: { hasDate, date, overdue, hasCandidate, amount }. */
    Q_INVOKABLE static QVariantMap nextDue(const QVariant& credit);
    [[nodiscard]] static QVariantMap nextDueOf(const Credit& credit, const QDateTime& now);
    /** The status pill's tone. */
    Q_INVOKABLE static QVariantMap statusTone(const QString& status);
    Q_INVOKABLE static QString statusLabel(const QVariant& status);

Q_SIGNALS:
    void changed();
    /** A load ended (rows replaced or error set); not raised for a dropped answer or a 401. */
    void loaded();
    /** A detail answer was stored. */
    void detailArrived(qint64 id);
    /** The page asks for the credit wizard (with the direction) or the detail of a credit. */
    void createRequested(const QString& direction);
    void openRequested(const QVariant& credit);

private:
    QCoro::Task<> fetchDetail(qint64 id, Guard guard);
    QCoro::Task<> createTask(QString direction);
    QCoro::Task<> openTask(Credit credit);
    /** Refilters and sorts the rows (unless only the page moved), then refreshes the page's model. */
    void refreshRows(bool refilter = true);
    [[nodiscard]] const Credit& mergedAt(int index) const;
    /** The lower-case texts the search looks in, one per loaded credit. */
    void rebuildHaystack(int index);
    [[nodiscard]] QList<int> computeOrder() const;

    ZvRowsModel* m_rows;
    bool m_openCreate = false;
    bool m_started = false;
    bool m_loading = true;
    std::optional<QString> m_error;
    QList<Credit> m_credits;
    QList<int> m_order; // indices into m_credits: the filtered rows, sorted
    QStringList m_haystack;
    CreditStats m_stats;
    QHash<qint64, Credit> m_details;
    QString m_direction = QStringLiteral("borrowed");
    QString m_type;
    QString m_status;
    std::optional<QString> m_lender;
    QString m_search;
    ZvSort m_sort;
    int m_page = 1;
    int m_perPage = 25;
    int m_revision = 0;
    int m_loadCount = 0;
};
