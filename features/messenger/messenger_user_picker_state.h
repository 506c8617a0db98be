#pragma once

#include "app/pages/page_state.h"
#include "data/models/messenger.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <memory>
#include <optional>

#include "ui/components/data_table/zv_rows_model.h"

/**
 * The people of the new-conversation picker: the user's contacts, filtered locally while the query has fewer than
 * two characters, else the backend's search for it (an answer for an older query is dropped).
 */
class MessengerUserPickerState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString query READ query NOTIFY stateChanged)
    /** The trimmed query has two characters or more: the rows are the backend's. */
    Q_PROPERTY(bool remote READ remote NOTIFY stateChanged)
    /** The people shown (MessengerContact rows keyed by id). */
    Q_PROPERTY(ZvRowsModel* people READ people CONSTANT)

public:
    explicit MessengerUserPickerState(QObject* parent = nullptr);

    [[nodiscard]] QString query() const { return m_query; }
    [[nodiscard]] bool remote() const { return m_query.trimmed().size() >= 2; }
    [[nodiscard]] ZvRowsModel* people() const { return m_people; }
    [[nodiscard]] QList<MessengerContact> shown() const;

    /** The search field's report: the query as typed. */
    Q_INVOKABLE void search(const QString& text);
    /** The person of that row as a MessengerContact value (for the modal's result). */
    Q_INVOKABLE QVariant personAt(int row) const;

Q_SIGNALS:
    void stateChanged();
    void contactsLoaded();
    void searchFinished();

protected:
    void contextReady() override;

private:
    QCoro::Task<> doLoadContacts();
    /** The contacts, through the side read "contacts"; `out` stays empty when they could not be read. */
    QCoro::Task<> readContacts(std::shared_ptr<std::optional<QList<MessengerContact>>> out);
    QCoro::Task<> doSearch(QString text);
    void rebuild();

    QString m_query;
    QList<MessengerContact> m_contacts;
    QList<MessengerContact> m_results;
    ZvRowsModel* m_people;
};
