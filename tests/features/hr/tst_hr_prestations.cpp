// The prestations sheet's state against the stand-in: the month wrap, one line per day of the month whatever the
// answer counts, the codes and hours as they are sent, unchanged lines left unsent, the rollback of a failed save,
// saves answered out of order, the save of a changed line when the sheet closes, and the 401 that ends the session.

#include "core/app_session.h"
#include "features/hr/hr_prestations_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kPrestationsPath = u"/api/mobile/hr/employees/1/prestations"_s;

struct HrPrestationsFixture : PageFixture<HrPrestationsState> {
    // February 2024 is the default because it is a leap month: 29 days, a length that a fixed 28,
    // 30 or 31 would get wrong. The month must be set before start(), which loads it.
    HrPrestationsFixture(StandInBackend& backend, const QString& prefsPath, int month = 2, int year = 2024)
        : PageFixture(backend, prefsPath)
    {
        state->setEmployeeId(1);
        state->setMonthYear(month, year);
    }
    bool start() { return open(); }
    // Looks the line up by its day, which is the row key, so tests do not depend on row positions.
    [[nodiscard]] QVariantMap row(int day) const { return state->rows()->get(state->rows()->indexOfKey(day)).toMap(); }
};

// The answer to a save carries the line's status and the month's totals together. Hours are
// counted as 8 per day, so 3 days give 24 hours.
QJsonObject hrSaveAnswer(const QJsonValue& status, int days)
{
    return { { u"success"_s, true },
        { u"data"_s, QJsonObject { { u"status"_s, status }, { u"summary"_s, QJsonObject { { u"worked_days"_s, days }, { u"worked_hours"_s, days * 8 } } } } } };
}

} // namespace

class TestHrPrestations : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    // Toasts need an attached host for the whole run; failedSaveRollsBack() reads the entry that a
    // refused save adds.
    QObject m_toastHost;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    // Several tests count POST requests from zero, so the log is emptied before each row, along
    // with the faults.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // Crossing a year changes both values: month 1 of 2025 with step -1 gives month 12 of 2024,
    // and month 12 with step 1 gives month 1 of 2026. The title must follow, with the French month
    // name.
    void monthWrap_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("nextMonth");
        QTest::addColumn<int>("nextYear");
        QTest::addColumn<QString>("title");
        QTest::newRow("back from January") << 1 << 2025 << -1 << 12 << 2024 << u"décembre 2024"_s;
        QTest::newRow("on from December") << 12 << 2025 << 1 << 1 << 2026 << u"janvier 2026"_s;
        QTest::newRow("within the year") << 6 << 2025 << 1 << 7 << 2025 << u"juillet 2025"_s;
    }
    void monthWrap()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, step);
        QFETCH(int, nextMonth);
        QFETCH(int, nextYear);
        QFETCH(QString, title);
        HrPrestationsFixture f(m_backend, prefsPath(), month, year);
        QVERIFY(f.start());
        // Created after start(), so it catches only the load that nav() triggers, not the first
        // one.
        QSignalSpy loaded(f.state.get(), &HrPrestationsState::loaded);
        f.state->nav(step);
        QVERIFY(f.state->loading());
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->month(), nextMonth);
        QCOMPARE(f.state->year(), nextYear);
        QCOMPARE(f.state->title(), title);
        // The last GET is the one from nav(). Checking its query proves that the new month was
        // really requested and not just shown.
        const RecordedRequest sent = m_backend.requestsTo(u"GET"_s, kPrestationsPath).last();
        QCOMPARE(sent.queryValue(u"month"), QString::number(nextMonth));
        QCOMPARE(sent.queryValue(u"year"), QString::number(nextYear));
    }

    // The calendar decides the number of lines: February 2024 keeps 29 even when the answer claims
    // 31.
    void linesFollowTheMonth_data()
    {
        QTest::addColumn<QJsonValue>("count");
        QTest::newRow("answer says 31") << QJsonValue(31);
        QTest::newRow("answer says nothing") << QJsonValue();
    }
    void linesFollowTheMonth()
    {
        QFETCH(QJsonValue, count);
        // Days are keyed by their number as text, and only day 5 is present. The other lines must
        // still exist, without a status.
        QJsonObject data { { u"month"_s, 2 }, { u"year"_s, 2024 },
            { u"days"_s, QJsonObject { { u"5"_s, QJsonObject { { u"code"_s, u"PR"_s }, { u"status"_s, u"worked"_s }, { u"hours"_s, 7.5 } } } } } };
        if (!count.isUndefined())
            data.insert(u"days_in_month"_s, count);
        m_backend.setFault(u"GET"_s, kPrestationsPath, Fault::json(200, QJsonObject { { u"success"_s, true }, { u"data"_s, data } }));
        HrPrestationsFixture f(m_backend, prefsPath(), 2, 2024);
        QVERIFY(f.start());
        QCOMPARE(f.state->lineCount(), 29);
        QCOMPARE(f.row(5).value(u"code"_s).toString(), u"PR"_s);
        QCOMPARE(f.row(5).value(u"hours"_s).toString(), u"7.5"_s);
        // 5 February 2024 is a Monday, and the 3rd, checked below for the weekend flag, is a
        // Saturday.
        QCOMPARE(f.row(5).value(u"dayLabel"_s).toString(), u"Lun 05"_s);
        QVERIFY(!f.row(5).value(u"statusColor"_s).toString().isEmpty());
        // Day 6 is not in the answer, so it has no status and therefore no colour.
        QVERIFY(f.row(6).value(u"statusColor"_s).toString().isEmpty());
        QVERIFY(f.row(3).value(u"weekend"_s).toBool());
    }

    // Codes are trimmed and put in upper case, and an unknown one is sent all the same. Hours
    // accept a comma, so "7,5" is sent as 7.5, and are capped, so "30" is sent as 24. Text that
    // holds no number, such as "." or nothing, is sent as null.
    void savedValues_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QJsonValue>("sentCode");
        QTest::addColumn<QJsonValue>("sentHours");
        QTest::addColumn<QString>("shownCode");
        QTest::newRow("lower case and a blank") << u"pr "_s << QString() << QJsonValue(u"PR"_s) << QJsonValue() << u"PR"_s;
        QTest::newRow("decimal comma") << u"PR"_s << u"7,5"_s << QJsonValue(u"PR"_s) << QJsonValue(7.5) << u"PR"_s;
        QTest::newRow("above 24") << u"PR"_s << u"30"_s << QJsonValue(u"PR"_s) << QJsonValue(24) << u"PR"_s;
        QTest::newRow("a lone point") << u"PR"_s << u"."_s << QJsonValue(u"PR"_s) << QJsonValue() << u"PR"_s;
        QTest::newRow("unknown code") << u"xyz"_s << u"8"_s << QJsonValue(u"XYZ"_s) << QJsonValue(8) << u"XYZ"_s;
    }
    void savedValues()
    {
        QFETCH(QString, code);
        QFETCH(QString, hours);
        QFETCH(QJsonValue, sentCode);
        QFETCH(QJsonValue, sentHours);
        QFETCH(QString, shownCode);
        HrPrestationsFixture f(m_backend, prefsPath(), 2, 2024);
        QVERIFY(f.start());
        QSignalSpy ended(f.state.get(), &HrPrestationsState::saveEnded);
        f.state->setCode(12, code);
        f.state->setHours(12, hours);
        f.state->save(12);
        // Checked before the wait: the cleaned code is shown as soon as save() is called, not when
        // the answer comes.
        QCOMPARE(f.row(12).value(u"code"_s).toString(), shownCode);
        QVERIFY(ended.wait(10000));
        const QJsonObject body = m_backend.requestsTo(u"POST"_s, kPrestationsPath).last().json();
        // The line's day number is sent as a full date, built from the sheet's month and year.
        QCOMPARE(body.value(u"day"_s).toString(), u"2024-02-12"_s);
        QCOMPARE(body.value(u"code"_s), sentCode);
        QCOMPARE(body.value(u"hours"_s).isNull() ? QJsonValue() : body.value(u"hours"_s), sentHours);
        // The hours field keeps what was typed.
        QCOMPARE(f.row(12).value(u"hours"_s).toString(), hours);
    }

    void unknownCodeShowsUnpaidAtOnce()
    {
        // The server's status is chosen to differ from the one the sheet works out by itself, so
        // the two can be told apart.
        m_backend.setFault(u"POST"_s, kPrestationsPath, Fault::json(200, hrSaveAnswer(u"absent"_s, 0)));
        HrPrestationsFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QSignalSpy ended(f.state.get(), &HrPrestationsState::saveEnded);
        f.state->setCode(7, u"CE"_s);
        f.state->save(7);
        // Read before the answer arrives, this is the sheet's own provisional status for the code.
        // The server's "absent" then replaces it, so the server has the last word.
        QCOMPARE(f.row(7).value(u"statusLabel"_s).toString(), u"Sans solde"_s);
        QVERIFY(ended.wait(10000));
        QCOMPARE(f.row(7).value(u"statusLabel"_s).toString(), u"Absent"_s);
    }

    void unchangedLinesAreNotSent()
    {
        HrPrestationsFixture f(m_backend, prefsPath(), 12, 2026);
        QVERIFY(f.start());
        f.state->save(1);
        const QVariantMap first = f.row(1);
        // Typing again what was loaded, the comma form of the same hours included, sends nothing either.
        f.state->setCode(1, first.value(u"code"_s).toString().toLower() + u' ');
        f.state->setHours(1, first.value(u"hours"_s).toString().replace(u'.', u','));
        f.state->save(1);
        // finish() would send a line that is still changed, so it is called here to show that
        // nothing is pending.
        f.state->finish();
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kPrestationsPath).size(), 0);
    }

    void failedSaveRollsBack()
    {
        // The refusal comes in a 200, so it is the "success" flag and not the status that must
        // trigger the rollback.
        m_backend.setFault(u"POST"_s, kPrestationsPath, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Mois clôturé"_s } }));
        HrPrestationsFixture f(m_backend, prefsPath(), 2, 2024);
        QVERIFY(f.start());
        QSignalSpy ended(f.state.get(), &HrPrestationsState::saveEnded);
        f.state->setCode(9, u"V"_s);
        f.state->setHours(9, u"8"_s);
        f.state->save(9);
        QVERIFY(ended.wait(10000));
        // Day 9 was empty before the edit, and both fields return to that, the provisional status
        // colour included. Restoring only the code would leave the typed hours looking saved.
        QCOMPARE(f.row(9).value(u"code"_s).toString(), QString());
        QCOMPARE(f.row(9).value(u"hours"_s).toString(), QString());
        QVERIFY(f.row(9).value(u"statusColor"_s).toString().isEmpty());
        const auto& entries = ZvToasts::instance()->toasts()->entries();
        QCOMPARE(entries.last().message, u"Mois clôturé"_s);
        // The title is the sheet's own text, while the message is the server's reason.
        QCOMPARE(entries.last().title, u"Enregistrement impossible"_s);
    }

    void savesAnsweredOutOfOrder()
    {
        HrPrestationsFixture f(m_backend, prefsPath(), 2, 2024);
        QVERIFY(f.start());
        // The first save of the line fails late; the second one succeeds at once.
        Fault slowFailure = Fault::json(500, QJsonObject { { u"message"_s, u"Trop tard"_s } });
        // Holds the failure back long enough for the second save to be sent and answered first;
        // the limit of one use leaves that second save out of it.
        slowFailure.delayMs = 1500;
        slowFailure.times = 1;
        m_backend.setFault(u"POST"_s, kPrestationsPath, slowFailure);
        QSignalSpy ended(f.state.get(), &HrPrestationsState::saveEnded);
        f.state->setCode(14, u"V"_s);
        f.state->save(14);
        // The first POST must have reached the backend before the fault is replaced, otherwise it
        // could get the quick success meant for the second.
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"POST"_s, kPrestationsPath).size(), 1, 10000);
        m_backend.setFault(u"POST"_s, kPrestationsPath, Fault::json(200, hrSaveAnswer(u"worked"_s, 3)));
        f.state->setCode(14, u"PR"_s);
        f.state->save(14);
        // Each save reports its end, the outdated one too, so two signals mean that the late
        // failure has been handled. Only then do the checks below prove anything.
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 2, 10000);
        // The late failure belongs to an older save, so it must not roll the line back over the
        // newer "PR", nor disturb the status and total that came with it.
        QCOMPARE(f.row(14).value(u"code"_s).toString(), u"PR"_s);
        QCOMPARE(f.row(14).value(u"statusLabel"_s).toString(), u"Presté"_s);
        QCOMPARE(f.state->workedDays(), u"3"_s);
    }

    void closingSavesTheChangedLine()
    {
        HrPrestationsFixture f(m_backend, prefsPath(), 2, 2024);
        QVERIFY(f.start());
        f.state->setCode(20, u"cm"_s);
        // Destroys the state with no call to save() or finish(), as when the sheet is closed in
        // the middle of an edit. The request has to outlive the state, and the fixture's row()
        // must not be used after this.
        f.state.reset();
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"POST"_s, kPrestationsPath).size(), 1, 10000);
        // The code is cleaned on this path too: "cm" was typed and "CM" is sent.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kPrestationsPath).last().json().value(u"code"_s).toString(), u"CM"_s);
    }

    // Only a refusal inside a 200 shows the server's message; the HTTP errors get fixed texts, and
    // "no_shop" has its own here. The 401 is the one case that also ends the session.
    void loadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("signedOut");
        QTest::newRow("401") << 401 << QByteArray(R"({"message":"Unauthenticated."})") << u"Session expirée. Reconnectez-vous."_s << true;
        QTest::newRow("403 no_shop") << 403 << QByteArray(R"({"message":"x","code":"no_shop"})") << u"Aucune boutique sélectionnée."_s << false;
        QTest::newRow("405") << 405 << QByteArray(R"({"message":"x"})") << u"Cette fonctionnalité n'est pas encore disponible sur le serveur."_s << false;
        QTest::newRow("refusal") << 200 << QByteArray(R"({"success":false,"message":"Non"})") << u"Non"_s << false;
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(bool, signedOut);
        m_backend.setFault(u"GET"_s, kPrestationsPath, Fault::raw(status, body));
        HrPrestationsFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QCOMPARE(f.state->error(), message);
        // The sign-out may come after the load has ended, so it is polled; for the other failures
        // the session is read at once and must be untouched.
        if (signedOut)
            QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
        else
            QVERIFY((f.session.state() == SessionState::signedIn));
    }

    // A blank text offers the full list. "c" matches in the code or in the label: V and AI have no
    // c in their code, so they are found by label alone. Matches keep the order of the full list,
    // and those by code are not moved to the front.
    void suggestions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("empty") << u" "_s << QStringList { u"PR"_s, u"V"_s, u"CM"_s, u"F"_s, u"RC"_s, u"AB"_s, u"AI"_s, u"CS"_s, u"CE"_s };
        QTest::newRow("code or label") << u"c"_s << QStringList { u"V"_s, u"CM"_s, u"RC"_s, u"AI"_s, u"CS"_s, u"CE"_s };
        QTest::newRow("label word") << u"maladie"_s << QStringList { u"CM"_s };
        QTest::newRow("nothing") << u"zz"_s << QStringList {};
    }
    void suggestions()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, codes);
        QStringList got;
        // suggestions() is static and needs neither a loaded sheet nor the backend. The codes are
        // collected in order, so the comparison covers the sequence as well.
        for (const QVariant& entry : HrPrestationsState::suggestions(text))
            got.append(entry.toMap().value(u"code"_s).toString());
        QCOMPARE(got, codes);
    }
};

// As the class with Q_OBJECT is defined in this .cpp file, the moc output must be included after
// it.
ORVANTIS_TEST_MAIN(TestHrPrestations)
#include "tst_hr_prestations.moc"
