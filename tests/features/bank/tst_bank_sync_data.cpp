// The bank pages' records and formats: the amount, date and IBAN formats, the derived values of a line, the status's
// order and own IBANs, the linked labels, the gathering of every page of a filter, and the bank lines CSV.

#include "await.h"
#include "core/api_exception.h"
#include "features/bank/sync_line.h"
#include "stand_in_backend.h"
#include "stand_in_session.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Used to script the answers of the lines' endpoint and to read back which pages were asked for.
const QString kBankDataLines = u"/api/mobile/bank-sync/transactions"_s;

// Lets a test write just the fields it is about, as a braced list. bankDataLine({}) is a line with
// no field at all.
SyncLine bankDataLine(const QJsonObject& json)
{
    return SyncLine(json);
}

/** Two own accounts A (BE12 3456 7890 1234) and B, for the transfer cases. */
BankSyncStatus bankDataStatus()
{
    // A's IBAN is written without spaces and B's with them, so a test that finds both also shows
    // that the spelling does not matter.
    return bankSortedByName(BankSyncStatus::fromJson(QJsonObject { { u"accounts"_s,
        QJsonArray { QJsonObject { { u"token"_s, u"A"_s }, { u"bank_name"_s, u"Alpha Bank"_s }, { u"iban"_s, u"BE12345678901234"_s } },
            QJsonObject { { u"token"_s, u"B"_s }, { u"bank_name"_s, u"Beta Bank"_s }, { u"iban"_s, u"BE99 0000 1111 2222"_s } } } } }));
}

} // namespace

/** The bank pages' records, formats, gathering and CSV. */
class TestBankSyncData : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

    /** A canned page answer: `count` lines with ids from `firstId`, "last" and "total" as given (absent when negative). */
    static QJsonObject pageAnswer(int count, qint64 firstId, int last, int total)
    {
        QJsonArray lines;
        // Ids follow each other within a page: a count of 2 from id 30 gives 30 and 31.
        for (int i = 0; i < count; ++i)
            lines.append(QJsonObject { { u"id"_s, firstId + i }, { u"amount"_s, 1.0 } });
        QJsonObject answer { { u"transactions"_s, lines } };
        // A negative value leaves the key out, while 0 is written. That keeps an answer without
        // "last" apart from one that says 0.
        if (last >= 0)
            answer.insert(u"last"_s, last);
        if (total >= 0)
            answer.insert(u"total"_s, total);
        return answer;
    }
    QList<qint64> requestedPages() const
    {
        QList<qint64> pages;
        for (const RecordedRequest& request : m_backend.requestsTo(u"GET"_s, kBankDataLines))
            pages.append(request.queryValue(u"page").toLongLong());
        return pages;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // ---- formats ----

    void amounts_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << u"0,00"_s;
        // Negative zero is not below zero, so it gets no sign.
        QTest::newRow("negative zero") << -0.0 << u"0,00"_s;
        // The sign follows the amount before rounding: -0.004 rounds to 0.00 and still shows its
        // minus.
        QTest::newRow("tiny negative keeps its sign") << -0.004 << u"-0,00"_s;
        // 0.125 is held exactly in binary, so this is a true half and goes up to 0.13.
        QTest::newRow("a half cent rounds up") << 0.125 << u"0,13"_s;
        // 1.005 has no exact binary form and is held as slightly less, about 1.00499999999999989,
        // so rounding the value as stored gives 1.00. Scaling by 100 first could hide that
        // difference.
        QTest::newRow("decimal value below the half") << 1.005 << u"1,00"_s;
        QTest::newRow("thousand") << 1000.0 << u"1 000,00"_s;
        QTest::newRow("six digits") << 123456.0 << u"123 456,00"_s;
        QTest::newRow("negative grouped") << -1234.5 << u"-1 234,50"_s;
        QTest::newRow("millions") << 1234567.891 << u"1 234 567,89"_s;
        // Rounding must come before grouping: 999999.999 becomes 1000000.00, which has one digit
        // more and needs a second separator.
        QTest::newRow("carry into a new group") << 999999.999 << u"1 000 000,00"_s;
        QTest::newRow("three digits") << 999.0 << u"999,00"_s;
    }
    void amounts()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(bankAmount(amount), text);
    }

    void datesAndIbans()
    {
        QCOMPARE(bankIsoDate(QDate(2026, 1, 9)), u"2026-01-09"_s);
        // No date gives an empty text, not a placeholder.
        QCOMPARE(bankDate(std::optional<QDateTime>()), QString());
        QCOMPARE(bankDate(QDate(2026, 1, 9)), u"09/01/2026"_s);
        // All white space goes, the tab and the spaces at the ends included, and the letters
        // become upper case. Two spellings of one IBAN can then be compared as plain strings.
        QCOMPARE(bankNormIban(u" be12 3456\t7890 "_s), u"BE1234567890"_s);
        QCOMPARE(bankNormIban(std::nullopt), QString());
        // The tail is taken after normalising, so a space among the last characters does not count
        // as one of the four. A text of just four characters is returned whole, in upper case.
        QCOMPARE(bankIbanTail(u"be12 3456 7890 1234"_s), u"1234"_s);
        QCOMPARE(bankIbanTail(u"ab12"_s), u"AB12"_s);
        QCOMPARE(bankIbanTail(std::nullopt), QString());
    }

    // ---- derived values of a line ----

    void structured_data()
    {
        QTest::addColumn<QString>("communication");
        QTest::addColumn<bool>("structured");
        // The shape decides: three, four and five digits between the plus signs, with spaces
        // around them ignored. The digits are not checked as a sum: 1234567890 leaves 2 when
        // divided by 97, and the sample ending in 12 is still accepted.
        QTest::newRow("structured") << u"+++123/4567/89012+++"_s << true;
        QTest::newRow("spaces around") << u"  +++123/4567/89012+++ "_s << true;
        QTest::newRow("four digits at the end") << u"+++123/4567/8901+++"_s << false;
        QTest::newRow("without the pluses") << u"123/4567/89012"_s << false;
    }
    void structured()
    {
        QFETCH(QString, communication);
        QFETCH(bool, structured);
        QCOMPARE(bankDataLine({ { u"communication"_s, communication } }).structured(), structured);
    }

    void linksAndJustification_data()
    {
        QTest::addColumn<double>("remaining");
        QTest::addColumn<QJsonValue>("justification");
        QTest::addColumn<QJsonArray>("attachments");
        QTest::addColumn<bool>("noLink");
        QTest::addColumn<int>("linkCount");
        QTest::addColumn<bool>("needsJustif");
        const QJsonArray none;
        const QJsonArray two { QJsonObject { { u"kind"_s, u"document"_s } }, QJsonObject { { u"kind"_s, u"credit"_s } } };
        // All rows have an amount of -100, compared without its sign. Here 100 - 99.995 = 0.005
        // lies within the tolerance of 0.009, so the line counts as not linked at all. In the next
        // row the difference is 0.01, so it counts as linked once even without a listed
        // attachment.
        QTest::newRow("remaining within 0.009 of the amount") << 99.995 << QJsonValue() << none << true << 0 << true;
        QTest::newRow("remaining below: covered without attachments") << 99.99 << QJsonValue() << none << false << 1 << true;
        // The limit itself is still settled: 0.009 left is not more than 0.009, while the 0.01 of
        // the next row is and needs a justification.
        QTest::newRow("exactly 0.009 left needs nothing") << 0.009 << QJsonValue() << none << false << 1 << false;
        QTest::newRow("one cent left needs a justification") << 0.01 << QJsonValue() << none << false << 1 << true;
        // An empty text is treated like a missing reason. The row after it shows that a real
        // reason is enough even with half the amount open.
        QTest::newRow("an empty reason counts as none") << 0.01 << QJsonValue(u""_s) << none << false << 1 << true;
        QTest::newRow("a reason justifies") << 50.0 << QJsonValue(u"Frais bancaires"_s) << none << false << 1 << false;
        // Attachments come before the amounts: the full 100 is still open, yet the line counts two
        // links.
        QTest::newRow("two attachments") << 100.0 << QJsonValue() << two << false << 2 << true;
    }
    void linksAndJustification()
    {
        QFETCH(double, remaining);
        QFETCH(QJsonValue, justification);
        QFETCH(QJsonArray, attachments);
        const SyncLine line = bankDataLine(
            { { u"amount"_s, -100.0 }, { u"remaining"_s, remaining }, { u"justification"_s, justification }, { u"attachments"_s, attachments } });
        // The line has no counterpart IBAN and so cannot be a transfer between own accounts, which
        // would need no justification whatever was left open.
        const QHash<QString, BankAccount> own = bankOwnIbans(bankDataStatus());
        // QTEST reads the expected value from the named column by itself, which is why these three
        // columns have no QFETCH above.
        QTEST(line.hasNoLink(), "noLink");
        QTEST(line.linkCount(), "linkCount");
        QTEST(line.needsJustif(own), "needsJustif");
    }

    void transfers_data()
    {
        QTest::addColumn<QString>("counterpartIban");
        QTest::addColumn<QString>("accountToken");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("direction"); // empty: no transfer
        QTest::addColumn<QString>("other");
        // The line belongs to account B and names A's IBAN, so 10 leaves B for A: the direction is
        // "out" and the other account is A.
        QTest::newRow("written with spaces and lower case") << u"be12 3456 7890 1234"_s << u"B"_s << -10.0 << u"out"_s << u"A"_s;
        // Finding the IBAN among the own accounts is not enough. It must belong to another account
        // than the line's.
        QTest::newRow("its own account is no transfer") << u"BE12345678901234"_s << u"A"_s << -10.0 << QString() << QString();
        // The direction comes from the sign alone, and 0 falls on the incoming side.
        QTest::newRow("an amount of 0 comes in") << u"BE99000011112222"_s << u"A"_s << 0.0 << u"in"_s << u"B"_s;
        QTest::newRow("a stranger") << u"BE00111122223333"_s << u"A"_s << 10.0 << QString() << QString();
        QTest::newRow("no counterpart IBAN") << QString() << u"A"_s << 10.0 << QString() << QString();
    }
    void transfers()
    {
        QFETCH(QString, counterpartIban);
        QFETCH(QString, accountToken);
        QFETCH(double, amount);
        QFETCH(QString, direction);
        QFETCH(QString, other);
        // The whole amount is left open, so a line of -10 would need a justification by its
        // amounts. That needsJustif is false below is then owed to the transfer.
        const SyncLine line = bankDataLine({ { u"counterpart_iban"_s, counterpartIban }, { u"account_token"_s, accountToken }, { u"amount"_s, amount },
            { u"remaining"_s, std::abs(amount) } });
        const QHash<QString, BankAccount> own = bankOwnIbans(bankDataStatus());
        const std::optional<SyncTransfer> move = line.transfer(own);
        QCOMPARE(move.has_value(), !direction.isEmpty());
        // The rows without a transfer end with the check above, as there is no direction or
        // account to compare.
        if (move) {
            QCOMPARE(move->direction, direction);
            QCOMPARE(move->account.token, other);
            QVERIFY(!line.needsJustif(own)); // a transfer never needs a justification
        }
    }

    void statusOrderAndLookups()
    {
        // The accounts are given out of order, and the first name in the sorted list has a small
        // letter: a comparison by character code would put "alpha" after "Gamma". The unread count
        // and the balance come as text and must still be read as numbers, "12,5" as 12.5.
        const BankSyncStatus status = bankSortedByName(BankSyncStatus::fromJson(QJsonObject { { u"unread_count"_s, u"3"_s },
            { u"accounts"_s,
                QJsonArray { QJsonObject { { u"token"_s, u"g"_s }, { u"bank_name"_s, u"Gamma"_s }, { u"iban"_s, u"BE01"_s } },
                    QJsonObject { { u"token"_s, u"a"_s }, { u"bank_name"_s, u"alpha"_s }, { u"iban"_s, u""_s } },
                    QJsonObject { { u"token"_s, u"b"_s }, { u"bank_name"_s, u"Beta"_s }, { u"iban"_s, u"be 01"_s }, { u"balance"_s, u"12,5"_s } } } } }));
        QStringList names;
        for (const BankAccount& account : status.accounts)
            names.append(account.bankNameText());
        QCOMPARE(names, (QStringList { u"alpha"_s, u"Beta"_s, u"Gamma"_s }));
        QCOMPARE(status.unreadCount, 3);
        // Index 1 is Beta after the sort, although it was last in the answer.
        QCOMPARE(status.accounts.at(1).balance, std::optional<double>(12.5));
        // The empty IBAN is left out, and of two accounts with one IBAN the later in the sorted order wins.
        const QHash<QString, BankAccount> own = bankOwnIbans(status);
        // "BE01" and "be 01" are one IBAN once normalised. Gamma comes after Beta in the sorted
        // order, so its token "g" is the one kept.
        QCOMPARE(own.size(), 1);
        QCOMPARE(own.value(u"BE01"_s).token, u"g"_s);
        // The lookup gives a null pointer both when no token is passed and when the token is
        // unknown, so a caller must check it before use.
        QVERIFY(status.account(std::nullopt) == nullptr);
        QVERIFY(status.account(u"zz"_s) == nullptr);
        QCOMPARE(status.account(u"b"_s)->bankName, u"Beta"_s);
        // For an expired bank the name can come from "aspsp" and the icon from "icon_png".
        const BankExpiredBank expired = BankExpiredBank::fromJson(QJsonObject { { u"aspsp"_s, u"KBC"_s }, { u"icon_png"_s, u"k.png"_s } });
        QCOMPARE(expired.bankName, u"KBC"_s);
        QCOMPARE(expired.icon, std::optional<QString>(u"k.png"_s));
    }

    void linkedLabels()
    {
        // Each attachment covers one case: a document without a label shows its number and the
        // general type "Document", one with a label shows that and its type, a credit shows its
        // number, and a VAT declaration its period. The last has an unknown kind and is left out
        // although it has a label.
        const SyncLine line = bankDataLine({ { u"attachments"_s,
            QJsonArray { QJsonObject { { u"kind"_s, u"document"_s }, { u"id"_s, 42 }, { u"amount"_s, 100 } },
                QJsonObject { { u"kind"_s, u"document"_s }, { u"label"_s, u"F-2025-001"_s }, { u"type"_s, u"Facture"_s }, { u"amount"_s, 121 } },
                QJsonObject { { u"kind"_s, u"credit"_s }, { u"id"_s, 3 }, { u"amount"_s, 10 } },
                QJsonObject { { u"kind"_s, u"vat_declaration"_s }, { u"label"_s, u"2026-T3"_s }, { u"type"_s, u"TVA"_s }, { u"amount"_s, 5 } },
                QJsonObject { { u"kind"_s, u"unknown"_s }, { u"label"_s, u"X"_s } } } } });
        QCOMPARE(bankLinkedLabels(line), u"#42 (Document, 100,00 €) + F-2025-001 (Facture, 121,00 €) + Crédit #3 (10,00 €) + TVA 2026-T3 (5,00 €)"_s);
        // Without attachments the result is empty, with no separator left over.
        QCOMPARE(bankLinkedLabels(bankDataLine({})), QString());
    }

    // ---- gathering every page ----

    void gathersPagesInBatchesOfSix_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("maxPages");
        QTest::addColumn<int>("pages");
        // The last page is the smaller of what the answer says and the cap: min(120, 50) = 50
        // here, and min(8, 100) = 8 in the final row.
        QTest::newRow("120 pages, capped at 50") << 120 << 50 << 50;
        QTest::newRow("no last: one page") << -1 << 50 << 1;
        // Page 1 has already been fetched when `last` is known, so 0 still means one page.
        QTest::newRow("last 0: one page") << 0 << 50 << 1;
        QTest::newRow("eight pages") << 8 << 100 << 8;
    }
    void gathersPagesInBatchesOfSix()
    {
        QFETCH(int, last);
        QFETCH(int, maxPages);
        QFETCH(int, pages);
        StandInSession session(m_backend, prefsPath());
        // Each page gets its own answer, selected by the `page` value of the request, so the
        // answers stay right in whatever order the requests arrive.
        for (int page = 1; page <= std::max(pages, 1); ++page) {
            // Page 1 states a total of 777 and the other pages 1. The check for 777 below shows
            // that the total is taken from the first answer and is neither added up nor replaced
            // by a later one.
            Fault answer = Fault::json(200, pageAnswer(2, page * 10, last, page == 1 ? 777 : 1));
            answer.queryKey = u"page"_s;
            answer.queryValue = QString::number(page);
            m_backend.setFault(u"GET"_s, kBankDataLines, answer);
        }
        // The absent end date is passed as nullopt, and the search text has spaces around it to
        // show that it is trimmed.
        const SyncLinesResult result = await(fetchAllSyncLines(session.repositories.bank, u"2026-01-01"_s, std::nullopt, u"acc"_s, maxPages, u" q "_s));
        QCOMPARE(result.total, 777);
        QCOMPARE(result.lines.size(), pages * 2);
        // Each page brings two lines and page p starts at id p * 10, so page 3 must begin at index
        // 4 with id 30.
        for (int page = 1; page <= pages; ++page)
            QCOMPARE(result.lines.at((page - 1) * 2).id(), page * 10); // page order, whatever order the answers came in
        const QList<qint64> requested = requestedPages();
        QCOMPARE(requested.size(), pages);
        // Page 1 goes alone, since its answer tells how many pages follow.
        QCOMPARE(requested.first(), 1);
        // A batch starts only once the previous one answered: the pages of each batch arrive together, after the earlier ones.
        for (qsizetype i = 1; i < requested.size(); ++i) {
            // Pages 2 to 7 form batch 0 and pages 8 to 13 batch 1: (7 - 2) / 6 = 0 and (8 - 2) / 6
            // = 1. The order within a batch is free, but if page 8 had arrived before page 7, the
            // check made for page 7 would compare 1 with 0 and fail.
            const qint64 batch = (requested.at(i) - 2) / 6;
            for (qsizetype j = 1; j < i; ++j)
                QVERIFY((requested.at(j) - 2) / 6 <= batch);
        }
        // The filter is read from the first request: account, start date, trimmed text and a page
        // size of 100.
        const RecordedRequest first = m_backend.requestsTo(u"GET"_s, kBankDataLines).first();
        QCOMPARE(first.queryValue(u"account"), u"acc"_s);
        QCOMPARE(first.queryValue(u"from"), u"2026-01-01"_s);
        QCOMPARE(first.queryValue(u"q"), u"q"_s);
        QCOMPARE(first.queryValue(u"per_page"), u"100"_s);
    }

    void totalFallsBackToTheLinesGathered()
    {
        StandInSession session(m_backend, prefsPath());
        // Pages 1, 2 and 3 bring 1, 2 and 3 lines and none states a total, so the result must be
        // the number gathered, 1 + 2 + 3 = 6.
        for (int page = 1; page <= 3; ++page) {
            Fault answer = Fault::json(200, pageAnswer(page, page * 10, 3, -1));
            answer.queryKey = u"page"_s;
            answer.queryValue = QString::number(page);
            m_backend.setFault(u"GET"_s, kBankDataLines, answer);
        }
        const SyncLinesResult result = await(fetchAllSyncLines(session.repositories.bank, std::nullopt, std::nullopt, std::nullopt));
        QCOMPARE(result.total, 6);
    }

    void oneFailingPageFailsAll()
    {
        StandInSession session(m_backend, prefsPath());
        // Nine pages make three steps: page 1, then pages 2 to 7, then 8 and 9. The failing page 5
        // lies in the middle step, so there is a later batch that must not start.
        for (int page = 1; page <= 9; ++page) {
            Fault answer
                = page == 5 ? Fault::json(500, QJsonObject { { u"message"_s, u"Page cinq en panne"_s } }) : Fault::json(200, pageAnswer(1, page, 9, 9));
            answer.queryKey = u"page"_s;
            answer.queryValue = QString::number(page);
            m_backend.setFault(u"GET"_s, kBankDataLines, answer);
        }
        // The exception passes through await, and the lines of the pages that did answer are not
        // returned. The message must be the backend's own, which a caller can show.
        try {
            (void)await(fetchAllSyncLines(session.repositories.bank, std::nullopt, std::nullopt, std::nullopt));
            QFAIL("a failing page must fail the gathering");
        } catch (const ApiException& failure) {
            QCOMPARE(failure.message(), u"Page cinq en panne"_s);
        }
        // The failing batch ends the gathering: the next batch (pages 8 and 9) is never asked for.
        QVERIFY(!requestedPages().contains(8));
    }

    // ---- CSV ----

    void csvCells_data()
    {
        QTest::addColumn<std::optional<QString>>("cell");
        QTest::addColumn<QString>("written");
        // A missing value gives an empty cell without quotes.
        QTest::newRow("none") << std::optional<QString>() << QString();
        QTest::newRow("plain") << std::optional<QString>(u"ABC"_s) << u"ABC"_s;
        // A space is enough to have the cell quoted, as are the separator, a tab and a quote. A
        // quote inside the cell is written twice, so that it does not end the cell.
        QTest::newRow("space") << std::optional<QString>(u"A B"_s) << u"\"A B\""_s;
        QTest::newRow("semicolon") << std::optional<QString>(u"A;B"_s) << u"\"A;B\""_s;
        QTest::newRow("quote doubled") << std::optional<QString>(u"say \"hi\""_s) << u"\"say \"\"hi\"\"\""_s;
        QTest::newRow("tab") << std::optional<QString>(u"A\tB"_s) << u"\"A\tB\""_s;
    }
    void csvCells()
    {
        QFETCH(std::optional<QString>, cell);
        QFETCH(QString, written);
        QCOMPARE(bankCsvCell(cell), written);
    }

    void slugs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("slug");
        QTest::newRow("accents folded") << u"Crédit Agricole"_s << u"credit-agricole"_s;
        // A run of other characters becomes a single hyphen, and none remains at the ends, so
        // spaces, hyphens and exclamation marks leave just the words.
        QTest::newRow("runs and ends") << u"  --BNP  Paribas!! "_s << u"bnp-paribas"_s;
        // The result can be empty, so whoever builds a name from a slug must allow for that.
        QTest::newRow("nothing left") << u"***"_s << QString();
    }
    void slugs()
    {
        QFETCH(QString, text);
        QFETCH(QString, slug);
        QCOMPARE(bankSlug(text), slug);
    }

    void webQueryEncoding()
    {
        // No parameters give an empty text without a question mark, so the result can be appended
        // to a path as it is.
        QCOMPARE(bankWebQuery({}), QString());
        QCOMPARE(bankWebQuery({ { u"account"_s, u"acc_1"_s }, { u"q"_s, u"café crème"_s }, { u"nopj"_s, u"1"_s } }),
            u"?account=acc_1&q=caf%C3%A9+cr%C3%A8me&nopj=1"_s);
        // Characters that would split the query, such as & and =, are escaped, and so is the
        // slash, while ~ stays. The case above shows the rest: a space becomes +, an accented
        // letter its UTF-8 bytes, and the parameters keep the order given.
        QCOMPARE(bankWebQuery({ { u"q"_s, u"a&b=c/d~e"_s } }), u"?q=a%26b%3Dc%2Fd~e"_s);
    }

    void bankCsvMatchesTheGoldenFile()
    {
        const BankSyncStatus status = bankDataStatus();
        // The lines cover the hard cases of the file: a counterpart with both a separator and
        // quotes, an amount with a linked document, a transfer in another currency, and a line
        // with hardly any field, whose amount is not a number.
        const QList<SyncLine> lines {
            bankDataLine({ { u"date"_s, u"2026-03-05"_s }, { u"bank_name"_s, u"Alpha Bank"_s }, { u"account_token"_s, u"A"_s },
                { u"counterpart"_s, u"Dupont; \"et fils\""_s }, { u"counterpart_iban"_s, u"BE00111122223333"_s }, { u"operation"_s, u"Virement"_s },
                { u"communication"_s, u"+++123/4567/89012+++"_s }, { u"raw_label"_s, u"VIREMENT DUPONT"_s }, { u"amount"_s, -1234.5 },
                { u"attachments"_s,
                    QJsonArray {
                        QJsonObject { { u"kind"_s, u"document"_s }, { u"label"_s, u"F-1"_s }, { u"type"_s, u"Facture"_s }, { u"amount"_s, 1234.5 } } } } }),
            // A transfer from B, of an account the status no longer lists, with a counterpart that a spreadsheet would run.
            bankDataLine({ { u"date"_s, u"2026-03-06"_s }, { u"account_token"_s, u"gone"_s }, { u"counterpart"_s, u"=HYPERLINK(\"http://x\")"_s },
                { u"counterpart_iban"_s, u"BE99000011112222"_s }, { u"amount"_s, 1000000 }, { u"currency"_s, u"USD"_s } }),
            bankDataLine({ { u"amount"_s, u"abc"_s } }),
        };
        // The account passed here adds its bank's slug to the file name. The date is an argument
        // and not today's, so the name is the same on each run.
        const BankCsvFile file = buildBankCsv(lines, status, status.account(u"A"_s), QDate(2026, 12, 14));
        QCOMPARE(file.fileName, u"transactions-bancaires-alpha-bank-2026-12-14.csv"_s);
        QFile golden(testDataDir() + u"/bank/bank_lines.expected.csv"_s);
        QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(golden.fileName()));
        const QByteArray expected = golden.readAll();
        // The comparison is made on UTF-8 bytes, so separators, line ends and any leading mark
        // must match the expected file too.
        const QByteArray actual = file.text.toUtf8();
        // On a difference the whole text is printed, without escapes, because the message of a
        // failed byte comparison is hard to read.
        if (actual != expected)
            qWarning().noquote() << "actual CSV:\n" << QString::fromUtf8(actual);
        QCOMPARE(actual, expected);
        // Without an account the slug is left out together with its hyphen, and an empty list of
        // lines still gives a file name.
        QCOMPARE(buildBankCsv({}, status, nullptr, QDate(2026, 1, 2)).fileName, u"transactions-bancaires-2026-01-02.csv"_s);
    }
};

ORVANTIS_TEST_MAIN(TestBankSyncData)
#include "tst_bank_sync_data.moc"
