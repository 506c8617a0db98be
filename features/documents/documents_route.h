#pragma once

#include <QString>

#include <optional>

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

    /** The page a documents or Peppol location shows; none for any other path (query and fragment ignored). */
    [[nodiscard]] static std::optional<DocumentsRoute> resolve(const QString& path);
    /** The page key of a location, or "" when it is no documents or Peppol location. */
    [[nodiscard]] static QString keyOf(const QString& path);
};
