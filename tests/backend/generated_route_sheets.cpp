/*
 * Fills two collections of the data set, first trips and then linked documents, by walking day by
 * day towards today. One pseudo-random sequence drives both loops, so the documents depend on how
 * many draws the trips used. Adding, removing or moving a draw changes the values after it.
 */
#include "generated_route_sheets.h"

#include "demo_data.h"

#include <QDate>
#include <QJsonObject>
#include <QStringList>

using namespace Qt::StringLiterals;

void addGeneratedRouteSheets(DemoData& data)
{
    // The first trip has id 30001, so finding it means an earlier call has already filled both
    // collections.
    if (!data.record(u"vehicles_route_sheets"_s, 30001).isEmpty())
        return;
    const QList<qint64> customers { 101, 102, 103, 104, 105, 106 };
    const QList<qint64> suppliers { 201, 202, 203, 204 };
    const QStringList reasons { u"Rendez-vous client"_s, u"Livraison de commande"_s, u"Réunion de suivi"_s, u"Prise de mesures sur place"_s,
        u"Présentation des maquettes"_s, u"Retrait de fournitures"_s, u"Installation chez le client"_s };
    const QDate today = QDate::currentDate();
    // A fixed walk, so the data set is the same on every run of the same day.
    quint32 seed = 20261;
    // Unsigned arithmetic wraps at 32 bits, which the sequence relies on. The lowest eight bits
    // are dropped because they repeat after short cycles. The first call turns 20261 into
    // 3017615610, shifted to 11787560, so next(10) gives 0. The bound must not be zero.
    const auto next = [&seed](quint32 bound) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % bound;
    };
    qint64 id = 30001;
    for (int back = 730; back >= 0; --back) {
        const QDate day = today.addDays(-back);
        // Weekends are skipped before any draw is made; a weekday is kept for four of the ten
        // possible values. The id advances only for kept days, so ids have no gaps.
        if (day.dayOfWeek() > 5 || next(10) >= 4)
            continue;
        const bool supplier = next(5) == 0;
        // Exactly one of customer and supplier is set, the other being null. Either choice costs
        // one draw, so both kinds of trip use up the same number.
        QJsonObject trip { { u"id"_s, id++ }, { u"shop_id"_s, 1 }, { u"vehicle_id"_s, 1 + qint64(next(2)) }, { u"date"_s, day.toString(Qt::ISODate) },
            { u"customer_id"_s, supplier ? QJsonValue(QJsonValue::Null) : QJsonValue(customers.at(next(customers.size()))) },
            { u"supplier_id"_s, supplier ? QJsonValue(suppliers.at(next(suppliers.size()))) : QJsonValue(QJsonValue::Null) },
            { u"document_id"_s, QJsonValue::Null }, { u"distance_km"_s, double(8 + next(180)) + double(next(10)) / 10.0 },
            { u"description"_s, reasons.at(next(reasons.size())) }, { u"note"_s, next(6) == 0 ? QJsonValue(u"Parking payant"_s) : QJsonValue::Null } };
        data.insert(u"vehicles_route_sheets"_s, trip);
    }
    qint64 documentId = 30001;
    // Steps of 23 days from 700 back down to 10 give 31 documents, weekends included.
    for (int back = 700; back >= 0; back -= 23) {
        const QDate day = today.addDays(-back);
        const bool purchase = next(3) == 0;
        // The number follows the id and does not restart each year: id 30001 on a day in 2025
        // becomes A2025-101 for a purchase or F2025-101 for an invoice.
        QJsonObject document { { u"id"_s, documentId }, { u"shop_id"_s, 1 }, { u"token"_s, u"doc-gen-%1"_s.arg(documentId) },
            { u"document_number"_s,
                QString((purchase ? u"A"_s : u"F"_s) + day.toString(u"yyyy"_s) + u"-%1"_s.arg(documentId - 29900, 3, 10, QLatin1Char('0'))) },
            { u"document_type"_s,
                purchase ? QJsonObject { { u"slug"_s, u"purchases"_s }, { u"name"_s, u"Achat"_s }, { u"translated_name"_s, u"Achat"_s } }
                         : QJsonObject { { u"slug"_s, u"invoices"_s }, { u"name"_s, u"Facture"_s }, { u"translated_name"_s, u"Facture"_s } } },
            { u"date"_s, day.toString(Qt::ISODate) }, { u"distance_km"_s, double(10 + next(90)) },
            { u"customer_id"_s, purchase ? QJsonValue(QJsonValue::Null) : QJsonValue(customers.at(next(customers.size()))) },
            { u"supplier_id"_s, purchase ? QJsonValue(suppliers.at(next(suppliers.size()))) : QJsonValue(QJsonValue::Null) } };
        data.insert(u"vehicles_linked_documents"_s, document);
        ++documentId;
    }
}
