#include "supplier_form_state.h"

#include "app/demo/demo_controller.h"
#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "data/models/product.h"
#include "data/models/tag.h"
#include "data/repositories/repositories.h"
#include "features/customers/shared/contacts_format.h"
#include "features/customers/shared/contacts_nav.h"
#include "features/customers/shared/vies_result.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
namespace SupplierForm {

QString idPath(std::optional<qint64> id)
{
    return id ? u"/suppliers/"_s + QString::number(*id) : u"/suppliers"_s;
}

QVariant optionalValue(const std::optional<qint64>& value)
{
    return value ? QVariant(*value) : QVariant();
}

std::optional<qint64> idOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok ? std::optional(id) : std::nullopt;
}

QString connectionMessage()
{
    return zvTr(u"Connexion impossible. Vérifiez votre réseau."_s);
}

} // namespace SupplierForm
} // namespace

SupplierFormPageState::SupplierFormPageState(QObject* parent)
    : QObject(parent)
    , m_demoHandle(new PartyFormDemoHandle(this))
    , m_tags(new TagSelection(this))
{
    m_viesTimer.setSingleShot(true);
    m_viesTimer.setInterval(kViesDelayMs);
    connect(&m_viesTimer, &QTimer::timeout, this, &SupplierFormPageState::checkVies);

    m_demoHandle->setVatSlot = [this](const QString& text) { setVatNumber(text); };
    m_demoHandle->checkViesSlot = [this] { return doCheckVies(); };
    m_demoHandle->viesStatusSlot = [this] { return m_viesState; };
    m_demoHandle->companyNameSlot = [this] { return m_company; };
    m_demoHandle->setCompanyNameSlot = [this](const QString& text) { setCompany(text); };
    m_demoHandle->setIbanSlot = [this](const QString& text) { setIban(text); };
    m_demoHandle->confirmDuplicateSlot = [this] {
        if (DuplicateCheckController* controller = dup())
            controller->confirm();
    };
    m_demoHandle->saveSlot = [this] { return doSave(); };
}

SupplierFormPageState::~SupplierFormPageState()
{
    dispose();
}

// ---- inputs --------------------------------------------------------------------------------------

void SupplierFormPageState::setRepositoriesHolder(RepositoriesHolder* holder)
{
    if (holder == m_repositoriesHolder)
        return;
    m_repositoriesHolder = holder;
    m_repositories = holder ? &holder->repositories() : nullptr;
    Q_EMIT inputsChanged();
}

void SupplierFormPageState::setRepositories(Repositories* repositories)
{
    m_repositories = repositories;
    Q_EMIT inputsChanged();
}

void SupplierFormPageState::setSession(AppSession* session)
{
    if (session == m_session)
        return;
    m_session = session;
    Q_EMIT inputsChanged();
}

QObject* SupplierFormPageState::demoController() const
{
    return m_demoController;
}

void SupplierFormPageState::setDemoController(QObject* controller)
{
    auto* demo = qobject_cast<DemoController*>(controller);
    if (demo == m_demoController)
        return;
    m_demoController = demo;
    reregisterHandle();
    Q_EMIT inputsChanged();
}

void SupplierFormPageState::setSupplierId(qint64 id)
{
    const std::optional<qint64> value = id > 0 ? std::optional(id) : std::nullopt;
    if (value == m_supplierId)
        return;
    m_supplierId = value;
    Q_EMIT inputsChanged();
}

void SupplierFormPageState::reregisterHandle()
{
    m_registration.update(m_demoHandle, m_demoController, m_started && !m_disposed);
}

// ---- fields --------------------------------------------------------------------------------------

void SupplierFormPageState::setText(QString& member, const QString& text)
{
    if (member == text)
        return;
    member = text;
    Q_EMIT changed();
}

void SupplierFormPageState::setFlag(bool& member, bool on)
{
    if (member == on)
        return;
    member = on;
    Q_EMIT changed();
}

void SupplierFormPageState::setId(std::optional<qint64>& member, const QVariant& value)
{
    const std::optional<qint64> id = SupplierForm::idOf(value);
    if (id == member)
        return;
    member = id;
    Q_EMIT changed();
}

void SupplierFormPageState::setVatNumber(const QString& text)
{
    if (m_vatNumber == text)
        return;
    setText(m_vatNumber, text);
    scheduleVies();
    scheduleDup();
}

void SupplierFormPageState::setCompany(const QString& text)
{
    if (m_company == text)
        return;
    setText(m_company, text);
    scheduleDup();
}

void SupplierFormPageState::setEmail(const QString& text)
{
    if (m_email == text)
        return;
    setText(m_email, text);
    scheduleDup();
}

void SupplierFormPageState::setIban(const QString& text)
{
    setText(m_iban, text);
}

void SupplierFormPageState::setBic(const QString& text)
{
    setText(m_bic, text);
}

void SupplierFormPageState::setWebsite(const QString& text)
{
    setText(m_website, text);
}

void SupplierFormPageState::setAddress(const QString& text)
{
    setText(m_address, text);
}

void SupplierFormPageState::setPostalCode(const QString& text)
{
    setText(m_postalCode, text);
}

void SupplierFormPageState::setCity(const QString& text)
{
    setText(m_city, text);
}

void SupplierFormPageState::setPhone(const QString& text)
{
    setText(m_phone, text);
}

void SupplierFormPageState::setContactPerson(const QString& text)
{
    setText(m_contactPerson, text);
}

void SupplierFormPageState::setSupplierCode(const QString& text)
{
    setText(m_supplierCode, text);
}

void SupplierFormPageState::setPhoneCountry(const QString& code)
{
    setText(m_phoneCountry, code.toLower());
}

void SupplierFormPageState::setArchived(bool on)
{
    setFlag(m_archived, on);
}

void SupplierFormPageState::setPeppolEnabled(bool on)
{
    setFlag(m_peppolEnabled, on);
}

QVariant SupplierFormPageState::countryIdValue() const
{
    return SupplierForm::optionalValue(m_countryId);
}

QVariant SupplierFormPageState::paymentTypeIdValue() const
{
    return SupplierForm::optionalValue(m_paymentTypeId);
}

QVariant SupplierFormPageState::purchaseCategoryIdValue() const
{
    return SupplierForm::optionalValue(m_purchaseCategoryId);
}

DuplicateCheckController* SupplierFormPageState::dup()
{
    if (!m_dup && m_repositories) {
        m_dup = new DuplicateCheckController(std::make_unique<DuplicatePartyGuard>(*m_repositories), PartyKind::supplier, m_supplierId, this);
        connect(m_dup, &DuplicateCheckController::changed, this, &SupplierFormPageState::changed);
        Q_EMIT inputsChanged();
    }
    return m_dup;
}

QVariantList SupplierFormPageState::countries() const
{
    QVariantList out;
    for (const Country& country : m_refs.countries)
        out.append(QVariant::fromValue(country));
    return out;
}

QVariantList SupplierFormPageState::paymentTypeOptions() const
{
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
    const QString source = m_company.trimmed();
    return source.isEmpty() ? u"F"_s : source.left(1).toUpper();
}

QString SupplierFormPageState::pictureUrl() const
{
    if (!m_supplier)
        return {};
    const std::optional<QString> picture = m_supplier->displayLogo && !m_supplier->displayLogo->isEmpty() ? m_supplier->displayLogo : m_supplier->displayIcon;
    return ImageUrls::resolve(picture).value_or(QString());
}

bool SupplierFormPageState::saveEnabled() const
{
    return !m_loading && !(m_dup && m_dup->blocks());
}

// ---- opening and loading -------------------------------------------------------------------------

void SupplierFormPageState::start()
{
    if (m_started || m_disposed)
        return;
    m_started = true;
    (void)dup();
    reregisterHandle();
    load();
}

void SupplierFormPageState::load()
{
    doLoad();
}

QCoro::Task<> SupplierFormPageState::doLoad()
{
    QPointer<SupplierFormPageState> self(this);
    if (!m_repositories || m_disposed)
        co_return;
    const int generation = ++m_loadGeneration;
    m_loading = true;
    m_loadError.reset();
    Q_EMIT changed();
    try {
        Repositories& repositories = *m_repositories;
        PartyFormRefs refs = co_await PartyFormRefs::load(repositories, true);
        if (!self || m_disposed || generation != m_loadGeneration)
            co_return;
        std::optional<Supplier> supplier;
        if (m_supplierId) {
            supplier = co_await repositories.suppliers.show(*m_supplierId);
            if (!self || m_disposed || generation != m_loadGeneration)
                co_return;
        }
        m_refs = std::move(refs);
        m_supplier = supplier;
        m_countryId = supplier && supplier->countryId ? supplier->countryId : m_refs.belgiumId();
        if (supplier) {
            fill(*supplier);
            m_tags->reset(Tag::ofRaw(supplier->raw));
            (void)m_tags->loadFrom(&repositories.tags, TaggableType::supplier, supplier->id);
        }
        m_loading = false;
        Q_EMIT refsChanged();
        Q_EMIT changed();
    } catch (const std::exception& failure) {
        if (self && !m_disposed && generation == m_loadGeneration)
            handleFailure(failure, true);
    }
}

void SupplierFormPageState::fill(const Supplier& supplier)
{
    m_iban = supplier.iban.value_or(QString());
    m_bic = supplier.bic.value_or(QString());
    m_website = supplier.website.value_or(QString());
    m_address = supplier.address.value_or(QString());
    m_postalCode = supplier.postalCode.value_or(QString());
    m_city = supplier.city.value_or(QString());
    m_phone = supplier.phone.value_or(QString());
    m_contactPerson = supplier.contactPersonne.value_or(QString());
    m_supplierCode = supplier.supplierCode.value_or(QString());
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
    if (scheme.isEmpty() || identifier.isEmpty())
        return std::nullopt;
    return scheme + u':' + identifier;
}

void SupplierFormPageState::handleFailure(const std::exception& failure, bool load)
{
    const auto* api = dynamic_cast<const ApiException*>(&failure);
    if (api && api->statusCode() == 401) {
        // The router shows the sign-in page; the form stays as it is meanwhile.
        if (m_session)
            (void)m_session->expire();
        return;
    }
    if (load) {
        m_loadError = api ? api->message() : SupplierForm::connectionMessage();
        m_loading = false;
        Q_EMIT changed();
        return;
    }
    m_saving = false;
    Q_EMIT changed();
    QString message;
    if (api)
        message = api->message().isEmpty() ? zvTr(u"Erreur serveur ({statusCode})."_s, { { u"statusCode"_s, api->statusCode() } }) : api->message();
    else
        message = SupplierForm::connectionMessage();
    ZvToasts::instance()->show(message, ZvToasts::Error);
}

// ---- VIES ----------------------------------------------------------------------------------------

QString SupplierFormPageState::cleanVat(const QString& text)
{
    static const QRegularExpression blanksAndDots(u"[\\s.]"_s);
    return QString(text).remove(blanksAndDots);
}

void SupplierFormPageState::scheduleVies()
{
    m_viesTimer.stop();
    if (cleanVat(m_vatNumber).size() > 8) {
        if (!m_disposed)
            m_viesTimer.start();
        return;
    }
    // A shorter number also drops the answer of a lookup still under way.
    ++m_viesGeneration;
    if (m_viesState != u"idle") {
        m_viesState = u"idle"_s;
        Q_EMIT changed();
    }
}

void SupplierFormPageState::checkVies()
{
    doCheckVies();
}

QCoro::Task<> SupplierFormPageState::doCheckVies()
{
    QPointer<SupplierFormPageState> self(this);
    const QString vat = cleanVat(m_vatNumber).toUpper();
    if (vat.size() <= 8 || !m_repositories || m_disposed)
        co_return;
    m_viesTimer.stop();
    const int generation = ++m_viesGeneration;
    m_viesState = u"checking"_s;
    Q_EMIT changed();
    // An answer counts only for the latest lookup, and only while the field still holds the number asked.
    const auto current = [&] { return self && !m_disposed && generation == m_viesGeneration && cleanVat(m_vatNumber).toUpper() == vat; };
    try {
        const QJsonObject answer = co_await m_repositories->reference.checkVat(vat);
        if (!current())
            co_return;
        const ViesResult result = ViesResult::fromJson(answer);
        m_viesState = result.valid ? u"valid"_s : u"invalid"_s;
        m_viesName = result.name;
        bool companyFilled = false;
        if (result.valid) {
            if (m_company.trimmed().isEmpty() && result.name && !result.name->isEmpty()) {
                m_company = *result.name;
                companyFilled = true;
            }
            if (m_address.trimmed().isEmpty() && result.street && !result.street->isEmpty())
                m_address = *result.street;
            if (m_postalCode.trimmed().isEmpty() && result.postcode && !result.postcode->isEmpty())
                m_postalCode = *result.postcode;
            if (m_city.trimmed().isEmpty() && result.city && !result.city->isEmpty())
                m_city = *result.city;
            const QString code = (result.countryCode.isEmpty() ? vatCountry(vat) : result.countryCode).toUpper();
            for (const Country& country : std::as_const(m_refs.countries)) {
                if (country.code == code) {
                    m_countryId = country.id;
                    break;
                }
            }
        }
        Q_EMIT changed();
        if (companyFilled)
            scheduleDup();
    } catch (...) {
        if (current()) {
            m_viesState = u"error"_s;
            Q_EMIT changed();
        }
    }
}

// ---- duplicates ----------------------------------------------------------------------------------

void SupplierFormPageState::scheduleDup()
{
    if (m_disposed)
        return;
    if (DuplicateCheckController* controller = dup())
        controller->schedule(m_email, m_company, m_vatNumber);
}

// ---- save ----------------------------------------------------------------------------------------

QJsonObject SupplierFormPageState::payload() const
{
    const QJsonValue none = QJsonValue::Undefined;
    const auto idOrNone = [&none](const std::optional<qint64>& id) { return id ? QJsonValue(*id) : none; };
    const QString vat = m_vatNumber.trimmed().toUpper();
    const QJsonValue vatValue = vat == u"BE" ? none : QJsonValue(vat);
    const QString code = m_supplierCode.trimmed();
    const QString contact = m_contactPerson.trimmed();
    const QList<std::pair<QString, QJsonValue>> entries {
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
    };
    QJsonObject body;
    for (const auto& [key, value] : entries) {
        if (value.isUndefined())
            continue;
        // A create leaves empty texts out; an update sends them, so that the backend clears the field.
        if (!editing() && value.isString() && value.toString().isEmpty())
            continue;
        body.insert(key, value);
    }
    return body;
}

void SupplierFormPageState::save()
{
    [](SupplierFormPageState* state) -> QCoro::Task<> { (void)co_await state->doSave(); }(this);
}

QCoro::Task<std::optional<qint64>> SupplierFormPageState::doSave()
{
    QPointer<SupplierFormPageState> self(this);
    if (!m_repositories || m_disposed || m_saving || m_loading)
        co_return std::nullopt;
    if (m_company.trimmed().isEmpty()) {
        ZvToasts::instance()->show(zvTr(u"Le nom de l'entreprise est obligatoire."_s), ZvToasts::Warning);
        co_return std::nullopt;
    }
    DuplicateCheckController* controller = dup();
    const DuplicateCheck check = co_await controller->checkNow();
    if (!self || m_disposed)
        co_return std::nullopt;
    if (check.blocks()) {
        ZvToasts::instance()->show(zvTr(u"Un fournisseur avec ce numéro de TVA existe déjà."_s), ZvToasts::Error);
        co_return std::nullopt;
    }
    if (controller->needsConfirmation()) {
        ZvToasts::instance()->show(zvTr(u"Un fournisseur similaire existe déjà : confirmez avec « Créer quand même »."_s), ZvToasts::Warning);
        co_return std::nullopt;
    }
    m_saving = true;
    Q_EMIT changed();
    const QJsonObject body = payload();
    const bool creating = !m_supplierId;
    try {
        Repositories& repositories = *m_repositories;
        const ApiAck ack = creating ? co_await repositories.suppliers.create(body) : co_await repositories.suppliers.update(*m_supplierId, body);
        if (!self || m_disposed)
            co_return std::nullopt;
        if (!ack.success) {
            m_saving = false;
            Q_EMIT changed();
            ZvToasts::instance()->show(ack.message.isEmpty() ? zvTr(u"Enregistrement refusé."_s) : ack.message, ZvToasts::Error);
            co_return std::nullopt;
        }
        const std::optional<qint64> id = ack.id() ? ack.id() : m_supplierId;
        // A failed tags save leaves the supplier saved.
        try {
            (void)co_await m_tags->save(&repositories.tags, TaggableType::supplier, id);
        } catch (...) {
        }
        if (!self || m_disposed)
            co_return std::nullopt;
        // Saving stays on: the page is leaving.
        ZvToasts::instance()->show(creating ? zvTr(u"Fournisseur créé avec succès."_s) : zvTr(u"Fournisseur mis à jour."_s), ZvToasts::Success);
        ContactsNav::go(SupplierForm::idPath(id));
        co_return id;
    } catch (const std::exception& failure) {
        if (self && !m_disposed)
            handleFailure(failure, false);
    }
    co_return std::nullopt;
}

void SupplierFormPageState::back()
{
    ContactsNav::back(SupplierForm::idPath(m_supplierId));
}

void SupplierFormPageState::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    m_registration.clear();
    m_demoHandle->clear();
    m_viesTimer.stop();
    if (m_dup)
        m_dup->dispose();
}
