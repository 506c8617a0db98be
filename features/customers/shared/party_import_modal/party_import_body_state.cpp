/*
 * Drives the import of customers or suppliers from a spreadsheet: a file is chosen, read into a
 * table, turned into a plan of row actions, previewed, written row by row and reported. The step
 * moves from Select to Preview, Running and Done, and the public entry points check it, often with
 * the busy flag, before starting a coroutine. Reading and planning run on a worker thread with
 * copies of the data; progress and cancellation cross threads through shared atomics. Since the
 * dialog may end during any wait, each coroutine holds a guard and tests it before touching
 * members again. Report lines carry translated status words, which the summaries compare against
 * later.
 */
#include "party_import_body_state.h"
#include "app/formats/zv_formats.h"

#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/files/csv_writer.h"
#include "core/files/save_file.h"
#include "core/i18n.h"
#include "core/off_thread.h"
#include "data/repositories/repositories.h"
#include "features/customers/shared/party_io/party_io.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <qcorofuture.h>
#include <qcorosignal.h>

using namespace Qt::StringLiterals;

namespace {

/** A failure of the analysis whose message is shown as it is. */
struct ImportFormatFailure {
    QString message;
};

// Blank parts are dropped so that no stray separator appears: an empty name followed by "note"
// gives "note", not " ; note". Trimming serves the test alone; a kept part goes in unchanged.
QString joinedNonEmpty(const QStringList& parts)
{
    QStringList kept;
    for (const QString& part : parts) {
        if (!part.trimmed().isEmpty())
            kept.append(part);
    }
    return kept.join(u" ; "_s);
}

} // namespace

PartyImportBodyState::PartyImportBodyState(PartyKind kind, QList<Customer> customers, QList<Supplier> suppliers, QObject* parent)
    : PageState(parent)
    , m_kind(kind)
    , m_customers(std::move(customers))
    , m_suppliers(std::move(suppliers))
{
    // The worker does not signal its progress: it stores per-mille values in a shared atomic, and
    // this timer samples them ten times a second on the UI thread. A stored 250 is shown as 0.25.
    m_progressTimer.setInterval(100);
    connect(&m_progressTimer, &QTimer::timeout, this, [this] {
        if (m_readPerMille)
            setProgress(m_readPerMille->load() / 1000.0);
    });
}

PartyImportBodyState::~PartyImportBodyState()
{
    // The running build is told to stop before the data goes. It works on its own copies, so
    // freeing the plan and the table here cannot pull them from under it.
    stopPlan();
    dropPlan();
    releaseOffUiThread(std::move(m_table));
}

void PartyImportBodyState::dropPlan()
{
    // A plan of a million rows takes the better part of a second to free: the pool's thread frees it.
    if (m_plan)
        releaseOffUiThread(*std::exchange(m_plan, std::nullopt));
}

void PartyImportBodyState::setRequest(ZvOverlayRequest* request)
{
    m_request = request;
    // Remembered apart from the pointer, which turns null when the request is deleted. onScreen
    // needs to tell "never had a dialog" from "the dialog is gone".
    m_hadRequest = request != nullptr;
    // The dialog ends with its page: a plan still being built is no longer wanted.
    if (request)
        connect(request, &ZvOverlayRequest::completed, this, &PartyImportBodyState::stopPlan);
}

void PartyImportBodyState::stopPlan()
{
    // The worker holds its own reference to the flag, so it can still read the stop after the
    // member is reset. The reset also tells rebuildPlan and doReplan that no build is current.
    if (m_planStop)
        m_planStop->store(true);
    m_planStop.reset();
}

void PartyImportBodyState::beginProgress()
{
    // A new counter for each run rather than a reset of the old one: a worker that was stopped but
    // has not ended yet goes on writing to its own counter and cannot disturb the new bar.
    m_readPerMille = std::make_shared<std::atomic<int>>(0);
    m_readProgress = 0;
    m_progressTimer.start();
    Q_EMIT readProgressChanged();
}

bool PartyImportBodyState::onScreen() const
{
    // Without a dialog ever set the state counts as visible. Once one was set, it has to exist
    // still and not be done.
    return !m_hadRequest || (m_request && !m_request->isDone());
}

QString PartyImportBodyState::accent() const
{
    return supplier() ? u"#EA580C"_s : u"#16A34A"_s;
}

void PartyImportBodyState::setProgress(double progress)
{
    // qFuzzyCompare is a relative test and is of no use against 0, so both values are shifted by
    // 1: 0 to 1 is compared as 1 to 2.
    if (qFuzzyCompare(progress + 1, m_readProgress + 1))
        return;
    m_readProgress = progress;
    Q_EMIT readProgressChanged();
}

void PartyImportBodyState::setUpdateExisting(bool update)
{
    if (update == m_updateExisting)
        return;
    m_updateExisting = update;
    // The flag is an input of the plan, so a plan on show has to be built again. In the Select
    // step it is enough to store it, as the next analysis reads it. A change during a running
    // replan is allowed: the newer build stops the older one.
    if (m_plan && m_step == Preview)
        doReplan();
    Q_EMIT changed();
}

QString PartyImportBodyState::sizeText(qint64 bytes)
{
    // Units change at exactly 1024 and 1048576 bytes: 1023 stays in "o", 1536 becomes 1.5 Ko and
    // 2097152 becomes 2 Mo.
    if (bytes < 1024)
        return QString::number(bytes) + u" o"_s;
    if (bytes < 1048576)
        return zvTr(u"{b} Ko"_s, { { u"b"_s, ZvFormats::number(double(bytes) / 1024.0, 1) } });
    return zvTr(u"{b} Mo"_s, { { u"b"_s, ZvFormats::number(double(bytes) / 1048576.0, 1) } });
}

QString PartyImportBodyState::fieldLabel(const QString& key)
{
    // Built once, on the first call. Two keys, company_identification and vat_number, share one
    // label on purpose of display: both read as the VAT number.
    static const QHash<QString, QString> labels {
        { u"id"_s, u"ID"_s },
        { u"customer_code"_s, u"Code client"_s },
        { u"first_name"_s, u"Prénom"_s },
        { u"last_name"_s, u"Nom"_s },
        { u"company"_s, u"Entreprise"_s },
        { u"company_identification"_s, u"N° TVA"_s },
        { u"vat_number"_s, u"N° TVA"_s },
        { u"contact_person"_s, u"Personne de contact"_s },
        { u"email"_s, u"Email"_s },
        { u"phone"_s, u"Téléphone"_s },
        { u"mobile"_s, u"Mobile"_s },
        { u"fax"_s, u"Fax"_s },
        { u"website"_s, u"Site web"_s },
        { u"address"_s, u"Adresse"_s },
        { u"house_number"_s, u"Numéro"_s },
        { u"postal_code"_s, u"Code postal"_s },
        { u"city"_s, u"Ville"_s },
        { u"country"_s, u"Pays"_s },
        { u"birthdate"_s, u"Date de naissance"_s },
        { u"vat_reason"_s, u"Régime TVA"_s },
        { u"iban"_s, u"IBAN"_s },
        { u"bic"_s, u"BIC"_s },
        { u"category"_s, u"Catégorie"_s },
        { u"is_active"_s, u"Statut"_s },
    };
    return labels.value(key, key);
}

QVariantList PartyImportBodyState::counters() const
{
    // Without a plan the five entries are still returned, each with a count of 0, so the list
    // keeps its shape and order.
    const auto count = [this](ImportAction action) { return m_plan ? m_plan->count(action) : 0; };
    return {
        QVariantMap { { u"count"_s, count(ImportAction::create) }, { u"label"_s, zvTr(u"à créer"_s) }, { u"color"_s, u"#16A34A"_s } },
        QVariantMap { { u"count"_s, count(ImportAction::update) }, { u"label"_s, zvTr(u"à mettre à jour"_s) }, { u"color"_s, u"#2563EB"_s } },
        QVariantMap { { u"count"_s, count(ImportAction::unchanged) }, { u"label"_s, zvTr(u"inchangé(s)"_s) }, { u"color"_s, QString() } },
        QVariantMap { { u"count"_s, count(ImportAction::skip) }, { u"label"_s, zvTr(u"ignoré(s)"_s) }, { u"color"_s, u"#D97706"_s } },
        QVariantMap { { u"count"_s, count(ImportAction::error) }, { u"label"_s, zvTr(u"en erreur"_s) }, { u"color"_s, u"#DC2626"_s } },
    };
}

QVariantList PartyImportBodyState::recognised() const
{
    QVariantList out;
    if (!m_plan)
        return out;
    // fields and headings run in parallel: index j is the same column in both. A column without a
    // field key was not recognised and is passed over here.
    for (qsizetype j = 0; j < m_plan->fields.size(); ++j) {
        if (const std::optional<QString>& key = m_plan->fields.at(j))
            out.append(QString(m_plan->headings.at(j) + u" → "_s + fieldLabel(*key)));
    }
    return out;
}

QString PartyImportBodyState::unknownText() const
{
    if (!m_plan || m_plan->unknownHeadings.isEmpty())
        return {};
    return zvTr(u"Colonnes non reconnues (ignorées) : {join}"_s, { { u"join"_s, m_plan->unknownHeadings.join(u", "_s) } });
}

QString PartyImportBodyState::unsupportedText() const
{
    if (!m_plan || m_plan->unsupportedHeadings.isEmpty())
        return {};
    return zvTr(u"Colonnes non prises en charge par l'application (ignorées) : {join}"_s, { { u"join"_s, m_plan->unsupportedHeadings.join(u", "_s) } });
}

QVariantList PartyImportBodyState::buildPreviewRows(const ImportPlan& plan)
{
    QVariantList out;
    // The cap keeps the model small whatever the file holds: a plan of 1000 rows gives 300 maps,
    // while the counters still cover the whole plan.
    const qsizetype shown = std::min<qsizetype>(plan.rows.size(), maxPreviewRows);
    out.reserve(shown);
    for (qsizetype i = 0; i < shown; ++i) {
        const ImportRow& row = plan.rows.at(i);
        QStringList details;
        // The matched record is named only where the row relates to an existing one; errors and
        // notices follow for every action, in that order.
        if ((row.action == ImportAction::update || row.action == ImportAction::unchanged) && row.matchName)
            details.append(zvTr(u"Fiche existante ({matchReason}) : {matchName}"_s,
                { { u"matchReason"_s, row.matchReason.value_or(QString()) }, { u"matchName"_s, *row.matchName } }));
        details.append(row.errors);
        details.append(row.notices);
        QString badge;
        // The tone travels as a plain number inside the map, so these values have to stay equal to
        // those of ZvBadgeVariant.
        int tone = 0;
        switch (row.action) {
        case ImportAction::create:
            badge = zvTr(u"Nouveau"_s);
            tone = 0; // ZvBadgeVariant.Success
            break;
        case ImportAction::update:
            badge = zvTr(u"Mise à jour"_s);
            tone = 3; // Info
            break;
        case ImportAction::unchanged:
            badge = zvTr(u"Inchangé"_s);
            tone = 4; // Neutral
            break;
        case ImportAction::skip:
            badge = zvTr(u"Ignoré"_s);
            tone = 2; // Warning
            break;
        case ImportAction::error:
            badge = zvTr(u"Erreur"_s);
            tone = 1; // Danger
            break;
        }
        // The keys have to match the role names given to m_previewRows in the header, where "line"
        // also serves as the row's key.
        out.append(QVariantMap { { u"line"_s, zvTr(u"Ligne {line}"_s, { { u"line"_s, row.line } }) }, { u"name"_s, row.displayName() },
            { u"details"_s, details }, { u"isError"_s, row.action == ImportAction::error }, { u"badge"_s, badge }, { u"tone"_s, tone } });
    }
    return out;
}

int PartyImportBodyState::toWrite() const
{
    // Rows that are unchanged, skipped or in error cost no request and are not counted. run
    // refuses to start when this is 0.
    return m_plan ? m_plan->count(ImportAction::create) + m_plan->count(ImportAction::update) : 0;
}

bool PartyImportBodyState::reportHasErrors() const
{
    // A status is stored as translated text, so it is found again by translating the same source
    // word that doRun passes to addLine. Changing the word in one place alone would make this test
    // miss.
    const QString error = zvTr(u"Erreur"_s);
    return std::any_of(m_report.cbegin(), m_report.cend(), [&error](const ImportReportLine& line) { return line.status == error; });
}

QString PartyImportBodyState::skippedSummary() const
{
    // The report's word is "Ignorée"; the preview badge for the same action reads "Ignoré". They
    // are separate texts and not interchangeable here.
    const QString skippedLabel = zvTr(u"Ignorée"_s);
    const QString errorLabel = zvTr(u"Erreur"_s);
    int skipped = 0;
    int failed = 0;
    for (const ImportReportLine& line : m_report) {
        skipped += line.status == skippedLabel ? 1 : 0;
        failed += line.status == errorLabel ? 1 : 0;
    }
    if (skipped == 0 && failed == 0)
        return {};
    // Two skipped lines and one failed give "2 ligne(s) ignorée(s), 1 ligne(s) en erreur."; the
    // comma appears only when both parts do.
    QString out;
    if (skipped > 0)
        out += zvTr(u"{count} ligne(s) ignorée(s)"_s, { { u"count"_s, skipped } });
    if (skipped > 0 && failed > 0)
        out += u", "_s;
    if (failed > 0)
        out += zvTr(u"{count} ligne(s) en erreur"_s, { { u"count"_s, failed } });
    return out + u'.';
}

QStringList PartyImportBodyState::errorLines() const
{
    const QString errorLabel = zvTr(u"Erreur"_s);
    QStringList out;
    // Follows the order of m_report: errors known from the plan come first while the import runs,
    // and file order applies once doRun has sorted the report.
    for (const ImportReportLine& line : m_report) {
        if (line.status == errorLabel)
            out.append(zvTr(u"Ligne {line} ({name}) : {message}"_s, { { u"line"_s, line.line }, { u"name"_s, line.name }, { u"message"_s, line.detail } }));
    }
    return out;
}

void PartyImportBodyState::pick()
{
    if (m_busy || m_step != Select)
        return;
    doPick();
}

QCoro::Task<> PartyImportBodyState::doPick()
{
    // Taken before the first wait. The state can be destroyed while the dialog is open, and from
    // then on the guard is the one thing that may be looked at.
    const Guard self = guard();
    OpenFileDialog* dialog = &openFileDialog();
    QString path;
    try {
        path = co_await dialog->chooseOpenPath(zvTr(u"Excel / CSV"_s), { u"csv"_s, u"xlsx"_s, u"xls"_s, u"txt"_s });
    } catch (...) {
        if (self) {
            m_errorText = zvTr(u"Impossible de lire le fichier."_s);
            Q_EMIT changed();
        }
        co_return;
    }
    // An empty path means nothing was chosen: the earlier file and any error text stay as they
    // were.
    if (!self || path.isEmpty())
        co_return;
    choose(path);
}

void PartyImportBodyState::choose(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const QString lower = name.toLower();
    // The test is made on the lowered name, so "CLIENTS.XLSX" passes. It looks at the ending
    // alone; the content is not examined until the analysis.
    if (!(lower.endsWith(u".csv"_s) || lower.endsWith(u".xlsx"_s) || lower.endsWith(u".xls"_s) || lower.endsWith(u".txt"_s))) {
        m_errorText = zvTr(u"Formats acceptés : .xlsx, .csv"_s);
        Q_EMIT changed();
        return;
    }
    // The size is known before anything is read: a file too large is never loaded.
    if (info.exists() && info.size() > maxFileBytes) {
        m_errorText = zvTr(u"Fichier trop volumineux (10 Mo maximum)."_s);
        Q_EMIT changed();
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_errorText = zvTr(u"Impossible de lire le fichier."_s);
        Q_EMIT changed();
        return;
    }
    // One byte more than the limit is asked for, so that a file which grew after the size test, or
    // whose size was not known, is still caught: 10485760 bytes pass, 10485761 do not.
    QByteArray bytes = file.read(maxFileBytes + 1);
    if (bytes.size() > maxFileBytes) {
        m_errorText = zvTr(u"Fichier trop volumineux (10 Mo maximum)."_s);
        Q_EMIT changed();
        return;
    }
    // Members change only after every check has passed. A refused file therefore leaves the
    // previous one selected, with the error shown beside it.
    m_fileName = name;
    m_fileSize = bytes.size();
    m_bytes = std::move(bytes);
    m_errorText.reset();
    Q_EMIT changed();
}

void PartyImportBodyState::removeFile()
{
    if (m_busy || m_step != Select)
        return;
    m_fileName.reset();
    m_fileSize = 0;
    m_bytes.reset();
    m_errorText.reset();
    Q_EMIT changed();
}

void PartyImportBodyState::analyze()
{
    // doAnalyze dereferences m_bytes, so a chosen file is a precondition; the busy test keeps a
    // second analysis from starting over the first.
    if (m_busy || !m_bytes || m_step != Select)
        return;
    doAnalyze();
}

QCoro::Task<> PartyImportBodyState::doAnalyze()
{
    const Guard self = guard();
    m_busy = true;
    m_errorText.reset();
    beginProgress();
    Q_EMIT changed();

    std::optional<QString> failure;
    try {
        const QString name = fileName();
        // The byte array is implicitly shared, so this copy is cheap, and the worker's data stays
        // alive whatever happens to m_bytes.
        const QByteArray bytes = *m_bytes;
        const std::shared_ptr<std::atomic<int>> perMille = m_readPerMille;
        // A large workbook takes a while to unpack and scan: it is read off the UI thread, its progress the first half.
        SheetTable table = co_await runOffUiThread([name, bytes, perMille]() {
            // Reading fills the range 0 to 500 of the per-mille counter: 3 parts done of 4 store
            // 375. An unknown total of 0 is skipped, which also avoids a division by zero.
            return PartyIo::readPartyTable(name, bytes, [perMille](qint64 done, qint64 all) {
                if (all > 0)
                    perMille->store(int(std::clamp<qint64>(done * 500 / all, 0, 500)));
            });
        });
        if (!self)
            co_return;
        // The first row holds the headings, so at least two are needed for one row of data.
        if (table.size() < 2)
            throw ImportFormatFailure { zvTr(u"Le fichier ne contient aucune ligne à importer."_s) };
        m_table = std::move(table);
        // The reference lists are fetched by the first analysis and reused when the user goes back
        // and analyses again.
        if (!m_lookups) {
            ImportLookups lookups;
            std::exception_ptr fetchFailure;
            try {
                lookups.countries = co_await repositories()->reference.countries();
            } catch (...) {
                // The exception is carried out of the handler so that the guard can be tested
                // before expireOn401 uses this state. A failure other than a 401 does not end the
                // analysis: it goes on with an empty list.
                fetchFailure = std::current_exception();
            }
            if (!self)
                co_return;
            if (fetchFailure && expireOn401(fetchFailure)) {
                endBusy();
                co_return;
            }
            if (!supplier()) {
                // Cleared so that the test below concerns the VAT reasons alone and not a
                // countries failure already dealt with.
                fetchFailure = nullptr;
                try {
                    lookups.vatReasons = co_await repositories()->reference.vatReasons();
                } catch (...) {
                    fetchFailure = std::current_exception();
                }
                if (!self)
                    co_return;
                if (fetchFailure && expireOn401(fetchFailure)) {
                    endBusy();
                    co_return;
                }
            }
            // Stored after both fetches: an analysis cut short by a 401 leaves it unset, and a
            // later one fetches again.
            m_lookups = std::move(lookups);
        }
        // Reading took the first 500 per mille, so planning goes on from there to 1000.
        const bool built = co_await rebuildPlan(500);
        if (!self)
            co_return;
        // The build was stopped, which is no error: the step stays at Select and no message is
        // set.
        if (!built) {
            endBusy();
            co_return;
        }
        // At least one column has to name the party. Suppliers need company; customers may have
        // first_name or last_name instead. A customer file with just email and phone is refused
        // here, although its plan was built.
        bool named = false;
        for (const std::optional<QString>& field : std::as_const(m_plan->fields)) {
            if (!field)
                continue;
            named = named || *field == u"company"_s || (!supplier() && (*field == u"first_name"_s || *field == u"last_name"_s));
        }
        if (!named) {
            throw ImportFormatFailure { supplier()
                    ? zvTr(u"Colonne introuvable : le fichier doit contenir la colonne company (voir le modèle)."_s)
                    : zvTr(u"Colonnes introuvables : le fichier doit contenir au moins first_name, last_name ou company (voir le modèle)."_s) };
        }
    } catch (const ImportFormatFailure& format) {
        // These two kinds of failure bring a text meant for the user. Anything else, whatever its
        // type, gets the general message below.
        failure = format.message;
    } catch (const ZipFormatError& format) {
        failure = format.message();
    } catch (...) {
        failure = zvTr(u"Erreur lors de l'import."_s);
    }
    if (!self)
        co_return;
    m_progressTimer.stop();
    m_busy = false;
    if (failure) {
        m_errorText = *failure;
        // The plan may already be in place when the column test fails, so it goes together with
        // its preview rows.
        dropPlan();
        m_previewRows->clear();
    } else {
        m_step = Preview;
    }
    Q_EMIT changed();
}

void PartyImportBodyState::endBusy()
{
    m_progressTimer.stop();
    m_busy = false;
    Q_EMIT changed();
}

QCoro::Task<bool> PartyImportBodyState::rebuildPlan(int fromPerMille)
{
    const Guard self = guard();
    // At most one build is current: starting a new one first stops the one before.
    stopPlan();
    if (!onScreen())
        co_return false;
    // The flag has two uses: it tells the worker to stop, and its address identifies this build
    // when the wait is over.
    const auto stop = std::make_shared<std::atomic<bool>>(false);
    m_planStop = stop;
    // Covers a call made without beginProgress, where no counter exists yet.
    if (!m_readPerMille)
        m_readPerMille = std::make_shared<std::atomic<int>>(0);
    const std::shared_ptr<std::atomic<int>> perMille = m_readPerMille;
    perMille->store(fromPerMille);
    // A file of a million rows takes many seconds to plan: the rows are planned off the UI thread, on copies, and the
    // preview's maps made there too; the UI thread only takes them.
    auto [plan, preview] = co_await runOffUiThread([table = m_table, kind = m_kind, customers = m_customers, suppliers = m_suppliers, lookups = m_lookups,
                                                       update = m_updateExisting, perMille, stop, fromPerMille]() {
        ImportPlanWatch watch;
        watch.stop = stop;
        watch.progress = [perMille, fromPerMille](qint64 done, qint64 total) {
            // Maps the rows onto what remains of the scale: from 500, a quarter of the rows done
            // gives 500 + 125 = 625; from 0, it gives 250. The clamp keeps the result at 1000 or
            // below.
            if (total > 0)
                perMille->store(fromPerMille + int(std::clamp<qint64>(done * (1000 - fromPerMille) / total, 0, 1000 - fromPerMille)));
        };
        ImportPlan built = PartyImport::buildImportPlan(table, kind, customers, suppliers, lookups, update, watch);
        QVariantList rows = buildPreviewRows(built);
        return std::pair { std::move(built), std::move(rows) };
    });
    // The guard comes first because the last test reads a member. The other two catch a build
    // stopped by the dialog's end and one replaced by a newer build; either way its result is
    // discarded and the current plan is left alone.
    if (!self || stop->load() || m_planStop != stop)
        co_return false;
    m_planStop.reset();
    // Done before the assignment, which would otherwise free the old plan's rows on the UI thread.
    dropPlan();
    m_plan = std::move(plan);
    m_previewRows->replace(preview);
    // Set directly, because the callers stop the timer right after and its last tick may never
    // come.
    setProgress(1);
    co_return true;
}

QCoro::Task<> PartyImportBodyState::doReplan()
{
    const Guard self = guard();
    m_busy = true;
    beginProgress();
    Q_EMIT changed();
    bool built = false;
    bool failed = false;
    try {
        built = co_await rebuildPlan(0);
    } catch (...) {
        failed = true;
    }
    // A newer plan took over: that one ends the wait.
    if (!self || (!built && !failed && m_planStop))
        co_return;
    // Reached when the plan was built, when it failed, or when it was stopped with no successor,
    // as at the dialog's end. In each case nobody else would clear the busy state.
    m_progressTimer.stop();
    m_busy = false;
    if (failed) {
        // The plan could not be made again: back to the file, with the analysis' failure text.
        m_errorText = zvTr(u"Erreur lors de l'import."_s);
        dropPlan();
        m_previewRows->clear();
        // The file's bytes are kept, so the user can start the analysis again without choosing the
        // file anew.
        m_step = Select;
    }
    Q_EMIT changed();
}

void PartyImportBodyState::back()
{
    if (m_step != Preview || m_busy)
        return;
    // The chosen file stays selected, so analyze can be called again at once. During a replan the
    // busy test refuses the step back.
    m_step = Select;
    Q_EMIT changed();
}

bool PartyImportBodyState::expireOn401(std::exception_ptr error)
{
    // The report gives no message only for a 401, after which the session ends; the assistant says the rest itself.
    return !PageState::report(std::move(error), QString(), PageContext::Report::Quiet).has_value();
}

QString PartyImportBodyState::apiError(std::exception_ptr error)
{
    // Rethrowing is how the type of a stored exception is found out. The pointer must not be null,
    // since std::rethrow_exception has no defined behaviour for that.
    try {
        std::rethrow_exception(error);
    } catch (const ApiException& api) {
        if (!api.message().isEmpty())
            return api.message();
        return zvTr(u"Erreur {statusCode}"_s, { { u"statusCode"_s, api.statusCode() } });
    } catch (...) {
    }
    return zvTr(u"Erreur inconnue"_s);
}

void PartyImportBodyState::addLine(const ImportRow& row, const QString& status, const QString& detail)
{
    // Line number and name are copied, so the report does not depend on the plan's rows
    // afterwards.
    m_report.append(ImportReportLine { row.line, row.displayName(), status, detail });
}

void PartyImportBodyState::run()
{
    // doRun reads the plan without testing it, so its presence is checked here. The step test also
    // prevents a second run, since doRun moves to Running before its first wait.
    if (m_step != Preview || m_busy || !m_plan || toWrite() == 0)
        return;
    doRun();
}

QCoro::Task<> PartyImportBodyState::doRun()
{
    const Guard self = guard();
    // The rows to write are copied into the coroutine: the loop below waits between them and so
    // does not depend on the plan staying in place.
    QList<ImportRow> rows;
    for (const ImportRow& row : std::as_const(m_plan->rows)) {
        if (row.action == ImportAction::create || row.action == ImportAction::update)
            rows.append(row);
    }
    m_step = Running;
    m_processed = 0;
    m_created = 0;
    m_updated = 0;
    // Counts the rows to write, not those of the file: with 6 to create, 2 to update, 1 skipped
    // and 1 in error, the total is 8 and the report starts with 2 lines.
    m_total = int(rows.size());
    m_report.clear();
    if (m_request)
        m_request->setDismissible(false);
    // Rows that will not be written are reported up front. Unchanged rows get no line at all.
    for (const ImportRow& row : std::as_const(m_plan->rows)) {
        if (row.action == ImportAction::error)
            addLine(row, zvTr(u"Erreur"_s), row.errors.join(u" ; "_s));
        else if (row.action == ImportAction::skip)
            addLine(row, zvTr(u"Ignorée"_s), row.notices.join(u" ; "_s));
    }
    Q_EMIT changed();

    const bool customers = !supplier();
    bool expired = false;
    for (const ImportRow& row : std::as_const(rows)) {
        // Tested before each request: once the dialog is gone no further row is sent, while those
        // already written stay written.
        if (!self || !onScreen())
            co_return;
        std::exception_ptr failure;
        // A copy, because the archiving step may add a note and the row itself is const.
        QStringList notes = row.notices;
        try {
            // An update row has to carry a matchId, which is dereferenced without a test.
            if (row.action == ImportAction::update) {
                const ApiAck ack = customers ? co_await repositories()->customers.update(*row.matchId, row.payload)
                                             : co_await repositories()->suppliers.update(*row.matchId, row.payload);
                if (!self)
                    co_return;
                // A refusal inside a successful reply is turned into an exception, so it takes the
                // same path as a failed request. The 422 keeps it from being taken for an expired
                // session.
                if (!ack.success)
                    throw ApiException(422, ack.message);
                ++m_updated;
                addLine(row, zvTr(u"Mise à jour"_s), joinedNonEmpty(QStringList { row.matchName.value_or(QString()) } + notes));
            } else {
                const ApiAck ack = customers ? co_await repositories()->customers.create(row.payload) : co_await repositories()->suppliers.create(row.payload);
                if (!self)
                    co_return;
                if (!ack.success)
                    throw ApiException(422, ack.message);
                ++m_created;
                const std::optional<qint64> newId = ack.id();
                // Archiving is a second request on the new record and needs the id from the reply;
                // without one the row is reported as created and nothing more.
                if (row.archiveAfterCreate && newId) {
                    QJsonObject archive { { u"is_archived"_s, true } };
                    if (customers) {
                        // For a customer the update repeats these fields from the payload along
                        // with the flag; a key the payload lacks is left out. A supplier's update
                        // carries the flag alone.
                        for (const QString& key : { u"company"_s, u"first_name"_s, u"last_name"_s, u"country_id"_s }) {
                            if (row.payload.contains(key))
                                archive.insert(key, row.payload.value(key));
                        }
                    }
                    // Caught apart from the outer handler: the record exists by now, so a failure
                    // here becomes a note on a "Créé" line and not an error line.
                    std::exception_ptr archiveFailure;
                    try {
                        if (customers)
                            (void)co_await repositories()->customers.update(*newId, archive);
                        else
                            (void)co_await repositories()->suppliers.update(*newId, archive);
                    } catch (...) {
                        archiveFailure = std::current_exception();
                    }
                    if (!self)
                        co_return;
                    if (archiveFailure) {
                        notes.append(zvTr(u"Créé mais non archivé : {e}"_s, { { u"e"_s, apiError(archiveFailure) } }));
                        expired = expireOn401(archiveFailure);
                    }
                }
                addLine(row, zvTr(u"Créé"_s), joinedNonEmpty(notes));
            }
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self)
            co_return;
        if (failure) {
            // apiError receives a copy of the pointer, so the same failure can then be tested for
            // a 401.
            addLine(row, zvTr(u"Erreur"_s), apiError(failure));
            expired = expireOn401(failure);
        }
        if (onScreen()) {
            // Failed rows count as processed too, so the progress keeps moving past them.
            ++m_processed;
            Q_EMIT changed();
        }
        // The session is over: nothing more can be written, and the sign-in screen takes over.
        if (expired)
            break;
    }
    if (!self || !onScreen())
        co_return;
    std::stable_sort(m_report.begin(), m_report.end(), [](const ImportReportLine& a, const ImportReportLine& b) { return a.line < b.line; });
    // Has to precede the call to close below, which does nothing while the step is Running.
    m_step = Done;
    if (m_request)
        m_request->setDismissible(true);
    Q_EMIT changed();
    if (expired)
        close();
}

void PartyImportBodyState::downloadReport()
{
    if (m_report.isEmpty())
        return;
    // The first row holds the column titles; each report line follows with its cells in the same
    // order.
    QList<QVariantList> table { { u"Ligne"_s, zvTr(u"Nom"_s), zvTr(u"Résultat"_s), zvTr(u"Détail"_s) } };
    for (const ImportReportLine& line : std::as_const(m_report))
        table.append({ line.line, line.name, line.status, line.detail });
    const QString text = encodeCsv(table);
    const QString name = u"rapport_import_"_s + (supplier() ? u"fournisseurs"_s : u"clients"_s) + u'_' + PartyIo::exportStamp() + u".csv"_s;
    SaveFileDialog* dialog = &saveFileDialog();
    // The lambda captures nothing and takes everything as parameters: those are copied into the
    // coroutine's frame, whereas captures would die with the temporary lambda at the first wait.
    [](PartyImportBodyState* self, Guard alive, SaveFileDialog* dialog, QString text, QString name) -> QCoro::Task<> {
        try {
            (void)co_await saveTextFileImpl(*dialog, text, name);
        } catch (...) {
            // The guard is tested before self is used, as the state may be gone by the time saving
            // fails.
            if (alive && self->onScreen())
                self->toast(zvTr(u"Export impossible."_s), ZvToasts::Error);
        }
    }(this, guard(), dialog, text, name);
}

void PartyImportBodyState::downloadTemplate(const QString& format)
{
    PartyIoContext io;
    io.saveDialog = &saveFileDialog();
    io.page = this;
    // A state without a page context passes no toasts.
    io.toasts = context() ? &context()->toasts() : nullptr;
    PartyExport::downloadPartyTemplate(io, m_kind, format);
}

void PartyImportBodyState::close()
{
    if (m_step == Running)
        return;
    // The answer tells the opener whether to reload its list. The pointer is null when no dialog
    // was set or it has been deleted.
    if (m_request)
        m_request->close(wrote());
}

QCoro::Task<std::optional<bool>> showPartyImportModal(PartyImportContext context, PartyKind kind, QList<Customer> customers, QList<Supplier> suppliers)
{
    // Tested before anything is allocated, so this way out leaves no state behind.
    if (!context.pageContext)
        co_return std::nullopt;
    // Created without a parent, because the request that will own it exists only after openModal,
    // which in turn needs the state among its properties.
    auto* state = new PartyImportBodyState(kind, std::move(customers), std::move(suppliers));
    state->setContext(context.pageContext);
    ZvModalOptions modal;
    modal.content = QUrl(u"qrc:/Orvantis/Customers/PartyImportBody.qml"_s);
    modal.properties = { { u"importState"_s, QVariant::fromValue(static_cast<QObject*>(state)) } };
    // The panel translates its title.
    modal.title = kind == PartyKind::supplier ? u"Importer des fournisseurs"_s : u"Importer des clients"_s;
    modal.icon = u"fa-solid fa-upload"_s;
    modal.size = ZvModalSize::Lg;
    ZvModalRequest* request = context.pageContext->overlays().openModal(modal);
    // The state goes with the request, after its layer's leaving animation.
    state->setParent(request);
    state->setRequest(request);
    // The request owns the state and may be deleted during the wait, so the state is reached
    // through a pointer that then turns null.
    QPointer<PartyImportBodyState> guard(state);
    const QVariant answer = co_await awaitZvOverlay(request);
    // Dismissed after writes: the list still has to show what was written.
    const bool wrote = guard && guard->wrote();
    // A boolean comes from close. Any other answer is a dismissal, which gives true after at least
    // one write and nothing otherwise.
    if (answer.typeId() == QMetaType::Bool)
        co_return answer.toBool() || wrote;
    if (wrote)
        co_return true;
    co_return std::nullopt;
}

#include "moc_party_import_body_state.cpp"
