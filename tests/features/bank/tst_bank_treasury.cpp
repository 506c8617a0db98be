// The treasury moves: the pairing of the two legs of a transfer between own accounts, the per-account totals and the
// treasury CSV; and the treasury page's state over the stand-in: the address it reads and writes, and its loads.

#include "await.h"
#include "features/bank/bank_treasury_page_state.h"
#include "features/bank/treasury_move.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Bank lines built from JSON go through buildTreasuryMoves, and treasuryShape flattens the
// resulting moves to a short text, so one comparison covers pairing, direction and order. The
// totals and CSV cases feed moves to treasuryAccountStats and buildTreasuryCsv. The page cases
// open a BankTreasuryPageState through a PageFixture on the one backend the class shares, then
// check its getters, the address it last wrote and the requests the backend recorded. Because that
// backend outlives a single case, init() clears its faults and requests before each one.
Q_DECLARE_METATYPE(QList<SyncLine>)

using namespace Qt::StringLiterals;

namespace {

const QString kTreasuryLines = u"/api/mobile/bank-sync/transactions"_s;

/** Own accounts A, B and C (C without an IBAN of its own in some cases). */
BankSyncStatus treasuryStatus()
{
    // Sorting by name gives Alpha, Beta Bank, Gamma, so accounts.at(0) is A and accounts.at(1) is
    // B; the stats and CSV cases index on that order. A's IBAN is spelled with spaces on purpose.
    return bankSortedByName(BankSyncStatus::fromJson(QJsonObject { { u"accounts"_s,
        QJsonArray { QJsonObject { { u"token"_s, u"A"_s }, { u"bank_name"_s, u"Alpha"_s }, { u"iban"_s, u"BE11 1111 1111 1111"_s } },
            QJsonObject { { u"token"_s, u"B"_s }, { u"bank_name"_s, u"Beta Bank"_s }, { u"iban"_s, u"BE22222222222222"_s } },
            QJsonObject { { u"token"_s, u"C"_s }, { u"bank_name"_s, u"Gamma"_s }, { u"iban"_s, u"BE33333333333333"_s } } } } }));
}

// Written without spaces, unlike the account's own IBAN, so a line naming kIbanA matches account A
// only if spacing is ignored.
const QString kIbanA = u"BE11111111111111"_s;
const QString kIbanB = u"BE22222222222222"_s;
const QString kIbanC = u"BE33333333333333"_s;

/** A line of `token` to or from the IBAN, on that date and time ("" for none). */
SyncLine treasuryLine(qint64 id, const QString& token, const QString& counterpartIban, double amount, const QString& date, const QString& communication = {})
{
    QJsonObject json { { u"id"_s, id }, { u"account_token"_s, token }, { u"counterpart_iban"_s, counterpartIban }, { u"amount"_s, amount } };
    // An empty date leaves the key out altogether, which is how the undated case gets a line with
    // no date.
    if (!date.isEmpty())
        json.insert(u"date"_s, date);
    if (!communication.isEmpty())
        json.insert(u"communication"_s, communication);
    return SyncLine(json);
}

// Renders each move as out/in:from>to, with "-" for a missing leg and "?" for an unknown account.
// A debit 1 from A to B without its credit gives "1/-:A>B". The moves keep their order, so a
// sorting change fails the comparison too.
QString treasuryShape(const QList<TreasuryMove>& moves)
{
    QStringList parts;
    for (const TreasuryMove& move : moves) {
        parts.append((move.outLine ? QString::number(move.outLine->id()) : u"-"_s) + u'/' + (move.inLine ? QString::number(move.inLine->id()) : u"-"_s) + u':'
            + (move.fromAccount ? move.fromAccount->tokenText() : u"?"_s) + u'>' + (move.toAccount ? move.toAccount->tokenText() : u"?"_s));
    }
    return parts.join(u' ');
}

} // namespace

/** The treasury moves and the treasury page. */
class TestBankTreasury : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Raised on each prefsPath() call (prefs1.ini, prefs2.ini and so on), so no page starts with
    // preferences saved by an earlier one.
    int m_prefs = 0;
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // ---- pairing ----

    void pairing_data()
    {
        QTest::addColumn<QList<SyncLine>>("lines");
        QTest::addColumn<QString>("shape"); // out/in:from>to per move, newest first
        QTest::newRow("no own IBAN among the counterparts")
            << QList<SyncLine> { treasuryLine(1, u"A"_s, u"BE00"_s, -10, u"2026-03-03T10:00:00"_s) } << QString();
        QTest::newRow("its own account is no transfer") << QList<SyncLine> { treasuryLine(1, u"A"_s, kIbanA, -10, u"2026-03-03T10:00:00"_s) } << QString();
        // Exactly 72 hours apart is still within the limit, and 250.00 against 250.004 shows that
        // amounts need not be bit-equal to pair.
        QTest::newRow("three whole days apart pair") << QList<SyncLine> { treasuryLine(1, u"A"_s, kIbanB, -250.00, u"2026-03-03T10:00:00"_s),
            treasuryLine(2, u"B"_s, kIbanA, 250.004, u"2026-03-06T10:00:00"_s) }
                                                     << u"1/2:A>B"_s;
        // The credit comes first because it is newer. With no debit leg, its sender A is found
        // from its counterpart IBAN, so both halves read A>B.
        QTest::newRow("four days apart stay one-legged") << QList<SyncLine> { treasuryLine(1, u"A"_s, kIbanB, -250.00, u"2026-03-03T10:00:00"_s),
            treasuryLine(2, u"B"_s, kIbanA, 250.00, u"2026-03-07T10:00:00"_s) }
                                                         << u"-/2:A>B 1/-:A>B"_s;
        // First means list order, not nearest in time: credit 2 is a day later and credit 3 two
        // hours later, yet 2 is taken. Credit 3, at 12:00, sorts before the pair, so a pair is
        // dated by its debit (10:00) and not by its credit of the next day.
        QTest::newRow("the first of two matching credits wins") << QList<SyncLine> { treasuryLine(1, u"A"_s, kIbanB, -80, u"2026-03-03T10:00:00"_s),
            treasuryLine(2, u"B"_s, kIbanA, 80, u"2026-03-04T10:00:00"_s), treasuryLine(3, u"B"_s, kIbanA, 80, u"2026-03-03T12:00:00"_s) }
                                                                << u"-/3:A>B 1/2:A>B"_s;
        // The credit names C as counterpart, but the move still runs A>B: the debit's account sets
        // the sender.
        QTest::newRow("a credit from a third account still pairs")
            << QList<SyncLine> { treasuryLine(1, u"A"_s, kIbanB, -80, u"2026-03-03T10:00:00"_s), treasuryLine(2, u"B"_s, kIbanC, 80, u"2026-03-03T11:00:00"_s) }
            << u"1/2:A>B"_s;
        QTest::newRow("an undated credit never pairs and sorts last") << QList<SyncLine> { treasuryLine(1, u"A"_s, kIbanB, -80, u"2026-03-03T10:00:00"_s),
            treasuryLine(2, u"B"_s, kIbanA, 80, QString()) } << u"1/-:A>B -/2:A>B"_s;
        // The debit's token matches no account, so the sender stays empty while the receiver is
        // still found by IBAN.
        QTest::newRow("an unknown own account of the debit")
            << QList<SyncLine> { treasuryLine(1, u"gone"_s, kIbanB, -80, u"2026-03-03T10:00:00"_s) } << u"1/-:?>B"_s;
        QTest::newRow("an amount of 0 makes no move") << QList<SyncLine> { treasuryLine(1, u"A"_s, kIbanB, 0, u"2026-03-03T10:00:00"_s) } << QString();
    }
    void pairing()
    {
        QFETCH(QList<SyncLine>, lines);
        QFETCH(QString, shape);
        QCOMPARE(treasuryShape(buildTreasuryMoves(lines, treasuryStatus(), std::nullopt)), shape);
    }

    void filterStatsAndReference()
    {
        const QList<SyncLine> lines { treasuryLine(1, u"A"_s, kIbanB, -100, u"2026-03-03T10:00:00"_s, u"+++111/2222/33333+++"_s),
            treasuryLine(2, u"B"_s, kIbanA, 100, u"2026-03-03T11:00:00"_s), treasuryLine(3, u"C"_s, kIbanA, -40, u"2026-03-05T10:00:00"_s) };
        const BankSyncStatus status = treasuryStatus();
        const QList<TreasuryMove> all = buildTreasuryMoves(lines, status, std::nullopt);
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.last().reference(), u"+++111/2222/33333+++"_s);
        // Filtering on B keeps the whole A>B pair, including the leg booked on A, and drops the
        // move from C to A.
        QCOMPARE(treasuryShape(buildTreasuryMoves(lines, status, u"B"_s)), u"1/2:A>B"_s);
        const TreasuryAccountStats a = treasuryAccountStats(all, status.accounts.at(0));
        QCOMPARE(a.transferred, 100.0);
        // The 40 comes from C's debit alone; A has no matching credit line, so one-legged moves
        // count in the totals. The balance is received minus transferred: 40 - 100 = -60.
        QCOMPARE(a.received, 40.0);
        QCOMPARE(a.balance, -60.0);
        const TreasuryAccountStats b = treasuryAccountStats(all, status.accounts.at(1));
        QCOMPARE(b.transferred, 0.0);
        QVERIFY(b.balance > 0);
    }

    void treasuryCsv()
    {
        // One character over the 120 that the CSV keeps, so the expected text ends in 120
        // characters and "...".
        const QString reference = QString(121, u'x');
        QList<TreasuryMove> moves { TreasuryMove { QDateTime(QDate(2026, 3, 3), QTime(10, 0)), std::nullopt, treasuryStatus().accounts.at(1), 12.5,
            treasuryLine(1, u"gone"_s, kIbanB, -12.5, u"2026-03-03"_s, reference), std::nullopt } };
        const BankCsvFile file = buildTreasuryCsv(moves, QDate(2026, 12, 14));
        QCOMPARE(file.fileName, u"mouvements-tresorerie-2026-12-14.csv"_s);
        // The byte order mark lets spreadsheets recognise UTF-8. Fields holding a space are quoted
        // and the others stay bare, the amount takes a decimal comma with two digits, and the
        // missing sender gives "-" and an empty IBAN.
        QCOMPARE(file.text,
            QString(QChar(0xFEFF)) + u"Date;\"De (banque)\";\"De (IBAN)\";\"Vers (banque)\";\"Vers (IBAN)\";Montant;Référence\n"_s
                + u"03/03/2026;-;;\"Beta Bank\";BE22222222222222;12,50;"_s + QString(120, u'x') + u"...\n"_s);
        QCOMPARE(txIban(u"be12 3456 7890 1234 56"_s), u"BE12 3456 7890 1234 56"_s);
        QCOMPARE(txIban(QString()), QString());
    }

    void pairingTenThousandLines()
    {
        QList<SyncLine> lines;
        // These 9000 counterparts are no own account, so they add work to the search but no moves.
        for (int i = 0; i < 9000; ++i)
            lines.append(treasuryLine(i + 1, u"A"_s, u"BE00"_s + QString::number(i), -1.0 - i, u"2026-01-01T10:00:00"_s));
        // Amounts grow by 1 a day (10 on the first, 509 on the last), so no debit can match a
        // neighbouring day's credit within the three-day limit.
        for (int i = 0; i < 500; ++i) {
            const QString day = QDate(2025, 1, 1).addDays(i).toString(Qt::ISODate) + u"T09:00:00"_s;
            lines.append(treasuryLine(20000 + i, u"A"_s, kIbanB, -10.0 - i, day));
            lines.append(treasuryLine(30000 + i, u"B"_s, kIbanA, 10.0 + i, day));
        }
        const BankSyncStatus status = treasuryStatus();
        QList<TreasuryMove> moves;
        QBENCHMARK
        {
            moves = buildTreasuryMoves(lines, status, std::nullopt);
        }
        // Unpaired legs would stand as moves of their own and push the count above 500.
        QCOMPARE(moves.size(), 500);
        for (const TreasuryMove& move : moves)
            QVERIFY(move.inLine && move.outLine);
    }

    // ---- the page ----

    void addressRoundTrip()
    {
        PageFixture<BankTreasuryPageState> f(m_backend, prefsPath());
        BankTreasuryPageState& state = *f.state;
        const QString token = u"acc_7f3c1e9a52d84b06"_s;
        // Set before open() so that the first load already asks for this period. The texts are
        // account, from and to, in that order.
        state.setRouteTexts({ token, u"2025-01-01"_s, u"2025-03-31"_s });
        QVERIFY(f.open());
        // Created after open(), so the first load is not among the signals it sees.
        QSignalSpy loaded(&state, &BankTreasuryPageState::loaded);
        QCOMPARE(state.account(), token);
        const RecordedRequest first = m_backend.requestsTo(u"GET"_s, kTreasuryLines).first();
        QCOMPARE(first.queryValue(u"from"), u"2025-01-01"_s);
        QCOMPARE(first.queryValue(u"to"), u"2025-03-31"_s);
        QCOMPARE(first.queryValue(u"account"), QString()); // every account, so both legs are there

        // "Récap global": the address keeps only the period, and nothing loads again.
        m_backend.clearRequests();
        state.selectAccount(QString());
        QCOMPARE(f.lastLocation(), u"/integrations/bank-sync/treasury?from=2025-01-01&to=2025-03-31"_s);
        state.setRoute(QString(), u"2025-01-01"_s, u"2025-03-31"_s); // the router hands the written address back
        QCOMPARE(m_backend.requests().size(), 0);

        // A new period from the address loads again; "Réinitialiser" writes the bare address and loads.
        state.setRoute(QString(), u"2025-02-01"_s, u"nonsense"_s);
        QVERIFY(loaded.wait(10000));
        // An unreadable end date leaves that side of the period unset, and the load still goes
        // ahead.
        QVERIFY(!state.to().isValid());
        state.resetPeriod();
        QCOMPARE(f.lastLocation(), u"/integrations/bank-sync/treasury"_s);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(state.webQuery(), QString());
    }

    void unknownTokenShowsEveryMove()
    {
        m_backend.data().addGeneratedBankLines();
        // A year of lines on three accounts: on a loaded machine a page may take longer than the default 3 s limit.
        PageFixture<BankTreasuryPageState> f(m_backend, prefsPath());
        BankTreasuryPageState& state = *f.state;
        state.setRouteTexts({ u"nobody"_s });
        QVERIFY(f.open(std::chrono::seconds(60)));
        QVERIFY2(!state.hasError(), qPrintable(state.error()));
        const int all = state.moveCount();
        QVERIFY(all > 50);
        // An unknown token selects no tab, and the moves are not filtered by it.
        for (const QVariant& tab : state.accounts())
            QVERIFY(!tab.toMap().value(u"active"_s).toBool());
        state.selectAccount(u"acc_2b9d04f61ce37a85"_s);
        QVERIFY(state.moveCount() < all);
        QVERIFY(state.moves().size() > 0);
        // Set once a row carries a non-empty oneLeg text, so the generated lines must include at
        // least one unpaired move for this account.
        bool oneLeg = false;
        for (const QVariant& row : state.moveRows())
            oneLeg = oneLeg || !row.toMap().value(u"oneLeg"_s).toString().isEmpty();
        QVERIFY(oneLeg);
    }

    void failedLoadShowsTheError()
    {
        // Set before the page opens, since opening it starts the load that must fail.
        m_backend.setFault(u"GET"_s, kTreasuryLines, Fault::json(500, QJsonObject { { u"message"_s, u"Lignes indisponibles"_s } }));
        PageFixture<BankTreasuryPageState> f(m_backend, prefsPath());
        // open() succeeds even though the load failed: the failure shows in hasError(), and
        // error() takes its text from the message in the reply.
        QVERIFY(f.open());
        BankTreasuryPageState& state = *f.state;
        QVERIFY(state.hasError());
        QCOMPARE(state.error(), u"Lignes indisponibles"_s);
    }
};

ORVANTIS_TEST_MAIN(TestBankTreasury)
#include "tst_bank_treasury.moc"
