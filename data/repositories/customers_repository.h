#pragma once

#include "data/models/api_ack.h"
#include "data/models/customer.h"
#include "data/models/customer_listing.h"
#include "data/models/paginated.h"
#include "data/models/party_records.h"
#include "data/repositories/base_repository.h"

#include <QJsonObject>
#include <QString>
#include <qcorotask.h>

#include <optional>

/** The filters of CustomersRepository::list; all are optional. */
struct CustomerListOptions {
    std::optional<QString> search {}; // sent as given (not trimmed) unless empty
    std::optional<qint64> perPage {};
    std::optional<qint64> page {}; // a later page of the same list (paging through every customer)
};

/** The backend's customers: listing, reading, writing and deleting them, their detail page, the Peppol check and the
 *  yearly client listing. Holds nothing between calls. */
class CustomersRepository : public BaseRepository {
public:
    using ListOptions = CustomerListOptions;

    explicit CustomersRepository(ApiClient& client);

    /** The query that `list` sends: "search" (when not empty), then "per_page" and "page" (when given). */
    [[nodiscard]] static ApiQuery listQuery(const ListOptions& options);

    /** GET "/customers": one page of customers, rows under "data", else "customers". */
    QCoro::Task<Paginated<Customer>> list(ListOptions options = {});
    /** GET "/customers/<id>": the customer under "data", else "customer", else the whole answer. */
    QCoro::Task<Customer> show(qint64 id);
    /** POST "/customers" with the caller's map, unchanged; the acknowledgement's id is the new customer's. */
    QCoro::Task<ApiAck> create(QJsonObject body);
    /** PUT "/customers/<id>" with the caller's map, unchanged. */
    QCoro::Task<ApiAck> update(qint64 id, QJsonObject body);
    /** DELETE "/customers/<id>" (the backend's "delete"; the name is a C++ keyword). */
    QCoro::Task<ApiAck> remove(qint64 id);

    /** GET "/customers/<id>/detail": statistics, documents, e-mails and spending of the customer's page. */
    QCoro::Task<PartyDetail> detail(qint64 id);
    /** POST "/customers/<id>/peppol/verify": the customer under "data", else "customer"; when the answer carries
     *  no customer object, the customer is read again with `show` (whose failure fails the call). */
    QCoro::Task<Customer> verifyPeppol(qint64 id);
    /** GET "/customers/listing" with "year": the yearly client listing. */
    QCoro::Task<CustomerListing> listing(qint64 year);
    /** POST "/customers/listing/export-email" with "year" and "type" (null entries dropped): the listing is sent by e-mail. */
    QCoro::Task<ApiAck> exportListingByEmail(std::optional<QString> type, std::optional<qint64> year);
};
