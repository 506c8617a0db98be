/*
 * Answers the create and detail requests with an informational toast built around scWebOnly(), and
 * opens a real modal only for the recap. The two toast coroutines never suspend and return false,
 * which tells a caller that nothing was created or changed, so there is nothing to reload.
 */
#include "sc_modals.h"

#include "app/pages/page_context.h"
#include "core/i18n.h"
#include "sc_vocabulary.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QCoro::Task<bool> showSocialContributionCreateModal(PageContext* context)
{
    // The wizard is not part of this client yet: the web front end creates contributions.
    if (context)
        context->toast(zvTr(u"Nouvelle cotisation"_s) + u" : "_s + scWebOnly() + u"."_s, ZvToasts::Info);
    co_return false;
}

QCoro::Task<> showSocialContributionRecapModal(PageContext* /*context*/)
{
    // showZvModal() needs just these options, which is why the context parameter stays unnamed.
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/SocialContributions/ScRecap.qml"_s);
    options.title = zvTr(u"Récapitulatif annuel"_s);
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xE0E3));
    options.size = ZvModalSize::Md;
    (void)co_await showZvModal(options);
}

QCoro::Task<bool> showSocialContributionDetailModal(PageContext* context, SocialContribution /*contribution*/)
{
    if (context)
        context->toast(zvTr(u"Détails de la cotisation"_s) + u" : "_s + scWebOnly() + u"."_s, ZvToasts::Info);
    co_return false;
}
