#include "features/customers/customers_list_state.h"
#include "generated_customers.h"
#include "test_env.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/**
 * The customers list's state over 10,000 customers held in memory (no backend): each load answers at once with every
 * customer (the worst a search can bring), read from the JSON twice so that successive answers share no text, as two
 * answers of the backend would not.
 */
class BenchCustomersRows : public CustomersListPageState {
public:
    QList<Customer> answers[2];
    int next = 0;

protected:
    QCoro::Task<QList<Customer>> fetch(QString) override { co_return QList<Customer>(answers[next++ % 2]); }
};

} // namespace

/**
 * Filtering and sorting 10,000 customers in the list state: one step is a change of the filters, the sort or the search
 * text followed by the read of the page's rows. The aim is at most 8 ms a step; the figures are reported, not asserted.
 */
class BenchCustomersListState : public QObject {
    Q_OBJECT

    BenchCustomersRows m_state;

    /** The mean milliseconds of a step over the given changes, each followed by the read of the page shown. */
    double measure(const QList<std::function<void()>>& steps, int rounds)
    {
        QElapsedTimer clock;
        qint64 total = 0;
        int count = 0;
        for (int round = 0; round < rounds; ++round) {
            for (const auto& step : steps) {
                clock.start();
                step();
                const QList<Customer> page = m_state.pageRows();
                total += clock.nsecsElapsed();
                ++count;
                if (page.size() > m_state.perPage())
                    qFatal("a page holds more than perPage rows");
            }
        }
        return double(total) / count / 1e6;
    }

private Q_SLOTS:
    void initTestCase()
    {
        GeneratedCustomersPlan plan;
        plan.count = 10000;
        const QJsonArray customers = generatedCustomers(plan);
        for (QList<Customer>& answer : m_state.answers) {
            for (const QJsonValue& value : customers)
                answer.append(Customer::fromJson(value.toObject()));
        }
        QSignalSpy loaded(&m_state, &ListPageState::loaded);
        m_state.start();
        QCOMPARE(m_state.rowCount(), 10000);
    }

    void filtersAndSorts()
    {
        const QList<std::function<void()>> filters {
            [this] {
                m_state.applyFilterMap({ { u"sort"_s, { u"company_asc"_s } }, { u"status"_s, { u"active"_s } } });
            },
            [this] {
                m_state.applyFilterMap({ { u"sort"_s, { u"company_desc"_s } }, { u"vat"_s, { u"with"_s } }, { u"peppol"_s, { u"yes"_s } } });
            },
            [this] {
                m_state.applyFilterMap({ { u"sort"_s, { u"created_at_desc"_s } }, { u"country"_s, { u"22"_s, u"75"_s } } });
            },
            [this] {
                m_state.applyFilterMap({ { u"sort"_s, { u"company_asc"_s } }, { u"created"_s, { u"min:2024-01-01"_s, u"max:2025-06-30"_s } } });
            },
            [this] {
                m_state.applyFilterMap({ { u"sort"_s, { u"company_asc"_s } } });
            },
        };
        const double filterStep = measure(filters, 5);
        const QList<std::function<void()>> sorts {
            [this] { m_state.setSort(u"company"_s, false); },
            [this] { m_state.setSort(u"email"_s, true); },
            [this] { m_state.setSort(u"code"_s, true); },
            [this] { m_state.setSort(u"created_at"_s, false); },
            [this] { m_state.setSort(u"phone"_s, true); },
        };
        const double sortStep = measure(sorts, 5);
        // A search text goes to the backend (a new load); measured here is what the list does with the answer, given at
        // once: the rows' keys (taken over for the customers the previous answer held), the local match, sort and page.
        const QList<std::function<void()>> searches {
            [this] { m_state.onSearch(u"namur"_s); },
            [this] { m_state.onSearch(u"atelier dub"_s); },
            [this] { m_state.onSearch(u"c-5"_s); },
            [this] { m_state.onSearch(QString()); },
        };
        const double searchStep = measure(searches, 5);
        qInfo("10,000 customers: %.2f ms a filter step, %.2f ms a sort step, %.2f ms a search step (aim: at most 8 ms)", filterStep, sortStep, searchStep);
    }
};

ORVANTIS_TEST_MAIN(BenchCustomersListState)
#include "bench_customers_list_state.moc"
