#pragma once

#include <QString>
#include <QtGlobal>

class DemoData;

/**
 * A received e-invoice as the access point delivers it to a shop: one of the shop's suppliers (by the order of the
 * arrival), one line at 21 % VAT, not imported, with its "received" event, at receivedAt (ISO date and time, UTC). The
 * next load of the inbox lists it: the tests' and the run command's way of making one arrive between two polls.
 * Returns the document's id.
 */
qint64 receivePeppolDocument(DemoData& data, qint64 shopId, const QString& number, const QString& receivedAt);
