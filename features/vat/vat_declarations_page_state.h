#pragma once

#include "app/pages/page_state.h"
#include "data/models/vat_declaration.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The VAT periods page ("/vat"): every period of the shop in one load, the status and year filters over them (never
 * reloading), the three counters, and the period actions (submit, mark paid, cancel the payment) with one action per
 * period at a time.
 */
class VatDeclarationsPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasFeed READ hasFeed NOTIFY changed)
    Q_PROPERTY(bool franchise READ franchise NOTIFY changed)
    Q_PROPERTY(QString franchiseMention READ franchiseMention NOTIFY changed)
    /** "all", "pending", "submitted" or "paid". */
    Q_PROPERTY(QString statusFilter READ statusFilter NOTIFY changed)
    /** The year chosen, 0 for every year. */
    Q_PROPERTY(int yearFilter READ yearFilter NOTIFY changed)
    /** The years of the periods' start dates, newest first. */
    Q_PROPERTY(QVariantList years READ yearsValue NOTIFY changed)
    Q_PROPERTY(int notSubmittedCount READ notSubmittedCount NOTIFY changed)
    Q_PROPERTY(int submittedCount READ submittedCount NOTIFY changed)
    Q_PROPERTY(int paidCount READ paidCount NOTIFY changed)
    /**
     * The cards of the periods that pass the filters (VatPeriodFormat.card maps with busy), built as the periods come, the
     * filters change or a period's write starts or ends.
     */
    Q_PROPERTY(ZvRowsModel* cards READ cardModel CONSTANT)
    /** "" with cards to show, "noPeriods" without any period loaded, "noResults" when the filters leave none. */
    Q_PROPERTY(QString emptyKind READ emptyKind NOTIFY changed)

public:
    explicit VatDeclarationsPageState(QObject* parent = nullptr);

    [[nodiscard]] bool hasFeed() const { return m_feed.has_value(); }
    [[nodiscard]] bool franchise() const { return m_feed && m_feed->franchise; }
    [[nodiscard]] QString franchiseMention() const { return m_feed ? m_feed->franchiseMention.value_or(QString()) : QString(); }
    [[nodiscard]] const QString& statusFilter() const { return m_status; }
    [[nodiscard]] int yearFilter() const { return m_year.value_or(0); }
    [[nodiscard]] const std::optional<VatDeclarationsFeed>& feed() const { return m_feed; }
    [[nodiscard]] int notSubmittedCount() const;
    [[nodiscard]] int submittedCount() const;
    [[nodiscard]] int paidCount() const;
    [[nodiscard]] QList<int> years() const;
    [[nodiscard]] QVariantList yearsValue() const;
    [[nodiscard]] QList<VatDeclaration> visible() const;
    [[nodiscard]] ZvRowsModel* cardModel() const { return m_cards; }
    [[nodiscard]] const QVariantList& cards() const { return m_cards->values(); }
    [[nodiscard]] QString emptyKind() const;
    /** The period's write runs (the action of its token). */
    [[nodiscard]] bool isBusy(const QString& token) const { return isActing(token); }

    /** Loads every period; an initial load shows the placeholders, a silent one leaves the cards on screen. */
    Q_INVOKABLE void reload(bool initial = true);
    Q_INVOKABLE void setStatusFilter(const QString& status);
    Q_INVOKABLE void setYearFilter(int year);
    Q_INVOKABLE void resetFilters();
    Q_INVOKABLE void open(const QString& token);
    Q_INVOKABLE void submit(const QString& token);
    Q_INVOKABLE void markPaid(const QString& token);
    Q_INVOKABLE void unmarkPaid(const QString& token);
    /** Opens the tax administration's VAT e-service. */
    Q_INVOKABLE void openIntervat() const;

Q_SIGNALS:
    void changed();
    /** A load ended, applied or dropped. */
    void loaded();
    /** An action of a period ended (its busy look is gone). */
    void actionFinished(const QString& token);

protected:
    void contextReady() override;

private:
    enum class Action { Submit, UnmarkPaid };

    QCoro::Task<> loadFeed(bool initial);
    QCoro::Task<> submitTask(VatDeclaration period);
    QCoro::Task<> markPaidTask(VatDeclaration period);
    QCoro::Task<> guarded(QString token, Action action);
    [[nodiscard]] std::optional<VatDeclaration> find(const QString& token) const;
    /** The cards again, from the periods, the filters and the writes in flight (and at each switch of language). */
    void rebuildCards();

    std::optional<VatDeclarationsFeed> m_feed;
    QString m_status = QStringLiteral("all");
    std::optional<int> m_year;
    ZvRowsModel* const m_cards;
};
