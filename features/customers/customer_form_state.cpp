/*
 * Holds the editable state of one customer, from the loaded record, or the defaults of a new one,
 * to the JSON body that saves it. fetchRecord() reads the record and hands back a function that
 * runs showCustomer(), which picks the country, language and VAT regime before fill() copies the
 * rest. The e-mail and phone rows live in two models whose row 0 is the main contact: it feeds the
 * duplicate search, the page-wide notify flags and the first contact keys of payload(). The VIES
 * answer and the Peppol check change the same members later, so payload() reads whatever they left
 * there.
 */
#include "customer_form_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/models/product.h"
#include "data/repositories/repositories.h"
#include "shared/contacts_format.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

// Both models are children of this object, so Qt deletes them with it.
CustomerFormPageState::CustomerFormPageState(QObject* parent)
    : PartyFormState(PartyKind::customer, handleId, parent)
    , m_emails(new ContactEntriesModel(this))
    , m_phones(new ContactEntriesModel(this))
{
    // Seeds one empty row per model, so that row 0 exists when fill() writes to it without adding
    // one.
    m_emails->reset({ ContactEntry { QString(), true } });
    m_phones->reset({ ContactEntry { QString(), false } });
    // Must follow reset(), which puts in place the row whose uid is kept. The uid stays with that
    // row when rows are reordered, where an index would not.
    m_firstEmailUid = m_emails->at(0).uid;
    // Only the row that was first when the form opened feeds the duplicate search (with the text of the row first now).
    connect(m_emails, &ContactEntriesModel::textChanged, this, [this](int uid) {
        if (uid == m_firstEmailUid)
            scheduleDup();
    });
    // Lets the demo handle switch between private person and company through the same setter the
    // page uses.
    demoHandle()->setIndividualSlot = [this](bool on) { setIndividual(on); };
}

QString CustomerFormPageState::duplicateEmail() const
{
    // An empty model gives an empty text instead of an access past the end.
    return m_emails->count() ? m_emails->at(0).text : QString();
}

QVariantList CustomerFormPageState::languageOptions() const
{
    QVariantList out;
    for (const Language& language : m_refs.languages) {
        const QString code = language.code.toLower();
        // Flags are named by country, languages by language code, and English is the case mapped
        // by hand: "EN" becomes "en", then the flag "gb", while "FR" simply gives "fr".
        out.append(QVariantMap { { u"value"_s, language.id }, { u"label"_s, language.name }, { u"flag"_s, code == u"en" ? u"gb"_s : code } });
    }
    return out;
}

QVariantList CustomerFormPageState::vatReasonOptions() const
{
    QVariantList out;
    // An absent description becomes an empty string, so the view finds the key in each entry.
    for (const VatReason& reason : m_refs.vatReasons)
        out.append(QVariantMap { { u"value"_s, reason.id }, { u"label"_s, reason.label }, { u"description"_s, reason.description.value_or(QString()) } });
    return out;
}

QString CustomerFormPageState::initial() const
{
    // Trimmed before the first letter is taken, so " anna" gives "A" and a text of blanks gives
    // "C". A private person with only a last name also gives "C", as the last name is not looked
    // at.
    const QString source = (m_individual ? m_firstName : m_company).trimmed();
    return source.isEmpty() ? u"C"_s : source.left(1).toUpper();
}

QString CustomerFormPageState::pictureUrl() const
{
    if (!m_customer)
        return {};
    // An empty logo counts as no logo; without that test it would hide an existing avatar.
    const std::optional<QString> picture = m_customer->resolvedLogo && !m_customer->resolvedLogo->isEmpty() ? m_customer->resolvedLogo : m_customer->avatarUrl;
    return ImageUrls::resolve(picture).value_or(QString());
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
    // No duplicate search is started here: the textChanged connection of the constructor does it,
    // and only for the row that was first at opening.
    m_emails->setText(index, text);
}

void CustomerFormPageState::setPhoneText(int index, const QString& text)
{
    m_phones->setText(index, text);
}

void CustomerFormPageState::setEmailNotify(int index, bool on)
{
    m_emails->setNotify(index, on);
    // The row's own flag is not part of payload(), which sends a single notify_email for the
    // customer. Row 0 therefore carries its switch over to the page flag; the other rows change
    // nothing but themselves.
    if (index == 0)
        setNotifyEmail(on);
}

void CustomerFormPageState::setPhoneNotify(int index, bool on)
{
    m_phones->setNotify(index, on);
    // Same rule as for e-mails: row 0 sets the notify_sms value that payload() sends.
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
    // Another address may now be first although no text was edited, so the textChanged connection
    // cannot be relied on to restart the search.
    scheduleDup();
}

void CustomerFormPageState::makePhoneDefault(int index)
{
    m_phones->makeDefault(index);
}

void CustomerFormPageState::removeEmail(int index)
{
    m_emails->removeOrClear(index);
    // Removing row 0 moves another address to the front, and duplicateEmail() then returns a
    // different text; the search has to be asked for explicitly.
    scheduleDup();
}

void CustomerFormPageState::removePhone(int index)
{
    m_phones->removeOrClear(index);
}

QDate CustomerFormPageState::pickerDate() const
{
    // Half-typed text or another date format does not parse and falls through to the default
    // below.
    const QDate stored = QDate::fromString(m_birthDate.trimmed(), u"yyyy-MM-dd"_s);
    if (stored.isValid())
        return stored;
    // A day set through setToday() replaces the system clock. From 29 February, addYears() lands
    // on the 28th when the target year is not a leap year.
    return m_today.value_or(QDate::currentDate()).addYears(-30);
}

void CustomerFormPageState::pickBirthDate(const QDate& date)
{
    // An invalid date is ignored, since its text would be empty and would erase what the field
    // holds.
    if (date.isValid())
        setBirthDate(date.toString(u"yyyy-MM-dd"_s));
}

// ---- loading ------------------------------------------------------------------------------------

QCoro::Task<std::function<void()>> CustomerFormPageState::fetchRecord(Repositories& repositories)
{
    // Stays empty for a new customer: no request is sent, and showCustomer() then sets only the
    // defaults.
    std::optional<Customer> customer;
    if (partyId())
        customer = co_await repositories.customers.show(*partyId());
    // The members are not touched while the request runs. The returned function carries its own
    // copy of the customer and applies it when called.
    co_return [this, customer] { showCustomer(customer); };
}

void CustomerFormPageState::showCustomer(const std::optional<Customer>& customer)
{
    m_customer = customer;
    // Belgium stands in both for a new customer and for a loaded one without a country.
    m_countryId = customer && customer->countryId ? customer->countryId : m_refs.belgiumId();
    m_languageId = customer ? customer->languageId : std::nullopt;
    // French is the default, found by code in either case ("fr" or "FR"). If the reference list
    // has no French, the language stays unset.
    if (!m_languageId) {
        for (const Language& language : m_refs.languages) {
            if (language.code.compare(u"fr"_s, Qt::CaseInsensitive) == 0) {
                m_languageId = language.id;
                break;
            }
        }
    }
    m_vatReasonId = customer ? customer->vatReasonId : std::nullopt;
    // The first regime of the reference list is the default; an empty list leaves the id unset,
    // and the test keeps first() from being called on it.
    if (!m_vatReasonId && !m_refs.vatReasons.isEmpty())
        m_vatReasonId = m_refs.vatReasons.first().id;
    // Comes after the defaults, which read the reference lists. For a new customer the texts,
    // flags and rows stay as they are.
    if (customer) {
        fill(*customer);
        showTags(customer->raw, customer->id);
    }
}

void CustomerFormPageState::fill(const Customer& customer)
{
    // These members are assigned directly, not through their setters. An absent value becomes an
    // empty text, so nothing typed earlier remains in the field.
    m_firstName = customer.firstName.value_or(QString());
    m_lastName = customer.lastName.value_or(QString());
    m_address = customer.address.value_or(QString());
    m_postalCode = customer.postalCode.value_or(QString());
    m_city = customer.city.value_or(QString());
    m_customerCode = customer.customerCode.value_or(QString());
    m_vatExemptionMention = customer.vatExemptionMention.value_or(QString());
    // Same year-month-day form that pickerDate() parses and pickBirthDate() writes; the three must
    // change together.
    m_birthDate = customer.birthdate ? customer.birthdate->date().toString(u"yyyy-MM-dd"_s) : QString();
    m_individual = customer.isIndividual;
    m_archived = customer.isArchived;
    m_intracom = customer.isIntracom;
    // The two notify flags are taken from the raw JSON of the record.
    m_notifyEmail = asBool(customer.raw.value(u"notify_email"_s));
    m_notifySms = asBool(customer.raw.value(u"notify_sms"_s));
    // Through the setters: the VIES lookup and the duplicate search follow the filled texts.
    setCompany(customer.company.value_or(QString()));
    setVatNumber(customer.companyIdentification.value_or(QString()));
    m_emails->setText(0, customer.defaultEmail.value_or(QString()));
    m_emails->setNotify(0, true);

    const QString phone = customer.defaultPhone.value_or(QString());
    // A country with an empty code counts as no country, so phoneCountry() is not handed an empty
    // fallback.
    const std::optional<QString> fallback = customer.country && !customer.country->code.isEmpty() ? std::optional(customer.country->code) : std::nullopt;
    m_phones->setText(0, phone);
    m_phones->setCountry(0, phoneCountry(phone, fallback));
    m_phones->setNotify(0, m_notifySms);
    const QString mobile = customer.mobile.value_or(QString());
    // The mobile gets a second row only when it adds something: if it equals the default phone,
    // one row is enough. payload() relies on the same order, sending the second phone as the
    // mobile.
    if (!mobile.isEmpty() && mobile != phone)
        m_phones->append(ContactEntry { mobile, false, phoneCountry(mobile) });
    m_peppolIdentifier = peppolOf(customer);
}

std::optional<QString> CustomerFormPageState::peppolOf(const Customer& customer)
{
    // Scheme and identifier are chosen independently, and an empty own value yields to the nested
    // block. With an own scheme "" and a block scheme "A", the result is "A"; with identifier "1"
    // the whole becomes "A:1".
    const auto pick
        = [](const std::optional<QString>& own, const std::optional<QString>& block) { return own && !own->isEmpty() ? *own : block.value_or(QString()); };
    const QString scheme = pick(customer.peppolScheme, customer.peppol.scheme);
    const QString identifier = pick(customer.peppolIdentifier, customer.peppol.identifier);
    if (scheme.isEmpty() || identifier.isEmpty())
        return std::nullopt;
    return scheme + u':' + identifier;
}

// ---- VIES ----------------------------------------------------------------------------------------

bool CustomerFormPageState::isIntracomCode(const QString& code)
{
    // The member states; Greece's VAT numbers carry "EL", not its country code "GR".
    static const QStringList members { u"AT"_s, u"BE"_s, u"BG"_s, u"HR"_s, u"CY"_s, u"CZ"_s, u"DK"_s, u"EE"_s, u"FI"_s, u"FR"_s, u"DE"_s, u"GR"_s, u"EL"_s,
        u"HU"_s, u"IE"_s, u"IT"_s, u"LV"_s, u"LT"_s, u"LU"_s, u"MT"_s, u"NL"_s, u"PL"_s, u"PT"_s, u"RO"_s, u"SK"_s, u"SI"_s, u"ES"_s, u"SE"_s };
    // The comparison is case-sensitive and expects upper case: "FR" and "EL" are accepted, while
    // "BE", "fr" and an empty code are not.
    return !code.isEmpty() && code != u"BE" && members.contains(code);
}

bool CustomerFormPageState::applyValidVies(const QString& code, bool /*companyFilled*/)
{
    // The reference countries know Greece as "GR".
    selectCountry(code == u"EL" ? u"GR"_s : code);
    // Set in both directions: a valid "BE" number clears a flag that was on. The code is tested as
    // received, which works for Greece because the list holds "EL" as well as "GR".
    m_intracom = isIntracomCode(code);
    m_individual = false;
    return true;
}

// ---- Peppol --------------------------------------------------------------------------------------

void CustomerFormPageState::verifyPeppol()
{
    // The task is dropped on purpose of the call form: a QCoro task starts at once and runs on
    // without being awaited. Callers that need its end can await doVerifyPeppol() instead.
    doVerifyPeppol();
}

QCoro::Task<> CustomerFormPageState::doVerifyPeppol()
{
    // The check works on a stored record, so a customer not yet created has nothing to verify.
    if (!m_customer || !repositories() || m_disposed)
        co_return;
    // The local pointer and id are what the request lambda copies, so it does not read m_customer
    // when it runs.
    Repositories* repositories = this->repositories();
    const qint64 id = m_customer->id;
    // A 401 ends the session; any other refusal shows the server's message; without an answer the identifier stays as it was.
    const std::optional<Customer> customer = co_await act([=] { return repositories->customers.verifyPeppol(id); }, QString(),
        { .name = u"peppol"_s, .how = PageContext::Report::Quiet, .failed = [this](const std::optional<QString>& message, std::exception_ptr failure) {
             if (message && readApiFailure(failure).status && !m_disposed)
                 toast(*message, ZvToasts::Error);
         } });
    // The form may have been disposed of during the wait, so the flag is tested again before any
    // member changes.
    if (!customer || m_disposed)
        co_return;
    // An answer without an identifier also replaces the old one, which clears it and leads to the
    // warning below.
    m_peppolIdentifier = peppolOf(*customer);
    Q_EMIT changed();
    if (!m_peppolIdentifier)
        toast(zvTr(u"Aucun identifiant Peppol trouvé."_s), ZvToasts::Warning);
}

// ---- save ----------------------------------------------------------------------------------------

QJsonObject CustomerFormPageState::payload() const
{
    const QStringList emails = m_emails->filledTexts();
    const QStringList phones = m_phones->filledTexts();
    // Undefined marks a value as absent, which differs from an empty text. Names, address and city
    // are passed even when empty, whereas the customer code, mention and birth date become
    // undefined.
    const QJsonValue none = QJsonValue::Undefined;
    const auto textOrNone = [&none](const QString& text) { return text.isEmpty() ? none : QJsonValue(text); };
    const auto idOrNone = [&none](const std::optional<qint64>& id) { return id ? QJsonValue(*id) : none; };
    // With one e-mail "a", email and default_email are "a" and the list is undefined; with "a" and
    // "b", emails holds both. Phones "1" and "2" give phone and default_phone "1" and mobile "2".
    // For a private person the company and VAT number go out empty while the members keep their
    // text, so switching back before leaving the form loses nothing.
    const QList<BodyEntry> entries {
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
        { u"address"_s, m_address.trimmed() },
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
    return bodyOf(entries);
}

QCoro::Task<ApiAck> CustomerFormPageState::sendRecord(Repositories& repositories, const QJsonObject& body)
{
    // Not a coroutine itself: the repository's task is returned as it is, and the presence of an
    // id decides between update and create.
    return partyId() ? repositories.customers.update(*partyId(), body) : repositories.customers.create(body);
}

std::optional<QString> CustomerFormPageState::missingNameMessage() const
{
    const QString name = (m_individual ? m_firstName + u' ' + m_lastName : m_company).trimmed();
    // A company may be saved without a company name if a contact is named: an empty company with
    // first name "A" passes. Blanks alone do not count, as both texts are trimmed.
    if (!name.isEmpty() || !QString(m_firstName + m_lastName).trimmed().isEmpty())
        return std::nullopt;
    return m_individual ? zvTr(u"Indiquez le prénom ou le nom du client."_s) : zvTr(u"Indiquez le nom de la société ou du contact."_s);
}

PartyFormState::SaveTexts CustomerFormPageState::saveTexts() const
{
    // The order is positional: VAT number already used, similar customer found, created, updated.
    // Swapping two texts would still compile.
    return { zvTr(u"Un client avec ce numéro de TVA existe déjà."_s), zvTr(u"Un client similaire existe déjà : confirmez avec « Créer quand même »."_s),
        zvTr(u"Client créé avec succès."_s), zvTr(u"Client mis à jour."_s) };
}

#include "moc_customer_form_state.cpp"
