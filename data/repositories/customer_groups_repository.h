#pragma once

#include "data/models/api_ack.h"
#include "data/models/customer_group.h"
#include "data/models/paginated.h"
#include "data/repositories/base_repository.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <exception>
#include <optional>

/** The backend's customer groups, each addressed by its token: the paged list, one group, its writes, its members and
 *  the customers that can join it. Holds nothing between calls. */
class CustomerGroupsRepository : public BaseRepository {
public:
    /** The most list pages that `findByToken` reads when the backend has no route for one group. */
    static constexpr int maxScanPages = 40;

    explicit CustomerGroupsRepository(ApiClient& client);

    /** The query that `list` sends: "search" trimmed (when not blank), then "page" (only from page 2 on). */
    [[nodiscard]] static ApiQuery listQuery(qint64 page, const std::optional<QString>& search);

    /** GET "/customer-groups": one page of groups, rows under "groups", else "data". */
    QCoro::Task<Paginated<CustomerGroup>> list(qint64 page = 1, std::optional<QString> search = std::nullopt);
    /** GET "/customer-groups/<token>": the group under "group", nothing when there is none. A backend that says
     *  "group_not_found" gives nothing; one without the route (404 or 405 without a code) is answered from the
     *  paged list, read up to `maxScanPages` pages. Every other failure passes. */
    QCoro::Task<std::optional<CustomerGroup>> findByToken(QString token);
    /** POST "/customer-groups" with the caller's map (see CustomerGroup::payload), unchanged. */
    QCoro::Task<ApiAck> create(QJsonObject fields);
    /** PUT "/customer-groups/<token>" with the caller's map, unchanged. */
    QCoro::Task<ApiAck> update(QString token, QJsonObject fields);
    /** DELETE "/customer-groups/<token>" (the backend's "delete"; the name is a C++ keyword). */
    QCoro::Task<ApiAck> remove(QString token);

    /** GET "/customer-groups/<token>/members": rows under "data", else "members". */
    QCoro::Task<QList<CustomerGroupMember>> members(QString token);
    /** GET "/customer-groups/<token>/search-customers" with "q" trimmed: rows under "data", else "customers".
     *  A text shorter than 2 characters once trimmed sends nothing and gives an empty list. */
    QCoro::Task<QList<CustomerGroupMember>> searchCustomers(QString token, QString text);
    /** POST "/customer-groups/<token>/add-member" with "customer_id": the group's member count, when the answer has one. */
    QCoro::Task<std::optional<qint64>> addMember(QString token, qint64 customerId);
    /** POST "/customer-groups/<token>/remove-member" with "customer_id": the group's member count, when the answer has one. */
    QCoro::Task<std::optional<qint64>> removeMember(QString token, qint64 customerId);

    /** Whether the error is the backend's answer that no group has the token: status 404 with code "group_not_found". */
    [[nodiscard]] static bool isGroupNotFound(const std::exception& error);
    [[nodiscard]] static bool isGroupNotFound(const std::exception_ptr& error);
    /** Whether the error says the backend lacks the route: status 404 or 405 without a code. */
    [[nodiscard]] static bool isUnavailable(const std::exception& error);
    [[nodiscard]] static bool isUnavailable(const std::exception_ptr& error);

    /** The minimum length of a customer search text, once trimmed. */
    static constexpr int minSearchLength = 2;
};
