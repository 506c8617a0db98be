/*
 * Holds the state behind the contribution detail: the record, its files, the current tab and the
 * upload progress. An opening value sets a record or a bare id, loadTask() fetches the full
 * record, and loadFilesTask() then refreshes the files. User actions run as coroutines that take a
 * guard first and test it after a suspension before touching members again. Successful changes go
 * through markChanged(), which sets the changed flag, and are followed by a reload of the record
 * or of its files, except after deletion of the contribution itself.
 */
#include "social_contribution_detail_state.h"

#include "build_config.h"
#include "core/api_exception.h"
#include "core/decimal.h"
#include "core/i18n.h"
#include "core/off_thread.h"
#include "core/web_base.h"
#include "data/repositories/repositories.h"
#include "features/documents/preview/document_file_preview.h"
#include "show_social_contribution_modals.h"
#include "social_contribution_vocabulary.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_confirm_presets.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <qcorofuture.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QStringList kUploadExtensions { u"pdf"_s, u"jpg"_s, u"jpeg"_s, u"png"_s };

/** The bytes of a local file, read off the UI thread; the size was checked before. */
QCoro::Task<QByteArray> readFileBytes(QString path)
{
    // The path is captured by value because the lambda runs on another thread. An exception thrown
    // inside comes back through the co_await to the caller's catch.
    co_return co_await runOffUiThread([path] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("unreadable file");
        // Reading stops one byte past the limit. A file that grew after the size check therefore
        // comes back with kScMaxUploadBytes + 1 bytes, which the callers' second size test
        // rejects, without the whole file being held in memory.
        return file.read(kScMaxUploadBytes + 1);
    });
}

} // namespace

SocialContributionDetailState::SocialContributionDetailState(QObject* parent)
    : PageState(parent)
{
}

SocialContributionDetailState::~SocialContributionDetailState() = default;

void SocialContributionDetailState::setContribution(const SocialContribution& contribution)
{
    // While loading, a record with the same id is still accepted, so the listed copy can fill the
    // view early. Once loading is over it is ignored, so it cannot replace what show() returned.
    if (contribution.id == m_contribution.id && !loading())
        return;
    m_contribution = contribution;
    Q_EMIT changedState();
}

void SocialContributionDetailState::setContributionId(qint64 id)
{
    if (id == m_contribution.id)
        return;
    // Starting from a blank record keeps fields of the previous contribution from showing under
    // the new id. loadTask() reads the id from here.
    m_contribution = SocialContribution {};
    m_contribution.id = id;
    Q_EMIT changedState();
}

void SocialContributionDetailState::setOpening(const QVariant& opening)
{
    if (opening == m_opening)
        return;
    m_opening = opening;
    Q_EMIT openingChanged();
    // The exact type decides: a SocialContribution is used as a record, and anything else is read
    // as an id, which is 0 when the value does not convert to a number.
    if (opening.metaType() == QMetaType::fromType<SocialContribution>())
        setContribution(opening.value<SocialContribution>());
    else
        setContributionId(opening.toLongLong());
}

QVariantList SocialContributionDetailState::filesValue() const
{
    QVariantList out;
    // Each file is wrapped in a QVariant so that QML can iterate over the list and hand an entry
    // back to preview(), download() or fileFace().
    for (const AttachedFile& file : m_files)
        out.append(QVariant::fromValue(file));
    return out;
}

void SocialContributionDetailState::setTab(int tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    Q_EMIT changedState();
}

QVariantList SocialContributionDetailState::statusItems() const
{
    QStringList keys { u"active"_s, u"paused"_s, u"cancelled"_s };
    // "completed" is offered only when it is already the current status, so it can be displayed
    // but not chosen from another one. An active contribution gives three items, a completed one
    // four.
    if (m_contribution.status == "completed"_L1)
        keys.append(u"completed"_s);
    QVariantList items;
    for (const QString& key : keys)
        items.append(QVariantMap { { u"value"_s, key }, { u"label"_s, scStatusLabel(key) } });
    return items;
}

void SocialContributionDetailState::contextReady()
{
    load();
}

void SocialContributionDetailState::markChanged()
{
    m_changed = true;
    Q_EMIT changedState();
}

// Returns a copy, so a task can keep the instalment across a modal even if a reload replaces
// m_contribution in the meantime.
std::optional<SocialInstallment> SocialContributionDetailState::installment(qint64 id) const
{
    for (const SocialInstallment& installment : m_contribution.installments) {
        if (installment.id == id)
            return installment;
    }
    return std::nullopt;
}

void SocialContributionDetailState::load()
{
    loadTask();
}

QCoro::Task<> SocialContributionDetailState::loadTask()
{
    // A load opens a new generation where the other tasks take guard(), so the reply to an
    // overtaken load is dropped at the test after the await.
    const Guard g = newGeneration();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const qint64 id = m_contribution.id;
    std::exception_ptr failure;
    SocialContribution record;
    try {
        record = co_await repos->socialContributions.show(id);
    } catch (...) {
        // The failure is kept rather than handled here, so that the guard is tested before
        // anything is reported.
        failure = std::current_exception();
    }
    if (!g)
        co_return;
    if (failure) {
        // A 401 ends the session (no message): the modal only leaves its placeholders.
        if (!report(failure, zvTr(u"Erreur"_s), PageContext::Report::Quiet)) {
            // This exit does not emit loaded(), unlike the other failures below.
            setLoading(false);
            Q_EMIT changedState();
            co_return;
        }
        m_webOnly = false;
        try {
            std::rethrow_exception(failure);
        } catch (const ApiException& e) {
            // A 404 shows the scWebOnly() text and sets m_webOnly, another API status such as 500
            // shows the exception's own message, and any other exception shows the generic error.
            m_webOnly = e.statusCode() == 404;
            setError(m_webOnly ? scWebOnly() : e.message());
        } catch (...) {
            setError(zvTr(u"Erreur"_s));
        }
        setLoading(false);
        Q_EMIT changedState();
        // loaded() is emitted after a failed load too, so a listener cannot take it as a sign of
        // success.
        Q_EMIT loaded();
        co_return;
    }
    m_contribution = record;
    // The files that came with the record are shown at once, and loadFilesTask() replaces them
    // when its own request succeeds.
    m_files = record.files;
    setError(std::nullopt);
    m_webOnly = false;
    setLoading(false);
    Q_EMIT changedState();
    Q_EMIT loaded();
    loadFilesTask();
}

QCoro::Task<> SocialContributionDetailState::loadFilesTask()
{
    // Joins the current generation instead of opening one, so refreshing the files does not cancel
    // a load or an action in progress.
    const Guard g = guard();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    try {
        const QList<AttachedFile> files = co_await repos->socialContributions.files(m_contribution.id);
        if (!g)
            co_return;
        m_files = files;
        Q_EMIT changedState();
    } catch (...) {
        // The list stays as it was; only a 401 says something (the report ends the session).
        if (g)
            (void)report(std::current_exception(), QString(), PageContext::Report::Quiet);
    }
}

// Common path for actions that make one API call and then need the whole record again. An empty
// ack means that the call did not go through; then nothing is marked or reloaded, but actionDone()
// is still emitted so that the view can leave its busy state.
QCoro::Task<> SocialContributionDetailState::runTask(std::function<QCoro::Task<ApiAck>()> action, QString successText)
{
    const Guard g = guard();
    const std::optional<ApiAck> ack
        = co_await act(std::move(action), zvTr(u"Erreur"_s), { .how = PageContext::Report::Quiet, .failed = scShowFailure(context()) });
    if (!g)
        co_return;
    if (ack) {
        toast(scAckText(*ack, successText), ZvToasts::Success);
        markChanged();
        // The reload is started but not awaited, so actionDone() does not wait for the new record.
        loadTask();
    }
    Q_EMIT actionDone();
}

void SocialContributionDetailState::setStatus(const QString& status)
{
    Repositories* repos = repositories();
    // Choosing the current status again sends nothing.
    if (!repos || status.isEmpty() || status == m_contribution.status)
        return;
    const qint64 id = m_contribution.id;
    // The update carries the existing description along with the status, as an explicit JSON null
    // when there is none.
    const QJsonValue description = m_contribution.description ? QJsonValue(*m_contribution.description) : QJsonValue(QJsonValue::Null);
    const QJsonObject body { { u"status"_s, status }, { u"description"_s, description } };
    // The lambda captures copies because it can run after this method has returned.
    runTask([repos, id, body]() { return repos->socialContributions.update(id, body); }, zvTr(u"Cotisation sociale mise à jour"_s));
}

void SocialContributionDetailState::deleteContribution()
{
    deleteTask();
}

QCoro::Task<> SocialContributionDetailState::deleteTask()
{
    const Guard g = guard();
    // Declining skips the call and still reaches actionDone(). After a successful deletion there
    // is no record left to reload, so deleted() is emitted instead.
    const bool yes = co_await confirmSocialContributionDeletion(context(), m_contribution);
    Repositories* repos = repositories();
    if (!g)
        co_return;
    std::optional<ApiAck> ack;
    if (yes && repos)
        ack = co_await act([repos, id = m_contribution.id] { return repos->socialContributions.remove(id); }, zvTr(u"Erreur"_s),
            { .name = u"delete"_s, .how = PageContext::Report::Quiet, .failed = scShowFailure(context()) });
    if (!g)
        co_return;
    if (ack) {
        toast(scAckText(*ack, zvTr(u"Cotisation sociale supprimée"_s)), ZvToasts::Success);
        markChanged();
        Q_EMIT deleted();
    }
    Q_EMIT actionDone();
}

// Proposes what is left to pay. With an amount of 300 and 120 paid it gives 180; with 300 already
// paid the rest is not positive, so the full 300 is proposed. An amount that does not convert
// counts as zero in the subtraction.
double SocialContributionDetailState::proposedAmount(const SocialInstallment& installment)
{
    const Decimal amount = Decimal::fromDouble(installment.amount).value_or(Decimal());
    const Decimal rest = amount - Decimal::fromDouble(installment.amountPaid).value_or(Decimal());
    return rest.isPositive() ? rest.toDouble() : installment.amount;
}

void SocialContributionDetailState::markPaid(qint64 installmentId)
{
    // An id that is not in the loaded record opens nothing.
    if (const std::optional<SocialInstallment> found = installment(installmentId))
        markPaidTask(*found);
}

QCoro::Task<> SocialContributionDetailState::markPaidTask(SocialInstallment installment)
{
    const Guard g = guard();
    // The contribution's own payment type and bank account are handed to the form as starting
    // values.
    const std::optional<QJsonObject> body = co_await showSocialContributionMarkPaidModal(
        context(), installment, proposedAmount(installment), m_contribution.paymentTypeId, m_contribution.bankAccountId);
    if (!g || !body)
        co_return;
    co_await payTask(installment.id, *body);
}

QCoro::Task<> SocialContributionDetailState::payTask(qint64 installmentId, QJsonObject body)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    co_await runTask(
        [repos, installmentId, body]() { return repos->socialContributions.markPaid(installmentId, body); }, zvTr(u"Échéance marquée comme payée"_s));
}

void SocialContributionDetailState::openLink(const QString& kind, qint64 installmentId)
{
    if (const std::optional<SocialInstallment> found = installment(installmentId))
        linkTask(kind, *found);
}

QCoro::Task<> SocialContributionDetailState::linkTask(QString kind, SocialInstallment installment)
{
    const Guard g = guard();
    // The form does the linking itself and returns true once it is done, so this task makes no API
    // call and only records the change and reloads.
    const bool linked = co_await showSocialContributionLinkModal(context(), kind, installment);
    if (!g || !linked)
        co_return;
    markChanged();
    loadTask();
}

void SocialContributionDetailState::unlinkTransaction(qint64 installmentId)
{
    Repositories* repos = repositories();
    if (!repos)
        return;
    runTask([repos, installmentId]() { return repos->socialContributions.unlinkTransaction(installmentId); }, zvTr(u"Transaction déliée"_s));
}

void SocialContributionDetailState::unlinkDocument(qint64 installmentId)
{
    Repositories* repos = repositories();
    if (!repos)
        return;
    runTask([repos, installmentId]() { return repos->socialContributions.unlinkDocument(installmentId); }, zvTr(u"Document délié"_s));
}

void SocialContributionDetailState::upload()
{
    chooseAndUpload();
}

QCoro::Task<> SocialContributionDetailState::chooseAndUpload()
{
    const Guard g = guard();
    const QStringList paths = co_await openFileDialog().chooseOpenPaths(zvTr(u"Documents"_s), kUploadExtensions);
    if (!g || paths.isEmpty())
        co_return;
    co_await uploadPaths(paths);
}

QCoro::Task<> SocialContributionDetailState::uploadPaths(QStringList paths)
{
    const Guard g = guard();
    Repositories* repos = repositories();
    // m_uploading keeps a second batch from starting while one runs, since both would write the
    // same progress value.
    if (!repos || m_uploading)
        co_return;
    m_uploading = true;
    m_uploadProgress = 0.0;
    Q_EMIT changedState();
    int sent = 0;
    int refused = 0;
    int tooLarge = 0;
    std::exception_ptr failure;
    QString refusal;
    // One file after the other; the size is checked before reading, the reading runs off the UI thread.
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // The reference stays valid across the awaits below because paths was taken by value and
        // lives in the coroutine frame.
        const QString& path = paths.at(i);
        if (QFileInfo(path).size() > kScMaxUploadBytes) {
            ++tooLarge;
            continue;
        }
        try {
            const QByteArray bytes = co_await readFileBytes(path);
            if (!g)
                co_return;
            if (bytes.size() > kScMaxUploadBytes) {
                ++tooLarge;
                continue;
            }
            // Each file gets an equal share of the bar whatever its size. With 4 files, the third
            // one (i = 2) half sent gives 0.5 + 0.25 × 0.5 = 0.625.
            const double base = double(i) / double(paths.size());
            const double share = 1.0 / double(paths.size());
            const ApiAck ack = co_await repos->socialContributions.uploadFile(
                m_contribution.id, bytes, scBaseName(path), [this, alive = guard(), base, share](qint64 done, qint64 total) {
                    // The callback runs while the upload is suspended, so it tests its own guard
                    // before touching members. Testing total avoids a division by zero while the
                    // size is unknown.
                    if (alive && total > 0) {
                        m_uploadProgress = base + share * double(done) / double(total);
                        Q_EMIT changedState();
                    }
                });
            if (!g)
                co_return;
            if (ack.success) {
                ++sent;
            } else {
                // A refused file does not stop the batch; with several refusals, the message of
                // the last one is shown.
                ++refused;
                refusal = ack.message;
            }
        } catch (...) {
            // An exception ends the batch, and the files sent before it still count in sent.
            failure = std::current_exception();
            break;
        }
    }
    if (!g)
        co_return;
    m_uploading = false;
    m_uploadProgress = 0.0;
    Q_EMIT changedState();
    // Done before the failure is looked at, because a batch that broke off may already have added
    // files.
    if (sent > 0)
        markChanged();
    // One message sums up the batch, with the most serious outcome first. Two files sent and one
    // refused, for example, show the refusal, not the success.
    if (failure) {
        scReportError(context(), failure, zvTr(u"Erreur lors du téléversement"_s));
    } else if (refused > 0) {
        toast(refusal.isEmpty() ? zvTr(u"Erreur lors du téléversement"_s) : refusal, ZvToasts::Error);
    } else if (sent == 0 && tooLarge > 0) {
        toast(zvTr(u"PDF, JPG, PNG · 50 Mo maximum"_s), ZvToasts::Error);
    } else if (sent > 0) {
        toast(zvTr(u"Document uploadé avec succès"_s), ZvToasts::Success);
    }
    // These files belong to the contribution itself, so refreshing the file list is enough and the
    // record is not fetched again.
    if (sent > 0)
        co_await loadFilesTask();
    // Tested again because the refresh above may have suspended.
    if (g)
        Q_EMIT actionDone();
}

void SocialContributionDetailState::deleteFile(qint64 fileId)
{
    for (const AttachedFile& file : std::as_const(m_files)) {
        if (file.id == fileId) {
            // The task receives its own copy of the file, and returning at once ends the loop
            // before it can go on over a list that a refresh may have replaced.
            deleteFileTask(file);
            return;
        }
    }
}

QCoro::Task<> SocialContributionDetailState::deleteFileTask(AttachedFile file)
{
    const Guard g = guard();
    const bool yes = co_await confirm(zvDeleteFileConfirm(file.fileName));
    Repositories* repos = repositories();
    if (!yes || !g || !repos) {
        // Declining still emits actionDone(), provided the guard holds.
        if (g)
            Q_EMIT actionDone();
        co_return;
    }
    // A refusal deletes nothing: the list stays as it is.
    const std::optional<ApiAck> ack
        = co_await act([repos, id = m_contribution.id, fileId = file.id] { return repos->socialContributions.deleteFile(id, fileId); }, zvTr(u"Erreur"_s),
            { .name = u"deleteFile:%1"_s.arg(file.id), .how = PageContext::Report::Quiet, .failed = scShowFailure(context()) });
    if (!g)
        co_return;
    if (ack) {
        toast(scAckText(*ack, zvTr(u"Document supprimé"_s)), ZvToasts::Success);
        markChanged();
        co_await loadFilesTask();
    }
    if (g)
        Q_EMIT actionDone();
}

void SocialContributionDetailState::uploadInstallmentFile(qint64 installmentId)
{
    chooseAndUploadInstallment(installmentId);
}

QCoro::Task<> SocialContributionDetailState::chooseAndUploadInstallment(qint64 installmentId)
{
    const Guard g = guard();
    const QString path = co_await openFileDialog().chooseOpenPath(zvTr(u"Documents"_s), kUploadExtensions);
    if (!g || path.isEmpty())
        co_return;
    co_await uploadInstallmentPath(installmentId, path);
}

QCoro::Task<> SocialContributionDetailState::uploadInstallmentPath(qint64 installmentId, QString path)
{
    const Guard g = guard();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    if (QFileInfo(path).size() > kScMaxUploadBytes) {
        toast(zvTr(u"PDF, JPG, PNG · 50 Mo maximum"_s), ZvToasts::Error);
        Q_EMIT actionDone();
        co_return;
    }
    // Keeps the instalment's id rather than a flag, so the view can show which row is busy.
    m_uploadingInstallment = installmentId;
    Q_EMIT changedState();
    const QString fallback = zvTr(u"Erreur lors du téléversement"_s);
    // Stays empty when reading fails. Both branches below are then skipped, but the busy mark is
    // still cleared and actionDone() emitted.
    std::optional<QByteArray> bytes;
    try {
        bytes = co_await readFileBytes(path);
    } catch (...) {
        if (g)
            scReportError(context(), std::current_exception(), fallback);
    }
    if (!g)
        co_return;
    // Second size test, for a file that grew between the first check and the read.
    if (bytes && bytes->size() > kScMaxUploadBytes) {
        toast(zvTr(u"PDF, JPG, PNG · 50 Mo maximum"_s), ZvToasts::Error);
    } else if (bytes) {
        const std::optional<ApiAck> ack
            = co_await act([repos, installmentId, body = *bytes,
                               name = scBaseName(path)] { return repos->socialContributions.uploadInstallmentFile(installmentId, body, name); },
                fallback,
                { .name = u"installmentUpload:%1"_s.arg(installmentId),
                    .success = zvTr(u"Document uploadé avec succès"_s),
                    .how = PageContext::Report::Quiet,
                    .failed = scShowFailure(context()) });
        if (!g)
            co_return;
        if (ack) {
            markChanged();
            // An instalment's files are part of the contribution record, so the whole record is
            // reloaded here instead of the file list.
            loadTask();
        }
    }
    // Another instalment's upload may have taken the mark over during the awaits. If 7 started and
    // then 9, the end of 7 leaves the mark on 9.
    if (m_uploadingInstallment == installmentId)
        m_uploadingInstallment.reset();
    Q_EMIT changedState();
    Q_EMIT actionDone();
}

void SocialContributionDetailState::deleteInstallmentFile(qint64 installmentId, qint64 fileId)
{
    if (const std::optional<SocialInstallment> found = installment(installmentId)) {
        // found is a local copy of the instalment, so the loop does not depend on m_contribution
        // staying the same.
        for (const AttachedFile& file : found->files) {
            if (file.id == fileId) {
                deleteInstallmentFileTask(installmentId, file);
                return;
            }
        }
    }
}

QCoro::Task<> SocialContributionDetailState::deleteInstallmentFileTask(qint64 installmentId, AttachedFile file)
{
    const Guard g = guard();
    const bool yes = co_await confirm(zvDeleteFileConfirm(file.fileName));
    Repositories* repos = repositories();
    if (!yes || !g || !repos) {
        if (g)
            Q_EMIT actionDone();
        co_return;
    }
    const qint64 fileId = file.id;
    // runTask() shows the result, reloads and emits actionDone() itself, so this task emits it
    // only when the deletion is not started.
    co_await runTask(
        [repos, installmentId, fileId]() { return repos->socialContributions.deleteInstallmentFile(installmentId, fileId); }, zvTr(u"Document supprimé"_s));
}

void SocialContributionDetailState::preview(const QVariant& value)
{
    const AttachedFile file = value.value<AttachedFile>();
    // A file without an address opens no preview.
    if (file.url && !file.url->isEmpty())
        showFilePreviewModal(context(), file.fileName, *file.url, file.mime.value_or(QString()));
}

void SocialContributionDetailState::download(const QVariant& value)
{
    const AttachedFile file = value.value<AttachedFile>();
    if (const std::optional<QString> address = opsAbsUrl(file.url.value_or(QString())))
        openUrl(*address);
}

void SocialContributionDetailState::openWeb()
{
    openUrl(WebBase::url() + u"/cotisations-sociales"_s);
}

QVariantMap SocialContributionDetailState::installmentPillOf(const SocialInstallment& installment, const QDate& today)
{
    const bool overdue = installment.isOverdue(today);
    // Only a pending instalment has its key changed to "overdue". A partial one past its date
    // keeps the key and label "partial" but takes the red tone below, because overdue is tested
    // before the key.
    const QString key = overdue && installment.status == "pending"_L1 ? u"overdue"_s : installment.status;
    const auto tone = [](QRgb background, QRgb text, QRgb dark) {
        return QVariantMap { { u"background"_s, QColor::fromRgba(background) }, { u"text"_s, QColor::fromRgba(text) },
            { u"accent"_s, QColor::fromRgba(dark) } };
    };
    QVariantMap face;
    if (overdue || key == "overdue"_L1)
        face = tone(0xFFFEE2E2, 0xFFB91C1C, 0xFFEF4444);
    else if (key == "paid"_L1)
        face = tone(0xFFD1FAE5, 0xFF047857, 0xFF10B981);
    else if (key == "partial"_L1)
        face = tone(0xFFFEF3C7, 0xFFB45309, 0xFFF59E0B);
    else
        face = tone(0xFFF3F4F6, 0xFF4B5563, 0xFF9CA3AF);
    return { { u"key"_s, key }, { u"label"_s, scInstallmentLabel(key) }, { u"tone"_s, face }, { u"overdue"_s, overdue } };
}

QVariantMap SocialContributionDetailState::installmentPill(const QVariant& value)
{
    // The date is supplied here, so installmentPillOf() can be called with any day.
    return installmentPillOf(value.value<SocialInstallment>(), QDate::currentDate());
}

QVariantMap SocialContributionDetailState::installmentActions(const QVariant& value)
{
    const SocialInstallment installment = value.value<SocialInstallment>();
    const bool open = installment.isOpen();
    // An instalment that is not open offers neither payment nor linking. An open one offers link
    // or unlink, never both, depending on whether it has a transaction. The document entry does
    // not depend on it being open.
    return { { u"pay"_s, open }, { u"link"_s, open && !installment.transactionId }, { u"unlink"_s, open && installment.transactionId.has_value() },
        { u"document"_s, installment.documentId.has_value() } };
}

QVariantMap SocialContributionDetailState::fileFace(const QVariant& value)
{
    const AttachedFile file = value.value<AttachedFile>();
    if (file.isPdf())
        return { { u"icon"_s, QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF1C1)) }, { u"colour"_s, QColor::fromRgba(0xFFEF4444) } };
    if (file.isImage())
        return { { u"icon"_s, QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF03E)) }, { u"colour"_s, QColor::fromRgba(0xFF3B82F6) } };
    // The invalid colour reaches QML as undefined, which leaves the choice to the view.
    return { { u"icon"_s, QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF15B)) }, { u"colour"_s, QVariant() } };
}

QString SocialContributionDetailState::fileLine(const QVariant& value)
{
    const AttachedFile file = value.value<AttachedFile>();
    QStringList parts;
    if (file.sizeFormatted && !file.sizeFormatted->isEmpty())
        parts.append(*file.sizeFormatted);
    if (file.createdAt)
        parts.append(opsDateSlash(*file.createdAt));
    // Joining a list puts the separator only between parts that exist: a size alone shows without
    // a dot, and a file with neither part gives an empty string.
    return parts.join(u" · "_s);
}

#include "moc_social_contribution_detail_state.cpp"
