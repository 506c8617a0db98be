// The supporting documents: the page with its title; "upload=1" in the address opens the upload form once loaded.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_supporting_documents(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/supporting-documents"_s, u"Pièces justificatives"_s, { flag(u"upload"_s) }, [](const QVariantMap& arguments) {
        return PageSpec { QUrl(u"qrc:/Orvantis/SupportingDocuments/SupportingDocumentsPage.qml"_s),
            { { u"uploadOnStart"_s, arguments.value(u"upload"_s).toBool() } }, {} };
    });
}
