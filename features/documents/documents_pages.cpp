// The documents area: its routes in the page table, with their titles and page builders.
#include "documents_pages.h"
#include "app/router/page_registry.h"
#include "features/documents/ocr/ocr_assistant.h"

using namespace Qt::StringLiterals;

void registerPages_documents(PageRegistry& registry)
{
    using namespace PageArguments;
    const QList<PageArgument> typeAndId { text(u"type"_s, u"invoices"_s), text(u"id"_s, QString()) };
    registry.addPage(u"/documents/:type"_s, u"Documents"_s, { text(u"type"_s, u"invoices"_s) },
        [](const QVariantMap& arguments) { return DocumentsPages::list(arguments.value(u"type"_s).toString()); });
    registry.addPage(u"/documents/:type/create"_s, u"Nouveau document"_s, { text(u"type"_s, u"invoices"_s), text(u"source"_s, QString()) },
        [](const QVariantMap& arguments) { return DocumentsPages::create(arguments.value(u"type"_s).toString(), arguments.value(u"source"_s).toString()); });
    registry.addPage(u"/documents/:type/:id/edit"_s, u"Modifier le document"_s, typeAndId,
        [](const QVariantMap& arguments) { return DocumentsPages::edit(arguments.value(u"type"_s).toString(), arguments.value(u"id"_s).toString()); });
    registry.addPage(u"/documents/:type/:id"_s, u"Document"_s, typeAndId,
        [](const QVariantMap& arguments) { return DocumentsPages::show(arguments.value(u"type"_s).toString(), arguments.value(u"id"_s).toString()); });
    // "/documents" alone is the invoices list (a type in its query changes nothing); below a document, the segment after
    // its id opens the editor when it is "edit", else the document's page, and what follows is not read.
    registry.addAlias(u"/documents"_s, u"Documents"_s, u"/documents/:type"_s, { fixed(u"type"_s, u"invoices"_s) });
    registry.addAlias(u"/documents/:type/:id/edit/*"_s, u"Modifier le document"_s, u"/documents/:type/:id/edit"_s, typeAndId);
    registry.addAlias(u"/documents/:type/:id/*"_s, u"Document"_s, u"/documents/:type/:id"_s, typeAndId);
    // "Scanner" (the shell's bottom bar, the documents lists) opens the document-reading assistant over the window.
    registry.addShellHook([](const QString&, const ShellHookServices& services) { OcrAssistantHost::shared()->attach(&services.context, services.demo); });
    registry.addShellAction(u"scanner"_s, [] { OcrAssistantHost::shared()->openAssistant(); });
}

namespace DocumentsPages {

PageSpec list(const QString& typeText)
{
    const DocumentTypeMeta& type = DocumentTypeMeta::of(typeText);
    return { QUrl(u"qrc:/Orvantis/Documents/DocumentsListPage.qml"_s), { { u"typeSlug"_s, type.slug() } }, {} };
}

PageSpec show(const QString& typeText, const QString& idText)
{
    const DocumentTypeMeta& type = DocumentTypeMeta::of(typeText);
    return { QUrl(u"qrc:/Orvantis/Documents/DocumentPage.qml"_s), { { u"typeSlug"_s, type.slug() }, { u"documentId"_s, idText } }, {} };
}

PageSpec create(const QString& typeText, const QString& sourceText)
{
    const DocumentTypeMeta& type = DocumentTypeMeta::of(typeText);
    return { QUrl(u"qrc:/Orvantis/Documents/DocumentFormPage.qml"_s), { { u"typeSlug"_s, type.slug() }, { u"sourceText"_s, sourceText.trimmed() } }, {} };
}

PageSpec edit(const QString& typeText, const QString& idText)
{
    const DocumentTypeMeta& type = DocumentTypeMeta::of(typeText);
    return { QUrl(u"qrc:/Orvantis/Documents/DocumentFormPage.qml"_s), { { u"typeSlug"_s, type.slug() }, { u"documentIdText"_s, idText.trimmed() } }, {} };
}

} // namespace DocumentsPages
