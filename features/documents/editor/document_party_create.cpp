/*
 * Holds the fields of a new customer or supplier while the creation modal is open, fills company
 * data from a VIES check of the VAT number, and sends the create request. Edits end in
 * `changed()`, which also reschedules the duplicate search. Saving goes from `save()` to
 * `doSave()`, which validates the name, then to `createUnlessDuplicate()`, which searches again,
 * writes, and emits `created()`. Answers arrive asynchronously, so a generation counter and the
 * disposed flag decide whether a VIES answer still counts. The reference lists must be set through
 * `setForm()` or `setRefs()` before countries and VAT reasons can be matched.
 */
#include "features/documents/editor/document_party_create.h"
#include "core/text_input.h"

#include "core/i18n.h"
#include "core/json_values.h"
#include "data/repositories/repositories.h"
#include "features/documents/editor/document_form_controller.h"
#include "features/documents/editor/document_vat_regime.h"
#include "features/documents/shared/documents_common.h"
#include "ui/components/overlays/zv_toasts.h"

using namespace Qt::StringLiterals;

namespace {

// Turns a QML value into an id: undefined, null and text that is no whole number give no id, so a
// setter receiving one of them clears the choice. "12" gives 12; 0 passes through as an id.
std::optional<qint64> partyCreateIdOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

QVariant partyCreateVariantOf(const std::optional<qint64>& value)
{
    return value ? QVariant(*value) : QVariant();
}

std::optional<QString> partyCreateTextOrNull(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

/** Drops the entries whose value is null or an empty text (booleans stay). */
QJsonObject partyCreateCompact(const QJsonObject& body)
{
    // Dropping a key means that an optional left unset is absent from the request instead of being
    // sent as null. Zero and false are neither null nor text, so they stay.
    QJsonObject out;
    for (auto it = body.begin(); it != body.end(); ++it) {
        if (it.value().isNull() || it.value().isUndefined() || (it.value().isString() && it.value().toString().isEmpty()))
            continue;
        out.insert(it.key(), it.value());
    }
    return out;
}

QJsonValue partyCreateJsonOf(const std::optional<qint64>& value)
{
    return value ? QJsonValue(*value) : QJsonValue();
}

} // namespace

DocumentPartyCreateState::DocumentPartyCreateState(QObject* parent)
    : PageState(parent)
{
    // Single shot with restarts: another keystroke within the delay pushes the check back, so a
    // number typed without a pause is looked up once.
    m_viesTimer.setSingleShot(true);
    m_viesTimer.setInterval(kViesDelayMs);
    connect(&m_viesTimer, &QTimer::timeout, this, &DocumentPartyCreateState::checkVies);
    // Values filled in by VIES emit `changed()` too, so they are searched for duplicates like
    // typed ones. `scheduleDup()` itself emits `inputsChanged()`, not `changed()`, which keeps
    // this connection from looping.
    connect(this, &DocumentPartyCreateState::changed, this, &DocumentPartyCreateState::scheduleDup);
}

void DocumentPartyCreateState::scheduleDup()
{
    if (m_disposed || !repositories())
        return;
    // Made on the first call that has repositories, and owned by this object through its parent.
    // `inputsChanged()` tells bindings on `dup` that the pointer is no longer null.
    if (!m_dup) {
        m_dup = new DuplicateCheckController(
            std::make_unique<DuplicatePartyGuard>(*repositories()), m_supplier ? PartyKind::supplier : PartyKind::customer, std::nullopt, this);
        Q_EMIT inputsChanged();
    }
    // An individual is searched without a VAT number, even if one typed earlier is still held in
    // the field.
    m_dup->schedule(m_email, partyName(), m_individual ? QString() : m_vatNumber);
}

// Ends the modal through the same signal as a creation, but the option carries just the id and the
// name of the match; its other fields keep their defaults. A missing, unreadable or non-positive
// id is ignored and the modal stays as it is.
void DocumentPartyCreateState::useExisting(const QVariantMap& match)
{
    bool ok = false;
    const qint64 id = match.value(u"id"_s).toLongLong(&ok);
    if (!ok || id <= 0 || m_disposed)
        return;
    PartyOption option;
    option.id = id;
    option.label = match.value(u"name"_s).toString();
    Q_EMIT created(option);
}

void DocumentPartyCreateState::setForm(DocumentFormController* form)
{
    if (m_form == form)
        return;
    m_form = form;
    // The lists are copied at this moment. Setting a null form leaves the previous lists and
    // choices in place.
    if (form)
        setRefs(form->refs());
    Q_EMIT inputsChanged();
}

void DocumentPartyCreateState::setRefs(const DocumentFormRefs& refs)
{
    // Replaces the lists and starts the three choices over, so a call made after the user has
    // picked a country, language or VAT reason discards that pick. A code not found in its list
    // leaves the choice empty.
    m_refs = refs;
    m_countryId.reset();
    for (const Country& country : std::as_const(m_refs.countries)) {
        if (country.code == "BE"_L1) {
            m_countryId = country.id;
            break;
        }
    }
    m_languageId.reset();
    for (const Language& language : std::as_const(m_refs.languages)) {
        if (language.code == "fr"_L1) {
            m_languageId = language.id;
            break;
        }
    }
    const std::optional<VatReason> normal = m_refs.normalVatReason();
    m_vatReasonId = normal ? std::optional<qint64>(normal->id) : std::nullopt;
    Q_EMIT changed();
}

void DocumentPartyCreateState::setSupplier(bool supplier)
{
    if (m_supplier == supplier)
        return;
    m_supplier = supplier;
    // A supplier has no individual variant, so the flag is cleared here and `setIndividual()`
    // refuses to raise it again.
    if (supplier)
        m_individual = false;
    Q_EMIT inputsChanged();
}

void DocumentPartyCreateState::setIndividual(bool individual)
{
    individual = individual && !m_supplier;
    if (m_individual == individual)
        return;
    m_individual = individual;
    // The lock covers company fields filled from VIES, which do not apply to a person. The VAT
    // text itself is kept, so switching back to a company finds it again.
    if (individual)
        m_viesLocked = false;
    Q_EMIT changed();
}

QString DocumentPartyCreateState::cleanVat(const QString& text)
{
    // "be 0123.456.789" becomes "BE0123456789". The length test, the request and the comparison
    // with a late answer use this form, so a change of spacing or dots does not count as another
    // number.
    return TextInput::withoutWhiteSpace(text).remove(u'.').toUpper();
}

void DocumentPartyCreateState::setVatNumber(const QString& text)
{
    if (m_vatNumber == text)
        return;
    m_vatNumber = text;
    m_viesTimer.stop();
    // "BE012345" has 8 characters and starts nothing; a ninth starts the timer. The status of the
    // previous check stays visible until the new one begins.
    if (cleanVat(text).size() > 8) {
        m_viesTimer.start();
    } else if (m_viesStatus != "idle"_L1) {
        // Leaving "valid" also opens the company fields again, because `locked()` requires that
        // status as well as the flag.
        m_viesStatus = u"idle"_s;
        ++m_viesGeneration; // a check still running is for a number that is no longer there
    }
    Q_EMIT changed();
}

QVariant DocumentPartyCreateState::countryIdValue() const
{
    return partyCreateVariantOf(m_countryId);
}
void DocumentPartyCreateState::setCountryIdValue(const QVariant& value)
{
    // These choice setters emit even when the value is unchanged, so each write reschedules the
    // duplicate search.
    m_countryId = partyCreateIdOf(value);
    Q_EMIT changed();
}
QVariant DocumentPartyCreateState::languageIdValue() const
{
    return partyCreateVariantOf(m_languageId);
}
void DocumentPartyCreateState::setLanguageIdValue(const QVariant& value)
{
    m_languageId = partyCreateIdOf(value);
    Q_EMIT changed();
}
QVariant DocumentPartyCreateState::vatReasonIdValue() const
{
    return partyCreateVariantOf(m_vatReasonId);
}
void DocumentPartyCreateState::setVatReasonIdValue(const QVariant& value)
{
    m_vatReasonId = partyCreateIdOf(value);
    Q_EMIT changed();
}
QVariant DocumentPartyCreateState::purchaseCategoryValue() const
{
    return partyCreateVariantOf(m_purchaseCategoryId);
}
void DocumentPartyCreateState::setPurchaseCategoryValue(const QVariant& value)
{
    m_purchaseCategoryId = partyCreateIdOf(value);
    Q_EMIT changed();
}
QVariant DocumentPartyCreateState::paymentTypeValue() const
{
    return partyCreateVariantOf(m_paymentTypeId);
}
void DocumentPartyCreateState::setPaymentTypeValue(const QVariant& value)
{
    m_paymentTypeId = partyCreateIdOf(value);
    Q_EMIT changed();
}

bool DocumentPartyCreateState::isIntracom() const
{
    return DocumentVatRegime::isIntracomVatNumber(m_vatNumber);
}

void DocumentPartyCreateState::checkVies()
{
    // The task runs until its first wait and is then left to finish alone; `doCheckVies()` catches
    // its own errors, so nobody has to await it.
    doCheckVies();
}

QCoro::Task<> DocumentPartyCreateState::doCheckVies()
{
    // The object can be destroyed while the request is out. After the wait, `self` has to be
    // tested before any member is read.
    const Guard self = guard();
    const QString value = cleanVat(m_vatNumber);
    // Repeats the length test of `setVatNumber()` because `checkVies()` can also be called
    // directly from QML.
    if (value.size() <= 8 || !repositories() || m_disposed)
        co_return;
    // The latest check wins: if check 4 is still waiting when check 5 starts, the answer to 4
    // finds the counter at 5 and is dropped.
    const qint64 generation = ++m_viesGeneration;
    m_viesStatus = u"checking"_s;
    Q_EMIT changed();
    try {
        const QJsonObject answer = co_await repositories()->reference.checkVat(value);
        // The answer belongs to the number it was asked for: one the user has changed since is not filled in.
        if (!self || m_disposed || generation != m_viesGeneration || cleanVat(m_vatNumber) != value)
            co_return;
        const bool valid = asBool(answer.value(u"valid"_s));
        m_viesStatus = valid ? u"valid"_s : u"invalid"_s;
        const QJsonValue name = answer.value(u"name"_s);
        // An empty name counts as none, so a valid number without a published name does not wipe
        // the company the user typed.
        m_viesName = name.isString() && !name.toString().isEmpty() ? std::optional<QString>(name.toString()) : std::nullopt;
        if (valid) {
            // An address part that is absent or not text leaves the field as typed.
            const QJsonObject parsed = answer.value(u"addressParsed"_s).toObject();
            if (m_viesName)
                m_company = *m_viesName;
            if (parsed.value(u"street"_s).isString())
                m_address = parsed.value(u"street"_s).toString();
            if (parsed.value(u"postcode"_s).isString())
                m_postalCode = parsed.value(u"postcode"_s).toString();
            if (parsed.value(u"city"_s).isString())
                m_city = parsed.value(u"city"_s).toString();
            // Without a country in the answer, the prefix of the number decides. A code missing
            // from the list keeps the country chosen before.
            QString code = asText(answer.value(u"country_code"_s)).toUpper();
            if (code.isEmpty())
                code = DocumentVatRegime::vatCountry(value);
            for (const Country& country : std::as_const(m_refs.countries)) {
                if (country.code.toUpper() == code) {
                    m_countryId = country.id;
                    break;
                }
            }
            m_individual = false;
            m_viesLocked = true;
            // Customers of another member state get the intra-community VAT reason preselected.
            // Suppliers are skipped, as their payload carries no VAT reason.
            if (!m_supplier && DocumentVatRegime::isIntracomCountry(code)) {
                for (const VatReason& reason : std::as_const(m_refs.vatReasons)) {
                    if (reason.code == "intra_community_vat"_L1) {
                        m_vatReasonId = reason.id;
                        break;
                    }
                }
            }
        }
        // Emitted once, after the fields and the lock are set, so bindings and the duplicate
        // search see the complete result.
        Q_EMIT changed();
    } catch (...) {
        if (!self || m_disposed || generation != m_viesGeneration)
            co_return;
        // A failed request changes the status alone; the user's entries stay and can still be
        // saved.
        m_viesStatus = u"error"_s;
        Q_EMIT changed();
    }
}

void DocumentPartyCreateState::unlock()
{
    // The status stays "valid"; clearing the flag is enough for `locked()` to turn false. A later
    // valid check locks the fields again.
    m_viesLocked = false;
    Q_EMIT changed();
}

QString DocumentPartyCreateState::partyName() const
{
    // The outer trim covers a missing half: an empty first name with "Dupont" gives "Dupont", and
    // two empty halves give an empty name, which `doSave()` refuses.
    if (!m_supplier && m_individual)
        return QString(m_firstName.trimmed() + u' ' + m_lastName.trimmed()).trimmed();
    return m_company.trimmed();
}

QJsonObject DocumentPartyCreateState::customerPayload() const
{
    const std::optional<QString> email = partyCreateTextOrNull(m_email);
    const std::optional<QString> phone = partyCreateTextOrNull(m_phone);
    QJsonObject body;
    body.insert(u"first_name"_s, m_firstName.trimmed());
    body.insert(u"last_name"_s, m_lastName.trimmed());
    // For an individual, company and VAT number become empty texts, which the compacting at the
    // end removes, so leftovers of an earlier company entry are not sent.
    body.insert(u"company"_s, m_individual ? QString() : m_company.trimmed());
    body.insert(u"company_identification"_s, m_individual ? QString() : m_vatNumber.trimmed());
    body.insert(u"email"_s, email ? QJsonValue(*email) : QJsonValue());
    body.insert(u"default_email"_s, email ? QJsonValue(*email) : QJsonValue());
    body.insert(u"phone"_s, phone ? QJsonValue(*phone) : QJsonValue());
    body.insert(u"default_phone"_s, phone ? QJsonValue(*phone) : QJsonValue());
    body.insert(u"address"_s, m_address.trimmed());
    body.insert(u"postal_code"_s, m_postalCode.trimmed());
    body.insert(u"city"_s, m_city.trimmed());
    body.insert(u"country_id"_s, partyCreateJsonOf(m_countryId));
    body.insert(u"language_id"_s, partyCreateJsonOf(m_languageId));
    // Sent even when false, since compacting keeps booleans.
    body.insert(u"is_individual"_s, m_individual);
    body.insert(u"is_intracom"_s, isIntracom());
    body.insert(u"vat_reason_id"_s, partyCreateJsonOf(m_vatReasonId));
    return partyCreateCompact(body);
}

QJsonObject DocumentPartyCreateState::supplierPayload() const
{
    const QString vat = m_vatNumber.trimmed().toUpper();
    // A bare "BE" is a country prefix without a number, so it becomes null and both VAT keys drop
    // out of the request.
    const QJsonValue vatValue = vat == "BE"_L1 ? QJsonValue() : QJsonValue(vat);
    QJsonObject body;
    body.insert(u"company"_s, m_company.trimmed());
    body.insert(u"vat_number"_s, vatValue);
    body.insert(u"company_identification"_s, vatValue);
    body.insert(u"iban"_s, m_iban.trimmed());
    body.insert(u"bic"_s, m_bic.trimmed());
    body.insert(u"website"_s, m_website.trimmed());
    body.insert(u"address"_s, m_address.trimmed());
    body.insert(u"postal_code"_s, m_postalCode.trimmed());
    body.insert(u"city"_s, m_city.trimmed());
    body.insert(u"country_id"_s, partyCreateJsonOf(m_countryId));
    body.insert(u"phone"_s, m_phone.trimmed());
    body.insert(u"email"_s, m_email.trimmed());
    body.insert(u"default_payment_type_id"_s, partyCreateJsonOf(m_paymentTypeId));
    body.insert(u"default_purchase_category_id"_s, partyCreateJsonOf(m_purchaseCategoryId));
    return partyCreateCompact(body);
}

void DocumentPartyCreateState::save()
{
    // The state is a parameter, not a capture: a coroutine copies its parameters into its frame,
    // while captures would vanish with this temporary lambda at the first suspension. The result
    // can be discarded because `created()` delivers it.
    [](DocumentPartyCreateState* state) -> QCoro::Task<> { (void)co_await state->doSave(); }(this);
}

QCoro::Task<std::optional<PartyOption>> DocumentPartyCreateState::doSave()
{
    if (!repositories() || m_disposed)
        co_return std::nullopt;
    // Read once before any wait; this same text later becomes the label of the new option.
    const QString name = partyName();
    if (name.isEmpty()) {
        if (m_supplier)
            m_nameError = zvTr(u"Le nom de l'entreprise est obligatoire."_s);
        else if (m_individual)
            m_nameError = zvTr(u"Indiquez le prénom ou le nom du client."_s);
        else
            m_nameError = zvTr(u"Indiquez le nom de la société."_s);
        Q_EMIT changed();
        co_return std::nullopt;
    }
    // Clears the message of an earlier attempt before the search starts.
    m_nameError.reset();
    Q_EMIT changed();
    // The search for existing parties and the creation are one action: a press while either runs starts nothing.
    const std::optional<std::optional<PartyOption>> created
        = co_await act([=, this] { return createUnlessDuplicate(name); }, DocumentsCommon::genericError(), { .name = u"create"_s });
    // The outer optional is empty when the action gave no result, the inner one when a step inside
    // it stopped; callers see both as no party.
    co_return created ? *created : std::nullopt;
}

QCoro::Task<std::optional<PartyOption>> DocumentPartyCreateState::createUnlessDuplicate(QString name)
{
    const Guard self = guard();
    // Existing parties first: a hard duplicate is refused, similar ones need "Créer quand même".
    scheduleDup();
    // `scheduleDup()` has made `m_dup` if needed and given it the current fields. It relies on the
    // checks in `doSave()`: without repositories it would return early and leave the pointer null.
    const DuplicateCheck check = co_await m_dup->checkNow();
    if (!self || m_disposed)
        co_return std::nullopt;
    if (const std::optional<DuplicateMatch> hard = check.first()) {
        toast(hard->message(), ZvToasts::Error);
        co_return std::nullopt;
    }
    // Nothing waits for the confirmation: this save ends here, and the next one runs the search
    // again.
    if (m_dup->needsConfirmation()) {
        toast(m_supplier ? zvTr(u"Un fournisseur similaire existe déjà : confirmez avec « Créer quand même »."_s)
                         : zvTr(u"Un client similaire existe déjà : confirmez avec « Créer quand même »."_s),
            ZvToasts::Warning);
        co_return std::nullopt;
    }
    // Runs inside the "create" action, hence a name of its own. The payload is built when the
    // action calls the lambda, after the search, from the fields as they are then.
    const std::optional<ApiAck> ack = co_await act(
        [=, this] { return m_supplier ? repositories()->suppliers.create(supplierPayload()) : repositories()->customers.create(customerPayload()); },
        zvTr(u"Enregistrement refusé."_s), { .name = u"send"_s });
    if (!ack || m_disposed)
        co_return std::nullopt;
    // The new party is the one the answer names; a look-up by name could pick another contact of the same name.
    const std::optional<qint64> id = ack->id();
    // The party exists by now, so the modal is closed without a result; `created()` needs an id to
    // select.
    if (!id) {
        toast(zvTr(u"Contact créé, mais introuvable dans la liste : rechargez le formulaire."_s), ZvToasts::Warning);
        Q_EMIT closedWithoutResult();
        co_return std::nullopt;
    }
    // Apart from the id, the option is filled from the form, not from the answer. The VAT reason
    // is passed on for customers and the purchase category for suppliers.
    PartyOption option;
    option.id = *id;
    option.label = name;
    option.email = partyCreateTextOrNull(m_email);
    option.vatNumber = m_individual ? std::nullopt : partyCreateTextOrNull(m_vatNumber);
    option.city = partyCreateTextOrNull(m_city);
    option.vatReasonId = m_supplier ? std::nullopt : m_vatReasonId;
    option.languageId = m_languageId;
    option.defaultPurchaseCategoryId = m_supplier ? m_purchaseCategoryId : std::nullopt;
    toast(m_supplier ? zvTr(u"Fournisseur créé"_s) : zvTr(u"Client créé"_s), ZvToasts::Success);
    Q_EMIT created(option);
    co_return option;
}

void DocumentPartyCreateState::dispose()
{
    // Final: nothing sets the flag back. It blocks new searches, checks and saves, while raising
    // the generation drops a VIES answer still on its way.
    m_disposed = true;
    if (m_dup)
        m_dup->dispose();
    m_viesTimer.stop();
    ++m_viesGeneration;
}

#include "moc_document_party_create.cpp"
