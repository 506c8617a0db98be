/*
 * Turns a spreadsheet table into a plan that marks rows as create, update, skip, unchanged or
 * error, and sends nothing itself. The heading row is mapped to fields, the existing parties are
 * indexed, and then each row goes through the customer or supplier planner, which validates,
 * matches and builds a JSON payload. A second check skips rows that repeat an earlier line of the
 * file. The indexes hold list positions, so the party lists must not change while a plan is built.
 * Stored customer fields are filled only where blank, whereas supplier fields take differing
 * values from the file.
 */
#include "party_import_plan.h"

#include "core/i18n.h"
#include "features/customers/shared/duplicate_guard/duplicate_guard.h"
#include "features/customers/shared/party_io/party_io.h"

#include <QJsonArray>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

// Also feeds the name key that fileKeys builds, so the order of the fallbacks affects which rows
// count as duplicates. Trimming lets a row with only one of the two names read without a stray
// space.
QString ImportRow::displayName() const
{
    const QString company = v(u"company"_s);
    if (!company.isEmpty())
        return company;
    const QString person = QString(v(u"first_name"_s) + u' ' + v(u"last_name"_s)).trimmed();
    if (!person.isEmpty())
        return person;
    return zvTr(u"(sans nom)"_s);
}

// Recounts from zero, so it can be called again. The numeric value of an action is its position in
// the counts, and rows appended afterwards are not counted until the next call.
void ImportPlan::tally()
{
    counts = {};
    for (const ImportRow& row : std::as_const(rows))
        ++counts.at(std::size_t(row.action));
}

// Compares without regard to case or outer spaces, and the first country in list order that
// matches on name, code, ISO code or translated name wins. For instance " be " becomes "be" and
// matches a country whose code is "BE". Blank text gives nothing, which planners tell apart from
// an unknown country by looking at the cell.
std::optional<Country> ImportLookups::country(const QString& text) const
{
    const QString wanted = text.trimmed().toLower();
    if (wanted.isEmpty())
        return std::nullopt;
    for (const Country& country : countries) {
        if (country.name.toLower() == wanted || country.code.toLower() == wanted || (country.isoCode && country.isoCode->toLower() == wanted))
            return country;
        // The translated name is read from the raw record, and an absent one reads as empty and is
        // passed over.
        const QString translated = country.raw.value(u"translated_name"_s).toString();
        if (!translated.isEmpty() && translated.toLower() == wanted)
            return country;
    }
    return std::nullopt;
}

// Accepts either the label or the code, ignoring case; the first match in list order wins.
std::optional<VatReason> ImportLookups::vatReason(const QString& text) const
{
    const QString wanted = text.trimmed().toLower();
    if (wanted.isEmpty())
        return std::nullopt;
    for (const VatReason& reason : vatReasons) {
        if (reason.label.toLower() == wanted || (!reason.code.isEmpty() && reason.code.toLower() == wanted))
            return reason;
    }
    return std::nullopt;
}

namespace PartyImport {

namespace {

/** Index of the first party, in list order, for each key. */
using FirstIndex = QHash<QString, int>;

// Keeps the earliest party when several share a key, and ignores empty keys so that parties
// lacking a VAT number or e-mail are not matched to each other.
void remember(FirstIndex& index, const QString& key, int at)
{
    if (!key.isEmpty() && !index.contains(key))
        index.insert(key, at);
}

// Built once per plan so that matching a row takes hash lookups instead of a scan of the whole
// list. The stored positions are valid only for the list given to the constructor, and
// planCustomer must receive that same list.
struct CustomerIndex {
    QHash<qint64, int> byId;
    FirstIndex byVat, byEmail, byCode, byName;

    explicit CustomerIndex(const QList<Customer>& customers)
    {
        for (int i = 0; i < customers.size(); ++i) {
            const Customer& c = customers.at(i);
            if (!byId.contains(c.id))
                byId.insert(c.id, i);
            remember(byVat, DuplicatePartyGuard::normalizeVat(c.companyIdentification), i);
            remember(byEmail, c.defaultEmail.value_or(QString()).trimmed().toLower(), i);
            // The code is indexed as stored, so matching on it is sensitive to case, unlike the
            // e-mail above.
            remember(byCode, c.customerCode.value_or(QString()), i);
            remember(byName, DuplicatePartyGuard::normalizeName(c.company), i);
        }
    }
};

// The supplier counterpart of CustomerIndex, with the same first-party-wins rule but no code key.
struct SupplierIndex {
    QHash<qint64, int> byId;
    FirstIndex byVat, byEmail, byName;

    explicit SupplierIndex(const QList<Supplier>& suppliers)
    {
        for (int i = 0; i < suppliers.size(); ++i) {
            const Supplier& s = suppliers.at(i);
            if (!byId.contains(s.id))
                byId.insert(s.id, i);
            remember(byVat, DuplicatePartyGuard::normalizeVat(s.vatNumber), i);
            remember(byEmail, s.email.value_or(QString()).trimmed().toLower(), i);
            remember(byName, DuplicatePartyGuard::normalizeName(s.company), i);
        }
    }
};

/** The id cell read as an integer once everything but digits and "-" is dropped; nothing when it does not read or is below 1. */
std::optional<qint64> rowId(const QString& cell)
{
    QString digits = cell;
    // The bound of 128 rejects digits of other scripts, which isDigit accepts. Keeping "-" makes
    // "-5" read as -5 and be refused below, instead of passing as 5, while "#42" reads as 42. An
    // empty cell fails the conversion.
    digits.removeIf([](QChar c) { return !(c.isDigit() && c.unicode() < 128) && c != u'-'; });
    bool ok = false;
    const qint64 id = digits.toLongLong(&ok);
    if (!ok || id < 1)
        return std::nullopt;
    return id;
}

// A house number without a street gives an empty address. "Rue Haute" with "12" gives "Rue Haute
// 12".
QString composedAddress(const ImportRow& row)
{
    const QString address = row.v(u"address"_s);
    const QString number = row.v(u"house_number"_s);
    if (address.isEmpty())
        return {};
    return number.isEmpty() ? address : address + u' ' + number;
}

/** The row's e-mail when the pattern accepts it; a refused one becomes a notice. */
QString validEmail(ImportRow& row)
{
    const QString email = row.v(u"email"_s);
    if (email.isEmpty())
        return {};
    // A bad address does not make the row an error: planning goes on as if the row had no e-mail,
    // which also rules out a match by e-mail.
    if (!isValidEmail(email)) {
        row.notices.append(zvTr(u"Adresse e-mail invalide ignorée : {email}"_s, { { u"email"_s, email } }));
        return {};
    }
    return email;
}

// Leaves the key out for empty text, so a blank cell cannot erase a stored value.
void putText(QJsonObject& body, const QString& key, const QString& value)
{
    if (!value.isEmpty())
        body.insert(key, value);
}

QString partyName(const Customer& customer)
{
    if (!customer.displayName.trimmed().isEmpty())
        return customer.displayName;
    if (!empty(customer.company))
        return *customer.company;
    return customer.fullName();
}

// Null stands only for an absent value. A stored empty string stays a string, so it survives the
// removal of nulls in planCustomer.
QJsonValue textOrNull(const std::optional<QString>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Validation comes first and returns early on an error, then the row is matched to an existing
// customer, and last the payload is built. Every path sets the action. The index must have been
// built from the customers list passed here, because its positions are used directly with at().
void planCustomer(
    ImportRow& row, const QList<Customer>& customers, const CustomerIndex& index, const ImportLookups& lookups, bool updateExisting, bool hasStatusColumn)
{
    const QString firstName = row.v(u"first_name"_s);
    const QString lastName = row.v(u"last_name"_s);
    const QString company = row.v(u"company"_s);
    if (firstName.isEmpty() && lastName.isEmpty() && company.isEmpty()) {
        row.action = ImportAction::error;
        row.errors.append(zvTr(u"Nom ou entreprise manquant"_s));
        return;
    }
    const QString email = validEmail(row);
    const QString address = composedAddress(row);
    const QString phoneCell = row.v(u"phone"_s);
    // The limit below applies to the formatted phone number but to the mobile number as typed,
    // since only the former goes through formatPhoneBe.
    const QString phone = phoneCell.isEmpty() ? QString() : formatPhoneBe(phoneCell);
    const QString mobile = row.v(u"mobile"_s);
    if (phone.size() > 30 || mobile.size() > 30) {
        row.action = ImportAction::error;
        row.errors.append(zvTr(u"Numéro de téléphone trop long (30 caractères maximum)"_s));
        return;
    }
    const QString postalCode = row.v(u"postal_code"_s);
    if (postalCode.size() > 50) {
        row.action = ImportAction::error;
        row.errors.append(zvTr(u"Code postal trop long"_s));
        return;
    }
    // An unknown country or VAT regime only adds a notice, and the matching id is then left out of
    // the payload.
    const QString countryText = row.v(u"country"_s);
    const std::optional<Country> country = lookups.country(countryText);
    if (!countryText.isEmpty() && !country)
        row.notices.append(zvTr(u"Pays inconnu « {countryText} » : Belgique par défaut"_s, { { u"countryText"_s, countryText } }));
    const QString reasonText = row.v(u"vat_reason"_s);
    const std::optional<VatReason> reason = lookups.vatReason(reasonText);
    if (!reasonText.isEmpty() && !reason)
        row.notices.append(zvTr(u"Régime TVA inconnu « {reasonText} » ignoré"_s, { { u"reasonText"_s, reasonText } }));
    const bool active = parseActive(row.v(u"is_active"_s));
    const QString vat = row.v(u"company_identification"_s);
    const QString city = row.v(u"city"_s);

    // Keys are tried from ID through VAT number, e-mail and customer code to name, and the first
    // hit wins because each later step requires that no match exists yet. The pointer refers into
    // the customers list.
    const Customer* match = nullptr;
    QString reasonLabel;
    if (const std::optional<qint64> id = rowId(row.v(u"id"_s))) {
        if (const auto found = index.byId.constFind(*id); found != index.byId.cend()) {
            match = &customers.at(*found);
            reasonLabel = u"ID"_s;
        } else {
            row.notices.append(zvTr(u"ID {id} introuvable : un nouveau client sera créé"_s, { { u"id"_s, *id } }));
        }
    }
    const QString normalizedVat = DuplicatePartyGuard::normalizeVat(vat);
    if (!match && !normalizedVat.isEmpty()) {
        if (const auto found = index.byVat.constFind(normalizedVat); found != index.byVat.cend()) {
            match = &customers.at(*found);
            reasonLabel = zvTr(u"numéro de TVA"_s);
        }
    }
    const QString normalizedEmail = DuplicatePartyGuard::normalizeEmail(email);
    if (!match && !normalizedEmail.isEmpty()) {
        if (const auto found = index.byEmail.constFind(normalizedEmail); found != index.byEmail.cend()) {
            match = &customers.at(*found);
            reasonLabel = zvTr(u"adresse e-mail"_s);
        }
    }
    const QString code = row.v(u"customer_code"_s);
    if (!match && !code.isEmpty()) {
        if (const auto found = index.byCode.constFind(code); found != index.byCode.cend()) {
            match = &customers.at(*found);
            reasonLabel = zvTr(u"code client"_s);
        }
    }
    // The name is a last resort, used only when the row has neither a VAT number nor a valid
    // e-mail. Two companies with the same name but a different VAT number are therefore not merged
    // by name.
    if (!match && !company.isEmpty() && normalizedVat.isEmpty() && email.isEmpty()) {
        const QString name = DuplicatePartyGuard::normalizeName(company);
        if (const auto found = index.byName.constFind(name); !name.isEmpty() && found != index.byName.cend()) {
            match = &customers.at(*found);
            reasonLabel = u"nom"_s;
        }
    }

    if (!match) {
        QJsonObject body;
        putText(body, u"first_name"_s, firstName);
        putText(body, u"last_name"_s, lastName);
        putText(body, u"company"_s, company);
        putText(body, u"company_identification"_s, vat);
        if (!email.isEmpty()) {
            body.insert(u"default_email"_s, email);
            body.insert(u"emails"_s, QJsonArray { QJsonObject { { u"email"_s, email }, { u"is_default"_s, true }, { u"receives_email"_s, true } } });
        }
        putText(body, u"default_phone"_s, phone);
        // With both numbers given, the phone is the default entry and the mobile a second one.
        // With only a mobile, that entry becomes the default. An update does not use the mobile
        // number.
        if (!phone.isEmpty() || !mobile.isEmpty()) {
            QJsonArray phones;
            if (!phone.isEmpty())
                phones.append(QJsonObject { { u"phone"_s, phone }, { u"is_default"_s, true } });
            if (!mobile.isEmpty())
                phones.append(QJsonObject { { u"phone"_s, mobile }, { u"is_default"_s, phone.isEmpty() } });
            body.insert(u"phones"_s, phones);
        }
        putText(body, u"address"_s, address);
        putText(body, u"postal_code"_s, postalCode);
        putText(body, u"city"_s, city);
        if (country)
            body.insert(u"country_id"_s, country->id);
        if (reason)
            body.insert(u"vat_reason_id"_s, reason->id);
        row.action = ImportAction::create;
        row.payload = body;
        // The payload carries no archive flag for a new customer, so the wish to archive is
        // recorded apart from it. Without a status column it stays false.
        row.archiveAfterCreate = hasStatusColumn && !active;
        return;
    }

    row.matchId = match->id;
    row.matchName = partyName(*match);
    row.matchReason = reasonLabel;
    // Checked before protection, so with updates turned off a protected customer is reported as a
    // plain duplicate.
    if (!updateExisting) {
        row.action = ImportAction::skip;
        row.notices.append(zvTr(u"Doublon ({reason0}) : {displayName}"_s, { { u"reason0"_s, reasonLabel }, { u"displayName"_s, *row.matchName } }));
        return;
    }
    if (match->isProtected) {
        row.action = ImportAction::skip;
        row.notices.append(zvTr(u"Client protégé : non modifiable"_s));
        return;
    }
    QJsonObject body;
    // Only fills gaps: a value from the file is taken when the stored one is absent or blank. If
    // the stored city is "Gent" and the file says "Brugge", the city is not changed.
    const auto fill = [&body](const QString& key, const QString& value, const std::optional<QString>& current) {
        if (!value.isEmpty() && empty(current))
            body.insert(key, value);
    };
    fill(u"first_name"_s, firstName, match->firstName);
    fill(u"last_name"_s, lastName, match->lastName);
    fill(u"company"_s, company, match->company);
    fill(u"company_identification"_s, vat, match->companyIdentification);
    fill(u"default_email"_s, email, match->defaultEmail);
    fill(u"default_phone"_s, phone, match->defaultPhone);
    fill(u"address"_s, address, match->address);
    fill(u"postal_code"_s, postalCode, match->postalCode);
    fill(u"city"_s, city, match->city);
    if (reason && !match->vatReasonId)
        body.insert(u"vat_reason_id"_s, reason->id);
    if (country && !match->countryId)
        body.insert(u"country_id"_s, country->id);
    // An import can archive an active customer but does not restore an archived one.
    if (hasStatusColumn && !active && !match->isArchived)
        body.insert(u"is_archived"_s, true);
    // This test must come before the keep calls below. They add stored values, so a row with
    // nothing new would otherwise look like an update.
    if (body.isEmpty()) {
        row.action = ImportAction::unchanged;
        return;
    }
    // Adds the stored country and names to an update that does not already set them, so a payload
    // that changes only the city still carries them.
    const auto keep = [&body](const QString& key, const QJsonValue& current) {
        if (!body.contains(key) || body.value(key).isNull())
            body.insert(key, current);
    };
    keep(u"country_id"_s, match->countryId ? QJsonValue(*match->countryId) : QJsonValue(QJsonValue::Null));
    keep(u"company"_s, textOrNull(match->company));
    keep(u"first_name"_s, textOrNull(match->firstName));
    keep(u"last_name"_s, textOrNull(match->lastName));
    // keys() returns a separate list, so removing entries from the body during the loop does not
    // disturb the iteration.
    for (const QString& key : body.keys()) {
        if (body.value(key).isNull())
            body.remove(key);
    }
    row.action = ImportAction::update;
    row.payload = body;
}

// Follows the same stages as planCustomer with its own limits, and requires a company name. On a
// match it compares the whole row with the stored supplier and keeps the differences, so filled
// cells overwrite stored values.
void planSupplier(
    ImportRow& row, const QList<Supplier>& suppliers, const SupplierIndex& index, const ImportLookups& lookups, bool updateExisting, bool hasStatusColumn)
{
    const QString company = row.v(u"company"_s);
    if (company.isEmpty()) {
        row.action = ImportAction::error;
        row.errors.append(zvTr(u"Nom d'entreprise manquant"_s));
        return;
    }
    const QString email = validEmail(row);
    const QString address = composedAddress(row);
    const QString vat = row.v(u"vat_number"_s);
    const QString phone = row.v(u"phone"_s);
    const QString iban = row.v(u"iban"_s);
    const QString bic = row.v(u"bic"_s);
    if (vat.size() > 50 || phone.size() > 50 || iban.size() > 50 || bic.size() > 50) {
        row.action = ImportAction::error;
        row.errors.append(zvTr(u"Valeur trop longue (TVA, téléphone, IBAN ou BIC : 50 caractères maximum)"_s));
        return;
    }
    const QString postalCode = row.v(u"postal_code"_s);
    if (postalCode.size() > 20) {
        row.action = ImportAction::error;
        row.errors.append(zvTr(u"Code postal trop long (20 caractères maximum)"_s));
        return;
    }
    const QString countryText = row.v(u"country"_s);
    const std::optional<Country> country = lookups.country(countryText);
    if (!countryText.isEmpty() && !country)
        row.notices.append(zvTr(u"Pays inconnu « {countryText} » ignoré"_s, { { u"countryText"_s, countryText } }));
    const QString category = row.v(u"category"_s);
    if (!category.isEmpty())
        row.notices.append(zvTr(u"Catégorie « {category} » ignorée (non disponible dans l'application)"_s, { { u"category"_s, category } }));
    const bool active = parseActive(row.v(u"is_active"_s));

    const Supplier* match = nullptr;
    QString reasonLabel;
    if (const std::optional<qint64> id = rowId(row.v(u"id"_s))) {
        if (const auto found = index.byId.constFind(*id); found != index.byId.cend()) {
            match = &suppliers.at(*found);
            reasonLabel = u"ID"_s;
        } else {
            row.notices.append(zvTr(u"ID {id} introuvable : un nouveau fournisseur sera créé"_s, { { u"id"_s, *id } }));
        }
    }
    const QString normalizedVat = DuplicatePartyGuard::normalizeVat(vat);
    if (!match && !normalizedVat.isEmpty()) {
        if (const auto found = index.byVat.constFind(normalizedVat); found != index.byVat.cend()) {
            match = &suppliers.at(*found);
            reasonLabel = zvTr(u"numéro de TVA"_s);
        }
    }
    const QString normalizedEmail = DuplicatePartyGuard::normalizeEmail(email);
    if (!match && !normalizedEmail.isEmpty()) {
        if (const auto found = index.byEmail.constFind(normalizedEmail); found != index.byEmail.cend()) {
            match = &suppliers.at(*found);
            reasonLabel = zvTr(u"adresse e-mail"_s);
        }
    }
    // Unlike for customers, the name is tried even when the row has a VAT number or an e-mail that
    // matched nobody.
    if (!match) {
        const QString name = DuplicatePartyGuard::normalizeName(company);
        if (const auto found = index.byName.constFind(name); !name.isEmpty() && found != index.byName.cend()) {
            match = &suppliers.at(*found);
            reasonLabel = u"nom"_s;
        }
    }

    // Built before the match is examined because it serves twice: as the full payload of a new
    // supplier, and as the set of values to compare for an existing one.
    QJsonObject body;
    putText(body, u"company"_s, company);
    putText(body, u"contact_personne"_s, row.v(u"contact_person"_s));
    putText(body, u"vat_number"_s, vat);
    putText(body, u"email"_s, email);
    putText(body, u"phone"_s, phone);
    putText(body, u"website"_s, row.v(u"website"_s));
    putText(body, u"address"_s, address);
    putText(body, u"postal_code"_s, postalCode);
    putText(body, u"city"_s, row.v(u"city"_s));
    if (country)
        body.insert(u"country_id"_s, country->id);
    putText(body, u"iban"_s, iban);
    putText(body, u"bic"_s, bic);

    if (!match) {
        row.action = ImportAction::create;
        row.payload = body;
        row.archiveAfterCreate = hasStatusColumn && !active;
        return;
    }
    row.matchId = match->id;
    row.matchName = match->displayName.trimmed().isEmpty() ? match->company : match->displayName;
    row.matchReason = reasonLabel;
    if (!updateExisting) {
        row.action = ImportAction::skip;
        row.notices.append(zvTr(u"Doublon ({reason0}) : {displayName}"_s, { { u"reason0"_s, reasonLabel }, { u"displayName"_s, *row.matchName } }));
        return;
    }
    // Needs an entry for each key the body can hold. A missing key would read as empty text, and
    // the field would then count as changed on every import.
    const QHash<QString, QString> current {
        { u"company"_s, match->company },
        { u"contact_personne"_s, match->contactPersonne.value_or(QString()) },
        { u"vat_number"_s, match->vatNumber.value_or(QString()) },
        { u"email"_s, match->email.value_or(QString()) },
        { u"phone"_s, match->phone.value_or(QString()) },
        { u"website"_s, match->website.value_or(QString()) },
        { u"address"_s, match->address.value_or(QString()) },
        { u"postal_code"_s, match->postalCode.value_or(QString()) },
        { u"city"_s, match->city.value_or(QString()) },
        { u"country_id"_s, match->countryId ? QString::number(*match->countryId) : QString() },
        { u"iban"_s, match->iban.value_or(QString()) },
        { u"bic"_s, match->bic.value_or(QString()) },
    };
    QJsonObject difference;
    for (auto it = body.constBegin(); it != body.constEnd(); ++it) {
        // The country id is a JSON number, so it is turned into text to compare with the map: an
        // id of 21 becomes "21". Empty cells never reach this loop, as putText left them out.
        const QString fileText = it.value().isDouble() ? QString::number(it.value().toInteger()) : it.value().toString();
        if (fileText != current.value(it.key()))
            difference.insert(it.key(), it.value());
    }
    // The two flags are opposites, so equal values mean that the status differs. An active row
    // with an archived supplier sends false and restores it; an inactive row with a supplier in
    // use sends true and archives it.
    if (hasStatusColumn && active == match->isArchived)
        difference.insert(u"is_archived"_s, !active);
    row.action = difference.isEmpty() ? ImportAction::unchanged : ImportAction::update;
    row.payload = difference.isEmpty() ? QJsonObject() : difference;
}

/** The keys under which a row counts as a duplicate of an earlier row of the same file. */
QStringList fileKeys(const ImportRow& row, PartyKind kind)
{
    QStringList keys;
    QString vat = row.v(kind == PartyKind::customer ? u"company_identification"_s : u"vat_number"_s).toUpper();
    // Separators are dropped so that "BE 0123.456.789" and "be0123456789" give the same key. A
    // result shorter than 8 characters is not used as a key.
    vat.removeIf([](QChar c) { return c.isSpace() || c == u'.' || c == u'-' || c == u'_' || c == u'/'; });
    if (vat.size() >= 8)
        keys.append(u"vat:"_s + vat);
    const QString email = row.v(u"email"_s).toLower();
    if (!email.isEmpty())
        keys.append(u"email:"_s + email);
    // The name counts only when the row gave neither a usable VAT number nor an e-mail, so two
    // contacts of one company with different e-mails both stay in the plan.
    if (keys.isEmpty())
        keys.append(u"name:"_s + DuplicatePartyGuard::normalizeName(row.displayName()));
    return keys;
}

} // namespace

// The first table row is taken as headings and the rest as data. An empty table gives an empty
// plan without any progress call, and a stopped run returns the rows planned so far with their
// counts.
ImportPlan buildImportPlan(const SheetTable& table, PartyKind kind, const QList<Customer>& customers, const QList<Supplier>& suppliers,
    const std::optional<ImportLookups>& lookups, bool updateExisting, const ImportPlanWatch& watch)
{
    ImportPlan plan;
    if (table.isEmpty())
        return plan;
    // Without lookups the lists are empty, so any country or VAT regime text in the file is
    // reported as unknown.
    const ImportLookups lists = lookups.value_or(ImportLookups {});
    // The headings run to the first row's last cell; a column missing in a row reads as empty.
    const SheetRow& headings = table.constFirst();
    plan.headings.reserve(headings.size());
    for (qsizetype j = 0; j < headings.size(); ++j)
        plan.headings.append(headings.value(j).trimmed());
    plan.fields = PartyIo::mapHeadings(kind, plan.headings);
    // These fields are recognised as headings but do not enter any payload, so their columns are
    // listed separately from the unknown ones.
    const QStringList unsupported = kind == PartyKind::customer ? QStringList { u"fax"_s, u"birthdate"_s } : QStringList { u"category"_s };
    bool hasStatusColumn = false;
    for (qsizetype j = 0; j < plan.fields.size(); ++j) {
        const std::optional<QString>& field = plan.fields.at(j);
        if (!field && !plan.headings.at(j).isEmpty())
            plan.unknownHeadings.append(plan.headings.at(j));
        if (field && unsupported.contains(*field))
            plan.unsupportedHeadings.append(plan.headings.at(j));
        // An empty status cell reads as active, so a missing column would look like a file full of
        // active parties. This flag stops the planners from drawing a status from such a file.
        hasStatusColumn = hasStatusColumn || (field && *field == u"is_active"_s);
    }

    // Only the index for the requested kind is built, and the row loop dereferences it under the
    // same test on kind.
    std::optional<CustomerIndex> customerIndex;
    std::optional<SupplierIndex> supplierIndex;
    if (kind == PartyKind::customer)
        customerIndex.emplace(customers);
    else
        supplierIndex.emplace(suppliers);

    // The recognised columns, left to right: a row reads only these.
    QList<std::pair<qsizetype, QString>> mapped;
    for (qsizetype j = 0; j < plan.fields.size(); ++j) {
        if (const std::optional<QString>& field = plan.fields.at(j))
            mapped.append({ j, *field });
    }

    QHash<QString, int> firstLines;
    plan.rows.reserve(table.size() - 1);
    const qint64 dataRows = table.size() - 1;
    constexpr qsizetype watchStep = 4096;
    for (qsizetype i = 1; i < table.size(); ++i) {
        // Stop and progress are handled once every 4096 rows to keep the loop cheap. At i = 4096,
        // the 4095 data rows before it are done, hence i - 1. A shorter table never gets here and
        // reports only its completion.
        if (i % watchStep == 0) {
            if (watch.stop && watch.stop->load(std::memory_order_relaxed)) {
                plan.tally();
                return plan;
            }
            if (watch.progress)
                watch.progress(i - 1, dataRows);
        }
        const SheetRow& cells = table.at(i);
        ImportRow row;
        row.line = int(i + 1);
        for (const auto& [column, field] : std::as_const(mapped)) {
            // The columns were collected in ascending order, so once one lies beyond a short row
            // all later ones do too.
            if (column >= cells.size())
                break;
            row.values.insert(field, cells.value(column).trimmed());
        }
        if (kind == PartyKind::customer)
            planCustomer(row, customers, *customerIndex, lists, updateExisting, hasStatusColumn);
        else
            planSupplier(row, suppliers, *supplierIndex, lists, updateExisting, hasStatusColumn);
        // Rows in error do not record their keys, so a later valid row with the same e-mail is not
        // skipped because of them.
        if (row.action != ImportAction::error) {
            const QStringList keys = fileKeys(row, kind);
            std::optional<int> firstLine;
            for (const QString& key : keys) {
                if (const auto found = firstLines.constFind(key); found != firstLines.cend()) {
                    firstLine = *found;
                    break;
                }
            }
            if (firstLine) {
                // Overrides whatever the planner decided, and clears the payload and the archive
                // wish so that nothing of a create or update remains on a skipped row.
                row.action = ImportAction::skip;
                row.payload = QJsonObject();
                row.archiveAfterCreate = false;
                row.notices.append(zvTr(u"Doublon de la ligne {firstLine} dans le fichier : ligne ignorée"_s, { { u"firstLine"_s, *firstLine } }));
            } else {
                // Every key is recorded, so later rows can collide on either the VAT number or the
                // e-mail.
                for (const QString& key : keys)
                    firstLines.insert(key, row.line);
            }
        }
        plan.rows.append(std::move(row));
    }
    plan.tally();
    if (watch.progress)
        watch.progress(dataRows, dataRows);
    return plan;
}

bool parseActive(const QString& text)
{
    static const QStringList yes { u"1"_s, u"true"_s, u"yes"_s, u"oui"_s, u"actif"_s, u"active"_s, u"o"_s, u"y"_s, u"actief"_s, u"aktiv"_s };
    const QString value = text.trimmed().toLower();
    if (value.isEmpty() || yes.contains(value))
        return true;
    // The status that an export wrote in the interface language of the day it was made.
    return value == PartyIo::statusLabel(false).toLower();
}

bool isValidEmail(const QString& text)
{
    static const QRegularExpression pattern(
        u"^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+$"_s);
    return pattern.match(text.trimmed()).hasMatch();
}

// Removes everything but digits and "+", then rewrites the prefix: "0475 12 34 56" becomes
// "+32475123456", and "0033 1 23" becomes "+33123". The test for "00" must precede the one for a
// single "0", or foreign numbers would get the Belgian prefix. A text such as "n/a" gives an empty
// result.
QString formatPhoneBe(const QString& text)
{
    QString out = text;
    out.removeIf([](QChar c) { return !((c >= u'0' && c <= u'9') || c == u'+'); });
    if (out.isEmpty())
        return {};
    if (out.startsWith(u"0032"_s))
        out = u"+32"_s + out.mid(4);
    else if (out.startsWith(u"00"_s))
        out = u'+' + out.mid(2); // another country's international prefix
    else if (out.startsWith(u"032"_s))
        out = u"+32"_s + out.mid(3);
    else if (out.startsWith(u'0'))
        out = u"+32"_s + out.mid(1);
    else if (!out.startsWith(u'+') && (out.size() == 8 || out.size() == 9))
        out = u"+32"_s + out; // a Belgian number whose leading 0 a spreadsheet dropped
    // Digits that fit none of the cases above are taken to start with a country code:
    // "33612345678" has 11 digits and only gains a "+".
    if (!out.startsWith(u'+'))
        out = u'+' + out;
    return out;
}

// Treats absent, empty and whitespace-only text alike, so a stored value of spaces counts as a gap
// that an import may fill.
bool empty(const std::optional<QString>& text)
{
    return !text || text->trimmed().isEmpty();
}

} // namespace PartyImport
