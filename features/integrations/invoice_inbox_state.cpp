/*
 * Builds the address that receives a shop's invoices from the shop's token, and gives the view the
 * steps and buttons that go with it. The slug picks the wording: "amazon-business" gets the store
 * steps and two extra buttons, any other slug the general ones. The token comes from a load that
 * contextReady starts, and address, hasToken and copy all rest on it. The two change signals
 * follow this split: slugChanged covers the texts and buttons, stateChanged the token.
 */
#include "invoice_inbox_state.h"

#include "app/pages/page_context.h"
#include "build_config.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "data/repositories/settings_repository.h"
#include "integrations_meta.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

/** The domain name of a store's site, without a leading "www.", as its button and the steps name it. */
QString storeHost(const char* site)
{
    // QUrl finds the host only when the text has a scheme such as "https" in front; a bare domain
    // would be read as a path and give an empty name.
    QString host = QUrl(QString::fromUtf8(site)).host();
    if (host.startsWith("www."_L1))
        host.remove(0, 4);
    return host;
}

} // namespace

InvoiceInboxState::InvoiceInboxState(QObject* parent)
    : PageState(parent)
{
}

void InvoiceInboxState::setSlug(const QString& slug)
{
    // A new slug changes only texts and buttons. The token does not depend on it, so no load
    // starts here.
    if (slug == m_slug)
        return;
    m_slug = slug;
    Q_EMIT slugChanged();
}

void InvoiceInboxState::contextReady()
{
    doLoad();
}

QString InvoiceInboxState::address() const
{
    // hasToken trims as well, so a token made of blanks gives no address instead of one that
    // begins with "-invoices@".
    if (!hasToken())
        return {};
    return m_token.trimmed() + u"-invoices@"_s + QString::fromUtf8(ORVANTIS_INVOICE_MAIL_DOMAIN);
}

QStringList InvoiceInboxState::steps() const
{
    if (isAmazon())
        return {
            zvTr(u"Copiez l'adresse de réception ci-dessus."_s),
            zvTr(
                u"Dans Amazon Business (compte administrateur) : Paramètres professionnels → Facturation → Modifier les préférences → Destinataire des factures : collez l'adresse, fréquence « à chaque achat », copie PDF activée."_s),
            zvTr(
                u"Chaque facture Amazon ({fr} et {us}) arrive dans vos achats avec le badge « À revoir », une notification et une copie dans votre boîte mail."_s,
                { { u"fr"_s, storeHost(ORVANTIS_AMAZON_FR_URL) }, { u"us"_s, storeHost(ORVANTIS_AMAZON_US_URL) } }),
        };
    return {
        zvTr(u"Donnez cette adresse à vos fournisseurs (ou créez une règle de transfert dans votre messagerie)."_s),
        zvTr(u"Chaque PDF, image, XML ou ZIP reçu est importé automatiquement dans vos achats, analysé, puis marqué « À revoir » jusqu'à votre validation."_s),
        zvTr(u"Une copie de l'e-mail vous est transférée ; le serveur ne conserve rien au-delà de 24 h. Antivirus et contrôles stricts intégrés."_s),
    };
}

QVariantList InvoiceInboxState::links() const
{
    QVariantList out;
    const auto link = [&out](const QString& label, const QString& address, ZvGlyph icon) {
        out.append(QVariantMap { { u"label"_s, label }, { u"address"_s, address }, { u"icon"_s, QVariant::fromValue(icon) } });
    };
    if (isAmazon()) {
        for (const char* site : { ORVANTIS_AMAZON_FR_URL, ORVANTIS_AMAZON_US_URL }) {
            QString base = QString::fromUtf8(site);
            // Trailing slashes go first, since the path added below brings its own.
            while (base.endsWith(u'/'))
                base.chop(1);
            link(storeHost(site), base + u"/ab/invoice/customizations"_s, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF35D));
        }
    }
    link(zvTr(u"Journal des e-mails reçus (web)"_s), integrationsWebAddress(u"/integrations/invoice-inbox"_s), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF01C));
    return out;
}

void InvoiceInboxState::copy()
{
    if (!hasToken())
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(address());
    toast(zvTr(u"Adresse copiée."_s), ZvToasts::Success);
}

QCoro::Task<> InvoiceInboxState::doLoad()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const Guard guard = newGeneration(); // the page's load: an older one's answer is dropped
    std::exception_ptr failure;
    QString token;
    try {
        const Shop shop = co_await repositories->settings.shop();
        token = shop.token.value_or(QString());
    } catch (...) {
        // The failure is kept, not reported here, because the guard has to be tested first: a load
        // that has been replaced must report nothing.
        failure = std::current_exception();
    }
    if (!guard)
        co_return;
    if (failure) {
        // Quiet: the view then shows a shop without token; a refused sign-in still ends the session.
        (void)report(failure, QString(), PageContext::Report::Quiet);
    }
    // After a failure the token is still empty here, so an address shown earlier disappears and
    // copy does nothing.
    m_token = token;
    setLoading(false);
    Q_EMIT stateChanged();
    Q_EMIT loaded();
}

#include "moc_invoice_inbox_state.cpp"
