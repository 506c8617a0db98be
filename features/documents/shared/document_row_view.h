#pragma once

#include "data/models/document_summary.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** What the documents list shows of one row beyond its plain fields: its badges, review and Peppol marks, the amount's note. */
namespace DocumentRowView {

/** A linked document a badge opens: its id and document type id. */
struct Link {
    qint64 id = 0;
    qint64 typeId = 0;
};

/** One small badge after a row's number. */
struct Badge {
    QString kind; // "review", "booked", "synced", "recognised", "note", "accountantLock", "vatLock", "signed", "parent", "children", "creditNote", "offset",
                  // "recurring", "recurringExpired"
    bool pill = false; // the labelled "À revoir" pill
    char32_t codepoint = 0;
    bool regular = false; // Font Awesome regular instead of solid
    QString color; // "#RRGGBB", or empty for the theme's muted colour
    QString tooltip; // translated
    std::optional<Link> link; // the document the badge opens
};

/** Whether the row was imported automatically and waits for a review: raw "is_check" reads as the integer 0. */
[[nodiscard]] bool needsReview(const DocumentSummary& row);
/** Whether the row shows the Peppol mark: its Peppol block enabled, a Peppol invoice id, or its activity says sent by Peppol. */
[[nodiscard]] bool peppolApplies(const DocumentSummary& row);
/** The badges of a row, in the order they are shown. */
[[nodiscard]] QList<Badge> badges(const DocumentSummary& row);
/** Whether the row has a party: a customer or supplier id, or a party name. */
[[nodiscard]] bool hasParty(const DocumentSummary& row);
/**
 * Whether the row can go out by Peppol, as { kind, label, color }: "error" for the Peppol states error, invalid, refused and
 * failed; "sent" once sent; "sendable" for a sales document or credit note with a party on Peppol; else "unavailable" with the
 * reason. flow and typeId are the list's type's.
 */
[[nodiscard]] QVariantMap peppolUi(const DocumentSummary& row, const QString& flow, qint64 typeId);
/** The detail location of a linked document ("/documents/<slug>/<id>"), or empty when its type id names no document type. */
[[nodiscard]] QString linkLocation(const Link& link);
/** The line under a row's amount: its amount without VAT when known, else what remains to be paid, else nothing. */
[[nodiscard]] QString amountNote(const DocumentSummary& row, std::optional<double> amountExclVat);

} // namespace DocumentRowView

/** The row helpers for the documents views, taking a row as a DocumentSummary or as its JSON object. */
class DocRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** The row as a record: a DocumentSummary as it is, a JSON object or a map read as one. */
    [[nodiscard]] static DocumentSummary toSummary(const QVariant& row);

    Q_INVOKABLE static bool needsReview(const QVariant& row) { return DocumentRowView::needsReview(toSummary(row)); }
    Q_INVOKABLE static bool peppolApplies(const QVariant& row) { return DocumentRowView::peppolApplies(toSummary(row)); }
    /** Each badge as { kind, pill, icon (a glyph), color, tooltip, linkId, linkTypeId, location } (link fields 0 and location
     *  empty without a link, or when the link's type is none of the document types). */
    Q_INVOKABLE static QVariantList badges(const QVariant& row);
    Q_INVOKABLE static bool hasParty(const QVariant& row) { return DocumentRowView::hasParty(toSummary(row)); }
    Q_INVOKABLE static QVariantMap peppolUi(const QVariant& row, const QString& flow, qint64 typeId)
    {
        return DocumentRowView::peppolUi(toSummary(row), flow, typeId);
    }
    /** The note under the amount; amountExclVat is a number or null. */
    Q_INVOKABLE static QString amountNote(const QVariant& row, const QVariant& amountExclVat);
};
