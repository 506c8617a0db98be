/*
 * Turns the shop's document settings into rows for QML and sends the user's edits back one key at
 * a time. loadNow builds one list of entries from the document types and the settings records, and
 * the changed signal then refills the two row models. An edit goes into the local copy first, then
 * either straight to write or through m_pending and the debouncer, which meet again in
 * sendPending. Reminder and template choices are shown at once and put back when their call fails.
 * Once m_left is set, late answers leave the state alone and waiting writes go out without any
 * display.
 */
#include "documents_section_state.h"

#include "app/pages/settled_call.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/models/document_settings.h"
#include "data/models/document_type.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_debouncer.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QHash>
#include <QRegularExpression>
#include <QUrl>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
namespace DocumentsSection {

QJsonValue jsonOf(const QVariant& value)
{
    // An explicit JSON null keeps the key in the object and so in the request body; QJsonObject
    // removes a key whose value is undefined.
    return value.isValid() && !value.isNull() ? QJsonValue::fromVariant(value) : QJsonValue(QJsonValue::Null);
}

/** The settings record id of a type's settings; none when the record has none. */
std::optional<qint64> recordIdOf(const QJsonObject& settings)
{
    const std::optional<qint64> id = asIntOrNull(settings.value(u"id"_s));
    // Zero and negative ids count as no id, so entryMap marks such a record as not editable and
    // saveSetting does not write it.
    return id && *id > 0 ? id : std::nullopt;
}

} // namespace DocumentsSection
} // namespace

DocumentsSectionState::DocumentsSectionState(QObject* parent)
    : PageState(parent)
    , m_debouncer(new OpsDebouncer(std::chrono::milliseconds(kSaveDelayMs), this))
    , m_entryRows(new ZvRowsModel({ "id", "slug", "label", "hasSettings", "editable", "active", "settings", "sales" }, "id", this))
    , m_templateRows(new ZvRowsModel({ "id", "name", "thumbnailUrl", "previewPdfPath" }, "id", this))
{
    // Each emission of changed rebuilds both models, so code that alters m_entries or m_templates
    // only has to emit it. Being connected first, the refresh runs before the direct connections
    // made later, which then find the new rows.
    connect(this, &DocumentsSectionState::changed, this, &DocumentsSectionState::refreshRows);
}

DocumentsSectionState::~DocumentsSectionState()
{
    // Waiting writes are sent while the members still exist. When the section was already left,
    // this call does nothing.
    leave();
}

// ---- pure rules ----

QString DocumentsSectionState::typeLabel(const QString& slug)
{
    if (slug == u"proforma-invoices")
        return u"Pro-Format"_s;
    // The table is built once and holds the French source texts; translation happens at each call,
    // so a label follows the language in use at that moment.
    static const QHash<QString, QString> labels {
        { u"receipts"_s, u"Reçu"_s },
        { u"consultation"_s, u"Consultation"_s },
        { u"invoices"_s, u"Facture"_s },
        { u"orders"_s, u"Bon de Commandes"_s },
        { u"credit-notes"_s, u"Note de Crédit"_s },
        { u"estimates"_s, u"Devis"_s },
        { u"purchases"_s, u"Achats"_s },
        { u"entry-notes"_s, u"Bon d'entrée"_s },
        { u"exit-notes"_s, u"Bon de Sortie"_s },
        { u"inventories"_s, u"Inventaire"_s },
    };
    const auto it = labels.constFind(slug);
    return it == labels.cend() ? QString() : zvTr(*it);
}

bool DocumentsSectionState::isSalesSlug(const QString& slug)
{
    static const QStringList sales { u"receipts"_s, u"invoices"_s, u"proforma-invoices"_s, u"orders"_s, u"credit-notes"_s, u"estimates"_s };
    return sales.contains(slug);
}

QString DocumentsSectionState::numberPreview(const QString& format, QDate day)
{
    if (format.isEmpty())
        return u"-"_s;
    const QString year = QString::number(day.year());
    QString out = format;
    // The four-letter year has to go before the two-letter one, otherwise YYYY would be read as
    // two YY. For 7 March 2025, "FA-YYYYMM-NNN" becomes "FA-2025MM-NNN", then "FA-202503-NNN", and
    // the last step gives "FA-202503-001".
    out.replace(u"YYYY"_s, year);
    out.replace(u"YY"_s, year.mid(2));
    out.replace(u"MM"_s, QString::number(day.month()).rightJustified(2, u'0'));
    out.replace(u"DD"_s, QString::number(day.day()).rightJustified(2, u'0'));
    static const QRegularExpression run(u"(N+)$"_s);
    const QRegularExpressionMatch match = run.match(out);
    // Only a run of N at the very end is the counter. It is shown as number 1 padded to the length
    // of the run: "N" gives "1" and "NNNN" gives "0001". Without such a run the text stays as it
    // is.
    if (match.hasMatch())
        out.replace(match.capturedStart(1), match.capturedLength(1), u"1"_s.rightJustified(match.capturedLength(1), u'0'));
    return out;
}

int DocumentsSectionState::typeColumns(qreal width)
{
    // Each bound belongs to the wider band: 639 gives 2 columns, 640 gives 3, 768 gives 4 and 1024
    // gives 5.
    if (width < 640)
        return 2;
    if (width < 768)
        return 3;
    if (width < 1024)
        return 4;
    return 5;
}

int DocumentsSectionState::templateColumns(qreal innerWidth)
{
    // Here too a bound belongs to the wider band: 420 already gives 3 columns and 640 gives 4.
    if (innerWidth < 420)
        return 2;
    if (innerWidth < 640)
        return 3;
    return 4;
}

std::optional<QString> DocumentsSectionState::insertToken(const QString& format, int from, int to, const QString& token, int* cursor)
{
    int start = from;
    int end = to;
    // One negative bound is enough to place the token at the end of the format.
    if (start < 0 || end < 0)
        start = end = int(format.size());
    // A selection made backwards gives the same result as one made forwards. With "FA-NNN", the
    // range 6..3 and the token "YYYY", the bounds become 3 and 6, the result is "FA-YYYY" and the
    // cursor is 7.
    if (start > end)
        std::swap(start, end);
    start = std::min(start, int(format.size()));
    end = std::min(end, int(format.size()));
    const QString result = format.left(start) + token + format.mid(end);
    // The limit applies to the result, so a selection that gets replaced frees its own length: a
    // full format of 15 characters still accepts a four-letter token over four selected ones. On
    // refusal the cursor is not written.
    if (result.size() > kPrefixLimit)
        return std::nullopt;
    if (cursor)
        *cursor = start + int(token.size());
    return result;
}

QString DocumentsSectionState::cutFooter(const QString& text)
{
    if (text.size() <= kFooterLimit)
        return text;
    qsizetype cut = kFooterLimit;
    // The text is longer than the limit here, so the index at the cut exists. If a pair sits at
    // indexes 499 and 500, the cut moves from 500 to 499 and drops the whole character instead of
    // leaving half of it.
    if (text.at(cut - 1).isHighSurrogate() && text.at(cut).isLowSurrogate())
        --cut;
    return text.left(cut);
}

QVariantMap DocumentsSectionState::tokenInserted(const QString& format, int from, int to, const QString& token) const
{
    int cursor = 0;
    const std::optional<QString> result = insertToken(format, from, to, token, &cursor);
    if (!result) {
        toast(zvTr(u"Le format ne peut pas dépasser 15 caractères."_s), ZvToasts::Warning);
        return { { u"tooLong"_s, true } };
    }
    return { { u"text"_s, *result }, { u"cursor"_s, cursor } };
}

// ---- state ----

const DocumentsSectionState::Entry* DocumentsSectionState::current() const
{
    if (m_entries.isEmpty())
        return nullptr;
    for (const Entry& entry : m_entries) {
        if (m_currentId && entry.id == *m_currentId)
            return &entry;
    }
    // An unset or unknown current id falls back to the first entry. The pointer is good only until
    // the list is changed or replaced, so it must not be kept across a co_await.
    return &m_entries.first();
}

DocumentsSectionState::Entry* DocumentsSectionState::entryOf(qint64 typeId)
{
    // Iterating the non-const list can detach it from a shared copy, which moves the entries;
    // pointers obtained earlier should not be used after this call.
    for (Entry& entry : m_entries) {
        if (entry.id == typeId)
            return &entry;
    }
    return nullptr;
}

namespace {
QVariantMap entryMap(const DocumentsSectionState::Entry& entry)
{
    const bool hasSettings = entry.settings.has_value();
    // A type without a record gets an empty settings map; hasSettings is what tells it from a
    // record that is merely empty.
    const QJsonObject settings = entry.settings.value_or(QJsonObject());
    return { { u"id"_s, entry.id }, { u"slug"_s, entry.slug }, { u"label"_s, entry.label() }, { u"hasSettings"_s, hasSettings },
        // A record without its own id cannot be written, so it is shown as one the shop has not set up yet.
        { u"editable"_s, hasSettings && DocumentsSection::recordIdOf(settings).has_value() }, { u"active"_s, asBool(settings.value(u"is_active"_s)) },
        { u"settings"_s, settings.toVariantMap() }, { u"sales"_s, DocumentsSectionState::isSalesSlug(entry.slug) } };
}
} // namespace

QVariantMap DocumentsSectionState::currentEntry() const
{
    const Entry* entry = current();
    return entry ? entryMap(*entry) : QVariantMap();
}

void DocumentsSectionState::refreshRows()
{
    QVariantList entries;
    for (const Entry& entry : std::as_const(m_entries))
        entries.append(entryMap(entry));
    m_entryRows->replace(std::move(entries));
    QVariantList templates;
    for (const DocumentTemplate& tpl : std::as_const(m_templates)) {
        templates.append(QVariantMap { { u"id"_s, tpl.id }, { u"name"_s, tpl.name }, { u"thumbnailUrl"_s, tpl.thumbnailUrl.value_or(QString()) },
            { u"previewPdfPath"_s, tpl.previewPdfPath.value_or(QString()) } });
    }
    m_templateRows->replace(std::move(templates));
}

bool DocumentsSectionState::isPending(qint64 recordId, const QString& key) const
{
    // The key is the record id, a dot and the setting's key, for example "12.is_active".
    // saveSetting and write build the same text, so the three must change together.
    return m_pending.contains(QString::number(recordId) + u'.' + key);
}

void DocumentsSectionState::contextReady()
{
    // The types' names come in the profile's language: read again with the reference lists (after a switch of
    // language), a type the backend names keeps no name of the language before.
    connect(&repositories()->reference.events(), &ReferenceCacheEvents::cleared, this, [this] { renameTypes(); });
    load();
}

QCoro::Task<> DocumentsSectionState::renameTypes()
{
    const Guard alive = guard();
    if (!repositories())
        co_return;
    // A failed read keeps the names shown; the shell, reading the same list, tells the failure.
    const SettledCall<QList<DocumentType>> types = co_await settle(repositories()->reference.documentTypes());
    // The object may be gone or the section left by the time the answer arrives, so alive is
    // tested before any member is read.
    if (!alive || m_left || !types.value)
        co_return;
    bool renamed = false;
    for (Entry& entry : m_entries) {
        for (const DocumentType& type : *types.value) {
            // Entries with an empty slug come from loadNow's fallback, where the id may be a
            // record's id instead of a type's. Matching them against type ids could give them a
            // foreign name, so they are skipped.
            if (type.id == entry.id && !entry.slug.isEmpty() && type.name != entry.name) {
                entry.name = type.name;
                renamed = true;
            }
        }
    }
    if (renamed)
        Q_EMIT changed();
}

void DocumentsSectionState::load()
{
    // The task is dropped on purpose: a QCoro coroutine starts when it is called and goes on after
    // its Task object is gone.
    loadNow();
}

namespace {

/** The documents' settings and, beside them, the types and templates (each of these two falls back to an empty list). */
struct DocumentsRead {
    DocumentSettingsBundle bundle;
    QList<DocumentType> types;
    QList<DocumentTemplate> templates;
};

/** The three calls run together; only the settings are needed, but a refused session fails the read all the same. */
QCoro::Task<DocumentsRead> readDocuments(Repositories* repos)
{
    // Thrown inside the coroutine, this reaches the awaiting caller in the same way as a failed
    // call.
    if (!repos)
        throw std::runtime_error("no repositories");
    // A QCoro task starts when it is created, so creating all three before the first co_await is
    // what makes them overlap. Awaiting each call where it is created would run them one after the
    // other.
    auto settingsCall = settle(repos->settings.documentSettings());
    auto typesCall = settle(repos->reference.documentTypes());
    auto templatesCall = settle(repos->documents.templates());
    SettledCall<DocumentSettingsBundle> bundle = co_await std::move(settingsCall);
    SettledCall<QList<DocumentType>> types = co_await std::move(typesCall);
    SettledCall<QList<DocumentTemplate>> templates = co_await std::move(templatesCall);
    for (const std::exception_ptr& optional : { types.failure, templates.failure }) {
        if (optional && readApiFailure(optional).unauthorized())
            std::rethrow_exception(optional);
    }
    // This check must come before the return, which reads the bundle's value without testing it.
    if (bundle.failure)
        std::rethrow_exception(bundle.failure);
    co_return DocumentsRead { *bundle.value, types.value.value_or(QList<DocumentType>()), templates.value.value_or(QList<DocumentTemplate>()) };
}

} // namespace

QCoro::Task<> DocumentsSectionState::loadNow()
{
    if (m_left)
        co_return;
    const Guard alive = guard();
    QCoro::Task<std::optional<DocumentsRead>> loading
        = PageState::load(readDocuments(repositories()), zvTr(u"Impossible de charger les paramètres de documents."_s));
    Q_EMIT changed();
    const std::optional<DocumentsRead> read = co_await std::move(loading);
    if (!alive || m_left)
        co_return;
    // A failed read returns before any list is assigned, so the entries and templates already held
    // remain.
    if (!read) {
        Q_EMIT changed();
        co_return;
    }
    QHash<qint64, QJsonObject> byType;
    for (const DocumentSetting& record : read->bundle.settings) {
        // Records without a type id cannot be matched and are passed over. If two records name the
        // same type, the later one replaces the earlier.
        if (record.documentTypeId)
            byType.insert(*record.documentTypeId, record.raw);
    }
    QList<Entry> entries;
    // With the types known, there is one entry per type in the order of the types, with no
    // settings where no record matches. A record whose type is not in the list gets no entry.
    if (!read->types.isEmpty()) {
        for (const DocumentType& type : read->types) {
            Entry entry { type.id, type.slug, type.name, std::nullopt };
            if (byType.contains(type.id))
                entry.settings = byType.value(type.id);
            entries.append(entry);
        }
    } else {
        // Without types, because the read failed or gave none, the records themselves become the
        // entries. Their slug stays empty, so label() falls back to the record's type name and the
        // entry does not count as a sales type.
        for (const DocumentSetting& record : read->bundle.settings)
            entries.append(Entry { record.documentTypeId.value_or(record.id), QString(), record.documentTypeName, record.raw });
    }
    std::optional<qint64> selected;
    for (const DocumentTemplate& tpl : read->templates) {
        // If more than one template is marked as selected, the last one counts.
        if (tpl.isSelected)
            selected = tpl.id;
    }
    m_entries = entries;
    m_templates = read->templates;
    m_selectedTemplate = selected;
    m_reminders = read->bundle.reminder.raw;
    // This lookup has to follow the assignment of m_entries: the user's choice survives a reload
    // only if the new list still contains it. Otherwise the first entry becomes current, or none
    // when the list is empty.
    const bool keep = m_currentId && entryOf(*m_currentId);
    if (!keep)
        m_currentId = m_entries.isEmpty() ? std::nullopt : std::optional<qint64>(m_entries.first().id);
    Q_EMIT changed();
}

void DocumentsSectionState::choose(qint64 typeId)
{
    // An unknown id is ignored, so the current choice stays as it was.
    if (!entryOf(typeId))
        return;
    m_currentId = typeId;
    Q_EMIT changed();
}

void DocumentsSectionState::saveSetting(const QString& key, const QVariant& value, bool immediate)
{
    const Entry* shown = current();
    if (m_left || !shown || !shown->settings)
        return;
    // The entry is looked up again because current() only gives a const one. From here on, shown
    // is left unused, as this lookup may move the entries.
    Entry* entry = entryOf(shown->id);
    const std::optional<qint64> recordId = DocumentsSection::recordIdOf(*entry->settings);
    if (!recordId)
        return;
    const QJsonValue json = DocumentsSection::jsonOf(value);
    // The local copy changes before anything is sent, so the interface shows the new value during
    // the delay and the call.
    entry->settings->insert(key, json);
    Q_EMIT changed();
    const QString pendingKey = QString::number(*recordId) + u'.' + key;
    if (immediate) {
        // An older value of the same key still waiting is dropped, otherwise it would be sent
        // after this one and overwrite it. Its timer may still fire, but sendPending then finds
        // nothing.
        m_pending.remove(pendingKey);
        write(*recordId, key, json);
        return;
    }
    queue(pendingKey, PendingWrite { *recordId, key, json });
}

void DocumentsSectionState::queue(const QString& pendingKey, PendingWrite pending)
{
    // The value lives in the map and the timer only knows the key. A newer value therefore
    // replaces the waiting one, and leave() can send it early without the timer sending it twice.
    m_pending.insert(pendingKey, std::move(pending));
    m_debouncer->run(pendingKey, [this, alive = guard(), pendingKey]() -> QCoro::Task<> {
        if (alive)
            sendPending(pendingKey);
        co_return;
    });
}

void DocumentsSectionState::sendPending(const QString& pendingKey)
{
    const auto it = m_pending.constFind(pendingKey);
    if (it == m_pending.cend())
        return;
    const PendingWrite pending = *it;
    // The waiting write is copied and erased before write() runs. If a write of the same key is in
    // flight, write() queues the value again under this key at once, and erasing afterwards would
    // lose it.
    m_pending.erase(it);
    write(pending.recordId, pending.key, pending.value);
}

namespace {
/** One key of one settings record sent after its section went: nothing is shown, but a refused session still ends. */
QCoro::Task<> writeUnattended(QPointer<PageContext> context, Repositories* repos, qint64 recordId, QJsonObject body)
{
    try {
        // Nothing is shown any more: a refusal changes nothing here.
        (void)co_await repos->settings.updateDocumentSetting(recordId, body);
    } catch (...) {
        // The context is held by a QPointer because it can be gone when the answer arrives. Other
        // failures end here silently.
        if (context && readApiFailure(std::current_exception()).unauthorized())
            context->report(std::current_exception(), QString(), PageContext::Report::Quiet);
    }
}
} // namespace

QCoro::Task<> DocumentsSectionState::write(qint64 recordId, QString key, QJsonValue value)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const QJsonObject body { { key, value } };
    // This branch comes before the in-flight check, so nothing is queued again once the section
    // has left. What it needs is passed on as arguments, because the section itself may be
    // destroyed before the call answers.
    if (m_left) {
        co_await writeUnattended(QPointer<PageContext>(context()), repos, recordId, body);
        co_return;
    }
    // One write of a key at a time: a newer value of a key whose write is in flight waits for its delay again.
    const QString name = QString::number(recordId) + u'.' + key;
    if (isActing(name)) {
        queue(name, PendingWrite { recordId, key, value });
        co_return;
    }
    const std::optional<ApiAck> ack = co_await act([repos, recordId, body] { return repos->settings.updateDocumentSetting(recordId, body); }, zvTr(u"Erreur"_s),
        { .name = name, .how = PageContext::Report::Quiet, .failed = [this](const std::optional<QString>& message, std::exception_ptr) {
             if (message && !m_left)
                 toast(*message, ZvToasts::Error);
         } });
    if (ack && !m_left)
        toast(zvTr(u"Enregistré"_s), ZvToasts::Success);
}

void DocumentsSectionState::saveReminder(const QString& key, bool value)
{
    saveReminderNow(key, value);
}

QCoro::Task<> DocumentsSectionState::saveReminderNow(QString key, bool value)
{
    Repositories* repos = repositories();
    if (m_left || !repos)
        co_return;
    const QString name = u"reminder:"_s + key;
    // Unlike a settings write, a second change of the same reminder is not queued but dropped
    // while the first is unanswered. Different reminders have different names and can be saved
    // side by side.
    if (isActing(name)) {
        Q_EMIT changed(); // the switch shows the stored value until the first change has answered
        co_return;
    }
    // Only this key's old value is remembered, so undoing a failed change does not disturb another
    // reminder changed in the meantime.
    const QJsonValue before = m_reminders.value(key);
    m_reminders.insert(key, value);
    Q_EMIT changed();
    const std::optional<ApiAck> ack = co_await act(
        [repos, key, value] {
            return repos->settings.updateReminderSettings(QJsonObject { { key, value } });
        },
        zvTr(u"Erreur"_s),
        { .name = name, .how = PageContext::Report::Quiet, .failed = [this, key, before](const std::optional<QString>& message, std::exception_ptr) {
             if (m_left)
                 return;
             // An undefined old value means the key was absent, so undoing the change removes it
             // again.
             if (before.isUndefined())
                 m_reminders.remove(key);
             else
                 m_reminders.insert(key, before);
             Q_EMIT changed();
             if (message)
                 toast(*message, ZvToasts::Error);
         } });
    if (ack && !m_left)
        toast(zvTr(u"Enregistré"_s), ZvToasts::Success);
}

void DocumentsSectionState::selectTemplate(qint64 templateId)
{
    selectTemplateNow(templateId);
}

QCoro::Task<> DocumentsSectionState::selectTemplateNow(qint64 templateId)
{
    Repositories* repos = repositories();
    // All template choices share one action name, so a new choice is ignored until the last one is
    // answered. The value remembered below is thus not another choice still waiting for its
    // answer. Choosing the selected template again sends nothing; with none selected, the
    // comparison is false and the choice goes through.
    if (m_left || !repos || m_selectedTemplate == templateId || isActing(u"template"_s))
        co_return;
    const std::optional<qint64> before = m_selectedTemplate;
    m_selectedTemplate = templateId;
    Q_EMIT changed();
    const std::optional<ApiAck> ack = co_await act([repos, templateId] { return repos->documents.selectTemplate(templateId); }, zvTr(u"Erreur"_s),
        { .name = u"template"_s, .how = PageContext::Report::Quiet, .failed = [this, before](const std::optional<QString>& message, std::exception_ptr) {
             if (m_left)
                 return;
             m_selectedTemplate = before;
             Q_EMIT changed();
             if (message)
                 toast(*message, ZvToasts::Error);
         } });
    if (ack && !m_left)
        toast(zvTr(u"Modèle appliqué à vos documents de vente"_s), ZvToasts::Success);
}

void DocumentsSectionState::previewTemplate(qint64 templateId)
{
    // The title and thumbnail come from the loaded list, so an id that is not in it opens no
    // modal.
    for (const DocumentTemplate& tpl : m_templates) {
        if (tpl.id != templateId)
            continue;
        ZvModalOptions options;
        options.content = QUrl(u"qrc:/Orvantis/Settings/DocTemplatePreview.qml"_s);
        options.title = tpl.name;
        options.subtitle = u"Aperçu du modèle."_s;
        options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF15B));
        options.size = ZvModalSize::Lg;
        options.scrollable = false;
        options.padding = QMarginsF();
        options.properties = { { u"templateId"_s, tpl.id }, { u"thumbnailUrl"_s, tpl.thumbnailUrl.value_or(QString()) } };
        modal(options);
        return;
    }
}

void DocumentsSectionState::leave()
{
    if (m_left)
        return;
    // The flag is set before the waiting writes go out, which sends them down the unattended path
    // in write(). It also makes a second call, such as the destructor's, return at once.
    m_left = true;
    // A format or footer still waiting for its delay is sent now: leaving the section does not lose the edit.
    const QStringList keys = m_pending.keys();
    // The loop runs over a copy of the keys because sendPending erases from m_pending as it goes.
    for (const QString& key : keys)
        sendPending(key);
}

#include "moc_documents_section_state.cpp"
