// The user profile: its route in the page table, with its title and page builder; "tab" chooses the tab shown first.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_profile(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/profile/edit"_s, u"Profil utilisateur"_s, { text(u"tab"_s) }, [](const QVariantMap& arguments) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Profile/ProfileEditPage.qml"_s), { { u"initialTab"_s, arguments.value(u"tab"_s).toString() } }, {} };
    });
}
