#pragma once

#include "app/pages/page_state.h"
#include "data/models/customer_group.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <optional>

/**
 * The body state of the "Ajouter un client" modal: the customers found for the typed text (searched 250 ms after the
 * last change, from 2 characters; the last started search wins) and their attachment to the group, reported to the
 * form after each one. Nothing is applied or reported once the modal has closed. The form gives it its context.
 */
class CustomerGroupMemberSearch : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the group form")

    Q_PROPERTY(QString query READ query NOTIFY queryChanged)
    Q_PROPERTY(bool tooShort READ tooShort NOTIFY queryChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY resultsChanged)
    Q_PROPERTY(bool hasResults READ hasResults NOTIFY resultsChanged)
    /** The customers found (CustomerGroupMember values). */
    /** The customers found (CustomerGroupMember rows, keyed by id); empty before a search. */
    Q_PROPERTY(ZvRowsModel* results READ resultModel CONSTANT)
    Q_PROPERTY(QVariantList adding READ addingList NOTIFY resultsChanged)

public:
    using Added = std::function<void(std::optional<qint64>)>;

    CustomerGroupMemberSearch(QString token, Added onAdded, QObject* parent = nullptr);

    [[nodiscard]] QString query() const { return m_query; }
    [[nodiscard]] bool tooShort() const;
    [[nodiscard]] bool searching() const { return m_searching; }
    [[nodiscard]] bool hasResults() const { return m_results.has_value(); }
    [[nodiscard]] const std::optional<QList<CustomerGroupMember>>& results() const { return m_results; }
    [[nodiscard]] ZvRowsModel* resultModel() const { return m_resultRows; }
    [[nodiscard]] QVariantList addingList() const;
    [[nodiscard]] bool isAdding(qint64 id) const;
    [[nodiscard]] bool closed() const { return m_closed; }
    /** The quiet delay before a search (250 ms; tests may shorten it). */
    void setDelay(int ms) { m_timer.setInterval(ms); }

    /** The search field's text, at every change. */
    Q_INVOKABLE void setText(const QString& text);
    Q_INVOKABLE void add(qint64 customerId);
    /** The modal has closed: the pending search is cancelled and late answers are dropped. */
    Q_INVOKABLE void close();

Q_SIGNALS:
    void queryChanged();
    void resultsChanged();
    /** A search's answer was applied (or failed); not sent for a dropped one. */
    void searched();
    void addFinished(qint64 customerId, bool added);

private:
    QCoro::Task<> doSearch(QString query);
    QCoro::Task<> doAdd(qint64 customerId);
    /** The found customers and the searching flag into the model. */
    void refreshResults();

    /** A failed action: the unavailable warning, else the report with the fallback. */

    void reportFailure(const std::exception_ptr& failure, const QString& fallback);

    QString m_token;
    Added m_onAdded;
    QTimer m_timer;
    QString m_query;
    bool m_searching = false;
    std::optional<QList<CustomerGroupMember>> m_results;
    ZvRowsModel* m_resultRows = ZvRowsModel::forGadget<CustomerGroupMember>("id", this);
    bool m_closed = false;
};

/** Opens the "Ajouter un client" modal for the group through the context, its search on it (none without one); completes when it closes. */
QCoro::Task<> showCustomerGroupMemberModal(QPointer<PageContext> context, CustomerGroupMemberSearch::Added onAdded, QString token);
/** Opens the icon picker on the current class through the context; the chosen class text, or none when closed without a choice or without a context. */
QCoro::Task<std::optional<QString>> showCustomerGroupIconPicker(QPointer<PageContext> context, QString currentClass);
