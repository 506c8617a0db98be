// How long the credits page takes to search, sort and page 10,000 loaded credits (one step each).

#include "features/credits/credits_page_state.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class BenchCreditsPage : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<TestPageContext> m_page;
    std::unique_ptr<CreditsPageState> m_state;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QJsonArray rows;
        for (int i = 1; i <= 10000; ++i) {
            QJsonObject row { { u"id"_s, i }, { u"reference"_s, u"CR-%1"_s.arg(i, 5, 10, QLatin1Char('0')) }, { u"lender_name"_s, u"Banque %1"_s.arg(i % 37) },
                { u"contract_number"_s, u"C-%1"_s.arg(i * 7) }, { u"borrowed_amount"_s, (i * 7919) % 100000 }, { u"installments_count"_s, 12 + i % 48 },
                { u"status"_s, i % 5 ? u"active"_s : u"completed"_s } };
            if (i % 4)
                row.insert(u"start_date"_s, u"20%1-%2-01"_s.arg(20 + i % 7).arg(i % 12 + 1, 2, 10, QLatin1Char('0')));
            rows.append(row);
        }
        m_backend.setFault(u"GET"_s, u"/api/mobile/credits-ext"_s, Fault::json(200, QJsonObject { { u"credits"_s, rows } }));
        // The detail fetches answer at once with nothing new.
        m_page = std::make_unique<TestPageContext>(m_backend, m_dir.filePath(u"prefs.ini"_s), 20000ms);
        m_state = std::make_unique<CreditsPageState>();
        m_state->setContext(&m_page->context);
        QSignalSpy loaded(m_state.get(), &CreditsPageState::loaded);
        m_state->componentComplete();
        QVERIFY(loaded.wait(30000));
        QCOMPARE(m_state->total(), 10000);
    }
    void cleanupTestCase()
    {
        m_state.reset();
        m_page.reset();
    }

    void search()
    {
        int round = 0;
        QBENCHMARK
        {
            m_state->setSearch(++round % 2 ? u"banque 1"_s : u"c-7"_s);
        }
    }
    void sort()
    {
        bool ascending = true;
        QBENCHMARK
        {
            m_state->setSort(u"start_date"_s, ascending = !ascending);
        }
    }
    void page()
    {
        m_state->setSearch(QString());
        int page = 1;
        QBENCHMARK
        {
            m_state->setPage(page = page % 400 + 1);
        }
    }
};

ORVANTIS_TEST_MAIN(BenchCreditsPage)
#include "bench_credits_page.moc"
