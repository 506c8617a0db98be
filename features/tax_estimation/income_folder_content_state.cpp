/*
 * Runs the two income folder modals, one for a folder's content and one for the folder form, and
 * the coroutines that open them. The content state loads a folder by id into m_content, and the
 * lists QML shows are rebuilt from it on each read. Uploads and deletions are coroutines that take
 * a guard first and test it after a wait, since the modal can close in the meantime. After a
 * success they tell the hook, then reload, or close the modal if the folder itself was deleted.
 * Each opener waits for the modal's closing value and turns it into a typed result.
 */
#include "income_folder_content_state.h"

#include "app/pages/page_context.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "features/documents/preview/document_file_preview.h"
#include "income_folder_action.h"
#include "tax_kit.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_confirm_presets.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJSValue>
#include <QUrl>

using namespace Qt::StringLiterals;

IncomeFolderContentState::IncomeFolderContentState(QObject* parent)
    : TaxRecordModalState(parent)
{
}

// Takes a whole IncomeCategory, or another value from which idOfValue() reads an id. In the second
// case the folder carries just that id, which is enough for loadTask(); its other fields then come
// from the loaded content through current().
void IncomeFolderContentState::setFolderValue(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<IncomeCategory>()) {
        setFolder(value.value<IncomeCategory>());
        return;
    }
    IncomeCategory folder;
    folder.id = idOfValue(value);
    setFolder(folder);
}

void IncomeFolderContentState::setFolder(const IncomeCategory& folder)
{
    // givenId() reads m_given, so the new folder has to be in place before givenChanged() runs.
    m_given = folder;
    givenChanged();
}

// The state does not own the hook: m_hook is a QPointer, so a hook deleted elsewhere reads as null
// instead of dangling.
void IncomeFolderContentState::setHook(QObject* hook)
{
    m_hook = hook;
    Q_EMIT stateChanged();
}

// Calls "notify" by name through the meta-object, so the hook can be any QObject with an invokable
// method of that name. Without a hook nothing happens.
void IncomeFolderContentState::notifyChanged()
{
    if (m_hook)
        QMetaObject::invokeMethod(m_hook, "notify");
}

// Empty until the content is loaded, unlike a loaded folder without files, which gives a count of
// 0.
QString IncomeFolderContentState::filesText() const
{
    if (!m_content)
        return QString();
    return zvTr(u"{filesCount} fichier(s)"_s, { { u"filesCount"_s, int(m_content->files.size()) } });
}

// Keeps the order of the loaded content; nothing is sorted or summed here.
QVariantList IncomeFolderContentState::years() const
{
    QVariantList out;
    if (!m_content)
        return out;
    for (const IncomeFolderYear& y : m_content->years) {
        QVariantList items;
        for (const IncomeFolderEntry& e : y.items) {
            QVariantMap item { { u"month"_s, TaxKit::monthShort(e.month) }, { u"net"_s, e.net }, { u"reference"_s, e.reference.value_or(QString()) } };
            // An income without an estimation gets an invalid QVariant, which QML sees as
            // undefined and cannot mistake for an id of 0.
            item.insert(u"estimationId"_s, e.taxEstimationId ? QVariant(*e.taxEstimationId) : QVariant());
            items.append(item);
        }
        // The text opens with a space because it continues the net total: a count of 3 fills it as
        // " net · 3 fiche(s)".
        out.append(QVariantMap { { u"year"_s, y.year }, { u"netTotal"_s, y.netTotal },
            { u"countText"_s, zvTr(u" net · {count} fiche(s)"_s, { { u"count"_s, y.count } }) }, { u"items"_s, items } });
    }
    return out;
}

// The hasUrl entry uses the same test as openFile() and downloadFile(), so it tells whether they
// will act on the file. Change the three together.
QVariantList IncomeFolderContentState::files() const
{
    QVariantList out;
    if (!m_content)
        return out;
    for (const IncomeFolderFile& f : m_content->files) {
        QString line = f.sizeLabel();
        // A file without a creation date shows its size alone, with no separator left hanging.
        if (f.createdAt)
            line += u" · "_s + opsDateDash(*f.createdAt) + u" "_s + opsTime(*f.createdAt);
        const QString ext = f.ext();
        out.append(QVariantMap { { u"id"_s, f.id }, { u"name"_s, f.fileName }, { u"line"_s, line }, { u"pdf"_s, ext == "pdf"_L1 },
            { u"image"_s, ext == "jpg"_L1 || ext == "jpeg"_L1 || ext == "png"_L1 }, { u"hasUrl"_s, f.url.has_value() && !f.url->isEmpty() } });
    }
    return out;
}

// Returns a copy, which stays valid when a reload replaces m_content. An unknown id, or no content
// yet, gives nullopt.
std::optional<IncomeFolderFile> IncomeFolderContentState::findFile(qint64 id) const
{
    if (m_content) {
        for (const IncomeFolderFile& f : m_content->files) {
            if (f.id == id)
                return f;
        }
    }
    return std::nullopt;
}

// Loads by the id of m_given, not of current(), so it works before there is any content. Without
// repositories it ends and leaves m_content as it was.
QCoro::Task<> IncomeFolderContentState::loadTask()
{
    if (Repositories* repos = repositories())
        co_await loadRecord(repos->taxEstimations.incomeCategoryFiles(m_given.id), zvTr(u"Erreur"_s), &m_content);
}

void IncomeFolderContentState::upload()
{
    if (m_uploading)
        return;
    uploadTask();
}

// Sends the picked files one at a time. With three files, the first too large and the others
// accepted, sent ends at 2 with one error toast and one success toast. If the third is refused
// instead, sent is 1 and failed is set: no success toast, but the list is still reloaded.
QCoro::Task<> IncomeFolderContentState::uploadTask()
{
    const Guard g = guard();
    const QList<TaxKit::PickedFile> files = co_await TaxKit::pickFiles(&openFileDialog(), true);
    Repositories* repos = repositories();
    if (!g || files.isEmpty() || !repos) {
        Q_EMIT actionFinished();
        co_return;
    }
    m_uploading = true;
    m_progress = 0;
    Q_EMIT stateChanged();
    // Fixed for the whole batch, so a folder set during a wait cannot split the files between two
    // folders.
    const qint64 folderId = m_given.id;
    int sent = 0;
    bool failed = false;
    for (const TaxKit::PickedFile& file : files) {
        // The size on disk is checked before reading: a larger file is never loaded.
        std::optional<QByteArray> bytes;
        if (file.size <= TaxKit::kMaxFolderBytes)
            bytes = co_await TaxKit::readFile(file.path, TaxKit::kMaxFolderBytes);
        if (!g)
            co_return;
        // Covers both a file over the limit and one for which readFile() gave nothing. It does not
        // set failed, so the next files are still sent.
        if (!bytes) {
            toast(zvTr(u"{name} : PDF, JPG, PNG · max 50 Mo"_s, { { u"name"_s, file.name } }), ZvToasts::Error);
            continue;
        }
        m_progress = 0;
        Q_EMIT stateChanged();
        // The bytes are moved into the request to spare a copy of a large file, so they must not
        // be read after this point. The progress callback holds its own guard because it can run
        // while this coroutine is suspended.
        const std::optional<ApiAck> ack = co_await act([repos, folderId, body = std::move(*bytes), name = file.name,
                                                           progress =
                                                               [this, alive = guard()](qint64 done, qint64 total) {
                                                                   // A total of 0 would divide by zero, so such a
                                                                   // report is dropped. With 5 of 20 bytes done the
                                                                   // progress is 0.25.
                                                                   if (alive && total > 0) {
                                                                       m_progress = double(done) / double(total);
                                                                       Q_EMIT stateChanged();
                                                                   }
                                                               }] { return repos->taxEstimations.uploadIncomeFile(folderId, body, name, progress); },
            zvTr(u"Erreur"_s), { .name = u"upload"_s });
        if (!g)
            co_return;
        if (!ack) {
            failed = true; // the failure is reported: the files after it are not sent
            break;
        }
        ++sent;
    }
    if (!failed && sent > 0) {
        // Nothing is said to be uploaded when every file was skipped.
        toast(zvTr(u"Fichier téléversé."_s), ZvToasts::Success);
    }
    // Files accepted before a refusal are already in the folder, so the refresh depends on sent
    // and not on failed.
    if (sent > 0) {
        notifyChanged();
        co_await loadTask();
        if (!g)
            co_return;
    }
    // Lowered after the reload, so upload() stays refused until the list shows the new files.
    m_uploading = false;
    Q_EMIT stateChanged();
    Q_EMIT actionFinished();
}

void IncomeFolderContentState::deleteFile(qint64 fileId)
{
    if (const std::optional<IncomeFolderFile> file = findFile(fileId))
        deleteFileTask(*file);
}

// Takes the file by value: the coroutine outlives the optional in deleteFile(), and a reference
// would dangle after the first wait.
QCoro::Task<> IncomeFolderContentState::deleteFileTask(IncomeFolderFile file)
{
    const Guard g = guard();
    const bool confirmed = co_await confirm(zvDeleteFileConfirm(file.fileName));
    Repositories* repos = repositories();
    if (!g || !confirmed || !repos) {
        if (g)
            Q_EMIT actionFinished();
        co_return;
    }
    // The id is part of the action name, so deleting file 42 runs as "deleteFile:42", distinct
    // from the deletion of another file.
    const std::optional<ApiAck> ack
        = co_await act([repos, folderId = m_given.id, fileId = file.id] { return repos->taxEstimations.deleteIncomeFile(folderId, fileId); }, zvTr(u"Erreur"_s),
            { .name = u"deleteFile:%1"_s.arg(file.id), .success = zvTr(u"Fichier supprimé."_s) });
    if (!g)
        co_return;
    if (ack) {
        notifyChanged();
        co_await loadTask();
        if (!g)
            co_return;
    }
    Q_EMIT actionFinished();
}

// A system folder stops here, before any question is asked.
void IncomeFolderContentState::deleteFolder()
{
    if (!isSystem())
        deleteFolderTask();
}

QCoro::Task<> IncomeFolderContentState::deleteFolderTask()
{
    const Guard g = guard();
    // Copied before the dialog, so the name the user confirms and the id that is deleted belong to
    // the same folder even if the content changes meanwhile.
    const IncomeCategory folder = current();
    ZvConfirmOptions options;
    options.title = u"Supprimer le dossier"_s;
    options.message = u"Supprimer le dossier « {name} » ? Ses fichiers seront déplacés vers Autres revenus."_s;
    options.textValues = { { u"name"_s, folder.name } };
    options.confirmLabel = u"Supprimer"_s;
    options.cancelLabel = u"Annuler"_s;
    options.danger = true;
    const bool confirmed = co_await confirm(options);
    Repositories* repos = repositories();
    if (!g || !confirmed || !repos) {
        if (g)
            Q_EMIT actionFinished();
        co_return;
    }
    const std::optional<ApiAck> ack = co_await act([repos, id = folder.id] { return repos->taxEstimations.deleteIncomeCategory(id); },
        zvTr(u"Les dossiers système ne peuvent pas être supprimés"_s),
        { .name = u"deleteFolder"_s, .success = zvTr(u"Dossier supprimé, fichiers déplacés vers Autres revenus"_s) });
    if (!g)
        co_return;
    if (!ack) {
        Q_EMIT actionFinished();
        co_return;
    }
    // There is no reload as after a file deletion, because the folder is gone. The empty map
    // closes the modal with no further action for showIncomeFolderModal() to return.
    notifyChanged();
    Q_EMIT actionFinished();
    Q_EMIT closeWith({});
}

void IncomeFolderContentState::openFile(qint64 fileId)
{
    const std::optional<IncomeFolderFile> file = findFile(fileId);
    if (!file || !file->url || file->url->isEmpty())
        return;
    (void)showFilePreviewModal(context(), file->fileName, *file->url);
}

void IncomeFolderContentState::downloadFile(qint64 fileId)
{
    const std::optional<IncomeFolderFile> file = findFile(fileId);
    if (!file || !file->url || file->url->isEmpty())
        return;
    // When opsAbsUrl() gives nothing, the stored address is opened as it is.
    openUrl(opsAbsUrl(*file->url).value_or(*file->url));
}

// The keys "edit" and "estimationId" are looked up by name in showIncomeFolderModal(), so a key
// renamed here or in openEstimation() must be renamed there too.
void IncomeFolderContentState::editFolder()
{
    Q_EMIT closeWith({ { u"edit"_s, true } });
}

void IncomeFolderContentState::openEstimation(qint64 estimationId)
{
    Q_EMIT closeWith({ { u"estimationId"_s, estimationId } });
}

QCoro::Task<std::optional<IncomeFolderAction>> showIncomeFolderModal(QPointer<PageContext> context, IncomeCategory folder, std::function<void()> onChanged)
{
    if (!context)
        co_return std::nullopt;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/TaxEstimation/IncomeFolderContent.qml"_s);
    options.title = folder.name;
    options.subtitle = u"{filesCount} fichier(s)"_s;
    options.textValues = { { u"filesCount"_s, folder.filesCount } };
    const TaxKit::FolderIcon icon = TaxKit::folderIcon(folder.icon);
    options.icon = QVariant::fromValue(ZvGlyph::fa(icon.regular ? ZvGlyph::FaRegular : ZvGlyph::FaSolid, icon.code));
    // The folder's colour square, as on its tile.
    options.iconBackground = QColor::fromRgba(TaxKit::hex(folder.color));
    options.size = ZvModalSize::Md;
    // The hook has no parent and is deleted once the modal has closed. It is also the context of
    // the connection, so onChanged is disconnected with it.
    auto* hook = new TaxChangeHook;
    QObject::connect(hook, &TaxChangeHook::changed, hook, [onChanged] {
        if (onChanged)
            onChanged();
    });
    options.properties = { { u"folder"_s, QVariant::fromValue(folder) }, { u"hook"_s, QVariant::fromValue<QObject*>(hook) } };
    QVariant closed = co_await context->modal(options);
    delete hook;
    // A JavaScript object passed on closing can arrive wrapped in a QJSValue; it is unwrapped
    // before its keys are read.
    if (closed.canConvert<QJSValue>())
        closed = closed.value<QJSValue>().toVariant();
    const QVariantMap action = closed.toMap();
    if (action.value(u"edit"_s).toBool())
        co_return IncomeFolderAction { folder, std::nullopt };
    if (action.contains(u"estimationId"_s))
        co_return IncomeFolderAction { std::nullopt, action.value(u"estimationId"_s).toLongLong() };
    // A dismissed modal and a deleted folder both end here, as neither sets a key.
    co_return std::nullopt;
}

// ---- the folder form ----

IncomeCategoryFormState::IncomeCategoryFormState(QObject* parent)
    : PageState(parent)
{
}

// A null value, or one that is not a folder, puts the form in creation mode, where isNew() is
// true.
void IncomeCategoryFormState::setFolderValue(const QVariant& value)
{
    setFolder(value.canConvert<IncomeCategory>() && !value.isNull() ? std::optional<IncomeCategory>(value.value<IncomeCategory>()) : std::nullopt);
}

void IncomeCategoryFormState::setFolder(std::optional<IncomeCategory> folder)
{
    m_folder = std::move(folder);
    m_name = m_folder ? m_folder->name : QString();
    const std::optional<QString> icon = m_folder ? m_folder->icon : std::nullopt;
    // Stores the key of the icon that folderIcon() resolves, not the raw value, so a folder
    // without an icon still gets a key.
    m_icon = TaxKit::folderIcon(icon).key;
    m_color = m_folder && m_folder->color && !m_folder->color->isEmpty() ? *m_folder->color : u"#6366f1"_s;
    Q_EMIT stateChanged();
}

// An unchanged value emits nothing, here and in the setters below, which keeps a two-way QML
// binding from notifying in circles.
void IncomeCategoryFormState::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT stateChanged();
}

void IncomeCategoryFormState::setIcon(const QString& icon)
{
    if (icon == m_icon)
        return;
    m_icon = icon;
    Q_EMIT stateChanged();
}

void IncomeCategoryFormState::setColor(const QString& color)
{
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT stateChanged();
}

void IncomeCategoryFormState::setIconQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT stateChanged();
}

QStringList IncomeCategoryFormState::iconKeys() const
{
    return TaxKit::iconKeysMatching(m_query);
}

// Keep these in lower case: isChosenColor() lowers the chosen colour but not the swatch. A stored
// "#EC4899" matches "#ec4899" here, while an upper-case swatch would match nothing.
QStringList IncomeCategoryFormState::colors()
{
    return { u"#6366f1"_s, u"#8b5cf6"_s, u"#a855f7"_s, u"#ec4899"_s, u"#ef4444"_s, u"#f97316"_s, u"#f59e0b"_s, u"#10b981"_s, u"#06b6d4"_s, u"#3b82f6"_s,
        u"#64748b"_s, u"#1e293b"_s };
}

void IncomeCategoryFormState::save()
{
    if (m_saving)
        return;
    saveTask();
}

QCoro::Task<> IncomeCategoryFormState::saveTask()
{
    const Guard g = guard();
    const QString name = m_name.trimmed();
    // Checked before m_saving is raised, so the user can correct the name and save again. A name
    // of spaces alone counts as empty.
    if (name.isEmpty()) {
        m_saveError = zvTr(u"Le nom est requis"_s);
        Q_EMIT stateChanged();
        co_return;
    }
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    m_saving = true;
    m_saveError.reset();
    Q_EMIT stateChanged();
    // Both values are taken before the wait, so the request and the toast agree on creation or
    // update even if the folder is set again meanwhile.
    const bool creating = !m_folder;
    const std::optional<qint64> id = m_folder ? std::optional<qint64>(m_folder->id) : std::nullopt;
    // The backend's message, else "Erreur", beside the form; a 401 ends the session (no message).
    const std::optional<ApiAck> ack = co_await act(
        [repos, id, name, icon = m_icon, color = m_color] {
            return id ? repos->taxEstimations.updateIncomeCategory(*id, name, icon, color) : repos->taxEstimations.createIncomeCategory(name, icon, color);
        },
        zvTr(u"Erreur"_s), { .name = u"save"_s, .how = PageContext::Report::Quiet, .failed = [this](const std::optional<QString>& message, std::exception_ptr) {
                                if (!message)
                                    return;
                                // Lowered on a refusal so that save() works again; after a success
                                // it stays raised and a repeated save() is ignored.
                                m_saving = false;
                                m_saveError = *message;
                                Q_EMIT stateChanged();
                            } });
    if (!g || !ack)
        co_return;
    toast(creating ? zvTr(u"Dossier créé"_s) : zvTr(u"Dossier modifié"_s), ZvToasts::Success);
    Q_EMIT saved();
}

// Gives true when the modal closes with a true value; a dismissal without a value converts to
// false.
QCoro::Task<bool> showIncomeCategoryModal(QPointer<PageContext> context, std::optional<IncomeCategory> folder)
{
    if (!context)
        co_return false;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/TaxEstimation/IncomeCategoryForm.qml"_s);
    options.title = folder ? u"Modifier le dossier"_s : u"Nouveau dossier"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF65E));
    options.size = ZvModalSize::Sm;
    // Without this property the form keeps its empty m_folder and creates a folder.
    if (folder)
        options.properties = { { u"folder"_s, QVariant::fromValue(*folder) } };
    QVariant closed = co_await context->modal(options);
    if (closed.canConvert<QJSValue>())
        closed = closed.value<QJSValue>().toVariant();
    co_return closed.toBool();
}

#include "moc_income_folder_content_state.cpp"
