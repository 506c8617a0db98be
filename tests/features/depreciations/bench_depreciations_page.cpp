// How long the depreciations page takes to filter 10,000 loaded assets by year and to move to another page (one
// step each): both happen in the page, without a request.

#include "features/depreciations/depreciations_page_state.h"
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

class BenchDepreciationsPage : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<TestPageContext> m_page;
    std::unique_ptr<DepreciationsPageState> m_state;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QJsonArray rows;
        for (int i = 1; i <= 10000; ++i) {
            QJsonObject row { { u"id"_s, i }, { u"reference"_s, u"IMMO-%1"_s.arg(i, 5, 10, QLatin1Char('0')) }, { u"name"_s, u"Bien %1"_s.arg(i) },
                { u"category"_s, i % 3 ? u"equipment"_s : u"vehicle"_s }, { u"acquisition_cost"_s, (i * 7919) % 100000 }, { u"useful_life_years"_s, 3 + i % 8 },
                { u"annual_amount"_s, 100 + i % 900 }, { u"status"_s, i % 5 ? u"active"_s : u"completed"_s } };
            if (i % 9)
                row.insert(u"acquisition_date"_s, u"20%1-%2-15"_s.arg(15 + i % 12).arg(i % 12 + 1, 2, 10, QLatin1Char('0')));
            if (i % 4 == 0)
                row.insert(u"document_id"_s, 100000 + i);
            rows.append(row);
        }
        m_backend.setFault(u"GET"_s, u"/api/mobile/depreciations"_s, Fault::json(200, QJsonObject { { u"depreciations"_s, rows } }));
        m_page = std::make_unique<TestPageContext>(m_backend, m_dir.filePath(u"prefs.ini"_s), 20000ms);
        m_state = std::make_unique<DepreciationsPageState>();
        m_state->setContext(&m_page->context);
        QSignalSpy loaded(m_state.get(), &DepreciationsPageState::loaded);
        m_state->componentComplete();
        QVERIFY(loaded.wait(30000));
        QCOMPARE(m_state->total(), 10000);
    }
    void cleanupTestCase()
    {
        m_state.reset();
        m_page.reset();
    }

    void yearFilter()
    {
        int round = 0;
        QBENCHMARK
        {
            m_state->setYearFilter(round++ % 2 ? QVariant() : QVariant(2020));
        }
        QVERIFY(m_state->total() > 0);
    }

    void paging()
    {
        m_state->setYearFilter(QVariant());
        int round = 0;
        QBENCHMARK
        {
            m_state->setPage(1 + (round++ % 400));
        }
        QCOMPARE(m_state->rowModel()->count(), 25);
    }
};

ORVANTIS_TEST_MAIN(BenchDepreciationsPage)
#include "bench_depreciations_page.moc"
