#pragma once

#include "app/pages/page_state.h"
#include "core/app_session.h"
#include "data/models/customer.h"
#include "data/models/document_detail.h"
#include "data/models/document_summary.h"
#include "data/models/supplier.h"
#include "features/documents/shared/document_type_meta.h"
#include "features/documents/shared/documents_common.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class Repositories;

/**
 * The state of the page of one document ("/documents/<slug>/<id>"): loads the document by its id or by its token, then
 * the other documents of its type (the navigation bar) and its customer or supplier record. Every load carries a
 * generation: an answer of a load that a later one replaced is dropped, so a silent reload never loses to a slower
 * earlier load. The page QML creates it with the page context; it starts when the QML has set it up.
 */
class DocumentPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    /** The location's type segment (unknown → invoices) and id segment (a document id or a token); a change reloads. */
    Q_PROPERTY(QString typeSlug READ typeSlug WRITE setTypeSlug NOTIFY typeChanged)
    Q_PROPERTY(QString idText READ idText WRITE setIdText NOTIFY idTextChanged)
    Q_PROPERTY(DocumentTypeMeta type READ type NOTIFY typeChanged)
    Q_PROPERTY(bool isPurchase READ isPurchase NOTIFY typeChanged)

    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY detailChanged)
    /** The loaded DocumentDetail; undefined before the first successful load. */
    Q_PROPERTY(QVariant detail READ detailValue NOTIFY detailChanged)

    /** The navigation bar: the position ("-" when the document is not among the rows), the row count, the targets. */
    Q_PROPERTY(QString positionText READ positionText NOTIFY siblingsChanged)
    Q_PROPERTY(int siblingCount READ siblingCount NOTIFY siblingsChanged)
    Q_PROPERTY(QString previousPath READ previousPath NOTIFY siblingsChanged)
    Q_PROPERTY(QString previousNumber READ previousNumber NOTIFY siblingsChanged)
    Q_PROPERTY(QString nextPath READ nextPath NOTIFY siblingsChanged)
    Q_PROPERTY(QString nextNumber READ nextNumber NOTIFY siblingsChanged)
    /** The document's shop: its row's "shop_id", else the signed-in user's; undefined until the rows are loaded. */
    Q_PROPERTY(QVariant shopId READ shopIdValue NOTIFY siblingsChanged)

    /** The party card, the payments, the e-mail log, the activity, the accounting card and the sheet, ready to show. */
    Q_PROPERTY(QVariantMap party READ party NOTIFY partyChanged)
    /** The payments: maps of "id", "label", "completed", "bankSync", "bankAccount", "iconCode", "iconStyle", "color", "iban",
     *  "moment", "reference", "reason", "amount" and "amountText". */
    Q_PROPERTY(ZvRowsModel* transactionRows READ transactionRows CONSTANT)
    /** The e-mail log: maps of "to", "status" and "moment", in the log's order. */
    Q_PROPERTY(ZvRowsModel* emailRows READ emailRows CONSTANT)
    Q_PROPERTY(int openedEmails READ openedEmails NOTIFY detailChanged)
    Q_PROPERTY(QVariantMap accounting READ accounting NOTIFY detailChanged)
    Q_PROPERTY(QVariantMap sheet READ sheet NOTIFY detailChanged)
    /** The display status of the document and its Peppol verdict ({ kind, label, color }). */
    Q_PROPERTY(DocStatus status READ status NOTIFY detailChanged)
    Q_PROPERTY(QVariantMap peppol READ peppol NOTIFY detailChanged)
    /** The address of the PDF to show: the preferred file, else the view link, else the original; empty when none. */
    Q_PROPERTY(QString pdfUrl READ pdfUrl NOTIFY detailChanged)

    /** The preview's zoom in percent, 50 to 200; kept across reloads and other documents. */
    Q_PROPERTY(int zoom READ zoom NOTIFY zoomChanged)

public:
    explicit DocumentPageState(QObject* parent = nullptr);
    ~DocumentPageState() override;

    [[nodiscard]] QString typeSlug() const { return m_type.slug(); }
    void setTypeSlug(const QString& slug);
    [[nodiscard]] QString idText() const { return m_idText; }
    void setIdText(const QString& idText);
    [[nodiscard]] DocumentTypeMeta type() const { return m_type; }
    [[nodiscard]] bool isPurchase() const { return m_type.documentTypeId() == 7; }

    [[nodiscard]] bool hasDetail() const { return m_detail.has_value(); }
    [[nodiscard]] const std::optional<DocumentDetail>& detail() const { return m_detail; }
    [[nodiscard]] QVariant detailValue() const;

    [[nodiscard]] const QList<DocumentSummary>& siblings() const { return m_siblings; }
    [[nodiscard]] QString positionText() const;
    [[nodiscard]] int siblingCount() const { return int(m_siblings.size()); }
    [[nodiscard]] QString previousPath() const;
    [[nodiscard]] QString previousNumber() const;
    [[nodiscard]] QString nextPath() const;
    [[nodiscard]] QString nextNumber() const;
    [[nodiscard]] std::optional<qint64> shopId() const { return m_shopId; }
    [[nodiscard]] QVariant shopIdValue() const;
    [[nodiscard]] const std::optional<Customer>& customer() const { return m_customer; }
    [[nodiscard]] const std::optional<Supplier>& supplier() const { return m_supplier; }
    [[nodiscard]] std::optional<QDateTime> partySince() const { return m_partySince; }

    [[nodiscard]] QVariantMap party() const;
    [[nodiscard]] ZvRowsModel* transactionRows() const { return m_transactionRows; }
    [[nodiscard]] ZvRowsModel* emailRows() const { return m_emailRows; }
    [[nodiscard]] int openedEmails() const;
    [[nodiscard]] QVariantMap accounting() const;
    [[nodiscard]] QVariantMap sheet() const;
    [[nodiscard]] QString pdfUrl() const;
    [[nodiscard]] DocStatus status() const;
    [[nodiscard]] QVariantMap peppol() const;

    [[nodiscard]] int zoom() const { return m_zoom; }
    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void zoomOut();
    /** A choice of the zoom selector; an empty choice gives 100. */
    Q_INVOKABLE void chooseZoom(const QVariant& value);

    /** Starts the first load (once). */
    Q_INVOKABLE void start();
    /** Loads the document again; a silent load keeps what is shown until the answer arrives. */
    Q_INVOKABLE void load(bool silent = false);
    /** What a card's action that changed the document calls: a silent reload. */
    Q_INVOKABLE void changed() { load(true); }

Q_SIGNALS:
    void typeChanged();
    void idTextChanged();
    void loadStateChanged();
    void detailChanged();
    void siblingsChanged();
    void partyChanged();
    void zoomChanged();
    /** A load (the document itself) ended, applied or failed; not sent for a dropped answer. */
    void loaded();
    /** The navigation rows and the party record were handled. */
    void auxLoaded();

private:
    /** The first load, once the id bound beside the context is set. */
    void contextReady() override;
    QCoro::Task<> doLoad(bool silent);
    QCoro::Task<> loadAux(DocumentDetail detail, std::optional<QList<DocumentSummary>> rows, Guard current);
    [[nodiscard]] Repositories* repos() const { return repositories(); }
    [[nodiscard]] int currentIndex() const;
    void setZoom(int zoom);
    void reloadWhenStarted();
    void refreshRows();

    DocumentTypeMeta m_type;
    QString m_idText;
    bool m_started = false;

    std::optional<DocumentDetail> m_detail;
    QList<DocumentSummary> m_siblings;
    std::optional<QDateTime> m_partySince;
    std::optional<Customer> m_customer;
    std::optional<Supplier> m_supplier;
    int m_zoom = 100;
    std::optional<qint64> m_shopId;
    ZvRowsModel* m_transactionRows = nullptr;
    ZvRowsModel* m_emailRows = nullptr;
};
