/*
 * Drives a legal page: it picks the document for a slug and language, shows a local copy while a
 * server copy is fetched, and for the two terms pages adds a card with the user's acceptance
 * status. A slug, a context or a language change leads to load(), which runs doLoad() and then
 * loadTerms(). The card's getters all derive from m_status, which stays empty until loadTerms()
 * succeeds. Links, tabs and the signed copy leave through the router or the context's URL opener.
 */
#include "legal_page_state.h"

#include "app/demo/demo_controller.h"
#include "build_config.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "core/platform/url_opener.h"
#include "core/zv_i18n.h"
#include "data/repositories/legal_repository.h"
#include "data/repositories/repositories.h"
#include "legal_acceptance_gate.h"
#include "legal_signed_copy.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcPage, "orvantis.legal.page", QtWarningMsg)

}

// The empty slug selects the first table entry, so m_info is a real page before setSlug() is
// called. Acceptance changes refresh only the status, not the document, and are ignored until a
// first load has started.
LegalPageState::LegalPageState(QObject* parent)
    : PageState(parent)
    , m_info(legalPageInfo(QString()))
{
    connect(LegalAcceptanceGate::instance(), &LegalAcceptanceGate::changesChanged, this, [this] {
        if (m_started && isTerms())
            (void)loadTerms();
    });
}

void LegalPageState::contextReady()
{
    // Drops the connection of an earlier call, so a repeated contextReady() does not make one
    // language change run the handler twice.
    disconnect(m_languageFollower);
    m_languageFollower = connect(&context()->i18n(), &ZvI18n::changed, this, [this] {
        // The page's and the tabs' titles are translated when read.
        m_info = legalPageInfo(m_info.slug);
        Q_EMIT slugChanged();
        Q_EMIT changed();
        // m_language is the language of the last load, so a change signal that keeps the same code
        // refreshes the titles without loading again.
        if (m_started && languageCode() != m_language)
            load();
    });
    // A slug set before the context existed was only stored by setSlug(); its load starts here.
    if (!m_slug.isEmpty())
        load();
}

UrlOpener* LegalPageState::opener() const
{
    return context() ? &context()->urlOpener() : nullptr;
}

QString LegalPageState::languageCode() const
{
    return context() ? context()->i18n().code() : QString();
}

void LegalPageState::setSlug(const QString& slug)
{
    // Compares with the requested slug, not m_info.slug: asking for "terms_of_service" first still
    // loads, although m_info already points at that page.
    if (slug == m_slug)
        return;
    m_slug = slug;
    m_info = legalPageInfo(slug);
    // The status belongs to the previous page, so the card stays hidden until loadTerms() fills it
    // again.
    m_status.reset();
    Q_EMIT slugChanged();
    Q_EMIT statusChanged();
    if (context())
        load();
}

void LegalPageState::setDemo(DemoController* demo)
{
    if (demo == m_demo)
        return;
    m_demo = demo;
    Q_EMIT demoChanged();
    Q_EMIT statusChanged();
}

QString LegalPageState::title() const
{
    if (m_document && !m_document->title.isEmpty())
        return m_document->title;
    return m_info.title;
}

QVariantList LegalPageState::tabs() const
{
    QVariantList list;
    for (const LegalPageInfo& page : legalPages())
        list.append(QVariantMap { { u"title"_s, page.title }, { u"icon"_s, page.icon }, { u"slug"_s, page.slug } });
    return list;
}

int LegalPageState::tabIndex() const
{
    const QList<LegalPageInfo> pages = legalPages();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (pages[i].slug == m_info.slug)
            return int(i);
    }
    // m_info always comes from the same table, so the loop finds it; 0 matches the first-page
    // fallback of legalPageInfo().
    return 0;
}

void LegalPageState::load()
{
    m_started = true;
    (void)doLoad();
}

void LegalPageState::show(const LegalDocument& document)
{
    // An unchanged text leaves the rendered article as it is (its headings and the reading position stay).
    m_document = document;
    // Ends the loading state as soon as a local copy is shown, even while doLoad() still awaits
    // the server.
    setLoading(false);
    Q_EMIT changed();
}

QCoro::Task<> LegalPageState::doLoad()
{
    // Each load starts a new generation; after the await, a load overtaken by a newer one stops
    // without touching the document or the loading flag.
    const Guard current = newGeneration();
    const QString slug = m_info.slug;
    const QString language = languageCode();
    m_language = language;
    // Reloading the document already on screen shows no loading state; another slug or locale
    // does.
    setLoading(!(m_document && m_document->type == slug && m_document->locale == language));
    Q_EMIT changed();

    Repositories* repos = repositories();
    if (!repos) {
        setLoading(false);
        Q_EMIT changed();
        co_return;
    }
    std::optional<LegalDocument> found = repos->legal.cached(slug, language);
    if (!found)
        found = repos->legal.snapshot(slug, language);
    if (found)
        show(*found);
    // A copy that came from the server is final for this load; a snapshot or a missing copy leads
    // to a fetch. If that fails, whatever is already shown stays.
    if (!found || !found->fromServer) {
        try {
            const LegalDocument fetched = co_await repos->legal.fetch(slug, language);
            if (!current)
                co_return;
            show(fetched);
        } catch (const std::exception& error) {
            qCDebug(lcPage) << "legal document not fetched:" << error.what();
            if (!current)
                co_return;
        }
    }
    setLoading(false);
    Q_EMIT changed();
    if (isTerms())
        co_await loadTerms();
}

QCoro::Task<> LegalPageState::loadTerms()
{
    // Taken before the await and tested before any member is written, since the page may be gone
    // when the status arrives.
    const Guard alive = guard();
    Repositories* repos = repositories();
    if (!repos || !isTerms())
        co_return;
    AppSession* current = session();
    // Without a signed-in user the status is loaded for id 0.
    const qint64 userId = current && current->state() == SessionState::signedIn ? LegalAcceptanceGate::userIdOf(current->user()) : 0;
    try {
        LegalTermsStatus status = co_await LegalTermsStatus::load(*repos, languageCode(), userId);
        if (!alive)
            co_return;
        m_status = std::move(status);
        Q_EMIT statusChanged();
    } catch (...) {
        // A failure keeps the previous m_status, so a card already shown does not vanish.
        qCDebug(lcPage) << "terms status not loaded";
    }
}

bool LegalPageState::isDemo() const
{
    AppSession* current = session();
    if (current && current->state() == SessionState::signedIn) {
        // Both sides are lowered, so the case in which the address was typed does not matter.
        const QString email = current->user().value("email"_L1).toVariant().toString().toLower();
        if (email == QStringLiteral(ORVANTIS_DEMO_EMAIL).toLower())
            return true;
    }
    return m_demo && m_demo->active();
}

bool LegalPageState::showCard() const
{
    return isTerms() && m_status.has_value() && !isDemo();
}

// Gives 0 for accepted, 1 for an outdated acceptance and 2 for none; cardTitle() and cardText()
// switch on these numbers, so the three must change together. Acceptance is tested first and wins
// over outdated.
int LegalPageState::cardState() const
{
    if (!m_status)
        return 2;
    if (m_status->accepted())
        return 0;
    return m_status->outdated() ? 1 : 2;
}

QString LegalPageState::cardTitle() const
{
    if (!m_status)
        return {};
    switch (cardState()) {
    case 0:
        return zvTr(u"Accepté le {date} (version du {version})"_s,
            { { u"date"_s, m_status->acceptance->acceptedAt.toLocalTime().toString(u"dd/MM/yyyy HH:mm"_s) },
                { u"version"_s, legalDate(m_status->acceptance->versionDate) } });
    case 1:
        return zvTr(
            u"Une nouvelle version des conditions générales est disponible (version du {version})"_s, { { u"version"_s, legalDate(m_status->version.date) } });
    default:
        return zvTr(u"Vous n'avez pas encore accepté les conditions générales."_s);
    }
}

QString LegalPageState::cardText() const
{
    if (!m_status)
        return {};
    switch (cardState()) {
    case 0: {
        QStringList parts;
        if (!m_status->acceptance->fullName.isEmpty())
            parts.append(zvTr(u"Signé par {name}"_s, { { u"name"_s, m_status->acceptance->fullName } }));
        if (m_status->acceptance->pendingSync)
            parts.append(zvTr(u"Acceptation enregistrée sur cet appareil"_s));
        return parts.join(u" · "_s);
    }
    case 1:
        return zvTr(u"Dernière acceptation le {date} (version du {version})"_s,
            { { u"date"_s, legalDate(m_status->acceptance->acceptedAt) }, { u"version"_s, legalDate(m_status->acceptance->versionDate) } });
    default:
        return zvTr(u"Les conditions générales d'utilisation et de vente doivent être signées pour utiliser Orvantis."_s);
    }
}

QString LegalPageState::publicHost()
{
    return QUrl(QStringLiteral(ORVANTIS_SITE_BASE_URL)).host();
}

void LegalPageState::openPublic()
{
    // Uses the language of the last load, so the website opens in the language of the text shown;
    // before any load m_language is empty and the current code serves.
    if (UrlOpener* open = opener())
        open->openExternal(QUrl(m_info.publicUrl(m_language.isEmpty() ? languageCode() : m_language)));
}

void LegalPageState::sign()
{
    if (m_status && !m_status->documents.isEmpty())
        (void)doSign();
}

QCoro::Task<> LegalPageState::doSign()
{
    try {
        (void)co_await showLegalAcceptanceModal(context(), *m_status, false);
    } catch (...) {
        // sign() discards the task, so a failure has to end here.
        qCDebug(lcPage) << "acceptance sheet failed";
    }
}

void LegalPageState::openSignedCopy()
{
    if (!m_status || !m_status->acceptance)
        return;
    AppSession* current = session();
    const QString email = current && current->state() == SessionState::signedIn ? current->user().value("email"_L1).toVariant().toString() : QString();
    try {
        UrlOpener* open = opener();
        // Thrown so that a missing opener takes the same path as a failed copy: a log line and an
        // error toast.
        if (!open)
            throw std::runtime_error("no opener");
        ::openSignedCopy(*m_status->acceptance, m_status->documents, email, *open);
    } catch (const std::exception& error) {
        qCDebug(lcPage) << "signed copy not opened:" << error.what();
        toast(zvTr(u"Impossible d'ouvrir la copie signée."_s), ZvToasts::Error);
    }
}

void LegalPageState::openLink(const QString& address)
{
    const QString link = address.trimmed();
    if (link.isEmpty() || link.startsWith(u'#'))
        return;
    // Must precede the test for a plain "/", which would send in-app legal pages to the public
    // website instead of the router.
    if (link.startsWith("/app/legal/"_L1)) {
        go(link);
        return;
    }
    UrlOpener* open = opener();
    if (!open)
        return;
    if (link.startsWith(u'/')) {
        open->openExternal(QUrl(QStringLiteral(ORVANTIS_SITE_BASE_URL) + link));
        return;
    }
    // Web and mail addresses only: anything else a document links to (files, tel:, custom schemes) stays closed.
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid())
        return;
    if (url.scheme() == "mailto"_L1)
        open->openAddress(url);
    else
        open->openExternal(url);
}

void LegalPageState::openTab(int index)
{
    const QList<LegalPageInfo> pages = legalPages();
    // The current tab is ignored, and another is reached by navigating to its path rather than by
    // changing the slug here.
    if (index >= 0 && index < pages.size() && pages[index].slug != m_info.slug)
        go(pages[index].path());
}

void LegalPageState::contact()
{
    go(u"/tickets"_s);
}

#include "moc_legal_page_state.cpp"
