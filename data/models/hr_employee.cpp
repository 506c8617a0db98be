/*
 * Reads the HR module's answers into records, writes an employee back as a request payload, and
 * sorts failed requests into access states. An employee moves in two directions: fromJson takes
 * the texts as they come, and toPayload trims them and turns blanks into null on the way out.
 * hrBlank holds that blank rule and is also used by the card records. HrAccess::of decides from an
 * exception's type, status and code whether the module is unavailable or the request merely
 * failed.
 */
#include "data/models/hr_employee.h"

#include "core/api_exception.h"
#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

// Any side other than back gives "front".
QString hrCardSideName(HrCardSide side)
{
    return side == HrCardSide::back ? u"back"_s : u"front"_s;
}

// Trims the text and treats blank as missing: " Ada " gives "Ada", while "   " gives no value.
std::optional<QString> hrBlank(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

HrAccessState HrAccess::of(const std::exception& error)
{
    // Only an ApiException carries a status and a code. The cast works on the object's real type,
    // so the error must arrive by reference and not as a sliced std::exception copy.
    const auto* api = dynamic_cast<const ApiException*>(&error);
    if (!api)
        return HrAccessState::error;
    const int status = api->statusCode();
    // A missing code becomes an empty string, which matches neither of the codes tested below.
    const QString code = api->code().value_or(QString());
    if (status == 401)
        return HrAccessState::unauthenticated;
    // The code is required here: a 403 for another reason falls through to the general error.
    if (status == 403 && code == "no_shop"_L1)
        return HrAccessState::noShop;
    // A 404 with the code "not_found" is an ordinary error, the route having answered about a
    // record. A 404 or 405 without that code is taken to mean that the module is not there.
    if (status == 404 || status == 405)
        return code == "not_found"_L1 ? HrAccessState::error : HrAccessState::notInstalled;
    return HrAccessState::error;
}

HrAccessState HrAccess::of(const std::exception_ptr& error)
{
    // Rethrowing a null exception_ptr is undefined behaviour, so it is turned into a plain error
    // first.
    if (!error)
        return HrAccessState::error;
    try {
        // Rethrowing is the way to get at the exception inside the pointer. Catching it by
        // reference keeps its real type for the dynamic_cast in the other overload; something not
        // derived from std::exception ends as an error.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return of(e);
    } catch (...) {
        return HrAccessState::error;
    }
}

HrStats HrStats::fromJson(const QJsonObject& json)
{
    HrStats out;
    out.employees = asInt(json.value("employees"_L1));
    out.linked = asInt(json.value("linked"_L1));
    out.payroll = asDouble(json.value("payroll"_L1));
    out.payslips = asInt(json.value("payslips"_L1));
    return out;
}

HrEmployeeUser HrEmployeeUser::fromJson(const QJsonObject& json)
{
    HrEmployeeUser out;
    out.name = asText(json.value("name"_L1));
    out.avatar = asTextOrNull(json.value("avatar"_L1));
    return out;
}

bool HrEmployee::isMonthly() const
{
    // An absent contract type compares unequal to the text, so it is not monthly. The match is
    // exact, case included.
    return contractType == u"monthly"_s;
}

QString HrEmployee::fullName() const
{
    QStringList parts;
    // Blank parts are skipped so that no stray space is left: "Ada" without a last name gives
    // "Ada", not "Ada ". Trimming serves only the test; a kept part is joined as it stands.
    for (const QString& part : { firstName, lastName.value_or(QString()) }) {
        if (!part.trimmed().isEmpty())
            parts.append(part);
    }
    return parts.join(u' ');
}

HrEmployee HrEmployee::fromJson(const QJsonObject& json)
{
    HrEmployee out;
    out.id = asInt(json.value("id"_L1));
    out.firstName = asText(json.value("first_name"_L1));
    out.lastName = asTextOrNull(json.value("last_name"_L1));
    out.email = asTextOrNull(json.value("email"_L1));
    out.phone = asTextOrNull(json.value("phone"_L1));
    out.jobTitle = asTextOrNull(json.value("job_title"_L1));
    out.contractType = asTextOrNull(json.value("contract_type"_L1));
    out.hourlyRate = asDoubleOrNull(json.value("hourly_rate"_L1));
    out.monthlySalary = asDoubleOrNull(json.value("monthly_salary"_L1));
    out.weeklyHours = asDoubleOrNull(json.value("weekly_hours"_L1));
    out.nationalNumber = asTextOrNull(json.value("national_number"_L1));
    out.iban = asTextOrNull(json.value("iban"_L1));
    out.paritaryCommittee = asTextOrNull(json.value("paritary_committee"_L1));
    out.category = asTextOrNull(json.value("category"_L1));
    out.experienceYears = asIntOrNull(json.value("experience_years"_L1));
    out.hiredAt = asDateTime(json.value("hired_at"_L1));
    out.address = asTextOrNull(json.value("address"_L1));
    out.postcode = asTextOrNull(json.value("postcode"_L1));
    out.city = asTextOrNull(json.value("city"_L1));
    out.workLocation = asTextOrNull(json.value("work_location"_L1));
    out.registeredOffice = asTextOrNull(json.value("registered_office"_L1));
    out.regionalProgram = asTextOrNull(json.value("regional_program"_L1));
    out.mealVoucherValue = asDoubleOrNull(json.value("meal_voucher_value"_L1));
    out.mealVoucherEmployeePart = asDoubleOrNull(json.value("meal_voucher_employee_part"_L1));
    // An employee counts as active unless the answer says otherwise, whereas the card flags below
    // start from false.
    out.isActive = asBool(json.value("is_active"_L1), true);
    const std::optional<QJsonObject> user = asMapOrNull(json.value("user"_L1));
    // The top-level "user_id" wins; the id inside "user" is only a fallback. With no readable
    // "user_id" and a user block whose id is 7, userId becomes 7. Without a user block, an
    // employee can still have a userId but no name or avatar to show.
    out.userId = asIntOrNull(json.value("user_id"_L1));
    if (!out.userId && user)
        out.userId = asIntOrNull(user->value("id"_L1));
    if (user)
        out.user = HrEmployeeUser::fromJson(*user);
    out.cardLocked = asBool(json.value("card_locked"_L1));
    out.hasCard = asBool(json.value("has_card"_L1));
    out.hasCardBack = asBool(json.value("has_card_back"_L1));
    return out;
}

// Builds the editable part of the employee. The record's own id, the user's name and avatar, and
// the card flags are left out, so changes to them are not sent by this method.
QJsonObject HrEmployee::toPayload() const
{
    // Each key is written even when its field is absent, so a cleared field goes out as an
    // explicit null instead of being omitted. The first name is the exception among the texts: it
    // is trimmed but stays a string, possibly an empty one. The hiring date goes through apiDate,
    // unlike the other fields.
    return QJsonObject {
        { u"first_name"_s, firstName.trimmed() },
        { u"last_name"_s, orNull(hrBlank(lastName)) },
        { u"email"_s, orNull(hrBlank(email)) },
        { u"phone"_s, orNull(hrBlank(phone)) },
        { u"job_title"_s, orNull(hrBlank(jobTitle)) },
        { u"contract_type"_s, orNull(hrBlank(contractType)) },
        { u"hourly_rate"_s, orNull(hourlyRate) },
        { u"monthly_salary"_s, orNull(monthlySalary) },
        { u"weekly_hours"_s, orNull(weeklyHours) },
        { u"national_number"_s, orNull(hrBlank(nationalNumber)) },
        { u"iban"_s, orNull(hrBlank(iban)) },
        { u"paritary_committee"_s, orNull(hrBlank(paritaryCommittee)) },
        { u"category"_s, orNull(hrBlank(category)) },
        { u"experience_years"_s, orNull(experienceYears) },
        { u"hired_at"_s, hiredAt ? QJsonValue(apiDate(*hiredAt)) : QJsonValue(QJsonValue::Null) },
        { u"address"_s, orNull(hrBlank(address)) },
        { u"postcode"_s, orNull(hrBlank(postcode)) },
        { u"city"_s, orNull(hrBlank(city)) },
        { u"work_location"_s, orNull(hrBlank(workLocation)) },
        { u"registered_office"_s, orNull(hrBlank(registeredOffice)) },
        { u"regional_program"_s, orNull(hrBlank(regionalProgram)) },
        { u"meal_voucher_value"_s, orNull(mealVoucherValue) },
        { u"meal_voucher_employee_part"_s, orNull(mealVoucherEmployeePart) },
        { u"user_id"_s, orNull(userId) },
        { u"is_active"_s, isActive },
    };
}

HrIndexData HrIndexData::fromJson(const QJsonObject& json)
{
    HrIndexData out;
    out.employees = mapList<HrEmployee>(json.value("employees"_L1), &HrEmployee::fromJson);
    // The stats are read through asMap and the result is handed on without a presence check, so
    // the record always holds a stats value, never an optional one.
    out.stats = HrStats::fromJson(asMap(json.value("stats"_L1)));
    out.isBelgium = asBool(json.value("is_belgium"_L1));
    return out;
}

HrSalaryScale HrSalaryScale::fromJson(const QJsonObject& json)
{
    HrSalaryScale out;
    // The flag is read on its own and does not gate the other fields: they are filled from
    // whatever the answer holds, so callers should check it before relying on them.
    out.found = asBool(json.value("found"_L1));
    out.cp = asTextOrNull(json.value("cp"_L1));
    out.category = asTextOrNull(json.value("category"_L1));
    out.scale = asTextOrNull(json.value("scale"_L1));
    out.seniority = asIntOrNull(json.value("seniority"_L1));
    // Optional, so that a scale without an amount is not mistaken for a salary of zero.
    out.monthlyAmount = asDoubleOrNull(json.value("monthly_amount"_L1));
    out.effectiveFrom = asDateTime(json.value("effective_from"_L1));
    out.source = asTextOrNull(json.value("source"_L1));
    return out;
}

HrJointCommittee HrJointCommittee::fromJson(const QJsonObject& json)
{
    HrJointCommittee out;
    out.code = asText(json.value("code"_L1));
    out.label = asText(json.value("label"_L1));
    out.name = asTextOrNull(json.value("name"_L1));
    out.sector = asTextOrNull(json.value("sector"_L1));
    return out;
}

HrBankDetection HrBankDetection::fromJson(const QJsonObject& json)
{
    HrBankDetection out;
    // As with the salary scale, the flag is independent of the optional details that follow.
    out.found = asBool(json.value("found"_L1));
    out.bankCode = asTextOrNull(json.value("bank_code"_L1));
    out.name = asTextOrNull(json.value("name"_L1));
    out.bic = asTextOrNull(json.value("bic"_L1));
    out.icon = asTextOrNull(json.value("icon"_L1));
    return out;
}

HrUserHit HrUserHit::fromJson(const QJsonObject& json)
{
    HrUserHit out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.email = asTextOrNull(json.value("email"_L1));
    out.avatar = asTextOrNull(json.value("avatar"_L1));
    // Stored exactly as received; no masking is done here.
    out.tokenMasked = asTextOrNull(json.value("token_masked"_L1));
    return out;
}

HrPosition HrPosition::fromJson(const QJsonObject& json)
{
    HrPosition out;
    // The name is a plain string, while the category and committee code stay optional, so a
    // position can exist without either.
    out.name = asText(json.value("name"_L1));
    out.category = asTextOrNull(json.value("category"_L1));
    out.paritaryCommitteeCode = asTextOrNull(json.value("paritary_committee_code"_L1));
    return out;
}

#include "moc_hr_employee.cpp"
