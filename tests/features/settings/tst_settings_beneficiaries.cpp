// The beneficiaries section against the stand-in: the rules of the shares (totals, completeness, the share of an
// added person, the typed percentages and their text), the load, the sends (one request for quick edits, one send
// at a time with the latest rows, refusals and 401, the share still waiting when the section goes) and the user
// search (fallback, case, exclusion, a late answer dropped).

#include "answered_dialogs.h"
#include "core/app_session.h"
#include "features/settings/fleet/beneficiaries_section_state.h"
#include "page_fixture.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace settings_beneficiaries_cases {

// Faults and recorded requests are both looked up by these paths. The last one, the accountant
// contacts, is where the user search turns when its own endpoint fails.
const QString kBeneficiaryList = u"/api/mobile/shop/beneficiaries"_s;
const QString kBeneficiarySync = u"/api/mobile/shop/beneficiaries/sync"_s;
const QString kBeneficiarySearch = u"/api/mobile/shop/beneficiaries/search-users"_s;
const QString kBeneficiaryContacts = u"/api/mobile/shop/accountant-contacts"_s;

// Builds rows with just what the share rules read. The ids run from 1, so each row is a different
// person: {40, 35} gives user 1 with 40 and user 2 with 35.
QList<BeneficiaryRow> beneficiaryRowsAt(const QList<double>& shares)
{
    QList<BeneficiaryRow> rows;
    qint64 id = 1;
    for (double share : shares) {
        BeneficiaryRow row;
        row.userId = id++;
        row.percentage = share;
        rows.append(row);
    }
    return rows;
}

// Reads the newest toast. With none shown it gives an empty string, so a missing toast fails as a
// comparison instead of reading past an empty list.
QString beneficiariesLastToast()
{
    const auto& entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

// Holds a page with a signed-in session and the section's state. The state starts loading when it
// is given its context: show() does this and waits, while a test that needs to step in earlier
// calls setContext itself.
struct BeneficiariesFixture : PageFixture<BeneficiariesSectionState> {
    using PageFixture::PageFixture;
    /** Shows the section and waits for its first load. */
    bool show() { return open(); }
};

// A body without the list, or with something else under its key, gives an empty array. The size
// and value checks of the callers then fail normally.
QJsonArray beneficiarySentRows(const RecordedRequest& request)
{
    return request.json().value(u"beneficiaries"_s).toArray();
}

} // namespace settings_beneficiaries_cases

using namespace settings_beneficiaries_cases;

class TestSettingsBeneficiaries : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    // Attached once for the class and reset before each test, so an answer prepared in one test
    // doesn't serve the next.
    AnsweredDialogs m_dialogs;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    QJsonArray m_beneficiaries; // the stand-in's list at the start, put back before each test

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
        // The first shop's list with, as the second shop has, a record without a user id.
        for (const QJsonValue& value : m_backend.data().list(u"settings_beneficiaries"_s)) {
            QJsonObject record = value.toObject();
            // With 60 here the three shares come to 60 + 30 + 10 = 100, so the list starts
            // complete, as load() checks.
            if (record.value(u"id"_s).toInteger() == 31)
                record.insert(u"percentage"_s, 60);
            m_beneficiaries.append(record);
        }
        // This record has an id but no user_id. The section has to use the id in its place, both
        // to show the row and to send it back.
        m_beneficiaries.append(QJsonObject { { u"id"_s, 4 }, { u"shop_id"_s, 1 }, { u"first_name"_s, u"Élodie"_s }, { u"last_name"_s, u"Lefèvre"_s },
            { u"email"_s, u"elodie.lefevre@orvantis.test"_s }, { u"percentage"_s, 10 }, { u"is_founder"_s, false } });
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_dialogs.reset();
        m_backend.data().setValue(u"settings_beneficiaries"_s, m_beneficiaries);
    }

    // ---- rules ----

    void shares_data()
    {
        QTest::addColumn<QList<double>>("shares");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("status");
        // added is the share a new person would get: what is left to 100, and 0 when nothing is.
        QTest::addColumn<double>("added");
        QTest::newRow("40 and 35") << QList<double> { 40, 35 } << false << u"Total actuel 75 % · la répartition doit atteindre 100 %."_s << 25.0;
        // 100 - 110 would be -10; the share of an added person stops at 0. The total itself is
        // shown as it is, not cut to 100.
        QTest::newRow("past 100") << QList<double> { 60, 50 } << false << u"Total actuel 110 % · la répartition doit atteindre 100 %."_s << 0.0;
        // Added up as doubles, such shares may miss 100 by a tiny amount, so completeness can't
        // rest on an exact comparison. The next row sets the other limit: 99.99 must still count
        // as incomplete.
        QTest::newRow("thirds to 100") << QList<double> { 33.33, 33.33, 33.34 } << true << u"Répartition complète : 100 % du capital attribué."_s << 0.0;
        QTest::newRow("thirds to 99.99") << QList<double> { 33.33, 33.33, 33.33 } << false << u"Total actuel 99,99 % · la répartition doit atteindre 100 %."_s
                                         << 0.01;
        // 40.1 and 35.2 have no exact binary form, so the plain difference from 100 carries a
        // rounding error. The result has to be rounded back to 24.7, since this figure is also
        // what gets sent.
        QTest::newRow("decimal rest") << QList<double> { 40.1, 35.2 } << false << u"Total actuel 75,3 % · la répartition doit atteindre 100 %."_s << 24.7;
        QTest::newRow("half") << QList<double> { 87.5 } << false << u"Total actuel 87,5 % · la répartition doit atteindre 100 %."_s << 12.5;
        // An empty list is incomplete at 0 %, and the first person added gets the whole 100.
        QTest::newRow("nobody") << QList<double> {} << false << u"Total actuel 0 % · la répartition doit atteindre 100 %."_s << 100.0;
    }
    void shares()
    {
        QFETCH(QList<double>, shares);
        QFETCH(bool, complete);
        QFETCH(QString, status);
        QFETCH(double, added);
        const QList<BeneficiaryRow> rows = beneficiaryRowsAt(shares);
        QCOMPARE(BeneficiariesSectionState::isComplete(BeneficiariesSectionState::totalOf(rows)), complete);
        // Exactly the decimal figure: 24.7, never 24.69999999999999.
        QCOMPARE(BeneficiariesSectionState::addedShare(rows), added);
        // A state without a context is enough for the text, as rows can be added and edited before
        // any backend is attached.
        BeneficiariesSectionState state;
        for (const BeneficiaryRow& row : rows) {
            AccountantContact contact;
            contact.userId = row.userId;
            state.addContact(contact);
            // addContact gives the new row the remaining share, which this replaces. For 60 and
            // 50, the second person comes in with 40 and is set to 50: each share is only held to
            // 0 to 100 on its own, so the total can pass 100.
            state.editPercent(state.rowCount() - 1, QString::number(row.percentage));
        }
        QCOMPARE(state.statusText(), status);
    }

    // Comma and point are both taken as the decimal separator, but only one of them once. 0 and
    // 100 are included. Text that isn't a number in that range gives no value, which is different
    // from a typed 0.
    void percentInput_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << u"12,5"_s << true << 12.5;
        QTest::newRow("point") << u"12.5"_s << true << 12.5;
        QTest::newRow("zero") << u"0"_s << true << 0.0;
        QTest::newRow("hundred") << u"100"_s << true << 100.0;
        QTest::newRow("past hundred") << u"101"_s << false << 0.0;
        QTest::newRow("negative") << u"-1"_s << false << 0.0;
        QTest::newRow("two separators") << u"1.2.3"_s << false << 0.0;
        QTest::newRow("empty") << QString() << false << 0.0;
        QTest::newRow("lone point") << u"."_s << false << 0.0;
    }
    void percentInput()
    {
        QFETCH(QString, text);
        QFETCH(bool, taken);
        QFETCH(double, value);
        const auto read = BeneficiariesSectionState::parsePercent(text);
        QCOMPARE(read.has_value(), taken);
        // The value is read only when there is one; the rows that are refused carry 0.0 merely to
        // fill the column.
        if (taken)
            QCOMPARE(*read, value);
    }

    // Whole shares are shown without decimals, others with two and a point. The status text
    // follows another rule, with a comma and no trailing zero: 87,5 there, 87.50 here.
    void percentText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 25.0 << u"25"_s;
        QTest::newRow("zero") << 0.0 << u"0"_s;
        QTest::newRow("half") << 12.5 << u"12.50"_s;
        QTest::newRow("third") << 33.333 << u"33.33"_s;
    }
    void percentText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(BeneficiariesSectionState::formatPercent(value), text);
    }

    void ownAvatar()
    {
        // The arguments are the row's user id, the record's picture, the signed-in user's id and
        // the profile's picture. The ids decide whether the last one may be used.
        const std::optional<QString> none;
        // The signed-in user's row shows the profile's picture even when the record has none.
        QVERIFY(BeneficiariesSectionState::avatarFor(1, none, 1, u"https://cdn.test/me.png"_s).value_or(QString()).endsWith(u"me.png"_s));
        // Row 2 isn't the signed-in user 1, so the profile's picture must not be lent to it.
        QVERIFY(!BeneficiariesSectionState::avatarFor(2, none, 1, u"https://cdn.test/me.png"_s));
        // Pictures of the initials generator give way to the client's own initials.
        QVERIFY(!BeneficiariesSectionState::avatarFor(2, u"https://ui-avatars.com/api/?name=L"_s, 1, none));
        QVERIFY(BeneficiariesSectionState::avatarFor(2, u"https://cdn.test/l.png"_s, 1, none));
    }

    // ---- load ----

    void load()
    {
        BeneficiariesFixture f(m_backend, prefsPath());
        // The state counts as loading before it has a context, so the section doesn't open on an
        // empty list that looks like a real answer.
        QVERIFY(f.state->loading());
        QVERIFY(f.show());
        const QList<BeneficiaryRow>& rows = f.state->rowsData();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).name, u"Camille Dubois"_s);
        QVERIFY(rows.at(0).founder);
        // The record without a user id stands for the user of its own id, and is sent back so.
        QCOMPARE(rows.at(2).userId, 4);
        QCOMPARE(rows.at(2).name, u"Élodie Lefèvre"_s);
        QVERIFY(f.state->complete());
        // A sent row holds these three keys and nothing else: name and email stay out of the
        // request.
        QCOMPARE(BeneficiariesSectionState::payloadOf(rows).at(2).toObject(),
            (QJsonObject { { u"user_id"_s, 4 }, { u"percentage"_s, 10 }, { u"is_founder"_s, false } }));
    }

    void loadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("signedOut");
        QTest::newRow("backend message") << 500 << QByteArray(R"({"message":"Base indisponible"})") << u"Base indisponible"_s << false;
        // A status of 200 isn't enough: a body that can't be read is a failure with its own
        // message, not an empty list. An empty list shown by mistake could be sent back and wipe
        // the real one.
        QTest::newRow("unreadable") << 200 << QByteArray("<html>") << u"La réponse du serveur est illisible."_s << false;
        // A 401 isn't an error of this section: it signs the user out, so the row has no message
        // to expect.
        QTest::newRow("401") << 401 << QByteArray(R"({"message":"Unauthenticated."})") << QString() << true;
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(bool, signedOut);
        // Set before the context is given, because that is what starts the load.
        m_backend.setFault(u"GET"_s, kBeneficiaryList, Fault::raw(status, body));
        BeneficiariesFixture f(m_backend, prefsPath());
        // Used here in place of show(), since the load is meant to fail. The spy can follow this
        // call because the answer needs the event loop, which runs again only inside the waits.
        f.state->setContext(&f.context);
        if (signedOut) {
            QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
            return;
        }
        QSignalSpy loaded(f.state.get(), &BeneficiariesSectionState::loaded);
        QVERIFY(loaded.wait(10000));
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->error(), message);
        // The retry reads again.
        m_backend.clearFaults();
        // loading the second time has to clear the error as well as fill the rows, or the section
        // would show both.
        f.state->load();
        QVERIFY(loaded.wait(10000));
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->rowCount(), 3);
    }

    // ---- sends ----

    void quickEditsSendOnce()
    {
        BeneficiariesFixture f(m_backend, prefsPath());
        QVERIFY(f.show());
        // Made before the first edit, so the end of the send can't be missed.
        QSignalSpy idle(f.state.get(), &BeneficiariesSectionState::syncIdle);
        // Typing 1, 0 and 1: each text is judged whole, so 101 is refused and the row stays at 10.
        QVERIFY(f.state->editPercent(1, u"1"_s));
        QVERIFY(f.state->editPercent(1, u"10"_s));
        QVERIFY(!f.state->editPercent(1, u"101"_s));
        QCOMPARE(f.state->rowsData().at(1).percentage, 10.0);
        QVERIFY(f.state->syncPending());
        // Accepted edits only wait at first; the request goes out after a short pause without
        // typing. The refused 101 neither sends anything nor cancels the waiting 10.
        QVERIFY(m_backend.requestsTo(u"POST"_s, kBeneficiarySync).isEmpty());
        QVERIFY(idle.wait(10000));
        const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, kBeneficiarySync);
        // Two accepted edits give one request carrying the last value, so the intermediate 1 is
        // not sent.
        QCOMPARE(posts.size(), 1);
        QCOMPARE(beneficiarySentRows(posts.first()).at(1).toObject().value(u"percentage"_s).toDouble(), 10.0);
        QCOMPARE(beneficiariesLastToast(), u"Enregistré"_s);
    }

    void oneSendAtATime()
    {
        BeneficiariesFixture f(m_backend, prefsPath());
        QVERIFY(f.show());
        QSignalSpy idle(f.state.get(), &BeneficiariesSectionState::syncIdle);
        Fault slow = Fault::delay(500);
        // Only the first send is slow. The one that follows is answered at the usual speed, so the
        // wait for idle stays short.
        slow.times = 1;
        m_backend.setFault(u"POST"_s, kBeneficiarySync, slow);
        f.state->toggleFounder(1); // goes out, slowly
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"POST"_s, kBeneficiarySync).size(), 1, 10000);
        QVERIFY(f.state->syncing());
        f.state->removeRow(2); // waits for the first answer
        f.state->toggleFounder(0); // replaces what waits
        QVERIFY(idle.wait(10000));
        QVERIFY(!f.state->syncing());
        const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, kBeneficiarySync);
        // Three changes give two requests. The first has the three rows of its moment; the removal
        // and the second toggle share the next one.
        QCOMPARE(posts.size(), 2);
        QCOMPARE(beneficiarySentRows(posts.at(0)).size(), 3);
        // The second request has to equal the rows as they are now, which shows that it was built
        // when it went out and not when the first change was queued.
        QCOMPARE(beneficiarySentRows(posts.at(1)), BeneficiariesSectionState::payloadOf(f.state->rowsData()));
        // The backend keeps the latest list.
        QSignalSpy loaded(f.state.get(), &BeneficiariesSectionState::loaded);
        // Reading the list back shows which send won at the backend. Had the two overlapped, the
        // older list of three rows could have landed last. Row 0 lost its founder mark and row 1
        // gained it.
        f.state->load();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->rowCount(), 2);
        QVERIFY(!f.state->rowsData().at(0).founder);
        QVERIFY(f.state->rowsData().at(1).founder);
    }

    void removingTheLastSendsAnEmptyList()
    {
        BeneficiariesFixture f(m_backend, prefsPath());
        QVERIFY(f.show());
        QSignalSpy idle(f.state.get(), &BeneficiariesSectionState::syncIdle);
        // The rows move up after each removal, so index 0 is the right one until none is left.
        while (f.state->rowCount() > 0)
            f.state->removeRow(0);
        QVERIFY(idle.wait(10000));
        const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, kBeneficiarySync);
        // How many requests the removals make depends on timing, so the number isn't fixed; the
        // last one has to hold the final state.
        QVERIFY(!posts.isEmpty());
        // The key has to be there with an empty array. A send left out because the list is empty
        // would keep the last person in the backend.
        QCOMPARE(posts.last().json(), (QJsonObject { { u"beneficiaries"_s, QJsonArray() } }));
        QCOMPARE(f.state->statusText(), u"Total actuel 0 % · la répartition doit atteindre 100 %."_s);
    }

    void addedPersonGetsTheRest()
    {
        BeneficiariesFixture f(m_backend, prefsPath());
        QVERIFY(f.show());
        QSignalSpy idle(f.state.get(), &BeneficiariesSectionState::syncIdle);
        // One share is typed with a comma and the other with a point. Together they make 75.3,
        // which leaves 24.7 for the next person.
        QVERIFY(f.state->editPercent(0, u"40,1"_s));
        QVERIFY(f.state->editPercent(1, u"35.2"_s));
        f.state->removeRow(2); // sends at once, with both edits
        QVERIFY(idle.wait(10000));
        // Stands in for the search dialog. It receives the ids that must not be offered and picks
        // nobody unless both remaining people are among them, in which case no third row appears
        // and the test fails. User 4 was removed above, so he or she may be picked again.
        f.state->setPicker([](QSet<qint64> excluded) -> QCoro::Task<std::optional<AccountantContact>> {
            if (!excluded.contains(1) || !excluded.contains(2))
                co_return std::nullopt;
            AccountantContact contact;
            contact.userId = 4;
            contact.firstName = u"Élodie"_s;
            co_return contact;
        });
        // Forgets the send made by the removal, so that the count below covers the addition alone.
        m_backend.clearRequests();
        f.state->add();
        // The picker is a coroutine, so the row may appear after add() has returned.
        QTRY_COMPARE_WITH_TIMEOUT(f.state->rowCount(), 3, 10000);
        QCOMPARE(f.state->rowsData().at(2).percentage, 24.7);
        QVERIFY(idle.wait(10000));
        const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, kBeneficiarySync);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(beneficiarySentRows(posts.first()).at(2).toObject().value(u"percentage"_s).toDouble(), 24.7);
    }

    void sendFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("toast");
        // The backend can refuse with a 200 and success set to false. Going by the status alone,
        // the section would report the list as saved.
        QTest::newRow("refused in a 200") << 200 << QByteArray(R"({"success":false,"message":"Total refusé"})") << u"Total refusé"_s;
        // Without a message from the backend the section uses its own text, so the toast isn't
        // blank.
        QTest::newRow("refused without message") << 200 << QByteArray(R"({"success":false})") << u"Enregistrement impossible."_s;
        QTest::newRow("validation") << 422 << QByteArray(R"({"message":"Bénéficiaire inconnu"})") << u"Bénéficiaire inconnu"_s;
        QTest::newRow("401") << 401 << QByteArray(R"({"message":"Unauthenticated."})") << QString();
    }
    void sendFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        BeneficiariesFixture f(m_backend, prefsPath());
        QVERIFY(f.show());
        // Set after show(), and only on the send, so the list is there to edit.
        m_backend.setFault(u"POST"_s, kBeneficiarySync, Fault::raw(status, body));
        QSignalSpy idle(f.state.get(), &BeneficiariesSectionState::syncIdle);
        f.state->toggleFounder(1);
        // An expired session ends in signing out and not in a toast, so there is nothing further
        // to check in this row.
        if (status == 401) {
            QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
            return;
        }
        QVERIFY(idle.wait(10000));
        QCOMPARE(beneficiariesLastToast(), toast);
        // The edit stays on screen for the next send.
        QVERIFY(f.state->rowsData().at(1).founder);
        // The only read is the first load. Reloading after a refusal would bring back the old list
        // and lose the edit.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kBeneficiaryList).size(), 1);
    }

    void waitingShareSentOnLeaving()
    {
        BeneficiariesFixture f(m_backend, prefsPath());
        QVERIFY(f.show());
        QVERIFY(f.state->editPercent(1, u"25"_s));
        QVERIFY(f.state->syncPending());
        // Destroys the state while the share is still waiting, as leaving the section does. The
        // send has to start on the way out and finish without the state; the fixture's context and
        // session are still alive.
        f.state.reset();
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"POST"_s, kBeneficiarySync).size(), 1, 10000);
        // The request carries the whole list as usual, with the new 25 in its place.
        QCOMPARE(beneficiarySentRows(m_backend.requestsTo(u"POST"_s, kBeneficiarySync).first()).at(1).toObject().value(u"percentage"_s).toDouble(), 25.0);
    }

    void typingKeepsTheField()
    {
        BeneficiariesFixture f(m_backend, prefsPath());
        QmlScene scene(800, 900);
        // The section is loaded without the page around it. On failure the message lists the QML
        // errors, which would otherwise be hard to trace.
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Settings\nBeneficiariesSection { width: 800 }"), qPrintable(scene.errors().join(u'\n')));
        auto* state = qobject_cast<BeneficiariesSectionState*>(scene.find(u"beneficiariesSectionState"_s));
        QVERIFY(state);
        // Made before the context is set, since that starts the load.
        QSignalSpy loaded(state, &BeneficiariesSectionState::loaded);
        state->setContext(&f.context);
        QVERIFY(loaded.wait(10000));
        // The cards are built from the model and can appear a little after the loaded signal.
        QTRY_COMPARE_WITH_TIMEOUT(findVisibleItems(scene.root(), u"beneficiaryPercent"_s).size(), 3, 10000);
        QQuickItem* field = findVisibleItems(scene.root(), u"beneficiaryPercent"_s).at(1);
        QCOMPARE(fieldText(field), u"30"_s);
        // Each keystroke changes the row; the field typed in stays the same one, with all that was typed.
        field->setProperty("text", QString());
        (void)scene.grab(); // lays the loaded cards out where a tap finds them
        QVERIFY(typeInto(scene.window(), field, u"12,5"_s));
        // The same item has to be there after every keystroke. If a change to the row rebuilt its
        // card, the field would be a new one, and focus and cursor would be lost in mid-typing.
        QCOMPARE(findVisibleItems(scene.root(), u"beneficiaryPercent"_s).at(1), field);
        // The field keeps the text as typed. Writing the row's value back through formatPercent
        // would turn it into "12.50" under the user's hands.
        QCOMPARE(fieldText(field), u"12,5"_s);
        QCOMPARE(state->rowsData().at(1).percentage, 12.5);
        // Letters are dropped as they are typed.
        QVERIFY(typeInto(scene.window(), field, u"x"_s));
        QCOMPARE(fieldText(field), u"12,5"_s);
    }

    // A removed person takes their card along: the cards left keep their own share field, not the one of the card
    // that stood at their place.
    void removingKeepsEachCardItsShare()
    {
        BeneficiariesFixture f(m_backend, prefsPath());
        QmlScene scene(800, 900);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Settings\nBeneficiariesSection { width: 800 }"), qPrintable(scene.errors().join(u'\n')));
        auto* state = qobject_cast<BeneficiariesSectionState*>(scene.find(u"beneficiariesSectionState"_s));
        QVERIFY(state);
        QSignalSpy loaded(state, &BeneficiariesSectionState::loaded);
        state->setContext(&f.context);
        QVERIFY(loaded.wait(10000));
        QTRY_COMPARE_WITH_TIMEOUT(findVisibleItems(scene.root(), u"beneficiaryPercent"_s).size(), 3, 10000);
        QList<QQuickItem*> fields = findVisibleItems(scene.root(), u"beneficiaryPercent"_s);
        QCOMPARE(fieldText(fields.at(1)), u"30"_s);
        // The first two shares have to differ, or a field showing its neighbour's share would go
        // unnoticed.
        QVERIFY(fieldText(fields.at(0)) != fieldText(fields.at(1)));
        // A QPointer becomes null when its item is deleted. If the card were destroyed and built
        // anew, the comparison below would fail instead of working with a dangling pointer.
        QPointer<QQuickItem> kept = fields.at(1);
        state->removeRow(0);
        QTRY_COMPARE(findVisibleItems(scene.root(), u"beneficiaryPercent"_s).size(), 2);
        fields = findVisibleItems(scene.root(), u"beneficiaryPercent"_s);
        // The second card is now the first and is still the same item, so the list removed the
        // right card and didn't reuse the one at index 0.
        QCOMPARE(fields.at(0), kept.data());
        for (int i = 0; i < fields.size(); ++i)
            QCOMPARE(fieldText(fields.at(i)), BeneficiariesSectionState::formatPercent(state->rowsData().at(i).percentage));
    }

    // ---- user search ----

    // The dialog's first search is the state's: made alone (no dialog), it asks for every user with an empty query
    // and shows loading until the answer, which leaves out the current beneficiaries.
    void firstSearchStartsWithTheState()
    {
        BeneficiariesFixture f(m_backend, prefsPath());
        m_backend.clearRequests();
        // The constructor itself starts the search, so loading is already true on the next check,
        // before the event loop has run. The set holds the user ids to leave out.
        BeneficiaryUserSearchState search(&f.context, { 1 });
        QSignalSpy searched(&search, &BeneficiaryUserSearchState::searched);
        QVERIFY(search.loading());
        QVERIFY(searched.wait(10000));
        const QList<RecordedRequest> asked = m_backend.requestsTo(u"GET"_s, kBeneficiarySearch);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().queryValue(u"q"), QString());
        QVERIFY(!search.loading());
        // Without this check an empty answer would pass, as the loop below would have nothing to
        // look at.
        QVERIFY(!search.results().isEmpty());
        for (const AccountantContact& contact : search.results())
            QVERIFY(contact.userId != 1);
    }

    void searchMatchesAndExcludes_data()
    {
        QTest::addColumn<bool>("fallback");
        QTest::newRow("search endpoint") << false;
        QTest::newRow("all users after a failed search") << true;
    }
    void searchMatchesAndExcludes()
    {
        QFETCH(bool, fallback);
        // The search endpoint answers 404, so the state asks for the whole contact list and has to
        // filter it itself. Both rows expect the same names, which holds the two ways to one
        // behaviour.
        if (fallback)
            m_backend.setFault(u"GET"_s, kBeneficiarySearch, Fault::json(404, QJsonObject { { u"message"_s, u"Not found"_s } }));
        BeneficiariesFixture f(m_backend, prefsPath());
        BeneficiaryUserSearchState search(&f.context, { 1 });
        QSignalSpy searched(&search, &BeneficiaryUserSearchState::searched);
        // Typed in capitals to check that case is ignored. It also replaces the first search,
        // which the constructor has started and which hasn't been answered yet.
        search.search(u"ORVANTIS.TEST"_s);
        QVERIFY(searched.wait(10000));
        QVERIFY(!search.loading());
        QStringList names;
        for (const AccountantContact& contact : search.results())
            names.append(contact.displayName());
        // Any case matches, and the user already a beneficiary is never offered.
        QVERIFY(!names.isEmpty());
        QVERIFY(!names.contains(u"Camille Dubois"_s));
        QVERIFY(names.contains(u"Lucas Peeters"_s));
        // The contact list is read only as a fallback, and once. With a working search endpoint it
        // isn't asked for.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kBeneficiaryContacts).size(), fallback ? 1 : 0);
    }

    void searchBothFailing()
    {
        // The first failure brings no message and the second does. The toast shows the second, so
        // a failed search stays quiet as long as the fallback may still help.
        m_backend.setFault(u"GET"_s, kBeneficiarySearch, Fault::json(500, QJsonObject {}));
        m_backend.setFault(u"GET"_s, kBeneficiaryContacts, Fault::json(500, QJsonObject { { u"message"_s, u"Utilisateurs indisponibles"_s } }));
        BeneficiariesFixture f(m_backend, prefsPath());
        BeneficiaryUserSearchState search(&f.context, {});
        QSignalSpy searched(&search, &BeneficiaryUserSearchState::searched);
        search.search(u"lu"_s);
        QVERIFY(searched.wait(10000));
        QCOMPARE(beneficiariesLastToast(), u"Utilisateurs indisponibles"_s);
        QVERIFY(search.results().isEmpty());
        // Loading has to end after a double failure too, or the dialog would keep waiting with no
        // answer to come.
        QVERIFY(!search.loading());
    }

    void lateSearchDropped()
    {
        BeneficiariesFixture f(m_backend, prefsPath());
        BeneficiaryUserSearchState search(&f.context, {});
        // answered counts each answer that arrives, searched only those that are put to use. The
        // difference between the two shows a dropped answer.
        QSignalSpy answered(&search, &BeneficiaryUserSearchState::answered);
        QSignalSpy searched(&search, &BeneficiaryUserSearchState::searched);
        // The constructor's own search is let through first; both spies and the recorded requests
        // are then emptied, so the counts below concern the two typed searches.
        QVERIFY(searched.wait(10000)); // the dialog's own first search
        answered.clear();
        searched.clear();
        m_backend.clearRequests();
        Fault late = Fault::late(400);
        // Only one request is held back. It has to be the first, which is why the test waits for
        // that request to arrive before it types the second query.
        late.times = 1;
        m_backend.setFault(u"GET"_s, kBeneficiarySearch, late);
        search.search(u"camille"_s); // slow
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, kBeneficiarySearch).size(), 1, 10000);
        search.search(u"lucas"_s);
        // Waits for both answers, since checking after the first one would prove nothing about the
        // late one.
        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 2, 10000);
        // Two answers came but one was used. The answer for "camille" arrives after the one for
        // "lucas"; if it were taken too, the list would show people who don't match the text in
        // the field.
        QCOMPARE(searched.size(), 1);
        QCOMPARE(search.results().size(), 1);
        QCOMPARE(search.results().first().displayName(), u"Lucas Peeters"_s);
    }
};

// Supplies main for this test program; the .moc include below belongs to the Q_OBJECT class above.
ORVANTIS_TEST_MAIN(TestSettingsBeneficiaries)
#include "tst_settings_beneficiaries.moc"
