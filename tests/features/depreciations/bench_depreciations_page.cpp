// How long the depreciations page takes to filter 10,000 loaded assets by year and to move to another page (one
// step each): both happen in the page, without a request.

#include "features/depreciations/depreciations_page_state.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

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
        // The stand-in's 10,000 generated assets, after the demo shop's own.
        m_backend.data().addGeneratedAssets(1);
        // Reading 10,000 assets from the unoptimised stand-in takes seconds, many more on a loaded machine.
        m_page = std::make_unique<TestPageContext>(m_backend, m_dir.filePath(u"prefs.ini"_s), 180000ms);
        m_state = std::make_unique<DepreciationsPageState>();
        QSignalSpy loaded(m_state.get(), &DepreciationsPageState::loaded);
        m_state->setContext(&m_page->context);
        QVERIFY(loaded.wait(180000));
        QVERIFY2(m_state->total() >= 10000, qPrintable(m_state->error()));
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
