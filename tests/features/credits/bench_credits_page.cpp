// How long the credits page takes to search, sort and page 10,000 loaded credits (one step each).

#include "features/credits/credits_page_state.h"
#include "generated_financing.h"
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

// Times three operations on one page state that is loaded once and shared by the benchmarks. The
// setup swaps generated credits into the backend's list, builds the context and then the state,
// and waits for the load to end, so no network time is measured. Each benchmark changes its
// argument on every pass, because repeating the same value could leave nothing to do. The search
// is left set when its benchmark ends, so later ones must clear it if they need the full list.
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
        // The generated credits replace the first shop's own: the list answers with exactly 10,000 rows.
        QJsonArray rows;
        // Credits of the other shops are kept, so the page still has to get only its own shop's
        // rows.
        for (const QJsonValue& credit : m_backend.data().list(u"financing_credits"_s)) {
            if (credit.toObject().value(u"shop_id"_s).toInteger() != 1)
                rows.append(credit);
        }
        for (const QJsonValue& credit : generatedCredits(10000))
            rows.append(credit);
        m_backend.data().setValue(u"financing_credits"_s, rows);
        // Reading 10,000 credits from the unoptimised stand-in takes seconds, many more on a loaded machine.
        m_page = std::make_unique<TestPageContext>(m_backend, m_dir.filePath(u"prefs.ini"_s), 180000ms);
        m_state = std::make_unique<CreditsPageState>();
        // No QML engine creates this object, so the test makes the parser calls itself, with the
        // context set between them.
        m_state->classBegin();
        m_state->setContext(&m_page->context);
        // The spy is connected before the load can begin, otherwise an early signal would be
        // missed.
        QSignalSpy loaded(m_state.get(), &CreditsPageState::loaded);
        m_state->componentComplete();
        QVERIFY(loaded.wait(180000));
        QVERIFY2(m_state->total() == 10000, qPrintable(m_state->error()));
    }
    void cleanupTestCase()
    {
        // The state holds a pointer into the page context, so it goes first.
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
        // Pages run 2, 3 and so on up to 400, then 400 % 400 + 1 gives 1 again.
        QBENCHMARK
        {
            m_state->setPage(page = page % 400 + 1);
        }
    }
};

ORVANTIS_TEST_MAIN(BenchCreditsPage)
#include "bench_credits_page.moc"
