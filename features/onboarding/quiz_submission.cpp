/*
 * Turns the answers held in m_data into request bodies and sends them in a fixed order: register
 * the account, sign in, create the shop, then attach the accountant. The payload builders read
 * m_data without changing it, and submitAsync passes the account and shop bodies through dropNulls
 * before sending. submit is the fire-and-forget entry, which reports through the submitted signal.
 * m_userRegistered outlives a failed attempt, so a retry goes straight to the shop. After each
 * wait the guard is tested before the controller is touched again.
 */
#include "build_config.h"
#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "data/models/drop_nulls.h"
#include "data/repositories/repositories.h"
#include "features/auth/auth_phone.h"
#include "features/auth/auth_strings.h"
#include "quiz_controller.h"

#include <QNetworkReply>

using namespace Qt::StringLiterals;

namespace {

// Shared by the account and shop payloads, so both carry the same timezone.
constexpr int kTimezoneId = 319;

// An unset optional becomes JSON null, so the payload tables can list every key without
// conditions.
QJsonValue valueOr(const std::optional<qint64>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue valueOr(const std::optional<QString>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Empty text counts as no answer and becomes null. The text is not trimmed here, so a value made
// of spaces would still be sent.
QJsonValue textOrNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// A JSON object from its entries, written in the order the backend documents them.
QJsonObject object(std::initializer_list<std::pair<QString, QJsonValue>> entries)
{
    QJsonObject out;
    // insert replaces an existing key, so a key listed twice would keep its last value.
    for (const auto& [key, value] : entries)
        out.insert(key, value);
    return out;
}

} // namespace

// shopPayload reads the number through this method rather than from m_data; the empty string it
// gives then becomes null through textOrNull.
QString QuizController::effectiveVatNumber() const
{
    // With the VAT switch off, a number looked up earlier is not the shop's.
    return m_data.hasVatNumber ? m_data.vatNumber : QString();
}

// The names go out under two spellings of their keys with the same trimmed value. The passwords
// are sent exactly as typed, as a space may be part of them.
QJsonObject QuizController::userPayload() const
{
    const QString first = m_data.firstName.trimmed();
    const QString last = m_data.lastName.trimmed();
    QJsonObject payload = object({
        { u"firstname"_s, first },
        { u"lastname"_s, last },
        { u"first_name"_s, first },
        { u"last_name"_s, last },
        { u"email"_s, m_data.contactEmail.trimmed().toLower() },
        { u"phone"_s, m_data.contactPhone.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(toE164(u"BE"_s, m_data.contactPhone)) },
        { u"password"_s, m_data.password },
        { u"password_confirmation"_s, m_data.passwordConfirmation },
        { u"country_id"_s, valueOr(m_data.appCountryId) },
        { u"language_id"_s, m_data.languageId },
        { u"timezone_id"_s, kTimezoneId },
        { u"accept_cgv"_s, 1 },
        // The registration endpoint refuses an account without the confirmation text agreed with the backend.
        { u"human_check"_s, QStringLiteral(ORVANTIS_REGISTER_HUMAN_CHECK) },
    });
    // Added after the table, so the key is absent rather than null when no code was given.
    if (m_data.referralCode)
        payload.insert(u"referral_code"_s, *m_data.referralCode);
    return payload;
}

// Builds the whole shop record from the answers. Several fields depend on a switch or a mode, so
// the choices are settled in locals first and the table below only places them.
QJsonObject QuizController::shopPayload() const
{
    const QuizData& d = m_data;
    const QString name = d.companyName.trimmed();
    // Three outcomes for each address field: null without an establishment, the company's value
    // when the address is shared, otherwise the establishment's own.
    const auto establishment = [&d](const QString& headOffice, const QString& own) -> QJsonValue {
        if (!d.hasEstablishment)
            return QJsonValue::Null;
        return d.establishmentSameAddress ? headOffice : own;
    };
    // The sub-sector wins when there is one. With sector 4 and sub-sector 17, parent_category is 4
    // and shop_category is 17; without a sub-sector both are 4.
    const std::optional<qint64> category = d.subSectorId ? d.subSectorId : d.sectorId;
    std::optional<qint64> sizeId;
    // The team size is kept as text but sent as a number: " 12 " gives 12, while text such as
    // "10-20" fails to parse and leaves the id null.
    if (d.teamSizeId) {
        bool ok = false;
        const qint64 parsed = d.teamSizeId->trimmed().toLongLong(&ok);
        if (ok)
            sizeId = parsed;
    }
    std::optional<qint64> counterId;
    // The choice is either the word "other" or an id written as text. "7" gives
    // enterprise_counter_id 7 and no pending name; "other" gives a null id and sends the typed
    // name as pending_enterprise_counter.
    if (d.counterChoice && *d.counterChoice != "other"_L1) {
        bool ok = false;
        const qint64 parsed = d.counterChoice->toLongLong(&ok);
        if (ok)
            counterId = parsed;
    }
    const bool other = d.counterChoice == u"other"_s;
    // Only the current mode's accountant is sent: the answers of a mode left are not the user's choice.
    const bool existing = d.fiduciaryMode == FiduciaryMode::Existing;
    // existing and newOne exclude each other; when neither holds, fiduciary_mode is "none" and all
    // the accountant fields are null.
    const bool newOne = d.fiduciaryMode == FiduciaryMode::NewOne;
    const QString vat = effectiveVatNumber();
    // A website declined ("no") sends no address, whatever was typed before.
    const QString website = d.hasWebsite == true ? d.websiteUrl : QString();
    // The ids travel as one comma-separated string: 3 and 8 become "3,8", and an empty list
    // becomes null.
    QStringList tagIds;
    for (const qint64 id : d.tagIds)
        tagIds.append(QString::number(id));
    // has_website has three states: "1", "0", and an empty string while the question is
    // unanswered. The empty string is not null, unlike the other unanswered fields. Invoice counts
    // left unanswered go out as 0.
    return object({
        { u"name"_s, name },
        { u"company-name"_s, name },
        { u"legal_form_id"_s, valueOr(d.selectedLegalFormId) },
        { u"email"_s, d.companyEmail.trimmed().toLower() },
        { u"phone"_s, d.companyPhone.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(toE164(u"BE"_s, d.companyPhone)) },
        { u"address"_s, d.companyStreet.trimmed() },
        { u"postal_code"_s, d.companyPostalCode.trimmed() },
        { u"city"_s, d.companyCity.trimmed() },
        { u"country_id"_s, valueOr(d.companyCountryId) },
        { u"establishment_name"_s, d.hasEstablishment ? QJsonValue(d.establishmentTitle) : QJsonValue(QJsonValue::Null) },
        { u"establishment_address"_s, establishment(d.companyStreet, d.establishmentStreet) },
        { u"establishment_postal_code"_s, establishment(d.companyPostalCode, d.establishmentPostalCode) },
        { u"establishment_city"_s, establishment(d.companyCity, d.establishmentCity) },
        { u"parent_category"_s, valueOr(d.sectorId) },
        { u"shop_category"_s, valueOr(category) },
        { u"shop_category_id"_s, valueOr(category) },
        { u"company_size_id"_s, valueOr(sizeId) },
        { u"vat_regime_slug"_s, valueOr(d.regimeSlug) },
        { u"bank_iban"_s, textOrNull(d.iban) },
        { u"bank_bic"_s, valueOr(d.detectedBic) },
        { u"bank_id"_s, valueOr(d.detectedBankId) },
        { u"bank_name"_s, valueOr(d.detectedBankName) },
        { u"enterprise_counter_id"_s, valueOr(counterId) },
        { u"pending_enterprise_counter"_s, other ? QJsonValue(d.otherCounterName) : QJsonValue(QJsonValue::Null) },
        { u"peppol_requested"_s, d.peppolWanted ? u"1"_s : u"0"_s },
        { u"fiduciary_mode"_s, newOne ? u"new"_s : (existing ? u"existing"_s : u"none"_s) },
        { u"fiduciary_id"_s, existing ? valueOr(d.fiduciaryId) : QJsonValue(QJsonValue::Null) },
        { u"new_fiduciary_name"_s, newOne ? textOrNull(d.newFiduciaryName) : QJsonValue(QJsonValue::Null) },
        { u"new_fiduciary_email"_s, newOne ? textOrNull(d.newFiduciaryEmail) : QJsonValue(QJsonValue::Null) },
        { u"new_fiduciary_vat"_s, newOne ? textOrNull(d.newFiduciaryVat) : QJsonValue(QJsonValue::Null) },
        { u"vat-number"_s, textOrNull(vat) },
        { u"company_identification"_s, textOrNull(vat) },
        { u"has_website"_s, !d.hasWebsite ? QString() : (*d.hasWebsite ? u"1"_s : u"0"_s) },
        { u"website_url"_s, textOrNull(website) },
        { u"website"_s, textOrNull(website) },
        { u"tag_ids"_s, tagIds.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(tagIds.join(u',')) },
        { u"sales_invoices_per_month"_s, d.salesPerMonth.value_or(0) },
        { u"purchase_invoices_per_month"_s, d.purchasesPerMonth.value_or(0) },
        { u"language_id"_s, d.languageId },
        { u"structure_type"_s, 1 },
        { u"devise_id"_s, 1 },
        { u"timezone_id"_s, kTimezoneId },
    });
}

// The body for the invitation sent once the shop exists. Fields are passed as typed, so a blank
// one stays an empty string here, where shopPayload would send null.
QJsonObject QuizController::invitationBody() const
{
    return object({ { u"name"_s, m_data.newFiduciaryName }, { u"email"_s, m_data.newFiduciaryEmail }, { u"vat_number"_s, m_data.newFiduciaryVat } });
}

void QuizController::submit()
{
    // The controller and its guard are parameters, not captures: parameters are copied into the
    // coroutine's frame, while captures would die with the temporary lambda at the first
    // suspension.
    [](QuizController* self, Guard alive) -> QCoro::Task<> {
        const bool ok = co_await self->submitAsync();
        if (alive)
            Q_EMIT self->submitted(ok);
    }(this, guard());
}

// Returns true once the account and the shop both exist. Failures do not escape as exceptions:
// they are gathered in a local message and stored in m_submitError at the end.
QCoro::Task<bool> QuizController::submitAsync()
{
    // A call made while another is running ends here, before it can clear the first one's error or
    // flag.
    if (m_submitting)
        co_return false;
    const Guard alive = guard();
    m_submitting = true;
    m_submitError.reset();
    notify();
    std::optional<QString> failure;
    try {
        // Thrown inside the try, so missing repositories end like any failed request and
        // m_submitting is still reset below.
        if (!this->repositories())
            throw ApiNetworkException(QNetworkReply::UnknownNetworkError, u"no repositories"_s);
        Repositories& repositories = *this->repositories();
        // If registration succeeded but createShop failed, the next attempt skips this block;
        // registering the same account twice is avoided.
        if (!m_userRegistered) {
            const AuthResult result = co_await repositories.auth.registerAccount(dropNulls(userPayload()));
            if (!alive)
                co_return false;
            // A token in the answer signs the user in directly. A success without one needs an
            // ordinary login with the same credentials, the email in the same trimmed, lower-case
            // form as in userPayload.
            if (result.token) {
                if (AppSession* current = session())
                    co_await current->adoptToken(*result.token, result.user ? std::optional<QJsonObject>(result.user->raw) : std::nullopt);
            } else if (result.success) {
                if (session()) {
                    // The session may be destroyed while the login is awaited, so it is held
                    // weakly and tested again before its message is read.
                    QPointer<AppSession> session = this->session();
                    const bool signedIn = co_await session->login(m_data.contactEmail.trimmed().toLower(), m_data.password);
                    if (!signedIn) {
                        const QString message = session ? session->message().value_or(QString()) : QString();
                        throw ApiException(0, message.isEmpty() ? AuthStrings::formError() : message);
                    }
                }
            } else {
                throw ApiException(0, result.message.isEmpty() ? AuthStrings::formError() : result.message);
            }
            if (!alive)
                co_return false;
            // Set after the sign-in rather than after the registration answer, and before the shop
            // request, whose failure must not undo it.
            m_userRegistered = true;
            notify();
        }
        const Shop shop = co_await repositories.settings.createShop(dropNulls(shopPayload()));
        if (!alive)
            co_return false;
        // This inner try keeps an accountant failure away from the outer handlers. Otherwise the
        // submission would count as failed, and a retry would create a second shop.
        try {
            if (m_data.fiduciaryMode == FiduciaryMode::Existing && m_data.fiduciaryId)
                co_await repositories.accounting.link(shop.id, *m_data.fiduciaryId);
            else if (m_data.fiduciaryMode == FiduciaryMode::NewOne)
                co_await repositories.accounting.invite(shop.id, invitationBody());
        } catch (...) {
            // The shop exists: an accountant that could not be linked is attached later from the settings.
        }
    } catch (const ApiException& refused) {
        // A refusal shows the message it carries; whatever else is thrown gets the general
        // connection text.
        failure = refused.message();
    } catch (...) {
        failure = zvTr(u"Connexion impossible. Vérifiez votre réseau."_s);
    }
    // Also reached after an exception, when the controller may be gone, so this must come before
    // the first member write.
    if (!alive)
        co_return false;
    // Success and failure both pass here, so the form is released in either case, with the error
    // already in place when notify runs.
    m_submitting = false;
    if (failure)
        m_submitError = *failure;
    notify();
    co_return !failure;
}
