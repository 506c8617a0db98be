#include "customer_form_state.h"

#include "app/demo/demo_controller.h"
#include "app/services/service_holders.h"
#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/models/product.h"
#include "data/repositories/repositories.h"
#include "shared/contacts_format.h"
#include "shared/contacts_nav.h"
#include "shared/vies_result.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

QString customerFormIdPath(std::optional<qint64> id)
{
    return id ? u"/customers/"_s + QString::number(*id) : u"/customers"_s;
}

QVariant customerFormOptional(const std::optional<qint64>& value)
{
    return value ? QVariant(*value) : QVariant();
}

std::optional<qint64> customerFormIdOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok ? std::optional(id) : std::nullopt;
}

} // namespace

CustomerFormPageState::CustomerFormPageState(QObject* parent)
    : QObject(parent)
    , m_emails(new ContactEntriesModel(this))
    , m_phones(new ContactEntriesModel(this))
    , m_demoHandle(new PartyFormDemoHandle(this))
    , m_tags(new TagSelection(this))
{
    m_emails->reset({ ContactEntry { QString(), true } });
    m_phones->reset({ ContactEntry { QString(), false } });
    m_firstEmailUid = m_emails->at(0).uid;
    // Only the row that was first when the form opened feeds the duplicate search (with the text of the row first now).
    connect(m_emails, &ContactEntriesModel::textChanged, this, [this](int uid) {
        if (uid == m_firstEmailUid)
            scheduleDup();
    });
    m_viesTimer.setSingleShot(true);
    m_viesTimer.setInterval(kViesDelayMs);
    connect(&m_viesTimer, &QTimer::timeout, this, &CustomerFormPageState::checkVies);

    m_demoHandle->setVatSlot = [this](const QString& text) { setVatNumber(text); };
    m_demoHandle->checkViesSlot = [this] { return doCheckVies(); };
    m_demoHandle->viesStatusSlot = [this] { return m_viesState; };
    m_demoHandle->companyNameSlot = [this] { return m_company; };
    m_demoHandle->setCompanyNameSlot = [this](const QString& text) { setCompany(text); };
    m_demoHandle->setIndividualSlot = [this](bool on) { setIndividual(on); };
    m_demoHandle->confirmDuplicateSlot = [this] { dup()->confirm(); };
    m_demoHandle->saveSlot = [this] { return doSave(); };
}

CustomerFormPageState::~CustomerFormPageState()
{
    dispose();
}

// ---- inputs --------------------------------------------------------------------------------------

void CustomerFormPageState::setRepositoriesHolder(RepositoriesHolder* holder)
{
    if (holder == m_repositoriesHolder)
        return;
    m_repositoriesHolder = holder;
    m_repositories = holder ? &holder->repositories() : nullptr;
    Q_EMIT inputsChanged();
}

void CustomerFormPageState::setRepositories(Repositories* repositories)
{
    m_repositories = repositories;
    Q_EMIT inputsChanged();
}

void CustomerFormPageState::setSession(AppSession* session)
{
    if (session == m_session)
        return;
    m_session = session;
    Q_EMIT inputsChanged();
}

QObject* CustomerFormPageState::demoController() const
{
    return m_demoController;
}

void CustomerFormPageState::setDemoController(QObject* controller)
{
    auto* demo = qobject_cast<DemoController*>(controller);
    if (demo == m_demoController)
        return;
    m_demoController = demo;
    reregisterHandle();
    Q_EMIT inputsChanged();
}

void CustomerFormPageState::setCustomerId(qint64 id)
{
    const std::optional<qint64> value = id > 0 ? std::optional(id) : std::nullopt;
    if (value == m_customerId)
        return;
    m_customerId = value;
    Q_EMIT inputsChanged();
}

void CustomerFormPageState::reregisterHandle()
{
    m_registration.update(m_demoHandle, m_demoController, m_started && !m_disposed);
}

// ---- fields --------------------------------------------------------------------------------------

void CustomerFormPageState::setText(QString& member, const QString& text)
{
    if (member == text)
        return;
    member = text;
    Q_EMIT changed();
}

void CustomerFormPageState::setFlag(bool& member, bool on)
{
    if (member == on)
        return;
    member = on;
    Q_EMIT changed();
}

void CustomerFormPageState::setFirstName(const QString& text)
{
    setText(m_firstName, text);
}

void CustomerFormPageState::setLastName(const QString& text)
{
    setText(m_lastName, text);
}

void CustomerFormPageState::setCompany(const QString& text)
{
    if (m_company == text)
        return;
    setText(m_company, text);
    scheduleDup();
}

void CustomerFormPageState::setVatNumber(const QString& text)
{
    if (m_vatNumber == text)
        return;
    setText(m_vatNumber, text);
    scheduleVies();
    scheduleDup();
}

void CustomerFormPageState::setStreet(const QString& text)
{
    setText(m_street, text);
}

void CustomerFormPageState::setPostalCode(const QString& text)
{
    setText(m_postalCode, text);
}

void CustomerFormPageState::setCity(const QString& text)
{
    setText(m_city, text);
}

void CustomerFormPageState::setBirthDate(const QString& text)
{
    setText(m_birthDate, text);
}

void CustomerFormPageState::setVatExemptionMention(const QString& text)
{
    setText(m_vatExemptionMention, text);
}

void CustomerFormPageState::setCustomerCode(const QString& text)
{
    setText(m_customerCode, text);
}

void CustomerFormPageState::setIndividual(bool individual)
{
    setFlag(m_individual, individual);
}

void CustomerFormPageState::setNotifyEmail(bool on)
{
    setFlag(m_notifyEmail, on);
}

void CustomerFormPageState::setNotifySms(bool on)
{
    setFlag(m_notifySms, on);
}

void CustomerFormPageState::setBirthdayDiscount(bool on)
{
    setFlag(m_birthdayDiscount, on);
}

void CustomerFormPageState::setArchived(bool on)
{
    setFlag(m_archived, on);
}

void CustomerFormPageState::setIntracom(bool on)
{
    setFlag(m_intracom, on);
}

QVariant CustomerFormPageState::countryIdValue() const
{
    return customerFormOptional(m_countryId);
}

void CustomerFormPageState::setCountryIdValue(const QVariant& value)
{
    const std::optional<qint64> id = customerFormIdOf(value);
    if (id == m_countryId)
        return;
    m_countryId = id;
    Q_EMIT changed();
}

QVariant CustomerFormPageState::languageIdValue() const
{
    return customerFormOptional(m_languageId);
}

void CustomerFormPageState::setLanguageIdValue(const QVariant& value)
{
    const std::optional<qint64> id = customerFormIdOf(value);
    if (id == m_languageId)
        return;
    m_languageId = id;
    Q_EMIT changed();
}

QVariant CustomerFormPageState::vatReasonIdValue() const
{
    return customerFormOptional(m_vatReasonId);
}

void CustomerFormPageState::setVatReasonIdValue(const QVariant& value)
{
    const std::optional<qint64> id = customerFormIdOf(value);
    if (id == m_vatReasonId)
        return;
    m_vatReasonId = id;
    Q_EMIT changed();
}

DuplicateCheckController* CustomerFormPageState::dup()
{
    if (!m_dup && m_repositories) {
        m_dup = new DuplicateCheckController(std::make_unique<DuplicatePartyGuard>(*m_repositories), PartyKind::customer, m_customerId, this);
        connect(m_dup, &DuplicateCheckController::changed, this, &CustomerFormPageState::changed);
        Q_EMIT inputsChanged();
    }
    return m_dup;
}

QVariantList CustomerFormPageState::countries() const
{
    QVariantList out;
    for (const Country& country : m_refs.countries)
        out.append(QVariant::fromValue(country));
    return out;
}

QVariantList CustomerFormPageState::languageOptions() const
{
    QVariantList out;
    for (const Language& language : m_refs.languages) {
        const QString code = language.code.toLower();
        out.append(QVariantMap { { u"value"_s, language.id }, { u"label"_s, language.name }, { u"flag"_s, code == u"en" ? u"gb"_s : code } });
    }
    return out;
}

QVariantList CustomerFormPageState::vatReasonOptions() const
{
    QVariantList out;
    for (const VatReason& reason : m_refs.vatReasons)
        out.append(QVariantMap { { u"value"_s, reason.id }, { u"label"_s, reason.label }, { u"description"_s, reason.description.value_or(QString()) } });
    return out;
}

QString CustomerFormPageState::initial() const
{
    const QString source = (m_individual ? m_firstName : m_company).trimmed();
    return source.isEmpty() ? u"C"_s : source.left(1).toUpper();
}

QString CustomerFormPageState::pictureUrl() const
{
    if (!m_customer)
        return {};
    const std::optional<QString> picture = m_customer->resolvedLogo && !m_customer->resolvedLogo->isEmpty() ? m_customer->resolvedLogo : m_customer->avatarUrl;
    return ImageUrls::resolve(picture).value_or(QString());
}

bool CustomerFormPageState::saveEnabled() const
{
    return !m_loading && !(m_dup && m_dup->blocks());
}

// ---- contact rows --------------------------------------------------------------------------------

void CustomerFormPageState::addEmail()
{
    m_emails->append();
}

void CustomerFormPageState::addPhone()
{
    m_phones->append();
}

void CustomerFormPageState::setEmailText(int index, const QString& text)
{
    m_emails->setText(index, text);
}

void CustomerFormPageState::setPhoneText(int index, const QString& text)
{
    m_phones->setText(index, text);
}

void CustomerFormPageState::setEmailNotify(int index, bool on)
{
    m_emails->setNotify(index, on);
    if (index == 0)
        setNotifyEmail(on);
}

void CustomerFormPageState::setPhoneNotify(int index, bool on)
{
    m_phones->setNotify(index, on);
    if (index == 0)
        setNotifySms(on);
}

void CustomerFormPageState::setPhoneCountry(int index, const QString& country)
{
    m_phones->setCountry(index, country);
}

void CustomerFormPageState::makeEmailDefault(int index)
{
    m_emails->makeDefault(index);
    scheduleDup();
}

void CustomerFormPageState::makePhoneDefault(int index)
{
    m_phones->makeDefault(index);
}

void CustomerFormPageState::removeEmail(int index)
{
    m_emails->removeOrClear(index);
    scheduleDup();
}

void CustomerFormPageState::removePhone(int index)
{
    m_phones->removeOrClear(index);
}

QDate CustomerFormPageState::pickerDate() const
{
    const QDate stored = QDate::fromString(m_birthDate.trimmed(), u"yyyy-MM-dd"_s);
    if (stored.isValid())
        return stored;
    return m_today.value_or(QDate::currentDate()).addYears(-30);
}

void CustomerFormPageState::pickBirthDate(const QDate& date)
{
    if (date.isValid())
        setBirthDate(date.toString(u"yyyy-MM-dd"_s));
}

// ---- opening and loading -------------------------------------------------------------------------

void CustomerFormPageState::start()
{
    if (m_started || m_disposed)
        return;
    m_started = true;
    (void)dup();
    reregisterHandle();
    load();
}

void CustomerFormPageState::load()
{
    doLoad();
}

QCoro::Task<> CustomerFormPageState::doLoad()
{
    QPointer<CustomerFormPageState> self(this);
    if (!m_repositories || m_disposed)
        co_return;
    const int generation = ++m_loadGeneration;
    m_loading = true;
    m_loadError.reset();
    Q_EMIT changed();
    try {
        Repositories& repositories = *m_repositories;
        PartyFormRefs refs = co_await PartyFormRefs::load(repositories);
        if (!self || m_disposed || generation != m_loadGeneration)
            co_return;
        std::optional<Customer> customer;
        if (m_customerId) {
            customer = co_await repositories.customers.show(*m_customerId);
            if (!self || m_disposed || generation != m_loadGeneration)
                co_return;
        }
        m_refs = std::move(refs);
        m_customer = customer;
        m_countryId = customer && customer->countryId ? customer->countryId : m_refs.belgiumId();
        m_languageId = customer ? customer->languageId : std::nullopt;
        if (!m_languageId) {
            for (const Language& language : m_refs.languages) {
                if (language.code.compare(u"fr"_s, Qt::CaseInsensitive) == 0) {
                    m_languageId = language.id;
                    break;
                }
            }
        }
        m_vatReasonId = customer ? customer->vatReasonId : std::nullopt;
        if (!m_vatReasonId && !m_refs.vatReasons.isEmpty())
            m_vatReasonId = m_refs.vatReasons.first().id;
        if (customer) {
            fill(*customer);
            m_tags->reset(Tag::ofRaw(customer->raw));
            m_tags->loadFrom(&repositories.tags, TaggableType::customer, customer->id);
        }
        m_loading = false;
        Q_EMIT refsChanged();
        Q_EMIT changed();
    } catch (const std::exception& failure) {
        if (self && !m_disposed && generation == m_loadGeneration)
            handleFailure(failure, true);
    }
}

void CustomerFormPageState::fill(const Customer& customer)
{
    m_firstName = customer.firstName.value_or(QString());
    m_lastName = customer.lastName.value_or(QString());
    m_street = customer.address.value_or(QString());
    m_postalCode = customer.postalCode.value_or(QString());
    m_city = customer.city.value_or(QString());
    m_customerCode = customer.customerCode.value_or(QString());
    m_vatExemptionMention = customer.vatExemptionMention.value_or(QString());
    m_birthDate = customer.birthdate ? customer.birthdate->date().toString(u"yyyy-MM-dd"_s) : QString();
    m_individual = customer.isIndividual;
    m_archived = customer.isArchived;
    m_intracom = customer.isIntracom;
    m_notifyEmail = asBool(customer.raw.value(u"notify_email"_s));
    m_notifySms = asBool(customer.raw.value(u"notify_sms"_s));
    // Through the setters: the VIES lookup and the duplicate search follow the filled texts.
    setCompany(customer.company.value_or(QString()));
    setVatNumber(customer.companyIdentification.value_or(QString()));
    m_emails->setText(0, customer.defaultEmail.value_or(QString()));
    m_emails->setNotify(0, true);

    const QString phone = customer.defaultPhone.value_or(QString());
    const std::optional<QString> fallback = customer.country && !customer.country->code.isEmpty() ? std::optional(customer.country->code) : std::nullopt;
    m_phones->setText(0, phone);
    m_phones->setCountry(0, phoneCountry(phone, fallback));
    m_phones->setNotify(0, m_notifySms);
    const QString mobile = customer.mobile.value_or(QString());
    if (!mobile.isEmpty() && mobile != phone)
        m_phones->append(ContactEntry { mobile, false, phoneCountry(mobile) });
    m_peppolIdentifier = peppolOf(customer);
}

std::optional<QString> CustomerFormPageState::peppolOf(const Customer& customer)
{
    const auto pick
        = [](const std::optional<QString>& own, const std::optional<QString>& block) { return own && !own->isEmpty() ? *own : block.value_or(QString()); };
    const QString scheme = pick(customer.peppolScheme, customer.peppol.scheme);
    const QString identifier = pick(customer.peppolIdentifier, customer.peppol.identifier);
    if (scheme.isEmpty() || identifier.isEmpty())
        return std::nullopt;
    return scheme + u':' + identifier;
}

void CustomerFormPageState::handleFailure(const std::exception& failure, bool load)
{
    const auto* api = dynamic_cast<const ApiException*>(&failure);
    if (api && api->statusCode() == 401) {
        // The router shows the sign-in page; the form stays as it is meanwhile.
        if (m_session)
            m_session->expire();
        return;
    }
    if (load) {
        m_loadError = api ? api->message() : zvTr(u"Connexion impossible. Vérifiez votre réseau."_s);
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
        message = zvTr(u"Connexion impossible. Vérifiez votre réseau."_s);
    ZvToasts::instance()->show(message, ZvToasts::Error);
}

// ---- VIES ----------------------------------------------------------------------------------------

QString CustomerFormPageState::cleanVat(const QString& text)
{
    static const QRegularExpression blanksAndDots(u"[\\s.]"_s);
    return QString(text).remove(blanksAndDots);
}

bool CustomerFormPageState::isIntracomCode(const QString& code)
{
    // The member states; Greece's VAT numbers carry "EL", not its country code "GR".
    static const QStringList members { u"AT"_s, u"BE"_s, u"BG"_s, u"HR"_s, u"CY"_s, u"CZ"_s, u"DK"_s, u"EE"_s, u"FI"_s, u"FR"_s, u"DE"_s, u"GR"_s, u"EL"_s,
        u"HU"_s, u"IE"_s, u"IT"_s, u"LV"_s, u"LT"_s, u"LU"_s, u"MT"_s, u"NL"_s, u"PL"_s, u"PT"_s, u"RO"_s, u"SK"_s, u"SI"_s, u"ES"_s, u"SE"_s };
    return !code.isEmpty() && code != u"BE" && members.contains(code);
}

void CustomerFormPageState::scheduleVies()
{
    m_viesTimer.stop();
    if (cleanVat(m_vatNumber).size() >= 9) {
        if (!m_disposed)
            m_viesTimer.start();
        return;
    }
    if (m_viesState != u"idle") {
        m_viesState = u"idle"_s;
        Q_EMIT changed();
    }
}

void CustomerFormPageState::checkVies()
{
    doCheckVies();
}

QCoro::Task<> CustomerFormPageState::doCheckVies()
{
    QPointer<CustomerFormPageState> self(this);
    const QString vat = cleanVat(m_vatNumber).toUpper();
    if (vat.size() < 9 || !m_repositories || m_disposed)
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
        m_viesDetail = result.name;
        if (result.valid) {
            if (m_company.trimmed().isEmpty() && result.name)
                m_company = *result.name;
            if (m_street.trimmed().isEmpty() && result.street)
                m_street = *result.street;
            if (m_postalCode.trimmed().isEmpty() && result.postcode)
                m_postalCode = *result.postcode;
            if (m_city.trimmed().isEmpty() && result.city)
                m_city = *result.city;
            const QString code = (result.countryCode.isEmpty() ? vatCountry(vat) : result.countryCode).toUpper();
            // The reference countries know Greece as "GR".
            const QString countryCode = code == u"EL" ? u"GR"_s : code;
            for (const Country& country : std::as_const(m_refs.countries)) {
                if (country.code == countryCode) {
                    m_countryId = country.id;
                    break;
                }
            }
            m_intracom = isIntracomCode(code);
            m_individual = false;
        }
        Q_EMIT changed();
        if (result.valid)
            scheduleDup();
    } catch (...) {
        if (current()) {
            m_viesState = u"error"_s;
            Q_EMIT changed();
        }
    }
}

// ---- duplicates ----------------------------------------------------------------------------------

void CustomerFormPageState::scheduleDup()
{
    if (m_disposed)
        return;
    if (DuplicateCheckController* controller = dup())
        controller->schedule(m_emails->count() ? m_emails->at(0).text : QString(), m_company, m_vatNumber);
}

// ---- Peppol --------------------------------------------------------------------------------------

void CustomerFormPageState::verifyPeppol()
{
    doVerifyPeppol();
}

QCoro::Task<> CustomerFormPageState::doVerifyPeppol()
{
    QPointer<CustomerFormPageState> self(this);
    if (!m_customer || !m_repositories || m_disposed || m_peppolSearching)
        co_return;
    m_peppolSearching = true;
    Q_EMIT changed();
    try {
        const Customer customer = co_await m_repositories->customers.verifyPeppol(m_customer->id);
        if (!self || m_disposed)
            co_return;
        m_peppolIdentifier = peppolOf(customer);
        if (!m_peppolIdentifier)
            ZvToasts::instance()->show(zvTr(u"Aucun identifiant Peppol trouvé."_s), ZvToasts::Warning);
    } catch (const ApiException& failure) {
        if (self && !m_disposed) {
            if (failure.statusCode() == 401 && m_session)
                m_session->expire();
            else
                ZvToasts::instance()->show(failure.message(), ZvToasts::Error);
        }
    } catch (...) {
        // Not reported: the identifier stays as it was.
    }
    if (self && !m_disposed) {
        m_peppolSearching = false;
        Q_EMIT changed();
    }
}

// ---- save ----------------------------------------------------------------------------------------

QJsonObject CustomerFormPageState::payload() const
{
    const QStringList emails = m_emails->filledTexts();
    const QStringList phones = m_phones->filledTexts();
    const QJsonValue none = QJsonValue::Undefined;
    const auto textOrNone = [&none](const QString& text) { return text.isEmpty() ? none : QJsonValue(text); };
    const auto idOrNone = [&none](const std::optional<qint64>& id) { return id ? QJsonValue(*id) : none; };
    const QList<std::pair<QString, QJsonValue>> entries {
        { u"first_name"_s, m_firstName.trimmed() },
        { u"last_name"_s, m_lastName.trimmed() },
        { u"company"_s, m_individual ? QString() : m_company.trimmed() },
        { u"company_identification"_s, m_individual ? QString() : m_vatNumber.trimmed() },
        { u"email"_s, emails.isEmpty() ? none : QJsonValue(emails.first()) },
        { u"default_email"_s, emails.isEmpty() ? none : QJsonValue(emails.first()) },
        { u"emails"_s, emails.size() >= 2 ? QJsonValue(QJsonArray::fromStringList(emails)) : none },
        { u"phone"_s, phones.isEmpty() ? none : QJsonValue(phones.first()) },
        { u"default_phone"_s, phones.isEmpty() ? none : QJsonValue(phones.first()) },
        { u"mobile"_s, phones.size() >= 2 ? QJsonValue(phones.at(1)) : none },
        { u"address"_s, m_street.trimmed() },
        { u"postal_code"_s, m_postalCode.trimmed() },
        { u"city"_s, m_city.trimmed() },
        { u"country_id"_s, idOrNone(m_countryId) },
        { u"language_id"_s, idOrNone(m_languageId) },
        { u"customer_code"_s, textOrNone(m_customerCode.trimmed()) },
        { u"is_individual"_s, m_individual },
        { u"is_intracom"_s, m_intracom },
        { u"is_archived"_s, m_archived },
        { u"vat_reason_id"_s, idOrNone(m_vatReasonId) },
        { u"vat_exemption_mention"_s, textOrNone(m_vatExemptionMention.trimmed()) },
        { u"birthdate"_s, textOrNone(m_birthDate.trimmed()) },
        { u"birthday_discount"_s, m_birthdayDiscount },
        { u"notify_email"_s, m_notifyEmail },
        { u"notify_sms"_s, m_notifySms },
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

void CustomerFormPageState::save()
{
    [](CustomerFormPageState* state) -> QCoro::Task<> { (void)co_await state->doSave(); }(this);
}

QCoro::Task<std::optional<qint64>> CustomerFormPageState::doSave()
{
    QPointer<CustomerFormPageState> self(this);
    if (!m_repositories || m_disposed || m_saving || m_loading)
        co_return std::nullopt;
    const QString name = (m_individual ? m_firstName + u' ' + m_lastName : m_company).trimmed();
    if (name.isEmpty() && QString(m_firstName + m_lastName).trimmed().isEmpty()) {
        ZvToasts::instance()->show(
            m_individual ? zvTr(u"Indiquez le prénom ou le nom du client."_s) : zvTr(u"Indiquez le nom de la société ou du contact."_s), ZvToasts::Warning);
        co_return std::nullopt;
    }
    DuplicateCheckController* controller = dup();
    const DuplicateCheck check = co_await controller->checkNow();
    if (!self || m_disposed)
        co_return std::nullopt;
    if (check.blocks()) {
        ZvToasts::instance()->show(zvTr(u"Un client avec ce numéro de TVA existe déjà."_s), ZvToasts::Error);
        co_return std::nullopt;
    }
    if (controller->needsConfirmation()) {
        ZvToasts::instance()->show(zvTr(u"Un client similaire existe déjà : confirmez avec « Créer quand même »."_s), ZvToasts::Warning);
        co_return std::nullopt;
    }
    m_saving = true;
    Q_EMIT changed();
    const QJsonObject body = payload();
    const bool creating = !m_customerId;
    try {
        Repositories& repositories = *m_repositories;
        const ApiAck ack = creating ? co_await repositories.customers.create(body) : co_await repositories.customers.update(*m_customerId, body);
        if (!self || m_disposed)
            co_return std::nullopt;
        if (!ack.success) {
            m_saving = false;
            Q_EMIT changed();
            ZvToasts::instance()->show(ack.message.isEmpty() ? zvTr(u"Enregistrement refusé."_s) : ack.message, ZvToasts::Error);
            co_return std::nullopt;
        }
        const std::optional<qint64> id = ack.id() ? ack.id() : m_customerId;
        // The tags go once the customer exists; their failure (reported by the selection) does not undo the save.
        if (id) {
            (void)co_await m_tags->save(&repositories.tags, TaggableType::customer, *id);
            if (!self || m_disposed)
                co_return id;
        }
        // Saving stays on: the page is leaving.
        ZvToasts::instance()->show(creating ? zvTr(u"Client créé avec succès."_s) : zvTr(u"Client mis à jour."_s), ZvToasts::Success);
        ContactsNav::go(customerFormIdPath(id));
        co_return id;
    } catch (const std::exception& failure) {
        if (self && !m_disposed)
            handleFailure(failure, false);
    }
    co_return std::nullopt;
}

void CustomerFormPageState::back()
{
    ContactsNav::back(customerFormIdPath(m_customerId));
}

void CustomerFormPageState::dispose()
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

#include "moc_customer_form_state.cpp"
