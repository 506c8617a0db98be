// The social contributions: its routes in the page table, with their titles and page builder; "?create=1" opens the wizard.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_social_contributions(PageRegistry& registry)
{
    using namespace PageArguments;
    const auto build = [](const QVariantMap& arguments) {
        return PageSpec { QUrl(u"qrc:/Orvantis/SocialContributions/SocialContributionsPage.qml"_s), { { u"create"_s, arguments.value(u"create"_s).toBool() } },
            {} };
    };
    registry.addPage(u"/social-contributions"_s, u"Cotisations sociales"_s, { flag(u"create"_s) }, build);
    registry.addAlias(u"/cotisations-sociales"_s, u"Cotisations sociales"_s, u"/social-contributions"_s, { flag(u"create"_s) });
}
