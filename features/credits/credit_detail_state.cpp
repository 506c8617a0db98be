/*
 * Holds the state behind one credit's detail modal: it takes the opener's record, replaces it with
 * the full one, and handles payments and uploads. Reading the record and posting a payment are
 * overrides of the schedule base class, and a loaded record starts a separate read of the
 * documents with its own generation count. Views refresh through one shared signal, changedState.
 * The free function at the end opens the modal and returns whether something changed, using an
 * outcome holder that it creates and deletes.
 */
#include "credit_detail_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/off_thread.h"
#include "data/repositories/repositories.h"
#include "features/documents/preview/document_file_preview.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QJSValue>
#include <QJsonObject>
#include <qcorofuture.h>

#include <algorithm>

using namespace Qt::StringLiterals;

CreditDetailState::CreditDetailState(QObject* parent)
    : ScheduleDetailState(parent)
{
}

// A value that is neither a map nor a Credit gives a default Credit, as QVariant does when it
// cannot convert.
void CreditDetailState::setCreditValue(const QVariant& value)
{
    // A Credit from the opener; a QML map (a scene, a test) is read as the record's JSON.
    if (value.canConvert<QJSValue>())
        m_credit = Credit::fromJson(QJsonObject::fromVariantMap(value.value<QJSValue>().toVariant().toMap()));
    else if (value.typeId() == QMetaType::QVariantMap)
        m_credit = Credit::fromJson(QJsonObject::fromVariantMap(value.toMap()));
    else
        m_credit = value.value<Credit>();
    Q_EMIT changedState();
}

QVariantList CreditDetailState::filesValue() const
{
    QVariantList list;
    for (const AttachedFile& file : m_files)
        list.append(QVariant::fromValue(file));
    return list;
}

QVariantList CreditDetailState::transactions() const
{
    QList<Installment> paid;
    // A part payment is enough to be listed, and so is the status "paid" with an amount of 0.
    for (const Installment& installment : m_credit.installments) {
        if (installment.amountPaid > 0 || installment.status == u"paid"_s)
            paid.append(installment);
    }
    // The due date stands in when no payment date is recorded.
    const auto dateOf = [](const Installment& i) { return i.paidDate ? i.paidDate : i.dueDate; };
    // The arguments are swapped to put the newest first: 5 May comes before 3 March. The stable
    // sort keeps the record's order for equal dates.
    std::stable_sort(paid.begin(), paid.end(), [&](const Installment& a, const Installment& b) { return schedCompare(dateOf(b), dateOf(a)) < 0; });
    QVariantList list;
    for (const Installment& installment : paid)
        list.append(QVariant::fromValue(installment));
    return list;
}

void CreditDetailState::setTab(int tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    Q_EMIT changedState();
}

QCoro::Task<ScheduleDetailState::Apply> CreditDetailState::readRecord()
{
    const Credit answer = co_await repositories()->credits.show(m_credit.id);
    // The answer is returned as a step to apply, not stored here, so an overtaken read can be
    // dropped without touching the members. The record's own files fill the list until the
    // separate document read lands.
    co_return Apply([this, answer] {
        m_credit = answer;
        m_files = answer.files;
    });
}

QString CreditDetailState::notFoundText() const
{
    return zvTr(u"Crédit introuvable"_s);
}

QCoro::Task<> CreditDetailState::loadFilesTask()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // If two reads overlap, the first holds 1 and the second 2; when the first ends, 1 no longer
    // matches the member and its result is dropped.
    const quint64 mine = ++m_filesGeneration;
    const Guard g = guard();
    // The exception is carried out of the catch block so that the checks below come first: an
    // overtaken failure is dropped just like an overtaken answer.
    std::exception_ptr failure;
    QList<AttachedFile> files;
    try {
        files = co_await repos->credits.files(m_credit.id);
    } catch (...) {
        failure = std::current_exception();
    }
    // The guard is tested before the member, because this object may be gone after the wait.
    if (!g || mine != m_filesGeneration)
        co_return;
    if (failure) {
        // The documents of the last detail stay, with nothing said; a refused session still ends the sign-in.
        (void)report(failure, QString(), PageContext::Report::Quiet);
        co_return;
    }
    m_files = files;
    Q_EMIT changedState();
}

void CreditDetailState::markPaid(qint64 installmentId)
{
    markPaidTask(installmentId);
}

QCoro::Task<> CreditDetailState::markPaidTask(qint64 installmentId)
{
    const auto found = std::find_if(m_credit.installments.cbegin(), m_credit.installments.cend(), [&](const Installment& i) { return i.id == installmentId; });
    // An id that is not in the current record ends here, without a dialog.
    if (found == m_credit.installments.cend())
        co_return;
    // Copied because the iterator points into m_credit, which a reload can replace while the
    // payment dialog is open.
    const Installment installment = *found;
    const QString number = installment.installmentNumber ? QString::number(*installment.installmentNumber) : u"-"_s;
    const QString subtitle = zvTr(u"Échéance #{number} · {dueDate} · {amount}"_s,
        { { u"number"_s, number }, { u"dueDate"_s, installment.dueDate ? opsDateSlash(*installment.dueDate) : QString() },
            { u"amount"_s, opsMoney(installment.amount) } });
    co_await askPayment(installment, subtitle, QUrl(u"qrc:/Orvantis/Credits/CreditMarkPaidNote.qml"_s));
}

QCoro::Task<ApiAck> CreditDetailState::postPayment(Repositories* repos, qint64 installmentId, QJsonObject body)
{
    co_return co_await repos->credits.markInstallmentPaid(installmentId, body);
}

void CreditDetailState::upload()
{
    if (isActing(u"upload"_s))
        return;
    uploadTask();
}

QCoro::Task<> CreditDetailState::uploadTask()
{
    const Guard g = guard();
    OpenFileDialog* dialog = &openFileDialog();
    const QString path = co_await dialog->chooseOpenPath(zvTr(u"Documents"_s), { u"pdf"_s, u"jpg"_s, u"jpeg"_s, u"png"_s });
    // The modal may have closed while the dialog was open; an empty path means that no file was
    // chosen.
    if (!g || path.isEmpty())
        co_return;
    co_await uploadPath(path);
}

QCoro::Task<> CreditDetailState::uploadPath(QString path)
{
    Repositories* repos = repositories();
    // Tested again here because this method can be called directly and another upload may have
    // begun while the file dialog was open.
    if (!repos || isActing(u"upload"_s))
        co_return;
    const Guard g = guard();
    const QString tooLarge = zvTr(u"PDF, JPG, PNG - Max 50 Mo"_s);
    // The size is checked before anything is read.
    if (QFileInfo(path).size() > kMaxUploadBytes) {
        toast(tooLarge, ZvToasts::Error);
        co_return;
    }
    // Back to zero, so that a second upload does not start at the last one's progress.
    m_uploadProgress = 0.0;
    Q_EMIT changedState();
    // Fixed before the first wait, so the file goes to the credit shown when the upload began.
    const qint64 creditId = m_credit.id;
    auto send = [=, this]() -> QCoro::Task<ApiAck> {
        // The worker captures the path alone and so touches no member from another thread.
        const QByteArray bytes = co_await runOffUiThread([path] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("unreadable file");
            // One byte past the limit is enough to tell that the file is too large, and it bounds
            // the memory used however big the file has grown.
            return file.read(kMaxUploadBytes + 1);
        });
        // A file that grew past the limit since it was chosen is refused as the backend would.
        if (bytes.size() > kMaxUploadBytes)
            throw ApiException(413, tooLarge);
        co_return co_await repos->credits.uploadFile(creditId, bytes, QFileInfo(path).fileName(), [this, g](qint64 done, qint64 total) {
            // The guard covers a callback that arrives after this object is gone, and the total
            // must be positive because it is the divisor: 5 of 20 gives 0.25.
            if (g && total > 0) {
                m_uploadProgress = double(done) / double(total);
                Q_EMIT changedState();
            }
        });
    };
    // The action's name is the one isActing() asks about, which is what blocks a parallel upload.
    const std::optional<ApiAck> sent = co_await act(send, zvTr(u"Échec de l'import"_s), { .name = u"upload"_s });
    if (!sent)
        co_return;
    // Marked before the documents are read again, so the upload counts as a change even if that
    // read fails.
    markChanged();
    toast(zvTr(u"Document importé avec succès"_s), ZvToasts::Success);
    Q_EMIT changedState();
    Q_EMIT actionDone();
    co_await loadFilesTask();
}

void CreditDetailState::preview(const QString& fileName, const QString& url, const QString& mime)
{
    // A document without an address opens nothing.
    if (!url.isEmpty())
        showFilePreviewModal(context(), fileName, url, mime);
}

QVariantMap CreditDetailState::fileIcon(const QVariant& value)
{
    const AttachedFile file = value.value<AttachedFile>();
    QString extension = file.fileExtension.value_or(QString());
    if (extension.isEmpty()) {
        // Without a stored extension the name decides: "scan.final.PDF" gives "PDF", lowered
        // below. A name with no dot is compared whole.
        const qsizetype dot = file.fileName.lastIndexOf(QLatin1Char('.'));
        extension = dot >= 0 ? file.fileName.mid(dot + 1) : file.fileName;
    }
    extension = extension.toLower();
    if (extension == "pdf"_L1)
        return { { u"icon"_s, QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF1C1)) }, { u"color"_s, QColor::fromRgba(0xFFEF4444) } };
    if (QStringList { u"jpg"_s, u"jpeg"_s, u"png"_s, u"gif"_s, u"webp"_s }.contains(extension))
        return { { u"icon"_s, QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF1C5)) }, { u"color"_s, QColor::fromRgba(0xFF3B82F6) } };
    // The invalid QVariant means that no colour of its own is set for other file types.
    return { { u"icon"_s, QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF15B)) }, { u"color"_s, QVariant() } };
}

QCoro::Task<bool> showCreditDetailModal(QPointer<PageContext> context, Credit credit)
{
    if (!context)
        co_return false;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Credits/CreditDetail.qml"_s);
    QString title = credit.name;
    // A credit "Van" with reference "R7" is titled "Van · R7"; a missing or empty reference adds
    // no separator.
    if (credit.reference && !credit.reference->isEmpty())
        title += u" · "_s + *credit.reference;
    // The title travels as a value under a placeholder; the fixed text is used only when name and
    // reference are both empty.
    options.title = title.isEmpty() ? u"Détail du crédit"_s : u"{title}"_s;
    options.textValues = { { u"title"_s, title } };
    if (credit.description)
        options.subtitle = *credit.description;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF4C0));
    options.size = ZvModalSize::Xl;
    // The detail's state lives in the modal; it tells its outcome through this holder when the modal ends.
    auto* holder = new ZvModalOutcome;
    options.properties = { { u"credit"_s, QVariant::fromValue(credit) }, { u"outcome"_s, QVariant::fromValue(holder) } };
    (void)co_await context->modal(options);
    // The flag is read out before the holder is deleted, and both happen only once the modal has
    // ended.
    const bool changed = holder->changed();
    delete holder;
    co_return changed;
}

#include "moc_credit_detail_state.cpp"
