/*
 * Feeds small in-memory sheets to the import planner and checks the decision, messages and request
 * body it gives for each row. Fixture customers, suppliers and lookup lists stand in for loaded
 * data, and a helper passes them with the sheet to the planner. In data-driven tests, a slot
 * ending in _data fills named columns that the slot of the same name fetches, so column names and
 * types must agree on both sides. Expected texts are compared letter by letter, so rewording a
 * planner message means changing it here too. Further tests call the phone, status and e-mail
 * helpers directly, and two build plans with a watch for stopping or progress.
 */
#include "core/off_thread.h"
#include "features/customers/shared/party_io/party_import_plan.h"
#include "test_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_party_import_plan {

using Table = SheetTable;

/** The customers the list had loaded: a company with a VAT number, a person with an e-mail, a protected one, a sparse one, an archived one. */
QList<Customer> existingCustomers()
{
    // Expected results below rest on these exact values. Customer 10 points at country 21 and VAT
    // reason 4 from the lookup lists, and customer 13 has a company of two blanks, which the
    // completion test expects to be treated as empty and filled.
    const QJsonArray rows {
        QJsonObject { { u"id"_s, 10 }, { u"company"_s, u"Brasserie du Parc"_s }, { u"display_name"_s, u"Brasserie du Parc"_s },
            { u"company_identification"_s, u"BE0123456789"_s }, { u"default_email"_s, u"info@parc.be"_s }, { u"default_phone"_s, u"+3221234567"_s },
            { u"address"_s, u"Rue du Parc 1"_s }, { u"postal_code"_s, u"1000"_s }, { u"city"_s, u"Bruxelles"_s }, { u"country_id"_s, 21 },
            { u"vat_reason_id"_s, 4 }, { u"customer_code"_s, u"C-10"_s } },
        QJsonObject { { u"id"_s, 11 }, { u"first_name"_s, u"Anne"_s }, { u"last_name"_s, u"Martin"_s }, { u"display_name"_s, u"Anne Martin"_s },
            { u"default_email"_s, u"Anne.Martin@Example.be"_s } },
        QJsonObject { { u"id"_s, 12 }, { u"company"_s, u"Protégée SA"_s }, { u"display_name"_s, u"Protégée SA"_s }, { u"is_protected"_s, true },
            { u"company_identification"_s, u"BE0999888777"_s } },
        QJsonObject {
            { u"id"_s, 13 }, { u"company"_s, u"  "_s }, { u"first_name"_s, u"Luc"_s }, { u"display_name"_s, u"Luc"_s }, { u"customer_code"_s, u"C-13"_s } },
        QJsonObject { { u"id"_s, 14 }, { u"company"_s, u"Ancienne SPRL"_s }, { u"display_name"_s, u"Ancienne SPRL"_s }, { u"is_archived"_s, true } },
    };
    QList<Customer> out;
    for (const QJsonValue& row : rows)
        out.append(Customer::fromJson(row.toObject()));
    return out;
}

QList<Supplier> existingSuppliers()
{
    // Supplier 50 keeps its phone with spaces, which matters because supplier texts are compared
    // as written. Supplier 51 is archived and has no VAT number, phone or e-mail, so the rows
    // meant for it find it by name.
    const QJsonArray rows {
        QJsonObject { { u"id"_s, 50 }, { u"company"_s, u"Fournil SA"_s }, { u"display_name"_s, u"Fournil SA"_s }, { u"vat_number"_s, u"BE0555666777"_s },
            { u"phone"_s, u"+32 2 123 45 67"_s }, { u"email"_s, u"achats@fournil.be"_s }, { u"is_archived"_s, false } },
        QJsonObject { { u"id"_s, 51 }, { u"company"_s, u"Café du Parc"_s }, { u"display_name"_s, u"Café du Parc"_s }, { u"is_archived"_s, true } },
    };
    QList<Supplier> out;
    for (const QJsonValue& row : rows)
        out.append(Supplier::fromJson(row.toObject()));
    return out;
}

ImportLookups lookups()
{
    // The two countries carry different optional fields, a translated name for 21 and an ISO code
    // for 33, so a search that succeeds through one of them shows that this field is consulted.
    return { { Country::fromJson(QJsonObject { { u"id"_s, 21 }, { u"name"_s, u"Belgique"_s }, { u"code"_s, u"BE"_s }, { u"translated_name"_s, u"Belgium"_s } }),
                 Country::fromJson(QJsonObject { { u"id"_s, 33 }, { u"name"_s, u"France"_s }, { u"code"_s, u"FR"_s }, { u"iso_code"_s, u"FRA"_s } }) },
        { VatReason::fromJson(QJsonObject { { u"id"_s, 4 }, { u"code"_s, u"IC"_s }, { u"label"_s, u"Intracommunautaire"_s } }) } };
}

QString actionName(ImportAction action)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when an action is added.
    switch (action) {
    case ImportAction::create:
        return u"create"_s;
    case ImportAction::update:
        return u"update"_s;
    case ImportAction::unchanged:
        return u"unchanged"_s;
    case ImportAction::skip:
        return u"skip"_s;
    case ImportAction::error:
        return u"error"_s;
    }
    // Reached for a value outside the listed actions; the null text then matches none of the
    // expected action names.
    return {};
}

ImportPlan plan(const Table& table, bool supplier, bool update = true)
{
    // Both party lists are passed whatever the kind, so a case can also show that the other kind's
    // list is left out of the matching.
    return PartyImport::buildImportPlan(
        table, supplier ? PartyKind::supplier : PartyKind::customer, existingCustomers(), existingSuppliers(), lookups(), update);
}

QString compact(const QJsonObject& body)
{
    // QJsonObject keeps its keys sorted and the compact format adds no blanks, so the same body
    // gives the same text. Expected bodies must therefore list their keys alphabetically, not in
    // column order.
    return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

/** A plan written out whole, for comparing two plans with a readable difference. */
QString described(const ImportPlan& plan)
{
    QStringList out;
    QStringList fields;
    // A column without a field is written as a dash, so the other fields keep their position in
    // the text.
    for (const std::optional<QString>& field : plan.fields)
        fields.append(field.value_or(u"-"_s));
    // These four lines are written even when their lists are empty, so the rows start on the fifth
    // line in either plan being compared.
    out << fields.join(u',') << plan.headings.join(u',') << plan.unknownHeadings.join(u',') << plan.unsupportedHeadings.join(u',');
    for (const ImportRow& row : plan.rows) {
        QStringList values;
        for (auto it = row.values.cbegin(); it != row.values.cend(); ++it)
            values.append(it.key() + u'=' + it.value());
        // The line number fills %1, the eight texts of the next call fill %2 to %9 together, and
        // the archive flag takes %10. A new value needs its own place marker and the right
        // position in this chain.
        out << u"%1 %2 [%3] {%4} {%5} %6 %7 %8 %9 %10"_s.arg(row.line)
                   .arg(actionName(row.action), values.join(u';'), row.errors.join(u';'), row.notices.join(u';'),
                       row.matchId ? QString::number(*row.matchId) : u"-"_s, row.matchName.value_or(u"-"_s), row.matchReason.value_or(u"-"_s),
                       compact(row.payload))
                   .arg(row.archiveAfterCreate ? 1 : 0);
    }
    return out.join(u'\n');
}

} // namespace tst_party_import_plan

namespace pip = tst_party_import_plan;

/** The import plan: one decision per row against the loaded parties, the bodies it would send, and its notices. */
class TestPartyImportPlan : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyTableGivesEmptyPlan()
    {
        const ImportPlan empty = pip::plan({}, false);
        QVERIFY(empty.fields.isEmpty() && empty.headings.isEmpty() && empty.rows.isEmpty());
        QVERIFY(empty.unknownHeadings.isEmpty() && empty.unsupportedHeadings.isEmpty());
    }

    void decisions_data()
    {
        QTest::addColumn<bool>("supplier");
        QTest::addColumn<bool>("update");
        QTest::addColumn<pip::Table>("table");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("notes"); // errors then notices of each row, joined with " | "

        const QStringList heads { u"Entreprise"_s, u"Prénom"_s, u"Nom"_s, u"TVA"_s, u"Email"_s };
        QTest::newRow("duplicates within the file")
            << false << true
            << pip::Table { heads, { u"Alpha"_s, {}, {}, u"BE 0444.111.222"_s, {} }, { u"Alpha bis"_s, {}, {}, u"be0444111222"_s, {} },
                   { {}, u"Jo"_s, u"Lo"_s, {}, u"jo@lo.be"_s }, { {}, u"Joe"_s, u"Lo"_s, {}, u"JO@LO.BE "_s }, { u"Café du Parc SRL"_s, {}, {}, {}, {} },
                   { u"cafe du parc"_s, {}, {}, {}, {} }, { u"Short"_s, {}, {}, u"BE01234"_s, {} }, { u"Short"_s, {}, {}, u"BE01234"_s, {} } }
            << QStringList { u"create"_s, u"skip"_s, u"create"_s, u"skip"_s, u"create"_s, u"skip"_s, u"create"_s, u"skip"_s }
            << QStringList { {}, u"Doublon de la ligne 2 dans le fichier : ligne ignorée"_s, {}, u"Doublon de la ligne 4 dans le fichier : ligne ignorée"_s, {},
                   u"Doublon de la ligne 6 dans le fichier : ligne ignorée"_s, {}, u"Doublon de la ligne 8 dans le fichier : ligne ignorée"_s };
        QTest::newRow("rows in error record no keys") << false << true
                                                      << pip::Table { heads, { {}, {}, {}, u"BE0444111222"_s, {} },
                                                             { u"Beta"_s, {}, {}, u"BE0444111222"_s, {} } }
                                                      << QStringList { u"error"_s, u"create"_s } << QStringList { u"Nom ou entreprise manquant"_s, {} };
        // The third row bears the name of customer 10 and is still expected to be created, since
        // its VAT cell is filled, if only with words. With an empty VAT cell the next case does
        // match that customer by name.
        QTest::newRow("VAT numbers that match nobody, or are not numbers")
            << false << true
            << pip::Table { heads, { u"Gamma"_s, {}, {}, u"BE0000000000"_s, {} }, { u"Delta"_s, {}, {}, u"n/a"_s, {} },
                   { u"Brasserie du Parc"_s, {}, {}, u"pas de TVA"_s, {} } }
            << QStringList { u"create"_s, u"create"_s, u"create"_s } << QStringList { {}, {}, {} };
        QTest::newRow("matches by id, VAT, e-mail, code and name")
            << false << true
            << pip::Table { { u"id"_s, u"Code client"_s, u"Entreprise"_s, u"Prénom"_s, u"Nom"_s, u"N° TVA"_s, u"Email"_s, u"Ville"_s },
                   { u"#13"_s, {}, u"Luc SRL"_s, {}, {}, {}, {}, {} }, { {}, {}, u"Autre nom"_s, {}, {}, u"BE 0123.456.789"_s, {}, {} },
                   { {}, {}, {}, u"Anne"_s, u"M."_s, {}, u"anne.martin@example.be"_s, {} }, { {}, u"C-10"_s, u"X"_s, {}, {}, {}, {}, u"Liège"_s },
                   { {}, {}, u"brasserie du parc sa"_s, {}, {}, {}, {}, u"Gand"_s }, { u"77"_s, {}, u"Nouveau"_s, {}, {}, {}, {}, {} },
                   { u"0"_s, {}, u"Zéro"_s, {}, {}, {}, {}, {} } }
            << QStringList { u"update"_s, u"unchanged"_s, u"unchanged"_s, u"unchanged"_s, u"unchanged"_s, u"create"_s, u"create"_s }
            << QStringList { {}, {}, {}, {}, {}, u"ID 77 introuvable : un nouveau client sera créé"_s, {} };
        // The notice names the key that matched, here the VAT number although the name is equal
        // too, followed by the name of the stored customer.
        QTest::newRow("updating off skips every match")
            << false << false << pip::Table { heads, { u"Brasserie du Parc"_s, {}, {}, u"BE0123456789"_s, {} }, { u"Neuve"_s, {}, {}, {}, {} } }
            << QStringList { u"skip"_s, u"create"_s } << QStringList { u"Doublon (numéro de TVA) : Brasserie du Parc"_s, {} };
        QTest::newRow("protected customer") << false << true << pip::Table { heads, { u"Protégée"_s, {}, {}, u"BE0999888777"_s, {} } }
                                            << QStringList { u"skip"_s } << QStringList { u"Client protégé : non modifiable"_s };
        // With updates off the duplicate notice takes the place of the protection notice. It shows
        // the stored name "Protégée SA", not the "Protégée" of the cell.
        QTest::newRow("protected customer, updating off") << false << false << pip::Table { heads, { u"Protégée"_s, {}, {}, u"BE0999888777"_s, {} } }
                                                          << QStringList { u"skip"_s } << QStringList { u"Doublon (numéro de TVA) : Protégée SA"_s };
        // A bad e-mail, country or VAT regime costs a notice and the row is still created; an
        // overlong phone or postal code stops it. The phone has 30 digits, and 43 characters with
        // its blanks. The last row shows that a row in error keeps its notices, listed after the
        // errors.
        QTest::newRow("notices: e-mail, country, VAT regime; errors: phone, postal code")
            << false << true
            << pip::Table { { u"company"_s, u"email"_s, u"country"_s, u"vat_reason"_s, u"phone"_s, u"mobile"_s, u"postal_code"_s },
                   { u"Epsilon"_s, u"pas@domaine"_s, u"Atlantide"_s, u"Spécial"_s, {}, {}, {} }, { u"Zeta"_s, {}, u"belgium"_s, u"ic"_s, {}, {}, {} },
                   { u"Eta"_s, {}, {}, {}, u"0470 12 34 56 78 90 12 34 56 78 90 12 34 56"_s, {}, {} },
                   { u"Theta"_s, u"bad"_s, {}, {}, {}, {}, QString(51, u'9') } }
            << QStringList { u"create"_s, u"create"_s, u"error"_s, u"error"_s }
            << QStringList {
                   u"Adresse e-mail invalide ignorée : pas@domaine | Pays inconnu « Atlantide » : Belgique par défaut | Régime TVA inconnu « Spécial » ignoré"_s,
                   {}, u"Numéro de téléphone trop long (30 caractères maximum)"_s, u"Code postal trop long | Adresse e-mail invalide ignorée : bad"_s
               };
        QTest::newRow("suppliers: name, category, lengths, matches")
            << true << true
            << pip::Table { { u"Nom"_s, u"TVA"_s, u"Email"_s, u"Téléphone"_s, u"Catégorie"_s, u"Code postal"_s },
                   { u"Fournil SA"_s, u"BE0555666777"_s, u"achats@fournil.be"_s, u"+32 2 123 45 67"_s, {}, {} },
                   { u"Autre"_s, {}, u"ACHATS@fournil.be"_s, u"02 123 45 67"_s, u"Matières"_s, {} }, { u"café du parc"_s, {}, {}, {}, {}, {} },
                   { {}, u"BE0111"_s, {}, {}, {}, {} }, { u"Long"_s, QString(51, u'1'), {}, {}, {}, {} }, { u"Poste"_s, {}, {}, {}, {}, QString(21, u'1') } }
            << QStringList { u"unchanged"_s, u"skip"_s, u"update"_s, u"error"_s, u"error"_s, u"error"_s }
            << QStringList { {},
                   u"Catégorie « Matières » ignorée (non disponible dans l'application) | Doublon de la ligne 2 dans le fichier : ligne ignorée"_s, {},
                   u"Nom d'entreprise manquant"_s, u"Valeur trop longue (TVA, téléphone, IBAN ou BIC : 50 caractères maximum)"_s,
                   u"Code postal trop long (20 caractères maximum)"_s };
    }
    void decisions()
    {
        QFETCH(bool, supplier);
        QFETCH(bool, update);
        QFETCH(pip::Table, table);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, notes);
        const ImportPlan plan = pip::plan(table, supplier, update);
        QStringList gotActions;
        QStringList gotNotes;
        for (const ImportRow& row : plan.rows) {
            gotActions.append(pip::actionName(row.action));
            gotNotes.append((row.errors + row.notices).join(u" | "_s));
        }
        QCOMPARE(gotActions, actions);
        QCOMPARE(gotNotes, notes);
        for (int i = 0; i < plan.rows.size(); ++i)
            QCOMPARE(plan.rows.at(i).line, i + 2);
    }

    void columnsNotUsed()
    {
        // Headings are trimmed, so the first column is recognised as "Entreprise". The last column
        // repeats it and is reported as unknown, because the field is already taken. The blank
        // heading appears in neither list, and the data row may be shorter than the heading row.
        const ImportPlan plan
            = pip::plan({ { u" Entreprise "_s, u"Remarques"_s, u""_s, u"Fax"_s, u"Date de naissance"_s, u"Entreprise"_s }, { u"A"_s } }, false);
        QCOMPARE(plan.headings.constFirst(), u"Entreprise"_s);
        QCOMPARE(plan.unknownHeadings, (QStringList { u"Remarques"_s, u"Entreprise"_s }));
        QCOMPARE(plan.unsupportedHeadings, (QStringList { u"Fax"_s, u"Date de naissance"_s }));
        // The two lists depend on the kind: a birth date is known but unsupported for customers,
        // and simply unknown for suppliers.
        const ImportPlan suppliers = pip::plan({ { u"company"_s, u"category"_s, u"birthdate"_s }, { u"A"_s } }, true);
        QCOMPARE(suppliers.unsupportedHeadings, QStringList { u"category"_s });
        QCOMPARE(suppliers.unknownHeadings, QStringList { u"birthdate"_s });
    }

    void customerCreateBodies_data()
    {
        QTest::addColumn<QStringList>("cells"); // company, first, last, vat, email, phone, mobile, address, house number, country, reason, status
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("archive");
        // Three cells stand under twelve headings; the missing ones count as empty and add no keys
        // to the body.
        QTest::newRow("last name only") << QStringList { {}, {}, u"Solo"_s } << u"{\"last_name\":\"Solo\"}"_s << false;
        // The phone is put into international form, while the mobile is sent as written. When both
        // are present the phone is the default entry.
        QTest::newRow("phone and mobile")
            << QStringList { u"A"_s, {}, {}, {}, {}, u"02 123 45 67"_s, u"0470 12 34 56"_s }
            << u"{\"company\":\"A\",\"default_phone\":\"+3221234567\",\"phones\":[{\"is_default\":true,\"phone\":\"+3221234567\"},{\"is_default\":false,\"phone\":\"0470 12 34 56\"}]}"_s
            << false;
        // A lone mobile becomes the default entry of the list, yet default_phone is not set from
        // it.
        QTest::newRow("mobile alone is the default") << QStringList { u"A"_s, {}, {}, {}, {}, {}, u"0470 12 34 56"_s }
                                                     << u"{\"company\":\"A\",\"phones\":[{\"is_default\":true,\"phone\":\"0470 12 34 56\"}]}"_s << false;
        // Street and number are joined by a blank, "FRA" finds country 33 by its ISO code and the
        // regime is found by its label. The archived status does not enter the body: it comes back
        // as a separate flag on the row.
        QTest::newRow("e-mail as written, address with number, lookups, inactive")
            << QStringList { u"A"_s, {}, {}, u"be 0123"_s, u"Jean.Dupont@Example.BE"_s, {}, {}, u"Rue Haute"_s, u"12b"_s, u"FRA"_s, u"Intracommunautaire"_s,
                   u"Archivé"_s }
            << u"{\"address\":\"Rue Haute 12b\",\"company\":\"A\",\"company_identification\":\"be 0123\",\"country_id\":33,\"default_email\":\"Jean.Dupont@Example.BE\",\"emails\":[{\"email\":\"Jean.Dupont@Example.BE\",\"is_default\":true,\"receives_email\":true}],\"vat_reason_id\":4}"_s
            << true;
        // A house number without a street is dropped from the body, not sent as an address of its
        // own.
        QTest::newRow("house number without address, status active")
            << QStringList { u"A"_s, {}, {}, {}, {}, {}, {}, {}, u"12"_s, {}, {}, u"oui"_s } << u"{\"company\":\"A\"}"_s << false;
    }
    void customerCreateBodies()
    {
        QFETCH(QStringList, cells);
        QFETCH(QString, body);
        QFETCH(bool, archive);
        // The order must be that of the cells in the data rows, which are matched to these
        // headings by position.
        const QStringList heads { u"company"_s, u"first_name"_s, u"last_name"_s, u"company_identification"_s, u"email"_s, u"phone"_s, u"mobile"_s, u"address"_s,
            u"house_number"_s, u"country"_s, u"vat_reason"_s, u"is_active"_s };
        const ImportPlan plan = pip::plan({ heads, cells }, false);
        QCOMPARE(plan.rows.constFirst().action, ImportAction::create);
        QCOMPARE(pip::compact(plan.rows.constFirst().payload), body);
        QCOMPARE(plan.rows.constFirst().archiveAfterCreate, archive);
    }

    void customerCompletionBodies_data()
    {
        QTest::addColumn<pip::Table>("table");
        QTest::addColumn<QString>("body");
        // The file fills what is blank and does not overwrite: the company and city are taken from
        // the row, but "Lucien" loses to the stored "Luc". The stored first name is sent along
        // although it does not change.
        QTest::newRow("blank company filled, first name kept")
            << pip::Table { { u"id"_s, u"company"_s, u"first_name"_s, u"city"_s }, { u"13"_s, u"Luc SRL"_s, u"Lucien"_s, u"Namur"_s } }
            << u"{\"city\":\"Namur\",\"company\":\"Luc SRL\",\"first_name\":\"Luc\"}"_s;
        // The stored company and country go back with the change, while the differing company and
        // e-mail of the file are left out. Archiving is the one thing this row really changes.
        QTest::newRow("filled fields stay, archiving is sent")
            << pip::Table { { u"id"_s, u"company"_s, u"Statut"_s, u"Email"_s }, { u"10"_s, u"Autre"_s, u"inactif"_s, u"autre@parc.be"_s } }
            << u"{\"company\":\"Brasserie du Parc\",\"country_id\":21,\"is_archived\":true}"_s;
        // An empty expected body stands for a row without changes. Suppliers differ here: an
        // active status in the file does restore an archived one.
        QTest::newRow("an archived customer marked active stays archived")
            << pip::Table { { u"id"_s, u"company"_s, u"Statut"_s }, { u"14"_s, u"Ancienne SPRL"_s, u"actif"_s } } << QString();
        // Country and phone were empty and get filled, the phone as "+32470112233". The mobile
        // adds nothing to the body of an existing customer here.
        QTest::newRow("country and phone filled for the person")
            << pip::Table { { u"email"_s, u"country"_s, u"phone"_s, u"mobile"_s, u"last_name"_s },
                   { u"anne.martin@example.be"_s, u"BE"_s, u"0032 470 11 22 33"_s, u"0470"_s, u"Martin"_s } }
            << u"{\"country_id\":21,\"default_phone\":\"+32470112233\",\"first_name\":\"Anne\",\"last_name\":\"Martin\"}"_s;
    }
    void customerCompletionBodies()
    {
        QFETCH(pip::Table, table);
        QFETCH(QString, body);
        // The row is copied because the plan is a temporary; a reference into its rows would
        // dangle after this statement.
        const ImportRow row = pip::plan(table, false).rows.constFirst();
        QCOMPARE(row.action, body.isEmpty() ? ImportAction::unchanged : ImportAction::update);
        // An empty object would print as "{}", so it is turned into an empty text to equal the
        // expected value.
        QCOMPARE(row.payload.isEmpty() ? QString() : pip::compact(row.payload), body);
    }

    void supplierDifferenceBodies_data()
    {
        QTest::addColumn<pip::Table>("table");
        QTest::addColumn<QString>("body");
        // Both texts hold the same number, but the stored one begins with "+32 2". Suppliers are
        // compared without conversion, so the phone is sent exactly as the file has it. Unlike a
        // customer update, the body holds the differing field alone, without the name.
        QTest::newRow("texts compared as written") << pip::Table { { u"company"_s, u"vat_number"_s, u"phone"_s },
            { u"Fournil SA"_s, u"BE0555666777"_s, u"02 123 45 67"_s } }
                                                   << u"{\"phone\":\"02 123 45 67\"}"_s;
        QTest::newRow("archived in the file") << pip::Table { { u"company"_s, u"vat_number"_s, u"Statut"_s },
            { u"Fournil SA"_s, u"BE0555666777"_s, u"Archivé"_s } }
                                              << u"{\"is_archived\":true}"_s;
        QTest::newRow("restored from the file") << pip::Table { { u"company"_s, u"Statut"_s }, { u"Café du Parc"_s, u"Actif"_s } }
                                                << u"{\"is_archived\":false}"_s;
        // The name is found in the lookup list and sent as the number 21, not as text. The table
        // has no status column, so the archived supplier is not restored.
        QTest::newRow("country as id text") << pip::Table { { u"company"_s, u"country"_s }, { u"Café du Parc"_s, u"Belgique"_s } } << u"{\"country_id\":21}"_s;
    }
    void supplierDifferenceBodies()
    {
        QFETCH(pip::Table, table);
        QFETCH(QString, body);
        const ImportRow row = pip::plan(table, true).rows.constFirst();
        QCOMPARE(row.action, ImportAction::update);
        QCOMPARE(pip::compact(row.payload), body);
    }

    void phones_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("phone");
        // Separators are removed first, giving 0470123456; then the leading 0 gives way to +32.
        QTest::newRow("slashes and dots") << u"0470/12.34.56"_s << u"+32470123456"_s;
        QTest::newRow("0032") << u"0032 470 12 34 56"_s << u"+32470123456"_s;
        // Here 032 is taken as the country prefix with a stray 0. Replacing just the leading 0
        // would give +3232470123456.
        QTest::newRow("032") << u"032 470 12 34 56"_s << u"+32470123456"_s;
        QTest::newRow("32 without plus") << u"32 470 12 34 56"_s << u"+32470123456"_s;
        QTest::newRow("already international") << u"+32 2 123 45 67"_s << u"+3221234567"_s;
        // A leading 00 becomes a plus sign and the country digits after it stay, so +32 is not put
        // before a French or Dutch number.
        QTest::newRow("foreign prefix kept") << u"0033 1 23 45 67 89"_s << u"+33123456789"_s;
        QTest::newRow("Dutch prefix kept") << u"0031 20 123 4567"_s << u"+31201234567"_s;
        // A spreadsheet number cell drops leading zeros, so 0470123456 arrives as 470123456; +32
        // is put in front without removing a digit.
        QTest::newRow("mobile that lost its 0 in a number cell") << u"470123456"_s << u"+32470123456"_s;
        QTest::newRow("landline that lost its 0") << u"21234567"_s << u"+3221234567"_s;
        QTest::newRow("nothing but separators") << u" - / "_s << QString();
    }
    void phones()
    {
        QFETCH(QString, cell);
        QFETCH(QString, phone);
        QCOMPARE(PartyImport::formatPhoneBe(cell), phone);
    }

    void activeFlags_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("active");
        // An empty cell counts as active, so a row without a status is not archived by accident.
        // Blanks around the word and letter case are ignored.
        for (const QString& yes : { QString(), u" 1 "_s, u"TRUE"_s, u"yes"_s, u"Oui"_s, u"o"_s, u"y"_s, u"Actif"_s, u"Active"_s, u"Actief"_s, u"Aktiv"_s })
            QTest::newRow(qPrintable(u"yes: "_s + yes)) << yes << true;
        for (const QString& no : { u"0"_s, u"inactif"_s, u"Archivé"_s, u"Archived"_s, u"Gearchiveerd"_s, u"Archiviert"_s, u"non"_s })
            QTest::newRow(qPrintable(u"no: "_s + no)) << no << false;
    }
    void activeFlags()
    {
        QFETCH(QString, cell);
        QFETCH(bool, active);
        QCOMPARE(PartyImport::parseActive(cell), active);
    }

    void emails_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("capitals") << u"Jean.Dupont@Example.BE"_s << true;
        // Surrounding blanks do not make an address invalid, which fits cells that are typed or
        // pasted by hand.
        QTest::newRow("plus and blanks") << u"  a+b@mail.co.uk "_s << true;
        QTest::newRow("domain without dot") << u"a@localhost"_s << false;
        QTest::newRow("hyphen at a label's end") << u"a@b-.be"_s << false;
        QTest::newRow("two at signs") << u"a@b@c.be"_s << false;
    }
    void emails()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(PartyImport::isValidEmail(text), valid);
    }

    void lookups()
    {
        const ImportLookups lists = pip::lookups();
        // These three searches go through the code, the translated name and the ISO code in turn,
        // with case and outer blanks ignored.
        QCOMPARE(lists.country(u" fr "_s)->id, 33);
        QCOMPARE(lists.country(u"belgium"_s)->id, 21);
        QCOMPARE(lists.country(u"fra"_s)->id, 33);
        // An empty cell must find no country, even though each country in the fixture leaves out
        // one of its optional fields.
        QVERIFY(!lists.country(u""_s));
        QCOMPARE(lists.vatReason(u"ic"_s)->id, 4);
        QVERIFY(!lists.vatReason(u"  "_s));
    }

    /** The plan built off the UI thread, as the import assistant builds it, is the plan of each table above. */
    void planOffTheUiThread_data() { decisions_data(); }
    void planOffTheUiThread()
    {
        QFETCH(bool, supplier);
        QFETCH(bool, update);
        QFETCH(pip::Table, table);
        // The kind and the lists are prepared here, before the job starts, so that the lambda
        // below can take copies of them.
        const PartyKind kind = supplier ? PartyKind::supplier : PartyKind::customer;
        const QList<Customer> customers = pip::existingCustomers();
        const QList<Supplier> suppliers = pip::existingSuppliers();
        const std::optional<ImportLookups> lists = pip::lookups();
        ImportPlanWatch watch;
        // The flag stays false for the whole run and no progress callback is set, so the builder
        // has to work through the table without one.
        watch.stop = std::make_shared<std::atomic<bool>>(false);
        // Capturing by value gives the job its own copies, so it does not depend on this
        // function's variables while it runs on the other thread.
        const ImportPlan there = runOffUiThread([=] { return PartyImport::buildImportPlan(table, kind, customers, suppliers, lists, update, watch); }).result();
        QCOMPARE(pip::described(there), pip::described(pip::plan(table, supplier, update)));
    }

    /** A long table reports its progress in rows as it goes, to its end; a stop ends it early with fewer rows. */
    void planProgressAndStop_data()
    {
        QTest::addColumn<bool>("stopAtFirstReport");
        QTest::newRow("to its end") << false;
        QTest::newRow("stopped") << true;
    }
    void planProgressAndStop()
    {
        QFETCH(bool, stopAtFirstReport);
        // The table must be long enough for at least three progress reports, which the run to the
        // end requires below.
        constexpr int rows = 10000;
        pip::Table table { { u"company"_s, u"email"_s } };
        for (int i = 0; i < rows; ++i)
            table.append({ u"Société %1"_s.arg(i), u"s%1@exemple.be"_s.arg(i) });
        const auto stop = std::make_shared<std::atomic<bool>>(false);
        QList<std::pair<qint64, qint64>> reports;
        ImportPlanWatch watch;
        watch.stop = stop;
        // Capturing by reference works because the plan is built within this function, while the
        // list and the flag still exist. Setting the flag from inside the callback makes the
        // moment of the stop the same on each run.
        watch.progress = [&](qint64 done, qint64 total) {
            reports.append({ done, total });
            if (stopAtFirstReport)
                stop->store(true);
        };
        // Empty party lists and no lookups leave the rows with nothing to match outside the file.
        const ImportPlan plan = PartyImport::buildImportPlan(table, PartyKind::customer, {}, {}, std::nullopt, true, watch);
        QVERIFY(!reports.isEmpty());
        // The total is the number of data rows, without the heading, and stays the same from
        // report to report.
        for (const auto& [done, total] : std::as_const(reports))
            QCOMPARE(total, qint64(rows));
        // Pairs are ordered by their first value and the totals are equal, so this checks that the
        // count of finished rows never goes back.
        QVERIFY(std::is_sorted(reports.cbegin(), reports.cend()));
        if (stopAtFirstReport) {
            // Once stopped, the builder must not send a closing report, and it returns the rows
            // finished so far instead of a full plan.
            QCOMPARE(reports.size(), 1);
            QVERIFY(plan.rows.size() < rows);
        } else {
            QVERIFY(reports.size() >= 3);
            QCOMPARE(reports.constLast().first, qint64(rows));
            QCOMPARE(plan.rows.size(), rows);
        }
    }

    void switchingUpdatesOffSkipsMatchesOnly()
    {
        // The rows are, in order, a match, a protected match, a company named like the first name
        // of customer 13, and a new company.
        const pip::Table table { { u"company"_s, u"tva"_s }, { u"Brasserie du Parc"_s, u"BE0123456789"_s }, { u"Protégée"_s, u"BE0999888777"_s },
            { u"Luc"_s, {} }, { u"Nouvelle"_s, {} } };
        const ImportPlan on = pip::plan(table, false, true);
        const ImportPlan off = pip::plan(table, false, false);
        QCOMPARE(on.rows.at(3).action, ImportAction::create);
        QCOMPARE(off.rows.at(3).action, ImportAction::create);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(off.rows.at(i).action, ImportAction::skip);
            // This covers the protected customer too: with updates off its last notice is the
            // duplicate one.
            QVERIFY(off.rows.at(i).notices.constLast().startsWith(u"Doublon ("_s));
        }
        // The count of two shows that "Luc" as a company is not matched to customer 13, whose
        // company is blank and who has that word as a first name.
        QCOMPARE(off.count(ImportAction::skip), 2);
    }
};

// The class is declared in a source file, so the moc output has to be included after it; without
// that its meta-object code would be undefined when linking.
ORVANTIS_TEST_MAIN(TestPartyImportPlan)
#include "tst_party_import_plan.moc"
