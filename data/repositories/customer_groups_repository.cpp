/*
 * Reads and changes customer groups over HTTP, with the group's token as part of the path. Most
 * operations are one request and one parse; findByToken is the exception, as it can fall back from
 * the single-group route to walking the pages of list. The error predicates at the end steer that
 * fallback by telling a missing group from a missing route. They come in pairs, and the
 * exception_ptr form unwraps the stored error and asks the other.
 */
#include "data/repositories/customer_groups_repository.h"

#include "core/api_exception.h"
#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

namespace {

QString groupPath(const QString& token)
{
    return u"/customer-groups/"_s + pathSegment(token);
}

// The tail is appended as it is, without pathSegment, so pass fixed route names such as "members"
// and not user text.
QString groupPath(const QString& token, QStringView tail)
{
    return groupPath(token) + u'/' + tail;
}

QJsonObject memberBody(qint64 customerId)
{
    return QJsonObject { { u"customer_id"_s, customerId } };
}

// The pointer form of dynamic_cast gives null for another exception type instead of throwing. The
// result points into the given error and must not outlive it.
const ApiException* apiError(const std::exception& error)
{
    return dynamic_cast<const ApiException*>(&error);
}

// A stored exception shows its type only when rethrown, so the test runs inside the handler, while
// the exception is certain to be alive.
template <class Test> bool testStored(const std::exception_ptr& error, Test test)
{
    // Rethrowing a null exception_ptr is undefined behaviour, so no error means no match.
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        // Catching by reference keeps the dynamic type, which apiError needs to recognise an
        // ApiException.
        return test(thrown);
    } catch (...) {
        // Something thrown that is not a std::exception matches no test, so findByToken passes it
        // on.
        return false;
    }
}

}

CustomerGroupsRepository::CustomerGroupsRepository(ApiClient& client)
    : BaseRepository(client)
{
}

ApiQuery CustomerGroupsRepository::listQuery(qint64 page, const std::optional<QString>& search)
{
    // Absent and blank searches both end up empty: " anna " is sent as "anna", while "   " sends
    // no "search".
    const QString trimmed = search ? search->trimmed() : QString();
    ApiQuery query {
        { u"search"_s, trimmed.isEmpty() ? QVariant() : QVariant(trimmed) },
        // Page 1 is the backend's default: it is asked for by sending no page at all.
        { u"page"_s, page > 1 ? QVariant::fromValue(page) : QVariant() },
    };
    return clean(query);
}

QCoro::Task<Paginated<CustomerGroup>> CustomerGroupsRepository::list(qint64 page, std::optional<QString> search)
{
    const ApiQuery query = listQuery(page, search);
    const QJsonObject answer = co_await client().get(u"/customer-groups"_s, query);
    co_return Paginated<CustomerGroup>::fromResponse(answer, &CustomerGroup::fromJson, { u"groups"_s, u"data"_s });
}

QCoro::Task<std::optional<CustomerGroup>> CustomerGroupsRepository::findByToken(QString token)
{
    const QString path = groupPath(token);
    // C++ forbids co_await inside a catch handler, and the fallback awaits further pages, so the
    // error is kept here and judged after the handler ends.
    std::exception_ptr failure;
    try {
        const QJsonObject answer = co_await client().get(path);
        const QJsonValue group = answer.value("group"_L1);
        // An answer without a "group" object counts as no such group; the list is not searched in
        // that case.
        if (group.isObject())
            co_return CustomerGroup::fromJson(group.toObject());
        co_return std::nullopt;
    } catch (...) {
        failure = std::current_exception();
    }
    // This answer is final, so it ends the lookup before any page is read.
    if (isGroupNotFound(failure))
        co_return std::nullopt;
    // Only a missing route leads to the scan; other failures reach the caller as they were thrown.
    if (!isUnavailable(failure))
        std::rethrow_exception(failure);

    // The backend has no route for one group: look for the token in the paged list.
    for (int page = 1; page <= maxScanPages; ++page) {
        // Pages are read in order without a search text, and a failure here ends the lookup with
        // that error. If the third page is the last and has no match, the call has made four
        // requests: the first attempt and three pages.
        const Paginated<CustomerGroup> groups = co_await list(page);
        for (const CustomerGroup& group : groups.items) {
            // The comparison is exact and case-sensitive.
            if (group.token == token)
                co_return group;
        }
        if (!groups.hasMore)
            break;
    }
    // Also reached at the page limit, so absent here means not found within maxScanPages pages.
    co_return std::nullopt;
}

QCoro::Task<ApiAck> CustomerGroupsRepository::create(QJsonObject fields)
{
    const QJsonObject answer = co_await client().post(u"/customer-groups"_s, fields);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> CustomerGroupsRepository::update(QString token, QJsonObject fields)
{
    const QString path = groupPath(token);
    const QJsonObject answer = co_await client().put(path, fields);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> CustomerGroupsRepository::remove(QString token)
{
    const QString path = groupPath(token);
    const QJsonObject answer = co_await client().deleteResource(path);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<QList<CustomerGroupMember>> CustomerGroupsRepository::members(QString token)
{
    const QString path = groupPath(token, u"members");
    const QJsonObject answer = co_await client().get(path);
    co_return JsonHelpers::readRows<CustomerGroupMember>(rows(answer, { u"data"_s, u"members"_s }), CustomerGroupMember::fromJson);
}

QCoro::Task<QList<CustomerGroupMember>> CustomerGroupsRepository::searchCustomers(QString token, QString text)
{
    const QString trimmed = text.trimmed();
    // Checked after trimming and before any request: " a " has length 1 and returns at once. The
    // size counts UTF-16 units.
    if (trimmed.size() < minSearchLength)
        co_return QList<CustomerGroupMember>();
    const QString path = groupPath(token, u"search-customers");
    const ApiQuery query { { u"q"_s, trimmed } };
    const QJsonObject answer = co_await client().get(path, query);
    co_return JsonHelpers::readRows<CustomerGroupMember>(rows(answer, { u"data"_s, u"customers"_s }), CustomerGroupMember::fromJson);
}

QCoro::Task<std::optional<qint64>> CustomerGroupsRepository::addMember(QString token, qint64 customerId)
{
    const QString path = groupPath(token, u"add-member");
    const QJsonObject body = memberBody(customerId);
    const QJsonObject answer = co_await client().post(path, body);
    // An answer without a usable "count" gives nullopt, which does not mean that adding failed; a
    // failed request throws instead.
    co_return asIntOrNull(answer.value("count"_L1));
}

QCoro::Task<std::optional<qint64>> CustomerGroupsRepository::removeMember(QString token, qint64 customerId)
{
    const QString path = groupPath(token, u"remove-member");
    const QJsonObject body = memberBody(customerId);
    const QJsonObject answer = co_await client().post(path, body);
    co_return asIntOrNull(answer.value("count"_L1));
}

bool CustomerGroupsRepository::isGroupNotFound(const std::exception& error)
{
    const ApiException* api = apiError(error);
    // An absent code never equals a value, so a bare 404 is false here and falls to isUnavailable.
    return api && api->statusCode() == 404 && api->code() == u"group_not_found"_s;
}

bool CustomerGroupsRepository::isGroupNotFound(const std::exception_ptr& error)
{
    // The lambda passes a std::exception, which selects the other overload and so does not
    // recurse.
    return testStored(error, [](const std::exception& thrown) { return isGroupNotFound(thrown); });
}

bool CustomerGroupsRepository::isUnavailable(const std::exception& error)
{
    const ApiException* api = apiError(error);
    // The missing code is what sets a missing route apart. A bare 404 or 405 is true; a 404 with
    // some other code is false in both predicates, so findByToken rethrows it.
    return api && (api->statusCode() == 404 || api->statusCode() == 405) && !api->code().has_value();
}

bool CustomerGroupsRepository::isUnavailable(const std::exception_ptr& error)
{
    return testStored(error, [](const std::exception& thrown) { return isUnavailable(thrown); });
}
