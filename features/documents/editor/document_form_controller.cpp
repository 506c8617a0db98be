/*
 * Holds the values of the document form and loads, checks, drafts and saves them, for a new, an
 * edited or a copied document. load() resets the fields, reads the reference lists beside the next
 * number or the source document, then fills the form through applyDefaults and restoreDraft, or
 * through applyEdit. Edits of the document's fields end in touch(), which marks the form dirty
 * unless m_applying says that code is filling it. save() validates, then send() writes the
 * document, its line descriptions and its tags, in that order. After a wait, the guards and
 * m_disposed decide whether the answer may still touch the form.
 */
#include "features/documents/editor/document_form_controller.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/json_values.h"
#include "core/platform/prefs.h"
#include "core/zv_i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "features/documents/editor/document_draft_store.h"
#include "features/documents/editor/document_form_dates.h"
#include "features/documents/shared/documents_common.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The payment term in days that a new document, a copy and a reset form start with.
constexpr int kDefaultTerm = 30;

// Reads an id handed over by the view: an invalid or null variant, or a text such as "abc", gives
// no id, while "12" gives 12.
std::optional<qint64> formIdOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

// The way back from formIdOf: no id becomes an invalid variant, which QML sees as undefined.
QVariant formVariantOf(const std::optional<qint64>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

// No id is written as JSON null, so the key stays in the object instead of being left out.
QJsonValue formJsonOf(const std::optional<qint64>& value)
{
    return value ? QJsonValue(*value) : QJsonValue();
}

/** The form key of a backend field: the party, the dates, the number, and the line fields by position. */
QString formFieldOf(const QString& key)
{
    if (key == "customer_id"_L1 || key == "supplier_id"_L1)
        return u"party"_s;
    if (key == "document_number"_L1)
        return u"number"_s;
    // Both prefixes are accepted: items.2.sale_price becomes lines.2.price and lines.0.description
    // becomes lines.0.title. The number is still the position in the sent list; applyFieldErrors
    // turns it into a line's uid. A key of another shape comes back unchanged.
    static const QRegularExpression lineKey(u"^(?:lines|items)\\.(\\d+)\\.(\\w+)$"_s);
    const QRegularExpressionMatch match = lineKey.match(key);
    if (!match.hasMatch())
        return key;
    QString field = match.captured(2);
    if (field == "product_name"_L1 || field == "description"_L1 || field == "name"_L1)
        field = u"title"_s;
    else if (field == "sale_price"_L1 || field == "unit_price"_L1)
        field = u"price"_s;
    return u"lines."_s + match.captured(1) + u'.' + field;
}

// Wraps each item in a variant, in the same order, so that QML can read a typed list.
template <typename T> QVariantList formListOf(const QList<T>& items)
{
    QVariantList out;
    out.reserve(items.size());
    for (const T& item : items)
        out.append(QVariant::fromValue(item));
    return out;
}

} // namespace

namespace {

/** What the form reads: its reference lists, and the next number of a new document or the document it edits or copies. */
struct DocumentFormRead {
    DocumentFormRefs refs;
    // Set only when no document was asked for; an empty text then stands for a failed read. load()
    // tells a new form from an edited or copied one by whether this is set.
    std::optional<QString> number;
    std::optional<DocumentEditData> edit;
};

/** The form's reads, side by side; the next number's failure leaves it empty, any other failure is the read's. */
QCoro::Task<DocumentFormRead> readDocumentForm(Repositories* repositories, DocumentTypeMeta type, std::optional<qint64> editId)
{
    // A QCoro task starts running when it is created, so starting this read before the reference
    // lists are awaited lets both go on at once.
    std::optional<QCoro::Task<DocumentEditData>> editData;
    std::optional<QCoro::Task<QString>> nextNumber;
    if (editId)
        editData.emplace(repositories->documents.editData(*editId));
    else
        nextNumber.emplace([](Repositories* repos, qint64 typeId) -> QCoro::Task<QString> {
            // The repositories and the type id come in as parameters because the lambda object is
            // gone after this statement while its coroutine may still be waiting. Parameters are
            // copied into the coroutine's frame; captures would not be.
            try {
                co_return co_await repos->documents.nextNumber(typeId);
            } catch (...) {
                co_return QString();
            }
        }(repositories, type.documentTypeId()));
    DocumentFormRead read { co_await DocumentFormRefs::load(*repositories, type), std::nullopt, std::nullopt };
    if (nextNumber)
        read.number = co_await std::move(*nextNumber);
    else
        read.edit = co_await std::move(*editData);
    co_return read;
}

} // namespace

DocumentFormController::DocumentFormController(QObject* parent)
    : PageState(parent)
    , m_type(DocumentTypeMeta::of(QString()))
    , m_date(QDate::currentDate())
    , m_paymentTermDays(kDefaultTerm)
    , m_currency(u"EUR"_s)
    , m_lines(new DocumentLinesModel(this))
{
    // Changes reported by the lines model are taken in by linesEdited, which decides whether they
    // count as edits of the user.
    connect(m_lines, &DocumentLinesModel::linesChanged, this, &DocumentFormController::linesEdited);
    // Only the interval is set here; startAutosave starts the timer once the form is loaded, and
    // only for a new document.
    m_autosave.setInterval(kAutosaveMs);
    connect(&m_autosave, &QTimer::timeout, this, &DocumentFormController::autosaveTick);
    // A save runs as an action of PageState, so the form's saving signal follows the page's acting
    // state.
    connect(this, &PageState::actingChanged, this, &DocumentFormController::savingChanged);
}

void DocumentFormController::contextReady()
{
    // The type's titles and the summary's texts (lines and quantity, the VAT rows) are translated when read: a
    // language change re-reads them.
    disconnect(m_languageFollower);
    // The former connection is dropped first, so that a second contextReady does not leave two
    // followers that each emit on a language change.
    m_languageFollower = connect(&context()->i18n(), &ZvI18n::changed, this, [this] {
        Q_EMIT inputsChanged();
        Q_EMIT changed();
    });
    // The first load; none for an id text that names no document.
    if (!m_unreadableId)
        start();
}

DocumentFormController::~DocumentFormController()
{
    // A form destroyed without an explicit dispose() still gets its last draft written this way.
    if (!m_disposed)
        dispose();
}

// ---- inputs ----

void DocumentFormController::setTypeSlug(const QString& slug)
{
    const DocumentTypeMeta type = DocumentTypeMeta::of(slug);
    if (type == m_type)
        return;
    m_type = type;
    // The setters of the inputs only tell the bindings; the values of the form stay as they are
    // until the next load().
    Q_EMIT inputsChanged();
}

void DocumentFormController::setDocumentId(std::optional<qint64> id)
{
    if (m_documentId == id)
        return;
    m_documentId = id;
    Q_EMIT inputsChanged();
}

void DocumentFormController::setSourceId(std::optional<qint64> id)
{
    if (m_sourceId == id)
        return;
    m_sourceId = id;
    Q_EMIT inputsChanged();
}

QVariant DocumentFormController::documentIdValue() const
{
    return formVariantOf(m_documentId);
}
void DocumentFormController::setDocumentIdValue(const QVariant& value)
{
    // A location's id text that is not a number names no document: it must not open a new one.
    const QString text = value.typeId() == QMetaType::QString ? value.toString() : QString();
    // With "12a" the flag is set and formIdOf gives no id. modeKind() alone would then say Create,
    // so contextReady tests the flag and does not load.
    const bool unreadable = !text.isEmpty() && !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (unreadable != m_unreadableId) {
        m_unreadableId = unreadable;
        Q_EMIT inputsChanged();
    }
    setDocumentId(formIdOf(value));
}
QVariant DocumentFormController::sourceIdValue() const
{
    return formVariantOf(m_sourceId);
}
void DocumentFormController::setSourceIdValue(const QVariant& value)
{
    setSourceId(formIdOf(value));
}

DocumentFormController::Mode DocumentFormController::modeKind() const
{
    // The document id wins over the source id: with both set, the form edits the document. load()
    // chooses the id it reads in the same order.
    if (m_documentId)
        return Mode::Edit;
    return m_sourceId ? Mode::Duplicate : Mode::Create;
}

QString DocumentFormController::mode() const
{
    switch (modeKind()) {
    case Mode::Edit:
        return u"edit"_s;
    case Mode::Duplicate:
        return u"duplicate"_s;
    case Mode::Create:
        break;
    }
    return u"create"_s;
}

// ---- values ----

bool DocumentFormController::partyHasPeppol() const
{
    const std::optional<PartyOption> option = party();
    // Without a party option the answer is no, so Peppol can't be switched on before a party is
    // chosen.
    return option && option->hasPeppol();
}

bool DocumentFormController::zeroVatRegime() const
{
    const std::optional<VatReason> reason = m_refs.vatReason(m_vatReasonId);
    // An unset or unknown reason is not a zero regime; only a known reason whose taxIncluded is
    // false makes it one.
    return reason && !reason->taxIncluded;
}

void DocumentFormController::setText(QString& member, const QString& text)
{
    // An equal text returns before touch(), so a binding that writes back what it just read
    // neither marks the form dirty nor sets off another round of changed.
    if (member == text)
        return;
    member = text;
    touch();
}

void DocumentFormController::setId(std::optional<qint64>& member, const QVariant& value)
{
    // The comparison comes after the conversion, so "5" and 5 count as the same id and change
    // nothing.
    const std::optional<qint64> id = formIdOf(value);
    if (member == id)
        return;
    member = id;
    touch();
}

void DocumentFormController::setNumber(const QString& text)
{
    // Remembers that the user changed the number, which makes fetchDuplicateNumber drop a proposal
    // that arrives later. The test must come before setText, which makes the two texts equal.
    if (m_number != text && !m_applying)
        m_numberTyped = true;
    setText(m_number, text);
}
void DocumentFormController::setObject(const QString& text)
{
    setText(m_object, text);
}
void DocumentFormController::setCurrency(const QString& code)
{
    // A blank code falls back to EUR, because payload() sends the currency without a further
    // check.
    setText(m_currency, code.trimmed().isEmpty() ? u"EUR"_s : code.trimmed());
}
void DocumentFormController::setNotes(const QString& text)
{
    setText(m_notes, text);
}
void DocumentFormController::setInternalNote(const QString& text)
{
    setText(m_internalNote, text);
}
void DocumentFormController::setConditions(const QString& text)
{
    setText(m_conditions, text);
}
void DocumentFormController::setExemptionMention(const QString& text)
{
    if (m_exemptionMention == text)
        return;
    m_exemptionMention = text;
    // The lines get the mention only under a zero VAT regime; under another one it stays in the
    // form and payload() leaves it out.
    if (zeroVatRegime())
        m_lines->applyExemption(m_vatExemptionArticleId, text);
    touch();
}

void DocumentFormController::setSendEmail(bool on)
{
    if (m_sendEmail == on)
        return;
    m_sendEmail = on;
    touch();
}

void DocumentFormController::setSendPeppol(bool on)
{
    if (m_sendPeppol == on)
        return;
    // Asking for Peppol with a party that lacks it leaves the flag false. The touch() below still
    // emits changed, so a switch bound to the flag can go back to off.
    m_sendPeppol = on && partyHasPeppol();
    touch();
}

QVariant DocumentFormController::partyIdValue() const
{
    return formVariantOf(m_partyId);
}
QVariant DocumentFormController::partyValue() const
{
    const std::optional<PartyOption> option = party();
    return option ? QVariant::fromValue(*option) : QVariant();
}
QVariantList DocumentFormController::partiesValue() const
{
    // The list is converted on the first read and kept, so repeated reads cost nothing; a later
    // read converts it again only after m_partiesValue has been reset.
    if (!m_partiesValue)
        m_partiesValue = formListOf(m_refs.parties);
    return *m_partiesValue;
}
QVariant DocumentFormController::dueDateValue() const
{
    return m_dueDate ? QVariant(*m_dueDate) : QVariant();
}
QVariant DocumentFormController::paymentTermValue() const
{
    // No term goes out as an invalid variant, so it stays distinct from a term of 0 days.
    return m_paymentTermDays ? QVariant(*m_paymentTermDays) : QVariant();
}
QVariant DocumentFormController::languageIdValue() const
{
    return formVariantOf(m_languageId);
}
void DocumentFormController::setLanguageIdValue(const QVariant& value)
{
    setId(m_languageId, value);
}
QVariant DocumentFormController::templateIdValue() const
{
    return formVariantOf(m_templateId);
}
void DocumentFormController::setTemplateIdValue(const QVariant& value)
{
    setId(m_templateId, value);
}
QVariant DocumentFormController::bankAccountIdValue() const
{
    return formVariantOf(m_bankAccountId);
}
void DocumentFormController::setBankAccountIdValue(const QVariant& value)
{
    setId(m_bankAccountId, value);
}
QVariant DocumentFormController::purchaseCategoryIdValue() const
{
    return formVariantOf(m_purchaseCategoryId);
}
void DocumentFormController::setPurchaseCategoryIdValue(const QVariant& value)
{
    setId(m_purchaseCategoryId, value);
}
QVariant DocumentFormController::vatReasonIdValue() const
{
    return formVariantOf(m_vatReasonId);
}
QVariant DocumentFormController::vatExemptionArticleIdValue() const
{
    return formVariantOf(m_vatExemptionArticleId);
}

QVariantList DocumentFormController::issuesValue() const
{
    QVariantList out;
    for (const Issue& issue : m_issues) {
        // An issue of the whole form has an invalid lineUid; one of a line carries the uid of that
        // line, which does not change when lines move.
        out.append(QVariantMap {
            { u"field"_s, issue.field }, { u"message"_s, issue.message }, { u"lineUid"_s, issue.lineUid ? QVariant(*issue.lineUid) : QVariant() } });
    }
    return out;
}

QVariantList DocumentFormController::taxRates() const
{
    QVariantList out;
    for (const Tax& tax : m_refs.taxes)
        out.append(tax.rate);
    return out;
}
QVariantList DocumentFormController::vatReasonsValue() const
{
    return formListOf(m_refs.vatReasons);
}
QVariantList DocumentFormController::articlesValue() const
{
    const std::optional<VatReason> reason = m_refs.vatReason(m_vatReasonId);
    return formListOf(m_refs.articlesFor(reason ? std::optional<QString>(reason->code) : std::nullopt));
}
QVariantList DocumentFormController::lineAttributesValue() const
{
    return formListOf(m_refs.lineAttributes);
}
QVariantList DocumentFormController::templatesValue() const
{
    return formListOf(m_refs.templates);
}
QVariantList DocumentFormController::bankAccountsValue() const
{
    return formListOf(m_refs.bankAccounts);
}
QVariantList DocumentFormController::languagesValue() const
{
    return formListOf(m_refs.languages);
}
QVariantList DocumentFormController::countriesValue() const
{
    return formListOf(m_refs.countries);
}
QVariantList DocumentFormController::paymentTypesValue() const
{
    return formListOf(m_refs.paymentTypes);
}
QVariantList DocumentFormController::purchaseCategoriesValue() const
{
    return formListOf(m_refs.purchaseCategories);
}
QVariantList DocumentFormController::productsValue() const
{
    return formListOf(m_refs.products);
}

QVariantMap DocumentFormController::followUps(bool andSend) const
{
    // andSend asks for the mail for this one save without changing m_sendEmail. Peppol is checked
    // against the party again because restoreDraft takes send_peppol from the draft without that
    // check.
    return { { u"email"_s, andSend || m_sendEmail }, { u"peppol"_s, m_sendPeppol && partyHasPeppol() } };
}

// ---- loading ----

void DocumentFormController::start()
{
    (void)load();
}

void DocumentFormController::resetForm()
{
    // Stopped first, so that no tick can write a draft while the fields are being emptied. The
    // inputs (type, document and source ids) are left alone, since load() reads them next.
    m_autosave.stop();
    m_raw = {};
    m_tagSelection.reset({});
    m_locked = false;
    m_lockReason.clear();
    m_partyId.reset();
    m_documentTypeId.reset();
    m_number.clear();
    m_numberTyped = false;
    m_object.clear();
    m_communication.clear();
    m_date = QDate::currentDate();
    m_dueDate.reset();
    m_paymentTermDays = kDefaultTerm;
    m_currency = u"EUR"_s;
    m_languageId.reset();
    m_templateId.reset();
    m_bankAccountId.reset();
    m_purchaseCategoryId.reset();
    m_parentDocumentId.reset();
    m_vatReasonId.reset();
    m_vatExemptionArticleId.reset();
    m_exemptionMention.clear();
    m_sendEmail = false;
    m_sendPeppol = false;
    m_notes.clear();
    m_internalNote.clear();
    m_conditions.clear();
    m_advancedMode = false;
    m_globalDiscount.clear();
    m_globalDiscountIsAmount = false;
    m_lines->clear();
    // Comes after the lines are cleared, because a linesChanged signal raised by the clearing
    // could set the mark again through linesEdited.
    m_dirty = false;
    m_draftRestored = false;
    m_issues.clear();
    m_showIssues = false;
    m_fieldErrors.clear();
}

QCoro::Task<> DocumentFormController::load()
{
    const QString fallback = zvTr(u"Impossible de charger le formulaire."_s);
    // Without repositories the form ends in its error state. loaded is emitted here too, so that a
    // page waiting for it goes on.
    if (!repositories()) {
        setError(fallback);
        setLoading(false);
        Q_EMIT changed();
        Q_EMIT loaded();
        co_return;
    }
    resetForm();
    m_documentTypeId = m_type.documentTypeId();
    // The edited document comes before the source of a copy; with neither, the read asks for the
    // next number instead.
    const std::optional<qint64> editId = m_documentId ? m_documentId : m_sourceId;
    QCoro::Task<std::optional<DocumentFormRead>> pending = PageState::load(readDocumentForm(repositories(), m_type, editId), fallback);
    // Taken before the wait, so that it stands for this load and not for whatever is current when
    // the answer arrives.
    const Guard current = currentGeneration();
    Q_EMIT changed();
    std::optional<DocumentFormRead> answer = co_await std::move(pending);
    // dispose() starts a new generation, so an answer that comes after the editor was closed is
    // dropped before it touches a field.
    if (!current)
        co_return;
    if (!answer) {
        // An expired session (which ends it) leaves the form in error too.
        if (!hasError())
            setError(fallback);
        Q_EMIT changed();
        Q_EMIT loaded();
        co_return;
    }
    m_refs = std::move(answer->refs);
    // The converted parties belong to the former lists and must not outlive them.
    m_partiesValue.reset();
    for (const DocumentType& backendType : std::as_const(m_refs.documentTypes)) {
        // The id the backend gives for this slug replaces the one set from m_type above; when no
        // slug matches, that first id stays.
        if (backendType.slug == m_type.slug())
            m_documentTypeId = backendType.id;
    }
    if (prefs()) {
        m_advancedMode = DocumentDraftStore::advancedMode(*prefs());
        m_recentCodes = DocumentDraftStore::recentAccountingCodes(*prefs());
    }
    // While this is set, touch() and linesEdited() do not take the values filled in below for
    // edits of the user. It has to be false again before the autosave starts, or real edits would
    // go unnoticed.
    m_applying = true;
    if (answer->number) {
        m_number = *answer->number;
        // The defaults go in before the draft, because restoreDraft keeps the present value of
        // some fields when the draft has none for them.
        applyDefaults();
        if (prefs()) {
            if (const std::optional<QJsonObject> draft = DocumentDraftStore::loadDraft(*prefs(), m_type.slug()); draft && restoreDraft(*draft))
                m_draftRestored = true;
        }
    } else {
        const DocumentEditData& data = *answer->edit;
        // The last argument marks a copy: without a document id, the data read is that of the
        // source.
        applyEdit(data.document, isPurchase() ? data.supplierId() : data.customerId(), data.date(), data.dueDate(), data.notes, !m_documentId);
        QList<LineDraft*> lines;
        // The flag tells fromApi whether the lines belong to the document being edited or to the
        // source of a copy.
        for (const DocumentLine& line : data.lines)
            lines.append(LineDraft::fromApi(line, m_documentId.has_value()));
        m_lines->replaceLines(lines);
        // Without a regime of its own, the document takes the first line's.
        if (!m_vatReasonId) {
            for (const LineDraft* line : m_lines->lines()) {
                if (!line->vatReasonId())
                    continue;
                // Only the first line that has a regime is used, and its article and mention fill
                // in just what the document itself left empty.
                m_vatReasonId = line->vatReasonId();
                if (!m_vatExemptionArticleId)
                    m_vatExemptionArticleId = line->vatExemptionArticleId();
                if (m_exemptionMention.isEmpty() && line->vatExemptionMention() && !line->vatExemptionMention()->isEmpty())
                    m_exemptionMention = *line->vatExemptionMention();
                break;
            }
        }
        // Neither the document nor its lines name a regime: the normal one applies, if the lists
        // have it.
        if (!m_vatReasonId) {
            if (const std::optional<VatReason> reason = m_refs.normalVatReason())
                m_vatReasonId = reason->id;
        }
        // A document without lines gets a blank product line, as in removeLine, so that there is a
        // row to type in.
        if (m_lines->empty())
            m_lines->appendLine(newProductLine());
        for (const LineDraft* line : m_lines->lines()) {
            // Lines with advanced data switch this form to the advanced mode without changing the
            // stored preference, which only setAdvancedMode writes.
            if (line->hasAdvancedData())
                m_advancedMode = true;
        }
    }
    m_applying = false;
    startAutosave();
    Q_EMIT changed();
    Q_EMIT loaded();
    // Comes last and is not awaited: the copy can be edited at once, and its number fills in when
    // the answer arrives.
    if (modeKind() == Mode::Duplicate)
        fetchDuplicateNumber(current);
}

void DocumentFormController::applyDefaults()
{
    m_dueDate = DocumentFormDates::dueFor(m_date, kDefaultTerm);
    m_paymentTermDays = kDefaultTerm;
    m_templateId = m_refs.defaultTemplateId;
    m_bankAccountId.reset();
    // The loop has no break, so the last account marked as default wins; when none is marked, the
    // first of the list is taken below.
    for (const ShopBankAccount& account : std::as_const(m_refs.bankAccounts)) {
        if (account.isDefault)
            m_bankAccountId = account.id;
    }
    if (!m_bankAccountId && !m_refs.bankAccounts.isEmpty())
        m_bankAccountId = m_refs.bankAccounts.first().id;
    if (const std::optional<VatReason> reason = m_refs.normalVatReason())
        m_vatReasonId = reason->id;
    if (const std::optional<DocumentSetting> setting = m_refs.settingFor(m_documentTypeId)) {
        const QString footer = setting->footerContent.value_or(QString()).trimmed();
        if (!footer.isEmpty()) {
            // The footer is HTML while the conditions are plain text. Breaks and paragraph ends
            // must become newlines before the other tags are removed, or the lines would run
            // together: "<p>A<br>B</p>" gives A and B on two lines, with the final newline
            // trimmed.
            QString plain = footer;
            plain.replace(QRegularExpression(u"<br\\s*/?>|</p>"_s, QRegularExpression::CaseInsensitiveOption), u"\n"_s);
            plain.remove(QRegularExpression(u"<[^>]*>"_s));
            m_conditions = plain.trimmed();
        }
    }
    // Comes after the VAT reason is set, since newProductLine reads it.
    if (m_lines->empty())
        m_lines->appendLine(newProductLine());
}

// Fills the fields, but not the lines, from a document that was read; m_refs must be loaded by
// then, for the party and the default template. A copy takes today's date and the default term,
// and skips the number, the communication, the lock and the tags, so it can be edited even when
// its source is locked.
void DocumentFormController::applyEdit(const QJsonObject& document, std::optional<qint64> party, std::optional<QDateTime> date, std::optional<QDateTime> due,
    std::optional<QString> notes, bool duplicate)
{
    m_raw = document;
    m_partyId = party;
    // The lists may not hold the document's party, and an id without an option would show as no
    // choice. The placeholder takes its label from the first of the three keys that is not null;
    // if that label is empty, id 12 shows as "Contact #12".
    if (m_partyId && !m_refs.party(m_partyId)) {
        PartyOption placeholder;
        placeholder.id = *m_partyId;
        for (const QString& key : { u"customer_name"_s, u"party_name"_s, u"company"_s }) {
            if (document.contains(key) && !document.value(key).isNull()) {
                placeholder.label = asText(document.value(key));
                break;
            }
        }
        if (placeholder.label.isEmpty())
            placeholder.label = u"Contact #"_s + QString::number(*m_partyId);
        m_refs.parties.append(placeholder);
        m_partiesValue.reset();
    }
    if (duplicate) {
        m_date = QDate::currentDate();
        m_dueDate = DocumentFormDates::dueFor(m_date, kDefaultTerm);
        m_paymentTermDays = kDefaultTerm;
    } else {
        m_date = date && date->isValid() ? date->date() : QDate::currentDate();
        m_dueDate = due && due->isValid() ? std::optional<QDate>(due->date()) : std::nullopt;
        // Without a due date there is no term either, so a later change of the date leaves the due
        // date empty.
        m_paymentTermDays = m_dueDate ? DocumentFormDates::termFor(m_date, *m_dueDate) : std::nullopt;
        m_number = asText(document.value(u"document_number"_s));
        m_communication = asText(document.value(u"communication"_s));
        std::optional<qint64> status = asIntOrNull(document.value(u"status_id"_s));
        const bool peppol = document.contains(u"peppol_invoice_id"_s) && !document.value(u"peppol_invoice_id"_s).isNull();
        bool validated = (document.contains(u"validated_at"_s) && !document.value(u"validated_at"_s).isNull()) || asBool(document.value(u"is_validated"_s));
        if (!validated)
            validated = asBool(document.value(u"is_locked"_s));
        // When the backend sends can_edit, it decides alone. Otherwise the form is editable only
        // with status 1 or no status, no Peppol id and no validation or lock mark; status 2, for
        // example, locks it.
        const bool editable
            = document.contains(u"can_edit"_s) ? asBool(document.value(u"can_edit"_s), true) : (status.value_or(1) == 1 && !peppol && !validated);
        m_locked = !editable;
        // The text is set whether or not the document is locked; m_locked tells if it applies.
        // Peppol is tested first, so a document sent that way and then paid gives the Peppol
        // reason.
        if (peppol)
            m_lockReason = zvTr(u"Ce document a été envoyé via Peppol : il ne peut plus être modifié."_s);
        else if (status == 2)
            m_lockReason = zvTr(u"Ce document a été envoyé : il ne peut plus être modifié."_s);
        else if (status == 3 || status == 4)
            m_lockReason = zvTr(u"Ce document a été payé : il ne peut plus être modifié."_s);
        else
            m_lockReason = zvTr(u"Ce document a été envoyé/validé : il ne peut plus être modifié."_s);
        // The tags the document carries: those of its own record, else those the tags map knows.
        const QList<Tag> ownTags = Tag::ofRaw(document);
        if (!ownTags.isEmpty())
            m_tagSelection.reset(ownTags);
        else if (repositories())
            m_tagSelection.loadFrom(&repositories()->tags, TaggableType::document, m_documentId);
    }
    m_object = asText(document.value(u"object"_s));
    // Notes picked out by the read come first; otherwise a notes key, even one without text, hides
    // special_note.
    if (notes)
        m_notes = *notes;
    else
        m_notes = asText(document.contains(u"notes"_s) ? document.value(u"notes"_s) : document.value(u"special_note"_s));
    m_internalNote = asText(document.value(u"internal_note"_s));
    m_currency = asText(document.value(u"original_currency"_s));
    if (m_currency.isEmpty())
        m_currency = u"EUR"_s;
    m_languageId = asIntOrNull(document.value(u"language_id"_s));
    m_templateId = asIntOrNull(document.value(u"document_template_id"_s));
    // Two keys may name the template, and the default one applies when neither does. The bank
    // account below also has two keys but no default, so it can stay empty.
    if (!m_templateId)
        m_templateId = asIntOrNull(document.value(u"template_id"_s));
    if (!m_templateId)
        m_templateId = m_refs.defaultTemplateId;
    m_bankAccountId = asIntOrNull(document.value(u"bank_account_id"_s));
    if (!m_bankAccountId)
        m_bankAccountId = asIntOrNull(document.value(u"shop_bank_account_id"_s));
    m_purchaseCategoryId = asIntOrNull(document.value(u"purchase_category_id"_s));
    m_parentDocumentId = asIntOrNull(document.value(u"parent_document_id"_s));
    m_vatReasonId = asIntOrNull(document.value(u"vat_reason_id"_s));
    m_vatExemptionArticleId = asIntOrNull(document.value(u"vat_exemption_article_id"_s));
    m_exemptionMention = asText(document.value(u"vat_exemption_mention"_s));
}

QCoro::Task<> DocumentFormController::fetchDuplicateNumber(Guard current)
{
    if (!repositories())
        co_return;
    try {
        // A failed read is dropped: the number stays empty, and payload() then leaves
        // document_number out.
        const QString number = co_await repositories()->documents.nextNumber(m_type.documentTypeId());
        // A number typed meanwhile stays: the proposal only fills a field the user left alone.
        if (!current || m_disposed || m_numberTyped)
            co_return;
        // Set directly and not through setNumber, which would record the proposal as typed by the
        // user and mark the form dirty.
        m_number = number;
        Q_EMIT changed();
    } catch (...) {
    }
}

// ---- edits ----

void DocumentFormController::touch()
{
    // Values that code fills in are no edits, but the bindings have to read them again all the
    // same.
    if (!m_applying)
        m_dirty = true;
    Q_EMIT changed();
}

void DocumentFormController::setParty(const QVariant& id)
{
    setPartyId(formIdOf(id));
}

void DocumentFormController::setPartyId(std::optional<qint64> id)
{
    m_partyId = id;
    const std::optional<PartyOption> option = m_refs.party(id);
    // The party's defaults for VAT, language and purchase category apply to a new document and a
    // copy; an existing document keeps what it was saved with.
    if (option && !m_documentId) {
        // A reason the lists do not know is skipped. The last argument is false because the
        // touch() at the end reports this change with the others.
        if (option->vatReasonId && m_refs.vatReason(option->vatReasonId))
            applyVatReason(option->vatReasonId, option->vatExemptionArticleId, option->vatExemptionMention, false);
        if (option->languageId)
            m_languageId = option->languageId;
        if (isPurchase() && option->defaultPurchaseCategoryId)
            m_purchaseCategoryId = option->defaultPurchaseCategoryId;
    }
    // Clears the choice for good, so it does not come back on when a party with Peppol is chosen
    // next.
    if (!partyHasPeppol())
        m_sendPeppol = false;
    touch();
}

void DocumentFormController::addParty(const PartyOption& option)
{
    // The option must be in the list before setPartyId, which looks it up there for its defaults.
    // A party already listed keeps its entry.
    if (!m_refs.party(option.id))
        m_refs.parties.prepend(option);
    m_partiesValue.reset();
    setPartyId(option.id);
}

void DocumentFormController::searchParties(const QString& text)
{
    // The task is not awaited; doSearchParties deals with its own failures.
    doSearchParties(text);
}

// The text is taken by value because the coroutine can outlive the string of the caller.
QCoro::Task<> DocumentFormController::doSearchParties(QString text)
{
    // This object may be gone when a wait ends, so self is tested before m_disposed or another
    // member is read. The other coroutines of the form follow the same order.
    const Guard self = guard();
    if (!repositories())
        co_return;
    try {
        const QList<PartyOption> found = co_await DocumentFormRefs::searchParties(*repositories(), isPurchase(), text);
        if (!self || m_disposed)
            co_return;
        if (m_refs.mergeParties(found))
            Q_EMIT changed();
    } catch (...) {
        // The search shows what it had; a 401 ends the session.
        if (self)
            (void)report(std::current_exception(), QString(), PageContext::Report::Quiet);
    }
}

void DocumentFormController::retryBankAccounts()
{
    // One retry at a time, and only while the accounts are in their failed state.
    if (!isActing(u"bankAccounts"_s) && bankAccountsFailed())
        doRetryBankAccounts();
}

QCoro::Task<> DocumentFormController::doRetryBankAccounts()
{
    const Guard self = guard();
    if (!repositories())
        co_return;
    // A failure keeps the select's error, with a toast; a 401 ends the session.
    const auto read = co_await act([this] { return DocumentFormRefs::activeBankAccounts(*repositories()); },
        zvTr(u"Impossible de charger les comptes bancaires."_s), { .name = u"bankAccounts"_s });
    // A failed read gives nothing here, which leaves the list and its error state as they were.
    if (!self || m_disposed || !read)
        co_return;
    m_refs.bankAccounts = *read;
    m_refs.bankAccountsRead = true;
    // A new document takes the default account it would have had.
    if (!m_documentId && !m_bankAccountId) {
        for (const ShopBankAccount& account : std::as_const(m_refs.bankAccounts)) {
            if (account.isDefault)
                m_bankAccountId = account.id;
        }
    }
    Q_EMIT changed();
}

void DocumentFormController::setVatReason(const QVariant& id)
{
    // A reason chosen by the user brings no article or mention, so applyVatReason takes the first
    // article of that reason and its text.
    applyVatReason(formIdOf(id), std::nullopt, std::nullopt, true);
}

// Switches the VAT regime of the document and carries it to the lines. wasZero has to be read
// before m_vatReasonId changes, as zeroVatRegime() is worked out from it and the lines need both
// sides of the switch. With notify false, the caller must call touch() itself.
void DocumentFormController::applyVatReason(std::optional<qint64> id, std::optional<qint64> articleId, std::optional<QString> mention, bool notify)
{
    const bool wasZero = zeroVatRegime();
    m_vatReasonId = id;
    const std::optional<VatReason> reason = m_refs.vatReason(id);
    const bool nowZero = reason && !reason->taxIncluded;
    if (nowZero) {
        const QList<VatExemptionArticle> candidates = m_refs.articlesFor(reason->code);
        std::optional<qint64> chosen = articleId;
        // An article that is missing or unknown to the lists gives way to the first one for this
        // reason, or to none when the reason has no articles.
        if (!chosen || !m_refs.article(chosen))
            chosen = candidates.isEmpty() ? std::nullopt : std::optional<qint64>(candidates.first().id);
        m_vatExemptionArticleId = chosen;
        const std::optional<VatExemptionArticle> article = m_refs.article(chosen);
        // A mention passed in, such as the party's own, wins over the text of the article.
        m_exemptionMention = mention ? *mention : (article ? article->mention.value_or(QString()) : QString());
    } else {
        m_vatExemptionArticleId.reset();
        m_exemptionMention.clear();
    }
    // The 21 below is used only when this rate can't be turned into a Decimal.
    const double fallbackRate = m_refs.defaultTaxRate();
    m_lines->applyVatRegime(
        wasZero, nowZero, m_vatReasonId, m_vatExemptionArticleId, m_exemptionMention, Decimal::fromDouble(fallbackRate).value_or(Decimal(21)));
    if (notify)
        touch();
}

void DocumentFormController::setExemptionArticle(const QVariant& id)
{
    m_vatExemptionArticleId = formIdOf(id);
    const std::optional<VatExemptionArticle> article = m_refs.article(m_vatExemptionArticleId);
    // The article's text replaces the mention, a typed one included; clearing the article empties
    // it.
    m_exemptionMention = article ? article->mention.value_or(QString()) : QString();
    if (zeroVatRegime())
        m_lines->applyExemption(m_vatExemptionArticleId, m_exemptionMention);
    touch();
}

void DocumentFormController::setDate(QDate date)
{
    // An invalid date keeps the present one, yet changed still goes out, so the field can show the
    // kept date again.
    if (!date.isValid())
        date = m_date;
    m_date = date;
    // The term leads: while there is one, the due date moves with the date. Without a term, the
    // due date stays where the user put it.
    if (m_paymentTermDays)
        m_dueDate = DocumentFormDates::dueFor(m_date, *m_paymentTermDays);
    touch();
}

void DocumentFormController::setDueDate(const QVariant& date)
{
    setDueDateValue(date.isValid() && !date.isNull() && date.toDate().isValid() ? std::optional<QDate>(date.toDate()) : std::nullopt);
}

void DocumentFormController::setDueDateValue(std::optional<QDate> date)
{
    m_dueDate = date;
    // A due date chosen by hand gives back its term. When there is none, setDate stops moving the
    // due date.
    m_paymentTermDays = date ? DocumentFormDates::termFor(m_date, *date) : std::nullopt;
    touch();
}

void DocumentFormController::setPaymentTerm(const QVariant& days)
{
    setPaymentTermDays(days.isValid() && !days.isNull() ? std::optional<int>(days.toInt()) : std::nullopt);
}

void DocumentFormController::setPaymentTermDays(std::optional<int> days)
{
    m_paymentTermDays = days;
    // Clearing the term keeps the due date, which from then on no longer follows the date.
    if (days)
        m_dueDate = DocumentFormDates::dueFor(m_date, *days);
    touch();
}

void DocumentFormController::setAdvancedMode(bool on)
{
    // A choice of view and no change of the document, so changed is emitted directly and m_dirty
    // stays as it is. The preference is stored even if the document is never saved.
    m_advancedMode = on;
    Q_EMIT changed();
    if (prefs())
        DocumentDraftStore::setAdvancedMode(*prefs(), on);
}

// ---- lines ----

Decimal DocumentFormController::defaultTaxRate() const
{
    // A zero VAT regime overrides the default rate of the lists, so a line added under it does not
    // bring VAT back.
    if (zeroVatRegime())
        return Decimal();
    return Decimal::fromDouble(m_refs.defaultTaxRate()).value_or(Decimal(21));
}

// The line has no owner yet: each caller hands it to m_lines. It reads the current regime, so the
// VAT reason must be settled before the call.
LineDraft* DocumentFormController::newProductLine() const
{
    LineDraftInit init;
    if (zeroVatRegime()) {
        init.vatReasonId = m_vatReasonId;
        init.vatExemptionArticleId = m_vatExemptionArticleId;
    }
    // The first attribute of the list serves as the default.
    if (!m_refs.lineAttributes.isEmpty())
        init.attributeId = m_refs.lineAttributes.first().id;
    return new LineDraft(defaultTaxRate(), init);
}

void DocumentFormController::linesEdited()
{
    // Lines replaced while the form loads are no edits of the user, but changed is emitted anyway
    // so that the bindings read the new lines.
    if (!m_applying && !loading())
        m_dirty = true;
    Q_EMIT changed();
}

LineDraft* DocumentFormController::addLine(int kind, const QVariant& at)
{
    LineDraft* line = nullptr;
    // Only a product line takes the default attribute and the exemption; the other kinds start
    // with just their kind and the rate.
    if (kind == LineDraft::Product) {
        line = newProductLine();
    } else {
        LineDraftInit init;
        init.kind = kind;
        line = new LineDraft(defaultTaxRate(), init);
    }
    // A missing, negative or too large position appends. With 3 lines, 1 makes the new line the
    // second one, while 7 puts it at the end.
    const int index = at.isValid() && !at.isNull() ? at.toInt() : m_lines->count();
    m_lines->insertLine(index >= 0 && index < m_lines->count() ? index : m_lines->count(), line);
    touch();
    return line;
}

void DocumentFormController::pickProduct(LineDraft* line, const QVariant& product, const QString& freeText)
{
    // A variant that does not hold a Product is treated as no product, and the free text becomes
    // the title.
    pickProductFor(line, product.canConvert<Product>() && product.isValid() ? std::optional<Product>(product.value<Product>()) : std::nullopt, freeText);
}

void DocumentFormController::pickProductFor(LineDraft* line, const std::optional<Product>& product, const QString& freeText)
{
    if (!line)
        return;
    if (!product) {
        // Free text drops the product's id, reference and code from the line, while this branch
        // sets no price, cost, description or rate.
        line->setProduct(std::nullopt, std::nullopt, std::nullopt);
        line->setTitle(freeText);
        touch();
        return;
    }
    line->setProduct(product->id, product->reference, product->productCode);
    line->setTitle(product->name);
    line->setUnitPriceText(Decimal::fromDouble(product->salePrice).value_or(Decimal()).toFieldText());
    // A missing or zero buying price leaves the line's cost as it was.
    if (product->buyPrice && *product->buyPrice > 0)
        line->setCostPriceText(Decimal::fromDouble(*product->buyPrice).value_or(Decimal()).toFieldText());
    const QString description = product->description.value_or(QString()).trimmed();
    // The product's description only fills a line without visible text, so choosing another
    // product does not overwrite what was written.
    if (!description.isEmpty() && line->descriptionPlainText().trimmed().isEmpty())
        line->setDescriptionHtml(product->description.value_or(QString()));
    std::optional<Decimal> rate;
    // The typed tax comes first, then the rate in the raw answer. With neither, or with a rate
    // that can't be read, the line keeps its own.
    if (product->tax)
        rate = Decimal::fromDouble(product->tax->rate);
    else if (product->raw.value(u"tax"_s).isObject())
        rate = Decimal::fromJson(product->raw.value(u"tax"_s).toObject().value(u"rate"_s));
    // Under a zero VAT regime the product's rate is ignored, as it would bring VAT back on one
    // line.
    if (rate && !zeroVatRegime())
        line->setTaxRate(*rate);
    touch();
}

void DocumentFormController::moveLine(int from, int to)
{
    m_lines->moveLine(from, to);
    touch();
}

void DocumentFormController::removeLine(LineDraft* line)
{
    m_lines->removeLine(line);
    // Removing the last line puts a blank one in its place, with the defaults that are current
    // now.
    if (m_lines->empty())
        m_lines->appendLine(newProductLine());
    touch();
}

void DocumentFormController::duplicateLine(LineDraft* line)
{
    if (!line)
        return;
    const int index = m_lines->indexOf(line);
    // The copy goes right below its source. A line the model does not hold has a negative index,
    // which puts the copy first.
    m_lines->insertLine(index < 0 ? 0 : index + 1, line->duplicate());
    touch();
}

void DocumentFormController::toggleAdvanced(LineDraft* line)
{
    if (!line)
        return;
    const bool wasApplying = m_applying;
    m_applying = true; // opening a drawer is no change of the document
    line->setAdvancedOpen(!line->advancedOpen());
    // The former value is put back, not false, so that a call made while the form is being filled
    // does not end that state early.
    m_applying = wasApplying;
    Q_EMIT changed();
}

void DocumentFormController::setGlobalDiscount(const QString& text)
{
    if (m_globalDiscount == text)
        return;
    // This is only the input of the discount: the lines change when applyGlobalDiscount runs, so
    // the form is not marked dirty here.
    m_globalDiscount = text;
    Q_EMIT changed();
}

void DocumentFormController::setGlobalDiscountIsAmount(bool amount)
{
    if (m_globalDiscountIsAmount == amount)
        return;
    m_globalDiscountIsAmount = amount;
    Q_EMIT changed();
}

void DocumentFormController::applyGlobalDiscount()
{
    // The lines take a percentage, so a discount given as an amount is first converted against the
    // gross total.
    m_lines->applyDiscountPercent(DocumentLinesModel::globalDiscountPercent(m_globalDiscount, m_globalDiscountIsAmount, totals().grossHt));
    touch();
}

QString DocumentFormController::legalMention() const
{
    return DocumentSummaryFigures::legalMention(m_exemptionMention, m_refs.article(m_vatExemptionArticleId), m_refs.vatReason(m_vatReasonId));
}

// ---- review hints ----

void DocumentFormController::loadReviewHints()
{
    doLoadReviewHints();
}

QCoro::Task<> DocumentFormController::doLoadReviewHints()
{
    const Guard self = guard();
    // Only a document that already exists has review data to ask for; a new one or a copy returns
    // at once.
    if (!repositories() || !m_documentId)
        co_return;
    try {
        // The hints are an extra: a failed read is dropped and leaves the form as it was, without
        // a message.
        const QJsonObject answer = co_await repositories()->documents.reviewData(*m_documentId);
        if (!self || m_disposed)
            co_return;
        applyReviewHints(answer);
    } catch (...) {
    }
}

void DocumentFormController::applyReviewHints(const QJsonObject& answer)
{
    // The lines may sit at the top of the answer or under data; the top wins when it has them.
    const QJsonObject hints = answer.contains(u"lines"_s) || !answer.value(u"data"_s).isObject() ? answer : answer.value(u"data"_s).toObject();
    const QList<LineDraft*>& lines = m_lines->lines();
    for (const QJsonObject& entry : asMapList(hints.value(u"lines"_s))) {
        QJsonObject hint = entry.value(u"accounting_code"_s).toObject();
        // A code wins over a suggestion, and an entry that has neither as an object is skipped.
        if (!entry.value(u"accounting_code"_s).isObject()) {
            if (!entry.value(u"accounting_suggestion"_s).isObject())
                continue;
            hint = entry.value(u"accounting_suggestion"_s).toObject();
        }
        const QString description = asText(entry.value(u"description"_s)).trimmed();
        for (LineDraft* line : lines) {
            // Entries are matched by text and not by position. A line that has a code is passed
            // over, so two lines with the same title take the codes of two entries in turn, and a
            // code the user typed is kept.
            if (line->accountingCode().trimmed().isEmpty() && line->titleText() == description) {
                line->setAccountingCode(asText(hint.value(u"code"_s)));
                break;
            }
        }
    }
    if (hints.value(u"supplier_default_code"_s).isObject()) {
        const QString code = asText(hints.value(u"supplier_default_code"_s).toObject().value(u"code"_s));
        for (LineDraft* line : lines) {
            // Runs after the hints of the lines, so the supplier's default only reaches lines that
            // are still without a code.
            if (line->accountingCode().trimmed().isEmpty())
                line->setAccountingCode(code);
        }
    }
    // A document under review without a due date takes its own date as one.
    if (!m_dueDate)
        m_dueDate = m_date;
    touch();
}

// ---- validation and body ----

QList<DocumentFormController::Issue> DocumentFormController::validateIssues()
{
    // Only filled product lines are checked, so a blank row does not block a save. An issue
    // without a uid concerns the whole form.
    QList<Issue> issues;
    if (!m_partyId)
        issues.append({ u"party"_s, isPurchase() ? zvTr(u"Choisissez un fournisseur."_s) : zvTr(u"Choisissez un client."_s), std::nullopt });
    const QList<LineDraft*> filled = m_lines->filledProductLines();
    if (filled.isEmpty())
        issues.append({ u"lines"_s, zvTr(u"Ajoutez au moins une ligne de produit ou de service."_s), std::nullopt });
    static const QRegularExpression accountingCode(u"^[0-9]{4,8}$"_s);
    for (const LineDraft* line : filled) {
        if (line->titleText().isEmpty())
            issues.append({ u"title"_s, zvTr(u"Intitulé manquant."_s), line->uid() });
        if (line->qty() < Decimal(1))
            issues.append({ u"quantity"_s, zvTr(u"Quantité ≥ 1 requise par l'API."_s), line->uid() });
        if (line->price().isNegative())
            issues.append({ u"price"_s, zvTr(u"Prix négatif."_s), line->uid() });
        const QString code = line->accountingCode().trimmed();
        // The code is optional, but one that is given must be 4 to 8 digits: 6100 passes, while
        // 610 and 61A0 do not.
        if (!code.isEmpty() && !accountingCode.match(code).hasMatch())
            issues.append({ u"accounting"_s, zvTr(u"Code PCMN : 4 à 8 chiffres."_s), line->uid() });
    }
    if (DocumentFormDates::dueBeforeIssue(m_date, m_dueDate))
        issues.append({ u"due_date"_s, zvTr(u"L'échéance précède la date d'émission."_s), std::nullopt });
    // Unchanged issues change nothing in the view: the form's many bindings are not run again for them (a save
    // checks them twice before its write).
    if (issues == m_issues && m_showIssues == !issues.isEmpty())
        return issues;
    m_issues = issues;
    m_showIssues = !issues.isEmpty();
    Q_EMIT changed();
    return issues;
}

QVariantList DocumentFormController::validate()
{
    (void)validateIssues();
    return issuesValue();
}

QString DocumentFormController::issueFor(const QString& field, const QVariant& lineUid) const
{
    const std::optional<int> uid = lineUid.isValid() && !lineUid.isNull() ? std::optional<int>(lineUid.toInt()) : std::nullopt;
    for (const Issue& issue : m_issues) {
        if (issue.field == field && issue.lineUid == uid)
            return issue.message;
    }
    // The form's own issues were tried first; what follows are the backend's errors, which
    // applyFieldErrors stores under the same kind of key. Uid 7 with "price" looks up
    // lines.7.price.
    const QString key = uid ? u"lines.%1.%2"_s.arg(*uid).arg(field) : field;
    return m_fieldErrors.value(key).toString();
}

QString DocumentFormController::issuesToastText() const
{
    QStringList shown;
    for (const Issue& issue : m_issues) {
        if (shown.size() >= 3)
            break;
        // A repeated message shows once, so four lines without a title do not fill the toast.
        if (!shown.contains(issue.message))
            shown.append(issue.message);
    }
    const QString text = shown.join(u'\n');
    if (m_issues.size() <= 3)
        return text;
    // With 5 issues, the last line of the toast speaks of 2 others.
    return zvTr(u"{shown}\n… et {issues} autre(s)"_s, { { u"shown"_s, text }, { u"issues"_s, int(m_issues.size()) - 3 } });
}

QJsonObject DocumentFormController::payload() const
{
    QJsonObject body;
    // The id load() found by slug comes first; the type's own id serves only when none is set.
    body.insert(u"document_type_id"_s, m_documentTypeId.value_or(m_type.documentTypeId()));
    body.insert(isPurchase() ? u"supplier_id"_s : u"customer_id"_s, formJsonOf(m_partyId));
    body.insert(u"date"_s, DocumentFormDates::apiDate(m_date));
    if (m_dueDate)
        body.insert(u"due_date"_s, DocumentFormDates::apiDate(*m_dueDate));
    if (!m_notes.trimmed().isEmpty())
        body.insert(u"notes"_s, m_notes.trimmed());
    if (!m_object.trimmed().isEmpty())
        body.insert(u"object"_s, m_object.trimmed());
    // A number is sent only for a new document or a copy, never in the update of an existing one,
    // and a blank one is left out.
    if (!m_documentId && !m_number.trimmed().isEmpty())
        body.insert(u"document_number"_s, m_number.trimmed());
    body.insert(u"currency"_s, m_currency);
    // The article and the mention belong to a zero VAT regime; under another one neither is sent,
    // even if the form still holds a text.
    if (zeroVatRegime()) {
        if (m_vatExemptionArticleId)
            body.insert(u"vat_exemption_article_id"_s, *m_vatExemptionArticleId);
        if (!m_exemptionMention.trimmed().isEmpty())
            body.insert(u"vat_exemption_mention"_s, m_exemptionMention.trimmed());
    }
    if (m_parentDocumentId)
        body.insert(u"parent_document_id"_s, *m_parentDocumentId);
    QJsonArray lines;
    // These must be the same lines in the same order as the uids save() collects, because the
    // backend's errors name a line by its position in this array.
    for (const LineDraft* line : m_lines->filledProductLines())
        lines.append(line->toJson());
    body.insert(u"lines"_s, lines);
    return body;
}

// ---- drafts ----

QJsonObject DocumentFormController::toDraft(const QDateTime& now) const
{
    QJsonObject draft;
    draft.insert(u"saved_at"_s, now.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s));
    draft.insert(u"party_id"_s, formJsonOf(m_partyId));
    draft.insert(u"number"_s, m_number);
    draft.insert(u"object"_s, m_object);
    draft.insert(u"date"_s, DocumentFormDates::apiDate(m_date));
    draft.insert(u"due_date"_s, m_dueDate ? QJsonValue(DocumentFormDates::apiDate(*m_dueDate)) : QJsonValue());
    draft.insert(u"payment_term_days"_s, m_paymentTermDays ? QJsonValue(*m_paymentTermDays) : QJsonValue());
    draft.insert(u"currency"_s, m_currency);
    draft.insert(u"language_id"_s, formJsonOf(m_languageId));
    draft.insert(u"template_id"_s, formJsonOf(m_templateId));
    draft.insert(u"bank_account_id"_s, formJsonOf(m_bankAccountId));
    draft.insert(u"purchase_category_id"_s, formJsonOf(m_purchaseCategoryId));
    draft.insert(u"vat_reason_id"_s, formJsonOf(m_vatReasonId));
    draft.insert(u"vat_exemption_article_id"_s, formJsonOf(m_vatExemptionArticleId));
    draft.insert(u"vat_exemption_mention"_s, m_exemptionMention);
    draft.insert(u"send_email"_s, m_sendEmail);
    draft.insert(u"send_peppol"_s, m_sendPeppol);
    draft.insert(u"notes"_s, m_notes);
    draft.insert(u"internal_note"_s, m_internalNote);
    draft.insert(u"conditions"_s, m_conditions);
    QJsonArray lines;
    // A draft takes all the lines, not just the filled ones, so that unfinished rows come back
    // too.
    for (const LineDraft* line : m_lines->lines())
        lines.append(line->toDraft());
    draft.insert(u"lines"_s, lines);
    return draft;
}

bool DocumentFormController::restoreDraft(const QJsonObject& draft, const QDateTime& now)
{
    // Returns before a field is changed, so a refused draft leaves the defaults in place. With an
    // accepted one, the object, dates, template, bank account, VAT reason and conditions keep
    // their present value when the draft has none, while the other restored fields are
    // overwritten. The number is not restored: the one load() has just read stays.
    if (DocumentDraftStore::isEmptyDraft(draft) || DocumentDraftStore::isStaleDraft(draft, now))
        return false;
    m_partyId = asIntOrNull(draft.value(u"party_id"_s));
    // A party that is no longer in the lists is dropped, since its id would have no option to
    // show.
    if (!m_refs.party(m_partyId))
        m_partyId.reset();
    if (const QString object = asText(draft.value(u"object"_s)); !object.isEmpty())
        m_object = object;
    if (const QDate date = QDate::fromString(asText(draft.value(u"date"_s)), Qt::ISODate); date.isValid())
        m_date = date;
    if (const QDate due = QDate::fromString(asText(draft.value(u"due_date"_s)), Qt::ISODate); due.isValid())
        m_dueDate = due;
    const std::optional<qint64> term = asIntOrNull(draft.value(u"payment_term_days"_s));
    m_paymentTermDays = term ? std::optional<int>(int(*term)) : std::nullopt;
    m_currency = asText(draft.value(u"currency"_s), u"EUR"_s);
    if (m_currency.isEmpty())
        m_currency = u"EUR"_s;
    m_languageId = asIntOrNull(draft.value(u"language_id"_s));
    if (const std::optional<qint64> id = asIntOrNull(draft.value(u"template_id"_s)))
        m_templateId = id;
    if (const std::optional<qint64> id = asIntOrNull(draft.value(u"bank_account_id"_s)))
        m_bankAccountId = id;
    m_purchaseCategoryId = asIntOrNull(draft.value(u"purchase_category_id"_s));
    if (const std::optional<qint64> id = asIntOrNull(draft.value(u"vat_reason_id"_s)))
        m_vatReasonId = id;
    m_vatExemptionArticleId = asIntOrNull(draft.value(u"vat_exemption_article_id"_s));
    m_exemptionMention = asText(draft.value(u"vat_exemption_mention"_s));
    m_sendEmail = asBool(draft.value(u"send_email"_s));
    m_sendPeppol = asBool(draft.value(u"send_peppol"_s));
    m_notes = asText(draft.value(u"notes"_s));
    m_internalNote = asText(draft.value(u"internal_note"_s));
    if (const QString conditions = asText(draft.value(u"conditions"_s)); !conditions.isEmpty())
        m_conditions = conditions;
    QList<LineDraft*> lines;
    for (const QJsonObject& line : asMapList(draft.value(u"lines"_s)))
        lines.append(LineDraft::fromDraft(line));
    // A draft without lines still leaves one blank row.
    if (lines.isEmpty())
        lines.append(newProductLine());
    m_lines->replaceLines(lines);
    for (const LineDraft* line : m_lines->lines()) {
        // As in load(), this switches only the present form; the stored preference does not
        // change.
        if (!line->isProduct() || line->hasAdvancedData())
            m_advancedMode = true;
    }
    return true;
}

void DocumentFormController::dismissDraftBanner()
{
    // Only hides the banner: the stored draft stays, whereas discardDraft removes it too.
    m_draftRestored = false;
    Q_EMIT changed();
}

void DocumentFormController::discardDraft()
{
    // Removes the stored copy but not the values in the form, so the next edit leads to a new
    // draft at the following tick.
    if (prefs())
        DocumentDraftStore::clearDraft(*prefs(), m_type.slug());
    m_draftRestored = false;
    Q_EMIT changed();
}

void DocumentFormController::startAutosave()
{
    m_autosave.stop();
    // Only a new document keeps a draft: an edit is on the server already, and a copy would overwrite the pending
    // draft of its type (a document the user started and has not saved yet).
    if (modeKind() == Mode::Create)
        m_autosave.start();
}

void DocumentFormController::autosaveTick()
{
    // A save that succeeds clears the draft, so no tick writes one while the save runs.
    if (saving() || m_disposed)
        return;
    flushDraft();
}

void DocumentFormController::flushDraft()
{
    // A draft is written only when something changed in a new document that loaded without error.
    // A form that is loading or failed to load holds blanks, which would replace the stored draft.
    if (!m_dirty || modeKind() != Mode::Create || loading() || hasError() || !prefs())
        return;
    // From here on the mark means changed since the last draft, so an idle form writes nothing at
    // the next tick.
    m_dirty = false;
    DocumentDraftStore::saveDraft(*prefs(), m_type.slug(), toDraft());
    Q_EMIT changed();
}

// ---- saving ----

void DocumentFormController::startSave()
{
    // The task is dropped, and the view learns the outcome from saved and saveFailed. The
    // controller is passed as a parameter because a capture would die with the lambda object while
    // the coroutine still waits.
    [](DocumentFormController* controller) -> QCoro::Task<> { co_await controller->save(); }(this);
}

void DocumentFormController::applyFieldErrors(const QJsonObject& body, const QList<int>& sentUids)
{
    m_fieldErrors.clear();
    static const QRegularExpression lineKey(u"^lines\\.(\\d+)\\.(\\w+)$"_s);
    const QJsonObject errors = body.value(u"errors"_s).toObject();
    for (auto it = errors.begin(); it != errors.end(); ++it) {
        const QJsonValue value = it.value();
        // The backend may give a list of messages for a field or a single text; of a list, the
        // first is shown.
        const QString message = value.isArray() ? asText(value.toArray().first()) : asText(value);
        if (message.isEmpty())
            continue;
        QString field = formFieldOf(it.key());
        // The backend counts the lines it was sent; the form names them by uid.
        if (const QRegularExpressionMatch match = lineKey.match(field); match.hasMatch()) {
            const int index = match.captured(1).toInt();
            // With the uids [4, 9], lines.1.price becomes lines.9.price. A position beyond the
            // sent lines falls back to the plain "lines" key, so the message is still kept.
            field = index < sentUids.size() ? u"lines.%1.%2"_s.arg(sentUids.at(index)).arg(match.captured(2)) : u"lines"_s;
        }
        // Several backend keys can lead to one form key, as product_name and description both lead
        // to title; the first message stays.
        if (!m_fieldErrors.contains(field))
            m_fieldErrors.insert(field, message);
    }
    Q_EMIT changed();
}

void DocumentFormController::fail(const QString& code, const QString& message)
{
    // Stored before the signals go out, so that a handler of either one can read the code and the
    // message.
    m_lastErrorCode = code;
    m_lastErrorMessage = message;
    Q_EMIT changed();
    Q_EMIT saveFailed(message);
}

QCoro::Task<std::optional<qint64>> DocumentFormController::save()
{
    // These cases return nothing and emit no saveFailed. The first test also keeps a double click
    // from writing the document twice.
    if (saving() || m_locked || loading() || !repositories())
        co_return std::nullopt;
    if (!validateIssues().isEmpty())
        co_return std::nullopt;
    m_fieldErrors.clear();
    QList<int> sentUids;
    // Collected before the write and copied into the failure handler, because the user may add,
    // move or remove lines while the answer is on its way.
    for (const LineDraft* line : m_lines->filledProductLines())
        sentUids.append(line->uid());
    // The write, the lines' descriptions and the tags are one action. Its failures show in the form (its message,
    // the fields it names), never as a toast; a 401 also ends the session.
    const std::optional<std::optional<qint64>> saved = co_await act([this] { return send(); }, QString(),
        { .how = PageContext::Report::Quiet, .failed = [this, sentUids](const std::optional<QString>&, std::exception_ptr failure) {
             // The editor may have been closed during the write, and then there is no form left to
             // show the failure in.
             if (m_disposed)
                 return;
             try {
                 std::rethrow_exception(failure);
             } catch (const ApiException& api) {
                 // The field errors are set first, so they are already in place when fail() emits
                 // saveFailed. The code is the backend's own or, without one, the HTTP status as
                 // text, such as 422.
                 applyFieldErrors(api.body(), sentUids);
                 fail(api.code().value_or(QString::number(api.statusCode())), api.message());
             } catch (...) {
                 fail(u"network"_s, zvTr(u"Une erreur est survenue. Veuillez réessayer."_s));
             }
         } });
    // The outer optional tells whether the action succeeded, the inner one whether an id is known;
    // the caller gets nothing in both failing cases.
    co_return saved ? *saved : std::nullopt;
}

QCoro::Task<std::optional<qint64>> DocumentFormController::send()
{
    const Guard self = guard();
    // Kept from before the write, so that an input changed during the wait does not alter which
    // document this save is about.
    const std::optional<qint64> editId = m_documentId;
    Repositories& repositories = *this->repositories();
    const QJsonObject body = payload();
    const ApiAck ack = editId ? co_await repositories.documents.update(*editId, body) : co_await repositories.documents.create(body);
    // A refusal in a 200 answer ends the action as a failure that carries the answer, whose fields the form shows.
    requireSuccess(ack, zvTr(u"Erreur lors de l'enregistrement"_s));
    if (!self || m_disposed)
        co_return std::nullopt;
    m_lastErrorCode.clear();
    m_lastErrorMessage.clear();
    // The id in the answer comes first; an update whose answer has none falls back to the id that
    // was written to.
    const std::optional<qint64> id = ack.id() ? ack.id() : editId;
    // The descriptions follow the document because a new line has no id until the answer gives it
    // one.
    co_await persistLineDescriptions(ack);
    if (!self || m_disposed)
        co_return id;
    // The tags go once the document exists; their failure does not fail the save.
    if (id) {
        co_await m_tagSelection.save(&repositories.tags, TaggableType::document, *id);
        if (!self || m_disposed)
            co_return id;
    }
    // The draft is settled before saved is emitted, so that a handler that closes the editor does
    // not bring the draft back.
    afterSaved();
    if (id)
        Q_EMIT saved(*id);
    co_return id;
}

// Sends the HTML description of each filled line in a call of its own. It first finds the list of
// lines in the answer, then gives each new line an id from it by title, and last sends the texts
// one after another. A line that finds no id is not sent.
QCoro::Task<> DocumentFormController::persistLineDescriptions(ApiAck ack)
{
    const Guard self = guard();
    if (!repositories())
        co_return;
    Repositories& repositories = *this->repositories();
    const bool editing = m_documentId.has_value();
    const QList<LineDraft*> filled = m_lines->filledProductLines();
    const QJsonObject data = ack.raw.value(u"data"_s).toObject();
    QList<QJsonObject> answerLines;
    for (const QJsonValue& candidate :
        { data.value(u"document_lines"_s), data.value(u"documentLines"_s), ack.raw.value(u"lines"_s), data.value(u"lines"_s), data.value(u"items"_s) }) {
        // The first of the five keys that holds an array is used, even an empty one, and the ones
        // after it are ignored.
        if (candidate.isArray()) {
            answerLines = asMapList(candidate);
            break;
        }
    }
    // One line of the answer; taken tells that its id already belongs to a line of the form.
    struct AnswerLine {
        qint64 id;
        QString title;
        bool taken;
    };
    QList<AnswerLine> answer;
    for (const QJsonObject& line : std::as_const(answerLines)) {
        // The id may come as a number or as a text; an entry without a readable id is dropped, as
        // no description could be sent to it.
        const QJsonValue idValue = line.value(u"id"_s);
        std::optional<qint64> id;
        if (idValue.isDouble())
            id = qint64(idValue.toDouble());
        else if (idValue.isString())
            id = asIntOrNull(QJsonValue(idValue.toString().trimmed()));
        if (!id)
            continue;
        const QString title = asText(line.contains(u"product_name"_s) ? line.value(u"product_name"_s) : line.value(u"description"_s)).trimmed();
        answer.append({ *id, title, false });
    }
    // Lines that already had an id keep it; each new line takes the first unclaimed answer line of the same title, so
    // a backend that reorders or drops lines never gets a description on the wrong line.
    QSet<qint64> carried;
    for (const LineDraft* line : filled) {
        if (line->lineId())
            carried.insert(*line->lineId());
    }
    // The ids the form already holds are claimed before the search by title, so that a new line
    // can't take the id of an older line with the same title.
    for (AnswerLine& line : answer)
        line.taken = carried.contains(line.id);
    // A QPointer turns null when its line is deleted, which the user can cause while the loop
    // below waits for an answer.
    QList<QPointer<LineDraft>> targets;
    for (LineDraft* line : filled) {
        if (!line->lineId()) {
            for (AnswerLine& candidate : answer) {
                if (!candidate.taken && candidate.title == line->titleText()) {
                    // Claimed at once, so that two new lines with the same title take the first
                    // and the second answer line of that title, and not both the first.
                    candidate.taken = true;
                    line->setLineId(candidate.id);
                    break;
                }
            }
        }
        if (line->lineId())
            targets.append(line);
    }
    for (const QPointer<LineDraft>& line : std::as_const(targets)) {
        // Tested before each call, because the form or the line can have gone during the wait for
        // the previous one.
        if (!self || m_disposed || !line)
            co_return;
        const QString html = line->descriptionHtml();
        // An empty text is skipped for a new document or a copy but sent on an edit, so that a
        // description the user removed is removed in the backend as well.
        if (html.isEmpty() && !editing)
            continue;
        try {
            (void)co_await repositories.documents.updateLine(*line->lineId(), QJsonObject { { u"description"_s, html } });
        } catch (...) {
            // One line's failure leaves the others to be sent.
        }
    }
}

void DocumentFormController::afterSaved()
{
    // Stopped so that no later tick writes back the draft cleared below.
    m_autosave.stop();
    // The draft belongs to the new document: saving an existing one or a copy leaves the pending draft of its type alone.
    if (!prefs())
        return;
    if (modeKind() == Mode::Create) {
        DocumentDraftStore::clearDraft(*prefs(), m_type.slug());
        // Without this, the flush in dispose() would store the document just saved as a draft
        // again.
        m_dirty = false;
    }
    QStringList codes;
    // Lines without a code add a blank here, which mergeCodes drops.
    for (const LineDraft* line : m_lines->lines())
        codes.append(line->accountingCode().trimmed());
    DocumentDraftStore::rememberAccountingCodes(*prefs(), codes);
    // Read back from the preferences, so that the form shows the merged list, without repeats and
    // cut to its limit.
    m_recentCodes = DocumentDraftStore::recentAccountingCodes(*prefs());
}

void DocumentFormController::dispose()
{
    // The view or the destructor may come first; the later call does nothing.
    if (m_disposed)
        return;
    // Closing the editor keeps what was typed since the last tick.
    if (!saving())
        flushDraft();
    // Coroutines that resume from now on test this flag and leave the form alone.
    m_disposed = true;
    // The new generation started below makes a load that is still waiting drop its answer.
    m_autosave.stop();
    (void)newGeneration();
}

#include "moc_document_form_controller.cpp"
