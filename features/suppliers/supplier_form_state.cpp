/*
 * Adds the supplier's own fields to a form whose common course belongs to PartyFormState. Opening
 * it goes through fetchRecord(), which returns a function that later writes the members through
 * showSupplier() and fill(). Saving uses the overrides at the end: the check for a name, the JSON
 * body, the request and the messages. Whether partyId() is set decides between a new supplier and
 * an existing one, both when loading and when sending. The reference lists in m_refs feed the
 * choices and the default country.
 */
#include "supplier_form_state.h"

#include "core/i18n.h"
#include "data/models/product.h"
#include "data/repositories/repositories.h"
#include "features/customers/shared/contacts_format.h"

using namespace Qt::StringLiterals;

SupplierFormPageState::SupplierFormPageState(QObject* parent)
    : PartyFormState(PartyKind::supplier, handleId, parent)
{
    // A new form starts with the Belgian prefix already typed. payload() treats exactly this text
    // as "no number", so the two literals have to stay the same.
    m_vatNumber = u"BE"_s;
    demoHandle()->setIbanSlot = [this](const QString& text) { setIban(text); };
}

// ---- fields --------------------------------------------------------------------------------------

void SupplierFormPageState::setEmail(const QString& text)
{
    // An unchanged text leaves early, so writing the same address again doesn't schedule another
    // duplicate search.
    if (m_email == text)
        return;
    setText(m_email, text);
    scheduleDup();
}

QVariantList SupplierFormPageState::paymentTypeOptions() const
{
    // Each entry pairs the id, which is what gets stored and sent, with the name to show, in the
    // order of the reference list. The list is built anew at each call.
    QVariantList out;
    for (const PaymentType& type : m_refs.paymentTypes)
        out.append(QVariantMap { { u"value"_s, type.id }, { u"label"_s, type.name } });
    return out;
}

QVariantList SupplierFormPageState::purchaseCategoryOptions() const
{
    QVariantList out;
    for (const PurchaseCategory& category : m_refs.purchaseCategories)
        out.append(QVariantMap { { u"value"_s, category.id }, { u"label"_s, category.name } });
    return out;
}

QString SupplierFormPageState::initial() const
{
    // Trimmed first so that leading spaces don't become the initial: "  acme" gives "A". A blank
    // name gives "F".
    const QString source = m_company.trimmed();
    return source.isEmpty() ? u"F"_s : source.left(1).toUpper();
}

QString SupplierFormPageState::pictureUrl() const
{
    if (!m_supplier)
        return {};
    // The logo wins over the icon, but an empty logo string counts as missing; without that test
    // it would hide a usable icon.
    const std::optional<QString> picture = m_supplier->displayLogo && !m_supplier->displayLogo->isEmpty() ? m_supplier->displayLogo : m_supplier->displayIcon;
    return ImageUrls::resolve(picture).value_or(QString());
}

// ---- loading ------------------------------------------------------------------------------------

QCoro::Task<std::function<void()>> SupplierFormPageState::fetchRecord(Repositories& repositories)
{
    // Left empty for a new supplier, for which no request is made. The returned function is needed
    // even then, because showSupplier() sets the default country.
    std::optional<Supplier> supplier;
    if (partyId())
        supplier = co_await repositories.suppliers.show(*partyId());
    // No member is written before this function is called, so the form keeps its state while the
    // request is under way. The supplier is captured by value, since the local variable ends with
    // the coroutine.
    co_return [this, supplier] { showSupplier(supplier); };
}

void SupplierFormPageState::showSupplier(const std::optional<Supplier>& supplier)
{
    m_supplier = supplier;
    // Belgium is the default for a new supplier and also for an existing one without a country;
    // payload() would then send that id. The reference lists must be loaded before this line, as
    // belgiumId() reads them.
    m_countryId = supplier && supplier->countryId ? supplier->countryId : m_refs.belgiumId();
    if (supplier) {
        fill(*supplier);
        showTags(supplier->raw, supplier->id);
    }
}

void SupplierFormPageState::fill(const Supplier& supplier)
{
    // Missing values become empty strings, so a field never keeps the text of a previously shown
    // record.
    m_iban = supplier.iban.value_or(QString());
    m_bic = supplier.bic.value_or(QString());
    m_website = supplier.website.value_or(QString());
    m_address = supplier.address.value_or(QString());
    m_postalCode = supplier.postalCode.value_or(QString());
    m_city = supplier.city.value_or(QString());
    m_phone = supplier.phone.value_or(QString());
    m_contactPerson = supplier.contactPersonne.value_or(QString());
    m_supplierCode = supplier.supplierCode.value_or(QString());
    // The country code of the supplier, if there is one, is handed over as a fallback for finding
    // the country of the phone number. m_phone has to be filled before the next statement, which
    // reads it.
    const std::optional<QString> fallback = supplier.country && !supplier.country->code.isEmpty() ? std::optional(supplier.country->code) : std::nullopt;
    m_phoneCountry = ::phoneCountry(m_phone, fallback);
    m_paymentTypeId = supplier.defaultPaymentTypeId;
    m_purchaseCategoryId = supplier.defaultPurchaseCategoryId;
    m_archived = supplier.isArchived;
    m_peppolEnabled = supplier.peppolEnabled;
    m_peppolIdentifier = peppolOf(supplier);
    // Through the setters: the VIES lookup and the duplicate search follow the filled texts.
    setVatNumber(supplier.vatNumber.value_or(QString()));
    setCompany(supplier.company);
    setEmail(supplier.email.value_or(QString()));
}

std::optional<QString> SupplierFormPageState::peppolOf(const Supplier& supplier)
{
    const QString scheme = supplier.peppolScheme.value_or(QString());
    const QString identifier = supplier.peppolIdentifier.value_or(QString());
    // Both parts are needed: scheme "0208" and identifier "0123" give "0208:0123", while either
    // one alone gives nothing rather than a half address such as "0208:".
    if (scheme.isEmpty() || identifier.isEmpty())
        return std::nullopt;
    return scheme + u':' + identifier;
}

// ---- VIES ----------------------------------------------------------------------------------------

bool SupplierFormPageState::applyValidVies(const QString& code, bool companyFilled)
{
    // Only the country is added here; the flag is passed back as it came.
    selectCountry(code);
    return companyFilled;
}

// ---- save ----------------------------------------------------------------------------------------

QJsonObject SupplierFormPageState::payload() const
{
    // Undefined means absent and differs from JSON null, which is a value: a QJsonObject doesn't
    // keep a key inserted with Undefined.
    const QJsonValue none = QJsonValue::Undefined;
    const auto idOrNone = [&none](const std::optional<qint64>& id) { return id ? QJsonValue(*id) : none; };
    const QString vat = m_vatNumber.trimmed().toUpper();
    // The text is trimmed and uppercased before the comparison, so " be " counts as the bare
    // prefix and gives no number, while "be0123" is passed on as "BE0123". The result serves two
    // keys below, which therefore can't differ.
    const QJsonValue vatValue = vat == u"BE" ? none : QJsonValue(vat);
    const QString code = m_supplierCode.trimmed();
    const QString contact = m_contactPerson.trimmed();
    // Mirrors what fill() loads. A new editable field belongs in both, otherwise an update would
    // send a value that was never read from the record. The contact person goes out under two keys
    // with one value, and a blank supplier code is passed as absent.
    return bodyOf({
        { u"company"_s, m_company.trimmed() },
        { u"vat_number"_s, vatValue },
        { u"company_identification"_s, vatValue },
        { u"iban"_s, m_iban.trimmed() },
        { u"bic"_s, m_bic.trimmed() },
        { u"website"_s, m_website.trimmed() },
        { u"address"_s, m_address.trimmed() },
        { u"postal_code"_s, m_postalCode.trimmed() },
        { u"city"_s, m_city.trimmed() },
        { u"country_id"_s, idOrNone(m_countryId) },
        { u"phone"_s, m_phone.trimmed() },
        { u"email"_s, m_email.trimmed() },
        { u"contact_personne"_s, contact },
        { u"contact_person"_s, contact },
        { u"supplier_code"_s, code.isEmpty() ? none : QJsonValue(code) },
        { u"default_payment_type_id"_s, idOrNone(m_paymentTypeId) },
        { u"default_purchase_category_id"_s, idOrNone(m_purchaseCategoryId) },
        { u"is_archived"_s, m_archived },
        { u"peppol_enabled"_s, m_peppolEnabled },
    });
}

QCoro::Task<ApiAck> SupplierFormPageState::sendRecord(Repositories& repositories, const QJsonObject& body)
{
    // Not a coroutine itself: it hands on the task of the repository. partyId() is dereferenced
    // only in the branch where it is set.
    return partyId() ? repositories.suppliers.update(*partyId(), body) : repositories.suppliers.create(body);
}

std::optional<QString> SupplierFormPageState::missingNameMessage() const
{
    // A name made only of spaces counts as missing, in line with the trimmed name that payload()
    // sends. No value means the form may go on.
    if (!m_company.trimmed().isEmpty())
        return std::nullopt;
    return zvTr(u"Le nom de l'entreprise est obligatoire."_s);
}

PartyFormState::SaveTexts SupplierFormPageState::saveTexts() const
{
    // The texts are matched by position: existing VAT number, similar supplier, created, updated.
    // All are strings, so a swapped pair would still compile and show the wrong message.
    return { zvTr(u"Un fournisseur avec ce numéro de TVA existe déjà."_s),
        zvTr(u"Un fournisseur similaire existe déjà : confirmez avec « Créer quand même »."_s), zvTr(u"Fournisseur créé avec succès."_s),
        zvTr(u"Fournisseur mis à jour."_s) };
}

#include "moc_supplier_form_state.cpp"
