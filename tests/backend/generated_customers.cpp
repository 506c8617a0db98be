/*
 * Builds customer rows as JSON by stepping through small tables of places, names, trades and legal
 * forms. The loop index picks the table entries and the optional fields, while the id gives the
 * numbers that must differ between customers: VAT digits, phone and e-mail. No state is kept
 * beyond the constant tables, so plans for several shops can be built in any order as long as
 * their id ranges do not overlap.
 */
#include "generated_customers.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {
namespace GeneratedCustomers {

// One place a customer can live in. `id` is the country's, so it repeats for each city of that
// country.
struct CountryRow {
    qint64 id;
    QString name;
    QString code;
    QString dial;
    QString city;
    QString postalCode;
};

// Belgium holds four of the eight rows, which makes half of the customers Belgian; adding or
// removing a row changes that share.
const QList<CountryRow>& countries()
{
    static const QList<CountryRow> rows {
        { 22, u"Belgique"_s, u"BE"_s, u"+32"_s, u"Namur"_s, u"5000"_s },
        { 22, u"Belgique"_s, u"BE"_s, u"+32"_s, u"Liège"_s, u"4000"_s },
        { 22, u"Belgique"_s, u"BE"_s, u"+32"_s, u"Bruxelles"_s, u"1000"_s },
        { 22, u"Belgique"_s, u"BE"_s, u"+32"_s, u"Gembloux"_s, u"5030"_s },
        { 75, u"France"_s, u"FR"_s, u"+33"_s, u"Lille"_s, u"59000"_s },
        { 82, u"Allemagne"_s, u"DE"_s, u"+49"_s, u"Aachen"_s, u"52062"_s },
        { 127, u"Luxembourg"_s, u"LU"_s, u"+352"_s, u"Luxembourg"_s, u"1111"_s },
        { 156, u"Pays-Bas"_s, u"NL"_s, u"+31"_s, u"Maastricht"_s, u"6211"_s },
    };
    return rows;
}

const QStringList& firstNames()
{
    static const QStringList names { u"Julie"_s, u"Thomas"_s, u"Emma"_s, u"Lucas"_s, u"Léa"_s, u"Nathan"_s, u"Chloé"_s, u"Hugo"_s, u"Manon"_s, u"Louis"_s,
        u"Sarah"_s, u"Arthur"_s, u"Inès"_s, u"Victor"_s, u"Zoé"_s, u"Simon"_s, u"Elise"_s };
    return names;
}

const QStringList& lastNames()
{
    static const QStringList names { u"Dupont"_s, u"Lambert"_s, u"Martin"_s, u"Dubois"_s, u"Leroy"_s, u"Claes"_s, u"Janssens"_s, u"Maes"_s, u"Wouters"_s,
        u"Goossens"_s, u"Renard"_s, u"Lejeune"_s, u"Collard"_s, u"Simon"_s, u"Mertens"_s, u"Dumont"_s, u"Hubert"_s, u"Gilles"_s, u"Lemoine"_s };
    return names;
}

const QStringList& trades()
{
    static const QStringList names { u"Atelier"_s, u"Boucherie"_s, u"Cabinet"_s, u"Garage"_s, u"Menuiserie"_s, u"Pharmacie"_s, u"Librairie"_s, u"Fromagerie"_s,
        u"Imprimerie"_s, u"Brasserie"_s, u"Studio"_s, u"Toiture"_s, u"Fleuriste"_s };
    return names;
}

const QStringList& forms()
{
    static const QStringList names { u"SRL"_s, u"SA"_s, u"SC"_s, u"ASBL"_s };
    return names;
}

// Lower-case ASCII letters and digits of a name, for the e-mail. Decomposing first splits "é" into
// "e" and a combining accent, and only the accent is dropped: "Chloé" gives "chloe". Without that
// step the whole letter would go, giving "chlo".
QString ascii(QString text)
{
    text = text.normalized(QString::NormalizationForm_D);
    QString out;
    for (const QChar c : text) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            out.append(c.toLower());
    }
    return out;
}

} // namespace GeneratedCustomers
} // namespace

QJsonArray generatedCustomers(const GeneratedCustomersPlan& plan)
{
    using namespace GeneratedCustomers;
    QJsonArray out;
    const QDate firstDay(2023, 1, 9);
    for (int i = 0; i < plan.count; ++i) {
        const qint64 id = plan.firstId + i;
        // The step 5 has no common factor with the 8 rows, so each run of eight customers visits
        // every place once, starting at row 3 (Gembloux).
        const CountryRow& country = countries().at((i * 5 + 3) % countries().size());
        const QString first = firstNames().at((i * 7) % firstNames().size());
        // The extra i / 19 shifts the sequence by one after each pass over the 19 names, so the
        // order of the names differs from one pass to the next.
        const QString last = lastNames().at((i * 11 + i / 19) % lastNames().size());
        const bool individual = i % 4 == 1;
        const QString company = individual ? QString() : trades().at((i * 3) % trades().size()) + u' ' + last + u' ' + forms().at(i % forms().size());
        const QString name = individual ? first + u' ' + last : company;
        // Only companies can have a VAT number, and one in nine indexes goes without. The
        // intra-community and Peppol fields below depend on this flag, so neither is ever set for
        // an individual.
        const bool withVat = !individual && i % 9 != 4;
        // Nine digits from 400000000 up, padded to ten with a leading zero: id 5001 gives
        // 0439602919. A Belgian number keeps all ten digits after "BE", the others only the last
        // nine, as in FR439602919.
        const QString digits = u"%1"_s.arg(400000000 + (id * 7919) % 99999999, 10, 10, QChar(u'0'));
        // An absent value is written as a JSON null, so every row has the same keys. Companies
        // also get a first and last name, and their last name is the one inside the company name.
        // Creation dates move three days per customer, so they rise with the ids.
        QJsonObject customer {
            { u"id"_s, id },
            { u"shop_id"_s, plan.shopId },
            { u"name"_s, name },
            { u"company"_s, individual ? QJsonValue() : QJsonValue(company) },
            { u"first_name"_s, first },
            { u"last_name"_s, last },
            { u"email"_s, i % 13 == 6 ? QJsonValue() : QJsonValue(ascii(first) + u'.' + ascii(last) + u"%1@exemple.test"_s.arg(id)) },
            { u"phone"_s, i % 10 == 7 ? QJsonValue() : QJsonValue(country.dial + u"4%1"_s.arg((id * 104729) % 100000000, 8, 10, QChar(u'0'))) },
            { u"address"_s, u"Rue du Marché %1"_s.arg(1 + i % 97) },
            { u"city"_s, country.city },
            { u"postal_code"_s, country.postalCode },
            { u"country_id"_s, country.id },
            { u"country"_s, QJsonObject { { u"id"_s, country.id }, { u"name"_s, country.name }, { u"code"_s, country.code } } },
            { u"company_identification"_s, withVat ? QJsonValue(country.code + (country.code == "BE"_L1 ? digits : digits.right(9))) : QJsonValue() },
            { u"customer_code"_s, i % 17 == 8 ? QJsonValue() : QJsonValue(u"C-%1"_s.arg(id, 4, 10, QChar(u'0'))) },
            { u"language_id"_s, 1 },
            { u"is_individual"_s, individual },
            { u"is_intracom"_s, withVat && country.code != "BE"_L1 },
            { u"is_archived"_s, i % 23 == 5 },
            { u"peppol_enabled"_s, withVat && i % 3 == 0 },
            { u"peppol_scheme"_s, withVat && i % 3 == 0 ? QJsonValue(u"0208"_s) : QJsonValue() },
            { u"peppol_identifier"_s, withVat && i % 3 == 0 ? QJsonValue(digits) : QJsonValue() },
            { u"logo_url"_s, QJsonValue() },
            { u"created_at"_s, QDateTime(firstDay.addDays(i * 3), QTime(9 + i % 8, (i * 7) % 60), Qt::UTC).toString(Qt::ISODateWithMs) },
        };
        out.append(customer);
    }
    return out;
}
