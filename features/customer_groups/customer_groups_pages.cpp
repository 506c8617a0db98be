// The customer groups: the routes of the list and the form, with their titles and page builders.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_customer_groups(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/customer-groups"_s, u"Groupes de clients"_s, { text(u"search"_s) }, [](const QVariantMap& arguments) {
        return PageSpec { QUrl(u"qrc:/Orvantis/CustomerGroups/CustomerGroupsPage.qml"_s), { { u"initialSearch"_s, arguments.value(u"search"_s).toString() } },
            {} };
    });
    registry.addPage(u"/customer-groups/create"_s, u"Créer un groupe de clients"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/CustomerGroups/CustomerGroupFormPage.qml"_s), {}, {} };
    });
    registry.addPage(u"/customer-groups/:token/edit"_s, u"Modifier le groupe"_s, { text(u"token"_s, QString()) }, [](const QVariantMap& arguments) {
        // The router keys its pages by location, so the form of another token starts with fresh state.
        return PageSpec { QUrl(u"qrc:/Orvantis/CustomerGroups/CustomerGroupFormPage.qml"_s), { { u"token"_s, arguments.value(u"token"_s).toString() } }, {} };
    });
}
