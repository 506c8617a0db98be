#pragma once

#include "app/pages/page_state.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The base of a modal that shows one record fetched by id (an estimation's detail, a folder's content): it opens on
 * its placeholders, its first load starts once both the context and the record's id are there (a view gives them in
 * any order), and each load is silent, so a reload keeps what is shown.
 */
class TaxRecordModalState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A record modal's state is one of its kinds.")

public:
    explicit TaxRecordModalState(QObject* parent = nullptr);

    /** Loads the record again. */
    Q_INVOKABLE void load();
    virtual QCoro::Task<> loadTask();

Q_SIGNALS:
    void stateChanged();
    /** A load ended with the record or with an error (not when a 401 ended the session). */
    void loaded();

protected:
    void contextReady() override;
    /** The id of the record the modal was given; 0 for none yet. */
    [[nodiscard]] virtual qint64 givenId() const { return 0; }
    /** The record given changed: tells the view, and starts the first load when it can. */
    void givenChanged();
    /** The id of a record a view names by its id alone ({ id: 3 }, from QML or as a map): the load brings the rest. */
    [[nodiscard]] static qint64 idOfValue(const QVariant& value);
    /** One load of the record into `into`, with the fallback message of a failure; a late answer is dropped. */
    template <typename T> QCoro::Task<> loadRecord(QCoro::Task<T> call, QString fallback, std::optional<T>* into);

private:
    void startOnce();

    bool m_started = false;
};

template <typename T> QCoro::Task<> TaxRecordModalState::loadRecord(QCoro::Task<T> call, QString fallback, std::optional<T>* into)
{
    // Silent: the placeholders show only until the first answer; a reload after a change keeps the record shown.
    QCoro::Task<std::optional<T>> loading = PageState::load(std::move(call), fallback, { .silent = true });
    const Guard g = currentGeneration();
    std::optional<T> fetched = co_await std::move(loading);
    if (!g)
        co_return;
    if (fetched)
        *into = std::move(fetched);
    else if (!hasError())
        co_return; // a 401 ended the session
    Q_EMIT stateChanged();
    Q_EMIT loaded();
}
