#pragma once

#include "app/formats/zv_formats.h"
#include "app/pages/loaded_for.h"
#include "app/pages/paged_list_state.h"
#include "route_sheet_draft.h"
#include "route_sheets_service.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <memory>
#include <optional>

class SaveFileDialog;
#include "ui/components/data_table/zv_rows_model.h"

/**
 * The route sheets page ("/route-sheets", "…/create", "…/:id/edit"): the filters, the key figures, the chart's series,
 * the paged trips and linked documents, deletion and the export. Every load carries a generation: only the newest
 * load's answer is shown. The deep link (create, edit) is acted on once, after the first successful load.
 */
class RouteSheetsPageState : public PagedListState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool create READ create WRITE setCreate NOTIFY changed)
    Q_PROPERTY(int editId READ editId WRITE setEditId NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool exporting READ exporting NOTIFY changed)
    Q_PROPERTY(int dataVersion READ dataVersion NOTIFY changed)
    Q_PROPERTY(int period READ period NOTIFY changed)
    Q_PROPERTY(bool hasRange READ hasRange NOTIFY changed)
    Q_PROPERTY(QDate rangeFrom READ rangeFrom NOTIFY changed)
    Q_PROPERTY(QDate rangeTo READ rangeTo NOTIFY changed)
    Q_PROPERTY(QString search READ search NOTIFY changed)
    Q_PROPERTY(QString partyKey READ partyKey NOTIFY changed)
    Q_PROPERTY(int documentsPage READ documentsPage NOTIFY changed)
    Q_PROPERTY(int tripsTotal READ tripsTotal NOTIFY changed)
    Q_PROPERTY(int tripsPerPage READ tripsPerPage NOTIFY changed)
    Q_PROPERTY(int documentsTotal READ documentsTotal NOTIFY changed)
    Q_PROPERTY(int documentsPerPage READ documentsPerPage NOTIFY changed)
    Q_PROPERTY(bool showDocumentsPagination READ showDocumentsPagination NOTIFY changed)
    Q_PROPERTY(QVariantList partyOptions READ partyOptions NOTIFY changed)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY changed)
    Q_PROPERTY(QString tripsCountText READ tripsCountText NOTIFY changed)
    Q_PROPERTY(double totalDistance READ totalDistance NOTIFY changed)
    Q_PROPERTY(int tripsThisMonth READ tripsThisMonth NOTIFY changed)
    Q_PROPERTY(double totalAllowance READ totalAllowanceValue NOTIFY changed)
    /** Whether the kilometre rate was read (the allowances are not read without it) and the month's trips counted. */
    Q_PROPERTY(bool rateRead READ rateRead NOTIFY changed)
    Q_PROPERTY(bool tripsRead READ tripsRead NOTIFY changed)
    Q_PROPERTY(double averageMonthly READ averageMonthly NOTIFY changed)
    Q_PROPERTY(double documentsDistance READ documentsDistance NOTIFY changed)
    Q_PROPERTY(QString distanceSubtitle READ distanceSubtitle NOTIFY changed)
    Q_PROPERTY(QString tripsSubtitle READ tripsSubtitle NOTIFY changed)
    Q_PROPERTY(QString documentsSubtitle READ documentsSubtitle NOTIFY changed)
    Q_PROPERTY(QString rateLabel READ rateLabel NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(double rate READ rateValue NOTIFY changed)
    Q_PROPERTY(ZvRowsModel* trips READ trips CONSTANT)
    Q_PROPERTY(ZvRowsModel* documents READ documents CONSTANT)

public:
    enum Period { All, ThisMonth, LastMonth, ThisYear, Custom };
    Q_ENUM(Period)

    explicit RouteSheetsPageState(QObject* parent = nullptr);
    ~RouteSheetsPageState() override;

    [[nodiscard]] bool create() const { return m_create; }
    void setCreate(bool create);
    [[nodiscard]] int editId() const { return m_editId; }
    void setEditId(int id);
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] bool exporting() const { return m_exporting; }
    [[nodiscard]] int dataVersion() const { return m_dataVersion; }
    [[nodiscard]] int period() const { return m_period; }
    [[nodiscard]] bool hasRange() const { return m_from.has_value(); }
    [[nodiscard]] QDate rangeFrom() const { return m_from.value_or(QDate()); }
    [[nodiscard]] QDate rangeTo() const { return m_to.value_or(QDate()); }
    [[nodiscard]] const QString& search() const { return m_search; }
    [[nodiscard]] const QString& partyKey() const { return m_partyKey; }
    /** The trips over all pages, as the backend counts them. */
    [[nodiscard]] int total() const override { return tripsTotal(); }
    [[nodiscard]] int documentsPage() const { return m_documentsPage; }
    [[nodiscard]] int tripsTotal() const;
    [[nodiscard]] int tripsPerPage() const;
    [[nodiscard]] int documentsTotal() const;
    [[nodiscard]] int documentsPerPage() const;
    [[nodiscard]] bool showDocumentsPagination() const { return documentsPerPage() < documentsTotal(); }
    [[nodiscard]] QVariantList partyOptions() const;
    [[nodiscard]] QString emptyMessage() const;
    [[nodiscard]] QString tripsCountText() const;
    [[nodiscard]] double totalDistance() const;
    /** The month's trips as the backend counts them for the month's range (with the party and search filters). */
    [[nodiscard]] int tripsThisMonth() const { return m_tripsThisMonth; }
    [[nodiscard]] bool rateRead() const { return m_rateRead; }
    [[nodiscard]] bool tripsRead() const { return m_tripsRead; }
    [[nodiscard]] Decimal totalAllowance() const;
    [[nodiscard]] double totalAllowanceValue() const { return totalAllowance().toDouble(); }
    [[nodiscard]] double averageMonthly() const;
    [[nodiscard]] double documentsDistance() const;
    [[nodiscard]] QString distanceSubtitle() const;
    [[nodiscard]] QString tripsSubtitle() const;
    [[nodiscard]] QString documentsSubtitle() const;
    /** "0,427 €/km"; "— €/km" while the rate or the sheets were not read, never a rate of 0. */
    [[nodiscard]] QString rateLabel() const;
    [[nodiscard]] const QString& symbol() const { return m_rate.symbol; }
    [[nodiscard]] double rateValue() const { return m_rate.rate; }
    [[nodiscard]] ZvRowsModel* trips() const { return m_trips; }
    [[nodiscard]] ZvRowsModel* documents() const { return m_documents; }
    [[nodiscard]] const std::optional<RouteSheetsIndex>& index() const { return m_index; }
    [[nodiscard]] const KmRateInfo& rateInfo() const { return m_rate; }
    /** The series the chart shows: the backend's, else the one of the loaded rows. */
    [[nodiscard]] RouteSeries series() const;
    [[nodiscard]] std::optional<qint64> filterCustomerId() const;
    [[nodiscard]] std::optional<qint64> filterSupplierId() const;
    /** The range of a period chip on `today`. */
    [[nodiscard]] static std::optional<std::pair<QDate, QDate>> periodRange(Period period, QDate today);
    /** "cahier_route_yyyyMMdd_HHmmss". */
    [[nodiscard]] static QString exportStem(const QDateTime& now);

    /** The form opener (tests): given the trip and the duplicate flag, the form's result. */
    using FormOpener = std::function<QCoro::Task<std::optional<bool>>(std::optional<RouteSheetEntry>, bool)>;
    void setFormOpener(FormOpener opener) { m_formOpener = std::move(opener); }

    Q_INVOKABLE void load(bool initial = false);
    Q_INVOKABLE void retry() { load(true); }
    Q_INVOKABLE void setPeriod(int period);
    /** The header's range: invalid dates clear it. */
    Q_INVOKABLE void setRange(const QDate& from, const QDate& to);
    Q_INVOKABLE void setSearch(const QString& text);
    Q_INVOKABLE void setPartyKey(const QString& key);
    Q_INVOKABLE void setDocumentsPage(int page);
    Q_INVOKABLE void add();
    Q_INVOKABLE void edit(qint64 id);
    Q_INVOKABLE void duplicate(qint64 id);
    Q_INVOKABLE void remove(qint64 id);
    Q_INVOKABLE void exportAs(const QString& format);
    Q_INVOKABLE void openDocument(qint64 id);
    /** The chart's points of a range ("thisMonth", "month", "year"): {keys, values}. */
    Q_INVOKABLE QVariantMap chartData(const QString& range) const;
    Q_INVOKABLE QString kmText(double km) const { return fmtDecimal(km, 0); }
    Q_INVOKABLE QString amountText(double km) const { return fmtAmount(routeAllowance(km, m_rate.rate), m_rate.symbol); }
    Q_INVOKABLE QString fmtKmText(double km) const { return fmtKm(km); }
    Q_INVOKABLE QString wholeText(double value) const { return fmtDecimal(value, 0); }
    /** An amount rounded to a whole number as money is written, with the shop's symbol: "1 235 €". */
    Q_INVOKABLE QString wholeAmountText(double value) const { return ZvFormats::moneyInt(value, m_rate.symbol); }

    QCoro::Task<> loadTask(bool initial);
    QCoro::Task<> removeTask(qint64 id);
    QCoro::Task<> exportTask(QString format);
    QCoro::Task<> openForm(std::optional<RouteSheetEntry> entry, bool duplicate, bool thenGoToIndex);

Q_SIGNALS:
    void changed();
    /** A load ended (rows replaced or error set); not raised for a dropped answer or a 401. */
    void loaded();
    /** A form opened by the page closed (its result). */
    void formClosed(bool saved);
    void exported();
    void removed();

protected:
    void contextReady() override;

private:
    void start();
    void resetPagesAndLoad();
    /** The trips' new page or page size: the backend's page. */
    void pageMoved() override { load(); }
    QCoro::Task<> rateTask(Guard guard);
    QCoro::Task<> monthCountTask(Guard guard, RouteSheetsQuery query);
    void handleDeepLink();
    /** False once the page holding this state has left the window (its item is being torn down). */
    [[nodiscard]] bool pageShown() const;
    [[nodiscard]] std::optional<RouteSheetEntry> tripById(qint64 id) const;
    [[nodiscard]] RouteSheetsService& service();
    [[nodiscard]] RouteSheetsQuery query() const;

    std::unique_ptr<RouteSheetsService> m_service;
    ZvRowsModel* m_trips;
    ZvRowsModel* m_documents;
    FormOpener m_formOpener;
    std::optional<RouteSheetsIndex> m_index;
    /** The criteria the index shown was read for. */
    LoadedFor<RouteSheetsQuery> m_shownFor;
    KmRateInfo m_rate;
    bool m_create = false;
    int m_editId = -1;
    bool m_started = false;
    bool m_busy = false;
    bool m_exporting = false;
    int m_dataVersion = 0;
    int m_period = All;
    std::optional<QDate> m_from;
    std::optional<QDate> m_to;
    QString m_search;
    QString m_partyKey;
    int m_documentsPage = 1;
    int m_tripsThisMonth = 0;
    bool m_tripsRead = false;
    bool m_rateRead = false;
    bool m_deepLinkHandled = false;
};
