#include "app/demo/peppol_demo_data.h"
#include "features/peppol/peppol_box_state.h"
#include "stand_in_backend.h"
#include "test_page_context.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

/** The Peppol box's client-side pipeline over a full box of 500 received e-invoices: search, sort by counterparty, paging. */
class BenchPeppolBox : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<TestPageContext> m_page;
    // Declared last so that it is destroyed first: it holds a pointer to the context inside
    // m_page.
    std::unique_ptr<PeppolBoxPageState> m_state;

private Q_SLOTS:
    void initTestCase()
    {
        for (int i = 0; i < 494; ++i) {
            // Multiplying by 7919 scatters the names: i = 1 gives 419, i = 2 gives 338.
            m_backend.data().insert(u"peppol_documents"_s,
                QJsonObject { { u"shop_id"_s, 1 }, { u"direction"_s, u"incoming"_s }, { u"invoice_number"_s, u"B-%1"_s.arg(i, 4, 10, QChar(u'0')) },
                    { u"supplier_name"_s, u"Fournisseur %1 SRL | Alias"_s.arg((i * 7919) % 500) }, { u"sender_id"_s, u"0208:0%1"_s.arg(400000000 + i) },
                    { u"issue_date"_s, u"2025-%1-%2"_s.arg(i % 12 + 1, 2, 10, QChar(u'0')).arg(i % 28 + 1, 2, 10, QChar(u'0')) },
                    { u"total"_s, 10.0 + i * 3.25 }, { u"status"_s, i % 3 ? u"pending"_s : u"imported"_s }, { u"imported"_s, i % 3 == 0 } });
        }
        QVERIFY(m_backend.start() > 0);
        m_page = std::make_unique<TestPageContext>(m_backend, m_dir.filePath(u"prefs.ini"_s), 10000ms);
        m_state = std::make_unique<PeppolBoxPageState>();
        // Hour-long intervals keep polls out of the measurement.
        m_state->setTimings({ 1h, 1h, 1300ms });
        m_state->setContext(&m_page->context);
        QTRY_VERIFY_WITH_TIMEOUT(m_state->loaded() && !m_state->loading(), 20000);
        QCOMPARE(m_state->inbox().size(), 500);
    }

    void filterSortAndPage()
    {
        int step = 0;
        QBENCHMARK
        {
            switch (step++ % 4) {
            case 0:
                // step is already incremented here, so it reads 1, 5, 9 and the two searches
                // alternate.
                m_state->setSearch(step % 8 < 4 ? u"srl"_s : u"fournisseur 1"_s);
                break;
            case 1:
                m_state->sortBy(u"counterparty"_s);
                break;
            case 2:
                m_state->setPage(step % 3 + 1);
                break;
            default:
                m_state->setSearch(QString());
                break;
            }
        }
    }
};

ORVANTIS_TEST_MAIN(BenchPeppolBox)
#include "bench_peppol_box.moc"
