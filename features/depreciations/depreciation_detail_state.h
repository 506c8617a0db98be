#pragma once

#include "app/pages/page_state.h"
#include "data/models/depreciation.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The detail of one asset: the row's figures at once, the fresh record and its yearly schedule once loaded, the
 * progress and net book value worked out exactly, and the confirmed deletion. `deleted` tells the opener to reload.
 */
class DepreciationDetailState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant depreciation READ rowValue WRITE setRowValue NOTIFY changed)
    Q_PROPERTY(QString pageCurrency READ pageCurrency WRITE setPageCurrency NOTIFY changed)
    /** The fresh record once loaded, else the row. */
    Q_PROPERTY(Depreciation shown READ shown NOTIFY changed)
    Q_PROPERTY(QString currency READ currency NOTIFY changed)
    Q_PROPERTY(int progressPercent READ progressPercent NOTIFY changed)
    Q_PROPERTY(double netBookValue READ netBookValue NOTIFY changed)
    /** [{ year, amount, cumulative, remaining, percent }] */
    Q_PROPERTY(QVariantList schedule READ scheduleValue NOTIFY changed)
    Q_PROPERTY(QString documentLink READ documentLink NOTIFY changed)
    Q_PROPERTY(bool deleted READ deleted NOTIFY changed)

public:
    explicit DepreciationDetailState(QObject* parent = nullptr);

    [[nodiscard]] QVariant rowValue() const { return QVariant::fromValue(m_row); }
    void setRowValue(const QVariant& value);
    void setRow(Depreciation row) { m_row = std::move(row); }
    [[nodiscard]] const QString& pageCurrency() const { return m_pageCurrency; }
    void setPageCurrency(const QString& currency);
    [[nodiscard]] Depreciation shown() const { return m_detail ? m_detail->depreciation : m_row; }
    [[nodiscard]] QString currency() const { return m_detail ? m_detail->currency : m_pageCurrency; }
    [[nodiscard]] int progressPercent() const { return progressOf(shown()); }
    [[nodiscard]] double netBookValue() const { return netBookValueOf(shown()); }
    [[nodiscard]] QVariantList scheduleValue() const;
    /** The source document's number, else "#" and its id; empty without a source document. */
    [[nodiscard]] QString documentLink() const;
    [[nodiscard]] bool deleted() const { return m_deleted; }

    /** total depreciated / (cost − residual) × 100, rounded half away from zero, 0..100; the asset's own percent without a base. */
    [[nodiscard]] static int progressOf(const Depreciation& asset);
    /** cost − total depreciated, 0 below 0, exact. */
    [[nodiscard]] static double netBookValueOf(const Depreciation& asset);
    /** A schedule row's percent of the base: rounded, not clamped; 0 without a base. */
    [[nodiscard]] static int rowPercentOf(const Depreciation& asset, const DepreciationScheduleRow& row);

    Q_INVOKABLE void load();
    QCoro::Task<> loadTask();
    /** Asks, then deletes; `deleted` once done. */
    Q_INVOKABLE void requestDelete();
    QCoro::Task<> deleteTask();
    /** The source document's page; the view closes the modal first. */
    Q_INVOKABLE void openDocument();

Q_SIGNALS:
    void changed();
    void loaded();
    /** The asset was deleted: the modal closes with true. */
    void finished(bool deleted);

protected:
    /** The first load (once), the row set. */
    void contextReady() override;

private:
    Depreciation m_row;
    QString m_pageCurrency = QStringLiteral("€");
    std::optional<DepreciationDetail> m_detail;
    bool m_deleted = false;
};

/** Opens the detail of an asset through the context (none without one): true once it was deleted. */
QCoro::Task<bool> showDepreciationDetailModal(QPointer<PageContext> context, QString currency, Depreciation asset);
