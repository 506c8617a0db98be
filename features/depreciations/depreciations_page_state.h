#pragma once

#include "app/pages/paged_list_state.h"
#include "data/models/depreciation.h"
#include "depreciation_wizard_state.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class QNetworkAccessManager;

/**
 * The depreciations page ("/depreciations", "/depreciations/create"): one list of the shop's assets with its
 * counters, filtered by status, category and search at the backend and by acquisition year and paged here; the
 * wizard (also from a detected purchase), the detail and the source document's preview, PDF and page.
 */
class DepreciationsPageState : public PagedListState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int revealGeneration READ revealGeneration NOTIFY changed)
    Q_PROPERTY(QString currency READ currency NOTIFY changed)
    Q_PROPERTY(DepreciationStats stats READ stats NOTIFY changed)
    Q_PROPERTY(QString search READ search NOTIFY changed)
    Q_PROPERTY(QVariant status READ statusValue NOTIFY changed)
    Q_PROPERTY(QVariant category READ categoryValue NOTIFY changed)
    Q_PROPERTY(QVariant year READ yearValue NOTIFY changed)
    Q_PROPERTY(bool filtered READ filtered NOTIFY changed)
    /** [{ value, label }]: next year down to ten years back. */
    Q_PROPERTY(QVariantList yearItems READ yearItems CONSTANT)
    Q_PROPERTY(ZvRowsModel* rows READ rowModel CONSTANT)

public:
    explicit DepreciationsPageState(QObject* parent = nullptr);
    ~DepreciationsPageState() override;

    [[nodiscard]] int revealGeneration() const { return m_revealGeneration; }
    [[nodiscard]] QString currency() const { return m_feed ? m_feed->currency : QStringLiteral("€"); }
    [[nodiscard]] DepreciationStats stats() const { return m_feed ? m_feed->stats : DepreciationStats {}; }
    [[nodiscard]] const QString& search() const { return m_search; }
    [[nodiscard]] QVariant statusValue() const { return m_status ? QVariant(*m_status) : QVariant(); }
    [[nodiscard]] QVariant categoryValue() const { return m_category ? QVariant(*m_category) : QVariant(); }
    [[nodiscard]] QVariant yearValue() const { return m_year ? QVariant(*m_year) : QVariant(); }
    /** The rows after the year filter. */
    [[nodiscard]] int total() const override { return int(m_rows.size()); }
    [[nodiscard]] bool filtered() const;
    [[nodiscard]] QVariantList yearItems() const;
    [[nodiscard]] ZvRowsModel* rowModel() const { return m_model; }
    [[nodiscard]] const QList<Depreciation>& rows() const { return m_rows; }
    /** The rows of the current page. */
    [[nodiscard]] QList<Depreciation> pageRows() const;
    /** The source documents of the listed assets that are active or completed. */
    [[nodiscard]] QSet<qint64> depreciatedDocIds() const;
    [[nodiscard]] static QSet<qint64> depreciatedDocIdsOf(const QList<Depreciation>& assets);
    /** The rows of a list that fall in `year` (all of them without one), in their order. */
    [[nodiscard]] static QList<Depreciation> rowsOfYear(const QList<Depreciation>& assets, std::optional<int> year);

    Q_INVOKABLE void load(bool initial = false);
    QCoro::Task<> loadTask(bool initial);
    Q_INVOKABLE void retry() { load(true); }
    Q_INVOKABLE void setSearch(const QString& text);
    Q_INVOKABLE void setStatusFilter(const QVariant& status);
    Q_INVOKABLE void setCategoryFilter(const QVariant& category);
    /** No request: the rows are filtered here. */
    Q_INVOKABLE void setYearFilter(const QVariant& year);

    Q_INVOKABLE void requestCreate();
    Q_INVOKABLE void requestDetect();
    Q_INVOKABLE void requestDetail(qint64 id);
    Q_INVOKABLE void openDocument(qint64 documentId);
    Q_INVOKABLE void previewDocument(qint64 documentId);
    Q_INVOKABLE void downloadDocument(qint64 documentId);

    // The flows, awaited by tests.
    QCoro::Task<> createTask(std::optional<DepreciationPrefill> prefill);
    QCoro::Task<> detectTask();
    QCoro::Task<> detailTask(Depreciation asset);
    /** The documents the wizard hides: from an unfiltered list when a filter is set (a filtered one misses some). */
    QCoro::Task<QSet<qint64>> excludedDocIds();
    /** The wizard's prefill of a detected purchase. */
    [[nodiscard]] static DepreciationPrefill prefillOf(const DepreciationSuggestion& suggestion);

Q_SIGNALS:
    void changed();
    void loaded();
    /** The page opens the wizard (with the documents it hides) or the detail; tests watch these. */
    void wizardRequested(const QVariantList& excluded, bool prefilled);
    void detailRequested(qint64 id);

protected:
    void contextReady() override;
    void createFromRoute() override { requestCreate(); }
    void pageMoved() override { refreshRows(); }

private:
    void refreshRows();
    QCoro::Task<> documentAction(qint64 documentId, bool download);

    ZvRowsModel* m_model;
    std::optional<DepreciationsFeed> m_feed;
    QList<Depreciation> m_rows;
    int m_revealGeneration = 0;
    QString m_search;
    std::optional<QString> m_status;
    std::optional<QString> m_category;
    std::optional<int> m_year;
    QNetworkAccessManager* m_network = nullptr;
};
