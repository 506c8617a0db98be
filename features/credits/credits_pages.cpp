// The running credits: its route in the page table, with its title and page builder; "?create=1" opens the wizard.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_credits(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/credits"_s, u"Crédits en cours"_s, { flag(u"create"_s) }, [](const QVariantMap& arguments) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Credits/CreditsPage.qml"_s), { { u"create"_s, arguments.value(u"create"_s).toBool() } }, {} };
    });
}
