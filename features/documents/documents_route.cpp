/*
 * Maps a path to the documents or Peppol page it names and gives that page a key. resolve splits
 * the path and picks a builder; the documents builders go through make, which resolves the type
 * and composes the key, while Peppol routes are filled in directly. Nothing here navigates.
 */
#include "documents_route.h"

#include "features/documents/shared/document_type_meta.h"

#include <QStringList>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

DocumentsRoute make(DocumentsRoute::Kind kind, const QString& typeText, const QString& idText, const QString& prefix)
{
    DocumentsRoute route;
    route.kind = kind;
    route.typeSlug = DocumentTypeMeta::of(typeText).slug();
    route.idText = idText;
    // A null id means the page has none and adds no suffix; any other id is appended after a dash.
    // The key uses the resolved slug, so an unknown type shares its keys with invoices.
    route.key = prefix + route.typeSlug + (idText.isNull() ? QString() : u"-"_s + idText);
    return route;
}

}

DocumentsRoute DocumentsRoute::list(const QString& typeText)
{
    return make(Kind::list, typeText, QString(), u"documents-list-"_s);
}

DocumentsRoute DocumentsRoute::create(const QString& typeText)
{
    return make(Kind::create, typeText, QString(), u"documents-create-"_s);
}

DocumentsRoute DocumentsRoute::show(const QString& typeText, const QString& idText)
{
    // A null id is replaced by a non-null one so that make still adds the id part to the key.
    return make(Kind::show, typeText, idText.isNull() ? u""_s : idText, u"documents-show-"_s);
}

DocumentsRoute DocumentsRoute::edit(const QString& typeText, const QString& idText)
{
    DocumentsRoute route = make(Kind::edit, typeText, idText.isNull() ? u""_s : idText, u"documents-edit-"_s);
    bool ok = false;
    const qint64 id = idText.toLongLong(&ok, 10);
    // An id that is not a number leaves documentId unset, while idText and the key still carry it.
    if (ok)
        route.documentId = id;
    return route;
}

std::optional<DocumentsRoute> DocumentsRoute::resolve(const QString& path)
{
    // Empty parts are skipped, so doubled or trailing slashes do not shift the positions tested
    // below.
    const QStringList segments = QUrl(path).path().split(u'/', Qt::SkipEmptyParts);
    if (segments.isEmpty())
        return std::nullopt;
    if (segments.first() == u"peppol") {
        DocumentsRoute route;
        // Any second segment other than "outbox", or none, means the inbox.
        const bool outbox = segments.size() >= 2 && segments.at(1) == u"outbox";
        route.kind = outbox ? DocumentsRoute::Kind::peppolOutbox : DocumentsRoute::Kind::peppolInbox;
        route.key = outbox ? u"peppol-outbox"_s : u"peppol-inbox"_s;
        return route;
    }
    if (segments.first() != u"documents")
        return std::nullopt;
    switch (segments.size()) {
    case 1:
        return DocumentsRoute::list(u"invoices"_s);
    case 2:
        return DocumentsRoute::list(segments.at(1));
    case 3:
        return segments.at(2) == u"create" ? DocumentsRoute::create(segments.at(1)) : DocumentsRoute::show(segments.at(1), segments.at(2));
    default:
        // The fourth segment alone decides and later ones are ignored:
        // "/documents/invoices/42/edit/x" gives the key "documents-edit-invoices-42" and
        // documentId 42.
        return segments.at(3) == u"edit" ? DocumentsRoute::edit(segments.at(1), segments.at(2)) : DocumentsRoute::show(segments.at(1), segments.at(2));
    }
}

QString DocumentsRoute::keyOf(const QString& path)
{
    const std::optional<DocumentsRoute> route = resolve(path);
    return route ? route->key : QString();
}
