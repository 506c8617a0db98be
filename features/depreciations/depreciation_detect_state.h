#pragma once

#include "app/pages/page_state.h"
#include "data/models/depreciation.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

/**
 * The detection of purchases to depreciate: loads what the backend proposes, filters it by category chip and text,
 * counts and totals the kept ones exactly, and says which was picked. Any failure reads "Erreur réseau, réessayez."
 * with a retry; a 401 also ends the session.
 */
class DepreciationDetectState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QString currency READ currency WRITE setCurrency NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY changed)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    /** The suggestions kept, as DepreciationSuggestion values. */
    Q_PROPERTY(QVariantList visible READ visibleValues NOTIFY changed)
    /** "{count} · {sum}" of the kept suggestions; empty when none is kept. */
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    /** [{ key, label, icon, selected }]: "Tous (n)", then each known category that has suggestions; empty without any. */
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)

public:
    explicit DepreciationDetectState(QObject* parent = nullptr);

    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] const QString& currency() const { return m_currency; }
    void setCurrency(const QString& currency);
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] const QString& filter() const { return m_filter; }
    void setFilter(const QString& filter);
    [[nodiscard]] const QString& search() const { return m_search; }
    void setSearch(const QString& text);
    [[nodiscard]] const QList<DepreciationSuggestion>& suggestions() const { return m_suggestions; }
    [[nodiscard]] QList<DepreciationSuggestion> filtered() const;
    [[nodiscard]] QVariantList visibleValues() const;
    [[nodiscard]] QString summary() const;
    [[nodiscard]] QVariantList chips() const;

    Q_INVOKABLE void load();
    QCoro::Task<> loadTask();

    /** "<supplier> · <number> · <date>" */
    Q_INVOKABLE QString metaLine(const QVariant& suggestion) const;
    /** "{conf}% confiance" followed by " · " and the reasons' labels, when there are some. */
    Q_INVOKABLE static QString confidenceLine(const QVariant& suggestion);
    /** "{usefulLifeYears} ans · {annual}/an" */
    Q_INVOKABLE QString lifeLine(const QVariant& suggestion) const;
    /** ZvReveal.stagger of min(index, 12). */
    Q_INVOKABLE static int revealDelay(int index);

Q_SIGNALS:
    void changed();
    void loaded();

protected:
    void contextReady() override;

private:
    bool m_failed = false;
    QString m_currency = QStringLiteral("€");
    std::optional<QString> m_sector;
    QString m_filter = QStringLiteral("all");
    QString m_search;
    QList<DepreciationSuggestion> m_suggestions;
};

/** Opens the detection through the context: the suggestion whose "Amortir" was pressed, none when closed (or without a context). */
QCoro::Task<std::optional<DepreciationSuggestion>> showDepreciationDetectModal(QPointer<PageContext> context, QString currency);
