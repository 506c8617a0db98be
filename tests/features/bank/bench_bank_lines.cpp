// The bank pages' work over many lines: the bank sync page's "Sans pièce jointe" filter with its sums and the current
// page over a year of generated lines read from the stand-in, then its paging; and the treasury's pairing of
// 10,000 lines holding 1,000 transfers between three own accounts.

#include "features/bank/bank_sync_page_state.h"
#include "features/bank/treasury_move.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const char16_t* const kTokens[] = { u"acc-a", u"acc-b", u"acc-c" };
const char16_t* const kIbans[] = { u"BE71096123456769", u"BE68539007547034", u"BE43068999999501" };

QJsonObject benchLine(qint64 id, int account, const QDate& date, double amount, const QString& counterpartIban)
{
    return QJsonObject { { u"id"_s, id }, { u"account_token"_s, QString::fromUtf16(kTokens[account]) }, { u"date"_s, date.toString(Qt::ISODate) },
        { u"amount"_s, amount }, { u"currency"_s, u"EUR"_s }, { u"counterpart_iban"_s, counterpartIban }, { u"attachments"_s, QJsonArray {} } };
}

} // namespace

class BenchBankLines : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<TestPageContext> m_page;
    std::unique_ptr<BankSyncPageState> m_state;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_backend.data().addGeneratedBankLines();
        // Reading a year of lines from the unoptimised stand-in takes seconds, many more on a loaded machine.
        m_page = std::make_unique<TestPageContext>(m_backend, m_dir.filePath(u"prefs.ini"_s), std::chrono::milliseconds(180000));
        m_state = std::make_unique<BankSyncPageState>();
        QSignalSpy loaded(m_state.get(), &BankSyncPageState::loaded);
        m_state->setContext(&m_page->context); // the first load

        QVERIFY(loaded.wait(240000));
        // The page reads at most 5,000 lines of one filter.
        QVERIFY2(m_state->lines().size() == 5000, qPrintable(QString::number(m_state->lines().size())));
    }
    void cleanupTestCase()
    {
        m_state.reset();
        m_page.reset();
    }

    void filterAndSum()
    {
        QBENCHMARK
        {
            m_state->setWithoutAttachment(true);
            m_state->setWithoutAttachment(false);
        }
        QCOMPARE(m_state->page(), 1);
    }

    void page()
    {
        const int pages = std::max(1, int((m_state->lines().size() + m_state->perPage() - 1) / m_state->perPage()));
        int step = 0;
        QBENCHMARK
        {
            m_state->setPage(step++ % pages + 1);
        }
        QVERIFY(m_state->page() >= 1 && m_state->page() <= pages);
    }

    void pairTransfers()
    {
        BankSyncStatus status;
        for (int i = 0; i < 3; ++i) {
            BankAccount account;
            account.token = QString::fromUtf16(kTokens[i]);
            account.bankName = u"Banque %1"_s.arg(i + 1);
            account.iban = QString::fromUtf16(kIbans[i]);
            status.accounts.append(account);
        }
        QList<SyncLine> lines;
        const QDate first(2026, 1, 1);
        qint64 id = 1;
        for (int i = 0; i < 1000; ++i) {
            const int from = i % 3;
            const int to = (i + 1) % 3;
            const QDate day = first.addDays(i % 360);
            const double amount = 100.0 + i;
            lines.append(SyncLine(benchLine(id++, from, day, -amount, QString::fromUtf16(kIbans[to]))));
            lines.append(SyncLine(benchLine(id++, to, day.addDays(i % 3), amount, QString::fromUtf16(kIbans[from]))));
        }
        for (int i = 0; i < 8000; ++i)
            lines.append(SyncLine(benchLine(id++, i % 3, first.addDays(i % 360), i % 2 ? 42.5 : -17.25, u"BE00000000000000"_s)));
        QList<TreasuryMove> moves;
        QBENCHMARK
        {
            moves = buildTreasuryMoves(lines, status, std::nullopt);
        }
        QCOMPARE(moves.size(), 1000);
    }
};

ORVANTIS_TEST_MAIN(BenchBankLines)
#include "bench_bank_lines.moc"
