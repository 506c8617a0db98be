#pragma once

#include "app/router/page_spec.h"
#include "features/documents/shared/document_type_meta.h"

#include <QString>

/** The page builders of the documents locations. */
namespace DocumentsPages {

/** The list page of the type (resolved leniently: an unknown type is invoices). */
[[nodiscard]] PageSpec list(const QString& typeText);
/** The page of one document of the type, by its id or its token. */
[[nodiscard]] PageSpec show(const QString& typeText, const QString& idText);

/** The editor creating a document of the type, copied from the source document when its id is given. */
[[nodiscard]] PageSpec create(const QString& typeText, const QString& sourceText);
/** The editor of one document of the type. */
[[nodiscard]] PageSpec edit(const QString& typeText, const QString& idText);

} // namespace DocumentsPages
