/*
 * Runs the supporting documents page: it loads the filtered list, shows it through a rows model
 * and carries out the user's actions. The first answer settles the mode: Available when the list
 * route replies, Unavailable when that route is missing, in which case the lines to assign come
 * from the bank synchronisation. load() starts a new generation each time, so the answer of an
 * older load is dropped. Actions that change data go through a dialog or run() and load the list
 * again on success. Coroutines test their guard after a wait before touching members, and the
 * signals loaded() and actionFinished() tell when work has ended.
 */
#include "supporting_documents_page_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/zv_i18n.h"
#include "current_account_form.h"
#include "data/repositories/repositories.h"
#include "features/documents/preview/document_file_preview.h"
#include "supporting_document_looks.h"
#include "supporting_link_form.h"
#include "supporting_upload_form.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/components/schedule/zv_schedule_kit.h"

using namespace Qt::StringLiterals;

// Starts with 25 rows a page and offers 25, 50 or 100. The role names are the keys of
// sdDocumentRow(), and "id" is the one that identifies a row.
SupportingDocumentsPageState::SupportingDocumentsPageState(QObject* parent)
    : PagedListState(25, { 25, 50, 100 }, parent)
    , m_documents(new ZvRowsModel({ "id", "label", "dateText", "category", "categoryLabel", "purchaseCategoryName", "counterpartyText", "subline", "amountText",
                                      "hasFile", "linked", "links" },
          "id", this))
{
    showLoadingIn(m_documents);
    connect(this, &PageState::actingChanged, this, &SupportingDocumentsPageState::changed); // a pending line shows its assignment
}

QString SupportingDocumentsPageState::assignAction(qint64 transactionId)
{
    return u"assign:"_s + QString::number(transactionId);
}

// start() reads the flag once, after the first load; setting it later opens nothing.
void SupportingDocumentsPageState::setUploadOnStart(bool on)
{
    if (m_uploadOnStart == on)
        return;
    m_uploadOnStart = on;
    Q_EMIT inputsChanged();
}

void SupportingDocumentsPageState::contextReady()
{
    // The key figures and the account choices are written in the interface language when read.
    connect(&context()->i18n(), &ZvI18n::changed, this, &SupportingDocumentsPageState::changed);
    // The first load starts here and not in the constructor, because it needs what the context
    // provides.
    start();
}

QCoro::Task<> SupportingDocumentsPageState::start()
{
    const Guard g = guard();
    co_await load(true);
    // Asked for by the address: opens nothing while the mode is still unknown (a failed or superseded first load).
    if (g && m_uploadOnStart)
        upload();
}

// With 25 documents the result is false, with 26 it is true. The current page size plays no part:
// 30 documents at 100 a page still give true.
bool SupportingDocumentsPageState::showPagination() const
{
    // 25 is the smallest page size: with fewer documents there is never a second page.
    return m_availability == Availability::Available && total() > 25;
}

// The web-only test comes first, because a search or category set before the route was found
// missing may still be held.
QString SupportingDocumentsPageState::emptyKind() const
{
    if (webOnly())
        return u"webOnly"_s;
    if (!m_search.isEmpty() || !m_category.isEmpty())
        return u"noResults"_s;
    return u"empty"_s;
}

// Outside the Available mode this reads the fallback lines, which stay empty until loadFallback()
// fills them.
QList<PendingAssignment> SupportingDocumentsPageState::pendingLines() const
{
    return m_availability == Availability::Available ? m_feed.pending : m_fallbackLines;
}

// The builder reads m_feed when it runs and holds no copy, so callers assign m_feed before calling
// this.
void SupportingDocumentsPageState::showFeed()
{
    // Built again on a switch of language: a row holds its category's label in the language it was built in.
    m_documents->replaceBuilt([this] {
        QVariantList rows;
        rows.reserve(m_feed.documents.size());
        for (const SupportingDocument& document : m_feed.documents)
            rows.append(sdDocumentRow(document));
        return rows;
    });
    // The total comes from the server and covers all pages, while the rows are those of the
    // current page.
    setTotal(int(m_feed.total));
}

QVariantList SupportingDocumentsPageState::accounts() const
{
    QVariantList out;
    for (const CurrentAccount& account : m_feed.accounts)
        out.append(sdAccountRow(account));
    return out;
}

QVariantList SupportingDocumentsPageState::accountOptions() const
{
    return sdAccountOptions(m_feed.accounts);
}

// Adds the page's own state to each line. A line without a choice gets 0, the value of the
// placeholder in accountOptions().
QVariantList SupportingDocumentsPageState::pendingRows() const
{
    QVariantList out;
    for (const PendingAssignment& line : pendingLines()) {
        QVariantMap row = sdPendingRow(line);
        row.insert(u"chosen"_s, m_chosenAccount.value(line.id, 0));
        row.insert(u"assigning"_s, isAssigning(line.id));
        out.append(row);
    }
    return out;
}

// Gives four cards in the same order in both modes, so a view can rely on their positions.
QVariantList SupportingDocumentsPageState::kpis() const
{
    const SupportingStats& stats = m_feed.stats;
    const QString web = zvTr(u"Version web"_s);
    const auto card = [](const QString& label, const QString& value, const QString& subtitle) {
        return QVariantMap { { u"label"_s, label }, { u"value"_s, value }, { u"subtitle"_s, subtitle } };
    };
    // One account gives the singular text, three give "3 comptes courants", and none leaves the
    // subtitle empty.
    QString accountsSubtitle;
    if (stats.accountsCount == 1)
        accountsSubtitle = zvTr(u"1 compte courant"_s);
    else if (stats.accountsCount >= 2)
        accountsSubtitle = zvTr(u"{n} comptes courants"_s, { { u"n"_s, stats.accountsCount } });
    // The first three figures have no source in this mode, so they show "-" rather than a
    // misleading zero. The last one counts the lines read from the bank.
    if (webOnly()) {
        return {
            card(zvTr(u"Pièces"_s), u"-"_s, web),
            card(zvTr(u"Total des pièces"_s), u"-"_s, web),
            card(zvTr(u"Créance compte courant"_s), u"-"_s, web),
            card(zvTr(u"À affecter"_s), opsInt(double(m_fallbackLines.size())), zvTr(u"Lignes bancaires « compte courant »"_s)),
        };
    }
    const bool available = m_availability == Availability::Available;
    // A failed load (a search, a category, a page) leaves nothing of the earlier answer's accounts shown as current.
    if (hasError())
        accountsSubtitle.clear();
    return {
        card(zvTr(u"Pièces"_s), opsInt(double(stats.documentsCount)), QString()),
        card(zvTr(u"Total des pièces"_s), opsMoney(stats.documentsTotal), QString()),
        card(zvTr(u"Créance compte courant"_s), opsMoney(stats.receivable), available ? accountsSubtitle : QString()),
        card(zvTr(u"À affecter"_s), opsInt(double(available ? stats.pendingCount : m_fallbackLines.size())), QString()),
    };
}

// The task is not awaited; loaded() tells when it has ended.
void SupportingDocumentsPageState::reload(bool initial)
{
    load(initial);
}

// Fetches the current page with the current filters. The answer is shown, or dropped when a newer
// load has begun; an empty page past the end leads to a second load, a missing route to
// loadFallback(), and other failures to an error text.
QCoro::Task<> SupportingDocumentsPageState::load(bool initial)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // The first guard fails as soon as a newer load starts; the second tells whether the state
    // itself still exists, which is what emitting a signal after a dropped answer requires.
    const Guard g = newGeneration();
    const Guard alive = guard();
    setError(std::nullopt);
    // Filter changes and reloads after an action pass false, so they do not raise the loading
    // flag.
    if (initial)
        setLoading(true);
    Q_EMIT changed();
    std::exception_ptr failure;
    try {
        // Kept in a local until the guard is checked, so a late answer cannot overwrite a newer
        // m_feed.
        const SupportingFeed feed = co_await repositories->supportingDocuments.feed(m_category, page(), perPage(), m_search);
        if (!g) {
            if (alive)
                Q_EMIT loaded(); // dropped: a newer load started
            co_return;
        }
        // A page past the last one (the last document of the last page went, or the filters shrank the list) shows
        // the last page instead of an empty one.
        if (page() > 1 && feed.lastPage >= 1 && feed.lastPage < page() && feed.documents.isEmpty()) {
            // On page 3 with a last page of 2 and no documents, page 2 is loaded instead. The
            // inner load makes this one's guard stale, so it has to return straight afterwards.
            // Requiring a last page of at least 1 keeps an empty list from asking for page 0.
            resetPage(int(feed.lastPage));
            co_await load(false);
            co_return;
        }
        m_feed = feed;
        m_availability = Availability::Available;
        showFeed();
        setLoading(false);
        ++m_reveal;
        Q_EMIT changed();
        Q_EMIT loaded();
        co_return;
    } catch (...) {
        // The exception is stored because C++ does not allow co_await inside a catch block, and
        // the fallback below has to wait.
        failure = std::current_exception();
    }
    if (!g) {
        if (alive)
            Q_EMIT loaded();
        co_return;
    }
    // The list route missing (404, 405): web-only mode, with the lines read from the bank synchronisation.
    bool missing = false;
    // Thrown again just to read its type and status; any other exception leaves "missing" false
    // and is reported below.
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& e) {
        missing = e.statusCode() == 404 || e.statusCode() == 405;
    } catch (...) {
    }
    if (missing) {
        // Hands over this load's guard, so a newer load also cancels the fallback.
        co_await loadFallback(g);
        co_return;
    }
    const std::optional<QString> message = report(failure, zvTr(u"Impossible de charger les pièces justificatives."_s), PageContext::Report::Quiet);
    if (message) {
        setLoading(false);
        // m_feed still holds the previous answer at this point, which is why kpis() checks
        // hasError() before it shows the accounts subtitle.
        setError(message);
        Q_EMIT changed();
    }
    Q_EMIT loaded();
}

// A failed read of the bank lines counts as an empty list: the page still enters web-only mode and
// shows no error.
QCoro::Task<> SupportingDocumentsPageState::loadFallback(Guard generation)
{
    Repositories* repositories = this->repositories();
    QList<PendingAssignment> lines;
    try {
        if (repositories)
            lines = co_await repositories->supportingDocuments.currentAccountLinesFromBankSync();
    } catch (...) {
        lines.clear();
    }
    if (!generation)
        co_return;
    m_availability = Availability::Unavailable;
    // Emptied before showFeed(), so the documents, accounts and total of an earlier answer
    // disappear together.
    m_feed = SupportingFeed();
    showFeed();
    m_fallbackLines = lines;
    setLoading(false);
    ++m_reveal;
    Q_EMIT changed();
    Q_EMIT loaded();
}

// Goes back to page 1 because the narrowed list may be shorter than the current page number, and
// does so before load(), which reads page(). With fast typing each change starts a load, and the
// answers of the earlier ones are dropped.
void SupportingDocumentsPageState::setSearch(const QString& text)
{
    if (webOnly() || text == m_search)
        return;
    m_search = text;
    resetPage(1);
    load(false);
}

// Works as setSearch() does; an empty key stands for no category filter.
void SupportingDocumentsPageState::setCategory(const QString& key)
{
    if (webOnly() || key == m_category)
        return;
    m_category = key;
    resetPage(1);
    load(false);
}

// Runs one server action and reports it. The given success text is used when the server's message
// is blank. The reload is not awaited, so true means that the action succeeded, not that the list
// is already up to date.
QCoro::Task<bool> SupportingDocumentsPageState::run(QString name, std::function<QCoro::Task<ApiAck>()> call, QString successText)
{
    // A 200 that says "success": false did nothing: it is reported as an error, and nothing is reloaded.
    const std::optional<ApiAck> ack = co_await act(std::move(call), zvTr(u"Erreur"_s), { .name = name });
    if (!ack)
        co_return false;
    toast(ack->message.trimmed().isEmpty() ? successText : ack->message, ZvToasts::Success);
    load(false);
    co_return true;
}

// Returns a copy, since a reload replaces m_feed while a dialog about the document may still be
// open.
std::optional<SupportingDocument> SupportingDocumentsPageState::findDocument(qint64 id) const
{
    for (const SupportingDocument& document : m_feed.documents)
        if (document.id == id)
            return document;
    return std::nullopt;
}

// Ignored until the first answer has settled the mode. It does work in web-only mode, where the
// form is told through the flag that the list route is unavailable.
void SupportingDocumentsPageState::upload()
{
    if (m_availability == Availability::Undecided)
        return;
    uploadTask();
}

QCoro::Task<> SupportingDocumentsPageState::uploadTask()
{
    const Guard g = guard();
    const bool saved = co_await showSupportingUploadModal(context(), m_availability == Availability::Available);
    // The page can be closed while the dialog is open, so the guard is tested before the reload
    // and again before the signal.
    if (saved && g)
        load(false);
    if (g)
        Q_EMIT actionFinished();
}

// An id that is no longer in the current feed does nothing.
void SupportingDocumentsPageState::link(qint64 documentId)
{
    if (const std::optional<SupportingDocument> document = findDocument(documentId))
        linkTask(*document);
}

// Takes the document by value because the coroutine outlives the caller's local copy.
QCoro::Task<> SupportingDocumentsPageState::linkTask(SupportingDocument document)
{
    const Guard g = guard();
    const bool linked = co_await showSupportingLinkModal(context(), m_feed.accounts, document);
    if (linked && g)
        load(false);
    if (g)
        Q_EMIT actionFinished();
}

// A document whose address is missing or blank gets a notice instead of a preview.
void SupportingDocumentsPageState::openFile(qint64 documentId)
{
    const std::optional<SupportingDocument> document = findDocument(documentId);
    if (!document)
        return;
    const QString url = document->fileUrl.value_or(QString()).trimmed();
    if (url.isEmpty()) {
        toast(sdWebOnlyNotice(zvTr(u"Voir le fichier"_s)), ZvToasts::Info);
        return;
    }
    (void)showFilePreviewModal(context(), document->label, url);
}

void SupportingDocumentsPageState::deleteDocument(qint64 documentId)
{
    if (const std::optional<SupportingDocument> document = findDocument(documentId))
        deleteTask(*document);
}

// Asks first, then deletes through run() under a name such as "delete:7". Refusing the dialog
// skips the call but still ends with actionFinished().
QCoro::Task<> SupportingDocumentsPageState::deleteTask(SupportingDocument document)
{
    const Guard g = guard();
    ZvConfirmOptions options;
    options.title = u"Supprimer ?"_s;
    // A label is shown as it is, never looked up as a text to translate.
    options.message = u"{label}"_s;
    options.textValues = { { u"label"_s, document.label } };
    options.confirmLabel = u"Supprimer"_s;
    options.cancelLabel = u"Annuler"_s;
    options.danger = true;
    const bool confirmed = co_await confirm(options);
    if (!g)
        co_return;
    Repositories* repositories = this->repositories();
    if (confirmed && repositories)
        co_await run(
            u"delete:"_s + QString::number(document.id), [=] { return repositories->supportingDocuments.destroy(document.id); }, zvTr(u"Pièce supprimée."_s));
    if (g)
        Q_EMIT actionFinished();
}

// Choosing the placeholder (0) removes the entry, so the map holds real choices alone.
void SupportingDocumentsPageState::chooseAccount(qint64 transactionId, qint64 accountId)
{
    if (accountId == 0)
        m_chosenAccount.remove(transactionId);
    else
        m_chosenAccount.insert(transactionId, accountId);
    Q_EMIT changed();
}

// Lines shown in web-only mode cannot be assigned. Without a chosen account the user gets an error
// toast and nothing is sent.
void SupportingDocumentsPageState::assign(qint64 transactionId)
{
    if (m_availability != Availability::Available)
        return;
    const qint64 accountId = m_chosenAccount.value(transactionId, 0);
    if (accountId == 0) {
        toast(zvTr(u"Compte courant ?"_s), ZvToasts::Error);
        return;
    }
    assignTask(accountId, transactionId);
}

QCoro::Task<> SupportingDocumentsPageState::assignTask(qint64 accountId, qint64 transactionId)
{
    Repositories* repositories = this->repositories();
    // A second request for a line that is already being assigned is dropped without a message.
    if (!repositories || isAssigning(transactionId))
        co_return;
    const Guard g = guard();
    co_await run(
        assignAction(transactionId), [=] { return repositories->supportingDocuments.assign(accountId, transactionId); },
        zvTr(u"Ligne affectée au compte courant."_s));
    if (g)
        Q_EMIT actionFinished();
}

void SupportingDocumentsPageState::deleteAccount(qint64 accountId)
{
    for (const CurrentAccount& account : m_feed.accounts)
        if (account.id == accountId) {
            // The account is passed by value, so the task does not depend on the feed's list,
            // which a reload may replace during the confirmation.
            deleteAccountTask(account);
            return;
        }
}

QCoro::Task<> SupportingDocumentsPageState::deleteAccountTask(CurrentAccount account)
{
    const Guard g = guard();
    ZvConfirmOptions options;
    options.title = u"Supprimer ?"_s;
    // The pattern holds placeholders and the names arrive as text values, so they are shown
    // exactly as entered, as in deleteTask().
    options.message = u"{label} · {counterparty}"_s;
    options.textValues = { { u"label"_s, account.label }, { u"counterparty"_s, account.counterpartyName } };
    options.confirmLabel = u"Supprimer"_s;
    options.cancelLabel = u"Annuler"_s;
    options.danger = true;
    const bool confirmed = co_await confirm(options);
    if (!g)
        co_return;
    Repositories* repositories = this->repositories();
    if (confirmed && repositories)
        co_await run(
            u"deleteAccount:"_s + QString::number(account.id), [=] { return repositories->supportingDocuments.destroyAccount(account.id); },
            zvTr(u"Compte courant supprimé."_s));
    if (g)
        Q_EMIT actionFinished();
}

// Does nothing while the mode is undecided, shows a notice in web-only mode and opens the form
// otherwise.
void SupportingDocumentsPageState::newAccount()
{
    if (m_availability == Availability::Undecided)
        return;
    if (webOnly()) {
        toast(sdWebOnlyNotice(zvTr(u"Nouveau compte courant"_s)), ZvToasts::Info);
        return;
    }
    newAccountTask();
}

QCoro::Task<> SupportingDocumentsPageState::newAccountTask()
{
    const Guard g = guard();
    const bool saved = co_await showCurrentAccountModal(context());
    if (saved && g)
        load(false);
    if (g)
        Q_EMIT actionFinished();
}

void SupportingDocumentsPageState::openWeb() const
{
    // Nothing is opened when no absolute address can be formed.
    if (const std::optional<QString> address = opsAbsUrl(u"/supporting-documents"_s))
        openUrl(*address);
}

#include "moc_supporting_documents_page_state.cpp"
