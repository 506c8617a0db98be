/*
 * Makes one incoming e-invoice for a shop and stores it with its "received" event. The number of
 * Peppol documents already stored drives both the choice of supplier and the amount, so the same
 * data set and the same calls give the same invoices.
 */
#include "peppol_arrivals.h"

#include "demo_data.h"
#include "route_helpers.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

qint64 receivePeppolDocument(DemoData& data, qint64 shopId, const QString& number, const QString& receivedAt)
{
    QList<QJsonObject> suppliers;
    for (const QJsonValue& value : data.list(u"suppliers"_s)) {
        if (value.toObject().value(u"shop_id"_s).toInteger() == shopId)
            suppliers.append(value.toObject());
    }
    // Counted over all shops and before the insert, so the first arrival in an empty collection is
    // 0.
    const qint64 arrival = data.list(u"peppol_documents"_s).size();
    // Takes the shop's suppliers in turn: with three of them, arrival 4 uses index 1. The empty
    // check also prevents a modulo by zero.
    const QJsonObject supplier = suppliers.isEmpty() ? QJsonObject() : suppliers.at(arrival % suppliers.size());
    const QString company = supplier.value(u"company"_s).toString();
    const QString name = supplier.isEmpty() ? QString(u"Fournisseur "_s + number) : company.isEmpty() ? supplier.value(u"name"_s).toString() : company;
    // `mid(2)` below drops the country prefix, so "BE0123456789" becomes "0208:0123456789";
    // without a number the sender stays null.
    const QString vat = supplier.value(u"company_identification"_s).toString();
    // Amounts repeat every 17 arrivals, from 40.00 to 240.00: arrival 19 gives 40 + 2 * 12.5 =
    // 65.00 net and 78.65 with VAT.
    const double net = 40.0 + double(arrival % 17) * 12.5;
    const double total = roundCents(net * 1.21);
    const qint64 id = data.insert(u"peppol_documents"_s,
        QJsonObject { { u"shop_id"_s, shopId }, { u"direction"_s, u"incoming"_s }, { u"document_type"_s, u"invoice"_s }, { u"invoice_number"_s, number },
            { u"supplier_id"_s, supplier.isEmpty() ? QJsonValue() : supplier.value(u"id"_s) }, { u"supplier_name"_s, name },
            { u"sender_id"_s, vat.isEmpty() ? QJsonValue() : QJsonValue(QString(u"0208:"_s + vat.mid(2))) }, { u"logo"_s, QJsonValue() },
            { u"issue_date"_s, receivedAt.left(10) }, { u"received_at"_s, receivedAt }, { u"total_ht"_s, net }, { u"total"_s, total },
            { u"currency"_s, u"EUR"_s }, { u"status"_s, u"pending"_s }, { u"network_status"_s, u"received"_s }, { u"imported"_s, false },
            { u"document_id"_s, QJsonValue() }, { u"has_pdf"_s, true }, { u"has_xml"_s, true },
            { u"lines"_s,
                QJsonArray { QJsonObject { { u"description"_s, u"Fournitures de bureau"_s }, { u"quantity"_s, 1 }, { u"unit_price"_s, net },
                    { u"tax_rate"_s, 21 }, { u"total"_s, net } } } },
            { u"created_at"_s, receivedAt } });
    // Comes after the document because the event refers to it by the id just assigned.
    data.insert(u"peppol_events"_s,
        QJsonObject { { u"peppol_document_id"_s, id }, { u"type"_s, u"received"_s }, { u"status"_s, u"received"_s },
            { u"message"_s, QString(u"Facture reçue via Peppol de "_s + name + u"."_s) }, { u"created_at"_s, receivedAt } });
    return id;
}
