#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AppRouter;

/** A documents or Peppol location as the documents screens name it: which page, for which type and document. */
struct DocumentsRoute {
    enum class Kind { list, create, show, edit, peppolInbox, peppolOutbox };
    Kind kind = Kind::list;
    QString typeSlug; // the resolved type's slug (invoices for an unknown one); empty for the Peppol pages
    QString idText; // the document id as the path has it (show and edit)
    std::optional<qint64> documentId; // the id text as a decimal integer (edit), when it is one
    /** The page's constant key: the kind, the slug and for one document the id text. */
    QString key;

    static DocumentsRoute list(const QString& typeText);
    static DocumentsRoute create(const QString& typeText);
    static DocumentsRoute show(const QString& typeText, const QString& idText);
    static DocumentsRoute edit(const QString& typeText, const QString& idText);
};

/**
 * The one way documents screens, the editor and the Peppol pages move between documents
 * locations: through the application router, which keeps one page per location.
 */
class DocumentsNavigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    /** The page a documents or Peppol location shows; none for any other path (query and fragment ignored). */
    [[nodiscard]] static std::optional<DocumentsRoute> resolve(const QString& path);
    /** The page key of a location, or "" when it is no documents or Peppol location. */
    Q_INVOKABLE static QString keyOf(const QString& path);

    /** Goes to the location, replacing the current one; the path is handed to the router unchanged. */
    Q_INVOKABLE static void go(const QString& path);
    /** Leaves the current documents page for the fallback (the callers give their type's list). */
    Q_INVOKABLE static void back(const QString& fallbackPath);

    /** The router used; the application's by default (tests give their own). */
    static void setRouter(AppRouter* router);
};
