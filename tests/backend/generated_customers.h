#pragma once

#include <QJsonArray>

/** What one shop's generated customers are made of. */
struct GeneratedCustomersPlan {
    qint64 shopId = 1;
    int count = 300;
    qint64 firstId = 5001; // ids of the customers, one after the other
};

/**
 * Customers of every kind (companies and individuals, Belgian and foreign, with and without VAT number, Peppol identifier,
 * phone or e-mail, a few archived), built from the plan alone so that every run gives the same ones: enough rows for the
 * customers list to page on the backend and in the client.
 */
[[nodiscard]] QJsonArray generatedCustomers(const GeneratedCustomersPlan& plan);
