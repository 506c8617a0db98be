#pragma once

#include "app/pages/paged_list_state.h"
#include "data/models/api_ack.h"
#include "data/models/supporting_document.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

/**
 * The supporting documents page ("/supporting-documents"): one page of documents with the current accounts, the lines
 * to assign and the counters in one feed; web-only mode when the list route is missing (the lines then come from the
 * synchronised bank lines); the document, line and account actions, and the forms it opens. The paging is the base's,
 * paged by the backend: a new page or page size loads it.
 */
class SupportingDocumentsPageState : public PagedListState {
    Q_OBJECT
    QML_ELEMENT
    /** Open the upload form once the first load has ended. */
    Q_PROPERTY(bool uploadOnStart READ uploadOnStart WRITE setUploadOnStart NOTIFY inputsChanged)
    /** 0 undecided, 1 the list answered, 2 web-only mode. */
    Q_PROPERTY(int availability READ availabilityValue NOTIFY changed)
    Q_PROPERTY(bool webOnly READ webOnly NOTIFY changed)
    Q_PROPERTY(int revealCounter READ revealCounter NOTIFY changed)
    Q_PROPERTY(QString search READ search NOTIFY changed)
    Q_PROPERTY(QString category READ category NOTIFY changed)
    Q_PROPERTY(bool showPagination READ showPagination NOTIFY changed)
    /** "webOnly", "noResults" or "empty". */
    Q_PROPERTY(QString emptyKind READ emptyKind NOTIFY changed)
    /** The documents of the current page, one row each (sdDocumentRow). */
    Q_PROPERTY(ZvRowsModel* documents READ documentModel CONSTANT)
    Q_PROPERTY(QVariantList accounts READ accounts NOTIFY changed)
    Q_PROPERTY(QVariantList accountOptions READ accountOptions NOTIFY changed)
    Q_PROPERTY(bool accountsSearchable READ accountsSearchable NOTIFY changed)
    /** The lines to assign, each with its chosen account ("chosen", 0 for none) and whether it is being assigned. */
    Q_PROPERTY(QVariantList pending READ pendingRows NOTIFY changed)
    /** The four counters: { label, value, subtitle } each. */
    Q_PROPERTY(QVariantList kpis READ kpis NOTIFY changed)

public:
    enum class Availability { Undecided, Available, Unavailable };

    explicit SupportingDocumentsPageState(QObject* parent = nullptr);

    [[nodiscard]] bool uploadOnStart() const { return m_uploadOnStart; }
    void setUploadOnStart(bool on);
    [[nodiscard]] Availability availability() const { return m_availability; }
    [[nodiscard]] int availabilityValue() const { return int(m_availability); }
    [[nodiscard]] bool webOnly() const { return m_availability == Availability::Unavailable; }
    [[nodiscard]] int revealCounter() const { return m_reveal; }
    [[nodiscard]] const QString& search() const { return m_search; }
    [[nodiscard]] const QString& category() const { return m_category; }
    [[nodiscard]] bool showPagination() const;
    [[nodiscard]] QString emptyKind() const;
    [[nodiscard]] const SupportingFeed& feed() const { return m_feed; }
    /** The lines to assign: the feed's, else (web-only) those read from the bank lines. */
    [[nodiscard]] QList<PendingAssignment> pendingLines() const;
    [[nodiscard]] ZvRowsModel* documentModel() const { return m_documents; }
    /** The rows of `documents`. */
    [[nodiscard]] const QVariantList& documents() const { return m_documents->values(); }
    [[nodiscard]] QVariantList accounts() const;
    [[nodiscard]] QVariantList accountOptions() const;
    [[nodiscard]] bool accountsSearchable() const { return m_feed.accounts.size() > 8; }
    [[nodiscard]] QVariantList pendingRows() const;
    [[nodiscard]] QVariantList kpis() const;
    /** The line's assignment runs (its action "assign:<id>"). */
    [[nodiscard]] bool isAssigning(qint64 transactionId) const { return isActing(assignAction(transactionId)); }
    [[nodiscard]] static QString assignAction(qint64 transactionId);

    Q_INVOKABLE void reload(bool initial = false);
    Q_INVOKABLE void setSearch(const QString& text);
    Q_INVOKABLE void setCategory(const QString& key);
    Q_INVOKABLE void upload();
    Q_INVOKABLE void link(qint64 documentId);
    Q_INVOKABLE void openFile(qint64 documentId);
    Q_INVOKABLE void deleteDocument(qint64 documentId);
    /** The account chosen for a line; 0 removes the choice. */
    Q_INVOKABLE void chooseAccount(qint64 transactionId, qint64 accountId);
    Q_INVOKABLE void assign(qint64 transactionId);
    Q_INVOKABLE void deleteAccount(qint64 accountId);
    Q_INVOKABLE void newAccount();
    /** The web front end's page of the supporting documents, in the browser. */
    Q_INVOKABLE void openWeb() const;

Q_SIGNALS:
    void inputsChanged();
    void changed();
    /** A load ended (applied, failed or dropped). */
    void loaded();
    /** An action ended: its toast is shown, its reload started. */
    void actionFinished();

protected:
    void contextReady() override;
    void pageMoved() override { load(false); }

private:
    QCoro::Task<> start();
    QCoro::Task<> load(bool initial);
    QCoro::Task<> loadFallback(Guard generation);
    /** Runs a write: success toast and reload when it succeeded, else the refusal or the failure reported. True on success. */
    /** One write as the action `name`: its success toast (the answer's message, else the text), then a silent reload. */
    QCoro::Task<bool> run(QString name, std::function<QCoro::Task<ApiAck>()> call, QString successText);
    QCoro::Task<> uploadTask();
    QCoro::Task<> linkTask(SupportingDocument document);
    QCoro::Task<> deleteTask(SupportingDocument document);
    QCoro::Task<> assignTask(qint64 accountId, qint64 transactionId);
    QCoro::Task<> deleteAccountTask(CurrentAccount account);
    QCoro::Task<> newAccountTask();
    [[nodiscard]] std::optional<SupportingDocument> findDocument(qint64 id) const;
    /** The feed's documents into `documents`, and its count as the total. */
    void showFeed();

    bool m_uploadOnStart = false;
    ZvRowsModel* m_documents;
    SupportingFeed m_feed;
    Availability m_availability = Availability::Undecided;
    QList<PendingAssignment> m_fallbackLines;
    int m_reveal = 0;
    QString m_search;
    QString m_category;
    QHash<qint64, qint64> m_chosenAccount;
};
