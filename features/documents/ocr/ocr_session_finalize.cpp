// The import of the read files: documents created from OCR results or completed when the backend made them, the
// parties found or created on the way, the tags, and the two per-file actions of the verification card.

#include "core/i18n.h"
#include "ocr_session.h"

#include "core/api_exception.h"
#include "data/models/api_ack.h"
#include "data/models/document_detail.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "features/customers/shared/duplicate_guard/duplicate_guard.h"
#include "ui/components/format/ops.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Creates the duplicate checker on first use and keeps it in m_guard, so later searches share one
// instance until a reset drops it. repositories() is dereferenced here, so it must not be null:
// findExistingParty tests it before calling. This method hides PageState::guard(), the token that
// tells whether the session still lives, which is why the coroutines below write that one out in
// full.
DuplicatePartyGuard& OcrSession::guard()
{
    if (!m_guard)
        m_guard = std::make_unique<DuplicatePartyGuard>(*repositories(), 60s);
    return *m_guard;
}

// A party kind set on the document type wins; without one, expectsSupplier() chooses between
// supplier and none. An id that matches no entry counts as supplier, which is what comparison
// relies on when it passes 0 because no type is chosen. finalizeOne treats a result other than
// "supplier" and "customer" as a document without a party.
QString OcrSession::partyKindOf(qint64 typeId) const
{
    for (const DocumentType& type : m_documentTypes) {
        if (type.id != typeId)
            continue;
        if (type.partyKind && !type.partyKind->isEmpty())
            return *type.partyKind;
        return type.expectsSupplier() ? u"supplier"_s : u"none"_s;
    }
    return u"supplier"_s;
}

void OcrSession::dismissDuplicate(OcrFileEntry* entry)
{
    if (!entry)
        return;
    entry->setDuplicateDismissed(true);
    entry->notify();
    notifyChanged();
}

// A QCoro task starts running when it is called and goes on after its handle is dropped, so the
// caller does not wait for the removal.
void OcrSession::startDiscard(OcrFileEntry* entry)
{
    discardCreatedDocument(entry);
}

// Removes the backend document, if the draft has one, before the file leaves the session. The file
// leaves even when that removal fails or no repositories are set. The entry is held in a QPointer
// because it can be deleted while the request runs, and the pointer then reads null.
QCoro::Task<> OcrSession::discardCreatedDocument(QPointer<OcrFileEntry> entry)
{
    const Guard self = PageState::guard();
    if (!entry)
        co_return;
    if (entry->draft() && entry->draft()->documentId) {
        if (Repositories* repos = repositories()) {
            // The discard fails silently; a 401 still ends the session.
            const qint64 id = *entry->draft()->documentId;
            (void)co_await act(
                [=] { return repos->documents.remove(id); }, QString(), { .name = u"discard:"_s + QString::number(id), .how = PageContext::Report::Quiet });
        }
        if (!self || !entry)
            co_return;
    }
    removeFile(entry);
}

QCoro::Task<QStringList> OcrSession::finalizeAll()
{
    // The import of every ready file is one action: a second one does not start while it runs. Each file's failure is
    // a line of its summary, not a toast of its own.
    const std::optional<QStringList> errors = co_await act([this] { return finalizeReady(); }, QString(), { .name = u"finalize"_s });
    // An action that yields no value reads as a run without error lines.
    co_return errors.value_or(QStringList());
}

// Imports the files one after another; a failure adds one line to the result and the loop goes on
// with the next file. With three ready files of which the second is refused, the list holds one
// line, m_importedCount grows by 2 and the refused file stays in the session.
QCoro::Task<QStringList> OcrSession::finalizeReady()
{
    const Guard self = PageState::guard();
    QStringList errors;
    // The list is copied first because removeFile takes entries out of the session while the loop
    // runs. An entry deleted during an earlier import reads as null through its QPointer instead
    // of dangling.
    QList<QPointer<OcrFileEntry>> ready;
    for (OcrFileEntry* entry : readyFiles())
        ready.append(entry);
    for (const QPointer<OcrFileEntry>& entry : std::as_const(ready)) {
        // Once the session is destroyed no member may be touched, hence the same test after the
        // import and first in each catch.
        if (!self)
            co_return QStringList();
        if (stopped(entry))
            continue;
        // Copied before the await, because the catch blocks need the name even if the entry is
        // deleted meanwhile.
        const QString name = entry->name();
        try {
            // Demo mode replaces the backend work with a pause; the counting and removal below
            // stay the same.
            if (m_demo)
                co_await wait(m_timings.demoImport);
            else
                co_await finalizeOne(entry);
            if (!self)
                co_return QStringList();
            ++m_importedCount;
            removeFile(entry);
            notifyChanged();
        } catch (const ApiException& error) {
            if (!self)
                co_return QStringList();
            // A 401 ends the session; the file's line keeps the backend's message.
            (void)report(std::current_exception(), QString(), PageContext::Report::Quiet);
            errors.append(name + u" : "_s + error.message());
        } catch (const std::exception& error) {
            if (!self)
                co_return QStringList();
            errors.append(name + u" : "_s + QString::fromUtf8(error.what()));
        } catch (...) {
            if (!self)
                co_return QStringList();
            errors.append(name + u" : "_s + u"Une erreur est survenue."_s);
        }
    }
    co_return errors;
}

void OcrSession::startFinalizeAll()
{
    // The lambda has no captures: a coroutine's parameters are copied into its frame, while
    // captures would be lost with the temporary closure at the end of this statement. createParty
    // and startCompare are built the same way for the same reason.
    [](OcrSession* self, Guard alive) -> QCoro::Task<> {
        // The counter adds up over several runs, so the signal carries the difference: 5 before
        // and 7 after reports 2.
        const int before = self->importedCount();
        const QStringList errors = co_await self->finalizeAll();
        if (alive)
            Q_EMIT self->finalized(errors, self->importedCount() - before);
    }(this, PageState::guard());
}

// Checks the draft, then takes one of two paths. A draft with a cloud file id has its document
// created through the OCR endpoint; one with a document id has that document updated, once its
// party is found or created. With both ids set, the first path wins. Input errors leave as
// exceptions, which finalizeReady turns into summary lines. If the session dies during a request
// the coroutine may simply return, so the caller must test its own guard before counting the file
// as imported.
QCoro::Task<> OcrSession::finalizeOne(QPointer<OcrFileEntry> entry)
{
    const Guard self = PageState::guard();
    Repositories* repos = repositories();
    if (!repos || !entry || !entry->draft())
        throw ApiException(422, zvTr(u"Aucun fichier analysé à importer"_s));
    // A copy, because the entry can change or be deleted during the requests below.
    const OcrDraft draft = *entry->draft();
    // The type chosen for the file goes before the one chosen for the whole session.
    const std::optional<qint64> type = draft.documentTypeId ? draft.documentTypeId : m_documentTypeId;
    if (!type)
        throw ApiException(422, zvTr(u"Veuillez sélectionner un type de document"_s));
    const QString kind = partyKindOf(*type);
    // A name made of blanks counts as missing, and the name is required even when the draft
    // already holds a party id.
    if (kind == "supplier"_L1 && draft.supplierName.trimmed().isEmpty())
        throw ApiException(422, zvTr(u"Veuillez saisir un fournisseur"_s));
    if (kind == "customer"_L1 && draft.customerName.trimmed().isEmpty())
        throw ApiException(422, zvTr(u"Veuillez saisir un client"_s));
    // An absent id becomes JSON null, so its key is still sent.
    const auto nullable = [](const std::optional<qint64>& id) { return id ? QJsonValue(*id) : QJsonValue(); };

    if (draft.cloudFileId) {
        QJsonObject body;
        body.insert(u"document_type_id"_s, *type);
        body.insert(u"document_number"_s, draft.documentNumber.trimmed());
        body.insert(u"date"_s, draft.date ? apiDate(*draft.date) : QString());
        // Without a due date the document date is sent for both fields; with neither date, both
        // are empty strings.
        const std::optional<QDateTime> due = draft.dueDate ? draft.dueDate : draft.date;
        body.insert(u"due_date"_s, due ? apiDate(*due) : QString());
        body.insert(u"description"_s, draft.description.trimmed());
        body.insert(u"cloud_file_id"_s, *draft.cloudFileId);
        body.insert(u"party_kind"_s, kind);
        QJsonArray lines;
        for (const OcrLineDraft& line : draft.lines)
            lines.append(line.toOcrJson());
        body.insert(u"lines"_s, lines);
        // The party goes out by name with an optional id, so this path creates no supplier or
        // customer itself.
        if (kind == "supplier"_L1) {
            body.insert(u"supplier"_s, draft.supplierName.trimmed());
            body.insert(u"supplier_id"_s, nullable(draft.supplierId));
            body.insert(u"supplier_vat"_s, draft.supplierVat.trimmed());
            body.insert(u"purchase_category_id"_s, nullable(draft.purchaseCategoryId));
        } else if (kind == "customer"_L1) {
            body.insert(u"customer"_s, draft.customerName.trimmed());
            body.insert(u"customer_id"_s, nullable(draft.customerId));
            body.insert(u"customer_vat"_s, draft.customerVat.trimmed());
        }
        const ApiAck ack = co_await repos->ocr.createDocument(body);
        if (!self)
            co_return;
        // Checked before the tags, so that a refused import does not go on to tag anything.
        requireSuccess(ack, zvTr(u"Erreur lors de l'import du document"_s));
        // The acknowledgement may lack an id; attachTags then skips the document and tags the
        // cloud file alone.
        co_await attachTags(draft, ack.id());
        co_return;
    }
    if (!draft.documentId)
        throw ApiException(422, zvTr(u"Aucun fichier analysé à importer"_s));

    // Kinds other than supplier and customer leave this empty, and the body below then has no
    // party key.
    std::optional<qint64> partyId = kind == "supplier"_L1 ? draft.supplierId : kind == "customer"_L1 ? draft.customerId : std::nullopt;
    // The update sends the party by id and not by name, so a missing id is resolved first. A throw
    // from here leaves before the document is updated.
    if (!partyId && kind == "supplier"_L1) {
        const Supplier supplier = co_await createSupplier(draft.supplierName.trimmed(), draft.supplierVat.trimmed());
        partyId = supplier.id;
    } else if (!partyId && kind == "customer"_L1) {
        const Customer customer = co_await createCustomer(draft.customerName.trimmed(), draft.customerVat.trimmed());
        partyId = customer.id;
    }
    if (!self)
        co_return;
    QJsonObject body;
    body.insert(u"document_type_id"_s, *type);
    if (kind == "supplier"_L1)
        body.insert(u"supplier_id"_s, nullable(partyId));
    else if (kind == "customer"_L1)
        body.insert(u"customer_id"_s, nullable(partyId));
    // Empty dates, notes and numbers are left out of this body, whereas the creation above sends
    // them as empty strings. The lines are sent in either case, even when there are none.
    if (draft.date)
        body.insert(u"date"_s, apiDate(*draft.date));
    if (draft.dueDate)
        body.insert(u"due_date"_s, apiDate(*draft.dueDate));
    if (!draft.description.trimmed().isEmpty())
        body.insert(u"notes"_s, draft.description.trimmed());
    if (!draft.documentNumber.trimmed().isEmpty())
        body.insert(u"document_number"_s, draft.documentNumber.trimmed());
    if (kind == "supplier"_L1 && draft.purchaseCategoryId)
        body.insert(u"purchase_category_id"_s, *draft.purchaseCategoryId);
    QJsonArray lines;
    for (const OcrLineDraft& line : draft.lines)
        lines.append(line.toDocumentJson());
    body.insert(u"lines"_s, lines);
    const ApiAck ack = co_await repos->documents.update(*draft.documentId, body);
    if (!self)
        co_return;
    requireSuccess(ack, zvTr(u"Erreur lors de l'import du document"_s));
    co_await attachTags(draft, draft.documentId);
}

// Attaches the tags to the document and, when the draft has a cloud file, to that file too. It
// runs after the import has succeeded, so failures are swallowed here. Without repositories, tags
// or an available tag API nothing is sent. The draft comes by value, so the coroutine keeps its
// own copy across the awaits.
QCoro::Task<> OcrSession::attachTags(OcrDraft draft, std::optional<qint64> documentId)
{
    const Guard self = PageState::guard();
    Repositories* repos = repositories();
    if (!repos || draft.tags.isEmpty() || !repos->tags.apiAvailable())
        co_return;
    QList<qint64> ids;
    for (const Tag& tag : std::as_const(draft.tags))
        ids.append(tag.id);
    // A refused tag never fails the import, but a refused sign-in still ends the session.
    if (documentId) {
        try {
            co_await repos->tags.attach(TaggableType::document, *documentId, ids);
        } catch (...) {
            if (self)
                failureText(std::current_exception(), QString());
            // After a failed document call the cloud file is not tried.
            co_return;
        }
        if (!self)
            co_return;
    }
    if (draft.cloudFileId) {
        try {
            co_await repos->tags.attach(TaggableType::cloudFile, *draft.cloudFileId, ids);
        } catch (...) {
            if (self)
                failureText(std::current_exception(), QString());
        }
    }
}

// Looks for a party of the same kind and returns one candidate: check.first() if there is one,
// otherwise the first soft match. The callers dereference the id of the match, so a candidate
// without an id counts as none. An exception also reads as no match, so a failed search leads on
// to creation instead of failing the import.
QCoro::Task<std::optional<DuplicateMatch>> OcrSession::findExistingParty(PartyKind kind, QString name, QString vat)
{
    const Guard self = PageState::guard();
    if (!repositories())
        co_return std::nullopt;
    // The session holds the first page of each list only: the guard is given it as its whole cache only when that page
    // was the last, else it reads every page itself.
    if (kind == PartyKind::supplier && m_suppliersComplete)
        guard().primeSuppliers(m_suppliers);
    if (kind == PartyKind::customer && m_customersComplete)
        guard().primeCustomers(m_customers);
    try {
        DuplicatePartyGuard::Options options;
        // The id found is used as a supplier or a customer id according to the kind asked for, so
        // a match of another kind would point to the wrong record.
        options.includeOtherKind = false;
        options.includeShops = false;
        const DuplicateCheck check = co_await guard().check(kind, name, vat, options);
        if (!self)
            co_return std::nullopt;
        std::optional<DuplicateMatch> match = check.first();
        if (!match) {
            const QList<DuplicateMatch> soft = check.soft();
            if (!soft.isEmpty())
                match = soft.constFirst();
        }
        if (match && match->id)
            co_return match;
    } catch (...) {
    }
    co_return std::nullopt;
}

// Returns the supplier to use for this name and VAT number, creating one when the search finds
// none or the match cannot be read. Throws ApiException when the repositories are missing, the
// session ends before the creation is confirmed, or the new record comes back without an id.
QCoro::Task<Supplier> OcrSession::createSupplier(QString name, QString vat)
{
    const Guard self = PageState::guard();
    Repositories* repos = repositories();
    if (!repos)
        throw ApiException(422, zvTr(u"Création du fournisseur impossible."_s));
    const std::optional<DuplicateMatch> found = co_await findExistingParty(PartyKind::supplier, name, vat);
    if (!self)
        throw ApiException(422, zvTr(u"Création du fournisseur impossible."_s));
    if (found) {
        // A match already in memory saves a request. The guard may also match a supplier beyond
        // the first page, which show() then reads.
        for (const Supplier& supplier : std::as_const(m_suppliers)) {
            if (supplier.id == *found->id)
                co_return supplier;
        }
        try {
            const Supplier read = co_await repos->suppliers.show(*found->id);
            co_return read;
        } catch (...) {
        }
        if (!self)
            throw ApiException(422, zvTr(u"Création du fournisseur impossible."_s));
    }
    QJsonObject body { { u"company"_s, name } };
    if (!vat.isEmpty()) {
        // The same number fills both fields; createCustomer sends company_identification alone.
        body.insert(u"vat_number"_s, vat);
        body.insert(u"company_identification"_s, vat);
    }
    const ApiAck ack = co_await repos->suppliers.create(body);
    if (!self)
        throw ApiException(422, zvTr(u"Création du fournisseur impossible."_s));
    requireSuccess(ack, zvTr(u"Création du fournisseur impossible."_s));
    const std::optional<qint64> id = ack.id();
    if (!id)
        throw ApiException(500, zvTr(u"Fournisseur créé sans identifiant."_s));
    Supplier created;
    try {
        // The supplier exists on the backend by now, so a failed read must not fail the creation:
        // the catch rebuilds the record from the new id and the values that were sent.
        created = co_await repos->suppliers.show(*id);
    } catch (...) {
        created = Supplier {};
        created.id = *id;
        created.company = name;
        created.displayName = name;
        created.vatNumber = vat.isEmpty() ? std::nullopt : std::optional(vat);
    }
    // The result is still good without the session, but m_suppliers and m_guard may no longer be
    // touched.
    if (!self)
        co_return created;
    // A complete list stays complete with the new supplier in front, and findExistingParty hands
    // it to the guard again on the next search.
    m_suppliers.prepend(created);
    // A guard that read every page itself has not seen this one: it reads them again on the next search.
    if (!m_suppliersComplete)
        m_guard.reset();
    notifyChanged();
    co_return created;
}

// Follows the steps of createSupplier with the customer list and endpoint. The fallback record
// built after a failed read holds the id and the name but not the VAT number.
QCoro::Task<Customer> OcrSession::createCustomer(QString name, QString vat)
{
    const Guard self = PageState::guard();
    Repositories* repos = repositories();
    if (!repos)
        throw ApiException(422, zvTr(u"Création du client impossible."_s));
    const std::optional<DuplicateMatch> found = co_await findExistingParty(PartyKind::customer, name, vat);
    if (!self)
        throw ApiException(422, zvTr(u"Création du client impossible."_s));
    if (found) {
        for (const Customer& customer : std::as_const(m_customers)) {
            if (customer.id == *found->id)
                co_return customer;
        }
        try {
            const Customer read = co_await repos->customers.show(*found->id);
            co_return read;
        } catch (...) {
        }
        if (!self)
            throw ApiException(422, zvTr(u"Création du client impossible."_s));
    }
    QJsonObject body { { u"company"_s, name } };
    if (!vat.isEmpty())
        body.insert(u"company_identification"_s, vat);
    const ApiAck ack = co_await repos->customers.create(body);
    if (!self)
        throw ApiException(422, zvTr(u"Création du client impossible."_s));
    requireSuccess(ack, zvTr(u"Création du client impossible."_s));
    const std::optional<qint64> id = ack.id();
    if (!id)
        throw ApiException(500, zvTr(u"Client créé sans identifiant."_s));
    Customer created;
    try {
        created = co_await repos->customers.show(*id);
    } catch (...) {
        created = Customer {};
        created.id = *id;
        created.company = name;
        created.displayName = name;
    }
    if (!self)
        co_return created;
    m_customers.prepend(created);
    // A partial list cannot refresh the guard, so the guard is dropped here too and built anew on
    // the next search.
    if (!m_customersComplete)
        m_guard.reset();
    notifyChanged();
    co_return created;
}

// Finds or creates a party on request and answers with partyCreated, which carries the request id
// back so the caller can match the answer. The signal holds either an option (label, hint, id) or
// an error message. A kind other than "supplier" leads to a customer. Nothing is emitted once the
// session is gone.
void OcrSession::createParty(const QString& kind, const QString& name, const QString& vat, const QString& requestId)
{
    [](OcrSession* self, Guard alive, bool supplier, QString name, QString vat, QString requestId) -> QCoro::Task<> {
        QVariantMap option;
        try {
            if (supplier) {
                const Supplier party = co_await self->createSupplier(name, vat);
                option = { { u"label"_s, party.displayName.isEmpty() ? party.company : party.displayName }, { u"hint"_s, party.vatNumber.value_or(QString()) },
                    { u"id"_s, party.id } };
            } else {
                const Customer party = co_await self->createCustomer(name, vat);
                // The label falls back from the display name to the company and then to the
                // requested name, so the option does not show blank while one of them is filled.
                QString label = party.displayName.isEmpty() ? party.company.value_or(QString()) : party.displayName;
                if (label.isEmpty())
                    label = name;
                option = { { u"label"_s, label }, { u"hint"_s, party.companyIdentification.value_or(QString()) }, { u"id"_s, party.id } };
            }
        } catch (...) {
            if (!alive)
                co_return;
            // The message travels in the signal, which is why the report itself is quiet.
            const std::optional<QString> message = self->report(std::current_exception(), QString(), PageContext::Report::Quiet);
            Q_EMIT self->partyCreated(requestId, {}, message.value_or(QString()));
            co_return;
        }
        if (alive)
            Q_EMIT self->partyCreated(requestId, option, QString());
    }(this, PageState::guard(), kind == "supplier"_L1, name.trimmed(), vat, requestId);
}

// ---- comparison with the document a file duplicates ----

namespace {

QVariantMap ocrCompareRow(const QString& label, const QString& value)
{
    return { { u"label"_s, label }, { u"value"_s, value } };
}

/** A missing date reads "-", as in the lists; a draft's date is its calendar day as the card shows it. */
QString ocrCompareDate(const std::optional<QDateTime>& date, bool calendarDay = false)
{
    if (!date || !date->isValid())
        return u"-"_s;
    // A draft's date is passed as a plain QDate, which has no time or zone that could move the
    // day; an existing document's date goes in with its time.
    return calendarDay ? Ops::dateSlash(date->date()) : Ops::dateSlash(*date);
}

// The company goes before the party's own name; a document without a party gives an empty cell.
QString ocrComparePartyName(const std::optional<DocumentParty>& party)
{
    if (!party)
        return {};
    return party->company && !party->company->isEmpty() ? *party->company : party->name;
}

} // namespace

// Builds the two columns of the comparison. The first six rows come in the same order on both
// sides so that they can be read across; the existing document adds its status as a seventh. The
// party label follows the type of the draft, or of the session, and serves both columns. An entry
// without a draft shows the values of an empty one.
QVariantMap OcrSession::comparison(const OcrFileEntry& entry, const DocumentDetail& existing) const
{
    const OcrDraft draft = entry.draft().value_or(OcrDraft {});
    const std::optional<qint64> typeId = draft.documentTypeId ? draft.documentTypeId : m_documentTypeId;
    const bool customer = partyKindOf(typeId.value_or(0)) == "customer"_L1;
    const QString partyLabel = customer ? tr("Client") : tr("Fournisseur");
    const QVariantList fresh { ocrCompareRow(tr("Référence"), draft.documentNumber),
        ocrCompareRow(partyLabel, customer ? draft.customerName : draft.supplierName), ocrCompareRow(tr("Date"), ocrCompareDate(draft.date, true)),
        ocrCompareRow(tr("Échéance"), ocrCompareDate(draft.dueDate, true)), ocrCompareRow(tr("Total HT"), Ops::money(draft.totalHt())),
        ocrCompareRow(tr("Total TTC"), Ops::money(draft.totalTtc())) };
    const QVariantList known { ocrCompareRow(tr("Référence"), existing.documentNumber),
        ocrCompareRow(partyLabel, ocrComparePartyName(existing.customer ? existing.customer : existing.supplier)),
        ocrCompareRow(tr("Date"), ocrCompareDate(existing.date)), ocrCompareRow(tr("Échéance"), ocrCompareDate(existing.dueDate)),
        ocrCompareRow(tr("Total HT"), Ops::money(existing.totals.totalHt)), ocrCompareRow(tr("Total TTC"), Ops::money(existing.totals.total)),
        ocrCompareRow(tr("Statut"), existing.status) };
    return { { u"fresh"_s, fresh }, { u"existing"_s, known } };
}

// Reads the duplicated document and answers with compareReady under the same request id. When the
// read fails the error is reported and no signal follows. The document id is copied out before the
// request, so a later change of the entry does not affect which document is read.
void OcrSession::startCompare(OcrFileEntry* entry, const QString& requestId)
{
    if (!entry || !entry->duplicateOfDocumentId())
        return;
    [](OcrSession* self, Guard alive, QPointer<OcrFileEntry> entry, qint64 id, QString requestId) -> QCoro::Task<> {
        Repositories* repos = self->repositories();
        if (!repos)
            co_return;
        DocumentDetail existing;
        try {
            existing = co_await repos->documents.show(id);
        } catch (...) {
            if (alive)
                self->report(std::current_exception());
            co_return;
        }
        if (!alive || !entry)
            co_return;
        Q_EMIT self->compareReady(requestId, self->comparison(*entry, existing));
    }(this, PageState::guard(), entry, *entry->duplicateOfDocumentId(), requestId);
}
