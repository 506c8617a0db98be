#pragma once

#include "app/pages/page_state.h"
#include "data/models/vat_declaration.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "vat_period_documents.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The detail of one VAT period ("/vat/:slug"): the period found among the listed ones by slug (any case) or token
 * (exact), completed by its detail; its documents with their amounts; the summary and payment figures; and its
 * actions, one at a time, each followed by a silent reload.
 */
class VatDeclarationShowState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString slug READ slug WRITE setSlug NOTIFY slugChanged)
    Q_PROPERTY(bool docsLoading READ docsLoading NOTIFY changed)
    Q_PROPERTY(bool notFound READ notFound NOTIFY changed)
    /** A write of the period runs (the state's one action). */
    Q_PROPERTY(bool busy READ busy NOTIFY actingChanged)
    Q_PROPERTY(bool hasDocsError READ hasDocsError NOTIFY changed)
    Q_PROPERTY(QString docsError READ docsError NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString notFoundMessage READ notFoundMessage NOTIFY changed)
    /** title, badges ([{ text, kind }]), canSubmit, canUnsubmit, canMarkPaid, canUnmarkPaid. */
    Q_PROPERTY(QVariantMap header READ header NOTIFY changed)
    Q_PROPERTY(QVariantList summaryCards READ summaryCards NOTIFY changed)
    /** The payment card: shown, net, settled, remaining, remainingDue, deadline, deadlineLate, method, reference,
     *  canAdvance, canEdit, paid, advances ([{ id, amount, line }]). */
    Q_PROPERTY(QVariantMap payment READ payment NOTIFY changed)
    Q_PROPERTY(QString notes READ notes NOTIFY changed)
    Q_PROPERTY(ZvRowsModel* salesRows READ salesRows CONSTANT)
    Q_PROPERTY(ZvRowsModel* purchaseRows READ purchaseRows CONSTANT)
    Q_PROPERTY(QString salesSearch READ salesSearch WRITE setSalesSearch NOTIFY changed)
    Q_PROPERTY(QString purchasesSearch READ purchasesSearch WRITE setPurchasesSearch NOTIFY changed)
    /** Per side: count (all documents), shown, complete, ht, vat, ttc. */
    Q_PROPERTY(QVariantMap salesFooter READ salesFooter NOTIFY changed)
    Q_PROPERTY(QVariantMap purchasesFooter READ purchasesFooter NOTIFY changed)

public:
    explicit VatDeclarationShowState(QObject* parent = nullptr);
    ~VatDeclarationShowState() override;

    [[nodiscard]] const QString& slug() const { return m_slug; }
    void setSlug(const QString& slug);
    [[nodiscard]] bool docsLoading() const { return m_docsLoading; }
    [[nodiscard]] bool notFound() const { return m_notFound; }
    [[nodiscard]] bool busy() const { return acting(); }
    [[nodiscard]] bool hasDocsError() const { return m_docsError.has_value(); }
    [[nodiscard]] QString docsError() const { return m_docsError.value_or(QString()); }
    [[nodiscard]] bool shown() const { return !loading() && !hasError() && !m_notFound && m_declaration.has_value(); }
    [[nodiscard]] QString notFoundMessage() const;
    [[nodiscard]] const std::optional<VatDeclaration>& declaration() const { return m_declaration; }
    [[nodiscard]] const std::optional<VatPeriodDocuments>& documents() const { return m_documents; }
    [[nodiscard]] QVariantMap header() const;
    [[nodiscard]] QVariantList summaryCards() const;
    [[nodiscard]] QVariantMap payment() const;
    [[nodiscard]] QString notes() const { return m_declaration ? m_declaration->notes.value_or(QString()) : QString(); }
    [[nodiscard]] ZvRowsModel* salesRows() const { return m_salesRows; }
    [[nodiscard]] ZvRowsModel* purchaseRows() const { return m_purchaseRows; }
    [[nodiscard]] const QString& salesSearch() const { return m_salesSearch; }
    void setSalesSearch(const QString& text);
    [[nodiscard]] const QString& purchasesSearch() const { return m_purchasesSearch; }
    void setPurchasesSearch(const QString& text);
    [[nodiscard]] QVariantMap salesFooter() const { return m_salesFooter; }
    [[nodiscard]] QVariantMap purchasesFooter() const { return m_purchasesFooter; }

    /** The summary's four cards of a period over its documents (none: no documents held), while loading or not. */
    [[nodiscard]] static QVariantList summaryCardsOf(const VatDeclaration& period, const VatPeriodDocuments* documents, bool docsLoading);
    /** A percentage rounded to one decimal, in the fr_BE digits ("21", "20,5"). */
    [[nodiscard]] static QString percentText(const Decimal& percent);
    /** The deadline figure of the payment card: the date, then "(J-3)" or "(en retard de 2 j)" while unpaid. */
    [[nodiscard]] static QString deadlineText(const VatDeclaration& period);

    /** Reads the period again; `initial` shows the loading state, `withDocs` reloads the documents too. */
    Q_INVOKABLE void reload(bool initial = false, bool withDocs = true);
    Q_INVOKABLE void retryDocs();
    Q_INVOKABLE void submit();
    Q_INVOKABLE void unsubmit();
    Q_INVOKABLE void unmarkPaid();
    /** Opens the payment form: 0 mark paid, 1 update, 2 advance. */
    Q_INVOKABLE void openPayment(int mode);
    Q_INVOKABLE void deleteAdvance(qint64 id);
    /** "Mettre à jour": everything read again, then "Montants recalculés." once that reload succeeded. */
    Q_INVOKABLE void recalculate();
    Q_INVOKABLE void downloadZip() const;
    Q_INVOKABLE void share() const;
    /** Opens a document's file address as the backend gives it; nothing for an empty one. */
    Q_INVOKABLE void openAddress(const QString& address) const;

Q_SIGNALS:
    void slugChanged();
    void changed();
    /** A load of the period ended (applied, failed or dropped). */
    void loaded();
    /** A documents load ended, or a batch of amounts arrived. */
    void docsChanged();
    /** A write action or the payment form ended. */
    void actionFinished();

protected:
    void contextReady() override;

private:
    enum class Write { Submit, UnmarkPaid, DeleteAdvance };

    /** True when the period was read and shown (or found missing); false on a failure or a dropped answer. */
    QCoro::Task<bool> loadPeriod(bool initial, bool withDocs);
    QCoro::Task<> loadDocs(VatDeclaration period, Guard generation);
    QCoro::Task<> run(Write write, qint64 advanceId, QString successText);
    QCoro::Task<> submitTask();
    QCoro::Task<> unsubmitTask();
    QCoro::Task<> paymentTask(int mode);
    QCoro::Task<> deleteAdvanceTask(qint64 id);
    QCoro::Task<> recalculateTask();
    void rebuildRows();
    /** The documents are in, failed or not wanted: the tables leave their placeholders. */
    void endDocsLoading();

    QString m_slug;
    std::optional<VatDeclarationsFeed> m_feed;
    std::optional<VatDeclaration> m_declaration;
    std::optional<VatPeriodDocuments> m_documents;
    bool m_docsLoading = true;
    bool m_notFound = false;
    std::optional<QString> m_docsError;
    QString m_salesSearch;
    QString m_purchasesSearch;
    QVariantMap m_salesFooter;
    QVariantMap m_purchasesFooter;
    ZvRowsModel* m_salesRows;
    ZvRowsModel* m_purchaseRows;
};
