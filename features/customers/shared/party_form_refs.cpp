/*
 * Fetches the reference lists of a party form side by side and gathers them into one value. Each
 * request runs in a wrapper that turns an exception into an empty list, so the waits can follow
 * one another without one failure costing the other lists.
 */
#include "party_form_refs.h"

#include "data/repositories/repositories.h"

#include <qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

// A source that fails, for whatever reason, yields an empty list; the others are unaffected.
template <class T> QCoro::Task<QList<T>> refsGuarded(QCoro::Task<QList<T>> task)
{
    try {
        // Awaited inside the try: handing the task back unawaited would let its exception pass
        // this handler.
        co_return co_await std::move(task);
    } catch (...) {
        co_return QList<T> {};
    }
}

template <class T> QCoro::Task<QList<T>> refsEmptyList()
{
    co_return QList<T> {};
}

} // namespace

QCoro::Task<PartyFormRefs> PartyFormRefs::load(Repositories& repositories, bool supplier)
{
    // Coroutines start eagerly: every request is under way before the first wait.
    auto countries = refsGuarded(repositories.reference.countries());
    auto languages = refsGuarded(repositories.reference.languages());
    auto vatReasons = refsGuarded(repositories.reference.vatReasons());
    // A customer form sends no request for these two; the empty coroutine gives both branches the
    // same task type.
    auto paymentTypes = supplier ? refsGuarded(repositories.reference.paymentTypes()) : refsEmptyList<PaymentType>();
    auto categories = supplier ? refsGuarded(repositories.products.purchaseCategoriesDropdown()) : refsEmptyList<PurchaseCategory>();
    PartyFormRefs refs;
    refs.countries = co_await std::move(countries);
    refs.languages = co_await std::move(languages);
    refs.vatReasons = co_await std::move(vatReasons);
    refs.paymentTypes = co_await std::move(paymentTypes);
    refs.purchaseCategories = co_await std::move(categories);
    co_return refs;
}

std::optional<qint64> PartyFormRefs::belgiumId() const
{
    for (const Country& country : countries) {
        if (country.code == u"BE")
            return country.id;
    }
    // Also the result when the countries failed to load.
    return std::nullopt;
}
