#pragma once

#include "app/pages/page_state.h"

#include "data/models/trashed_document.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "documents_list_state.h"

/**
 * The trash view of the documents list: the trashed documents of the type as table rows with their texts (number,
 * party, issue date, deletion date, amount) and selection, the headers of the type, and the rows that the bulk
 * restore and the permanent deletion act on. The rows, selection and loading belong to the list page state.
 */
class DocumentsTrashState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DocumentsListPageState* pageState READ pageState WRITE setPageState NOTIFY pageStateChanged)
    /** Maps of "id", "number", "party", "date", "deletedAt", "amount" and "selected", in the backend's order. */
    Q_PROPERTY(ZvRowsModel* rows READ rows CONSTANT)
    Q_PROPERTY(QString numberHeader READ numberHeader NOTIFY changed)
    Q_PROPERTY(QString partyHeader READ partyHeader NOTIFY changed)
    /** Loading with no trashed document yet: the table shows skeleton rows. */
    Q_PROPERTY(bool showSkeleton READ showSkeleton NOTIFY changed)
    /** Loaded and nothing in the trash. */
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY changed)
    Q_PROPERTY(bool partlySelected READ partlySelected NOTIFY changed)

public:
    /** Skeleton rows while the first trash answer is awaited. */
    static constexpr int skeletonRows = 6;

    explicit DocumentsTrashState(QObject* parent = nullptr);

    [[nodiscard]] DocumentsListPageState* pageState() const { return m_page; }
    void setPageState(DocumentsListPageState* page);

    [[nodiscard]] ZvRowsModel* rows() const { return m_rows; }
    [[nodiscard]] QString numberHeader() const;
    [[nodiscard]] QString partyHeader() const;
    [[nodiscard]] bool showSkeleton() const;
    [[nodiscard]] bool empty() const;
    [[nodiscard]] bool allSelected() const;
    [[nodiscard]] bool partlySelected() const;

    /** The row's party: the company, else the customer name, else "Non renseigné". */
    [[nodiscard]] static QString partyOf(const TrashedDocument& row);
    [[nodiscard]] static QVariantMap rowOf(const TrashedDocument& row, bool selected);

    /** The trashed documents of the page whose ids are selected, in the trash's order (TrashedDocument values). */
    [[nodiscard]] static QVariantList selectedTrashed(DocumentsListPageState* page);
    /** One trashed document as a TrashedDocument value (a list of one), for its row menu; empty when unknown. */
    Q_INVOKABLE QVariantList trashedById(qint64 documentId) const;
    /** A card's "Restaurer" (phone widths): restores the document after its confirmation, then the list reloads silently. */
    Q_INVOKABLE void restore(qint64 documentId);
    Q_INVOKABLE void setSelected(qint64 documentId, bool on);
    /** The header's box: every trashed document selected, or none. */
    Q_INVOKABLE void selectAll(bool on);

Q_SIGNALS:
    void pageStateChanged();
    void changed();

private:
    void refreshRows();

    QPointer<DocumentsListPageState> m_page;
    ZvRowsModel* m_rows = nullptr;
    QList<QMetaObject::Connection> m_connections;
};
