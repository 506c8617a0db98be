// HR routes: the current shop's employees (home data, creation, change, deletion), the lookups of the employee
// form (salary scale, joint committees, positions, users, bank of an IBAN), identity cards (images, reading,
// unlocking, traceability, pairing with the card-reading program), payslips and the monthly prestations.
// Every JSON answer is the HR envelope {"success", "data", "message", "code"}: a refused action answers HTTP 200
// with "success" false; an unknown employee is a 404 with the code "not_found".

#include "backend_router.h"
#include "generated_pdf.h"
#include "route_helpers.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace HrRoutes {

// Answers the HR pages from record lists held in `context.data`, which the handlers share and keep
// no copy of between requests. A typical handler resolves the employee through `shopEmployee`,
// checks its input, then reads or writes the lists and wraps the result with `ok` or `refused`.
// Log, payslip and prestation rows hold only an `employee_id`, so they are tied to a shop through
// the employee and have to be looked up by that id. Checks come before the writes, so a refused
// creation, change, upload or prestation leaves the stored rows as they were. `registerRoutes_hr`
// at the end binds the handlers to their paths.
const QString kEmployees = u"hr_employees"_s;
const QString kLogs = u"hr_employee_logs"_s;
const QString kPayslips = u"hr_payslips"_s;
const QString kPrestations = u"hr_prestations"_s;
const QString kCommittees = u"hr_committees"_s;
const QString kPositions = u"hr_positions"_s;
const QString kScales = u"hr_salary_scales"_s;
const QString kBanks = u"hr_banks"_s;
// A pairing row holds the code, the user who asked for it and a poll counter: `eidPair` creates it
// and `eidResult` advances it.
const QString kPairings = u"hr_eid_pairings"_s;
const QString kReadings = u"hr_eid_readings"_s;

// Compared with the decoded file, not with the stored text: base64 takes about a third more room,
// so a file at the limit occupies some 13.3 MiB in the employee record.
constexpr qint64 kMaxCardBytes = 10 * 1024 * 1024;

// ---- the envelope ----

Reply ok(const QJsonValue& data, const QString& message = {})
{
    // `data` is present even when it holds an empty list or a "found: false" object, so the page
    // can read it without testing for the key. The message is left out when empty rather than sent
    // as an empty text.
    QJsonObject body { { u"success"_s, true }, { u"data"_s, data } };
    if (!message.isEmpty())
        body.insert(u"message"_s, message);
    return Reply::json(body);
}

Reply okMessage(const QString& message)
{
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, message } });
}

Reply refused(const QString& message, const QString& code = {})
{
    // The code is what a caller can branch on, since the message is French text meant for display.
    // Use it for an action that was understood but declined; an unknown employee goes through
    // `employeeNotFound` instead.
    QJsonObject body { { u"success"_s, false }, { u"message"_s, message } };
    if (!code.isEmpty())
        body.insert(u"code"_s, code);
    return Reply::json(body);
}

Reply employeeNotFound()
{
    // Also the answer for an employee who exists in another shop, because `shopEmployee` returns
    // an empty object in both cases.
    return Reply::error(404, u"Employé introuvable."_s, u"not_found"_s);
}

Reply noShop()
{
    // Used when `currentShopId` gives 0. `hrIndex` and `createEmployee` test this first, since one
    // would list and the other would store rows under shop 0.
    return Reply::error(403, u"Aucune boutique sélectionnée."_s, u"no_shop"_s);
}

// ---- employees ----

bool contains(const QString& text, const QString& needle)
{
    return text.contains(needle, Qt::CaseInsensitive);
}

QString trimmedText(const QJsonValue& value)
{
    // A number, a null or a missing key gives an empty text, so a body with `first_name: 12` is
    // refused as having no first name instead of storing "12".
    return value.isString() ? value.toString().trimmed() : QString();
}

QList<QJsonObject> shopEmployees(const RouteContext& context)
{
    // The shop id is read once before the loop. Inactive employees are kept in the result: callers
    // that want only active ones have to filter, as `hrIndex` does for the payroll.
    const qint64 shopId = context.currentShopId();
    QList<QJsonObject> out;
    for (const QJsonValue& value : context.data.list(kEmployees)) {
        const QJsonObject employee = value.toObject();
        if (employee.value(u"shop_id"_s).toInteger() == shopId)
            out.append(employee);
    }
    return out;
}

/** The employee of the path when they belong to the current shop; empty otherwise. */
QJsonObject shopEmployee(const RouteContext& context, qint64 id)
{
    // Handlers taking an employee id from the path must go through this check and not read the
    // record directly, otherwise an id from another shop would be served. An empty object is the
    // only failure signal.
    const QJsonObject employee = context.data.record(kEmployees, id);
    if (employee.isEmpty() || employee.value(u"shop_id"_s).toInteger() != context.currentShopId())
        return {};
    return employee;
}

QString userName(const RouteContext& context, qint64 userId)
{
    // Trimming the joined text covers a missing half: with only a last name, " Dupont" becomes
    // "Dupont". When neither name is there, the lone space is trimmed to an empty text.
    const QJsonObject user = context.data.user(userId);
    return QString(user.value(u"first_name"_s).toString() + u' ' + user.value(u"last_name"_s).toString()).trimmed();
}

/** An employee as the API sends it: without the stored card images and reading, with the linked user. */
QJsonObject employeeJson(const RouteContext& context, QJsonObject employee)
{
    // `employee` is a by-value parameter, so removing keys here leaves the stored record
    // untouched. A new field holding card data must be added to this list, or it will travel with
    // the whole employee list.
    for (const QString& key : { u"card_front_base64"_s, u"card_back_base64"_s, u"card_front_demo"_s, u"card_back_demo"_s, u"card_reading"_s, u"shop_id"_s })
        employee.remove(key);
    // A missing or null `user_id` reads as 0 and means "no account". A link to a user who can't be
    // found also gives a null `user`, so the page has one case to handle.
    const qint64 userId = employee.value(u"user_id"_s).toInteger();
    const QJsonObject user = userId != 0 ? context.data.user(userId) : QJsonObject();
    employee.insert(u"user"_s,
        user.isEmpty()
            ? QJsonValue(QJsonValue::Null)
            : QJsonValue(QJsonObject { { u"id"_s, userId }, { u"name"_s, userName(context, userId) }, { u"avatar"_s, user.value(u"profile_photo_url"_s) } }));
    return employee;
}

void addLog(RouteContext& context, qint64 employeeId, const QString& action, const QStringList& changes = {})
{
    // The author's name is stored as text, so entries keep the name in use when they were written.
    // The time is kept to the minute in a zero-padded, year-first form, which lets `employeeLogs`
    // sort it as plain text.
    context.data.insert(kLogs,
        QJsonObject {
            { u"employee_id"_s, employeeId },
            { u"action"_s, action },
            { u"label"_s, QJsonValue(QJsonValue::Null) },
            { u"by"_s, userName(context, context.userId) },
            { u"at"_s, QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm"_s) },
            { u"changes"_s, QJsonArray::fromStringList(changes) },
        });
}

/** The fields an employee body may set, with the label of the traceability log. */
const QList<std::pair<QString, QString>>& employeeFields()
{
    // This table does two jobs: `employeeChanges` copies only these keys from a body, and
    // `updateEmployee` takes the log labels from it. Keys left out, such as `shop_id`,
    // `card_locked` and `has_card`, therefore can't be set by a request body. A new editable field
    // has to be added here to be stored at all.
    static const QList<std::pair<QString, QString>> fields {
        { u"first_name"_s, u"Prénom"_s },
        { u"last_name"_s, u"Nom"_s },
        { u"email"_s, u"E-mail"_s },
        { u"phone"_s, u"Téléphone"_s },
        { u"job_title"_s, u"Poste"_s },
        { u"contract_type"_s, u"Type de contrat"_s },
        { u"hourly_rate"_s, u"Taux horaire"_s },
        { u"monthly_salary"_s, u"Salaire mensuel"_s },
        { u"weekly_hours"_s, u"Heures par semaine"_s },
        { u"national_number"_s, u"Numéro de registre national"_s },
        { u"iban"_s, u"IBAN"_s },
        { u"paritary_committee"_s, u"Commission paritaire"_s },
        { u"category"_s, u"Catégorie"_s },
        { u"experience_years"_s, u"Ancienneté"_s },
        { u"hired_at"_s, u"Date d'entrée"_s },
        { u"address"_s, u"Adresse"_s },
        { u"postcode"_s, u"Code postal"_s },
        { u"city"_s, u"Localité"_s },
        { u"work_location"_s, u"Lieu de travail"_s },
        { u"registered_office"_s, u"Siège social"_s },
        { u"regional_program"_s, u"Aide à l'emploi"_s },
        { u"meal_voucher_value"_s, u"Chèque-repas"_s },
        { u"meal_voucher_employee_part"_s, u"Part du travailleur"_s },
        { u"user_id"_s, u"Compte utilisateur"_s },
        { u"is_active"_s, u"Actif"_s },
    };
    return fields;
}

/** The refusal of an employee body, or an empty text when it may be stored. */
QString employeeRefusal(const RouteContext& context, const QJsonObject& body, qint64 ownId)
{
    // Required on updates too: a change that sends only a phone number is refused unless it
    // repeats the first name. The checks run in order and the first that fails gives the message.
    if (trimmedText(body.value(u"first_name"_s)).isEmpty())
        return u"Le prénom est obligatoire."_s;
    // An empty contract type is accepted. `monthlyCost` then treats the employee as hourly, since
    // it singles out only "monthly".
    const QString contract = trimmedText(body.value(u"contract_type"_s));
    if (!contract.isEmpty() && contract != "hourly"_L1 && contract != "monthly"_L1)
        return u"Type de contrat inconnu."_s;
    // The number is optional, and several employees may have none. When given, it must be unique
    // within the current shop; the comparison is on the exact trimmed text, so the same digits
    // with other punctuation count as a different number.
    const QString nationalNumber = trimmedText(body.value(u"national_number"_s));
    if (!nationalNumber.isEmpty()) {
        for (const QJsonObject& other : shopEmployees(context)) {
            // `ownId` keeps an employee from clashing with their own stored number when the form
            // is saved unchanged. Creation passes 0 because there is no own row yet.
            if (other.value(u"id"_s).toInteger() != ownId && other.value(u"national_number"_s).toString() == nationalNumber)
                return u"Ce numéro de registre national est déjà utilisé par un autre employé."_s;
        }
    }
    return {};
}

QJsonObject employeeChanges(const QJsonObject& body)
{
    QJsonObject out;
    for (const auto& [key, label] : employeeFields()) {
        // A key missing from the body stays missing from the result, so an update doesn't
        // overwrite that field. Texts are trimmed, which keeps the later comparison with stored
        // values and the national number check exact; numbers, booleans and nulls pass through
        // unchanged.
        if (body.contains(key))
            out.insert(key, body.value(key).isString() ? QJsonValue(body.value(key).toString().trimmed()) : body.value(key));
    }
    return out;
}

double monthlyCost(const QJsonObject& employee)
{
    // Example for an hourly contract: 15.00 an hour for 38 hours a week is 15 × 38 × 52 / 12 =
    // 2470.00 a month. A missing rate or missing hours read as 0 and give a cost of 0. The monthly
    // salary is returned as stored, and callers round it.
    if (employee.value(u"contract_type"_s).toString() == "monthly"_L1)
        return employee.value(u"monthly_salary"_s).toDouble();
    // Hourly contracts: the weekly hours over the average month (52 weeks / 12).
    return roundCents(employee.value(u"hourly_rate"_s).toDouble() * employee.value(u"weekly_hours"_s).toDouble() * 52.0 / 12.0);
}

Reply hrIndex(RouteContext& context)
{
    const qint64 shopId = context.currentShopId();
    if (shopId == 0)
        return noShop();
    QJsonArray employees;
    qint64 linked = 0;
    double payroll = 0.0;
    // Payslip rows carry no shop id, so the ids collected here are what restricts the payslip
    // count to this shop.
    QList<qint64> ids;
    for (const QJsonObject& employee : shopEmployees(context)) {
        employees.append(employeeJson(context, employee));
        ids.append(employee.value(u"id"_s).toInteger());
        // Counts inactive employees with an account as well, unlike the payroll below.
        if (employee.value(u"user_id"_s).toInteger() != 0)
            ++linked;
        // A record without `is_active` counts as active, in line with `createEmployee`, which sets
        // the flag to true when the body omits it.
        if (employee.value(u"is_active"_s).toBool(true))
            payroll += monthlyCost(employee);
    }
    qint64 payslips = 0;
    for (const QJsonValue& value : context.data.list(kPayslips)) {
        if (ids.contains(value.toObject().value(u"employee_id"_s).toInteger()))
            ++payslips;
    }
    const QJsonObject shop = context.data.record(u"shops"_s, shopId);
    return ok(QJsonObject {
        { u"employees"_s, employees },
        { u"stats"_s,
            QJsonObject { { u"employees"_s, employees.size() }, { u"linked"_s, linked }, { u"payroll"_s, roundCents(payroll) }, { u"payslips"_s, payslips } } },
        { u"is_belgium"_s, shop.value(u"country_id"_s).toInteger() == 22 },
    });
}

Reply createEmployee(RouteContext& context)
{
    const qint64 shopId = context.currentShopId();
    if (shopId == 0)
        return noShop();
    const QJsonObject body = context.body();
    if (const QString refusal = employeeRefusal(context, body, 0); !refusal.isEmpty())
        return refused(refusal, u"validation"_s);
    // The body is filtered first and the server's own fields are added afterwards, so the shop and
    // the card state come from here whatever the request contained.
    QJsonObject employee = employeeChanges(body);
    employee.insert(u"shop_id"_s, shopId);
    if (!employee.contains(u"is_active"_s))
        employee.insert(u"is_active"_s, true);
    // A new employee starts with no card on either side and nothing locked; `uploadIdCard` is what
    // turns these flags on.
    employee.insert(u"card_locked"_s, false);
    employee.insert(u"has_card"_s, false);
    employee.insert(u"has_card_back"_s, false);
    // The id returned by the insertion is needed for the log entry, so the log can only be written
    // after the employee.
    const qint64 id = context.data.insert(kEmployees, employee);
    addLog(context, id, u"create"_s);
    return ok(QJsonObject { { u"id"_s, id } }, u"Employé ajouté."_s);
}

Reply updateEmployee(RouteContext& context)
{
    const qint64 id = context.argId(0);
    const QJsonObject employee = shopEmployee(context, id);
    if (employee.isEmpty())
        return employeeNotFound();
    const QJsonObject body = context.body();
    if (const QString refusal = employeeRefusal(context, body, id); !refusal.isEmpty())
        return refused(refusal, u"validation"_s);
    // Holds what the body sent, changed or not. The difference with the stored record is worked
    // out just below, for the log only.
    const QJsonObject changes = employeeChanges(body);
    QStringList labels;
    for (const auto& [key, label] : employeeFields()) {
        // `employee` was read before the update, so it still has the old values. The log lists
        // labels and not the values: changing the phone and the city gives "Téléphone" and
        // "Localité".
        if (changes.contains(key) && changes.value(key) != employee.value(key))
            labels.append(label);
    }
    context.data.update(kEmployees, id, changes);
    // Saving the form without a change still answers success but leaves no entry in the log.
    if (!labels.isEmpty())
        addLog(context, id, u"update"_s, labels);
    return okMessage(u"Employé mis à jour."_s);
}

Reply deleteEmployee(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (shopEmployee(context, id).isEmpty())
        return employeeNotFound();
    // A single payslip is enough to refuse the deletion. The test comes before any removal, so a
    // refusal leaves the logs and prestations in place. Since `payslip` stores a row for a month
    // it had not yet generated, merely asking for one makes the employee impossible to delete.
    for (const QJsonValue& value : context.data.list(kPayslips)) {
        if (value.toObject().value(u"employee_id"_s).toInteger() == id)
            return refused(u"Cet employé a des fiches de paie : désactivez-le plutôt que de le supprimer."_s, u"has_payslips"_s);
    }
    // Dependent rows go first and the employee last, so that no log or prestation is left pointing
    // to an id that no longer exists. Another list keyed by `employee_id` would have to be added
    // here.
    for (const QString& key : { kPrestations, kLogs }) {
        for (const QJsonValue& value : context.data.list(key)) {
            const QJsonObject row = value.toObject();
            if (row.value(u"employee_id"_s).toInteger() == id)
                context.data.remove(key, row.value(u"id"_s).toInteger());
        }
    }
    context.data.remove(kEmployees, id);
    return okMessage(u"Employé supprimé."_s);
}

// ---- the employee form's lookups ----

Reply salaryScale(RouteContext& context)
{
    const QString cp = context.request.queryValue(u"cp").trimmed();
    // Only the category is put in capitals; committee and scale must match the grid's text
    // exactly. An empty scale is allowed and finds only rows whose own scale is empty or missing.
    const QString category = context.request.queryValue(u"category").trimmed().toUpper();
    const QString scale = context.request.queryValue(u"scale").trimmed();
    if (cp.isEmpty() || category.isEmpty())
        return refused(u"Indiquez la commission paritaire et la catégorie."_s, u"validation"_s);
    // Text that isn't a number reads as 0, and a negative value is raised to 0, so both look up
    // the starting step.
    const qint64 experience = std::max<qint64>(0, context.request.queryValue(u"experience").toLongLong());
    QJsonObject best;
    for (const QJsonValue& value : context.data.list(kScales)) {
        const QJsonObject row = value.toObject();
        if (row.value(u"cp"_s).toString() != cp || row.value(u"category"_s).toString() != category || row.value(u"scale"_s).toString() != scale)
            continue;
        // The highest seniority step reached: beyond the grid's last step the last one holds.
        const qint64 seniority = row.value(u"seniority"_s).toInteger();
        // With steps at 0, 2 and 5 years, 3 years of experience picks step 2, and 10 years picks
        // step 5. The rows may be in any order because the highest step so far is kept. If the
        // grid starts above the given experience, nothing matches and the answer is "found:
        // false".
        if (seniority <= experience && (best.isEmpty() || seniority > best.value(u"seniority"_s).toInteger()))
            best = row;
    }
    // A missing grid is a normal result for the form, not a refusal: the criteria are sent back as
    // they were normalized.
    if (best.isEmpty())
        return ok(QJsonObject { { u"found"_s, false }, { u"cp"_s, cp }, { u"category"_s, category }, { u"scale"_s, scale } });
    best.remove(u"id"_s);
    best.insert(u"found"_s, true);
    return ok(best);
}

Reply searchCommittees(RouteContext& context)
{
    const QString q = context.request.queryValue(u"q").trimmed();
    QJsonArray results;
    for (const QJsonValue& value : context.data.list(kCommittees)) {
        const QJsonObject row = value.toObject();
        // The code is matched from its start and the label and sector anywhere: "20" finds code
        // 200, but finds code 120 only if its label or sector contains "20". An empty query lists
        // every committee.
        if (q.isEmpty() || row.value(u"code"_s).toString().startsWith(q) || contains(row.value(u"label"_s).toString(), q)
            || contains(row.value(u"sector"_s).toString(), q))
            results.append(row);
    }
    return ok(QJsonObject { { u"results"_s, results } });
}

Reply positions(RouteContext& context)
{
    const QString q = context.request.queryValue(u"q").trimmed();
    QJsonArray results;
    for (const QJsonValue& value : context.data.list(kPositions)) {
        QJsonObject row = value.toObject();
        // The id is dropped because the form receives positions by name; `row` is a copy, so the
        // list itself keeps it.
        row.remove(u"id"_s);
        if (q.isEmpty() || contains(row.value(u"name"_s).toString(), q))
            results.append(row);
    }
    return ok(QJsonObject { { u"results"_s, results } });
}

/** A user's API token as the search shows it: its first four characters, the rest hidden. */
QString maskedToken(const QString& token)
{
    // The number of dots is fixed, so it doesn't reveal the token's length. An empty token stays
    // empty, which lets `searchUsers` send null instead of a row of dots.
    return token.isEmpty() ? QString() : token.left(4) + u"••••••••"_s;
}

Reply searchUsers(RouteContext& context)
{
    const QString q = context.request.queryValue(u"q").trimmed();
    const qint64 shopId = context.currentShopId();
    QJsonArray results;
    // Fewer than two characters gives an empty result with success, so the page can call this from
    // the first keystroke without receiving the shop's whole user list.
    if (q.size() >= 2) {
        for (const QJsonValue& value : context.data.list(u"users"_s)) {
            const QJsonObject user = value.toObject();
            const qint64 userId = user.value(u"id"_s).toInteger();
            const QString name = userName(context, userId);
            const QString email = user.value(u"email"_s).toString();
            // Membership comes first: a user outside the current shop is skipped even when the
            // name or e-mail matches.
            const bool inShop = user.value(u"shop_ids"_s).toArray().contains(QJsonValue(shopId));
            if (!inShop || !(contains(name, q) || contains(email, q)))
                continue;
            const QString token = maskedToken(user.value(u"token"_s).toString());
            results.append(QJsonObject {
                { u"id"_s, userId },
                { u"name"_s, name },
                { u"email"_s, email },
                { u"avatar"_s, user.value(u"profile_photo_url"_s) },
                { u"token_masked"_s, token.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(token) },
            });
        }
    }
    return ok(QJsonObject { { u"results"_s, results } });
}

Reply detectBank(RouteContext& context)
{
    const QString iban = context.request.queryValue(u"iban").trimmed().toUpper();
    if (iban.isEmpty())
        return refused(u"Indiquez un IBAN."_s, u"validation"_s);
    // Compiled once and kept for later calls. The input must be "BE" and fourteen digits without
    // spaces; other countries fall through to "found: false".
    static const QRegularExpression belgian(u"^BE\\d{14}$"_s);
    if (belgian.match(iban).hasMatch()) {
        // The bank code is the three digits after "BE" and the two check digits: "BE00123..."
        // gives "123". The check digits themselves are not verified.
        const QString code = iban.mid(4, 3);
        for (const QJsonValue& value : context.data.list(kBanks)) {
            const QJsonObject bank = value.toObject();
            // Both bounds are included. They are compared as text, which orders like numbers only
            // while the bounds are also written with three digits, as in "001".
            if (code >= bank.value(u"from"_s).toString() && code <= bank.value(u"to"_s).toString())
                return ok(QJsonObject { { u"found"_s, true }, { u"bank_code"_s, code }, { u"name"_s, bank.value(u"name"_s) },
                    { u"bic"_s, bank.value(u"bic"_s) }, { u"icon"_s, bank.value(u"icon"_s) } });
        }
    }
    return ok(QJsonObject { { u"found"_s, false } });
}

// ---- identity cards ----

QString sniffType(const QByteArray& bytes)
{
    // Looks at the leading bytes and ignores the file name and any declared type. An empty result
    // means "not accepted" to `uploadIdCard`, and `idCardImage` uses the same function for the
    // content type, so a format added here becomes both uploadable and servable.
    if (bytes.startsWith("%PDF"))
        return u"application/pdf"_s;
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return u"image/jpeg"_s;
    if (bytes.startsWith("\x89PNG"))
        return u"image/png"_s;
    // "RIFF" alone is shared with other formats such as WAV; the name at bytes 8 to 11 is what
    // tells WebP apart, after the four-byte size.
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return u"image/webp"_s;
    return {};
}

QString cardKey(const QString& side)
{
    // Anything other than "back" falls to the front, so callers have to check the side before
    // using the key.
    return side == "back"_L1 ? u"card_back_base64"_s : u"card_front_base64"_s;
}

Reply employeeLogs(RouteContext& context)
{
    const qint64 id = context.argId(0);
    const QJsonObject employee = shopEmployee(context, id);
    if (employee.isEmpty())
        return employeeNotFound();
    QList<QJsonObject> rows;
    for (const QJsonValue& value : context.data.list(kLogs)) {
        const QJsonObject row = value.toObject();
        if (row.value(u"employee_id"_s).toInteger() == id)
            rows.append(row);
    }
    // Newest first. Times are kept to the minute, so two actions in the same minute are told apart
    // by id, the higher one first.
    std::sort(rows.begin(), rows.end(), [](const QJsonObject& a, const QJsonObject& b) {
        const QString atA = a.value(u"at"_s).toString();
        const QString atB = b.value(u"at"_s).toString();
        return atA != atB ? atA > atB : a.value(u"id"_s).toInteger() > b.value(u"id"_s).toInteger();
    });
    QJsonArray logs;
    for (const QJsonObject& row : rows)
        logs.append(row);
    return ok(QJsonObject { { u"locked"_s, employee.value(u"card_locked"_s).toBool() }, { u"logs"_s, logs } });
}

Reply unlockCard(RouteContext& context)
{
    const qint64 id = context.argId(0);
    const QJsonObject employee = shopEmployee(context, id);
    if (employee.isEmpty())
        return employeeNotFound();
    // Either side is enough, since an upload of the front or of the back sets the lock.
    if (!employee.value(u"has_card"_s).toBool() && !employee.value(u"has_card_back"_s).toBool())
        return refused(u"Aucune carte d'identité n'est enregistrée pour cet employé."_s, u"no_card"_s);
    // Unlocking twice gives the same answer, but only the call that really changes the state is
    // logged. The images stay stored.
    if (employee.value(u"card_locked"_s).toBool()) {
        context.data.update(kEmployees, id, QJsonObject { { u"card_locked"_s, false } });
        addLog(context, id, u"card_unlock"_s);
    }
    return ok(QJsonObject { { u"locked"_s, false } }, u"Données de la carte déverrouillées."_s);
}

Reply uploadIdCard(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (shopEmployee(context, id).isEmpty())
        return employeeNotFound();
    QByteArray file;
    QString side;
    // Parts can arrive in any order, so the checks wait until all have been read. A "file" part
    // without a file name is ignored, and if a name is repeated the last one counts.
    for (const RecordedPart& part : context.request.parts) {
        if (part.name == "file"_L1 && !part.fileName.isEmpty())
            file = part.content;
        else if (part.name == "side"_L1)
            side = QString::fromUtf8(part.content).trimmed();
    }
    if (file.isEmpty())
        return refused(u"Aucun fichier reçu."_s, u"validation"_s);
    if (side != "front"_L1 && side != "back"_L1)
        return refused(u"Face de la carte inconnue."_s, u"validation"_s);
    if (file.size() > kMaxCardBytes)
        return refused(u"Le fichier dépasse 10 Mo."_s, u"validation"_s);
    if (sniffType(file).isEmpty())
        return refused(u"Format non pris en charge : JPEG, PNG, WebP ou PDF."_s, u"validation"_s);
    const bool back = side == "back"_L1;
    // Image, presence flag and lock are written in one update, so they can't disagree. Uploading
    // one side leaves the other as it was, but locks the card again even if it had been unlocked.
    context.data.update(kEmployees, id,
        QJsonObject {
            { cardKey(side), QString::fromLatin1(file.toBase64()) }, { back ? u"has_card_back"_s : u"has_card"_s, true }, { u"card_locked"_s, true } });
    addLog(context, id, u"card_upload"_s, { back ? u"Verso de la carte d'identité"_s : u"Recto de la carte d'identité"_s });
    return ok(QJsonObject { { u"ok"_s, true } }, u"Carte d'identité enregistrée."_s);
}

Reply idCardImage(RouteContext& context)
{
    const qint64 id = context.argId(0);
    const QJsonObject employee = shopEmployee(context, id);
    if (employee.isEmpty())
        return employeeNotFound();
    const QString side = context.request.queryValue(u"side");
    // This route answers with raw bytes rather than the envelope, so its failures use real HTTP
    // statuses: 422 for an unknown side, 404 for a side without an image.
    if (side != "front"_L1 && side != "back"_L1)
        return Reply::error(422, u"Face de la carte inconnue."_s, u"validation"_s);
    // A missing key decodes to an empty array, which leads to the demo card and then to the 404.
    // Stored bytes come first, so an uploaded image replaces the demo one.
    QByteArray bytes = QByteArray::fromBase64(employee.value(cardKey(side)).toString().toLatin1());
    // A demo employee's card is drawn on request: a picture of the card, or a PDF scan.
    const QString demo = employee.value(side == "back"_L1 ? u"card_back_demo"_s : u"card_front_demo"_s).toString();
    if (bytes.isEmpty() && demo == "png"_L1)
        bytes = generatedIdCardPng(side == "back"_L1);
    else if (bytes.isEmpty() && demo == "pdf"_L1)
        bytes = generatedPdf(1, 3, QSizeF(243, 153));
    if (bytes.isEmpty())
        return Reply::error(404, u"Aucune image pour cette face de la carte."_s);
    return Reply::bytes(200, bytes, sniffType(bytes).toLatin1());
}

Reply detectIdCard(RouteContext& context)
{
    const qint64 id = context.argId(0);
    const QJsonObject employee = shopEmployee(context, id);
    if (employee.isEmpty())
        return employeeNotFound();
    // Only the front counts here: an employee with just the back stored is refused.
    if (!employee.value(u"has_card"_s).toBool())
        return refused(u"Aucune photo de la carte à lire."_s, u"no_card"_s);
    // The attempt is logged before its outcome is known, so the log also shows readings that found
    // nothing.
    addLog(context, id, u"card_detect"_s);
    // A photo uploaded here has no reading of its own: the backend could not read it.
    const QJsonObject reading = employee.value(u"card_reading"_s).toObject();
    // An unsuccessful reading is still a successful request: the envelope has "success" true while
    // the inner `ok` is false and `fields` is empty. The fields are only returned, not written to
    // the employee.
    return ok(QJsonObject { { u"ok"_s, !reading.isEmpty() }, { u"fields"_s, reading } });
}

Reply eidPair(RouteContext& context)
{
    const qint64 count = context.data.list(kPairings).size();
    // The code follows from the number of pairings. The first is 271828 + 314159 = 585987; the
    // third is 271828 + 3 × 314159 = 1214305, cut to 214305. Smaller results are padded with zeros
    // to six characters, so the code must be handled as text. Codes don't repeat within a million
    // pairings as long as rows are only added.
    const QString code = QString::number((271828 + (count + 1) * 314159) % 1000000).rightJustified(6, u'0');
    context.data.insert(kPairings, QJsonObject { { u"code"_s, code }, { u"user_id"_s, context.userId }, { u"polls"_s, 0 } });
    return ok(QJsonObject { { u"ok"_s, true }, { u"code"_s, code } });
}

Reply eidResult(RouteContext& context)
{
    const QString code = context.request.queryValue(u"code").trimmed();
    for (const QJsonValue& value : context.data.list(kPairings)) {
        const QJsonObject pairing = value.toObject();
        // The code alone isn't enough: it must also belong to the user who asks, and another
        // user's code gets the same answer as one that doesn't exist.
        if (pairing.value(u"code"_s).toString() != code || pairing.value(u"user_id"_s).toInteger() != context.userId)
            continue;
        // The card-reading program answers after the first poll: the page sees one wait, then the card.
        const qint64 polls = pairing.value(u"polls"_s).toInteger() + 1;
        // The counter is stored before answering because it is the only memory between two polls.
        // The first poll stores 1 and gets "ready: false"; the second stores 2 and gets the card,
        // as do later ones.
        context.data.update(kPairings, pairing.value(u"id"_s).toInteger(), QJsonObject { { u"polls"_s, polls } });
        if (polls < 2)
            return ok(QJsonObject { { u"ready"_s, false } });
        // Every pairing returns the same stored reading, record 1, without its id.
        QJsonObject fields = context.data.record(kReadings, 1);
        fields.remove(u"id"_s);
        return ok(QJsonObject { { u"ready"_s, true }, { u"fields"_s, fields } });
    }
    return refused(u"Code de couplage inconnu ou expiré."_s, u"unknown_code"_s);
}

// ---- payslips ----

/** A small valid one-page PDF whose page shows the lines. */
QByteArray pdfBytes(const QStringList& lines)
{
    // Text starts at x 72, y 770 with a line spacing of 18. The `'` operator moves down one line
    // before it draws, so the first line lands at 752 and the next at 734.
    QByteArray stream = "BT /F1 14 Tf 72 770 Td 18 TL";
    for (const QString& line : lines) {
        // The page's strings are written as Latin-1, which covers the French accents; a character
        // outside it can't be shown as itself.
        QByteArray text = line.toLatin1();
        // Parentheses delimit a PDF string, so they must be escaped. The backslash goes first:
        // done last, it would double the ones just added before the parentheses. "A (B)" becomes
        // "A \(B\)".
        text.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
        stream += " (" + text + ") '";
    }
    stream += " ET";
    return onePagePdf(stream, true);
}

/** The month and year of the query; month 0 when either is missing or out of range. */
std::pair<int, int> queryMonth(const RouteContext& context)
{
    bool monthOk = false;
    bool yearOk = false;
    const int month = context.request.queryValue(u"month").toInt(&monthOk);
    const int year = context.request.queryValue(u"year").toInt(&yearOk);
    // Both values go back to 0 together, so callers need to test only the month. The year range
    // keeps four digits, the width that the stored dates begin with.
    if (!monthOk || !yearOk || month < 1 || month > 12 || year < 1900 || year > 9999)
        return { 0, 0 };
    return { month, year };
}

Reply payslip(RouteContext& context)
{
    const qint64 id = context.argId(0);
    const QJsonObject employee = shopEmployee(context, id);
    if (employee.isEmpty())
        return employeeNotFound();
    const auto [month, year] = queryMonth(context);
    if (month == 0)
        return Reply::error(422, u"Mois invalide."_s, u"validation"_s);
    // A payslip is generated on request: a month asked for the first time is added to the generated ones.
    QJsonObject found;
    // A payslip is identified by employee, month and year together.
    for (const QJsonValue& value : context.data.list(kPayslips)) {
        const QJsonObject row = value.toObject();
        if (row.value(u"employee_id"_s).toInteger() == id && row.value(u"month"_s).toInt() == month && row.value(u"year"_s).toInt() == year)
            found = row;
    }
    if (found.isEmpty()) {
        // The gross amount is fixed at this moment. A later raise doesn't alter a month already
        // generated, because the stored row is found and its amount printed; only months not yet
        // asked for use the new salary.
        found = QJsonObject { { u"employee_id"_s, id }, { u"month"_s, month }, { u"year"_s, year }, { u"gross"_s, roundCents(monthlyCost(employee)) } };
        context.data.insert(kPayslips, found);
    }
    const QString name = QString(employee.value(u"first_name"_s).toString() + u' ' + employee.value(u"last_name"_s).toString()).trimmed();
    return Reply::bytes(200,
        pdfBytes({ u"Fiche de paie"_s, name, u"Période : %1/%2"_s.arg(month, 2, 10, QLatin1Char('0')).arg(year),
            u"Brut : %1 EUR"_s.arg(found.value(u"gross"_s).toDouble(), 0, 'f', 2) }),
        "application/pdf");
}

// ---- prestations ----

QString statusForCode(const QString& code)
{
    // Several spellings lead to one status. Comparison is on the whole code after trimming and
    // capitals: " cm " gives "sick", while "CMX" is unknown and falls to "unpaid". An empty code
    // would fall there too, which is why `savePrestation` doesn't ask for its status.
    static const QList<std::pair<QStringList, QString>> codes {
        { { u"P"_s, u"PR"_s }, u"worked"_s },
        { { u"M"_s, u"CM"_s, u"MC"_s }, u"sick"_s },
        { { u"V"_s, u"VA"_s, u"CA"_s }, u"holiday"_s },
        { { u"F"_s, u"JF"_s }, u"public_holiday"_s },
        { { u"R"_s, u"RC"_s, u"RECUP"_s }, u"recovery"_s },
        { { u"A"_s, u"AI"_s, u"AB"_s }, u"absent"_s },
    };
    const QString normalized = code.trimmed().toUpper();
    for (const auto& [known, status] : codes) {
        if (known.contains(normalized))
            return status;
    }
    return u"unpaid"_s;
}

QList<QJsonObject> monthPrestations(const RouteContext& context, qint64 employeeId, int month, int year)
{
    // Days are stored as ISO dates, so a month is a text prefix: March 2025 is "2025-03-". The
    // zero padding is required to match the stored form.
    const QString prefix = u"%1-%2-"_s.arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
    QList<QJsonObject> out;
    for (const QJsonValue& value : context.data.list(kPrestations)) {
        const QJsonObject row = value.toObject();
        if (row.value(u"employee_id"_s).toInteger() == employeeId && row.value(u"day"_s).toString().startsWith(prefix))
            out.append(row);
    }
    return out;
}

QJsonObject summaryOf(const QList<QJsonObject>& rows)
{
    qint64 workedDays = 0;
    double workedHours = 0.0;
    double totalHours = 0.0;
    // Null hours read as 0, so a worked day without hours still adds one to the days. The total
    // includes hours of every status: 7.6 worked and 7.6 of holiday give 7.6 worked hours and 15.2
    // in total.
    for (const QJsonObject& row : rows) {
        const double hours = row.value(u"hours"_s).toDouble();
        totalHours += hours;
        if (row.value(u"status"_s).toString() == "worked"_L1) {
            ++workedDays;
            workedHours += hours;
        }
    }
    return QJsonObject { { u"worked_days"_s, workedDays }, { u"worked_hours"_s, roundCents(workedHours) }, { u"total_hours"_s, roundCents(totalHours) } };
}

Reply prestations(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (shopEmployee(context, id).isEmpty())
        return employeeNotFound();
    const auto [month, year] = queryMonth(context);
    if (month == 0)
        return refused(u"Mois invalide."_s, u"validation"_s);
    const QList<QJsonObject> rows = monthPrestations(context, id, month, year);
    QJsonObject days;
    for (const QJsonObject& row : rows) {
        const int day = QDate::fromString(row.value(u"day"_s).toString(), Qt::ISODate).day();
        // The key is the day number without padding, so "2025-03-07" is stored under "7". Days
        // without a prestation have no key; the page uses `days_in_month` to draw the full month.
        days.insert(QString::number(day),
            QJsonObject { { u"code"_s, row.value(u"code"_s) }, { u"status"_s, row.value(u"status"_s) }, { u"hours"_s, row.value(u"hours"_s) } });
    }
    QJsonObject answer = summaryOf(rows);
    answer.insert(u"month"_s, month);
    answer.insert(u"year"_s, year);
    answer.insert(u"days_in_month"_s, QDate(year, month, 1).daysInMonth());
    answer.insert(u"days"_s, days);
    return ok(answer);
}

Reply savePrestation(RouteContext& context)
{
    const qint64 id = context.argId(0);
    const QJsonObject employee = shopEmployee(context, id);
    if (employee.isEmpty())
        return employeeNotFound();
    const QJsonObject body = context.body();
    // The pattern refuses impossible dates such as 2025-02-30 as well as badly formed ones.
    const QDate day = QDate::fromString(body.value(u"day"_s).toString(), u"yyyy-MM-dd"_s);
    if (!day.isValid())
        return refused(u"Date invalide."_s, u"validation"_s);
    const QJsonValue hoursValue = body.value(u"hours"_s);
    // Hours may be null or missing, meaning "not given". Otherwise they must be a JSON number from
    // 0 to 24, both included; the text "8" is refused.
    if (!hoursValue.isNull() && !hoursValue.isUndefined() && (!hoursValue.isDouble() || hoursValue.toDouble() < 0 || hoursValue.toDouble() > 24))
        return refused(u"Le nombre d'heures doit être compris entre 0 et 24."_s, u"validation"_s);
    const QString code = trimmedText(body.value(u"code"_s)).toUpper();

    // Removing the day's row before inserting keeps one prestation per day. All checks are done by
    // now, so a refused request can't erase the existing one. `monthPrestations` returns its own
    // list, so removing rows doesn't disturb this loop.
    for (const QJsonObject& row : monthPrestations(context, id, day.month(), day.year())) {
        if (row.value(u"day"_s).toString() == day.toString(Qt::ISODate))
            context.data.remove(kPrestations, row.value(u"id"_s).toInteger());
    }
    QJsonValue status(QJsonValue::Null);
    // An empty code clears the day: the old row is already gone, nothing is inserted and the
    // status is sent as null.
    if (!code.isEmpty()) {
        status = statusForCode(code);
        QJsonValue hours = hoursValue.isDouble() ? hoursValue : QJsonValue(QJsonValue::Null);
        // A worked day without hours counts the contract's daily hours (a five-day week).
        if (hours.isNull() && status.toString() == "worked"_L1 && employee.value(u"weekly_hours"_s).isDouble())
            hours = roundCents(employee.value(u"weekly_hours"_s).toDouble() / 5.0);
        context.data.insert(kPrestations,
            QJsonObject {
                { u"employee_id"_s, id }, { u"day"_s, day.toString(Qt::ISODate) }, { u"code"_s, code }, { u"status"_s, status }, { u"hours"_s, hours } });
    }
    // Computed after the write by reading the month again, so the totals include the day just
    // saved or cleared.
    const QJsonObject summary = summaryOf(monthPrestations(context, id, day.month(), day.year()));
    return ok(QJsonObject { { u"status"_s, status }, { u"summary"_s, summary } }, u"Prestation enregistrée."_s);
}

} // namespace HrRoutes
} // namespace

// The `(\\d+)` group in a path is what the handler reads with `argId(0)`, so adding another group
// before it would shift the index. Handlers without a group, such as `eidPair`, take their input
// from the query, the body or the session's user. Several paths serve two methods: on `id-card`,
// POST stores an image and GET returns it.
void registerRoutes_hr(BackendRouter& router)
{
    using namespace HrRoutes;
    router.get(u"/hr"_s, hrIndex);
    router.post(u"/hr/employees"_s, createEmployee);
    router.put(u"/hr/employees/(\\d+)"_s, updateEmployee);
    router.del(u"/hr/employees/(\\d+)"_s, deleteEmployee);
    router.get(u"/hr/salary-scale"_s, salaryScale);
    router.get(u"/hr/committees/search"_s, searchCommittees);
    router.get(u"/hr/positions"_s, positions);
    router.get(u"/hr/users/search"_s, searchUsers);
    router.get(u"/hr/detect-bank"_s, detectBank);
    router.get(u"/hr/employees/(\\d+)/logs"_s, employeeLogs);
    router.post(u"/hr/employees/(\\d+)/card/unlock"_s, unlockCard);
    router.post(u"/hr/employees/(\\d+)/id-card"_s, uploadIdCard);
    router.get(u"/hr/employees/(\\d+)/id-card"_s, idCardImage);
    router.post(u"/hr/employees/(\\d+)/id-card/detect"_s, detectIdCard);
    router.post(u"/hr/eid/pair"_s, eidPair);
    router.get(u"/hr/eid/result"_s, eidResult);
    router.get(u"/hr/employees/(\\d+)/payslip"_s, payslip);
    router.get(u"/hr/employees/(\\d+)/prestations"_s, prestations);
    router.post(u"/hr/employees/(\\d+)/prestations"_s, savePrestation);
}
