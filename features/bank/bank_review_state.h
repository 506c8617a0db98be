#pragma once

#include "app/pages/page_state.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

class QTimer;

/** An amount of a review item: a number as it comes, a text with "," read as "."; anything else 0. */
[[nodiscard]] double bankReviewAmount(const QJsonValue& value);
/** An id of a review item: a number truncated, a text parsed; anything else 0. */
[[nodiscard]] qint64 bankReviewId(const QJsonValue& value);

class BankReviewState;

/**
 * One line of the review: its suggestions, each linked with one tap, and a search for another document (debounced
 * per line; only the newest search's answer applies). Each link button has its own running state and error.
 */
class BankReviewItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the review")

    Q_PROPERTY(qint64 lineId READ lineId CONSTANT)
    Q_PROPERTY(QString counterpart READ counterpart CONSTANT)
    Q_PROPERTY(QString details READ details CONSTANT)
    Q_PROPERTY(QString amountText READ amountText CONSTANT)
    Q_PROPERTY(bool amountPositive READ amountPositive CONSTANT)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    /** Maps of key, number, meta, reasons, label. */
    Q_PROPERTY(QVariantList suggestions READ suggestions NOTIFY changed)
    Q_PROPERTY(bool searched READ searched NOTIFY changed)
    /** The first 8 documents found: maps of key, id, label, meta, totals, match, enabled, background, border, foreground. */
    Q_PROPERTY(QVariantList documents READ documents NOTIFY changed)
    Q_PROPERTY(bool focused READ focused NOTIFY changed)
    Q_PROPERTY(bool removing READ removing NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)

public:
    BankReviewItem(BankReviewState* review, QJsonObject item);
    ~BankReviewItem() override;

    [[nodiscard]] qint64 lineId() const { return m_lineId; }
    [[nodiscard]] QString counterpart() const;
    [[nodiscard]] QString details() const;
    [[nodiscard]] QString amountText() const;
    [[nodiscard]] bool amountPositive() const { return m_amount >= 0; }
    [[nodiscard]] QString placeholder() const;
    [[nodiscard]] QVariantList suggestions() const;
    [[nodiscard]] bool searched() const { return m_documents.has_value(); }
    [[nodiscard]] QVariantList documents() const;
    [[nodiscard]] bool focused() const { return m_focused; }
    [[nodiscard]] bool removing() const { return m_removing; }
    [[nodiscard]] QString searchText() const { return m_searchText; }
    void setFocused(bool focused);
    void setRemoving(bool removing);

    /** A change of the search text: a search 250 ms later. */
    Q_INVOKABLE void search(const QString& text);
    /** The field gains focus: a search when none answered yet. */
    Q_INVOKABLE void searchFocused();
    Q_INVOKABLE void linkSuggestion(qint64 documentId);
    Q_INVOKABLE void linkDocument(qint64 documentId);
    Q_INVOKABLE bool isRunning(const QString& key) const { return m_running.contains(key); }
    Q_INVOKABLE QString errorOf(const QString& key) const { return m_errors.value(key); }

    QCoro::Task<> linkSuggestionTask(qint64 documentId);
    QCoro::Task<> linkDocumentTask(qint64 documentId);
    QCoro::Task<> runSearch();
    QCoro::Task<> run(QString key, std::function<QCoro::Task<ApiAck>()> action);

Q_SIGNALS:
    void changed();

private:
    QPointer<BankReviewState> m_review;
    QJsonObject m_item;
    qint64 m_lineId = 0;
    double m_amount = 0.0;
    QList<QJsonObject> m_suggestions;
    std::optional<QList<QJsonObject>> m_documents;
    QSet<QString> m_running;
    QHash<QString, QString> m_errors;
    QString m_searchText;
    QTimer* m_searchTimer = nullptr;
    quint64 m_searchGeneration = 0;
    bool m_focused = false;
    bool m_removing = false;
};

/**
 * The review of detected pieces: the lines the backend proposes documents for, each leaving the list (280 ms) once
 * linked; when the last one has left, the modal closes with true. The line to focus is highlighted for 1.8 s.
 */
class BankReviewState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY inputsChanged)
    Q_PROPERTY(QVariant focusTx READ focusTx WRITE setFocusTx NOTIFY inputsChanged)
    Q_PROPERTY(QList<QObject*> rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int focusIndex READ focusIndex NOTIFY rowsChanged)

public:
    explicit BankReviewState(QObject* parent = nullptr);
    ~BankReviewState() override;

    [[nodiscard]] QVariantList items() const { return m_inputItems; }
    void setItems(const QVariantList& items);
    [[nodiscard]] QVariant focusTx() const { return m_focusTx ? QVariant(*m_focusTx) : QVariant(); }
    void setFocusTx(const QVariant& id);
    [[nodiscard]] QList<QObject*> rows() const;
    [[nodiscard]] int focusIndex() const;
    [[nodiscard]] QList<BankReviewItem*> itemRows() const { return m_rows; }

    /** One of the line's links succeeded: the row leaves. */
    void lineDone(qint64 lineId);
    /** The rows' way to the repositories and to the session's report (a 401 ends it). */
    [[nodiscard]] Repositories* reviewRepositories() const { return repositories(); }
    std::optional<QString> reportFailure(std::exception_ptr failure, const QString& fallback, PageContext::Report how) const
    {
        return report(std::move(failure), fallback, how);
    }
    /** A row's link, one action of the review per line and link: true when it was made; else `failed` hears the
     * message it reported (none for a 401). */
    QCoro::Task<bool> linkLine(QString name, std::function<QCoro::Task<ApiAck>()> call, std::function<void(const std::optional<QString>&)> failed);

Q_SIGNALS:
    void inputsChanged();
    void rowsChanged();
    /** The last line has left: the modal closes with true. */
    void allLinked();

protected:
    /** The inputs the body gives are set by then: the rows, and the focus for 1.8 s. */
    void contextReady() override;

private:
    QVariantList m_inputItems;
    std::optional<qint64> m_focusTx;
    QList<BankReviewItem*> m_rows;
};
