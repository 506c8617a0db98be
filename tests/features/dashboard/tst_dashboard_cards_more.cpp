/*
 * Checks the plain figure functions and value types behind the dashboard cards, without a scene or
 * a backend. Most slots come in pairs: a `_data` slot lists inputs with their expected results,
 * and the slot of the same name builds a value from one row, calls a single function and compares.
 * The few unpaired slots walk one input through several steps. Two helpers in the namespace build
 * JSON objects and bank accounts. Dates are fixed wherever a result depends on them, so those
 * expected texts hold on any day.
 */
#include "features/dashboard/dashboard_bank_figures.h"
#include "features/dashboard/dashboard_list_figures.h"
#include "features/dashboard/dashboard_stat_figures.h"
#include "test_env.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace DashboardCardsMoreTest {

// Text that does not parse as a JSON object gives an empty object, not an error. A typo in a
// literal therefore shows up as missing fields in the function under test.
QJsonObject cardsMoreJson(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// A null `iban` or `bankName` leaves that field as BankAccount creates it, so a caller can tell
// "not given" from a text. The literals go through fromUtf8 because the test data holds accented
// letters.
BankAccount cardsMoreAccount(qint64 id, const char* iban, const char* bankName = nullptr, const char* name = "Compte")
{
    BankAccount a;
    a.id = id;
    a.name = QString::fromUtf8(name);
    if (iban)
        a.iban = QString::fromUtf8(iban);
    if (bankName)
        a.bankName = QString::fromUtf8(bankName);
    return a;
}

// Has no slash at its end. The expected addresses in media_data() have exactly one slash after the
// host, so the functions under test must supply it.
const QString cardsMoreBase = u"https://web.example"_s;

} // namespace DashboardCardsMoreTest

namespace dcm = DashboardCardsMoreTest;

/** The figures of the key-figure, overview, balance, bank and list cards: balances, gauges, shares, rows. */
class TestDashboardCardsMore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void vatBalance_data()
    {
        QTest::addColumn<double>("remainingDue");
        QTest::addColumn<double>("due");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tone");
        // Nothing owed keeps the "due" label; only the tone tells it apart from a real debt.
        QTest::newRow("nothing") << 0.0 << 0.0 << 0.0 << u"TVA due à l'État"_s << u"none"_s;
        // A remaining amount under a cent counts as nil, so `due` decides: -120 gives the
        // recoverable label and the amount 120, without its sign.
        QTest::newRow("remaining nil, due recoverable") << 0.004 << -120.0 << 120.0 << u"TVA à récupérer"_s << u"recoverable"_s;
        // The remaining amount is a real figure here, so it wins and the -120 in `due` is not
        // looked at: 80, due.
        QTest::newRow("remaining wins") << 80.0 << -120.0 << 80.0 << u"TVA due à l'État"_s << u"due"_s;
        QTest::newRow("remaining recoverable") << -30.0 << 50.0 << 30.0 << u"TVA à récupérer"_s << u"recoverable"_s;
        // Both values are under a cent, so the tiny negative `due` does not turn the balance into
        // a recoverable one. The amount is not rounded and stays 0.004.
        QTest::newRow("below a cent is due, white") << 0.0 << -0.004 << 0.004 << u"TVA due à l'État"_s << u"none"_s;
    }
    void vatBalance()
    {
        // QFETCH finds a column by its name and type at run time. Both must match the addColumn
        // calls of vatBalance_data(); a mismatch compiles and then stops the test run.
        QFETCH(double, remainingDue);
        QFETCH(double, due);
        QFETCH(double, amount);
        QFETCH(QString, label);
        QFETCH(QString, tone);
        DashboardVat vat;
        vat.remainingDue = remainingDue;
        vat.due = due;
        const auto balance = DashboardVatBalance::of(vat);
        // QCOMPARE allows doubles a relative tolerance, which is no tolerance at all around 0: the
        // "nothing" row needs an exact 0.
        QCOMPARE(balance.amount(), amount);
        QCOMPARE(balance.label(), label);
        QCOMPARE(balance.tone(), tone);
    }

    void franchise_data()
    {
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("year");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("tone");
        // 18000 / 25000 is 72 %, still green. With the next two rows it fixes the order of the
        // tones: amber is reached by 76 and red by 90.
        QTest::newRow("72 green") << 25000.0 << 18000.0 << 72 << u"green"_s;
        QTest::newRow("76 amber") << 25000.0 << 19000.0 << 76 << u"amber"_s;
        QTest::newRow("90 red") << 25000.0 << 22500.0 << 90 << u"red"_s;
        // 40000 / 25000 would be 160 %; the gauge stops at 100.
        QTest::newRow("above the threshold") << 25000.0 << 40000.0 << 100 << u"red"_s;
        // A threshold of 0 must not be divided by: the gauge stays at 0 and green whatever the
        // turnover.
        QTest::newRow("no threshold") << 0.0 << 5000.0 << 0 << u"green"_s;
        QTest::newRow("negative turnover") << 25000.0 << -100.0 << 0 << u"green"_s;
    }
    void franchise()
    {
        QFETCH(double, threshold);
        QFETCH(double, year);
        QFETCH(int, percent);
        QFETCH(QString, tone);
        const auto f = DashboardFranchise::of(threshold, year);
        QCOMPARE(f.percent, percent);
        QCOMPARE(f.tone(), tone);
    }

    void deadline_data()
    {
        QTest::addColumn<int>("daysLeft");
        QTest::addColumn<bool>("withDeadline");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("tone");
        // Days left below zero mean late, and the text shows them without the sign: -3 reads as 3
        // days.
        QTest::newRow("late") << -3 << true << u"En retard de 3 jours"_s << u"late"_s;
        QTest::newRow("last day") << 0 << true << u"Dernier jour !"_s << u"today"_s;
        QTest::newRow("ahead") << 12 << true << u"Encore 12 jours"_s << u"ahead"_s;
        // The 12 days left are ignored when the summary has no date at all: of() then returns no
        // line, and the two empty texts are never compared.
        QTest::newRow("no deadline") << 12 << false << QString() << QString();
    }
    void deadline()
    {
        QFETCH(bool, withDeadline);
        QFETCH(int, daysLeft);
        QFETCH(QString, status);
        QFETCH(QString, tone);
        DashboardVat vat;
        vat.daysLeft = daysLeft;
        // The status comes from `daysLeft` and not from this date and today's clock: the same 20
        // April gives late, today and ahead in the three rows. That is why a fixed date can be
        // used.
        if (withDeadline)
            vat.endDate = QDateTime(QDate(2026, 4, 20), QTime(0, 0));
        const auto line = DashboardVatDeadline::of(vat);
        QCOMPARE(line.has_value(), withDeadline);
        if (!line)
            return;
        QCOMPARE(line->status(), status);
        QCOMPARE(line->tone(), tone);
        QCOMPARE(line->deadline, QDate(2026, 4, 20));
        // The payment deadline goes before the period's end.
        vat.paymentDeadline = QDateTime(QDate(2026, 5, 20), QTime(0, 0));
        // The end date of 20 April is still set, so this shows which of two present dates is
        // taken.
        QCOMPARE(DashboardVatDeadline::of(vat)->deadline, QDate(2026, 5, 20));
    }

    void transactionTypes()
    {
        // Six entries go in and three come out, largest amount first: 300.50, 120, 80. The 50 of
        // "Cash" falls out although it is listed first, and an amount sent as a numeric string
        // counts like a number.
        const QList<QJsonObject> types {
            dcm::cardsMoreJson("{\"name\": \"Cash\", \"amount\": 50}"),
            dcm::cardsMoreJson("{\"name\": \"Card\", \"amount\": \"300.50\"}"),
            dcm::cardsMoreJson("{\"name\": \"Odd\", \"amount\": \"abc\"}"),
            dcm::cardsMoreJson("{\"name\": \"Edge\", \"amount\": 0.005}"),
            dcm::cardsMoreJson("{\"name\": \"Bank\", \"amount\": 120}"),
            dcm::cardsMoreJson("{\"amount\": 80}"),
        };
        const auto shown = dashboardTransactionTypes(types);
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[0].name, u"Card"_s);
        QCOMPARE(shown[0].amount, 300.5);
        QCOMPARE(shown[1].name, u"Bank"_s);
        QCOMPARE(shown[2].name, QString()); // 80, the nameless entry
        // A single entry cannot be pushed out by larger ones, so an empty result means that the
        // boolean amount itself was refused.
        QVERIFY(dashboardTransactionTypes({ dcm::cardsMoreJson("{\"name\": \"x\", \"amount\": true}") }).isEmpty());
    }

    void profitGrowth_data()
    {
        QTest::addColumn<bool>("hasPrevious");
        QTest::addColumn<double>("previous");
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("growth");
        QTest::addColumn<QString>("text");
        // The growth column is unused in this row: the function returns no value, and the text
        // says so in words instead of showing a percentage.
        QTest::newRow("no previous report") << false << 0.0 << 500.0 << 0.0 << u"Pas de comparaison"_s;
        // A previous profit of 0 cannot be divided by, so any rise from it counts as 100 % and, in
        // the next row, any fall as -100 %.
        QTest::newRow("from 0 up") << true << 0.0 << 500.0 << 100.0 << u"↑ 100,0%"_s;
        QTest::newRow("from 0 down") << true << 0.0 << -500.0 << -100.0 << u"↓ 100,0%"_s;
        // No change takes the upward arrow: zero is on the side of growth.
        QTest::newRow("0 to 0") << true << 0.0 << 0.0 << 0.0 << u"↑ 0,0%"_s;
        // The change is divided by the size of the previous profit: (100 - -200) / 200 is 150 %.
        // Dividing by -200 itself would show this improvement as a fall.
        QTest::newRow("negative previous") << true << -200.0 << 100.0 << 150.0 << u"↑ 150,0%"_s;
        QTest::newRow("halved") << true << 400.0 << 200.0 << -50.0 << u"↓ 50,0%"_s;
    }
    void profitGrowth()
    {
        QFETCH(bool, hasPrevious);
        QFETCH(double, previous);
        QFETCH(double, current);
        QFETCH(double, growth);
        QFETCH(QString, text);
        // A test column of doubles has no "missing" value, so the boolean decides whether an empty
        // optional is passed.
        const auto computed = dashboardProfitGrowth(hasPrevious ? std::optional<double>(previous) : std::nullopt, current);
        QCOMPARE(computed.has_value(), hasPrevious);
        if (computed)
            QCOMPARE(*computed, growth);
        QCOMPARE(dashboardGrowthText(computed), text);
    }

    void summaryColumns_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("columns");
        // The widths come in pairs around each limit: 359 and 360, then 899 and 900. The limit
        // itself already belongs to the wider layout, and the step after two columns is four, not
        // three.
        QTest::newRow("359") << 359.0 << 1;
        QTest::newRow("360") << 360.0 << 2;
        QTest::newRow("899") << 899.0 << 2;
        QTest::newRow("900") << 900.0 << 4;
    }
    void summaryColumns()
    {
        QFETCH(qreal, width);
        QFETCH(int, columns);
        QCOMPARE(dashboardSummaryColumns(width), columns);
    }

    void media_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("bankMedia");
        QTest::addColumn<QString>("mediaUrl"); // empty: none
        // Doubled slashes inside a relative path shrink to one, while the "https" row below keeps
        // the pair that follows the scheme.
        QTest::newRow("doubled slashes") << u"storage//banks/x.png"_s << u"https://web.example/storage/banks/x.png"_s
                                         << u"https://web.example/storage/banks/x.png"_s;
        QTest::newRow("leading slash") << u"/images//banks/x.svg"_s << u"https://web.example/images/banks/x.svg"_s
                                       << u"https://web.example/images/banks/x.svg"_s;
        QTest::newRow("https") << u"https://cdn.example/x.svg"_s << u"https://cdn.example/x.svg"_s << u"https://cdn.example/x.svg"_s;
        // The bank card keeps anything starting with "http"; the list cards only real web addresses.
        QTest::newRow("http-like name") << u"httpdocs/x.png"_s << u"httpdocs/x.png"_s << u"https://web.example/httpdocs/x.png"_s;
        // The two functions part on an empty path: the bank one still joins it and returns the
        // base with a slash, the other returns no address.
        QTest::newRow("empty") << QString() << u"https://web.example/"_s << QString();
    }
    void media()
    {
        QFETCH(QString, path);
        QFETCH(QString, bankMedia);
        QFETCH(QString, mediaUrl);
        QCOMPARE(dashboardBankMedia(path, dcm::cardsMoreBase), bankMedia);
        // value_or turns "no address" into the empty string by which the column marks it.
        QCOMPARE(dashboardMediaUrl(path, dcm::cardsMoreBase).value_or(QString()), mediaUrl);
        QCOMPARE(dashboardMediaUrl(std::nullopt, dcm::cardsMoreBase).has_value(), false);
    }

    void bankHex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<uint>("argb");
        // Three digits are doubled one by one: a, b, c become AA, BB, CC, with full opacity in
        // front.
        QTest::newRow("three") << u"#abc"_s << true << 0xFFAABBCCu;
        // Spaces around the text and a missing "#" are both accepted.
        QTest::newRow("six, spaces") << u" 10B981 "_s << true << 0xFF10B981u;
        // With eight digits the first two are the opacity, as in Qt's own #AARRGGBB order: 80 is
        // about half.
        QTest::newRow("eight") << u"#80FF0000"_s << true << 0x80FF0000u;
        // Four digits are not expanded as three are. They are taken as the number 0xABCD, whose
        // top byte is 0, so the result is valid but has no opacity.
        QTest::newRow("four: transparent") << u"abcd"_s << true << 0x0000ABCDu;
        QTest::newRow("not hex") << u"#zzzzzz"_s << false << 0u;
        QTest::newRow("empty") << u"#"_s << false << 0u;
    }
    void bankHex()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(uint, argb);
        const auto colour = dashboardBankHex(text);
        QCOMPARE(colour.has_value(), valid);
        // An invalid row has no colour to compare, so its 0 in the `argb` column is only a filler.
        if (colour)
            QCOMPARE(colour->rgba(), argb);
        QVERIFY(!dashboardBankHex(std::nullopt));
    }

    void ibanTail()
    {
        // Spaces are removed before the last four characters are taken. "12 3" shows both steps:
        // it becomes "123", which is shorter than four and comes back whole.
        QCOMPARE(dashboardIbanTail(u"BE71 0961 2345 6769"_s), u"6769"_s);
        QCOMPARE(dashboardIbanTail(u"12 3"_s), u"123"_s);
        QCOMPARE(dashboardIbanTail(std::nullopt), QString());
    }

    void bankShares()
    {
        // Balances 1 000 and −200, cash 500: base 1 500; shares 67, 0, 33.
        const double base = dashboardBankShareBase({ 1000, -200 }, 500);
        // The overdrawn account adds nothing to the base instead of lowering it: 1000 + 0 + 500,
        // not 1300. So no share can pass 100 %.
        QCOMPARE(base, 1500.0);
        // 1000 / 1500 is 66.7 and is rounded to 67; with the 0 and the 33 below, the three shares
        // add up to 100.
        QCOMPARE(dashboardBankShare(1000, base), 67);
        QCOMPARE(dashboardBankShare(-200, base), 0);
        QCOMPARE(dashboardBankShare(500, base), 33);
        // All negative and no cash: the base is 0.01 and every share 0.
        const double tiny = dashboardBankShareBase({ -10, -20 }, 0);
        // The floor of 0.01 keeps the base above zero, so dashboardBankShare() can divide by it
        // even when there is no money at all.
        QCOMPARE(tiny, 0.01);
        QCOMPARE(dashboardBankShare(0, tiny), 0);
    }

    void balanceSplit_data()
    {
        QTest::addColumn<double>("sales");
        QTest::addColumn<double>("purchases");
        QTest::addColumn<double>("share");
        QTest::addColumn<bool>("empty");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // The share is the sales over both sums: 3000 / (3000 + 1000) is 75 %.
        QTest::newRow("3000 / 1000") << 3000.0 << 1000.0 << 75.0 << false;
        // With nothing on either side the bar is split in the middle, and `empty` tells this apart
        // from a real tie.
        QTest::newRow("nothing") << 0.0 << 0.0 << 50.0 << true;
        // A negative side counts as 0: 0 / 1000 gives 0 here, and 1000 / 1000 gives 100 in the
        // next row. The share stays between 0 and 100.
        QTest::newRow("negative sales") << -500.0 << 1000.0 << 0.0 << false;
        QTest::newRow("negative purchases") << 1000.0 << -200.0 << 100.0 << false;
        // A value that is not a number counts as 0 too, so the 1000 of purchases takes the whole
        // bar.
        QTest::newRow("sales not a number") << nan << 1000.0 << 0.0 << false;
        // Infinite sales also count as 0. Nothing is left on either side, which leads to the same
        // result as the "nothing" row.
        QTest::newRow("infinite sales") << inf << 0.0 << 50.0 << true;
    }
    void balanceSplit()
    {
        QFETCH(double, sales);
        QFETCH(double, purchases);
        QFETCH(double, share);
        QFETCH(bool, empty);
        const auto split = BalanceSplit::compute(sales, purchases);
        QCOMPARE(split.salesShare, share);
        QCOMPARE(split.empty, empty);
    }

    void bankAccountFor()
    {
        BankSyncStatus status;
        // Both IBANs end in 6769, so the tail alone cannot tell the accounts apart. The first
        // keeps the default name "Compte"; the second is called "Pro" at the bank "Beta".
        status.accounts = { dcm::cardsMoreAccount(1, "BE00 1111 2222 6769", "Alpha"), dcm::cardsMoreAccount(2, "BE99 3333 4444 6769", "Beta", "Pro") };
        Transaction t;
        // Without a status there are no accounts to search, and a transaction with no id, tail or
        // bank name matches none of the two.
        QVERIFY(!dashboardBankAccountFor(std::nullopt, t));
        QVERIFY(!dashboardBankAccountFor(status, t));
        t.bankAccountId = 2;
        QCOMPARE(dashboardBankAccountFor(status, t)->id, 2);
        // An unknown id goes on to the IBAN tail: the first of two matching accounts.
        t.bankAccountId = 9;
        t.ibanLast4 = u"6769"_s;
        QCOMPARE(dashboardBankAccountFor(status, t)->id, 1);
        // The steps build on each other: id 9 is still set and unknown, and this tail fits no
        // account, so only the bank name set next can find one.
        t.ibanLast4 = u"0000"_s;
        t.bankName = u"Pro"_s; // the label matches too
        QCOMPARE(dashboardBankAccountFor(status, t)->id, 2);
        t.bankName = u"Gamma"_s;
        QVERIFY(!dashboardBankAccountFor(status, t));
    }

    void transactionRow_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("expense");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("bankCircle");
        QTest::addColumn<QString>("subtitle");
        // A negative amount makes the row an expense, and that sends the document link to the
        // purchases; the positive amount in the next row leads to the invoices.
        QTest::newRow("purchase document") << QByteArray("{\"id\": 1, \"amount_paid\": -80, \"document_id\": 42, \"document_number\": \"A-1\"}") << true
                                           << u"A-1"_s << true << u"/documents/purchases/42"_s << false << u"-"_s;
        // A document without a number still links by its id; only the title falls back.
        QTest::newRow("invoice without number") << QByteArray("{\"id\": 2, \"amount_paid\": 80, \"document_id\": 7}") << false << u"Inconnu"_s << true
                                                << u"/documents/invoices/7"_s << false << u"-"_s;
        // The direction "out" makes an expense of a positive amount, so the sign alone does not
        // decide. With no document, the reason serves as title.
        QTest::newRow("cash out") << QByteArray("{\"id\": 3, \"amount_paid\": 50, \"cash_direction\": \"out\", \"reason\": \"Café\"}") << true << u"Café"_s
                                  << false << QString() << false << u"-"_s;
        // An empty reason counts as none and gives the fallback title, not a blank one.
        QTest::newRow("empty reason") << QByteArray("{\"id\": 4, \"amount_paid\": 5, \"reason\": \"\"}") << false << u"Inconnu"_s << false << QString() << false
                                      << u"-"_s;
        // The plan reference goes before the reason as title. The row is marked as linked although
        // it has no path.
        QTest::newRow("plan reference") << QByteArray("{\"id\": 5, \"amount_paid\": 5, \"payment_plan_reference\": \"PP-3\", \"reason\": \"x\"}") << false
                                        << u"PP-3"_s << true << QString() << false << u"-"_s;
        // The payment type alone does not bring the bank circle: with no bank known, its name
        // becomes the subtitle. In the next row the bank's name replaces it and the circle
        // appears.
        QTest::newRow("bank transfer, nothing known") << QByteArray(
            "{\"id\": 6, \"amount_paid\": 5, \"payment_type\": {\"id\": 1, \"name\": \"Virement\", \"slug\": \"banktransfert\"}}")
                                                      << false << u"Inconnu"_s << false << QString() << false << u"Virement"_s;
        QTest::newRow("bank transfer with bank") << QByteArray(
            "{\"id\": 7, \"amount_paid\": 5, \"bank_name\": \"Alpha\", \"payment_type\": {\"id\": 1, \"name\": \"Virement\", \"slug\": \"banktransfert\"}}")
                                                 << false << u"Inconnu"_s << false << QString() << true << u"Alpha"_s;
    }
    void transactionRow()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, expense);
        QFETCH(QString, title);
        QFETCH(bool, linked);
        QFETCH(QString, path);
        QFETCH(bool, bankCircle);
        QFETCH(QString, subtitle);
        const Transaction t = Transaction::fromJson(QJsonDocument::fromJson(json).object());
        // No bank status is passed, so whatever the row says about a bank comes from the
        // transaction's own fields.
        const QVariantMap row = dashboardTransactionRow(t, std::nullopt);
        QCOMPARE(row.value(u"expense"_s).toBool(), expense);
        QCOMPARE(row.value(u"title"_s).toString(), title);
        QCOMPARE(row.value(u"linked"_s).toBool(), linked);
        QCOMPARE(row.value(u"path"_s).toString(), path);
        QCOMPARE(row.value(u"bankCircle"_s).toBool(), bankCircle);
        QCOMPARE(row.value(u"subtitle"_s).toString(), subtitle);
        // The row's amount has no sign, even for the -80 of the first case; the direction is
        // carried by `expense` alone.
        QVERIFY(row.value(u"amount"_s).toDouble() >= 0);
    }

    void stockGauge_data()
    {
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("alert"); // < 0: none
        QTest::addColumn<bool>("stockable");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("colour");
        // The full gauge is twice the alert quantity: 3 / 10 is 30 %. For the next row 12 / 10
        // would be 120 % and is cut to 100.
        QTest::newRow("3 of alert 5") << 3.0 << 5.0 << true << 30.0 << u"#fbbf24"_s;
        QTest::newRow("12 of alert 5") << 12.0 << 5.0 << true << 100.0 << u"#10b981"_s;
        QTest::newRow("empty") << 0.0 << 5.0 << true << 0.0 << u"#f87171"_s;
        // Without an alert quantity the gauge is full at 100 pieces, so 40 pieces give 40 %.
        QTest::newRow("40 without alert") << 40.0 << -1.0 << true << 40.0 << u"#10b981"_s;
        // A product that is not stockable keeps the same percentage as the row above; only the
        // colour changes.
        QTest::newRow("not stockable") << 40.0 << -1.0 << false << 40.0 << u"#9ca3af"_s;
    }
    void stockGauge()
    {
        QFETCH(double, stock);
        QFETCH(double, alert);
        QFETCH(bool, stockable);
        QFETCH(double, percent);
        QFETCH(QString, colour);
        BestSellerEntry entry;
        entry.stock = stock;
        // A negative number in the column stands for "no alert", and the field is then left unset.
        // An alert of 0 would still be passed on.
        if (alert >= 0)
            entry.alertQuantity = alert;
        entry.stockable = stockable;
        const auto gauge = DashboardStockGauge::of(entry);
        QCOMPARE(gauge.percent, percent);
        QCOMPARE(gauge.color.name(), colour);
    }

    void unpaidRow_data()
    {
        QTest::addColumn<QDateTime>("due"); // invalid: none
        QTest::addColumn<bool>("overdue");
        QTest::addColumn<int>("daysLate");
        QTest::addColumn<QString>("dueText");
        // Must be the same moment as the one passed to dashboardUnpaidRow() in unpaidRow(), or the
        // rows built from it shift.
        const QDateTime now(QDate(2026, 3, 10), QTime(9, 30));
        QTest::newRow("yesterday same time") << now.addDays(-1) << true << 1 << u"09/03/2026"_s;
        QTest::newRow("yesterday earlier") << QDateTime(QDate(2026, 3, 9), QTime(8, 0)) << true << 1 << u"09/03/2026"_s;
        // Due nine and a half hours before the fixed moment: overdue already, but 0 days late. The
        // two values are worked out separately, so one must not be derived from the other.
        QTest::newRow("today at midnight") << QDateTime(QDate(2026, 3, 10), QTime(0, 0)) << true << 0 << u"10/03/2026"_s;
        QTest::newRow("tomorrow") << now.addDays(1) << false << 0 << u"11/03/2026"_s;
        QTest::newRow("no due date") << QDateTime() << false << 0 << u"-"_s;
    }
    void unpaidRow()
    {
        QFETCH(QDateTime, due);
        QFETCH(bool, overdue);
        QFETCH(int, daysLate);
        QFETCH(QString, dueText);
        UnpaidDocument d;
        d.documentNumber = u"F-1"_s;
        // An invalid QDateTime stands for "no due date" and leaves the optional field unset.
        if (due.isValid())
            d.dueDate = due;
        const QVariantMap row = dashboardUnpaidRow(d, QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
        QCOMPARE(row.value(u"overdue"_s).toBool(), overdue);
        QCOMPARE(row.value(u"daysLate"_s).toInt(), daysLate);
        QCOMPARE(row.value(u"due"_s).toString(), dueText);
    }

    // Only web addresses of the backend's files reach the system.
    void fileAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        // An address needs both a web scheme and a host. The rows below each break one of these:
        // another scheme, no scheme at all, or three slashes, which leave the host empty.
        QTest::newRow("https") << u"https://files.example/f.pdf"_s << true;
        QTest::newRow("http") << u"http://127.0.0.1:8765/storage/f.pdf"_s << true;
        QTest::newRow("local file") << u"file:///etc/passwd"_s << false;
        QTest::newRow("relative path") << u"storage/f.pdf"_s << false;
        QTest::newRow("program") << u"javascript:alert(1)"_s << false;
        QTest::newRow("no host") << u"https:///f.pdf"_s << false;
    }
    void fileAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        QCOMPARE(dashboardIsWebFileUrl(address), opened);
        UnpaidDocument d;
        d.preferredFileUrl = address;
        // Ties the row to the check: `fileUrl` is empty exactly when the address is refused. The
        // current time can be used here, since the document has no due date.
        QCOMPARE(dashboardUnpaidRow(d, QDateTime::currentDateTime()).value(u"fileUrl"_s).toString().isEmpty(), !dashboardIsWebFileUrl(address));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the .moc file has to be included after
// it; without that its meta-object code is missing when linking.
ORVANTIS_TEST_MAIN(TestDashboardCardsMore)
#include "tst_dashboard_cards_more.moc"
