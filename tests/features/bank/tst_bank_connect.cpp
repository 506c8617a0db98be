// The bank page's connection flow against the stand-in: the picker's accent-free search, the account type hints, each
// status of the consent poll, the 300 s limit, a mobile address that is not a web address and a 401 at the start.

#include "await.h"
#include "core/app_session.h"
#include "features/bank/bank_connect_flow.h"
#include "features/bank/bank_connect_sheet.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QColor>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kConnectStart = u"/api/mobile/bank-sync/connect"_s;
const QString kConnectBanks = u"/api/mobile/bank-sync/banks"_s;

// A signed-in page around one BankConnectFlow. Building it already starts requests, so a test
// plants its faults first.
struct BankConnectFixture : PageFixture<BankConnectFlow> {
    BankConnectFixture(StandInBackend& backend, const QString& prefsPath)
        : PageFixture(backend, prefsPath)
    {
        state->setContext(&context);
        // One poll each 20 ms and a limit of 200 ms, so that a consent left pending ends within
        // the test. A test that needs more time sets its own values afterwards.
        state->setTiming(20ms, 200ms);
    }
};

// Keeps the order of the rows, so a comparison checks the sorting too. A row without a name gives
// an empty string instead of being skipped.
QStringList bankConnectNames(const QVariantList& banks)
{
    QStringList names;
    for (const QVariant& bank : banks)
        names.append(bank.toMap().value(u"name"_s).toString());
    return names;
}

/** A browser's visit: the page's bytes. */
QByteArray bankConnectGet(const QUrl& url)
{
    // Declared before the reply, so the reply is destroyed first. Being separate from the flow's
    // own network access, it acts as another client would.
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    // wait() sees only a signal emitted after it starts, hence the test of isFinished() first. A
    // timeout returns no bytes, which the callers' checks on the page text then report.
    if (!reply->isFinished() && !finished.wait(10000))
        return {};
    return reply->readAll();
}

} // namespace

/** The connection flow of the bank page. */
class TestBankConnect : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Number of the last preferences file handed out.
    int m_prefs = 0;
    // Each call names a new file, prefs1.ini then prefs2.ini, so nothing stored by one test or
    // data row is read by the next. Call it once per context.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    int m_tokens = 0;
    /** The start gives a token of its own and the status route answers `status` (and `message`) to every poll; returns the
     *  status path. Each call's own token keeps the polls an earlier test left in flight out of this one's count. */
    QString answerStatus(const QString& status, const QString& message = {})
    {
        // The first call gives tok1 and a status path ending in /connect-status/tok1, the second
        // tok2, and so on. The start's answer must carry the same token, since the flow builds its
        // polls from it.
        const QString token = u"tok%1"_s.arg(++m_tokens);
        const QString path = u"/api/mobile/bank-sync/connect-status/"_s + token;
        QJsonObject answer { { u"status"_s, status } };
        if (!message.isEmpty())
            answer.insert(u"message"_s, message);
        m_backend.setFault(u"GET"_s, path, Fault::json(200, answer));
        m_backend.setFault(
            u"POST"_s, kConnectStart, Fault::json(200, QJsonObject { { u"url"_s, u"https://bank.example.test/consent"_s }, { u"token"_s, token } }));
        return path;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    // A planted fault replaces a route until it is cleared. againstTheStandInsConsent depends on
    // this, as it needs the backend's own start and status routes after tests that replaced them.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void searchFoldsAccentsAndCase()
    {
        m_backend.setFault(u"GET"_s, kConnectBanks,
            Fault::json(200,
                QJsonObject { { u"banks"_s,
                    QJsonArray { QJsonObject { { u"name"_s, u"Société Générale"_s } }, QJsonObject { { u"name"_s, u"bpost banque"_s } },
                        QJsonObject { { u"name"_s, u"Øresund"_s } } } } }));
        // The context starts the list's load.
        BankConnectFixture f(m_backend, prefsPath());
        // Loading is already true when the constructor returns, so the wait below cannot end
        // before the load has begun.
        QVERIFY(f.state->banksLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->banksLoading(), 10000);
        // The reply's order is not kept. Case is ignored in the sorting: by character code the
        // capital S would come before the small b, yet bpost is first.
        QCOMPARE(bankConnectNames(f.state->banks()), (QStringList { u"bpost banque"_s, u"Société Générale"_s, u"Øresund"_s }));
        // The blanks around the query are dropped, and letters without accents match the accented
        // name.
        f.state->setQuery(u"  societe generale "_s);
        QCOMPARE(bankConnectNames(f.state->banks()), QStringList { u"Société Générale"_s });
        f.state->setQuery(u"o"_s);
        QCOMPARE(bankConnectNames(f.state->banks()), (QStringList { u"bpost banque"_s, u"Société Générale"_s })); // ø matches only itself
        // Fetched once: a second load asks nothing.
        await(f.state->loadBanksTask());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kConnectBanks).size(), 1);
    }

    void reconnectionChoosesItsBankWithoutTheList()
    {
        // The body of a reconnection gives its bank before the context: that bank at once, and no bank list asked.
        TestPageContext f(m_backend, prefsPath());
        // Built by hand because the fixture gives the context in its constructor, which leaves no
        // moment to set the two properties before it.
        BankConnectFlow flow;
        // Set by name, as a page's body would do. For an unknown name setProperty() merely adds a
        // dynamic property, so a renamed property shows up in the comparisons below rather than
        // here.
        flow.setProperty("reconnectAspsp", u"KBC"_s);
        flow.setProperty("reconnectPsuTypes", QStringList { u"personal"_s });
        flow.setContext(&f.context);
        QCOMPARE(flow.aspsp(), u"KBC"_s);
        QCOMPARE(flow.psu(), u"personal"_s);
        QVERIFY(!flow.banksLoading());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kConnectBanks).size(), 0);
    }

    void accountTypeAndHint_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QString>("psu");
        QTest::addColumn<bool>("hint");
        QTest::newRow("business only (an empty list becomes it)") << QStringList { u"business"_s } << u"business"_s << true;
        QTest::newRow("personal only") << QStringList { u"personal"_s } << u"personal"_s << true;
        // With both types on offer, business is preselected and no hint appears, since the user
        // still has a choice.
        QTest::newRow("both") << QStringList { u"business"_s, u"personal"_s } << u"business"_s << false;
    }
    void accountTypeAndHint()
    {
        QFETCH(QStringList, types);
        QFETCH(QString, psu);
        QFETCH(bool, hint);
        BankConnectFixture f(m_backend, prefsPath());
        f.state->choose(u"KBC"_s, QString(), types);
        QCOMPARE(f.state->psu(), psu);
        // Compares only whether a hint is present; the wording is checked below for the personal
        // type.
        QCOMPARE(!f.state->hint().isEmpty(), hint);
        if (types == QStringList { u"personal"_s })
            QVERIFY(f.state->hint().contains(u"privés"_s));
    }

    void pollOutcomes_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("shown");
        QTest::newRow("linked") << u"linked"_s << QString() << true << u"Banque connectée !"_s;
        // A second status word with the same outcome as linked.
        QTest::newRow("success") << u"success"_s << QString() << true << u"Banque connectée !"_s;
        QTest::newRow("failed with its message") << u"failed"_s << u"Refusé par la banque"_s << false << u"Refusé par la banque"_s;
        QTest::newRow("failed") << u"failed"_s << QString() << false << u"Échec de la connexion."_s;
        QTest::newRow("expired") << u"expired"_s << QString() << false << u"Lien expiré, relancez la connexion."_s;
        // The backend answers pending to each poll, so the flow's own limit ends the wait, with
        // the same text as an expired link.
        QTest::newRow("pending past the limit") << u"pending"_s << QString() << false << u"Lien expiré, relancez la connexion."_s;
    }
    void pollOutcomes()
    {
        QFETCH(QString, status);
        QFETCH(QString, message);
        QFETCH(bool, linked);
        QFETCH(QString, shown);
        // Has to come before the start, which reads the planted token and address.
        const QString statusPath = answerStatus(status, message);
        BankConnectFixture f(m_backend, prefsPath());
        QSignalSpy linkedSpy(f.state.get(), &BankConnectFlow::linked);
        f.state->choose(u"KBC"_s, u"BE"_s, { u"business"_s });
        // Returns once the start is answered and the consent page opened; the polls go on
        // afterwards, which is why the message is waited for.
        await(f.state->startTask());
        QCOMPARE(f.opener.opened.last().toString(), u"https://bank.example.test/consent"_s);
        QTRY_COMPARE_WITH_TIMEOUT(f.state->message(), shown, 5000);
        if (linked) {
            // The signal follows the message by a moment. wait() reports only a signal emitted
            // from now on, so this also checks that the user sees the message before the page
            // moves on.
            QVERIFY(linkedSpy.wait(5000));
            QCOMPARE(linkedSpy.size(), 1);
        } else {
            QVERIFY(!f.state->busy()); // idle again: the user can start over
        }
        // Once final, no poll is sent any more.
        const qsizetype polls = m_backend.requestsTo(u"GET"_s, statusPath).size();
        QVERIFY(polls >= 1);
        // A lower bound alone would not show that the limit stopped the polls.
        if (status == u"pending"_s)
            QVERIFY(polls <= 10); // 200 ms at 20 ms a tick
    }

    void mobileAddressMustBeAWebAddress()
    {
        m_backend.setFault(u"POST"_s, kConnectStart,
            Fault::json(200,
                QJsonObject { { u"mobile_url"_s, u"javascript:alert(1)"_s }, { u"url"_s, u"https://bank.example.test/web"_s }, { u"token"_s, u"tok"_s } }));
        BankConnectFixture f(m_backend, prefsPath());
        f.state->choose(u"KBC"_s, u"BE"_s, {});
        await(f.state->startTask());
        // The javascript: address is passed over and the plain url is opened in its place.
        QCOMPARE(f.opener.opened.last().toString(), u"https://bank.example.test/web"_s);
        // No status answer is planted for this token, so the test ends the flow itself instead of
        // waiting for an outcome.
        f.state->cancel();
    }

    void startWithoutTokenShowsTheMessage()
    {
        m_backend.setFault(
            u"POST"_s, kConnectStart, Fault::json(200, QJsonObject { { u"url"_s, u"https://x.test"_s }, { u"message"_s, u"Banque en maintenance"_s } }));
        BankConnectFixture f(m_backend, prefsPath());
        f.state->choose(u"KBC"_s, u"BE"_s, {});
        await(f.state->startTask());
        QCOMPARE(f.state->message(), u"Banque en maintenance"_s);
        QVERIFY(!f.state->busy());
        // The reply does hold an address, but without a token the outcome of the consent could not
        // be polled, so the page is not opened.
        QVERIFY(f.opener.opened.isEmpty());
    }

    void unauthorisedStartExpiresTheSession()
    {
        m_backend.setFault(u"POST"_s, kConnectStart, Fault::unauthorized());
        BankConnectFixture f(m_backend, prefsPath());
        f.state->choose(u"KBC"_s, u"BE"_s, {});
        await(f.state->startTask());
        // The session may end a little after the start task does, hence the retry. The flow shows
        // no message of its own for a 401.
        QTRY_VERIFY(!(f.session.state() == SessionState::signedIn));
        QCOMPARE(f.state->message(), QString());
    }

    void againstTheStandInsConsent_data()
    {
        // The text of the link to follow on the consent page; it must match that page letter for
        // letter.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("linked");
        QTest::newRow("Autoriser") << u"Autoriser"_s << true;
        QTest::newRow("Refuser") << u"Refuser"_s << false;
    }
    void againstTheStandInsConsent()
    {
        QFETCH(QString, answer);
        QFETCH(bool, linked);
        BankConnectFixture f(m_backend, prefsPath());
        // The fixture's 200 ms could run out while the test fetches two pages, so the limit is
        // raised to 10 s. Polls still come each 20 ms.
        f.state->setTiming(20ms, 10000ms);
        QSignalSpy linkedSpy(f.state.get(), &BankConnectFlow::linked);
        f.state->choose(u"BNP Paribas Fortis"_s, u"BE"_s, { u"business"_s, u"personal"_s });
        await(f.state->startTask());
        // The address comes from the backend itself here, and the last part of its path is the
        // token that the polls carry.
        const QUrl consent = f.opener.opened.last();
        QVERIFY(consent.path().contains(u"/bank-sync/consent/"_s));
        // The poll waits for the consent page's answer.
        QTRY_VERIFY(m_backend.requestsTo(u"GET"_s, u"/api/mobile/bank-sync/connect-status/"_s + consent.path().section(u'/', -1)).size() >= 2);
        // Two polls without an outcome leave the flow waiting: an unanswered consent is not a
        // failure.
        QVERIFY(f.state->busy());
        // The user answers on the page, as a browser would follow its link.
        const QString page = QString::fromUtf8(bankConnectGet(consent));
        // Captures the address of the link whose whole text is the answer, as in
        // href="...">Refuser<. The address may not contain a quote, so a match cannot run from one
        // link into the next.
        const QRegularExpression link(u"href=\"([^\"]+)\">"_s + answer + u"<"_s);
        const QRegularExpressionMatch found = link.match(page);
        QVERIFY2(found.hasMatch(), qPrintable(page));
        // The link may be relative, so it is resolved against the page's address. Fetching it is
        // what gives the answer; the next poll then reads the new status.
        QVERIFY(bankConnectGet(consent.resolved(QUrl(found.captured(1)))).contains("Vous pouvez revenir"));
        if (linked) {
            QVERIFY(linkedSpy.wait(10000));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(f.state->message(), u"Accès refusé à la banque."_s, 10000);
            QVERIFY(!f.state->busy());
            QCOMPARE(linkedSpy.size(), 0);
        }
    }

    // ---- the shell's connection sheet ----

    void sheetColours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("absent") << QString() << QColor(u"#4F46E5"_s);
        QTest::newRow("six digits are opaque") << u"#1a2b3c"_s << QColor(u"#FF1A2B3C"_s);
        // The alpha comes first: 80 is the alpha and 1A2B3C the colour. The # may be left out.
        QTest::newRow("eight digits keep their alpha") << u"801A2B3C"_s << QColor::fromRgba(0x801A2B3C);
        // QColor knows teal by name, but the sheet reads hexadecimal digits alone and falls back
        // to the default colour, as it does for absent text.
        QTest::newRow("unreadable") << u"teal"_s << QColor(u"#4F46E5"_s);
    }
    void sheetColours()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QCOMPARE(bankSheetHex(text), colour);
    }

    void sheetRowsAndSearch()
    {
        // The second bank has no name, to compare what is displayed with what is sent.
        const QJsonArray banks { QJsonObject { { u"name"_s, u"Société Générale"_s }, { u"country"_s, u"BE"_s }, { u"logo"_s, u"/img/sg.png"_s } },
            QJsonObject { { u"country"_s, u"FR"_s }, { u"initials"_s, u"??"_s } } };
        m_backend.setFault(u"GET"_s, kConnectBanks, Fault::json(200, QJsonObject { { u"banks"_s, banks } }));
        TestPageContext f(m_backend, prefsPath());
        BankConnectSheetState sheet;
        sheet.setContext(&f.context);
        await(sheet.loadBanks());
        QVERIFY(!sheet.loading());
        const QVariantMap first = sheet.banks().value(0).toMap();
        QCOMPARE(first.value(u"logo"_s).toString(), QString()); // a relative path is not loaded
        const QVariantMap unnamed = sheet.banks().value(1).toMap();
        QCOMPARE(unnamed.value(u"name"_s).toString(), u"Banque"_s);
        // The label "Banque" is for display. sentName keeps the empty name, and the start request
        // below posts that value.
        QCOMPARE(unnamed.value(u"sentName"_s).toString(), QString());
        // This search drops outer blanks and ignores case but keeps accents: "SOCIÉTÉ" finds the
        // bank, "societe" does not. The flow's picker differs, as it folds accents too.
        sheet.setQuery(u"  SOCIÉTÉ "_s);
        QCOMPARE(sheet.banks().size(), 1);
        sheet.setQuery(u"societe"_s);
        QCOMPARE(sheet.banks().size(), 0);
        // An unnamed bank is sent with an empty name.
        m_backend.setFault(u"POST"_s, kConnectStart, Fault::json(200, QJsonObject { { u"message"_s, u"Banque inconnue"_s } }));
        // The query still hides every row, yet index 1 reaches the French bank: the index counts
        // in the full list, not in the filtered one.
        await(sheet.connectTask(1));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kConnectStart).last().json().value(u"aspsp"_s).toString(), QString());
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kConnectStart).last().json().value(u"country"_s).toString(), u"FR"_s);
        QCOMPARE(sheet.message(), u"Banque inconnue"_s);
        QVERIFY(!sheet.isConnecting());
    }

    void sheetPollOutcomes_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("shown");
        QTest::newRow("done") << u"done"_s << QString() << true << QString();
        // Unlike pending, processing ends the wait as a failure, and the status word is put into
        // the message.
        QTest::newRow("processing") << u"processing"_s << QString() << false << u"La connexion a échoué (processing). Réessayez."_s;
        QTest::newRow("refused with its message") << u"refused"_s << u"Refusé"_s << false << u"Refusé"_s;
        QTest::newRow("pending past the limit") << u"pending"_s << QString() << false << u"Temps dépassé. Réessayez."_s;
    }
    void sheetPollOutcomes()
    {
        QFETCH(QString, status);
        QFETCH(QString, message);
        QFETCH(bool, linked);
        QFETCH(QString, shown);
        const QString statusPath = answerStatus(status, message);
        // A connection is started by index, so the list needs at least one bank.
        m_backend.setFault(u"GET"_s, kConnectBanks, Fault::json(200, QJsonObject { { u"banks"_s, QJsonArray { QJsonObject { { u"name"_s, u"KBC"_s } } } } }));
        TestPageContext f(m_backend, prefsPath());
        BankConnectSheetState sheet;
        sheet.setContext(&f.context);
        sheet.setTiming(20ms, 200ms);
        QSignalSpy linkedSpy(&sheet, &BankConnectSheetState::linked);
        await(sheet.loadBanks());
        await(sheet.connectTask(0));
        QCOMPARE(f.opener.opened.last().toString(), u"https://bank.example.test/consent"_s);
        // The connect task ends once the consent page is open, while the sheet remains in its
        // connecting state until a poll brings the outcome.
        QVERIFY(sheet.isConnecting());
        QCOMPARE(sheet.connecting(), u"KBC"_s);
        if (linked) {
            QVERIFY(linkedSpy.wait(5000));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(sheet.message(), shown, 5000);
            QVERIFY(!sheet.isConnecting());
            QCOMPARE(linkedSpy.size(), 0);
        }
        const qsizetype polls = m_backend.requestsTo(u"GET"_s, statusPath).size();
        // Holds for each row: a final status stops after few polls, and pending is bounded by 200
        // ms at 20 ms each, which makes 10.
        QVERIFY(polls >= 1 && polls <= 10);
    }

    void sheetUnauthorisedListExpiresTheSession()
    {
        m_backend.setFault(u"GET"_s, kConnectBanks, Fault::unauthorized());
        TestPageContext f(m_backend, prefsPath());
        BankConnectSheetState sheet;
        sheet.setContext(&f.context);
        await(sheet.loadBanks());
        QTRY_VERIFY(!(f.session.state() == SessionState::signedIn));
        // As in the flow, a 401 ends the session and leaves the sheet without a message.
        QCOMPARE(sheet.message(), QString());
    }
};

ORVANTIS_TEST_MAIN(TestBankConnect)
#include "tst_bank_connect.moc"
