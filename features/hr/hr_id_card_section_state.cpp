#include "hr_id_card_section_state.h"

#include "app/shell/shell_links.h"
#include "core/i18n.h"
#include "core/off_thread.h"
#include "core/platform/url_opener.h"
#include "data/repositories/repositories.h"
#include "hr_employee_form_state.h"
#include "ui/components/buttons/zv_press_gate.h"
#include "ui/components/overlays/zv_file_dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <qcorofuture.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QStringList kHrCardExtensions { u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s, u"pdf"_s };

} // namespace

HrIdCardSectionState::HrIdCardSectionState(QObject* parent)
    : PageState(parent)
{
    connect(this, &PageState::actingChanged, this, &HrIdCardSectionState::changed);
}

HrIdCardSectionState::~HrIdCardSectionState()
{
    cancelEid();
}

void HrIdCardSectionState::setForm(HrEmployeeFormState* form)
{
    if (form == m_form)
        return;
    if (m_form)
        disconnect(m_form, nullptr, this, nullptr);
    m_form = form;
    if (m_form)
        connect(m_form, &HrEmployeeFormState::inputsChanged, this, &HrIdCardSectionState::followEmployee);
    Q_EMIT formChanged();
    followEmployee();
}

void HrIdCardSectionState::contextReady()
{
    followEmployee();
}

void HrIdCardSectionState::followEmployee()
{
    if (!context() || !m_form)
        return;
    const std::optional<HrEmployee>& employee = m_form->employee();
    const std::optional<qint64> id = employee ? std::optional<qint64>(employee->id) : std::nullopt;
    m_employeeHasFront = employee && employee->hasCard;
    m_employeeHasBack = employee && employee->hasCardBack;
    if (m_started && id == m_employeeId)
        return;
    m_started = true;
    m_employeeId = id;
    init();
}

void HrIdCardSectionState::init()
{
    (void)newGeneration();
    cancelEid();
    m_front = Side();
    m_back = Side();
    m_status.clear();
    m_statusKind = HrDetectKind::info;
    m_unlockError.clear();
    m_logs.clear();
    m_logsFailed = false;
    m_logsLoading = false;
    Q_EMIT sidesChanged();
    Q_EMIT changed();
    Q_EMIT logsChanged();
    if (!m_employeeId)
        return;
    if (m_employeeHasFront)
        (void)loadImageTask(HrCardSide::front);
    if (m_employeeHasBack)
        (void)loadImageTask(HrCardSide::back);
    (void)loadLogsTask();
}

void HrIdCardSectionState::cancelEid()
{
    if (!m_eid)
        return;
    m_eid->cancel();
    m_eid.release()->deleteLater();
}

std::optional<HrCardSide> HrIdCardSectionState::sideOf(const QString& name)
{
    if (name == "front"_L1)
        return HrCardSide::front;
    if (name == "back"_L1)
        return HrCardSide::back;
    return std::nullopt;
}

QVariantMap HrIdCardSectionState::sideValue(HrCardSide which) const
{
    const Side& s = which == HrCardSide::front ? m_front : m_back;
    // What the box shows, first match wins: a spinner, the image, a placeholder, the PDF mark.
    QString content;
    if (s.loading)
        content = u"loading"_s;
    else if (s.hasBytes && !s.pdf && !s.loadFailed)
        content = u"image"_s;
    else if (!s.hasBytes || !s.pdf)
        content = s.hasFile ? u"missing"_s : u"empty"_s;
    else
        content = u"pdf"_s;
    QString source;
    if (content == "image"_L1)
        source = u"data:"_s + HrFile::sniffMime(s.bytes) + u";base64,"_s + QString::fromLatin1(s.bytes.toBase64());
    return { { u"content"_s, content }, { u"source"_s, source }, { u"uploading"_s, s.uploading }, { u"retry"_s, s.loadFailed && !s.loading },
        { u"error"_s, s.error } };
}

void HrIdCardSectionState::setStatus(const QString& message, HrDetectKind kind)
{
    m_status = message;
    m_statusKind = kind;
    Q_EMIT changed();
}

void HrIdCardSectionState::tellLocked(bool locked)
{
    if (m_form)
        m_form->setLocked(locked);
}

int HrIdCardSectionState::applyFields(const HrCardFields& fields)
{
    const qsizetype applied = m_form ? m_form->applyCardFields(fields).size() : 0;
    tellLocked(false);
    return int(applied);
}

std::optional<QString> HrIdCardSectionState::errorText(const std::exception_ptr& failure, const QString& fallback) const
{
    const std::optional<QString> message = report(failure, fallback, PageContext::Report::Quiet);
    if (!message)
        return std::nullopt;
    return shownError(message, fallback);
}

QString HrIdCardSectionState::shownError(const std::optional<QString>& message, const QString& fallback)
{
    if (!message)
        return {}; // a 401: the session ends, nothing to say here
    return message->trimmed().isEmpty() ? fallback : *message;
}

// ---- images ----

void HrIdCardSectionState::loadImage(const QString& name)
{
    if (const std::optional<HrCardSide> which = sideOf(name))
        (void)loadImageTask(*which);
}

QCoro::Task<> HrIdCardSectionState::loadImageTask(HrCardSide which)
{
    Repositories* repos = repositories();
    if (!repos || !m_employeeId)
        co_return;
    const Guard current = currentGeneration();
    const qint64 id = *m_employeeId;
    Side& s = side(which);
    s.hasFile = true;
    s.loading = true;
    s.loadFailed = false;
    s.error.clear();
    Q_EMIT sidesChanged();
    std::exception_ptr failure;
    HrFile file;
    try {
        file = co_await repos->hr.idCardImage(id, which);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!current)
        co_return;
    Side& after = side(which);
    after.loading = false;
    if (failure) {
        after.bytes.clear();
        after.hasBytes = false;
        after.loadFailed = true;
        // A 401 ends the session; any other failure stays in the zone.
        (void)report(failure, QString(), PageContext::Report::Quiet);
    } else {
        after.bytes = file.bytes;
        after.hasBytes = true;
        after.pdf = file.mimeType == "application/pdf"_L1;
    }
    Q_EMIT sidesChanged();
}

void HrIdCardSectionState::pickAndUpload(const QString& name)
{
    if (const std::optional<HrCardSide> which = sideOf(name))
        (void)uploadTask(*which);
}

QCoro::Task<> HrIdCardSectionState::uploadTask(HrCardSide which)
{
    Repositories* repos = repositories();
    if (!repos || !m_employeeId || side(which).uploading)
        co_return;
    const Guard current = currentGeneration();
    const qint64 id = *m_employeeId;
    const QString fallback = zvTr(u"Envoi impossible."_s);
    std::exception_ptr failure;
    try {
        OpenFileDialog* dialog = &openFileDialog();
        const QString path = co_await dialog->chooseOpenPath(zvTr(u"Carte d'identité"_s), kHrCardExtensions);
        if (!current || path.isEmpty())
            co_return;
        const QFileInfo info(path);
        // Only the base name leaves the machine.
        const QString fileName = info.fileName();
        const qsizetype dot = fileName.lastIndexOf(u'.');
        const QString extension = dot < 0 ? QString() : fileName.mid(dot + 1).toLower();
        if (!kHrCardExtensions.contains(extension)) {
            side(which).error = zvTr(u"Format non accepté (JPG, PNG, WEBP ou PDF)."_s);
            Q_EMIT sidesChanged();
            co_return;
        }
        Side& s = side(which);
        s.uploading = true;
        s.error.clear();
        Q_EMIT sidesChanged();
        // The size is checked before anything is read, and the read is capped one byte above the bound.
        QByteArray bytes;
        if (info.size() <= kMaxFileBytes) {
            bytes = co_await runOffUiThread([path] {
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly))
                    throw std::runtime_error("unreadable card file");
                return file.read(kMaxFileBytes + 1);
            });
            if (!current)
                co_return;
        }
        if (info.size() > kMaxFileBytes || bytes.size() > kMaxFileBytes) {
            side(which).uploading = false;
            side(which).error = zvTr(u"Le fichier dépasse 10 Mo."_s);
            Q_EMIT sidesChanged();
            co_return;
        }
        std::optional<QString> refusal;
        const std::optional<HrIdCardUpload> answer
            = co_await act([repos, id, bytes, fileName, which] { return repos->hr.uploadIdCard(id, bytes, fileName, which); }, fallback,
                { .name = which == HrCardSide::front ? u"upload:front"_s : u"upload:back"_s,
                    .how = PageContext::Report::Quiet,
                    .failed = [&refusal, fallback](const std::optional<QString>& message, std::exception_ptr) { refusal = shownError(message, fallback); } });
        if (!current)
            co_return;
        Side& done = side(which);
        done.uploading = false;
        if (!answer || !answer->ok) {
            done.error = answer ? fallback : refusal.value_or(QString());
            Q_EMIT sidesChanged();
            co_return;
        }
        done.hasFile = true;
        done.loadFailed = false;
        done.bytes = bytes;
        done.hasBytes = true;
        done.pdf = extension == "pdf"_L1;
        Q_EMIT sidesChanged();
        tellLocked(true);
        (void)loadLogsTask();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!current)
        co_return;
    Side& failed = side(which);
    failed.uploading = false;
    failed.error = errorText(failure, fallback).value_or(QString());
    Q_EMIT sidesChanged();
}

// ---- detection and reading ----

void HrIdCardSectionState::detectOcr()
{
    (void)detectOcrTask();
}

QCoro::Task<> HrIdCardSectionState::detectOcrTask()
{
    Repositories* repos = repositories();
    if (!repos || !m_employeeId || detecting())
        co_return;
    const Guard current = currentGeneration();
    const qint64 id = *m_employeeId;
    cancelEid();
    setStatus(zvTr(u"Analyse de la photo en cours… (jusqu'à 1 min)"_s), HrDetectKind::info);
    const QString fallback = zvTr(u"Détection impossible."_s);
    const std::optional<HrIdCardDetection> answer = co_await act([repos, id] { return repos->hr.detectIdCard(id); }, fallback,
        { .name = u"detect"_s,
            .how = PageContext::Report::Quiet,
            .failed = [this, current, fallback](const std::optional<QString>& message, std::exception_ptr) {
                if (current)
                    setStatus(shownError(message, fallback), HrDetectKind::err);
            } });
    if (!answer || !current)
        co_return;
    if (!answer->ok) {
        setStatus(fallback, HrDetectKind::err);
        co_return;
    }
    const int applied = applyFields(HrEidPairing::cleaned(answer->fields));
    if (applied > 0)
        setStatus(zvTr(u"Données détectées ({n} champ(s)). Vérifiez puis enregistrez."_s, { { u"n"_s, QString::number(applied) } }), HrDetectKind::ok);
    else
        setStatus(zvTr(u"Aucune donnée lisible sur la photo."_s), HrDetectKind::err);
    (void)loadLogsTask();
}

void HrIdCardSectionState::detectEid()
{
    Repositories* repos = repositories();
    if (!repos || !m_employeeId)
        return;
    // The press starts a reading: the second press of a hurried double click starts nothing, also while the local
    // reader is still asked (the pairing's request, the write that would tell the gate, comes only after it).
    ZvPressGate::actionStarted();
    const Guard current = currentGeneration();
    setStatus(zvTr(u"Lecture de la carte via le lecteur eID…"_s), HrDetectKind::info);
    cancelEid();
    if (!m_reader) {
        m_ownReader = std::make_unique<HrEidLoopbackReader>();
        m_reader = m_ownReader.get();
    }
    m_eid = std::make_unique<HrEidPairing>(
        repos->hr, *m_reader,
        [this, current](const QString& message, HrDetectKind kind) {
            if (current)
                setStatus(message, kind);
        },
        [this, current](const HrCardFields& fields) {
            if (!current)
                return;
            const int applied = applyFields(fields);
            if (applied > 0)
                setStatus(zvTr(u"Carte lue ({n} champ(s)). Vérifiez puis enregistrez."_s, { { u"n"_s, QString::number(applied) } }), HrDetectKind::ok);
            else
                setStatus(zvTr(u"Carte lue mais aucune donnée exploitable."_s), HrDetectKind::err);
        });
    m_eid->setPollInterval(m_pollInterval);
    m_eid->setUnauthorized([this, current](std::exception_ptr failure) {
        if (current)
            (void)report(failure, QString(), PageContext::Report::Quiet);
    });
    m_eid->startLocalFirst();
}

// ---- lock and journal ----

void HrIdCardSectionState::unlock()
{
    (void)unlockTask();
}

QCoro::Task<> HrIdCardSectionState::unlockTask()
{
    Repositories* repos = repositories();
    if (!repos || !m_employeeId || unlocking())
        co_return;
    const Guard current = currentGeneration();
    const qint64 id = *m_employeeId;
    m_unlockError.clear();
    Q_EMIT changed();
    const QString fallback = zvTr(u"Déverrouillage impossible."_s);
    const bool unlocked = co_await act([repos, id]() -> QCoro::Task<> { (void)co_await repos->hr.unlockCard(id); }, fallback,
        { .name = u"unlock"_s,
            .how = PageContext::Report::Quiet,
            .failed = [this, current, fallback](const std::optional<QString>& message, std::exception_ptr) {
                if (!current)
                    return;
                m_unlockError = shownError(message, fallback);
                Q_EMIT changed();
            } });
    if (!unlocked || !current)
        co_return;
    tellLocked(false);
    (void)loadLogsTask();
}

void HrIdCardSectionState::loadLogs()
{
    (void)loadLogsTask();
}

int HrIdCardSectionState::logIcon(const QString& action)
{
    if (action == "create"_L1)
        return 0x2B;
    if (action == "update"_L1)
        return 0xF304;
    if (action == "card_upload"_L1)
        return 0xF2C2;
    if (action == "card_unlock"_L1)
        return 0xF3C1;
    return 0xF111;
}

QCoro::Task<> HrIdCardSectionState::loadLogsTask()
{
    Repositories* repos = repositories();
    if (!repos || !m_employeeId)
        co_return;
    const Guard current = currentGeneration();
    const qint64 id = *m_employeeId;
    m_logsLoading = true;
    m_logsFailed = false;
    Q_EMIT logsChanged();
    std::exception_ptr failure;
    HrEmployeeLogs answer;
    try {
        answer = co_await repos->hr.logs(id);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!current)
        co_return;
    m_logsLoading = false;
    if (failure) {
        m_logsFailed = true;
        Q_EMIT logsChanged();
        (void)report(failure, QString(), PageContext::Report::Quiet);
        co_return;
    }
    m_logs.clear();
    for (const HrLogEntry& entry : answer.logs)
        m_logs.append(QVariantMap { { u"icon"_s, QVariant(logIcon(entry.action)) }, { u"label"_s, QVariant(entry.label) },
            { u"labelHtml"_s, QVariant(entry.label.toHtmlEscaped()) },
            { u"changesHtml"_s, QVariant(entry.changes.isEmpty() ? QString() : QString(u" · "_s + entry.changes.join(u", "_s)).toHtmlEscaped()) },
            { u"meta"_s, QVariant(entry.by.value_or(QString()) + u" · "_s + entry.at.value_or(QString())) } });
    Q_EMIT logsChanged();
    if (m_form && answer.locked != m_form->locked())
        tellLocked(answer.locked);
}

// ---- the reader program's archive ----

QString HrIdCardSectionState::integrationUrl()
{
    return ShellLinks::webBaseUrl() + u"/downloads/orvantis-eid-integration.zip"_s;
}

void HrIdCardSectionState::downloadIntegration()
{
    bool opened = false;
    try {
        opened = context() && context()->urlOpener().openExternal(QUrl(integrationUrl()));
    } catch (...) {
        opened = false;
    }
    if (!opened)
        setStatus(zvTr(u"Impossible d'ouvrir le téléchargement."_s), HrDetectKind::err);
}

#include "moc_hr_id_card_section_state.cpp"
